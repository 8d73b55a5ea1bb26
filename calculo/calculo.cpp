#include "calculo/calculo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "numeros/numeros.h"
#include "numeros/unidades.h"
#include "sistema/precision.h"

namespace calculo {
namespace {

constexpr long double PiSextos = 0.52359877559829887307L;

// A text that is not a number or a position outside its table: the action ends with nothing.
struct DatoInvalido {};

long double Lee(std::u16string_view texto, char16_t separador) {
    const std::optional<long double> numero = numeros::LeeNumero(texto, separador);
    if (!numero) {
        throw DatoInvalido{};
    }
    return *numero;
}

template <typename T>
bool EnTabla(std::span<const T> tabla, std::int64_t indice) {
    return indice >= 0 && indice < std::ssize(tabla);
}

template <typename T>
T Fila(std::span<const T> tabla, std::int64_t indice) {
    if (!EnTabla(tabla, indice)) {
        throw DatoInvalido{};
    }
    return tabla[static_cast<std::size_t>(indice)];
}

// The typed values once read: dimensions in millimetres and the piece count.
struct Medidas {
    std::array<double, 3> mm{};
    double cantidad = 0;
};

Medidas LeeMedidas(const DatosCalculo& datos) {
    Medidas medidas;
    for (std::size_t k = 0; k < medidas.mm.size(); ++k) {
        const long double numero = Lee(datos.medidas[k], datos.separador);
        medidas.mm[k] =
            numeros::GuardaDouble(numero * Fila<double>(numeros::FactorUnidad, datos.unidades[k]));
    }
    medidas.cantidad = numeros::GuardaDouble(Lee(datos.cantidad, datos.separador));
    return medidas;
}

// Outer diameter and wall of the chosen schedule of the chosen nominal size.
std::pair<double, double> Canio(const DatosCalculo& datos) {
    const std::optional<std::size_t> fila = FilaCanio(datos);
    if (!fila) {
        throw DatoInvalido{};
    }
    return {datos.diametrosExteriores[*fila], datos.espesores[*fila]};
}

double PesoEnGramos(TipoCalculo tipo, const Medidas& medidas, const DatosCalculo& datos,
                    const AvisoGeometria& aviso) {
    const auto [d1, d2, d3] = medidas.mm;
    const double n = medidas.cantidad;
    const auto pesoEspecifico = [&] {
        return Fila<double>(datos.pesosEspecificos, datos.material);
    };
    switch (tipo) {
        case TipoCalculo::Aro: {
            const double pared = numeros::GuardaDouble((static_cast<long double>(d1) - d2) / 2);
            return tubos(d1, pared, d3, n, pesoEspecifico(), aviso);
        }
        case TipoCalculo::BarraCuadrada:
            return chapas(d1, d1, d3, n, pesoEspecifico());
        case TipoCalculo::BarraHexagonal:
            return barras(d1, 6, d3, n, pesoEspecifico());
        case TipoCalculo::BarraOctogonal:
            return barras(d1, 8, d3, n, pesoEspecifico());
        case TipoCalculo::Bloque:
            return chapas(d1, d2, d3, n, pesoEspecifico());
        case TipoCalculo::Cilindro:
            return barras(d1, 0, d3, n, pesoEspecifico());
        case TipoCalculo::Canio: {
            const auto [diametroExterior, espesor] = Canio(datos);
            return tubos(diametroExterior, espesor, d3, n, pesoEspecifico(), aviso);
        }
        case TipoCalculo::Esfera:
            return numeros::GuardaDouble(static_cast<long double>(d1) * d1 * d1 * PiSextos * n /
                                         1000 * pesoEspecifico());
        case TipoCalculo::Tubo:
            return tubos(d1, d2, d3, n, pesoEspecifico(), aviso);
        default:  // kinds 5, 8 and any other: no shape, no weight
            return 0;
    }
}

// Grams in the weight unit of row `unidadPeso`, stored as a double.
double EnUnidad(double gramos, int unidadPeso) {
    return numeros::GuardaDouble(Fila<double>(numeros::FactorPeso, unidadPeso) *
                                 static_cast<long double>(gramos));
}

std::optional<Peso> CalculaPesoExactoDeTipo(TipoCalculo tipo, const DatosCalculo& datos,
                                            const AvisoGeometria& avisoGeometriaInvalida) {
    const sistema::PrecisionExtendida precision;
    try {
        const Medidas medidas = LeeMedidas(datos);
        const double gramos = PesoEnGramos(tipo, medidas, datos, avisoGeometriaInvalida);
        return Peso{gramos, EnUnidad(gramos, datos.unidadPeso)};
    } catch (const numeros::ErrorDeCalculo&) {
        return std::nullopt;
    } catch (const DatoInvalido&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::size_t> FilaCanio(const DatosCalculo& datos) {
    if (!EnTabla(datos.grupoInicio, datos.nominal)) {
        return std::nullopt;
    }
    // Summed in 64 bits, so a sum beyond 32 bits is simply a row outside the tables.
    const std::int64_t fila =
        std::int64_t{datos.grupoInicio[static_cast<std::size_t>(datos.nominal)]} + datos.cedula;
    if (!EnTabla(datos.diametrosExteriores, fila) || !EnTabla(datos.espesores, fila)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(fila);
}

std::optional<std::u16string> CalculaPesoDeTipo(TipoCalculo tipo, const DatosCalculo& datos,
                                                const AvisoGeometria& avisoGeometriaInvalida) {
    const std::optional<Peso> peso = CalculaPesoExactoDeTipo(tipo, datos, avisoGeometriaInvalida);
    if (!peso) {
        return std::nullopt;
    }
    return MuestraPeso(peso->enUnidad, datos.separador);
}

std::optional<std::u16string> CalculaPeso(const DatosCalculo& datos,
                                          const AvisoGeometria& avisoGeometriaInvalida) {
    const std::optional<Peso> peso = CalculaPesoExacto(datos, avisoGeometriaInvalida);
    if (!peso) {
        return std::nullopt;
    }
    return MuestraPeso(peso->enUnidad, datos.separador);
}

std::optional<Peso> CalculaPesoExacto(const DatosCalculo& datos,
                                      const AvisoGeometria& avisoGeometriaInvalida) {
    if (datos.forma < 0 || datos.forma >= CantFormas) {
        return std::nullopt;
    }
    return CalculaPesoExactoDeTipo(FormasTipo[datos.forma], datos, avisoGeometriaInvalida);
}

std::optional<double> GramosEnUnidad(double gramos, int unidadPeso) {
    const sistema::PrecisionExtendida precision;
    try {
        return EnUnidad(gramos, unidadPeso);
    } catch (const numeros::ErrorDeCalculo&) {
        return std::nullopt;
    } catch (const DatoInvalido&) {
        return std::nullopt;
    }
}

std::u16string MuestraPeso(double peso, char16_t separador) {
    return numeros::MuestraNumero(peso, 10, 3, separador);
}

std::u16string MuestraPesoConUnidad(const Peso& peso, int unidadPeso, char16_t separador) {
    const auto nombre = [](int unidad) {
        return std::u16string(numeros::UnidadesPeso.at(static_cast<std::size_t>(unidad)));
    };
    const auto conUnidad = [&](double valor, int unidad) {
        return numeros::MuestraNumero(valor, 0, 3, separador) + u' ' + nombre(unidad);
    };
    const auto menosDeLoQueMuestra = [&](int unidad) {
        return u"menos de 0" + std::u16string(1, separador) + u"001 " + nombre(unidad);
    };
    const auto seMuestra = [](double valor) {
        return valor <= 0 || numeros::CuentaEnUltimaCifra(valor, 3) != 0;
    };
    if (seMuestra(peso.enUnidad)) {
        return conUnidad(peso.enUnidad, unidadPeso);
    }
    if (seMuestra(peso.gramos)) {
        return menosDeLoQueMuestra(unidadPeso) + u" (" +
               conUnidad(peso.gramos, numeros::UnidadGramo) + u')';
    }
    return menosDeLoQueMuestra(numeros::UnidadGramo);
}

}  // namespace calculo
