// Number reading on any text, under both decimal separators. What reads is finite and made of
// blanks, signs, digits, the separator and an exponent mark only; a blank more on either side
// changes nothing; and the text with "." and "," swapped reads the same under the other separator.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "comun.h"
#include "numeros/numeros.h"

namespace {

bool Iguales(std::optional<long double> a, std::optional<long double> b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamanio) {
    const std::u16string texto = fuzz::TextoDeBytes(fuzz::Bytes(datos, tamanio));
    const auto numero = numeros::LeeNumero(texto, u'.');
    fuzz::Exige(!numero || std::isfinite(*numero), "a number read is finite");
    fuzz::Exige(!numero || texto.find_first_not_of(u" +-0123456789.Ee") == std::u16string::npos,
                "only blanks, signs, digits, the separator and an exponent mark read");

    fuzz::Exige(Iguales(numeros::LeeNumero(u' ' + texto + u' ', u'.'), numero),
                "blanks around the text change nothing");

    std::u16string cambiado = texto;
    std::ranges::transform(texto, cambiado.begin(), [](char16_t c) {
        return c == u'.' ? u',' : c == u',' ? u'.' : c;
    });
    fuzz::Exige(Iguales(numeros::LeeNumero(cambiado, u','), numero),
                "the other separator reads the text with the separators swapped alike");
    return 0;
}
