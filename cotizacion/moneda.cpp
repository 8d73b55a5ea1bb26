/*
 * Looks up how many decimals a currency's amounts take, in a table of codes fixed at compile time.
 * The strict lookup is a binary search of that table; the lenient one, for quotes already saved,
 * asks the strict one first and then goes by the form of the text. Failure is an empty optional
 * and not zero, since zero is a real answer for codes such as JPY.
 */
#include "cotizacion/moneda.h"

#include <algorithm>

namespace cotizacion {
namespace {

// A new code goes in its alphabetical place and the size changes with it: too many rows do not
// compile, and too few leave empty codes at the end, which fail the order check below.
constexpr std::array<CodigoIso4217, 165> Iso4217{{
    {u"AED", 2}, {u"AFN", 2}, {u"ALL", 2}, {u"AMD", 2}, {u"AOA", 2}, {u"ARS", 2}, {u"AUD", 2},
    {u"AWG", 2}, {u"AZN", 2}, {u"BAM", 2}, {u"BBD", 2}, {u"BDT", 2}, {u"BHD", 3}, {u"BIF", 0},
    {u"BMD", 2}, {u"BND", 2}, {u"BOB", 2}, {u"BOV", 2}, {u"BRL", 2}, {u"BSD", 2}, {u"BTN", 2},
    {u"BWP", 2}, {u"BYN", 2}, {u"BZD", 2}, {u"CAD", 2}, {u"CDF", 2}, {u"CHE", 2}, {u"CHF", 2},
    {u"CHW", 2}, {u"CLF", 4}, {u"CLP", 0}, {u"CNY", 2}, {u"COP", 2}, {u"COU", 2}, {u"CRC", 2},
    {u"CUP", 2}, {u"CVE", 2}, {u"CZK", 2}, {u"DJF", 0}, {u"DKK", 2}, {u"DOP", 2}, {u"DZD", 2},
    {u"EGP", 2}, {u"ERN", 2}, {u"ETB", 2}, {u"EUR", 2}, {u"FJD", 2}, {u"FKP", 2}, {u"GBP", 2},
    {u"GEL", 2}, {u"GHS", 2}, {u"GIP", 2}, {u"GMD", 2}, {u"GNF", 0}, {u"GTQ", 2}, {u"GYD", 2},
    {u"HKD", 2}, {u"HNL", 2}, {u"HTG", 2}, {u"HUF", 2}, {u"IDR", 2}, {u"ILS", 2}, {u"INR", 2},
    {u"IQD", 3}, {u"IRR", 2}, {u"ISK", 0}, {u"JMD", 2}, {u"JOD", 3}, {u"JPY", 0}, {u"KES", 2},
    {u"KGS", 2}, {u"KHR", 2}, {u"KMF", 0}, {u"KPW", 2}, {u"KRW", 0}, {u"KWD", 3}, {u"KYD", 2},
    {u"KZT", 2}, {u"LAK", 2}, {u"LBP", 2}, {u"LKR", 2}, {u"LRD", 2}, {u"LSL", 2}, {u"LYD", 3},
    {u"MAD", 2}, {u"MDL", 2}, {u"MGA", 2}, {u"MKD", 2}, {u"MMK", 2}, {u"MNT", 2}, {u"MOP", 2},
    {u"MRU", 2}, {u"MUR", 2}, {u"MVR", 2}, {u"MWK", 2}, {u"MXN", 2}, {u"MXV", 2}, {u"MYR", 2},
    {u"MZN", 2}, {u"NAD", 2}, {u"NGN", 2}, {u"NIO", 2}, {u"NOK", 2}, {u"NPR", 2}, {u"NZD", 2},
    {u"OMR", 3}, {u"PAB", 2}, {u"PEN", 2}, {u"PGK", 2}, {u"PHP", 2}, {u"PKR", 2}, {u"PLN", 2},
    {u"PYG", 0}, {u"QAR", 2}, {u"RON", 2}, {u"RSD", 2}, {u"RUB", 2}, {u"RWF", 0}, {u"SAR", 2},
    {u"SBD", 2}, {u"SCR", 2}, {u"SDG", 2}, {u"SEK", 2}, {u"SGD", 2}, {u"SHP", 2}, {u"SLE", 2},
    {u"SOS", 2}, {u"SRD", 2}, {u"SSP", 2}, {u"STN", 2}, {u"SVC", 2}, {u"SYP", 2}, {u"SZL", 2},
    {u"THB", 2}, {u"TJS", 2}, {u"TMT", 2}, {u"TND", 3}, {u"TOP", 2}, {u"TRY", 2}, {u"TTD", 2},
    {u"TWD", 2}, {u"TZS", 2}, {u"UAH", 2}, {u"UGX", 0}, {u"USD", 2}, {u"USN", 2}, {u"UYI", 0},
    {u"UYU", 2}, {u"UYW", 4}, {u"UZS", 2}, {u"VED", 2}, {u"VES", 2}, {u"VND", 0}, {u"VUV", 0},
    {u"WST", 2}, {u"XAD", 2}, {u"XAF", 0}, {u"XCD", 2}, {u"XCG", 2}, {u"XOF", 0}, {u"XPF", 0},
    {u"YER", 2}, {u"ZAR", 2}, {u"ZMW", 2}, {u"ZWG", 2},
}};

// The binary search in DecimalesDeMoneda relies on this order; a row out of place could be missed
// though it is in the table.
static_assert(std::ranges::is_sorted(Iso4217, {}, &CodigoIso4217::codigo));

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run.
std::span<const CodigoIso4217> CodigosIso4217() {
    return Iso4217;
}

std::optional<int> DecimalesDeMoneda(std::u16string_view codigo) {
    // This finds the first code not below the text, hence the equality test: "HRK" lands on "HTG",
    // and "usd", which sorts after "ZWG", lands on the end, which must not be dereferenced.
    const auto lugar = std::ranges::lower_bound(Iso4217, codigo, {}, &CodigoIso4217::codigo);
    if (lugar == Iso4217.end() || lugar->codigo != codigo) {
        return std::nullopt;
    }
    return lugar->decimales;
}

std::optional<int> DecimalesDeMonedaGuardada(std::u16string_view codigo) {
    if (const auto decimales = DecimalesDeMoneda(codigo)) {
        return decimales;
    }
    const bool tresMayusculas =
        codigo.size() == 3 &&
        std::ranges::all_of(codigo, [](char16_t letra) { return letra >= u'A' && letra <= u'Z'; });
    return tresMayusculas ? std::optional(2) : std::nullopt;
}

}  // namespace cotizacion
