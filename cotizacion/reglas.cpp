#include "cotizacion/reglas.h"

#include <cmath>

#include "numeros/numeros.h"
#include "sistema/precision.h"

namespace cotizacion {

std::variant<std::u16string, Rechazo> LeePiezas(std::u16string_view texto, char16_t separador) {
    const sistema::PrecisionExtendida precision;
    const auto piezas = numeros::LeeNumero(texto, separador);
    if (!piezas) {
        return Rechazo{Dato::Piezas, Motivo::NoEsNumero};
    }
    if (*piezas < 1 || *piezas != std::trunc(*piezas)) {
        return Rechazo{Dato::Piezas, Motivo::NoEsEntero};
    }
    if (*piezas >= CuentaMaxima) {
        return Rechazo{Dato::Piezas, Motivo::DemasiadoGrande};
    }
    return numeros::MuestraNumero(*piezas, 0, 0, u'.');
}

std::variant<std::u16string, Rechazo> PrecioRedondeado(long double precio) {
    const sistema::PrecisionExtendida precision;
    if (std::isnan(precio)) {
        return Rechazo{Dato::Precio, Motivo::NoEsNumero};
    }
    if (precio < 0) {
        return Rechazo{Dato::Precio, Motivo::Negativo};
    }
    const long double centesimos = numeros::CuentaEnUltimaCifra(precio, 2);
    if (!(centesimos < CuentaMaxima)) {
        return Rechazo{Dato::Precio, Motivo::DemasiadoGrande};
    }
    return numeros::MuestraNumero(centesimos / 100, 0, 2, u'.');
}

std::variant<std::u16string, Rechazo> LeePrecio(std::u16string_view texto, char16_t separador) {
    const auto precio = numeros::LeeNumero(texto, separador);
    if (!precio) {
        return Rechazo{Dato::Precio, Motivo::NoEsNumero};
    }
    return PrecioRedondeado(*precio);
}

std::optional<Rechazo> RevisaGramos(double gramos) {
    if (!(gramos > 0)) {
        return Rechazo{Dato::Peso, Motivo::NoPositivo};
    }
    if (!(gramos < GramosMaximos)) {
        return Rechazo{Dato::Peso, Motivo::DemasiadoGrande};
    }
    return std::nullopt;
}

std::variant<long double, Rechazo> Centesimos(double peso, const std::u16string& precio) {
    const sistema::PrecisionExtendida precision;
    const auto porUnidad = numeros::LeeNumero(precio, u'.');
    if (!porUnidad) {
        return Rechazo{Dato::Precio, Motivo::NoEsNumero};
    }
    const long double centesimos = numeros::CuentaEnUltimaCifra(peso * *porUnidad, 2);
    if (!(centesimos < CuentaMaxima)) {
        return Rechazo{Dato::Precio, Motivo::ImporteDemasiadoGrande};
    }
    return centesimos;
}

std::u16string Explicacion(Rechazo rechazo, std::u16string_view valor) {
    std::u16string texto;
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
    }
    texto.append(u" «").append(valor).append(u"» ");
    switch (rechazo.motivo) {
        case Motivo::NoEsNumero:
            return texto + u"no es un número";
        case Motivo::NoEsEntero:
            return texto + u"debe ser un número entero desde 1";
        case Motivo::NoPositivo:
            return texto + u"debe ser mayor que cero";
        case Motivo::Negativo:
            return texto + u"no puede ser negativo";
        case Motivo::DemasiadoGrande:
            return texto + u"tiene más cifras de las que muestra la cotización";
        case Motivo::ImporteDemasiadoGrande:
            return texto + u"da un importe con más cifras de las que muestra la cotización";
        case Motivo::PesoDemasiadoGrande:
            return texto + u"da un peso con más cifras de las que muestra la cotización";
    }
    return texto;
}

std::u16string ConsejoSeparador(std::u16string_view texto, char16_t separador) {
    const char16_t otro = separador == u',' ? u'.' : u',';
    if (numeros::LeeNumero(texto, separador) || !numeros::LeeNumero(texto, otro)) {
        return {};
    }
    return std::u16string(u"use «") + separador + u"» como separador decimal";
}

}  // namespace cotizacion
