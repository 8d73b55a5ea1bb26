// The calculate action over plain inputs: `DatosCalculo` holds what the main window's controls
// hold (or what a quote line kept), `CalculaPesoExacto` weighs it, in grams and in the chosen
// unit, and `MuestraPeso` shows the weight as the result does; `CalculaPeso` does both. Also here:
// the pipe tables' row the action reads and a weight shown with its unit's name. The action runs
// the x87 unit at its 64-bit precision whatever the caller set, and gives the setting back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "calculo/formulas.h"
#include "calculo/tablas.h"

namespace calculo {

struct DatosCalculo {
    std::array<std::u16string, 3> medidas;      // texts of the three dimension entries
    std::array<int, 3> unidades{};              // selected length-unit rows, one per dimension
    std::u16string cantidad;                    // text of the piece-count entry
    int forma = -1;                             // shape row (FormaActual)
    int material = -1;                          // material row (MaterialActual)
    std::span<const double> pesosEspecificos;   // MatPesoEsp, g/cm3
    int nominal = -1;                           // nominal-size group G (pipe only)
    int cedula = -1;                            // schedule position S within the group (pipe only)
    std::span<const std::int32_t> grupoInicio;  // GrupoInicio
    std::span<const double> diametrosExteriores;  // CanioDiamExt, mm
    std::span<const double> espesores;            // CanioEspesor, mm
    int unidadPeso = -1;                          // selected weight-unit row
    char16_t separador = u'.';                    // the user's decimal separator
};

// The total weight as "%10.3f" text in the chosen weight unit, or nothing when a text is not a
// number, a value overflows a double or a position lies outside its table. An invalid tube
// geometry is not an error: `avisoGeometriaInvalida` runs and that formula weighs 0.
std::optional<std::u16string> CalculaPeso(const DatosCalculo& datos,
                                          const AvisoGeometria& avisoGeometriaInvalida);

// The same action for a calculation kind given directly instead of taken from the shape row
// (`forma` is then not read). Kinds 5, 8 and unknown kinds compute nothing, so they weigh 0
// without looking up the material.
std::optional<std::u16string> CalculaPesoDeTipo(TipoCalculo tipo, const DatosCalculo& datos,
                                                const AvisoGeometria& avisoGeometriaInvalida);

// The row of the pipe tables that holds the chosen schedule of the chosen nominal size, as the
// action reads it; nothing when the group or the row lies outside the tables.
std::optional<std::size_t> FilaCanio(const DatosCalculo& datos);

// The weight the action computes before it becomes text: the formula's grams and the weight in
// the chosen unit, each the double the action stores.
struct Peso {
    double gramos = 0;
    double enUnidad = 0;
};

// CalculaPeso's weight as numbers; nothing in the same cases.
std::optional<Peso> CalculaPesoExacto(const DatosCalculo& datos,
                                      const AvisoGeometria& avisoGeometriaInvalida);

// Grams in the weight unit of row `unidadPeso`, stored as a double as the action stores them;
// nothing when the row lies outside the weight-unit table.
std::optional<double> GramosEnUnidad(double gramos, int unidadPeso);

// A weight in its unit as the result shows it: "%10.3f" with the user's decimal separator.
std::u16string MuestraPeso(double peso, char16_t separador);

// A weight with the name of its unit, row `unidadPeso`, in three decimals without padding:
// "0.618 Kg". A weight above zero that rounds to zero there is said to be below what its unit
// shows, with its grams, the unit that shows the smallest weights: "menos de 0.001 Kg (0.100 g)";
// where the grams round to zero too, "menos de 0.001 g".
std::u16string MuestraPesoConUnidad(const Peso& peso, int unidadPeso, char16_t separador);

}  // namespace calculo
