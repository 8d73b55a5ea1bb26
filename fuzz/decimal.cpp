// Exact decimals and grouped thousands on any text. A text LeeNumero reads, Decimal reads too and
// rounds to the same extended value; with "." grouping and "," decimals, both read alike; and a
// decimal's text, grouped or not, reads back as the decimal rounded to its decimals.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "comun.h"
#include "numeros/decimal.h"
#include "numeros/numeros.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamanio) {
    const std::u16string texto = fuzz::TextoDeBytes(fuzz::Bytes(datos, tamanio));
    for (const char16_t agrupador : {char16_t{0}, u'.', u'\u00A0'}) {
        const auto numero = numeros::LeeNumero(texto, u',', agrupador);
        const auto decimal = numeros::Decimal::Lee(texto, u',', agrupador);
        fuzz::Exige(!numero || decimal, "a text LeeNumero reads is a decimal");
        fuzz::Exige(!numero || decimal->ComoLongDouble() == *numero,
                    "a decimal rounds to the extended value LeeNumero reads");
        fuzz::Exige(agrupador != 0 || numeros::LeeNumero(texto, u',', agrupador) ==
                                          numeros::LeeNumero(texto, u','),
                    "no grouping character is reading without one");
        if (!decimal) {
            continue;
        }
        for (int decimales = 0; decimales <= 4; ++decimales) {
            const numeros::Decimal redondeado =
                decimal->Cuenta(decimales).PorPotenciaDeDiez(-decimales);
            const std::u16string agrupado = decimal->Texto(decimales, u',', u'.');
            fuzz::Exige(numeros::Decimal::Lee(agrupado, u',', u'.') == redondeado,
                        "a grouped text reads back as the rounded decimal");
            fuzz::Exige(numeros::Decimal::Lee(decimal->Texto(decimales, u',', 0), u',') ==
                            redondeado,
                        "a plain text reads back as the rounded decimal");
        }
    }
    return 0;
}
