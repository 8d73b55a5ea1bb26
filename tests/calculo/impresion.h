// How the test tables print their rows: GoogleTest shows a parameter through its PrintTo, in the
// test listing and in failures, so each row prints its name and its inputs on one line.
#pragma once

#include <array>
#include <charconv>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "calculo/calculo.h"

namespace calculo {

// A text between double quotes in UTF-8; quotes and backslashes are escaped, and control
// characters and unpaired surrogates are written as \uXXXX, so that the row stays on one line.
std::string Entrecomillado(std::u16string_view texto);

// The shortest decimal text that reads back as exactly `valor`: an integer, a double or a long
// double.
template <typename Numero>
std::string Exacto(Numero valor) {
    std::array<char, 64> texto{};
    const auto fin = std::to_chars(texto.data(), texto.data() + texto.size(), valor).ptr;
    return {texto.data(), fin};
}

// `Exacto` of a value read, or "nullopt" for a text that is not a number.
std::string Exacto(const std::optional<long double>& leido);

// The texts, the unit rows, the table positions and the separator of a calculation, then the
// tables it looks up.
void PrintTo(const DatosCalculo& datos, std::ostream* salida);

}  // namespace calculo
