// What a quote can hold: whole pieces from 1, a weight above zero, a price of zero or more, and
// numbers that fit the columns they are shown in. The quote's lines, the cells the user types
// into and the file it opens all keep these rules, and say with the same words why a value was
// refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace numeros {
class Decimal;
}

namespace cotizacion {

// The value a quote refused, and why.
enum class Dato {
    Piezas,
    Precio,
    Peso,
    Cortes,
    PrecioCorte,
    Descuento,
    Base,
    Moneda,
    Iva,
    Validez,
    Tasa,  // the exchange rate of a change of currency
    Nota,
};
enum class Motivo {
    NoEsNumero,
    NoEsEntero,              // a count that is not a whole number from its least
    NoPositivo,              // a line that weighs nothing
    Negativo,                // a price below zero
    FueraDeRango,            // a percentage above 100, a validity beyond a year
    DemasiadoGrande,         // more figures than its column shows
    ImporteDemasiadoGrande,  // a price whose amount has more figures than its column shows
    PesoDemasiadoGrande,     // pieces whose weight has more figures than its column shows
    NoEsMoneda,              // not an active ISO 4217 code
    SinLargo,                // a price per metre for a shape without a length
    DemasiadoLargo,          // a text longer than its limit (limites.h)
};
struct Rechazo {
    Dato dato;
    Motivo motivo;
    bool operator==(const Rechazo&) const = default;
};

// What the quote made of a value: true when it took it; otherwise `rechazo` says why it refused
// it and left the list as it was.
struct Resultado {
    Resultado() = default;
    Resultado(Rechazo motivo) : rechazo(motivo) {}
    Resultado(std::optional<Rechazo> motivo) : rechazo(motivo) {}
    explicit operator bool() const { return !rechazo; }

    std::optional<Rechazo> rechazo;
};

// A quote shows at most fifteen figures in a column: pieces, cuts, and prices and amounts counted
// in their currency's minor unit, stay below 10^15.
inline constexpr long double CuentaMaxima = 1e15L;
// Below a million tonnes a weight shows in fifteen figures with its three decimals in grams,
// the unit with the largest numbers, and so in every unit.
inline constexpr double GramosMaximos = 1e12;
// A quote is valid for one day to a year.
inline constexpr int ValidezMaxima = 365;

// The pieces typed with `separador`, as the whole number's digits ("1e3" is "1000").
std::variant<std::u16string, Rechazo> LeePiezas(std::u16string_view texto, char16_t separador);

// The saw cuts typed with `separador`, a whole number from 0, as its digits.
std::variant<std::u16string, Rechazo> LeeCortes(std::u16string_view texto, char16_t separador);

// A price (`dato` says which) typed with `separador`, its thousands grouped by `agrupador` or not
// (numeros::LeeEscrito; 0: no grouping), rounded exactly to `decimales` decimals half away from
// zero and kept with "." and that many decimals ("12.5" is "12.50" with two; "1.234,5" under ","
// and "." is "1234.50").
std::variant<std::u16string, Rechazo> LeePrecio(std::u16string_view texto, char16_t separador,
                                                int decimales = 2, Dato dato = Dato::Precio,
                                                char16_t agrupador = 0);

// An exact price, rounded to `decimales` decimals half away from zero and kept as LeePrecio
// keeps it; refused below zero or with more figures than its column shows.
std::variant<std::u16string, Rechazo> PrecioExacto(const numeros::Decimal& precio, int decimales,
                                                   Dato dato = Dato::Precio);

// A price rounded to `decimales` decimals half away from zero, kept as LeePrecio keeps it.
std::variant<std::u16string, Rechazo> PrecioRedondeado(long double precio, int decimales = 2,
                                                       Dato dato = Dato::Precio);

// A percentage from 0 to 100 typed with `separador` (`dato` says which), rounded exactly to
// hundredths half away from zero and kept with "." and only the decimals it needs ("10.50" is
// "10.5", "33.333" is "33.33"). Thousands are never grouped in a percentage.
std::variant<std::u16string, Rechazo> LeePorcentaje(std::u16string_view texto, char16_t separador,
                                                    Dato dato);

// Whether a line can weigh `gramos`; nothing when it can.
std::optional<Rechazo> RevisaGramos(double gramos);

// The refused value, shown as `valor`, and why: "la cantidad de piezas «2.5» debe ser un número
// entero desde 1".
std::u16string Explicacion(Rechazo rechazo, std::u16string_view valor);

// For a text that is not a number but would read with the other decimal separator, the advice
// to use `separador` ("use «,» como separador decimal"); for one that would read without the
// thousands separator `agrupador` it holds out of place (0: none taken), the advice to group in
// threes ("separe los miles con «.» en grupos de tres cifras"); empty otherwise.
std::u16string ConsejoSeparador(std::u16string_view texto, char16_t separador,
                                char16_t agrupador = 0);

}  // namespace cotizacion
