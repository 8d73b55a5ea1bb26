// The slot flags derived from the dimension captions of the twelve shapes.
#include "calculo/tablas.h"

#include <gtest/gtest.h>

#include <array>

namespace calculo {
namespace {

TEST(FormasB, MarcaLasMedidasQueUsaCadaForma) {
    constexpr bool Si = true;
    constexpr bool No = false;
    const std::array<std::array<bool, 3>, CantFormas> esperadas{{
        {Si, No, Si},  // Alambre
        {Si, Si, Si},  // Aro / Anillo
        {Si, No, Si},  // Barra Cuadrada
        {Si, No, Si},  // Barra Hexagonal
        {Si, No, Si},  // Barra Octogonal
        {Si, Si, Si},  // Barra Rectangular
        {Si, No, Si},  // Barra Redonda
        {Si, Si, Si},  // Caño Estandard
        {Si, Si, Si},  // Chapa o Planchuela
        {Si, No, Si},  // Disco
        {Si, No, No},  // Esfera
        {Si, Si, Si},  // Tubo
    }};
    const std::vector<rFormasB> formas = DerivaFormasB();
    ASSERT_EQ(formas.size(), esperadas.size());
    for (int forma = 0; forma < CantFormas; ++forma) {
        EXPECT_EQ(formas[forma].DimB, esperadas[forma]) << "forma " << forma;
    }
}

}  // namespace
}  // namespace calculo
