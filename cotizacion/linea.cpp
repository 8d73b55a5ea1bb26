#include "cotizacion/linea.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "numeros/numeros.h"
#include "numeros/unidades.h"
#include "sistema/precision.h"

namespace cotizacion {
namespace {

// The only nominal-size group a line's own pipe table has starts at its only row.
constexpr std::int32_t GrupoDeUnaFila[] = {0};
constexpr int FilaGramos = 1;  // "g" in the weight-unit table

}  // namespace

bool TieneLargo(int forma) {
    return calculo::FormasMedida3[static_cast<std::size_t>(forma)] == u"Largo";
}

std::optional<long double> Metros(const LineaCotizacion& linea) {
    if (!TieneLargo(linea.forma)) {
        return std::nullopt;
    }
    const sistema::PrecisionExtendida precision;
    const auto largo = numeros::LeeNumero(linea.medidas[2], u'.');
    const auto piezas = numeros::LeeNumero(linea.piezas, u'.');
    if (!largo || !piezas) {
        return std::nullopt;
    }
    const long double milimetros =
        *largo * numeros::FactorUnidad[static_cast<std::size_t>(linea.unidades[2])];
    return milimetros / 1000 * *piezas;
}

std::u16string ConPunto(std::u16string texto, char16_t separador) {
    std::replace(texto.begin(), texto.end(), separador, u'.');
    return texto;
}

std::u16string ConSeparador(std::u16string texto, char16_t separador) {
    std::replace(texto.begin(), texto.end(), u'.', separador);
    return texto;
}

calculo::DatosCalculo DatosDeLinea(const LineaCotizacion& linea, const std::u16string& piezas) {
    calculo::DatosCalculo datos;
    datos.medidas = linea.medidas;
    datos.unidades = linea.unidades;
    datos.cantidad = piezas;
    datos.forma = linea.forma;
    datos.material = 0;
    datos.pesosEspecificos = std::span(&linea.material.pesoEspecifico, 1);
    if (linea.canio) {
        datos.nominal = 0;
        datos.cedula = 0;
        datos.grupoInicio = GrupoDeUnaFila;
        datos.diametrosExteriores = std::span(&linea.canio->diametroExterior, 1);
        datos.espesores = std::span(&linea.canio->espesor, 1);
    }
    datos.unidadPeso = FilaGramos;
    datos.separador = u'.';
    return datos;
}

}  // namespace cotizacion
