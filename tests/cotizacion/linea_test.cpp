// A calculation turned into a quote line and the line back into the calculation's inputs, for
// every shape: the line names the catalogues' rows the calculation used, keeps what was typed,
// and weighs again the same grams from what it kept.
#include "cotizacion/linea.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "lineas.h"

namespace cotizacion {
namespace {

// Three materials and two nominal sizes of two and three schedules; the calculations below take
// the middle material and the second size's second schedule, so a row off by one shows.
const catalogos::TablasMateriales Materiales{
    {u"Aluminio 6061", u"Acero Inoxidable 304", u"Cobre"},
    {2.70, 7.85, 8.96},
    {u"A96061", u"S30400", u""},
    {u"3.3211", u"1.4301", u""},
};
constexpr int MaterialElegido = 1;

const catalogos::TablasCanios Canios{
    {21.336, 21.336, 33.401, 33.401, 33.401},
    {2.77, 3.73, 3.38, 4.55, 6.35},
    {u"40 - STD (2.77 mm)", u"80 - XS (3.73 mm)", u"40 - STD (3.38 mm)", u"80 - XS (4.55 mm)",
     u"160 (6.35 mm)"},
    {0, 2, 0, 0, 0},
    {2, 3, 0, 0, 0},
    {u"1/2\" (0.840\")", u"1\" (1.315\")", u"", u"", u""},
    2,
};
constexpr int NominalElegido = 1;
constexpr int CedulaElegida = 1;
const Canio CanioElegido{u"1\" (1.315\")", u"80 - XS (4.55 mm)", 33.401, 4.55};

// What the calculator was given for one shape, typed with ",".
struct Calculo {
    const char* nombre;
    int forma;
    std::array<std::u16string, 3> medidas;
    std::array<int, 3> unidades;
    std::u16string piezas;
};

void PrintTo(const Calculo& fila, std::ostream* salida) {
    *salida << fila.nombre;
}

const Calculo Calculos[] = {
    {"Alambre", 0, {u"2,5", u"0", u"100"}, {mm, mm, m}, u"1"},
    {"AroAnillo", 1, {u"50", u"30,5", u"1,5"}, {mm, mm, cm}, u"4"},
    {"BarraCuadrada", 2, {u"1", u"0", u"6"}, {pulg, mm, pie}, u"2"},
    {"BarraHexagonal", 3, {u"19,05", u"0", u"3"}, {mm, mm, m}, u"1"},
    {"BarraOctogonal", 4, {u"25", u"0", u"2"}, {mm, mm, yarda}, u"3"},
    {"BarraRectangular", 5, {u"12,7", u"50,8", u"6"}, {mm, mm, m}, u"10"},
    {"BarraRedonda", 6, {u"1e1", u"0", u"1000"}, {mm, mm, mm}, u"2,5"},
    {"CanioEstandard", 7, {u"0", u"0", u"6,4"}, {mm, mm, m}, u"3"},
    {"ChapaOPlanchuela", 8, {u"3", u"1250", u"2500"}, {mm, cm, mm}, u"1"},
    {"Disco", 9, {u"300", u"0", u"2,5"}, {mm, mm, cm}, u"6"},
    {"Esfera", 10, {u"0,5", u"0", u"0"}, {pulg, mm, mm}, u"100"},
    {"Tubo", 11, {u"2", u"0,125", u"10"}, {pulg, pulg, pie}, u"2"},
};
static_assert(std::size(Calculos) == calculo::CantFormas);

// The inputs as the main window gives them, the pipe lists' choice included for every shape.
calculo::DatosCalculo Datos(const Calculo& fila) {
    calculo::DatosCalculo datos;
    datos.medidas = fila.medidas;
    datos.unidades = fila.unidades;
    datos.cantidad = fila.piezas;
    datos.forma = fila.forma;
    datos.material = MaterialElegido;
    datos.pesosEspecificos = Materiales.MatPesoEsp;
    datos.nominal = NominalElegido;
    datos.cedula = CedulaElegida;
    datos.grupoInicio = Canios.GrupoInicio;
    datos.diametrosExteriores = Canios.CanioDiamExt;
    datos.espesores = Canios.CanioEspesor;
    datos.unidadPeso = Kg;
    datos.separador = u',';
    return datos;
}

// The outer diameter and wall a calculation reads for the pipe.
std::optional<std::array<double, 2>> CanioLeido(const calculo::DatosCalculo& datos) {
    const std::optional<std::size_t> fila = calculo::FilaCanio(datos);
    if (!fila) {
        return std::nullopt;
    }
    return std::array{datos.diametrosExteriores[*fila], datos.espesores[*fila]};
}

class LineaDeUnCalculo : public testing::TestWithParam<Calculo> {};

TEST_P(LineaDeUnCalculo, VuelveALosMismosDatosYPesaLoMismo) {
    const Calculo& fila = GetParam();
    const calculo::DatosCalculo datos = Datos(fila);
    const std::optional<calculo::Peso> peso = calculo::CalculaPesoExacto(datos, {});
    ASSERT_TRUE(peso);
    ASSERT_GT(peso->gramos, 0);

    const LineaCotizacion linea = LineaDeCalculo(datos, *peso, Materiales, Canios);
    EXPECT_EQ(linea.material, (Material{u"Acero Inoxidable 304", u"S30400", u"1.4301", 7.85}));
    if (fila.forma == calculo::FormaCanio) {
        EXPECT_EQ(linea.canio, CanioElegido);
    } else {
        EXPECT_FALSE(linea.canio);
    }
    EXPECT_EQ(linea.gramos, peso->gramos);
    EXPECT_TRUE(linea.precio.empty());

    const calculo::DatosCalculo vuelta = DatosDeLinea(linea, linea.piezas);
    EXPECT_EQ(vuelta.forma, fila.forma);
    for (std::size_t ranura = 0; ranura < fila.medidas.size(); ++ranura) {
        EXPECT_EQ(ConSeparador(vuelta.medidas[ranura], datos.separador), fila.medidas[ranura])
            << "slot " << ranura + 1;
    }
    EXPECT_EQ(vuelta.unidades, fila.unidades);
    EXPECT_EQ(ConSeparador(vuelta.cantidad, datos.separador), fila.piezas);
    EXPECT_EQ(vuelta.pesosEspecificos[static_cast<std::size_t>(vuelta.material)],
              datos.pesosEspecificos[MaterialElegido]);
    if (fila.forma == calculo::FormaCanio) {
        EXPECT_EQ(CanioLeido(vuelta), CanioLeido(datos));
    }
    const std::optional<calculo::Peso> otraVez = calculo::CalculaPesoExacto(vuelta, {});
    ASSERT_TRUE(otraVez);
    EXPECT_EQ(otraVez->gramos, peso->gramos);
}

INSTANTIATE_TEST_SUITE_P(Tabla, LineaDeUnCalculo, testing::ValuesIn(Calculos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The size a price goes with: the section in mm whatever unit it was typed in, without the
// length the pieces are cut to; a pipe by its labels, a profile by its catalogue size.
TEST(MedidaDeSeccion, ElCorteSinElLargo) {
    calculo::DatosPerfil angulo;
    angulo.tipo = calculo::TipoPerfil::AnguloIgual;
    angulo.medidas = {u"2", u"", u"0.5", u"", u"", u"", u"", u"6"};
    angulo.unidades = {pulg, mm, cm, mm, mm, mm, mm, m};
    const std::pair<LineaCotizacion, std::u16string> casos[] = {
        {Linea(Acero304, BarraRedonda, {u"25", u"0", u"6"}, {mm, mm, m}), u"25 mm"},
        {Linea(Acero304, BarraRedonda, {u"2.5", u"0", u"3000"}, {cm, mm, mm}), u"25 mm"},
        {Linea(Acero304, BarraRedonda, {u"1", u"0", u"1"}, {pulg, mm, m}), u"25.399 mm"},
        {Linea(Acero304, Tubo, {u"40", u"2", u"6"}, {mm, mm, m}), u"40 x 2 mm"},
        {Linea(Acero304, Chapa, {u"1", u"1.25", u"2.5"}, {mm, m, m}), u"1 x 1250 mm"},
        {Linea(Cobre, Esfera, {u"10", u"0", u"0"}), u"10 mm"},
        {LineaDeCanio(Acero304, u"6"), u"1/2\" (0.840\") 40 - STD (2.77 mm)"},
        {LineaDeUpn(Acero304, u"6"), u"UPN 100"},
        {LineaPerfil(Acero304, angulo), u"50.798 x 5 mm"},
    };
    for (const auto& [linea, medida] : casos) {
        EXPECT_EQ(MedidaDeSeccion(linea), medida);
    }
}

}  // namespace
}  // namespace cotizacion
