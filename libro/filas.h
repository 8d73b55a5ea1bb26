// Between the quote and the book's rows: the values a line and a header are written as, the
// texts, numbers and dates the rows give back, and the texts the list's search and order go by.
// Shared by the book's own files.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cotizacion/campos.h"
#include "cotizacion/cotizacion.h"
#include "libro/conexion.h"
#include "libro/libro.h"

namespace libro {

// A state as the book keeps it; nothing for a text that is not one of the four kept.
std::optional<Estado> LeeEstado(const std::string& texto);
std::string TextoEstado(Estado estado);

// A whole number the book holds; a damaged one is refused as data.
std::int64_t Entero(const std::optional<std::string>& texto);
double Real(const std::optional<std::string>& texto);
std::u16string Texto(const std::optional<std::string>& texto);
std::chrono::year_month_day Fecha(const std::optional<std::string>& texto);
std::string TextoFecha(std::chrono::year_month_day fecha);
// The row of numeros::SimbolosPeso of a weight unit's symbol; another is refused as data.
int UnidadDeSimbolo(const std::u16string& simbolo);

// "2026-0001": the year and the quote's place in it, four figures at least.
std::u16string NumeroDe(std::int64_t anio, std::int64_t secuencia);

// A LIKE pattern that finds `texto` anywhere, its own "%", "_" and "\" taken as they are.
std::string Patron(std::u16string_view texto);
// A text sort in byte order on both engines: PostgreSQL's would follow the server's locale.
std::string PorBytes(const Conexion& conexion, const std::string& expresion);

// The line's columns, in the order Guarda writes them and Lee reads them.
inline constexpr const char* ColumnasLinea =
    "material, uns, wnr, peso_especifico, forma, medida1, unidad1, medida2, unidad2, medida3, "
    "unidad3, nominal, cedula, diametro_exterior, espesor, piezas, precio, gramos, base, cortes, "
    "precio_corte, descuento, nota, designacion, medida4, unidad4, medida5, unidad5, radio1, "
    "radio2, radio3";
std::vector<Valor> ValoresLinea(const cotizacion::CamposLinea& campos);
cotizacion::CamposLinea CamposDeFila(const Fila& fila);

// What the list's search looks in: the number, customer, reference and each line's material
// with its UNS, folded.
std::string Busqueda(const cotizacion::DatosCotizacion& datos,
                     const cotizacion::Cotizacion& cotizacion);

// A tax number as the search finds it: folded, without dashes, dots or spaces.
std::string ClaveFiscal(std::u16string_view identificacion);

// A price of the list from its row: material, shape, size, basis, currency, price, date, number.
PrecioRegistrado PrecioDeFila(const Fila& fila);

}  // namespace libro
