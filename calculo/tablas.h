// The twelve stock shapes of the calculator, with the formula and the dimension captions of each.
// A list's position on screen is the row index in these tables.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace calculo {

// Selects the weight formula of a shape. Kinds 5 and 8 belong to no shape and weigh nothing.
enum class TipoCalculo : std::int32_t {
    Aro = 0,
    BarraCuadrada = 1,
    BarraHexagonal = 2,
    BarraOctogonal = 3,
    Bloque = 4,
    SinForma5 = 5,
    Cilindro = 6,
    Canio = 7,
    SinForma8 = 8,
    Esfera = 9,
    Tubo = 10,
};

inline constexpr int CantFormas = 12;
inline constexpr int FormaBarraRedonda = 6;
inline constexpr int FormaCanio =
    7;  // "Caño Estandard": outer diameter and wall from the catalogue

inline constexpr std::array<std::u16string_view, CantFormas> FormasNombre{
    u"Alambre",         u"Aro / Anillo",    u"Barra Cuadrada",
    u"Barra Hexagonal", u"Barra Octogonal", u"Barra Rectangular",
    u"Barra Redonda",   u"Caño Estandard",  u"Chapa o Planchuela",
    u"Disco",           u"Esfera",          u"Tubo",
};

inline constexpr std::array<TipoCalculo, CantFormas> FormasTipo{
    TipoCalculo::Cilindro,       TipoCalculo::Aro,
    TipoCalculo::BarraCuadrada,  TipoCalculo::BarraHexagonal,
    TipoCalculo::BarraOctogonal, TipoCalculo::Bloque,
    TipoCalculo::Cilindro,       TipoCalculo::Canio,
    TipoCalculo::Bloque,         TipoCalculo::Cilindro,
    TipoCalculo::Esfera,         TipoCalculo::Tubo,
};

// Captions of the three dimension slots; an empty caption means the shape does not use the slot.
inline constexpr std::array<std::u16string_view, CantFormas> FormasMedida1{
    u"Diámetro Exterior", u"Diámetro Exterior", u"Dist. E/Caras", u"Dist. E/Caras",
    u"Dist. E/Caras",     u"Espesor",           u"Diámetro",      u"Diámetro Nominal",
    u"Espesor",           u"Diámetro",          u"Diámetro",      u"Diámetro Exterior",
};
inline constexpr std::array<std::u16string_view, CantFormas> FormasMedida2{
    u"", u"Diámetro Interior", u"",      u"", u"", u"Ancho",
    u"", u"Cédula (Sch.)",     u"Ancho", u"", u"", u"Pared",
};
inline constexpr std::array<std::u16string_view, CantFormas> FormasMedida3{
    u"Largo", u"Espesor", u"Largo", u"Largo",   u"Largo", u"Largo",
    u"Largo", u"Largo",   u"Largo", u"Espesor", u"",      u"Largo",
};

// The captions of the shape's three dimension slots, in slot order, as the window and a quote line
// name its dimensions.
std::array<std::u16string_view, 3> LeyendasMedida(int forma);

// Which of the three dimension slots a shape uses.
struct rFormasB {
    std::array<bool, 3> DimB{};
};

// One record per shape, each slot flagged exactly when its caption is not empty.
std::vector<rFormasB> DerivaFormasB();

}  // namespace calculo
