#include "cotizacion/linea.h"

#include <algorithm>
#include <cstddef>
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

std::vector<Base> BasesDe(const LineaCotizacion& linea) {
    std::vector<Base> bases{Base::Peso, Base::Pieza};
    if (TieneLargo(linea.forma)) {
        bases.push_back(Base::Metro);
    }
    return bases;
}

bool OfreceBase(const LineaCotizacion& linea, Base base) {
    const std::vector<Base> bases = BasesDe(linea);
    return std::find(bases.begin(), bases.end(), base) != bases.end();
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

LineaCotizacion LineaDeCalculo(const calculo::DatosCalculo& datos, const calculo::Peso& peso,
                               const catalogos::TablasMateriales& materiales,
                               const catalogos::TablasCanios& canios) {
    const auto material = static_cast<std::size_t>(datos.material);
    LineaCotizacion linea;
    linea.material = {materiales.MatNombre[material], materiales.MatUNS[material],
                      materiales.MatWNr[material], datos.pesosEspecificos[material]};
    linea.forma = datos.forma;
    for (std::size_t ranura = 0; ranura < linea.medidas.size(); ++ranura) {
        linea.medidas[ranura] = ConPunto(datos.medidas[ranura], datos.separador);
    }
    linea.unidades = datos.unidades;
    if (datos.forma == calculo::FormaCanio) {
        const std::size_t fila = calculo::FilaCanio(datos).value();
        linea.canio =
            Canio{canios.GrupoNombre[static_cast<std::size_t>(datos.nominal)],
                  canios.CanioCedula[fila], datos.diametrosExteriores[fila], datos.espesores[fila]};
    }
    linea.piezas = ConPunto(datos.cantidad, datos.separador);
    linea.gramos = peso.gramos;
    return linea;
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
