#include "ventanaperfiles/textos.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "cotizacion/textos.h"
#include "numeros/exacto.h"
#include "numeros/numeros.h"
#include "numeros/unidades.h"
#include "sistema/precision.h"

namespace ventanaperfiles {
namespace {

using calculo::TipoPerfil;

// Each dimension row's access keys, by calculo::MedidaPerfil; a caption takes the first of its
// row's keys it holds. The window's other keys are m, p, d, e, u, c, g, z and r, which leaves few
// letters that all the captions of a row hold: the wall's, thickness's and web's ("Pared (T)",
// "Espesor (t)", "Alma (s)") share none, nor do the outer and root radii's, so those two rows
// have two keys each, and no other row takes either.
constexpr std::array<std::u16string_view, calculo::CantMedidasPerfil> TeclasDeFila{
    u"a", u"b", u"ts", u"l", u"x1", u"i", u"3", u"o"};

std::u16string Entre(std::u16string_view texto) {
    return std::u16string(u"«").append(texto).append(u"»");
}

std::u16string Leyenda(TipoPerfil tipo, calculo::MedidaPerfil medida) {
    return Entre(calculo::LeyendasPerfil(tipo)[medida]);
}

std::u16string EspesorNoCabe(TipoPerfil tipo) {
    using enum calculo::MedidaPerfil;
    switch (tipo) {
        case TipoPerfil::CuadradoEnFrio:
        case TipoPerfil::CuadradoEnCaliente:
        case TipoPerfil::RectangularEnFrio:
        case TipoPerfil::RectangularEnCaliente:
            return Leyenda(tipo, S) +
                   u" no cabe en los lados del tubo: debe ser menor que la "
                   u"mitad del lado menor.";
        case TipoPerfil::AnguloIgual:
        case TipoPerfil::AnguloDesigual:
            return Leyenda(tipo, S) + u" no cabe en las alas: debe ser menor que el ala menor.";
        case TipoPerfil::Te:
        case TipoPerfil::U:
            break;
    }
    return Leyenda(tipo, S) + u" o " + Leyenda(tipo, T) + u" no caben en " + Leyenda(tipo, H) +
           u" y " + Leyenda(tipo, B) + u".";
}

}  // namespace

std::u16string TextoFalla(const calculo::FallaPerfil& falla, TipoPerfil tipo) {
    using Motivo = calculo::FallaPerfil::Motivo;
    const std::u16string nombrada = falla.medida ? Leyenda(tipo, *falla.medida) : Entre(u"Piezas");
    switch (falla.motivo) {
        case Motivo::NoEsNumero:
            return nombrada + u" no es un número.";
        case Motivo::Desborde:
            if (falla.medida) {
                return nombrada + u" es un número demasiado grande.";
            }
            return u"El peso o la cantidad de piezas es un número demasiado grande.";
        case Motivo::Seccion:
            break;
    }
    switch (falla.seccion) {
        case calculo::FallaSeccion::MedidaNoPositiva:
            return u"Las medidas deben ser mayores que 0, y los radios, 0 o más.";
        case calculo::FallaSeccion::EspesorNoCabe:
            return EspesorNoCabe(tipo);
        case calculo::FallaSeccion::RadioNoCabe:
            return u"Los radios son más grandes de lo que la sección permite.";
    }
    return {};
}

std::u16string TextoErrorCatalogo(const catalogos::ErrorPerfiles& error,
                                  std::u16string_view archivo) {
    std::u16string texto(archivo);
    if (error.linea > 0) {
        texto += u", línea " + cotizacion::Entero(error.linea);
    }
    return texto + u": " + error.motivo + u". Solo se pueden teclear medidas.";
}

std::u16string TextoMasaDeTabla(const catalogos::TamanoPerfil& tamano, char16_t separador) {
    return u"Según la tabla: " +
           numeros::MuestraNumero(tamano.masa, 0, tamano.decimalesMasa, separador) +
           u" kg/m en acero (7850 kg/m³)";
}

std::u16string TextoMedida(double milimetros, char16_t separador) {
    return numeros::Exacto(milimetros, separador);
}

std::u16string TextoRadioDeNorma(double milimetros, int unidad, char16_t separador) {
    const sistema::PrecisionExtendida precision;
    const auto fila = static_cast<std::size_t>(unidad);
    const long double valor =
        fila < numeros::FactorUnidad.size()
            ? static_cast<long double>(milimetros) / numeros::FactorUnidad[fila]
            : milimetros;
    std::u16string texto = numeros::MuestraNumero(valor, 0, 3, separador);
    // Trailing zeros go, but not from the exponent form of a huge value ("1.5E020").
    if (texto.find(separador) != std::u16string::npos && texto.find(u'E') == std::u16string::npos) {
        texto.erase(texto.find_last_not_of(u'0') + 1);
        if (texto.back() == separador) {
            texto.pop_back();
        }
    }
    return texto + u" (norma)";
}

std::u16string ConTeclaDeAcceso(calculo::MedidaPerfil medida, std::u16string_view leyenda) {
    std::u16string texto(leyenda);
    if (texto.empty()) {
        return texto;  // a row the kind hides: no caption, no key
    }
    const auto minuscula = [](char16_t letra) {
        return letra >= u'A' && letra <= u'Z' ? static_cast<char16_t>(letra - u'A' + u'a') : letra;
    };
    // The key goes before the first of the row's letters the caption holds, at the start of a
    // word if one starts with it.
    for (const char16_t tecla : TeclasDeFila.at(medida)) {
        std::size_t primera = std::u16string::npos;
        for (std::size_t i = 0; i < texto.size(); ++i) {
            if (minuscula(texto[i]) != tecla) {
                continue;
            }
            if (i == 0 || texto[i - 1] == u' ' || texto[i - 1] == u'(') {
                primera = i;
                break;
            }
            primera = std::min(primera, i);
        }
        if (primera != std::u16string::npos) {
            texto.insert(primera, 1, u'&');
            return texto;
        }
    }
    return texto;
}

}  // namespace ventanaperfiles
