// How a quote reads: the columns, each line's cells and the totals, as the quote window, the
// copied table and the printed quote show them, numbers with the user's decimal separator.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "cotizacion/cotizacion.h"

namespace cotizacion {

enum class Columna { Numero, Material, Forma, Medidas, Piezas, Peso, Precio, Importe };
inline constexpr std::array<Columna, 8> Columnas{
    Columna::Numero, Columna::Material, Columna::Forma,  Columna::Medidas,
    Columna::Piezas, Columna::Peso,     Columna::Precio, Columna::Importe,
};

// The column's title; the weight and the price name the list's weight unit by its symbol.
std::u16string Encabezado(Columna columna, int unidadPeso);
// The same with the weight unit named by `unidad`.
std::u16string Encabezado(Columna columna, std::u16string_view unidad);

// A whole number's digits.
std::u16string Entero(std::size_t numero);

// A line's cell: the weight by the result's rules without the padding, the amount with two
// decimals, the dimensions by the shape's measure names ("Diámetro: 10 mm; Largo: 1 m").
std::u16string Celda(const Cotizacion& cotizacion, std::size_t fila, Columna columna,
                     char16_t separador);

// The totals in the same columns: the total weight, how many lines lack a price and the total
// amount; the others empty but the material's, which says "Total".
std::u16string CeldaTotal(const Totales& totales, Columna columna, char16_t separador);

// The whole list as tab-separated text with a header row and the totals row, lines ended by
// CR LF, so that a spreadsheet pastes it into columns. The catalogues' texts that a spreadsheet
// would take for a formula go as texts (ComoTexto).
std::u16string TablaConTabuladores(const Cotizacion& cotizacion, char16_t separador);

// A text a spreadsheet would take for a formula ("=", "+", "-" or "@" first) with "'" before it,
// and one starting with "'" with another, so that taking one "'" away gives it back.
std::u16string ComoTexto(std::u16string texto);

}  // namespace cotizacion
