#include "calculo/largo.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "numeros/numeros.h"
#include "sistema/precision.h"

namespace calculo {
namespace {

// Lengths in thousandths and piece counts stay below 10^15: a length then shows all its
// figures and its three decimals within the result's 18, and one thousandth more still makes
// a longer length once stored as a double.
constexpr std::int64_t CuentaMaxima = 1'000'000'000'000'000;

// Ends the search with the reason there is no answer.
struct Falta {
    SinRespuesta motivo;
};

// `cuenta` thousandths as text with three decimals: 1234 gives "1.234", 5 gives "0.005".
std::u16string Milesimas(std::int64_t cuenta, char16_t separador) {
    std::string cifras = std::to_string(cuenta);
    if (cifras.size() < 4) {
        cifras.insert(0, 4 - cifras.size(), '0');
    }
    std::u16string texto(cifras.begin(), cifras.end());
    texto.insert(texto.size() - 3, 1, separador);
    return texto;
}

std::u16string Entero(std::int64_t cantidad) {
    const std::string cifras = std::to_string(cantidad);
    return {cifras.begin(), cifras.end()};
}

// Weighs the calculation by the calculate action with a third dimension and a piece count of
// its own.
class Balanza {
public:
    explicit Balanza(const DatosCalculo& datos) : datos(datos) {}

    Peso Pesa(std::u16string largo, std::u16string cantidad) {
        datos.medidas[2] = std::move(largo);
        datos.cantidad = std::move(cantidad);
        bool geometriaInvalida = false;
        const std::optional<Peso> peso =
            CalculaPesoExacto(datos, [&geometriaInvalida] { geometriaInvalida = true; });
        if (geometriaInvalida) {
            throw Falta{SinRespuesta::GeometriaInvalida};
        }
        if (!peso) {
            throw Falta{falla};
        }
        // The user's texts have weighed: what fails later is a weight beyond a double.
        falla = SinRespuesta::DemasiadoGrande;
        return *peso;
    }

    const DatosCalculo& Datos() const { return datos; }

private:
    DatosCalculo datos;
    SinRespuesta falla = SinRespuesta::DatoNoEsNumero;
};

// The weight grows with the length; the estimate from the weight of one unit is only a start,
// since every step rounds: the count moves up until the pieces weigh enough, then down while one
// thousandth less still does.
LargoPorPieza LargoQuePesa(Balanza& balanza, const std::u16string& cantidad, double buscado) {
    const char16_t separador = balanza.Datos().separador;
    const Peso porUnidad = balanza.Pesa(u"1", cantidad);
    if (porUnidad.enUnidad <= 0) {
        throw Falta{SinRespuesta::SinPeso};
    }
    const long double estimada = std::ceil(buscado * 1000.0L / porUnidad.enUnidad);
    if (!(estimada <= CuentaMaxima)) {
        throw Falta{SinRespuesta::DemasiadoGrande};
    }
    std::int64_t cuenta =
        std::clamp<std::int64_t>(static_cast<std::int64_t>(estimada), 1, CuentaMaxima - 1);
    const auto pesa = [&](std::int64_t milesimas) {
        return balanza.Pesa(Milesimas(milesimas, separador), cantidad).enUnidad;
    };
    while (pesa(cuenta) < buscado) {
        if (++cuenta >= CuentaMaxima) {
            throw Falta{SinRespuesta::DemasiadoGrande};
        }
    }
    while (cuenta > 1 && pesa(cuenta - 1) >= buscado) {
        --cuenta;
    }
    return {Milesimas(cuenta, separador), balanza.Pesa(Milesimas(cuenta, separador), cantidad)};
}

// The most whole pieces of `largo` within the weight, found the same way from one piece's.
PiezasEnteras PiezasQueEntran(Balanza& balanza, const std::u16string& largo, double buscado) {
    const Peso una = balanza.Pesa(largo, u"1");
    if (una.enUnidad <= 0) {
        throw Falta{SinRespuesta::SinPeso};
    }
    const long double estimada = std::floor(buscado / static_cast<long double>(una.enUnidad));
    if (!(estimada <= CuentaMaxima)) {
        throw Falta{SinRespuesta::DemasiadoGrande};
    }
    auto cantidad = std::min(static_cast<std::int64_t>(estimada), CuentaMaxima - 1);
    const auto pesa = [&](std::int64_t piezas) { return balanza.Pesa(largo, Entero(piezas)); };
    while (pesa(cantidad + 1).enUnidad <= buscado) {
        if (++cantidad >= CuentaMaxima) {
            throw Falta{SinRespuesta::DemasiadoGrande};
        }
    }
    while (cantidad > 0 && pesa(cantidad).enUnidad > buscado) {
        --cantidad;
    }
    return {cantidad, pesa(cantidad)};
}

}  // namespace

bool SoloPiezasEnteras(int forma) {
    return forma >= 0 && forma < CantFormas && FormasTipo[forma] == TipoCalculo::Esfera;
}

bool RespondePiezasEnteras(const DatosCalculo& datos) {
    if (SoloPiezasEnteras(datos.forma)) {
        return true;
    }
    const std::optional<long double> largo = numeros::LeeNumero(datos.medidas[2], datos.separador);
    return largo && *largo > 0;
}

std::variant<RespuestaLargo, SinRespuesta> LargoParaPeso(const DatosCalculo& datos,
                                                         std::u16string_view pesoBuscado) {
    const sistema::PrecisionExtendida precision;
    const std::optional<long double> leido = numeros::LeeNumero(pesoBuscado, datos.separador);
    if (!leido) {
        return SinRespuesta::PesoNoEsNumero;
    }
    if (*leido <= 0) {
        return SinRespuesta::PesoNoPositivo;
    }
    try {
        // Stored as the action stores every value: a weight too small for a double is none.
        const double buscado = numeros::GuardaDouble(*leido);
        if (buscado <= 0) {
            return SinRespuesta::PesoNoPositivo;
        }
        Balanza balanza(datos);
        RespuestaLargo respuesta;
        if (!SoloPiezasEnteras(datos.forma)) {
            respuesta.largo = LargoQuePesa(balanza, datos.cantidad, buscado);
        }
        if (RespondePiezasEnteras(datos)) {
            respuesta.piezas = PiezasQueEntran(balanza, datos.medidas[2], buscado);
        }
        return respuesta;
    } catch (const Falta& falta) {
        return falta.motivo;
    } catch (const numeros::ErrorDeCalculo&) {
        return SinRespuesta::DemasiadoGrande;
    }
}

}  // namespace calculo
