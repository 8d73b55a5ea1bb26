// How a quote reads: the columns, each line's cells and the totals, as the quote window, the
// copied table and the printed quote show them, numbers with the user's decimal separator.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "cotizacion/cotizacion.h"

namespace cotizacion {

enum class Columna {
    Numero,
    Material,
    Forma,
    Medidas,
    Piezas,
    Peso,
    Precio,
    Base,
    Cortes,
    PrecioCorte,
    Descuento,
    Importe,
    Nota,
};
inline constexpr std::array<Columna, 13> Columnas{
    Columna::Numero,    Columna::Material, Columna::Forma, Columna::Medidas, Columna::Piezas,
    Columna::Peso,      Columna::Precio,   Columna::Base,  Columna::Cortes,  Columna::PrecioCorte,
    Columna::Descuento, Columna::Importe,  Columna::Nota,
};

// Whether the column's cells are numbers, aligned right and pasted as numbers.
bool EsNumerica(Columna columna);

// The column's title; the weight names the list's weight unit by its symbol, and the prices and
// the amount the quote's currency ("Precio (USD)").
std::u16string Encabezado(Columna columna, const Cotizacion& cotizacion);
// The weight's title with the weight unit named by `unidad` ("Peso (Kg)").
std::u16string EncabezadoPeso(std::u16string_view unidad);

// What a price is per: "por Kg", "por pieza", "por m".
std::u16string TextoBase(Base base, int unidadPeso);

// An amount counted in a currency's minor unit, with its `decimales` decimals and, with an
// `agrupador` (0: none), its integer part grouped in threes by it: 491389 with 2 decimals, ","
// and "." is "4.913,89".
std::u16string TextoImporte(long double cuenta, int decimales, char16_t separador,
                            char16_t agrupador = 0);

// The line under a quote's totals, in every form it is given to a customer.
inline constexpr std::u16string_view AvisoPesosTeoricos =
    u"Los pesos son teóricos: se calculan con las medidas indicadas y el peso específico de cada "
    u"material, y el peso real puede diferir.";

// A date in words: "23 de diciembre de 2026"; empty for no date.
std::u16string FechaEnPalabras(std::chrono::year_month_day fecha);

// A whole number's digits.
std::u16string Entero(std::size_t numero);

// A line's cell: the weight by the result's rules without the padding, the prices and the amount
// with the currency's decimals and their thousands grouped by `agrupador` (0: none), the
// dimensions by the shape's measure names ("Diámetro: 10 mm; Largo: 1 m").
std::u16string Celda(const Cotizacion& cotizacion, std::size_t fila, Columna columna,
                     char16_t separador, char16_t agrupador = 0);

// The Medidas cell's text, with a profile's radii only where `radios` (r1, r2, r3) says so.
std::u16string TextoMedidas(const LineaCotizacion& linea, char16_t separador,
                            std::array<bool, 3> radios);

// The rows under the lines: the subtotal (with the total weight and how many lines lack a
// price), the IVA at its rate, and the total.
enum class FilaTotal { Subtotal, Iva, Total };
inline constexpr std::array<FilaTotal, 3> FilasTotales{FilaTotal::Subtotal, FilaTotal::Iva,
                                                       FilaTotal::Total};

// A total row's cell in the lines' columns: its name in the material's, its numbers in the
// weight's, price's and amount's, amounts grouped as Celda groups them; the others empty.
std::u16string CeldaTotal(const Cotizacion& cotizacion, const Totales& totales, FilaTotal fila,
                          Columna columna, char16_t separador, char16_t agrupador = 0);

// The whole list as tab-separated text with a header row and the total rows, lines ended by
// CR LF, so that a spreadsheet pastes it into columns: numbers without units, and without
// thousands separators unless `agrupador` (0: none) groups the money columns as Celda does. The
// texts that a spreadsheet would take for a formula go as texts (ComoTexto).
std::u16string TablaConTabuladores(const Cotizacion& cotizacion, char16_t separador,
                                   char16_t agrupador = 0);

// A text a spreadsheet would take for a formula ("=", "+", "-" or "@" first) with "'" before it,
// and one starting with "'" with another, so that taking one "'" away gives it back.
std::u16string ComoTexto(std::u16string texto);

}  // namespace cotizacion
