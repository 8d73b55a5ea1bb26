// The quote as an Excel workbook (.xlsx), written through libxlsxwriter for a desk to go on
// working with it: the seller and the quote's header above the table, then one row a line in the
// quote's columns and the metres of the lines with a length, every number a number cell in its
// format and every text a text, each line's amount a formula over its own row, and the subtotal,
// IVA and total as formulas over the amounts. Standard C++ only; the quote window calls it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "cotizacion/cotizacion.h"
#include "cotizacion/vendedor.h"

namespace planilla {

// Writes `cotizacion` from `vendedor` (its company and contact lines on top) as a workbook at
// `ruta`; the texts that hold numbers (the dimensions, the IVA's row name) carry `separador`, as
// the window shows them, and a profile's dimensions leave out its standard radii, as the
// document does. Each line's amount is its price times its weight, pieces or metres, plus its
// cuts times their price, less its discount, rounded with ROUND to the currency's decimals, over
// its own row's cells, with the program's amount as the result it holds. Nothing when the
// workbook was written; otherwise a sentence saying why not, naming the file.
std::optional<std::u16string> EscribeXlsx(const cotizacion::Cotizacion& cotizacion,
                                          const cotizacion::DatosVendedor& vendedor,
                                          char16_t separador, const std::filesystem::path& ruta);

// The same from the distributor's built-in seller (recursos/vendedor.h).
std::optional<std::u16string> EscribeXlsx(const cotizacion::Cotizacion& cotizacion,
                                          char16_t separador, const std::filesystem::path& ruta);

}  // namespace planilla
