// The book's tables, one schema for both engines, and its version: a book of an earlier version
// is upgraded, one of a later one is not touched.
#pragma once

#include <cstdint>
#include <string>

#include "libro/conexion.h"
#include "libro/versiones.h"

namespace libro {

// The version of the book this program writes: that of its last schema file.
inline constexpr int VersionActual = static_cast<int>(GuionesDeVersion.size());

// A schema file's statements for `motor`: "{ID}", the engine's own key that numbers itself, is
// the one difference between the two.
std::string ParaMotor(std::string sql, Motor motor);

// What a database holds.
struct Contenido {
    enum Tipo { Vacio, Libro, Ajeno } tipo = Vacio;  // no tables; a book; tables of another kind
    int version = 0;                                 // a book's
    std::string identidad;                           // a book's, from version 4; empty before
};
Contenido LeeContenido(Conexion& conexion);

// Makes the book's tables in an empty database, inside the caller's transaction.
void CreaEsquema(Conexion& conexion);

// Brings a book of `version` up to VersionActual, inside the caller's transaction; a book
// without an identity gets a new one, which an SQLite file's header also marks.
void ActualizaEsquema(Conexion& conexion, int version);

// The mark of a book's identity in an SQLite file's header: its first 32 bits.
std::uint32_t MarcaDeIdentidad(const std::string& identidad);

// Copies every table of the book as it is into tables of their own ("copia_v1_cotizaciones"),
// inside the caller's transaction: a server book's copy before an upgrade.
void CopiaTablas(Conexion& conexion, int version);

}  // namespace libro
