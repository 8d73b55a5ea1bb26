// The program's rules for numbers, with the user's decimal separator passed in: typed entries
// and catalogue fields are read here, values stored as doubles here, results and labels shown
// here. Reading and showing run the x87 unit at its 64-bit precision whatever the caller set,
// and give it back.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

static_assert(std::numeric_limits<long double>::digits == 64,
              "Tarelmo computes weights in 80-bit extended precision: build it with a compiler "
              "whose long double is the x87 extended type (g++ or MinGW-w64, not MSVC).");

namespace numeros {

// A number as a text writes it: its sign, every digit before the exponent as one whole number,
// and the power of ten that whole number stands for ("-12.5e1" is negative, "125" and 0).
struct NumeroEscrito {
    bool negativo = false;
    std::string cifras;  // may be empty, for texts such as "." that write zero
    std::int64_t exponente = 0;
};

// The number a text writes, or nothing when the text is not a number: leading and trailing
// spaces, one sign, digits with at most one `separador`, an optional exponent below 500. With an
// `agrupador` (0: none), the digits left of the separator may be grouped by it in threes, the
// first group of one to three digits not starting with 0 ("1.234.567,50", "1.234"); a misplaced
// one ("1.23,5", "12.34", "0.123") is no number. A no-break space (U+00A0, U+202F) and a space
// count as the same grouping character. An `agrupador` equal to `separador` is none.
std::optional<NumeroEscrito> LeeEscrito(std::u16string_view texto, char16_t separador,
                                        char16_t agrupador = 0);

// The number a text holds by LeeEscrito's rules, in extended precision, or nothing when the text
// is not a number or is beyond the extended range. Never throws.
std::optional<long double> LeeNumero(std::u16string_view texto, char16_t separador,
                                     char16_t agrupador = 0);

// A value too large for a double, or not a number, where a calculation or a catalogue stores one.
class ErrorDeCalculo : public std::runtime_error {
public:
    ErrorDeCalculo() : std::runtime_error("número fuera del rango de un double") {}
};

// Stores an extended value as a double; throws ErrorDeCalculo when it does not fit.
double GuardaDouble(long double valor);

// Fixed-point text with `decimales` decimals, right-aligned in at least `ancho` characters and
// never cut ("%10.3f" and "%5.2f"): 18 significant digits, ties away from zero, no sign on a
// value that rounds to zero, exponent form ("1.5E020") from 10^18 up. `decimales` is 0 or
// more; with 0 there is no separator. A NaN or an infinity shows as "NAN", "INF" or "-INF".
std::u16string MuestraNumero(long double valor, int ancho, int decimales, char16_t separador);

// `valor` rounded to `decimales` decimals as MuestraNumero rounds it (18 significant digits,
// then ties away from zero), counted in units of its last decimal: 2.345 with 2 decimals counts
// 235. The count is a whole number, exact up to 2^64. A NaN or an infinity comes back as it is.
long double CuentaEnUltimaCifra(long double valor, int decimales);

}  // namespace numeros
