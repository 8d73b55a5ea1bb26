#include "cotizacion/cotizacion.h"

#include <utility>

#include "numeros/numeros.h"
#include "sistema/precision.h"

namespace cotizacion {
namespace {

// The text read as a number with ".", or nothing.
std::optional<long double> LeeConPunto(const std::u16string& texto) {
    return numeros::LeeNumero(texto, u'.');
}

}  // namespace

Cotizacion::Cotizacion(int unidadPeso) : unidadPeso(unidadPeso) {}

Cotizacion::Cotizacion(int unidadPeso, std::vector<LineaCotizacion> lineas)
    : unidadPeso(unidadPeso) {
    filas.reserve(lineas.size());
    for (LineaCotizacion& linea : lineas) {
        if (!linea.precio.empty()) {
            ultimoPrecio[linea.material.nombre] = linea.precio;
        }
        Fila& fila = filas.emplace_back();
        fila.linea = std::move(linea);
        Calcula(fila);
    }
}

void Cotizacion::FijaUnidadPeso(int unidad) {
    unidadPeso = unidad;
    for (Fila& fila : filas) {
        Calcula(fila);
    }
}

void Cotizacion::Calcula(Fila& fila) const {
    const sistema::PrecisionExtendida precision;
    fila.peso = calculo::GramosEnUnidad(fila.linea.gramos, unidadPeso).value_or(0);
    fila.centesimos.reset();
    if (const auto precio = LeeConPunto(fila.linea.precio)) {
        fila.centesimos = numeros::CuentaEnUltimaCifra(fila.peso * *precio, 2);
    }
}

void Cotizacion::Agrega(LineaCotizacion linea) {
    if (linea.precio.empty()) {
        if (const auto ultimo = ultimoPrecio.find(linea.material.nombre);
            ultimo != ultimoPrecio.end()) {
            linea.precio = ultimo->second;
        }
    } else {
        ultimoPrecio[linea.material.nombre] = linea.precio;
    }
    Fila& fila = filas.emplace_back();
    fila.linea = std::move(linea);
    Calcula(fila);
}

bool Cotizacion::FijaPrecio(std::size_t fila, std::u16string_view texto, char16_t separador) {
    const bool vacio = texto.find_first_not_of(u' ') == std::u16string_view::npos;
    if (!vacio && !numeros::LeeNumero(texto, separador)) {
        return false;
    }
    const std::u16string precio = vacio ? u"" : ConPunto(std::u16string(texto), separador);
    Fila& cambiada = filas[fila];
    cambiada.linea.precio = precio;
    if (vacio) {
        ultimoPrecio.erase(cambiada.linea.material.nombre);
    } else {
        ultimoPrecio[cambiada.linea.material.nombre] = precio;
    }
    Calcula(cambiada);
    return true;
}

bool Cotizacion::FijaPiezas(std::size_t fila, std::u16string_view texto, char16_t separador) {
    if (!numeros::LeeNumero(texto, separador)) {
        return false;
    }
    Fila& cambiada = filas[fila];
    const std::u16string piezas = ConPunto(std::u16string(texto), separador);
    const auto peso = calculo::CalculaPesoExacto(DatosDeLinea(cambiada.linea, piezas), {});
    if (!peso) {
        return false;
    }
    cambiada.linea.piezas = piezas;
    cambiada.linea.gramos = peso->gramos;
    Calcula(cambiada);
    return true;
}

void Cotizacion::Quita(std::size_t fila) {
    filas.erase(filas.begin() + static_cast<std::ptrdiff_t>(fila));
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
