#include "impresion.h"

#include <cstdio>

namespace pruebas {
namespace {

void AgregaUtf8(std::string& utf8, char32_t caracter) {
    if (caracter < 0x80) {
        utf8 += static_cast<char>(caracter);
    } else if (caracter < 0x800) {
        utf8 += static_cast<char>(0xC0 | caracter >> 6);
        utf8 += static_cast<char>(0x80 | (caracter & 0x3F));
    } else if (caracter < 0x10000) {
        utf8 += static_cast<char>(0xE0 | caracter >> 12);
        utf8 += static_cast<char>(0x80 | (caracter >> 6 & 0x3F));
        utf8 += static_cast<char>(0x80 | (caracter & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | caracter >> 18);
        utf8 += static_cast<char>(0x80 | (caracter >> 12 & 0x3F));
        utf8 += static_cast<char>(0x80 | (caracter >> 6 & 0x3F));
        utf8 += static_cast<char>(0x80 | (caracter & 0x3F));
    }
}

bool EsAlta(char16_t c) {
    return c >= 0xD800 && c < 0xDC00;
}

bool EsBaja(char16_t c) {
    return c >= 0xDC00 && c < 0xE000;
}

}  // namespace

std::string Entrecomillado(std::u16string_view texto) {
    std::string utf8 = "\"";
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i];
        if (c == u'"' || c == u'\\') {
            utf8 += '\\';
            utf8 += static_cast<char>(c);
        } else if (EsAlta(c) && i + 1 < texto.size() && EsBaja(texto[i + 1])) {
            AgregaUtf8(utf8, 0x10000 + ((c - 0xD800) << 10) + (texto[i + 1] - 0xDC00));
            ++i;
        } else if (c < 0x20 || c == 0x7F || EsAlta(c) || EsBaja(c)) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
            utf8 += escape;
        } else {
            AgregaUtf8(utf8, c);
        }
    }
    return utf8 + '"';
}

std::string Exacto(const std::optional<long double>& leido) {
    return leido ? Exacto(*leido) : "nullopt";
}

}  // namespace pruebas
