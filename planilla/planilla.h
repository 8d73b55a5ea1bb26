// The quote as an Excel workbook (.xlsx), written through libxlsxwriter for a desk to go on
// working with it: the vendor and the quote's header above the table, then one row a line in the
// quote's columns, every number a number cell in its format and every text a text, and the
// subtotal, IVA and total as formulas over the amounts. Standard C++ only; the quote window
// calls it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "cotizacion/cotizacion.h"

namespace planilla {

// Writes `cotizacion` as a workbook at `ruta`; the texts that hold numbers (the dimensions, the
// IVA's row name) carry `separador`, as the window shows them. Nothing when the workbook was
// written; otherwise a sentence saying why not, naming the file.
std::optional<std::u16string> EscribeXlsx(const cotizacion::Cotizacion& cotizacion,
                                          char16_t separador, const std::filesystem::path& ruta);

}  // namespace planilla
