// Exact decimal numbers for money: a whole number of any size times a power of ten. Prices,
// quantities, the units' factors, discounts, rates and amounts are multiplied, added and rounded
// on the decimals the user and the catalogues wrote, never on a binary approximation of them, so
// that 0.005 rounds up whatever it came through, alike on every platform. GMP does the whole
// numbers' arithmetic.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace numeros {

class Decimal {
public:
    Decimal();  // zero
    explicit Decimal(std::int64_t entero);
    Decimal(const Decimal& otro);
    Decimal(Decimal&& otro) noexcept;
    Decimal& operator=(const Decimal& otro);
    Decimal& operator=(Decimal&& otro) noexcept;
    ~Decimal();

    // The number a text writes, exactly, by LeeEscrito's rules; nothing for a text that is not a
    // number.
    static std::optional<Decimal> Lee(std::u16string_view texto, char16_t separador,
                                      char16_t agrupador = 0);
    // The shortest decimal that reads back as `valor`, the text Exacto writes: the double 0.1
    // is 0.1 here, and 3125 grams are 3125. `valor` must be finite.
    static Decimal DeDouble(double valor);
    // A whole number held exactly by a long double (an amount counted in its minor unit); the
    // fraction of any other is dropped. `entero` must be finite.
    static Decimal DeEntero(long double entero);

    friend Decimal operator+(const Decimal& uno, const Decimal& otro);
    friend Decimal operator-(const Decimal& uno, const Decimal& otro);
    friend Decimal operator*(const Decimal& uno, const Decimal& otro);
    // The number times 10^potencia, exactly: a shift of the decimal point.
    Decimal PorPotenciaDeDiez(std::int64_t potencia) const;

    // The number rounded to `decimales` decimals half away from zero, counted in units of the
    // last one: 2.345 with 2 decimals counts 235, -0.125 counts -13.
    Decimal Cuenta(int decimales) const;
    // The quotient of the number by `divisor` (not zero), exact, rounded and counted as Cuenta
    // does: 1 / 8 with 2 decimals counts 13, 2 / 3 counts 67.
    Decimal CuentaDelCociente(const Decimal& divisor, int decimales) const;

    // -1, 0 or 1.
    int Signo() const;
    friend std::strong_ordering operator<=>(const Decimal& uno, const Decimal& otro);
    friend bool operator==(const Decimal& uno, const Decimal& otro);

    // The nearest long double, rounded once: exact for a whole number below 2^64.
    long double ComoLongDouble() const;
    // Fixed-point text with `decimales` decimals (0 or more) after `separador`, rounded half away
    // from zero, no sign on a value that rounds to zero; with an `agrupador` (0: none), the
    // integer part grouped by it in threes: "-1.234.567,50".
    std::u16string Texto(int decimales, char16_t separador, char16_t agrupador = 0) const;

private:
    struct Entero;  // GMP's whole number, kept out of this header
    std::unique_ptr<Entero> coeficiente;
    std::int64_t exponente = 0;  // the power of ten the coefficient stands for
};

}  // namespace numeros
