/*
 * Reduces a typed text to its digits, decides whether they form a CUIT or CUIL at all, and only
 * then compares the last digit with the one worked out from the first ten. An unexpected
 * character, a length other than eleven or an unlisted prefix ends the check with no warning.
 */
#include "cotizacion/identificacion.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace cotizacion {

std::optional<std::u16string> AvisoCuit(std::u16string_view texto) {
    std::u16string cifras;
    for (const char16_t letra : texto) {
        if (letra >= u'0' && letra <= u'9') {
            cifras += letra;
        } else if (letra != u'-' && letra != u'.' && letra != u' ') {
            return std::nullopt;
        }
    }
    constexpr std::array<std::u16string_view, 9> Prefijos{u"20", u"23", u"24", u"25", u"26",
                                                          u"27", u"30", u"33", u"34"};
    if (cifras.size() != 11 ||
        std::find(Prefijos.begin(), Prefijos.end(), std::u16string_view(cifras).substr(0, 2)) ==
            Prefijos.end()) {
        return std::nullopt;
    }
    // Modulo 11 with weights 5, 4, 3, 2, 7, 6, 5, 4, 3, 2 over the first ten digits.
    constexpr std::array<int, 10> Pesos{5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    int suma = 0;
    for (std::size_t cifra = 0; cifra < Pesos.size(); ++cifra) {
        suma += (cifras[cifra] - u'0') * Pesos[cifra];
    }
    // A sum of 148 leaves 5, so the digit is 6. A sum divisible by 11 gives 11, which the outer
    // modulo turns into 0; a remainder of 1 gives 10, which no single digit can show.
    const int esperado = (11 - suma % 11) % 11;
    if (esperado == 10) {
        // Such a number is given with prefix 23 or 33 instead: no digit makes it right.
        return u"El dígito verificador no corresponde: ningún dígito es válido con el prefijo " +
               cifras.substr(0, 2);
    }
    if (cifras.back() - u'0' == esperado) {
        return std::nullopt;
    }
    return u"El dígito verificador no corresponde (se esperaba " +
           std::u16string(1, static_cast<char16_t>(u'0' + esperado)) + u")";
}

}  // namespace cotizacion
