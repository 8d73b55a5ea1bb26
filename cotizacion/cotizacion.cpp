#include "cotizacion/cotizacion.h"

#include <algorithm>
#include <array>
#include <utility>

#include "cotizacion/moneda.h"
#include "numeros/decimal.h"
#include "numeros/unidades.h"

namespace cotizacion {
namespace {

using numeros::Decimal;

// A number the line keeps with ".", exactly, or zero for an empty one.
Decimal Valor(const std::u16string& texto) {
    return texto.empty() ? Decimal() : Decimal::Lee(texto, u'.').value_or(Decimal());
}

// A unit's factor as the decimal the distributor wrote, the shortest that reads back as it.
const Decimal& FactorPeso(int unidad) {
    static const std::array<Decimal, numeros::CantUnidadesPeso> factores = [] {
        std::array<Decimal, numeros::CantUnidadesPeso> decimales;
        std::ranges::transform(numeros::FactorPeso, decimales.begin(), Decimal::DeDouble);
        return decimales;
    }();
    return factores[static_cast<std::size_t>(unidad)];
}

// Metres in one length unit, likewise: its millimetres over 1000.
const Decimal& MetrosPorUnidad(int unidad) {
    static const std::array<Decimal, numeros::CantUnidades> factores = [] {
        std::array<Decimal, numeros::CantUnidades> decimales;
        std::ranges::transform(numeros::FactorUnidad, decimales.begin(), [](double milimetros) {
            return Decimal::DeDouble(milimetros).PorPotenciaDeDiez(-3);
        });
        return decimales;
    }();
    return factores[static_cast<std::size_t>(unidad)];
}

// What a line's price is per, exactly: its weight in weight unit row `unidadPeso` (the grams
// the calculation gave, as their shortest decimal, times the unit's factor), its pieces, or its
// metres (the length as typed times its unit's millimetres, over 1000, times the pieces). Zero
// per metre for a shape without a length.
Decimal CantidadDeBase(const LineaCotizacion& linea, int unidadPeso) {
    switch (linea.base) {
        case Base::Peso:
            return Decimal::DeDouble(linea.gramos) * FactorPeso(unidadPeso);
        case Base::Pieza:
            return Valor(linea.piezas);
        case Base::Metro:
            if (!TieneLargo(linea)) {
                return Decimal();
            }
            return Valor(linea.medidas[2]) * MetrosPorUnidad(linea.unidades[2]) *
                   Valor(linea.piezas);
    }
    return Decimal();
}

// A price per unit of weight row `de` as the price per unit of row `a` that gives the same
// amount for the same grams: price x factor of `de` / factor of `a`, rounded once.
std::variant<std::u16string, Rechazo> PrecioEnUnidad(const std::u16string& precio, int de, int a,
                                                     int decimales) {
    const Decimal cuenta =
        (Valor(precio) * FactorPeso(de)).CuentaDelCociente(FactorPeso(a), decimales);
    return PrecioExacto(cuenta.PorPotenciaDeDiez(-decimales), decimales);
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

std::chrono::year_month_day DatosCotizacion::ValidaHasta() const {
    if (!fecha.ok()) {
        return {};
    }
    return std::chrono::sys_days(fecha) + std::chrono::days(validezDias);
}

Cotizacion::Cotizacion(int unidadPeso) : unidadPeso(unidadPeso) {}

std::variant<Cotizacion::Fila, Rechazo> Cotizacion::Calcula(LineaCotizacion linea) const {
    Fila fila;
    fila.peso = calculo::GramosEnUnidad(linea.gramos, unidadPeso).value_or(0);
    if (!linea.precio.empty()) {
        const Decimal bruto = CantidadDeBase(linea, unidadPeso) * Valor(linea.precio) +
                              Valor(linea.cortes) * Valor(linea.precioCorte);
        const Decimal importe = (bruto * (Decimal(100) - Valor(linea.descuento)))
                                    .PorPotenciaDeDiez(-2)
                                    .Cuenta(decimales);
        if (!(importe.ComoLongDouble() < CuentaMaxima)) {
            return Rechazo{Dato::Precio, Motivo::ImporteDemasiadoGrande};
        }
        fila.importe = importe.ComoLongDouble();
    }
    fila.linea = std::move(linea);
    return fila;
}

std::variant<Cotizacion, Rechazo> Cotizacion::EnUnidad(int unidad, Precios precios) const {
    Cotizacion enUnidad(unidad);
    enUnidad.datos = datos;
    enUnidad.decimales = decimales;
    const auto convierte = [&](std::u16string& precio) -> std::optional<Rechazo> {
        if (precios == Precios::Mantener || precio.empty()) {
            return std::nullopt;
        }
        return Toma(PrecioEnUnidad(precio, unidadPeso, unidad, decimales), precio);
    };
    for (const Fila& fila : filas) {
        LineaCotizacion linea = fila.linea;
        if (linea.base == Base::Peso) {
            if (const auto rechazo = convierte(linea.precio)) {
                return *rechazo;
            }
        }
        if (const auto rechazo =
                Toma(enUnidad.Calcula(std::move(linea)), enUnidad.filas.emplace_back())) {
            return *rechazo;
        }
    }
    return enUnidad;
}

Resultado Cotizacion::FijaDatos(DatosCotizacion nuevos) {
    const auto decimalesNuevos = DecimalesDeMonedaGuardada(nuevos.moneda);
    if (!decimalesNuevos) {
        return Rechazo{Dato::Moneda, Motivo::NoEsMoneda};
    }
    if (const auto rechazo = Toma(LeePorcentaje(nuevos.iva, u'.', Dato::Iva), nuevos.iva)) {
        return rechazo;
    }
    if (nuevos.validezDias < 1 || nuevos.validezDias > ValidezMaxima) {
        return Rechazo{Dato::Validez, Motivo::FueraDeRango};
    }
    if (*decimalesNuevos != decimales) {
        // The prices' numbers in the new currency's decimals, kept only if every line stands.
        auto cambiada = EnMoneda(nuevos.moneda, std::nullopt, u'.');
        if (const auto* rechazo = std::get_if<Rechazo>(&cambiada)) {
            return *rechazo;
        }
        *this = std::move(std::get<Cotizacion>(cambiada));
    }
    datos = std::move(nuevos);
    return {};
}

std::variant<Cotizacion, Rechazo> Cotizacion::EnMoneda(std::u16string moneda,
                                                       std::optional<std::u16string_view> tasa,
                                                       char16_t separador,
                                                       char16_t agrupador) const {
    const auto decimalesNuevos = DecimalesDeMoneda(moneda);
    if (!decimalesNuevos) {
        return Rechazo{Dato::Moneda, Motivo::NoEsMoneda};
    }
    std::optional<Decimal> porUnidad;
    if (tasa) {
        porUnidad = Decimal::Lee(*tasa, separador, agrupador);
        if (!porUnidad) {
            return Rechazo{Dato::Tasa, Motivo::NoEsNumero};
        }
        if (porUnidad->Signo() <= 0) {
            return Rechazo{Dato::Tasa, Motivo::NoPositivo};
        }
    }
    Cotizacion enMoneda(unidadPeso);
    enMoneda.datos = datos;
    enMoneda.datos.moneda = std::move(moneda);
    enMoneda.decimales = *decimalesNuevos;
    const auto convierte = [&](std::u16string& precio, Dato dato) -> std::optional<Rechazo> {
        if (precio.empty()) {
            return std::nullopt;
        }
        const Decimal valor = porUnidad ? Valor(precio) * *porUnidad : Valor(precio);
        return Toma(PrecioExacto(valor, enMoneda.decimales, dato), precio);
    };
    for (const Fila& fila : filas) {
        LineaCotizacion linea = fila.linea;
        if (const auto rechazo = convierte(linea.precio, Dato::Precio)) {
            return *rechazo;
        }
        if (const auto rechazo = convierte(linea.precioCorte, Dato::PrecioCorte)) {
            return *rechazo;
        }
        if (const auto rechazo =
                Toma(enMoneda.Calcula(std::move(linea)), enMoneda.filas.emplace_back())) {
            return *rechazo;
        }
    }
    return enMoneda;
}

bool Cotizacion::TienePrecios() const {
    return std::any_of(filas.begin(), filas.end(), [](const Fila& fila) {
        return !fila.linea.precio.empty() || !fila.linea.precioCorte.empty();
    });
}

bool Cotizacion::TienePreciosPorPeso() const {
    return std::any_of(filas.begin(), filas.end(), [](const Fila& fila) {
        return fila.linea.base == Base::Peso && !fila.linea.precio.empty();
    });
}

std::variant<Cotizacion::Fila, Rechazo> Cotizacion::Prepara(LineaCotizacion linea) const {
    if (const auto rechazo = Toma(LeePiezas(linea.piezas, u'.'), linea.piezas)) {
        return *rechazo;
    }
    if (!linea.precio.empty()) {
        if (const auto rechazo = Toma(LeePrecio(linea.precio, u'.', decimales), linea.precio)) {
            return *rechazo;
        }
    }
    if (!OfreceBase(linea, linea.base)) {
        return Rechazo{Dato::Base, Motivo::SinLargo};
    }
    if (const auto rechazo = Toma(LeeCortes(linea.cortes, u'.'), linea.cortes)) {
        return *rechazo;
    }
    if (!linea.precioCorte.empty()) {
        if (const auto rechazo =
                Toma(LeePrecio(linea.precioCorte, u'.', decimales, Dato::PrecioCorte),
                     linea.precioCorte)) {
            return *rechazo;
        }
    }
    if (const auto rechazo =
            Toma(LeePorcentaje(linea.descuento, u'.', Dato::Descuento), linea.descuento)) {
        return *rechazo;
    }
    if (const auto rechazo = RevisaGramos(linea.gramos)) {
        return *rechazo;
    }
    return Calcula(std::move(linea));
}

Resultado Cotizacion::Admite(const LineaCotizacion& linea) const {
    const auto preparada = Prepara(linea);
    if (const auto* rechazo = std::get_if<Rechazo>(&preparada)) {
        return *rechazo;
    }
    return {};
}

Resultado Cotizacion::Agrega(LineaCotizacion linea) {
    Fila fila;
    if (const auto rechazo = Toma(Prepara(std::move(linea)), fila)) {
        return rechazo;
    }
    filas.push_back(std::move(fila));
    return {};
}

template <typename Cambio>
Resultado Cotizacion::Cambia(std::size_t fila, Dato dato, Cambio cambio) {
    LineaCotizacion linea = filas[fila].linea;
    if (const std::optional<Rechazo> rechazo = cambio(linea)) {
        return rechazo;
    }
    if (auto rechazo = Toma(Calcula(std::move(linea)), filas[fila])) {
        rechazo->dato = dato;
        return rechazo;
    }
    return {};
}

Resultado Cotizacion::FijaPrecio(std::size_t fila, std::u16string_view texto, char16_t separador,
                                 char16_t agrupador) {
    const bool vacio = texto.find_first_not_of(u' ') == std::u16string_view::npos;
    return Cambia(fila, Dato::Precio, [&](LineaCotizacion& linea) {
        linea.precio.clear();
        return vacio ? std::nullopt
                     : Toma(LeePrecio(texto, separador, decimales, Dato::Precio, agrupador),
                            linea.precio);
    });
}

Resultado Cotizacion::FijaPiezas(std::size_t fila, std::u16string_view texto, char16_t separador) {
    return Cambia(fila, Dato::Piezas, [&](LineaCotizacion& linea) -> std::optional<Rechazo> {
        if (const auto rechazo = Toma(LeePiezas(texto, separador), linea.piezas)) {
            return rechazo;
        }
        // Whole pieces from 1 of a line that weighs something weigh something too.
        const auto peso = PesoDeLinea(linea, linea.piezas);
        if (!peso || !(peso->gramos < GramosMaximos)) {
            return Rechazo{Dato::Piezas, Motivo::PesoDemasiadoGrande};
        }
        linea.gramos = peso->gramos;
        return std::nullopt;
    });
}

Resultado Cotizacion::FijaCortes(std::size_t fila, std::u16string_view texto, char16_t separador) {
    return Cambia(fila, Dato::Cortes, [&](LineaCotizacion& linea) {
        return Toma(LeeCortes(texto, separador), linea.cortes);
    });
}

Resultado Cotizacion::FijaPrecioCorte(std::size_t fila, std::u16string_view texto,
                                      char16_t separador, char16_t agrupador) {
    return Cambia(fila, Dato::PrecioCorte, [&](LineaCotizacion& linea) -> std::optional<Rechazo> {
        linea.precioCorte.clear();
        if (texto.find_first_not_of(u' ') == std::u16string_view::npos) {
            return std::nullopt;
        }
        return Toma(LeePrecio(texto, separador, decimales, Dato::PrecioCorte, agrupador),
                    linea.precioCorte);
    });
}

Resultado Cotizacion::FijaDescuento(std::size_t fila, std::u16string_view texto,
                                    char16_t separador) {
    return Cambia(fila, Dato::Descuento, [&](LineaCotizacion& linea) {
        return Toma(LeePorcentaje(texto, separador, Dato::Descuento), linea.descuento);
    });
}

Resultado Cotizacion::FijaBase(std::size_t fila, Base base) {
    return Cambia(fila, Dato::Base, [&](LineaCotizacion& linea) -> std::optional<Rechazo> {
        if (!OfreceBase(linea, base)) {
            return Rechazo{Dato::Base, Motivo::SinLargo};
        }
        linea.base = base;
        return std::nullopt;
    });
}

void Cotizacion::FijaNota(std::size_t fila, std::u16string nota) {
    filas[fila].linea.nota = std::move(nota);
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
    Totales totales;
    for (const Fila& fila : filas) {
        totales.peso += fila.peso;
        if (fila.importe) {
            totales.subtotal += *fila.importe;
        } else {
            ++totales.sinPrecio;
        }
    }
    totales.iva = (Decimal::DeEntero(totales.subtotal) * Valor(datos.iva))
                      .PorPotenciaDeDiez(-2)
                      .Cuenta(0)
                      .ComoLongDouble();
    totales.total = totales.subtotal + totales.iva;
    return totales;
}

std::optional<std::size_t> LineaDePrecioPara(const Cotizacion& cotizacion,
                                             const LineaCotizacion& nueva) {
    const std::u16string medida = MedidaDeSeccion(nueva);
    std::optional<std::size_t> mismaForma;
    for (std::size_t fila = cotizacion.Cantidad(); fila-- > 0;) {
        const LineaCotizacion& linea = cotizacion.Linea(fila);
        if (linea.base != Base::Peso || linea.precio.empty() ||
            linea.material.nombre != nueva.material.nombre ||
            NombreForma(linea) != NombreForma(nueva)) {
            continue;
        }
        if (MedidaDeSeccion(linea) == medida) {
            return fila;
        }
        if (!mismaForma) {
            mismaForma = fila;
        }
    }
    return mismaForma;
}

}  // namespace cotizacion
