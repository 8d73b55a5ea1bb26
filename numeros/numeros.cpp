#include "numeros/numeros.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "sistema/precision.h"

namespace numeros {
namespace {

// The integer written in `cifras` times 10^exponente, rounded once to the nearest extended value
// by strtold (correctly rounded in glibc and in MinGW-w64 alike). The text it reads holds no
// decimal point, so the process locale cannot change the result.
long double EnteroPorPotenciaDeDiez(const std::string& cifras, std::int64_t exponente) {
    const std::string texto = (cifras.empty() ? "0" : cifras) + 'e' + std::to_string(exponente);
    return std::strtold(texto.c_str(), nullptr);
}

// Exponent digits are taken while the exponent stays below this value; a digit left over then
// makes the text invalid.
constexpr int TopeExponente = 500;

// The magnitude of a value rounded to 18 significant digits: `cifras` holds them, the first
// one standing for 10^exponente.
struct Decimal18 {
    static constexpr int Cifras = 18;

    std::string cifras;
    int exponente = 0;

    int CifraDe(int potenciaDeDiez) const {
        const int posicion = exponente - potenciaDeDiez;
        return posicion >= 0 && posicion < Cifras ? cifras[posicion] - '0' : 0;
    }
};

// The C library rounds the magnitude to 18 significant digits exactly, ties to even, and alike
// in glibc and MinGW-w64, so a result shows the same on every platform. Only the digits and the
// exponent are taken from its text: the locale's decimal point plays no part.
Decimal18 RedondeaA18Cifras(long double magnitud) {
    char texto[48];
    std::snprintf(texto, sizeof texto, "%.*Le", Decimal18::Cifras - 1, magnitud);
    Decimal18 numero;
    const char* letra = texto;
    for (; *letra != 'e'; ++letra) {
        if (*letra >= '0' && *letra <= '9') {
            numero.cifras += *letra;
        }
    }
    numero.exponente = std::atoi(letra + 1);
    return numero;
}

std::u16string AUtf16(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

// Adds one unit of the last digit to a string of decimal digits.
void SumaUno(std::u16string& cifras) {
    for (auto cifra = cifras.rbegin(); cifra != cifras.rend(); ++cifra) {
        if (*cifra != u'9') {
            ++*cifra;
            return;
        }
        *cifra = u'0';
    }
    cifras.insert(cifras.begin(), u'1');
}

// Integer part, separator and `decimales` digits, rounded half away from zero.
std::u16string EnFormaFija(const Decimal18& numero, int decimales, char16_t separador) {
    std::u16string cifras;
    for (int potencia = std::max(numero.exponente, 0); potencia >= -decimales; --potencia) {
        cifras += static_cast<char16_t>(u'0' + numero.CifraDe(potencia));
    }
    if (numero.CifraDe(-decimales - 1) >= 5) {
        SumaUno(cifras);
    }
    if (decimales > 0) {
        cifras.insert(cifras.end() - decimales, separador);
    }
    return cifras;
}

// First digit, the other significant digits after the separator, and a three-digit exponent.
std::u16string EnFormaExponencial(const Decimal18& numero, char16_t separador) {
    std::string significativas = numero.cifras;
    significativas.erase(significativas.find_last_not_of('0') + 1);
    std::u16string texto = AUtf16(significativas.substr(0, 1));
    if (significativas.size() > 1) {
        texto += separador + AUtf16(significativas.substr(1));
    }
    std::string exponente = std::to_string(numero.exponente);
    exponente.insert(0, exponente.size() < 3 ? 3 - exponente.size() : 0, '0');
    return texto + u'E' + AUtf16(exponente);
}

// A space or one of the no-break spaces regional settings group thousands with.
bool EsEspacioDeMiles(char16_t caracter) {
    return caracter == u' ' || caracter == u'\u00A0' || caracter == u'\u202F';
}

std::u16string AlineaALaDerecha(std::u16string texto, int ancho) {
    if (std::ssize(texto) < ancho) {
        texto.insert(0, ancho - texto.size(), u' ');
    }
    return texto;
}

}  // namespace

std::optional<NumeroEscrito> LeeEscrito(std::u16string_view texto, char16_t separador,
                                        char16_t agrupador) {
    std::size_t posicion = 0;
    const auto toma = [&](char16_t caracter) {
        const bool coincide = posicion < texto.size() && texto[posicion] == caracter;
        posicion += coincide ? 1 : 0;
        return coincide;
    };
    const auto esCifra = [&](std::size_t donde) {
        return donde < texto.size() && texto[donde] >= u'0' && texto[donde] <= u'9';
    };
    const auto cifra = [&]() -> int {  // the digit at the current position, or -1
        return esCifra(posicion) ? texto[posicion] - u'0' : -1;
    };
    const auto esAgrupador = [&](std::size_t donde) {
        if (agrupador == 0 || agrupador == separador || donde >= texto.size()) {
            return false;
        }
        return texto[donde] == agrupador ||
               (EsEspacioDeMiles(agrupador) && EsEspacioDeMiles(texto[donde]));
    };

    while (toma(u' ')) {
    }
    NumeroEscrito numero;
    numero.negativo = toma(u'-');
    if (!numero.negativo) {
        toma(u'+');
    }

    std::string& cifras = numero.cifras;  // every digit typed before the exponent
    std::int64_t cifrasDecimales = 0;
    for (; cifra() >= 0; ++posicion) {
        cifras += static_cast<char>('0' + cifra());
    }
    // Groups of three digits, each after a grouping character and before no further digit.
    const std::size_t primerGrupo = cifras.size();
    bool agrupado = false;
    while (esAgrupador(posicion) && esCifra(posicion + 1) && esCifra(posicion + 2) &&
           esCifra(posicion + 3) && !esCifra(posicion + 4)) {
        cifras.append({static_cast<char>(texto[posicion + 1]),
                       static_cast<char>(texto[posicion + 2]),
                       static_cast<char>(texto[posicion + 3])});
        posicion += 4;
        agrupado = true;
    }
    if (agrupado && (primerGrupo == 0 || primerGrupo > 3 || cifras.front() == '0')) {
        return std::nullopt;
    }
    const bool conSeparador = toma(separador);
    if (conSeparador) {
        for (; cifra() >= 0; ++posicion) {
            cifras += static_cast<char>('0' + cifra());
            ++cifrasDecimales;
        }
    }
    if (cifras.empty() && !conSeparador) {
        return std::nullopt;
    }

    int exponente = 0;
    if (toma(u'E') || toma(u'e')) {
        const bool exponenteNegativo = toma(u'-');
        if (!exponenteNegativo) {
            toma(u'+');
        }
        for (; exponente < TopeExponente && cifra() >= 0; ++posicion) {
            exponente = exponente * 10 + cifra();
        }
        if (cifra() >= 0) {
            return std::nullopt;
        }
        exponente = exponenteNegativo ? -exponente : exponente;
    }

    while (toma(u' ')) {
    }
    if (posicion != texto.size()) {
        return std::nullopt;
    }
    numero.exponente = exponente - cifrasDecimales;
    return numero;
}

std::optional<long double> LeeNumero(std::u16string_view texto, char16_t separador,
                                     char16_t agrupador) {
    const sistema::PrecisionExtendida precision;
    const auto escrito = LeeEscrito(texto, separador, agrupador);
    if (!escrito) {
        return std::nullopt;
    }
    const long double valor = EnteroPorPotenciaDeDiez(escrito->cifras, escrito->exponente);
    if (std::isinf(valor)) {
        return std::nullopt;
    }
    return escrito->negativo ? -valor : valor;
}

double GuardaDouble(long double valor) {
    if (std::isnan(valor) || std::fabs(valor) > DBL_MAX) {
        throw ErrorDeCalculo();
    }
    return static_cast<double>(valor);
}

std::u16string MuestraNumero(long double valor, int ancho, int decimales, char16_t separador) {
    const sistema::PrecisionExtendida precision;
    if (std::isnan(valor)) {
        return AlineaALaDerecha(u"NAN", ancho);
    }
    if (std::isinf(valor)) {
        return AlineaALaDerecha(valor < 0 ? u"-INF" : u"INF", ancho);
    }
    const Decimal18 numero = RedondeaA18Cifras(std::fabs(valor));
    std::u16string texto = numero.exponente < Decimal18::Cifras
                               ? EnFormaFija(numero, decimales, separador)
                               : EnFormaExponencial(numero, separador);
    const bool redondeaACero =
        std::none_of(texto.begin(), texto.end(), [](char16_t c) { return c >= u'1' && c <= u'9'; });
    if (valor < 0 && !redondeaACero) {
        texto.insert(0, 1, u'-');
    }
    return AlineaALaDerecha(std::move(texto), ancho);
}

long double CuentaEnUltimaCifra(long double valor, int decimales) {
    const sistema::PrecisionExtendida precision;
    if (!std::isfinite(valor)) {
        return valor;
    }
    const std::u16string cifras = EnFormaFija(RedondeaA18Cifras(std::fabs(valor)), decimales, u'.');
    std::string entero;
    for (const char16_t cifra : cifras) {
        if (cifra != u'.') {
            entero += static_cast<char>(cifra);
        }
    }
    const long double cuenta = std::strtold(entero.c_str(), nullptr);
    return valor < 0 ? -cuenta : cuenta;
}

}  // namespace numeros
