// A quote: the lines the user added from the calculator, in the list's own weight unit, each
// with a price per unit of that weight and its amount, and the totals. Each line's weight in
// the list's unit and its amount are worked out when the line, its price, its pieces or the
// unit change; the totals add them up on request.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cotizacion/linea.h"

namespace cotizacion {

// A line's amount and the totals' are counted in hundredths: whole numbers, exact as an invoice
// adds them.
struct Totales {
    long double peso = 0;        // the lines' weights in the list's unit, added exactly as given
    long double centesimos = 0;  // the rounded amounts of the lines with a price
    std::size_t sinPrecio = 0;   // lines without a price
};

class Cotizacion {
public:
    // An empty list in the weight unit of row `unidadPeso` (0 to 2).
    explicit Cotizacion(int unidadPeso = 0);
    // A list holding `lineas` as they are; the last price of each material among them is the one
    // the lines added later take.
    Cotizacion(int unidadPeso, std::vector<LineaCotizacion> lineas);

    int UnidadPeso() const { return unidadPeso; }
    // Changes the list's unit; prices stay as typed, per unit of the new one.
    void FijaUnidadPeso(int unidad);

    std::size_t Cantidad() const { return filas.size(); }
    const LineaCotizacion& Linea(std::size_t fila) const { return filas[fila].linea; }
    // The line's weight in the list's unit, from the grams the calculation gave.
    double Peso(std::size_t fila) const { return filas[fila].peso; }
    // Weight times price rounded to hundredths, half away from zero; nothing without a price.
    std::optional<long double> Centesimos(std::size_t fila) const { return filas[fila].centesimos; }

    // Adds a line at the end. Without a price of its own it takes the last price typed for a
    // line of the same material.
    void Agrega(LineaCotizacion linea);

    // The price typed for a line, with the user's decimal separator; an empty text takes the
    // price away. False, and the price kept, when the text is not a number.
    bool FijaPrecio(std::size_t fila, std::u16string_view texto, char16_t separador);

    // The pieces typed for a line, with the user's decimal separator: its weight is worked out
    // again from what the line holds. False, and the line kept, when the text is not a number or
    // the weight does not fit in a double.
    bool FijaPiezas(std::size_t fila, std::u16string_view texto, char16_t separador);

    void Quita(std::size_t fila);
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

    // The weight in the list's unit and the amount, from the line.
    void Calcula(Fila& fila) const;

    int unidadPeso;
    std::vector<Fila> filas;
    std::map<std::u16string, std::u16string> ultimoPrecio;  // by material name
};

}  // namespace cotizacion
