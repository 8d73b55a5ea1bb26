// How the cases of the data tables print in the test listing and in failures: the bytes of a
// file on one line, readable whatever they hold.
#pragma once

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace pruebas {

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
