// The quote as an Excel workbook (.xlsx), written through libxlsxwriter for a desk to go on
// working with it: the vendor and the date above the table, then one row a line in the quote's
// columns, every number a number cell in its format and every text a text, and the totals as
// formulas over the lines. Standard C++ only; the quote window calls it.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "cotizacion/cotizacion.h"

namespace planilla {

// Writes `cotizacion`, dated `fecha`, as a workbook at `ruta`; the texts that hold numbers (the
// dimensions) carry `separador`, as the window shows them. Nothing when the workbook was written;
// otherwise a sentence saying why not, naming the file.
std::optional<std::u16string> EscribeXlsx(const cotizacion::Cotizacion& cotizacion,
                                          std::chrono::year_month_day fecha, char16_t separador,
                                          const std::filesystem::path& ruta);

}  // namespace planilla
