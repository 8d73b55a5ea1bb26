// Numbers written to a file to be read back exactly: a double as the shortest text that reads
// back as it, that text read back, and whether two numbers agree in the fifteen significant
// figures a spreadsheet keeps when it saves a file again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace numeros {

// The shortest text that reads back as exactly `valor`, with `separadorDecimal`: "0.1", "1e+20".
std::u16string Exacto(double valor, char16_t separadorDecimal);

// The finite double a number written by Exacto, or by a spreadsheet, stands for; nothing for a
// text that is not such a number, that uses "." where `separadorDecimal` is another, or that
// does not fit a double.
std::optional<double> LeeExacto(std::u16string_view texto, char16_t separadorDecimal);

// Whether two numbers agree in the fifteen significant figures a spreadsheet keeps of a number.
bool IgualesEnQuinceCifras(double uno, double otro);

}  // namespace numeros
