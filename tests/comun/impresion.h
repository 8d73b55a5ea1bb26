// How the rows of the core's test tables print in the test listing and in failures: GoogleTest
// shows a parameter through its PrintTo, so each row prints its name and its inputs on one line,
// readable whatever they hold.
#pragma once

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace pruebas {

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

// The bytes as a C string literal writes them: printable ASCII as it is, TAB, CR and LF as
// \t \r \n, every other byte as \xHH ("Lat\xF3n\t8500\r\n"). A hex digit right after such a
// byte starts a literal of its own ("\x9D" "b"), so that it reads as a letter.
inline std::string LiteralDeBytes(std::string_view bytes) {
    constexpr std::string_view especiales = "\t\r\n\"\\";
    constexpr std::string_view escapes = "trn\"\\";
    std::string literal = "\"";
    bool trasByteEnHexadecimal = false;
    for (const char letra : bytes) {
        if (trasByteEnHexadecimal && std::isxdigit(static_cast<unsigned char>(letra))) {
            literal += "\" \"";
        }
        trasByteEnHexadecimal = false;
        if (const std::size_t especial = especiales.find(letra);
            especial != std::string_view::npos) {
            literal += '\\';
            literal += escapes[especial];
        } else if (letra >= ' ' && letra <= '~') {
            literal += letra;
        } else {
            char hexadecimal[5];
            std::snprintf(hexadecimal, sizeof hexadecimal, "\\x%02X",
                          static_cast<unsigned char>(letra));
            literal += hexadecimal;
            trasByteEnHexadecimal = true;
        }
    }
    return literal + "\"";
}

}  // namespace pruebas
