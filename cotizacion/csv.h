// A quote saved as CSV, for the program to open again and for a spreadsheet to open without
// asking: the quote's header, a row each with its name and value, an empty row, then the table:
// a header row that names the list's weight unit, then one row a line with every field the line
// needs to be shown again (the material's data, each dimension as typed with its unit, the
// pipe's labels and sizes, the pieces, the price, the exact weight in grams, the price's basis,
// the cuts, the discount and the note) and, for the spreadsheet, the weight and the amount as
// the list shows them. Fields are separated by ";" where the decimal separator is "," and by ","
// otherwise, and numbers carry that decimal separator. The texts are the file's characters; the
// caller writes them as UTF-8 with a byte-order mark.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cotizacion/cotizacion.h"

namespace cotizacion {

// The file's text for the list, lines ended by CR LF.
std::u16string EscribeCsv(const Cotizacion& cotizacion, char16_t separadorDecimal);

// A file the program does not open, and why: the line, from 1, and what is wrong with it, or
// line 0 when it is the file as a whole.
struct CsvRechazado {
    std::size_t linea = 0;
    std::u16string motivo;
    bool operator==(const CsvRechazado&) const = default;
};

// "línea 3: el peso no corresponde a sus medidas", or the reason alone for the whole file.
std::u16string Descripcion(const CsvRechazado& rechazado);

// The list a file holds, and the lines (from 1, as the list numbers them) whose weight or amount
// in the file was not the one worked out again from the line.
struct CsvLeido {
    Cotizacion cotizacion;
    std::vector<std::size_t> recalculadas;
};

// The list a file's text holds, as the program wrote it or as a spreadsheet saved it back:
// fields separated by ",", ";" or tabs, quoted or not, numbers with either decimal separator,
// and numbers cut to the fifteen significant figures a spreadsheet keeps. Files of earlier
// versions, with the table alone and no terms but a price per weight, open too; a header value
// the file does not give keeps its default, and a file without a date leaves the quote undated
// (not ok()) for the caller to date. Each line keeps the
// quote's rules and the weight its dimensions give, which must agree with the file's exact
// weight in those fifteen figures; the weight and amount columns are worked out again. Prices
// are taken as the file has them, and the last price of each material is the one the lines
// added later take.
std::variant<CsvLeido, CsvRechazado> LeeCsv(std::u16string_view texto);

}  // namespace cotizacion
