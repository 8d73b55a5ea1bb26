// How long each text of a quote may be, in characters (not bytes), the same wherever a value
// comes in: typed in the quote window, read from a CSV file, saved in the quote book on SQLite or
// on a PostgreSQL server, whose indexes take a few kilobytes at most.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cotizacion/cotizacion.h"
#include "cotizacion/linea.h"

namespace cotizacion {

// The header's texts.
inline constexpr std::size_t LargoNumero = 40;
inline constexpr std::size_t LargoCliente = 200;
inline constexpr std::size_t LargoIdentificacionFiscal = 40;  // CUIT, NIF or RFC
inline constexpr std::size_t LargoAtencion = 200;
inline constexpr std::size_t LargoCorreo = 254;  // the longest address mail servers take
inline constexpr std::size_t LargoReferencia = 100;
inline constexpr std::size_t LargoIva = 40;
inline constexpr std::size_t LargoCondicionPago = 200;
inline constexpr std::size_t LargoEntrega = 200;
inline constexpr std::size_t LargoObservaciones = 2000;

// A line's texts.
inline constexpr std::size_t LargoMaterial = 200;
inline constexpr std::size_t LargoUns = 40;             // UNS and W.Nr. each
inline constexpr std::size_t LargoMedidaTecleada = 40;  // each dimension as typed
inline constexpr std::size_t LargoDesignacion = 100;    // a pipe's nominal and schedule, a profile
inline constexpr std::size_t LargoNota = 1000;

// The characters of `texto`: a pair of UTF-16 halves is one.
std::size_t Caracteres(std::u16string_view texto);

// Why a text named `nombre` ("la nota"; `plural` for "las observaciones") cannot be kept when
// it is longer than `maximo` characters: "la nota tiene 1.200 caracteres, y admite hasta 1.000".
std::optional<std::u16string> RevisaLargo(std::u16string_view nombre, std::u16string_view texto,
                                          std::size_t maximo, bool plural = false);

// Why the header cannot be kept, naming the first field too long and its limit ("el cliente
// tiene 6.000 caracteres, y admite hasta 200"); nothing when every field fits.
std::optional<std::u16string> RevisaLargos(const DatosCotizacion& datos);
// The same for a line's texts.
std::optional<std::u16string> RevisaLargos(const LineaCotizacion& linea);

}  // namespace cotizacion
