/*
 * Turns typed or computed values into the texts a quote keeps, or into a refusal that names the
 * value and the reason. Counts and computed prices go through long double, while typed prices and
 * percentages go through exact decimals; either way the accepted text uses "." whatever separator
 * was typed. Refusals carry no wording of their own: Explicacion builds the sentence from the
 * pair, and ConsejoSeparador can add advice when the text failed only because of its separators.
 */
#include "cotizacion/reglas.h"

#include <cmath>
#include <cstdint>

#include "cotizacion/limites.h"
#include "numeros/decimal.h"
#include "numeros/numeros.h"
#include "sistema/precision.h"

namespace cotizacion {

namespace {

// CuentaMaxima as the whole number it is.
constexpr std::int64_t CuentaEntera = 1'000'000'000'000'000;
// The limit exists twice, as a long double for computed counts and as an integer for exact ones;
// this keeps the two equal when one is changed.
static_assert(CuentaEntera == CuentaMaxima);

// A whole number from `minimo` typed with `separador`, as its digits.
std::variant<std::u16string, Rechazo> LeeCuenta(std::u16string_view texto, char16_t separador,
                                                long double minimo, Dato dato) {
    // Held until the function returns, so that the long double reading and comparisons below all
    // run under it.
    const sistema::PrecisionExtendida precision;
    const auto cuenta = numeros::LeeNumero(texto, separador);
    if (!cuenta) {
        return Rechazo{dato, Motivo::NoEsNumero};
    }
    // Too small and not whole share one reason, because the message states both at once: with a
    // least of 1, "0" and "2.5" are each told that a whole number from 1 is needed.
    if (*cuenta < minimo || *cuenta != std::trunc(*cuenta)) {
        return Rechazo{dato, Motivo::NoEsEntero};
    }
    // The limit itself is refused, so 999999999999999 is the largest count kept.
    if (*cuenta >= CuentaMaxima) {
        return Rechazo{dato, Motivo::DemasiadoGrande};
    }
    return numeros::MuestraNumero(*cuenta, 0, 0, u'.');
}

}  // namespace

std::variant<std::u16string, Rechazo> LeePiezas(std::u16string_view texto, char16_t separador) {
    return LeeCuenta(texto, separador, 1, Dato::Piezas);
}

std::variant<std::u16string, Rechazo> LeeCortes(std::u16string_view texto, char16_t separador) {
    return LeeCuenta(texto, separador, 0, Dato::Cortes);
}

std::variant<std::u16string, Rechazo> PrecioRedondeado(long double precio, int decimales,
                                                       Dato dato) {
    const sistema::PrecisionExtendida precision;
    // NaN has to be caught first: it is not below zero, so it would pass the next test and could
    // end up reported as too large.
    if (std::isnan(precio)) {
        return Rechazo{dato, Motivo::NoEsNumero};
    }
    if (precio < 0) {
        return Rechazo{dato, Motivo::Negativo};
    }
    // The limit applies to the price counted in its last decimal, not to the price itself: with
    // two decimals 12.5 counts as 1250, and the largest count, 999999999999999, stands for
    // 9999999999999.99.
    const long double cuenta = numeros::CuentaEnUltimaCifra(precio, decimales);
    // Written as a negated "less than" so that a count that is NaN is refused too.
    if (!(cuenta < CuentaMaxima)) {
        return Rechazo{dato, Motivo::DemasiadoGrande};
    }
    // Dividing the count back, 1250 / 100 with two decimals, shows the very value that was checked
    // against the limit.
    return numeros::MuestraNumero(cuenta / std::pow(10.0L, decimales), 0, decimales, u'.');
}

std::variant<std::u16string, Rechazo> PrecioExacto(const numeros::Decimal& precio, int decimales,
                                                   Dato dato) {
    // The sign is tested before any rounding, so -0.001 is refused even though it would round to
    // zero at two decimals.
    if (precio.Signo() < 0) {
        return Rechazo{dato, Motivo::Negativo};
    }
    if (!(precio.Cuenta(decimales) < numeros::Decimal(CuentaEntera))) {
        return Rechazo{dato, Motivo::DemasiadoGrande};
    }
    return precio.Texto(decimales, u'.');
}

// Only the reading happens here; sign, size and rounding are left to PrecioExacto, so a typed
// price and an exact computed one obey the same rules.
std::variant<std::u16string, Rechazo> LeePrecio(std::u16string_view texto, char16_t separador,
                                                int decimales, Dato dato, char16_t agrupador) {
    const auto precio = numeros::Decimal::Lee(texto, separador, agrupador);
    if (!precio) {
        return Rechazo{dato, Motivo::NoEsNumero};
    }
    return PrecioExacto(*precio, decimales, dato);
}

std::variant<std::u16string, Rechazo> LeePorcentaje(std::u16string_view texto, char16_t separador,
                                                    Dato dato) {
    const auto porcentaje = numeros::Decimal::Lee(texto, separador);
    if (!porcentaje) {
        return Rechazo{dato, Motivo::NoEsNumero};
    }
    // The range is checked on the number as typed, before rounding: 100.001 is refused although it
    // would round to 100.00.
    if (porcentaje->Signo() < 0 || *porcentaje > numeros::Decimal(100)) {
        return Rechazo{dato, Motivo::FueraDeRango};
    }
    // Two decimals are always written first, so there is a point where the removal of zeros stops:
    // "100.00" becomes "100." and then "100", never "1". Likewise "0.00" ends as "0", so the text
    // is not empty when its last character is looked at.
    std::u16string cifras = porcentaje->Texto(2, u'.');
    cifras.erase(cifras.find_last_not_of(u'0') + 1);
    if (cifras.back() == u'.') {
        cifras.pop_back();
    }
    return cifras;
}

// Both tests are negated comparisons, so that NaN fails the first and is refused as not positive;
// infinity fails the second.
std::optional<Rechazo> RevisaGramos(double gramos) {
    if (!(gramos > 0)) {
        return Rechazo{Dato::Peso, Motivo::NoPositivo};
    }
    if (!(gramos < GramosMaximos)) {
        return Rechazo{Dato::Peso, Motivo::DemasiadoGrande};
    }
    return std::nullopt;
}

std::u16string Explicacion(Rechazo rechazo, std::u16string_view valor) {
    // A text too long is told by its length, not shown.
    if (rechazo.motivo == Motivo::DemasiadoLargo) {
        // RevisaLargo words the message from the text and its limit; the fixed phrase serves when
        // it returns nothing for this text.
        return RevisaLargo(u"la nota", valor, LargoNota).value_or(u"la nota es demasiado larga");
    }
    std::u16string texto;
    // The subject of the sentence comes first, then the value in quotes, then the reason. There is
    // no default, so a new Dato needs its case here or the sentence starts without a subject.
    switch (rechazo.dato) {
        case Dato::Piezas:
            texto = u"la cantidad de piezas";
            break;
        case Dato::Precio:
            texto = u"el precio";
            break;
        case Dato::Peso:
            texto = u"el peso";
            break;
        case Dato::Cortes:
            texto = u"la cantidad de cortes";
            break;
        case Dato::PrecioCorte:
            texto = u"el precio por corte";
            break;
        case Dato::Descuento:
            texto = u"el descuento";
            break;
        case Dato::Base:
            texto = u"la base del precio";
            break;
        case Dato::Moneda:
            texto = u"la moneda";
            break;
        case Dato::Iva:
            texto = u"la tasa de IVA";
            break;
        case Dato::Validez:
            texto = u"la validez";
            break;
        case Dato::Tasa:
            texto = u"la tasa de cambio";
            break;
        case Dato::Nota:
            texto = u"la nota";
            break;
    }
    texto.append(u" «").append(valor).append(u"» ");
    // For an exchange rate, text that is no number and a number that is not positive get one
    // sentence covering both, so this must come before the general switch.
    if (rechazo.dato == Dato::Tasa &&
        (rechazo.motivo == Motivo::NoEsNumero || rechazo.motivo == Motivo::NoPositivo)) {
        return texto + u"debe ser un número mayor que 0";
    }
    switch (rechazo.motivo) {
        case Motivo::NoEsNumero:
            return texto + u"no es un número";
        case Motivo::NoEsEntero:
            // The least named here has to agree with the one LeeCortes and LeePiezas pass to
            // LeeCuenta: 0 for cuts, 1 for pieces.
            return texto + (rechazo.dato == Dato::Cortes ? u"debe ser un número entero desde 0"
                                                         : u"debe ser un número entero desde 1");
        case Motivo::NoPositivo:
            return texto + u"debe ser mayor que cero";
        case Motivo::Negativo:
            return texto + u"no puede ser negativo";
        case Motivo::FueraDeRango:
            // The 365 is written into the text, so it must change along with ValidezMaxima.
            return texto + (rechazo.dato == Dato::Validez ? u"debe ser de 1 a 365 días"
                                                          : u"debe ser un porcentaje de 0 a 100");
        case Motivo::DemasiadoGrande:
            return texto + u"tiene más cifras de las que muestra la cotización";
        case Motivo::ImporteDemasiadoGrande:
            return texto + u"da un importe con más cifras de las que muestra la cotización";
        case Motivo::PesoDemasiadoGrande:
            return texto + u"da un peso con más cifras de las que muestra la cotización";
        case Motivo::NoEsMoneda:
            return texto + u"no es un código ISO 4217";
        case Motivo::SinLargo:
            return texto + u"solo se ofrece para formas con largo";
    }
    // Each Motivo has returned by now, DemasiadoLargo at the top; this only gives the function a
    // result for a value outside the enumeration.
    return texto;
}

std::u16string ConsejoSeparador(std::u16string_view texto, char16_t separador, char16_t agrupador) {
    const char16_t otro = separador == u',' ? u'.' : u',';
    if (numeros::LeeEscrito(texto, separador, agrupador)) {
        return {};
    }
    // Tried before the grouping advice and without any grouping: with "," as separator, "2.5"
    // reads with ".", so the advice is about the decimal separator.
    if (numeros::LeeEscrito(texto, otro)) {
        return std::u16string(u"use «") + separador + u"» como separador decimal";
    }
    // With no grouping character, or one equal to the decimal separator, there is nothing that
    // could be out of place.
    if (agrupador == 0 || agrupador == separador) {
        return {};
    }
    // A number once its grouping characters are taken out, those of a setting that groups with
    // a space being any of the spaces (numeros::LeeEscrito), has them out of place.
    constexpr std::u16string_view Espacios = u" \u00A0\u202F";
    const bool conEspacios = Espacios.find(agrupador) != std::u16string_view::npos;
    const std::u16string_view agrupadores =
        conEspacios ? Espacios : std::u16string_view(&agrupador, 1);
    std::u16string sinAgrupar;
    for (const char16_t caracter : texto) {
        if (agrupadores.find(caracter) == std::u16string_view::npos) {
            sinAgrupar += caracter;
        }
    }
    // Advice is given only if something was taken out and the rest is a number: with "," and ".",
    // "12.34,5" becomes "1234,5" and gets it, while "12a" loses nothing and gets none.
    if (sinAgrupar.size() == texto.size() || !numeros::LeeEscrito(sinAgrupar, separador)) {
        return {};
    }
    return u"separe los miles con " +
           (conEspacios ? std::u16string(u"un espacio") : std::u16string(u"«") + agrupador + u"»") +
           u" en grupos de tres cifras";
}

}  // namespace cotizacion
