#include "cotizacion/moneda.h"

#include <algorithm>

namespace cotizacion {
namespace {

// Codes outside the usual list whose minor unit is the whole unit.
constexpr std::array<std::u16string_view, 4> SinDecimales{u"JPY", u"KRW", u"PYG", u"ISK"};

}  // namespace

std::optional<int> DecimalesDeMoneda(std::u16string_view codigo) {
    if (codigo.size() != 3 || !std::all_of(codigo.begin(), codigo.end(),
                                           [](char16_t c) { return c >= u'A' && c <= u'Z'; })) {
        return std::nullopt;
    }
    const auto habitual =
        std::find_if(MonedasHabituales.begin(), MonedasHabituales.end(),
                     [codigo](const Moneda& moneda) { return moneda.codigo == codigo; });
    if (habitual != MonedasHabituales.end()) {
        return habitual->decimales;
    }
    return std::find(SinDecimales.begin(), SinDecimales.end(), codigo) != SinDecimales.end() ? 0
                                                                                             : 2;
}

}  // namespace cotizacion
