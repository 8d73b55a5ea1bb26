// The currencies a quote is priced in: an active ISO 4217 code and the decimals of its minor
// unit, which prices and amounts are rounded to. The desk's usual currencies come first in the
// list it offers, with their names; any other active code is taken with its own minor unit, and
// a text that is no such code is refused.
#pragma once

#include <array>
#include <optional>
#include <span>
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

// An active ISO 4217 code and the decimals of its minor unit.
struct CodigoIso4217 {
    std::u16string_view codigo;
    int decimales = 2;
};

// The active codes of ISO 4217 (its list one, currencies and funds, as published on
// 2026-01-01), in alphabetical order. The codes whose minor unit the list gives as "N.A." are
// left out, since nothing is priced in them here: the precious metals (XAU, XAG, XPD, XPT), the
// SDR (XDR), the bond-market units (XBA to XBD), the ADB unit of account (XUA), the Sucre (XSU),
// the testing code (XTS) and "no currency" (XXX).
std::span<const CodigoIso4217> CodigosIso4217();

// The decimals of the minor unit of the currency named by `codigo`, one of CodigosIso4217;
// nothing for any other text. A currency typed or chosen is one of these.
std::optional<int> DecimalesDeMoneda(std::u16string_view codigo);

// The decimals of a quote saved in currency `codigo`: an ISO 4217 code's own, and two for any
// other three capital letters, which earlier versions took (a code withdrawn since, like HRK, or
// a slip such as "UDS"), so that such a quote still opens; nothing for any other text.
std::optional<int> DecimalesDeMonedaGuardada(std::u16string_view codigo);

}  // namespace cotizacion
