/*
 * Converts doubles to and from text with std::to_chars and std::from_chars, which ignore the
 * locale and know only ".", so the caller's separator is swapped in after writing and out before
 * reading.
 */
#include "numeros/exacto.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace numeros {

std::u16string Exacto(double valor, char16_t separadorDecimal) {
    // The longest shortest form takes 24 characters, as in "-2.2250738585072014e-308", so to_chars
    // cannot run out of room.
    std::array<char, 32> cifras{};
    const auto fin = std::to_chars(cifras.data(), cifras.data() + cifras.size(), valor).ptr;
    std::u16string texto(cifras.data(), fin);
    std::replace(texto.begin(), texto.end(), u'.', separadorDecimal);
    return texto;
}

std::optional<double> LeeExacto(std::u16string_view texto, char16_t separadorDecimal) {
    // With "," as separator, "1.5" would otherwise pass through unchanged and read as 1.5.
    if (separadorDecimal != u'.' && texto.find(u'.') != std::u16string_view::npos) {
        return std::nullopt;
    }
    std::string ascii;
    for (const char16_t letra : texto) {
        const char16_t conPunto = letra == separadorDecimal ? u'.' : letra;
        if (conPunto > 0x7F) {
            return std::nullopt;
        }
        ascii += static_cast<char>(conPunto);
    }
    double valor = 0;
    const auto [fin, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), valor);
    // Stopping early means trailing text, as in "1.5x"; from_chars also accepts "inf" and "nan",
    // which isfinite turns away.
    if (error != std::errc{} || fin != ascii.data() + ascii.size() || !std::isfinite(valor)) {
        return std::nullopt;
    }
    return valor;
}

bool IgualesEnQuinceCifras(double uno, double otro) {
    const auto cifras = [](double valor) {
        std::array<char, 32> texto{};
        // One digit before the point and 14 after: 0.1 + 0.2 and 0.3 both give
        // "3.00000000000000e-01".
        const auto fin = std::to_chars(texto.data(), texto.data() + texto.size(), valor,
                                       std::chars_format::scientific, 14)
                             .ptr;
        return std::string(texto.data(), fin);
    };
    // The direct comparison makes 0.0 and -0.0 equal, though their texts differ by the sign.
    return uno == otro || cifras(uno) == cifras(otro);
}

}  // namespace numeros
