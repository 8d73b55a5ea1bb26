// The currencies a quote is priced in: an ISO 4217 code and the decimals of its minor unit, which
// prices and amounts are rounded to. The desk's usual currencies come first in the list it
// offers; any other three-letter code is taken with two decimals, as most currencies have.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace cotizacion {

struct Moneda {
    std::u16string_view codigo;
    std::u16string_view nombre;
    int decimales = 2;
};

inline constexpr std::array<Moneda, 9> MonedasHabituales{{
    {u"USD", u"dólar estadounidense", 2},
    {u"ARS", u"peso argentino", 2},
    {u"EUR", u"euro", 2},
    {u"MXN", u"peso mexicano", 2},
    {u"CLP", u"peso chileno", 0},
    {u"UYU", u"peso uruguayo", 2},
    {u"PEN", u"sol peruano", 2},
    {u"COP", u"peso colombiano", 2},
    {u"BRL", u"real brasileño", 2},
}};

// The decimals of the minor unit of the currency named by `codigo`, three capital letters A to
// Z; nothing for any other text.
std::optional<int> DecimalesDeMoneda(std::u16string_view codigo);

}  // namespace cotizacion
