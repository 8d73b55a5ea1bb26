// The weight formulas in grams, against the same steps written out in extended precision (rows
// chosen where the same steps in double precision give another last bit), the geometry check of
// `tubos`, and the failure of a weight too large for a double.
#include "calculo/formulas.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "impresion.h"

namespace calculo {
namespace {

using pruebas::Exacto;

// The L suffix matters: without it the literal would be rounded to a double before being widened,
// and the last bits of the expected weights would change.
constexpr long double Pi = 3.1415926535897932385L;

// A double argument as the formulas take it into extended precision.
constexpr long double Ext(double valor) {
    // Widening the first factor is enough to carry a whole product in extended precision, since
    // Ext(d) * d * x is evaluated from the left; d * d alone would be rounded as a double first.
    return valor;
}

// One call of tubos with the exact grams and the number of warnings it must give. A refused row
// expects 0 grams and one warning.
struct Tubo {
    const char* nombre;
    double diaext, espesor, largo, cantidad, pesoesp;
    double gramos;
    int avisos;
};

void PrintTo(const Tubo& fila, std::ostream* salida) {
    *salida << fila.nombre << ": tubos(" << Exacto(fila.diaext) << ", " << Exacto(fila.espesor)
            << ", " << Exacto(fila.largo) << ", " << Exacto(fila.cantidad) << ", "
            << Exacto(fila.pesoesp) << ") = " << Exacto(fila.gramos) << " g, " << fila.avisos
            << " avisos";
}

// Takes the inner square from the outer one, then scales by pi / 4. Dividing by 1000 turns mm3
// into cm3. For 50, 5 and 2000 mm: 2500 - 1600 = 900, an area of 706.858 mm2, 1413.717 cm3 and, at
// 7.85, about 11097.7 g. Keep the order of the steps, because another order can round to a
// different last bit.
long double CoronaPorLargo(double d, double e, double largo, double cantidad, double pesoesp) {
    long double a = Ext(d) * d;
    const long double b = d - 2 * Ext(e);
    a = a - b * b;
    a = a * Pi;
    a = a / 4;
    return a * largo * cantidad / 1000 * pesoesp;
}

// Each expected weight is rounded to double once, after the last step. A wall of half the diameter
// leaves an inner diameter of zero, so that row is written as a solid bar; 5.001 is the nearest
// refusal above it.
const Tubo Tubos[] = {
    {"TuboDeAcero", 50, 5, 2000, 1, 7.85, double(CoronaPorLargo(50, 5, 2000, 1, 7.85)), 0},
    {"CanioDeUnaPulgada", 21.3, 2.77, 6000, 1, 7.85,
     double(CoronaPorLargo(21.3, 2.77, 6000, 1, 7.85)), 0},
    {"CanioGrandeVariasPiezas", 114.3, 6.02, 6000, 7, 7.93,
     double(CoronaPorLargo(114.3, 6.02, 6000, 7, 7.93)), 0},
    {"ParedMitadDelDiametroEsBarraMaciza", 10, 5, 1000, 1, 7.85,
     double(Ext(10) * 10 * Pi / 4 * 1000 * 1 / 1000 * 7.85), 0},
    {"TodoCeroEsValido", 0, 0, 0, 1, 7.85, 0, 0},
    {"ParedMayorQueLaMitad", 10, 5.001, 1000, 1, 7.85, 0, 1},
    {"ParedNegativa", 10, -1, 1000, 1, 7.85, 0, 1},
    {"DiametroNegativo", -10, 0, 1000, 1, 7.85, 0, 1},
};

class FormulaTubos : public testing::TestWithParam<Tubo> {};

TEST_P(FormulaTubos, PesaLaCoronaOAvisaYDaCero) {
    const Tubo& fila = GetParam();
    int avisos = 0;
    const double gramos = tubos(fila.diaext, fila.espesor, fila.largo, fila.cantidad, fila.pesoesp,
                                [&] { ++avisos; });
    // Exact equality is intended: a tolerance would hide a formula that had lost its extended
    // precision.
    EXPECT_EQ(gramos, fila.gramos);
    EXPECT_EQ(avisos, fila.avisos);
}

INSTANTIATE_TEST_SUITE_P(Tabla, FormulaTubos, testing::ValuesIn(Tubos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The wall does not fit, as 10 - 12 is negative, and no callback was given: the result is still
// zero.
TEST(FormulaTubos, SinAvisoDadoDevuelveCero) {
    EXPECT_EQ(tubos(10, 6, 1000, 1, 7.85, AvisoGeometria{}), 0.0);
}

TEST(FormulaTubos, ResultadoFueraDeUnDoubleFalla) {
    // The wall is exactly half the diameter, so the geometry passes and the size of the weight is
    // what fails. It must throw and not return infinity.
    EXPECT_THROW(tubos(1e200, 5e199, 1e200, 1, 1, [] {}), numeros::ErrorDeCalculo);
}

TEST(FormulaChapas, PesaElBloque) {
    // 3 * 1000 * 2000 / 1000 = 6000 cm3, times 7.85 gives 47100 g.
    EXPECT_EQ(chapas(3, 1000, 2000, 1, 7.85), 47100.0);
    const long double bloque = Ext(12.7) * 254 * 3048 * 3 / 1000 * 8.96;
    EXPECT_EQ(chapas(12.7, 254, 3048, 3, 8.96), double(bloque));
    // The sign of a dimension is kept, not refused: 2 * 3 * -1000 / 1000 = -6.
    EXPECT_EQ(chapas(2, 3, -1000, 1, 1), -6.0);
    EXPECT_THROW(chapas(1e300, 1e300, 1, 1, 1), numeros::ErrorDeCalculo);
}

// One call of barras. caras selects the section: 0 is round, 6 hexagonal and 8 octagonal, and
// disecaras is the measure that gets squared.
struct Barra {
    const char* nombre;
    double disecaras;
    std::int32_t caras;
    double largo, cantidad, pesoesp;
    double gramos;
};

void PrintTo(const Barra& fila, std::ostream* salida) {
    *salida << fila.nombre << ": barras(" << Exacto(fila.disecaras) << ", " << fila.caras << ", "
            << Exacto(fila.largo) << ", " << Exacto(fila.cantidad) << ", " << Exacto(fila.pesoesp)
            << ") = " << Exacto(fila.gramos) << " g";
}

const Barra Barras[] = {
    {"Redonda", 10, 0, 1000, 1, 7.85, double(Ext(10) * 10 * Pi / 4 * 1000 * 1 / 1000 * 7.85)},
    {"RedondaVariasPiezas", 25.4, 0, 6000, 3, 8.96,
     double(Ext(25.4) * 25.4 * Pi / 4 * 6000 * 3 / 1000 * 8.96)},
    {"Hexagonal", 10, 6, 1000, 1, 7.85, double(Ext(10) * 10 * 0.866025L * 1000 * 1 / 1000 * 7.85)},
    {"Octogonal", 10, 8, 1000, 1, 7.85, double(Ext(10) * 10 * 0.82842L * 1000 * 1 / 1000 * 7.85)},
    {"CincoCarasPesaCero", 10, 5, 1000, 1, 7.85, 0},
    {"CarasNegativasPesaCero", 10, -6, 1000, 1, 7.85, 0},
};

class FormulaBarras : public testing::TestWithParam<Barra> {};

TEST_P(FormulaBarras, PesaSegunLasCaras) {
    const Barra& fila = GetParam();
    EXPECT_EQ(barras(fila.disecaras, fila.caras, fila.largo, fila.cantidad, fila.pesoesp),
              fila.gramos);
}

INSTANTIATE_TEST_SUITE_P(Tabla, FormulaBarras, testing::ValuesIn(Barras),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Against figures worked out by hand, so that a wrong constant shows even where the
// written-out steps above would share it.
TEST(FormulaBarras, CoincideConLasCuentasAMano) {
    // Doubles near 600 lie about 1e-13 apart, so 1e-9 forgives rounding yet still catches a
    // changed digit in a constant.
    EXPECT_NEAR(barras(10, 0, 1000, 1, 7.85), 616.537558266997, 1e-9);
    EXPECT_NEAR(barras(10, 6, 1000, 1, 7.85), 679.829625, 1e-9);
    EXPECT_NEAR(barras(10, 8, 1000, 1, 7.85), 650.3097, 1e-9);
}

}  // namespace
}  // namespace calculo
