#include "numeros/decimal.h"

#include <gmp.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

#include "numeros/numeros.h"
#include "sistema/precision.h"

namespace numeros {

struct Decimal::Entero {
    mpz_t valor;

    Entero() { mpz_init(valor); }
    Entero(const Entero& otro) { mpz_init_set(valor, otro.valor); }
    Entero& operator=(const Entero&) = delete;
    ~Entero() { mpz_clear(valor); }
};

namespace {

// 10^potencia, `potencia` from 0.
void PotenciaDeDiez(mpz_t resultado, std::int64_t potencia) {
    mpz_ui_pow_ui(resultado, 10, static_cast<unsigned long>(potencia));
}

// `numero` times 10^potencia, `potencia` from 0, in place.
void PorDiezA(mpz_t numero, std::int64_t potencia) {
    if (potencia == 0) {
        return;
    }
    mpz_t factor;
    mpz_init(factor);
    PotenciaDeDiez(factor, potencia);
    mpz_mul(numero, numero, factor);
    mpz_clear(factor);
}

// numerador / denominador (above zero), rounded half away from zero, into `cociente`.
void CocienteRedondeado(mpz_t cociente, const mpz_t numerador, const mpz_t denominador) {
    mpz_t resto;
    mpz_init(resto);
    mpz_tdiv_qr(cociente, resto, numerador, denominador);
    mpz_mul_2exp(resto, resto, 1);
    if (mpz_cmpabs(resto, denominador) >= 0) {
        if (mpz_sgn(numerador) < 0) {
            mpz_sub_ui(cociente, cociente, 1);
        } else {
            mpz_add_ui(cociente, cociente, 1);
        }
    }
    mpz_clear(resto);
}

// The digits of a whole number, without its sign.
std::string Cifras(const mpz_t numero) {
    std::string cifras(mpz_sizeinbase(numero, 10) + 2, '\0');
    mpz_get_str(cifras.data(), 10, numero);
    cifras.resize(std::char_traits<char>::length(cifras.c_str()));
    if (!cifras.empty() && cifras.front() == '-') {
        cifras.erase(0, 1);
    }
    return cifras;
}

}  // namespace

Decimal::Decimal() : coeficiente(std::make_unique<Entero>()) {}

Decimal::Decimal(std::int64_t entero) : Decimal() {
    if (entero >= std::numeric_limits<long>::min() && entero <= std::numeric_limits<long>::max()) {
        mpz_set_si(coeficiente->valor, static_cast<long>(entero));
    } else {  // beyond a 32-bit long, as on Windows
        mpz_set_str(coeficiente->valor, std::to_string(entero).c_str(), 10);
    }
}

Decimal::Decimal(const Decimal& otro)
    : coeficiente(std::make_unique<Entero>(*otro.coeficiente)), exponente(otro.exponente) {}

Decimal::Decimal(Decimal&& otro) noexcept = default;

Decimal& Decimal::operator=(const Decimal& otro) {
    if (this != &otro) {
        if (coeficiente) {
            mpz_set(coeficiente->valor, otro.coeficiente->valor);
        } else {  // moved from
            coeficiente = std::make_unique<Entero>(*otro.coeficiente);
        }
        exponente = otro.exponente;
    }
    return *this;
}

Decimal& Decimal::operator=(Decimal&& otro) noexcept = default;

Decimal::~Decimal() = default;

std::optional<Decimal> Decimal::Lee(std::u16string_view texto, char16_t separador,
                                    char16_t agrupador) {
    const auto escrito = LeeEscrito(texto, separador, agrupador);
    if (!escrito) {
        return std::nullopt;
    }
    Decimal numero;
    if (!escrito->cifras.empty()) {
        mpz_set_str(numero.coeficiente->valor, escrito->cifras.c_str(), 10);
    }
    if (escrito->negativo) {
        mpz_neg(numero.coeficiente->valor, numero.coeficiente->valor);
    }
    numero.exponente = escrito->exponente;
    return numero;
}

Decimal Decimal::DeDouble(double valor) {
    std::array<char, 32> cifras{};
    const auto fin = std::to_chars(cifras.data(), cifras.data() + cifras.size(), valor).ptr;
    return *Lee(std::u16string(cifras.data(), fin), u'.');
}

Decimal Decimal::DeEntero(long double entero) {
    char cifras[64];
    std::snprintf(cifras, sizeof cifras, "%.0Lf", std::trunc(entero));
    Decimal numero;
    mpz_set_str(numero.coeficiente->valor, cifras, 10);
    return numero;
}

Decimal operator+(const Decimal& uno, const Decimal& otro) {
    const Decimal& menor = uno.exponente <= otro.exponente ? uno : otro;
    const Decimal& mayor = uno.exponente <= otro.exponente ? otro : uno;
    Decimal suma = mayor;
    PorDiezA(suma.coeficiente->valor, mayor.exponente - menor.exponente);
    mpz_add(suma.coeficiente->valor, suma.coeficiente->valor, menor.coeficiente->valor);
    suma.exponente = menor.exponente;
    return suma;
}

Decimal operator-(const Decimal& uno, const Decimal& otro) {
    Decimal opuesto = otro;
    mpz_neg(opuesto.coeficiente->valor, opuesto.coeficiente->valor);
    return uno + opuesto;
}

Decimal operator*(const Decimal& uno, const Decimal& otro) {
    Decimal producto;
    mpz_mul(producto.coeficiente->valor, uno.coeficiente->valor, otro.coeficiente->valor);
    producto.exponente = uno.exponente + otro.exponente;
    return producto;
}

Decimal Decimal::PorPotenciaDeDiez(std::int64_t potencia) const {
    Decimal numero = *this;
    numero.exponente += potencia;
    return numero;
}

Decimal Decimal::Cuenta(int decimales) const {
    const std::int64_t potencia = exponente + decimales;
    Decimal cuenta = *this;
    cuenta.exponente = 0;
    if (potencia >= 0) {
        PorDiezA(cuenta.coeficiente->valor, potencia);
    } else {
        mpz_t divisor;
        mpz_init(divisor);
        PotenciaDeDiez(divisor, -potencia);
        CocienteRedondeado(cuenta.coeficiente->valor, coeficiente->valor, divisor);
        mpz_clear(divisor);
    }
    return cuenta;
}

Decimal Decimal::CuentaDelCociente(const Decimal& divisor, int decimales) const {
    // (a 10^ea) / (b 10^eb) counted in 10^-decimales is a / b 10^(ea - eb + decimales).
    const std::int64_t potencia = exponente - divisor.exponente + decimales;
    Decimal cuenta;
    mpz_t numerador, denominador;
    mpz_init_set(numerador, coeficiente->valor);
    mpz_init_set(denominador, divisor.coeficiente->valor);
    PorDiezA(potencia >= 0 ? numerador : denominador, potencia >= 0 ? potencia : -potencia);
    if (mpz_sgn(denominador) < 0) {
        mpz_neg(numerador, numerador);
        mpz_neg(denominador, denominador);
    }
    CocienteRedondeado(cuenta.coeficiente->valor, numerador, denominador);
    mpz_clear(numerador);
    mpz_clear(denominador);
    return cuenta;
}

int Decimal::Signo() const {
    return mpz_sgn(coeficiente->valor);
}

std::strong_ordering operator<=>(const Decimal& uno, const Decimal& otro) {
    const int diferencia = (uno - otro).Signo();
    return diferencia < 0   ? std::strong_ordering::less
           : diferencia > 0 ? std::strong_ordering::greater
                            : std::strong_ordering::equal;
}

bool operator==(const Decimal& uno, const Decimal& otro) {
    return (uno <=> otro) == 0;
}

long double Decimal::ComoLongDouble() const {
    const sistema::PrecisionExtendida precision;
    const std::string texto = Cifras(coeficiente->valor) + 'e' + std::to_string(exponente);
    const long double magnitud = std::strtold(texto.c_str(), nullptr);
    return Signo() < 0 ? -magnitud : magnitud;
}

std::u16string Decimal::Texto(int decimales, char16_t separador, char16_t agrupador) const {
    const Decimal cuenta = Cuenta(decimales);
    std::string cifras = Cifras(cuenta.coeficiente->valor);
    if (std::ssize(cifras) <= decimales) {
        cifras.insert(0, static_cast<std::size_t>(decimales) + 1 - cifras.size(), '0');
    }
    const std::size_t entero = cifras.size() - static_cast<std::size_t>(decimales);
    std::u16string texto = cuenta.Signo() < 0 ? u"-" : u"";
    for (std::size_t cifra = 0; cifra < cifras.size(); ++cifra) {
        if (cifra == entero) {
            texto += separador;
        } else if (agrupador != 0 && cifra > 0 && cifra < entero && (entero - cifra) % 3 == 0) {
            texto += agrupador;
        }
        texto += static_cast<char16_t>(cifras[cifra]);
    }
    return texto;
}

}  // namespace numeros
