#include "cotizacion/cotizacion.h"

#include <algorithm>
#include <utility>

#include "numeros/numeros.h"
#include "numeros/unidades.h"
#include "sistema/precision.h"

namespace cotizacion {
namespace {

// A price per unit of weight row `de` as the price per unit of row `a` that gives the same
// amount for the same grams.
std::variant<std::u16string, Rechazo> PrecioEnUnidad(const std::u16string& precio, int de, int a) {
    const sistema::PrecisionExtendida precision;
    const long double porUnidad = *numeros::LeeNumero(precio, u'.');
    return PrecioRedondeado(porUnidad * numeros::FactorPeso[static_cast<std::size_t>(de)] /
                            numeros::FactorPeso[static_cast<std::size_t>(a)]);
}

// Moves a value that was read into `destino`, or gives why it was refused.
template <typename T>
std::optional<Rechazo> Toma(std::variant<T, Rechazo> leido, T& destino) {
    if (const auto* rechazo = std::get_if<Rechazo>(&leido)) {
        return *rechazo;
    }
    destino = std::move(std::get<T>(leido));
    return std::nullopt;
}

}  // namespace

Cotizacion::Cotizacion(int unidadPeso) : unidadPeso(unidadPeso) {}

std::variant<Cotizacion::Fila, Rechazo> Cotizacion::Calcula(LineaCotizacion linea) const {
    Fila fila;
    fila.peso = calculo::GramosEnUnidad(linea.gramos, unidadPeso).value_or(0);
    if (!linea.precio.empty()) {
        long double centesimos = 0;
        if (const auto rechazo =
                Toma(cotizacion::Centesimos(fila.peso, linea.precio), centesimos)) {
            return *rechazo;
        }
        fila.centesimos = centesimos;
    }
    fila.linea = std::move(linea);
    return fila;
}

std::variant<Cotizacion, Rechazo> Cotizacion::EnUnidad(int unidad, Precios precios) const {
    Cotizacion enUnidad(unidad);
    const auto convierte = [&](std::u16string& precio) -> std::optional<Rechazo> {
        if (precios == Precios::Mantener || precio.empty()) {
            return std::nullopt;
        }
        return Toma(PrecioEnUnidad(precio, unidadPeso, unidad), precio);
    };
    for (const Fila& fila : filas) {
        LineaCotizacion linea = fila.linea;
        if (const auto rechazo = convierte(linea.precio)) {
            return *rechazo;
        }
        if (const auto rechazo =
                Toma(enUnidad.Calcula(std::move(linea)), enUnidad.filas.emplace_back())) {
            return *rechazo;
        }
    }
    enUnidad.ultimoPrecio = ultimoPrecio;
    for (auto& [material, precio] : enUnidad.ultimoPrecio) {
        if (const auto rechazo = convierte(precio)) {
            return *rechazo;
        }
    }
    return enUnidad;
}

bool Cotizacion::TienePrecios() const {
    return std::any_of(filas.begin(), filas.end(),
                       [](const Fila& fila) { return !fila.linea.precio.empty(); });
}

std::u16string Cotizacion::UltimoPrecio(const std::u16string& material) const {
    const auto ultimo = ultimoPrecio.find(material);
    return ultimo == ultimoPrecio.end() ? std::u16string() : ultimo->second;
}

std::variant<Cotizacion::Fila, Rechazo> Cotizacion::Prepara(LineaCotizacion linea,
                                                            bool tomaUltimoPrecio) const {
    if (const auto rechazo = Toma(LeePiezas(linea.piezas, u'.'), linea.piezas)) {
        return *rechazo;
    }
    if (!linea.precio.empty()) {
        if (const auto rechazo = Toma(LeePrecio(linea.precio, u'.'), linea.precio)) {
            return *rechazo;
        }
    } else if (tomaUltimoPrecio) {
        linea.precio = UltimoPrecio(linea.material.nombre);
    }
    if (const auto rechazo = RevisaGramos(linea.gramos)) {
        return *rechazo;
    }
    return Calcula(std::move(linea));
}

Resultado Cotizacion::Admite(const LineaCotizacion& linea) const {
    const auto preparada = Prepara(linea, true);
    if (const auto* rechazo = std::get_if<Rechazo>(&preparada)) {
        return *rechazo;
    }
    return {};
}

Resultado Cotizacion::Agrega(LineaCotizacion linea) {
    return AgregaFila(Prepara(std::move(linea), true));
}

Resultado Cotizacion::AgregaGuardada(LineaCotizacion linea) {
    return AgregaFila(Prepara(std::move(linea), false));
}

Resultado Cotizacion::AgregaFila(std::variant<Fila, Rechazo> preparada) {
    Fila fila;
    if (const auto rechazo = Toma(std::move(preparada), fila)) {
        return rechazo;
    }
    if (!fila.linea.precio.empty()) {
        ultimoPrecio[fila.linea.material.nombre] = fila.linea.precio;
    }
    filas.push_back(std::move(fila));
    return {};
}

Resultado Cotizacion::FijaPrecio(std::size_t fila, std::u16string_view texto, char16_t separador) {
    const bool vacio = texto.find_first_not_of(u' ') == std::u16string_view::npos;
    LineaCotizacion linea = filas[fila].linea;
    linea.precio.clear();
    if (!vacio) {
        if (const auto rechazo = Toma(LeePrecio(texto, separador), linea.precio)) {
            return rechazo;
        }
    }
    Fila cambiada;
    if (const auto rechazo = Toma(Calcula(std::move(linea)), cambiada)) {
        return rechazo;
    }
    filas[fila] = std::move(cambiada);
    if (vacio) {
        ultimoPrecio.erase(filas[fila].linea.material.nombre);
    } else {
        ultimoPrecio[filas[fila].linea.material.nombre] = filas[fila].linea.precio;
    }
    return {};
}

Resultado Cotizacion::FijaPiezas(std::size_t fila, std::u16string_view texto, char16_t separador) {
    LineaCotizacion linea = filas[fila].linea;
    if (const auto rechazo = Toma(LeePiezas(texto, separador), linea.piezas)) {
        return rechazo;
    }
    // Whole pieces from 1 of a line that weighs something weigh something too.
    const auto peso = calculo::CalculaPesoExacto(DatosDeLinea(linea, linea.piezas), {});
    if (!peso || !(peso->gramos < GramosMaximos)) {
        return Rechazo{Dato::Piezas, Motivo::PesoDemasiadoGrande};
    }
    linea.gramos = peso->gramos;
    return Toma(Calcula(std::move(linea)), filas[fila]);
}

void Cotizacion::Quita(std::size_t fila) {
    filas.erase(filas.begin() + static_cast<std::ptrdiff_t>(fila));
}

void Cotizacion::Inserta(std::size_t fila, LineaCotizacion linea) {
    const auto lugar = filas.begin() + static_cast<std::ptrdiff_t>(std::min(fila, filas.size()));
    filas.insert(lugar, std::get<Fila>(Calcula(std::move(linea))));
}

void Cotizacion::Sube(std::size_t fila) {
    if (fila > 0 && fila < filas.size()) {
        std::swap(filas[fila - 1], filas[fila]);
    }
}

void Cotizacion::Baja(std::size_t fila) {
    if (fila + 1 < filas.size()) {
        std::swap(filas[fila], filas[fila + 1]);
    }
}

Totales Cotizacion::Suma() const {
    const sistema::PrecisionExtendida precision;
    Totales totales;
    for (const Fila& fila : filas) {
        totales.peso += fila.peso;
        if (fila.centesimos) {
            totales.centesimos += *fila.centesimos;
        } else {
            ++totales.sinPrecio;
        }
    }
    return totales;
}

}  // namespace cotizacion
