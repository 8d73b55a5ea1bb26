// How each call of the book reaches it: on the connection to a book of this version, with a
// fault of the database turned into the user's message. Shared by the book's own files.
#pragma once

#include "libro/conexion.h"
#include "libro/libro.h"

namespace libro {

template <typename T, typename Uso>
Resultado<T> Libro::ConLibro(Resultado<T> sinLibro, Uso uso) {
    const auto listo = Listo();
    if (const auto* falla = std::get_if<Falla>(&listo)) {
        return *falla;
    }
    Conexion* base = std::get<Conexion*>(listo);
    if (base == nullptr) {
        return sinLibro;
    }
    try {
        return uso(*base);
    } catch (const ErrorBase& error) {
        return FallaDe(error);
    }
}

}  // namespace libro
