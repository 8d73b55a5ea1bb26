// A quote: its header (customer, number, date, validity, currency, IVA rate, conditions) and the
// lines the user added from the calculator, in the list's own weight unit, each with a price per
// unit of that weight, per piece or per metre, its cuts, discount and amount, and the totals.
// Each line's weight in the list's unit and its amount are worked out when the line, its terms,
// the unit or the currency change; the totals add them up on request. Every line keeps the rules
// of reglas.h.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cotizacion/linea.h"
#include "cotizacion/reglas.h"

namespace cotizacion {

// What the quote says above and below its lines. Prices are without IVA, in `moneda`.
struct DatosCotizacion {
    std::u16string numero;
    std::int64_t revision = 0;  // the quote book's revision of `numero` this is; 0 for none
    std::chrono::year_month_day fecha{};
    int validezDias = 7;  // 1 to ValidezMaxima
    std::u16string cliente;
    std::u16string identificacionFiscal;  // CUIT, NIF or RFC, as the customer gives it
    std::u16string atencion;
    std::u16string correo;  // the customer's e-mail, where the quotation is sent
    std::u16string referenciaCliente;
    std::u16string moneda = u"USD";  // ISO 4217
    std::u16string iva = u"21";      // percent, kept as LeePorcentaje keeps it
    std::u16string condicionPago = u"Contado, por transferencia bancaria";
    std::u16string entrega = u"En nuestro depósito, 48 h";
    std::u16string observaciones;
    bool operator==(const DatosCotizacion&) const = default;

    // The last day the quote holds: its date plus its days of validity; none (not ok()) for a
    // quote without a date.
    std::chrono::year_month_day ValidaHasta() const;
};

// Amounts are counted in the currency's minor unit (cents; whole pesos for CLP): whole numbers,
// exact as an invoice adds them.
struct Totales {
    long double peso = 0;       // the lines' weights in the list's unit, added exactly as given
    long double subtotal = 0;   // the rounded amounts of the lines with a price
    long double iva = 0;        // the subtotal at the IVA rate, rounded once
    long double total = 0;      // subtotal and IVA
    std::size_t sinPrecio = 0;  // lines without a price
};

// What becomes of the prices when the list's weight unit changes.
enum class Precios {
    Convertir,  // each price becomes its equivalent per the new unit, rounded to the currency's
    Mantener,   // each price stays as it is, now per the new unit
};

// Every method that takes a value says whether it took it, and why not (Resultado); a refused
// value leaves the list as it was.
class Cotizacion {
public:
    // An empty list in the weight unit of row `unidadPeso` (0 to 2).
    explicit Cotizacion(int unidadPeso = 0);

    int UnidadPeso() const { return unidadPeso; }
    // The same list in the unit of row `unidad`, its prices per weight converted or kept.
    std::variant<Cotizacion, Rechazo> EnUnidad(int unidad, Precios precios) const;

    const DatosCotizacion& Datos() const { return datos; }
    // The quote's header: an active ISO 4217 code, an IVA rate from 0 to 100 and a validity
    // from 1 day to a year. Prices keep their numbers, rounded to the new currency's decimals
    // where it has fewer, and amounts are worked out again in them.
    Resultado FijaDatos(DatosCotizacion nuevos);
    // The same list in currency `moneda`, an active ISO 4217 code. Without a rate each price keeps
    // its number, rounded to the new currency's decimals where it has fewer; with one, typed with
    // `separador` and its thousands grouped by `agrupador` or not (LeePrecio), every price on
    // every basis and every price per cut becomes the price times the rate (the units of the new
    // currency one unit of the old is worth), rounded once half away from zero to the new
    // currency's decimals. Refused for a code that is not ISO 4217, a rate that is not a number
    // above zero (Dato::Tasa), and a price or amount beyond what a column shows.
    std::variant<Cotizacion, Rechazo> EnMoneda(std::u16string moneda,
                                               std::optional<std::u16string_view> tasa,
                                               char16_t separador, char16_t agrupador = 0) const;
    // The decimals of the quote's currency, which its prices and amounts have.
    int Decimales() const { return decimales; }

    std::size_t Cantidad() const { return filas.size(); }
    const LineaCotizacion& Linea(std::size_t fila) const { return filas[fila].linea; }
    // The line's weight in the list's unit, from the grams the calculation gave.
    double Peso(std::size_t fila) const { return filas[fila].peso; }
    // The line's price on its basis plus its cuts, less its discount, worked out exactly on the
    // decimals written (the grams as their shortest decimal, the units' factors as the
    // distributor wrote them), rounded once to the currency's minor unit half away from zero and
    // counted in it; nothing without a price.
    std::optional<long double> Importe(std::size_t fila) const { return filas[fila].importe; }
    // Whether a line has a price per weight, which a change of weight unit concerns.
    bool TienePreciosPorPeso() const;
    // Whether a line has a price or a price per cut, which a change of currency concerns.
    bool TienePrecios() const;
    // Adds a line at the end, with its own price or none: its pieces a whole number from 1 and
    // its weight above zero.
    Resultado Agrega(LineaCotizacion linea);
    // Whether Agrega would take the line.
    Resultado Admite(const LineaCotizacion& linea) const;

    // The values typed into a line's cells, with the user's decimal separator; the prices may
    // group their thousands by the user's `agrupador` (0: none; LeePrecio). An empty price takes
    // the price away, an empty price per cut the cuts' charge; the pieces work the weight out
    // again from what the line holds.
    Resultado FijaPrecio(std::size_t fila, std::u16string_view texto, char16_t separador,
                         char16_t agrupador = 0);
    Resultado FijaPiezas(std::size_t fila, std::u16string_view texto, char16_t separador);
    Resultado FijaCortes(std::size_t fila, std::u16string_view texto, char16_t separador);
    Resultado FijaPrecioCorte(std::size_t fila, std::u16string_view texto, char16_t separador,
                              char16_t agrupador = 0);
    Resultado FijaDescuento(std::size_t fila, std::u16string_view texto, char16_t separador);
    // One of the line's bases (BasesDe); the price stays as it is.
    Resultado FijaBase(std::size_t fila, Base base);
    void FijaNota(std::size_t fila, std::u16string nota);

    void Quita(std::size_t fila);
    // Puts `linea`, as it was in this list, back at row `fila` (at the end when beyond it).
    void Inserta(std::size_t fila, LineaCotizacion linea);
    // Swaps the line with the one above or below it; nothing at either end.
    void Sube(std::size_t fila);
    void Baja(std::size_t fila);

    Totales Suma() const;

private:
    struct Fila {
        LineaCotizacion linea;
        double peso = 0;
        std::optional<long double> importe;
    };

    // The row for `linea` in the list's unit and currency, or why the line cannot stand in it.
    std::variant<Fila, Rechazo> Calcula(LineaCotizacion linea) const;
    // The row for `linea` with its numbers in the list's form, or why the list cannot hold it.
    std::variant<Fila, Rechazo> Prepara(LineaCotizacion linea) const;
    // Line `fila` changed by `cambio`, its amount worked out again, unless either refuses; an
    // amount too large is refused as the value `dato` that was changed.
    template <typename Cambio>
    Resultado Cambia(std::size_t fila, Dato dato, Cambio cambio);

    int unidadPeso;
    DatosCotizacion datos;
    int decimales = 2;
    std::vector<Fila> filas;
};

// The line of `cotizacion` whose price a new line `nueva` without one may take: the last line of
// the same material and shape (or profile kind) with a price per weight, one of the same size
// (MedidaDeSeccion) before any other; nothing when there is none.
std::optional<std::size_t> LineaDePrecioPara(const Cotizacion& cotizacion,
                                             const LineaCotizacion& nueva);

}  // namespace cotizacion
