// The six length units and the three weight units with their factors, shared by the calculation
// and the pipe catalogue. A list's position on screen is the row index in these tables.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace numeros {

inline constexpr int CantUnidades = 6;
inline constexpr int UnidadPulgada = 3;
inline constexpr std::array<std::u16string_view, CantUnidades> Unidades{
    u"mm", u"cm", u"m", u"pulg", u"pie", u"yarda",
};
// Millimetres in one unit. The inch is 25.399 mm and the foot and yard follow from 304.794:
// these are the distributor's figures, kept on purpose.
inline constexpr std::array<double, CantUnidades> FactorUnidad{
    1.0, 10.0, 1000.0, 25.399, 304.794, 914.382,
};

inline constexpr int CantUnidadesPeso = 3;
inline constexpr std::array<std::u16string_view, CantUnidadesPeso> UnidadesPeso{
    u"Kg",
    u"g",
    u"Libras",
};
// Each weight unit's symbol, where a column title or a total names the unit.
inline constexpr std::array<std::u16string_view, CantUnidadesPeso> SimbolosPeso{
    u"Kg",
    u"g",
    u"Lb",
};
// Units in one gram; the pound factor 0.0022048 is the distributor's figure, kept on purpose.
inline constexpr std::array<double, CantUnidadesPeso> FactorPeso{0.001, 1.0, 0.0022048};
// The gram: the unit with the largest numbers, which shows the smallest weights.
inline constexpr int UnidadGramo = 1;
static_assert(FactorPeso[UnidadGramo] == 1.0 &&
              FactorPeso[UnidadGramo] == *std::ranges::max_element(FactorPeso));

}  // namespace numeros
