// A quote: the lines the user added from the calculator, in the list's own weight unit, each
// with a price per unit of that weight and its amount, and the totals. Each line's weight in
// the list's unit and its amount are worked out when the line, its price, its pieces or the
// unit change; the totals add them up on request. Every line keeps the rules of reglas.h.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cotizacion/linea.h"
#include "cotizacion/reglas.h"

namespace cotizacion {

// A line's amount and the totals' are counted in hundredths: whole numbers, exact as an invoice
// adds them.
struct Totales {
    long double peso = 0;        // the lines' weights in the list's unit, added exactly as given
    long double centesimos = 0;  // the rounded amounts of the lines with a price
    std::size_t sinPrecio = 0;   // lines without a price
};

// What becomes of the prices when the list's weight unit changes.
enum class Precios {
    Convertir,  // each price becomes its equivalent per the new unit, rounded to hundredths
    Mantener,   // each price stays as it is, now per the new unit
};

// Every method that takes a value says whether it took it, and why not (Resultado); a refused
// value leaves the list as it was.
class Cotizacion {
public:
    // An empty list in the weight unit of row `unidadPeso` (0 to 2).
    explicit Cotizacion(int unidadPeso = 0);

    int UnidadPeso() const { return unidadPeso; }
    // The same list in the unit of row `unidad`, its prices converted or kept.
    std::variant<Cotizacion, Rechazo> EnUnidad(int unidad, Precios precios) const;

    std::size_t Cantidad() const { return filas.size(); }
    const LineaCotizacion& Linea(std::size_t fila) const { return filas[fila].linea; }
    // The line's weight in the list's unit, from the grams the calculation gave.
    double Peso(std::size_t fila) const { return filas[fila].peso; }
    // Weight times price rounded to hundredths, half away from zero; nothing without a price.
    std::optional<long double> Centesimos(std::size_t fila) const { return filas[fila].centesimos; }
    bool TienePrecios() const;
    // The price a new line of the material named `material` takes; empty when none.
    std::u16string UltimoPrecio(const std::u16string& material) const;

    // Adds a line from the calculator at the end: its pieces a whole number from 1 and its
    // weight above zero. Without a price of its own it takes the last price given to a line of
    // the same material.
    Resultado Agrega(LineaCotizacion linea);
    // Whether Agrega would take the line.
    Resultado Admite(const LineaCotizacion& linea) const;
    // Adds a line as it was saved, with its own price or none; its price becomes its
    // material's last.
    Resultado AgregaGuardada(LineaCotizacion linea);

    // The price typed for a line, with the user's decimal separator, kept in hundredths; an
    // empty text takes the price away.
    Resultado FijaPrecio(std::size_t fila, std::u16string_view texto, char16_t separador);

    // The pieces typed for a line, with the user's decimal separator: its weight is worked out
    // again from what the line holds.
    Resultado FijaPiezas(std::size_t fila, std::u16string_view texto, char16_t separador);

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
        std::optional<long double> centesimos;
    };

    // The row for `linea` in the list's unit, or why the line cannot stand in it.
    std::variant<Fila, Rechazo> Calcula(LineaCotizacion linea) const;
    // The row for `linea` with its pieces and price in the list's form, or why the list cannot
    // hold it; a line without a price takes its material's last one if `tomaUltimoPrecio`.
    std::variant<Fila, Rechazo> Prepara(LineaCotizacion linea, bool tomaUltimoPrecio) const;
    // Adds a prepared row, whose price becomes its material's last.
    Resultado AgregaFila(std::variant<Fila, Rechazo> preparada);

    int unidadPeso;
    std::vector<Fila> filas;
    std::map<std::u16string, std::u16string> ultimoPrecio;  // by material name
};

}  // namespace cotizacion
