// A quote saved as CSV, for the program to open again and for a spreadsheet to open without
// asking: a header row that names the list's weight unit, then one row a line with every field
// the line needs to be shown again (the material's data, each dimension as typed with its unit,
// the pipe's labels and sizes, the pieces, the price and the exact weight in grams) and, for the
// spreadsheet, the weight and the amount as the list shows them. Fields are separated by ";"
// where the decimal separator is "," and by "," otherwise, and numbers carry that decimal
// separator. The texts are the file's characters; the caller writes them as UTF-8 with a
// byte-order mark.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "cotizacion/cotizacion.h"

namespace cotizacion {

// The file's text for the list, lines ended by CR LF.
std::u16string EscribeCsv(const Cotizacion& cotizacion, char16_t separadorDecimal);

// The number, from 1, of the first line of a file that could not be read.
struct LineaIlegible {
    std::size_t numero = 0;
    bool operator==(const LineaIlegible&) const = default;
};

// The list a file's text holds, whichever decimal separator it was written with: every line as
// it was saved, and the last price of each material for the lines added after. A line whose
// weight is not the one its dimensions give is damaged. Nothing but the first line that could
// not be read when the file is not one the program wrote, or is damaged.
std::variant<Cotizacion, LineaIlegible> LeeCsv(std::u16string_view texto);

}  // namespace cotizacion
