// How each call of the book reaches it: reads on the connection to a book of this version, writes
// in a transaction once the book is found to be the one opened; a fault of the database turned
// into the user's message. Shared by the book's own files.
#pragma once

#include "libro/conexion.h"
#include "libro/esquema.h"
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

template <typename T, typename Uso>
Resultado<T> Libro::Escribe(Conexion& base, bool crea, Uso uso) {
    Resultado<T> resultado = Falla{Falla::Tipo::Datos, {}};
    bool cerrar = false;  // the book is not the one opened, or the connection's state unknown
    std::optional<std::string> creada;
    try {
        Transaccion transaccion(base);
        const Contenido contenido = LeeContenido(base);
        const auto version = VersionDe(contenido);
        std::optional<Falla> falla;
        if (const auto* mala = std::get_if<Falla>(&version)) {
            falla = *mala;
            cerrar = falla->tipo == Falla::Tipo::Danado || falla->tipo == Falla::Tipo::NoEsLibro;
        } else if (std::get<int>(version) == 0) {
            if (crea) {
                CreaEsquema(base);
                creada = LeeContenido(base).identidad;
            } else {
                falla = Falla{Falla::Tipo::NoEsta, u"Todavía no hay cotizaciones en el libro."};
            }
        } else if ((falla = RevisaIdentidad(contenido))) {
            cerrar = true;
        }
        if (falla) {
            resultado = *falla;
        } else {
            resultado = uso(base);
            if (std::holds_alternative<T>(resultado)) {
                transaccion.Confirma();
                if (creada) {
                    identidad = creada;
                    creado = false;
                }
            }
        }
    } catch (const ErrorBase& error) {
        resultado = FallaDe(error, crea);
        cerrar = error.causa == Causa::Danado || error.causa == Causa::Incierta;
    }
    if (cerrar) {
        Cierra();
    }
    return resultado;
}

}  // namespace libro
