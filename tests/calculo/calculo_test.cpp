// The calculate action from texts and selections to the shown weight: every shape and kind,
// the unit factors, the geometry warning of ring, tube and pipe, every way it fails, and a weight
// shown with its unit where its unit shows too little of it.
#include "calculo/calculo.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "datos_calculo.h"
#include "impresion.h"
#include "impresion_calculo.h"
#include "numeros/unidades.h"

namespace calculo {
namespace {

using namespace prueba;
using pruebas::Entrecomillado;

// One row of the success table. The text in resultado is compared character by character,
// including the blanks that pad it on the left to ten characters, so a change in the padding
// breaks these rows even when the figure is right.
struct Calculo {
    const char* nombre;
    DatosCalculo datos;
    std::u16string resultado;  // expected figures worked out by hand
};

// The call with fila.datos reaches the DatosCalculo printer through argument-dependent lookup. The
// row printers in this unnamed namespace hide that one from ordinary lookup, so the namespace of
// the argument is what brings it in.
void PrintTo(const Calculo& fila, std::ostream* salida) {
    *salida << fila.nombre << ": ";
    PrintTo(fila.datos, salida);
    *salida << ", resultado " << Entrecomillado(fila.resultado);
}

const Calculo Calculos[] = {
    {"AlambreDosMmCienMetros", Datos(Alambre, {u"2", u"0", u"100"}, {mm, mm, m}), u"     2.466"},
    {"AroEnGramos", Datos(Aro, {u"100", u"60", u"10"}, {mm, mm, mm}, g), u"   394.584"},
    {"AroSinAgujeroPesaComoDisco", Datos(Aro, {u"100", u"0", u"10"}, {mm, mm, mm}, g),
     u"   616.538"},
    {"BarraCuadrada", Datos(BarraCuadrada, {u"20", u"0", u"2"}, {mm, mm, m}), u"     6.280"},
    {"BarraHexagonalUsa0866025", Datos(BarraHexagonal, {u"10", u"0", u"1"}, {mm, mm, m}),
     u"     0.680"},
    {"BarraHexagonalEnGramos", Datos(BarraHexagonal, {u"10", u"0", u"1"}, {mm, mm, m}, g),
     u"   679.830"},
    {"BarraOctogonalUsa082842", Datos(BarraOctogonal, {u"10", u"0", u"1"}, {mm, mm, m}, g),
     u"   650.310"},
    {"BarraRectangular", Datos(BarraRectangular, {u"10", u"20", u"1000"}), u"     1.570"},
    {"BarraRedondaDiezMmUnMetro", Datos(BarraRedonda, {u"10", u"0", u"1"}, {mm, mm, m}),
     u"     0.617"},
    {"CanioTomaDiametroYParedDelCatalogo",
     ConCanio(Datos(CanioEstandard, {u"999", u"999", u"6"}, {mm, mm, m}), 1, 0), u"     7.595"},
    {"Chapa", Datos(Chapa, {u"3", u"1000", u"2"}, {mm, mm, m}), u"    47.100"},
    {"DiscoEnGramos", Datos(Disco, {u"100", u"0", u"10"}, {mm, mm, mm}, g), u"   616.538"},
    {"EsferaSoloUsaLaPrimeraMedida",
     ConCantidad(Datos(Esfera, {u"10", u"999", u"5e3"}, {mm, mm, mm}, g), u"2"), u"     8.221"},
    {"Tubo", Datos(Tubo, {u"50", u"5", u"2"}, {mm, mm, m}), u"    11.098"},
    {"TuboConParedMitadPesaComoBarra", Datos(Tubo, {u"10", u"5", u"1"}, {mm, mm, m}),
     u"     0.617"},
    {"CantidadFraccionaria",
     ConCantidad(Datos(BarraRedonda, {u"10", u"0", u"1"}, {mm, mm, m}), u"2.5"), u"     1.541"},
    {"CantidadCero", ConCantidad(Datos(BarraRedonda, {u"10", u"0", u"1"}, {mm, mm, m}), u"0"),
     u"     0.000"},
    {"CantidadNegativaDaPesoNegativo",
     ConCantidad(Datos(BarraRedonda, {u"10", u"0", u"1"}, {mm, mm, m}), u"-1"), u"    -0.617"},
    {"LargoNegativoDaPesoNegativo", Datos(BarraRedonda, {u"10", u"0", u"-1"}, {mm, mm, m}),
     u"    -0.617"},
    {"NegativoQueRedondeaACeroSinSigno", Datos(BarraRedonda, {u"1", u"0", u"-1"}), u"     0.000"},
    {"NegativoDeMilesimasConSigno", Datos(BarraRedonda, {u"1", u"0", u"-1"}, {mm, mm, mm}, g),
     u"    -0.006"},
    {"ResultadoEnFormaExponencial",
     ConMaterial(Datos(Chapa, {u"1.5e10", u"1e10", u"1000"}, {mm, mm, mm}, g), Unitario),
     u"   1.5E020"},
    {"ComaComoSeparador",
     ConSeparador(Datos(BarraRedonda, {u"10,0", u"0", u"1"}, {mm, mm, m}), u','), u"     0,617"},
    {"PulgadaEs25399Mm",
     ConMaterial(Datos(Chapa, {u"1", u"1", u"1000"}, {pulg, mm, mm}, g), Unitario), u"    25.399"},
    {"PieEs304794Mm", ConMaterial(Datos(Chapa, {u"1", u"1", u"1000"}, {pie, mm, mm}, g), Unitario),
     u"   304.794"},
    {"YardaEs914382Mm",
     ConMaterial(Datos(Chapa, {u"1", u"1", u"1000"}, {yarda, mm, mm}, g), Unitario), u"   914.382"},
    {"CentimetroYMetro", ConMaterial(Datos(Chapa, {u"1", u"1", u"1"}, {cm, m, mm}, g), Unitario),
     u"    10.000"},
    {"UnidadesDistintasEnCadaMedida",
     ConMaterial(Datos(Chapa, {u"1", u"1", u"1"}, {pulg, pie, yarda}, g), Unitario), u"  7078.654"},
    {"MilGramosEnLibras",
     ConMaterial(Datos(Chapa, {u"100", u"100", u"100"}, {mm, mm, mm}, Libras), Unitario),
     u"     2.205"},
    {"LibraEs00022048", ConMaterial(Datos(Chapa, {u"1", u"1", u"1"}, {m, m, m}, Libras), Unitario),
     u"  2204.800"},
};

class CalculoDePeso : public testing::TestWithParam<Calculo> {};

// Warnings are counted apart from the text because a refused geometry also shows 0.000; without
// the counter, CantidadCero could pass for the wrong reason.
TEST_P(CalculoDePeso, MuestraElPesoSinAvisar) {
    const Calculo& fila = GetParam();
    int avisos = 0;
    EXPECT_EQ(CalculaPeso(fila.datos, [&] { ++avisos; }), fila.resultado);
    EXPECT_EQ(avisos, 0);
}

// GoogleTest puts this text into the test name, where it accepts letters, digits and underscores
// and no repeats within the suite.
INSTANTIATE_TEST_SUITE_P(Tabla, CalculoDePeso, testing::ValuesIn(Calculos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// With every dimension "0" and one piece, as after a shape change, every shape weighs zero.
class TodoCero : public testing::TestWithParam<int> {};

// The tube passes the geometry check here, since a zero wall fits a zero diameter. The standard
// pipe still reads 10.3 and 1.73 mm from the tables and weighs zero because its length is zero.
TEST_P(TodoCero, PesaCero) {
    int avisos = 0;
    EXPECT_EQ(CalculaPeso(Datos(GetParam(), {u"0", u"0", u"0"}), [&] { ++avisos; }), u"     0.000");
    EXPECT_EQ(avisos, 0);
}

// Range leaves out its end, so the shapes run from 0 to CantFormas - 1; CantFormas itself is a
// failure row in Fallos.
INSTANTIATE_TEST_SUITE_P(CadaForma, TodoCero, testing::Range(0, CantFormas));

// Kinds that belong to no shape compute nothing: zero, and the material is not looked up.
class TipoSinForma : public testing::TestWithParam<std::int32_t> {};

// Material -1 makes a calculation fail when it is looked up, as MaterialNegativo shows, so getting
// 0.000 here proves that the lookup was not made.
TEST_P(TipoSinForma, PesaCeroSinMirarElMaterial) {
    const auto tipo = static_cast<TipoCalculo>(GetParam());
    const DatosCalculo datos = ConMaterial(Datos(BarraRedonda, {u"10", u"10", u"10"}), -1);
    EXPECT_EQ(CalculaPesoDeTipo(tipo, datos, [] {}), u"     0.000");
}

// The second text is not a number. Getting no result instead of zero shows that the dimensions are
// read even for a kind that has no formula.
TEST_P(TipoSinForma, IgualLeeLosTextos) {
    const auto tipo = static_cast<TipoCalculo>(GetParam());
    EXPECT_EQ(CalculaPesoDeTipo(tipo, Datos(BarraRedonda, {u"10", u"x", u"10"}), [] {}),
              std::nullopt);
}

// A minus sign is not allowed in a test name, so -1 becomes TipoMenos1 while 5 becomes Tipo5.
INSTANTIATE_TEST_SUITE_P(Tipos, TipoSinForma, testing::Values(5, 8, 11, -1), [](const auto& info) {
    return (info.param < 0 ? "TipoMenos" : "Tipo") + std::to_string(std::abs(info.param));
});

// Walls that do not fit the outer diameter: one warning, then the action shows zero.
struct GeometriaInvalida {
    const char* nombre;
    DatosCalculo datos;
};

void PrintTo(const GeometriaInvalida& fila, std::ostream* salida) {
    *salida << fila.nombre << ": ";
    PrintTo(fila.datos, salida);
}

// The third dimension is above zero in these rows, so the zero shown comes from the refused wall
// and not from an empty volume. A wall of 5.001 needs 10.002 mm of a 10 mm tube, just past the
// wall of 5 that Calculos accepts as a solid bar. The pipe takes row 2 + 2 = 4 of the tables: a 20
// mm wall in a diameter of 21.3.
const GeometriaInvalida Geometrias[] = {
    {"AroInteriorMayorQueExterior", Datos(Aro, {u"50", u"80", u"10"})},
    {"AroInteriorNegativo", Datos(Aro, {u"10", u"-5", u"10"})},
    {"AroExteriorNegativo", Datos(Aro, {u"-10", u"0", u"10"})},
    {"TuboParedMayorQueLaMitad", Datos(Tubo, {u"10", u"5.001", u"1000"})},
    {"TuboParedNegativa", Datos(Tubo, {u"10", u"-1", u"1000"})},
    {"CanioConParedDemasiadoGruesa", ConCanio(Datos(CanioEstandard, {u"0", u"0", u"1"}), 1, 2)},
};

// The plain TEST further down shares this suite name but not this fixture. The two do not clash
// because the parameterized suite is registered with its prefix, as Tabla/GeometriaDeTubo.
class GeometriaDeTubo : public testing::TestWithParam<GeometriaInvalida> {};

TEST_P(GeometriaDeTubo, AvisaUnaVezYMuestraCero) {
    int avisos = 0;
    // A refused geometry is still a finished calculation: it yields the text of a zero weight,
    // where the rows of Fallos yield nullopt.
    EXPECT_EQ(CalculaPeso(GetParam().datos, [&] { ++avisos; }), u"     0.000");
    EXPECT_EQ(avisos, 1);
}

INSTANTIATE_TEST_SUITE_P(Tabla, GeometriaDeTubo, testing::ValuesIn(Geometrias),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The wall is refused first, since 10 - 2 * 6 is negative, and the weight unit fails afterwards.
// The warning has then already been given, so a caller can get one warning and still no result.
TEST(GeometriaDeTubo, UnErrorPosteriorIgualTerminaSinResultado) {
    DatosCalculo datos = Datos(Tubo, {u"10", u"6", u"1000"});
    // CantUnidadesPeso is the first index past the table of weight units.
    datos.unidadPeso = numeros::CantUnidadesPeso;
    int avisos = 0;
    EXPECT_EQ(CalculaPeso(datos, [&] { ++avisos; }), std::nullopt);
    EXPECT_EQ(avisos, 1);
}

// Every failure of the action: no result and no warning.
struct Fallo {
    const char* nombre;
    DatosCalculo datos;
};

void PrintTo(const Fallo& fila, std::ostream* salida) {
    *salida << fila.nombre << ": ";
    PrintTo(fila.datos, salida);
}

// A valid calculation, so that a row built on it fails because of the one thing it changes.
DatosCalculo Redonda() {
    return Datos(BarraRedonda, {u"10", u"0", u"1000"});
}

// Works on its own copy and returns it, for changes that have no helper in datos_calculo.h. The
// callable must take its argument by reference, or the change is lost.
template <typename Cambio>
DatosCalculo Cambia(DatosCalculo datos, Cambio cambio) {
    cambio(datos);
    return datos;
}

// The table fields of DatosCalculo are spans, so they point at these vectors without owning them.
// Both vectors must outlive the rows and be defined before Fallos, which takes the spans while it
// is being initialised. Here, the start 2147483647 plus row 1 no longer fits an int32.
const std::vector<std::int32_t> InicioAlTope{std::numeric_limits<std::int32_t>::max()};
// With nominal 0 and row 1 the position is 0 + 1 = 1, which exists among the five diameters but
// not in this list of one wall.
const std::vector<double> UnEspesor{1.73};

// Texts fail even in a dimension the shape does not use, and so do units. 1e306 m reads well but
// is 1e309 mm, past the largest double of about 1.8e308. Nominal 1 with row 3 asks for position 2
// + 3 = 5, one past the last pipe row. MaterialFueraDeLaTablaEnElCanio pairs a bad material with
// the wall that does not fit: no warning may come, so the material has to be looked up before the
// geometry is checked.
const Fallo Fallos[] = {
    {"TextoInvalidoEnMedida1", Datos(BarraRedonda, {u"12,5", u"0", u"1000"})},
    {"TextoInvalidoEnMedidaQueLaFormaNoUsa", Datos(Esfera, {u"10", u"abc", u"0"})},
    {"MedidaVacia", Datos(BarraRedonda, {u"10", u"0", u""})},
    {"CantidadInvalida", ConCantidad(Redonda(), u"1 000")},
    {"CantidadVacia", ConCantidad(Redonda(), u"")},
    {"ExponenteDemasiadoLargo", Datos(BarraRedonda, {u"1e5000", u"0", u"1000"})},
    {"NumeroFueraDeUnDouble", Datos(BarraRedonda, {u"1e400", u"0", u"1000"})},
    {"CantidadFueraDeUnDouble", ConCantidad(Redonda(), u"1e400")},
    {"UnidadLlevaFueraDeUnDouble", Datos(BarraRedonda, {u"10", u"0", u"1e306"}, {mm, mm, m})},
    {"ProductoFueraDeUnDouble", Datos(Chapa, {u"1e300", u"1e300", u"1"})},
    {"UnidadNegativa", Datos(BarraRedonda, {u"10", u"0", u"1000"}, {-1, mm, mm})},
    {"UnidadSeisEnMedidaQueLaFormaNoUsa", Datos(Esfera, {u"10", u"0", u"0"}, {mm, mm, 6})},
    {"FormaNegativa", Datos(-1, {u"10", u"0", u"1000"})},
    {"FormaDoce", Datos(CantFormas, {u"10", u"0", u"1000"})},
    {"MaterialNegativo", ConMaterial(Redonda(), -1)},
    {"MaterialFueraDeLaTabla", ConMaterial(Redonda(), 2)},
    {"MaterialFueraDeLaTablaEnElCanio",
     ConMaterial(ConCanio(Datos(CanioEstandard, {u"0", u"0", u"1"}), 1, 2), 2)},
    {"NominalNegativo", ConCanio(Datos(CanioEstandard, {u"0", u"0", u"1"}), -1, 0)},
    {"NominalFueraDeLaTabla", ConCanio(Datos(CanioEstandard, {u"0", u"0", u"1"}), 2, 0)},
    {"FilaNegativa", ConCanio(Datos(CanioEstandard, {u"0", u"0", u"1"}), 0, -1)},
    {"FilaFueraDeLaTabla", ConCanio(Datos(CanioEstandard, {u"0", u"0", u"1"}), 1, 3)},
    {"FilaSinEspesor", Cambia(ConCanio(Datos(CanioEstandard, {u"0", u"0", u"1"}), 0, 1),
                              [](DatosCalculo& d) { d.espesores = UnEspesor; })},
    {"SumaDeFilaDesbordaInt32", Cambia(ConCanio(Datos(CanioEstandard, {u"0", u"0", u"1"}), 0, 1),
                                       [](DatosCalculo& d) { d.grupoInicio = InicioAlTope; })},
    {"UnidadDePesoNegativa", Datos(BarraRedonda, {u"10", u"0", u"1000"}, {mm, mm, mm}, -1)},
    {"UnidadDePesoTres", Datos(BarraRedonda, {u"10", u"0", u"1000"}, {mm, mm, mm}, 3)},
};

class FalloDelCalculo : public testing::TestWithParam<Fallo> {};

TEST_P(FalloDelCalculo, TerminaSinResultado) {
    int avisos = 0;
    EXPECT_EQ(CalculaPeso(GetParam().datos, [&] { ++avisos; }), std::nullopt);
    EXPECT_EQ(avisos, 0);
}

INSTANTIATE_TEST_SUITE_P(Tabla, FalloDelCalculo, testing::ValuesIn(Fallos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The weight as numbers: the formula's grams, and the same grams in the chosen unit as the
// action shows them.
TEST(CalculaPesoExacto, DaLosGramosYElPesoQueSeMuestra) {
    // The same bar as Redonda(), but in pounds, so the last check can compare two weight units
    // over equal grams.
    const DatosCalculo datos = Datos(BarraRedonda, {u"10", u"0", u"1000"}, {mm, mm, mm}, Libras);
    // An empty callback will do, as a round bar has no wall to warn about.
    const std::optional<Peso> peso = CalculaPesoExacto(datos, {});
    ASSERT_TRUE(peso);
    EXPECT_EQ(peso->gramos, barras(10, 0, 1000, 1, 7.85));
    // enUnidad is compared with an optional, so this also fails if the conversion gives nullopt.
    EXPECT_EQ(peso->enUnidad, GramosEnUnidad(peso->gramos, Libras));
    EXPECT_EQ(MuestraPeso(peso->enUnidad, u'.'), CalculaPeso(datos, {}));
    EXPECT_EQ(CalculaPesoExacto(Redonda(), {})->enUnidad, GramosEnUnidad(peso->gramos, Kg));
}

TEST(GramosEnUnidad, FueraDeLaTablaNoDaNada) {
    EXPECT_EQ(GramosEnUnidad(1000, Kg), 1.0);
    // The factor is widened before it is multiplied, so the product is rounded to double once, at
    // the end; the expected value has to follow the same steps to match to the last bit.
    EXPECT_EQ(GramosEnUnidad(1000, Libras),
              static_cast<double>(static_cast<long double>(0.0022048) * 1000));
    EXPECT_EQ(GramosEnUnidad(1000, -1), std::nullopt);
    EXPECT_EQ(GramosEnUnidad(1000, numeros::CantUnidadesPeso), std::nullopt);
}

// A weight with its unit: below what its unit shows, it is given in grams where they show it.
struct PesoConUnidad {
    const char* nombre;
    double gramos;
    int unidad;
    char16_t separador;
    std::u16string texto;
};

// The separator is passed as a view of one character because a lone char16_t has no readable
// output on a narrow stream.
void PrintTo(const PesoConUnidad& fila, std::ostream* salida) {
    *salida << fila.nombre << ": " << fila.gramos << " g, unidad " << fila.unidad << ", separador "
            << Entrecomillado({&fila.separador, 1}) << ", texto " << Entrecomillado(fila.texto);
}

// The choice depends on what three decimals show. 0.5 g is 0.0005 Kg and rounds up to 0.001, so it
// stays in kilos; 0.1 g would show 0.000 Kg and is given in grams as well. In pounds, 0.2 g is
// 0.00044 and falls below, while 0.25 g is 0.00055 and shows 0.001. 0.0004 g shows as zero even in
// grams, so grams become the limit named. An exact zero is printed plainly.
const PesoConUnidad PesosConUnidad[] = {
    {"KilosSinRelleno", 2500, Kg, u'.', u"2.500 Kg"},
    {"UnaMilesimaDeKilo", 1, Kg, u'.', u"0.001 Kg"},
    {"MediaMilesimaDeKiloSubeAUnaMilesima", 0.5, Kg, u'.', u"0.001 Kg"},
    {"MenosDeMediaMilesimaDeKiloEnGramos", 0.1, Kg, u'.', u"menos de 0.001 Kg (0.100 g)"},
    {"MenosDeUnaMilesimaConComa", 0.1, Kg, u',', u"menos de 0,001 Kg (0,100 g)"},
    {"MenosDeUnaMilesimaDeLibraEnGramos", 0.2, Libras, u'.', u"menos de 0.001 Libras (0.200 g)"},
    {"UnaMilesimaDeLibra", 0.25, Libras, u'.', u"0.001 Libras"},
    {"GramosQueRedondeanACeroDesdeKilos", 0.0004, Kg, u'.', u"menos de 0.001 g"},
    {"GramosQueRedondeanACero", 0.0004, g, u',', u"menos de 0,001 g"},
    {"MediaMilesimaDeGramo", 0.0005, g, u'.', u"0.001 g"},
    {"CeroEsCero", 0, Kg, u'.', u"0.000 Kg"},
};

class MuestraConUnidad : public testing::TestWithParam<PesoConUnidad> {};

TEST_P(MuestraConUnidad, DiceElPesoConSuUnidad) {
    const PesoConUnidad& fila = GetParam();
    // The dereference needs unidad to be a valid weight unit, because GramosEnUnidad gives nullopt
    // outside its table.
    const Peso peso{fila.gramos, *GramosEnUnidad(fila.gramos, fila.unidad)};
    // Both sides are quoted first so that a failure prints readable text.
    EXPECT_EQ(Entrecomillado(MuestraPesoConUnidad(peso, fila.unidad, fila.separador)),
              Entrecomillado(fila.texto));
}

INSTANTIATE_TEST_SUITE_P(Tabla, MuestraConUnidad, testing::ValuesIn(PesosConUnidad),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace calculo
