// From a weight to a length: hand-worked lengths, the round trip through the calculate action
// for every shape, length unit and weight unit, the whole pieces of a typed length, and every
// reason for no answer.
#include "calculo/largo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <variant>

#include "datos_calculo.h"
#include "impresion.h"
#include "impresion_calculo.h"
#include "numeros/numeros.h"

namespace calculo {
namespace {

using namespace prueba;
using pruebas::Entrecomillado;

// A flat bar 10 mm by 100 mm of specific weight 1: one gram for each millimetre of length.
DatosCalculo GramoPorMm(int unidadLargo, std::u16string largo = u"0") {
    // 10 * 100 * 1 / 1000 * 1 = 1 g, so in the rows below a weight in grams is also the length in
    // millimetres. With metres as the length unit, 2500 g becomes 2.5.
    return ConMaterial(
        ConCantidad(Datos(Chapa, {u"10", u"100", std::move(largo)}, {mm, mm, unidadLargo}, g),
                    u"1"),
        Unitario);
}

// Unwraps an answer that the test expects to exist. If there is none, it records a failure and
// returns an empty answer, so the caller's own ASSERT_TRUE stops the test there.
RespuestaLargo Respuesta(const DatosCalculo& datos, std::u16string_view peso) {
    const auto respuesta = LargoParaPeso(datos, peso);
    if (const auto* motivo = std::get_if<SinRespuesta>(&respuesta)) {
        // ADD_FAILURE is used because the fatal assertions of GoogleTest work only in functions
        // that return void.
        ADD_FAILURE() << "no answer, reason " << static_cast<int>(*motivo);
        return {};
    }
    return std::get<RespuestaLargo>(respuesta);
}

// The calculate action's weight with the third dimension and the piece count given.
Peso PesoCon(DatosCalculo datos, std::u16string largo, std::u16string cantidad) {
    datos.medidas[2] = std::move(largo);
    datos.cantidad = std::move(cantidad);
    // value() throws if the calculation fails, which GoogleTest reports as a failure of the
    // running test.
    return CalculaPesoExacto(datos, {}).value();
}

// One weight and the length that answers it. The length is the shortest one, in thousandths of its
// unit, whose pieces weigh at least the weight asked.
struct LargoConocido {
    const char* nombre;
    DatosCalculo datos;
    std::u16string peso;
    std::u16string largo;         // worked out by hand
    std::u16string pesoMostrado;  // what the pieces of that length weigh, as the result shows it
};

void PrintTo(const LargoConocido& fila, std::ostream* salida) {
    *salida << fila.nombre << ": ";
    PrintTo(fila.datos, salida);
    *salida << ", peso " << Entrecomillado(fila.peso);
}

// An exact answer is not pushed up: 2500 g gives 2500.000. With four pieces the weight is shared
// out, 2500 / 4 = 625 mm each. 2.735 yards weigh 2.735 * 914.382 = 2500.835 g, the first
// thousandth that reaches 2500. A weight of 0.0001 g needs less than a thousandth of a millimetre
// and still gets 0.001.
const LargoConocido LargosConocidos[] = {
    {"MilimetrosExactos", GramoPorMm(mm), u"2500", u"2500.000", u"  2500.000"},
    {"Metros", GramoPorMm(m), u"2500", u"2.500", u"  2500.000"},
    // 2500 / 25.399 = 98.42907...: 98.429 inches weigh 2499.98 g, too little.
    {"PulgadasRedondeadasHaciaArriba", GramoPorMm(pulg), u"2500", u"98.430", u"  2500.024"},
    // 2500 / 914.382 = 2.734082...
    {"Yardas", GramoPorMm(yarda), u"2500", u"2.735", u"  2500.835"},
    {"EntreLasPiezas", ConCantidad(GramoPorMm(mm), u"4"), u"2500", u"625.000", u"  2500.000"},
    {"ConComa", ConSeparador(GramoPorMm(mm), u','), u"2500,5", u"2500,500", u"  2500,500"},
    {"UnaMilesimaComoMinimo", GramoPorMm(mm), u"0.0001", u"0.001", u"     0.001"},
    // The estimate from one millimetre's weight asks for one thousandth more than needed.
    {"MasCortoQueLaEstimacion",
     ConMaterial(ConCantidad(Datos(Disco, {u"0.0610051", u"0", u"0"}, {mm, mm, mm}, Libras), u"8"),
                 Unitario),
     u"13092.2", u"253940093864.204", u" 13092.200"},
    // 25 kg of steel bar 20 mm across: 2.4661502 kg a metre, 10.13726 m.
    {"VeinticincoKilosDeBarraRedonda", Datos(BarraRedonda, {u"20", u"0", u"0"}, {mm, mm, m}), u"25",
     u"10.138", u"    25.002"},
};

class LargoParaUnPeso : public testing::TestWithParam<LargoConocido> {};

// Checks the text of the length and the weight that goes with it, since the weight has to belong
// to the rounded length and not to the one asked for.
TEST_P(LargoParaUnPeso, DaElLargoRedondeadoHaciaArriba) {
    const LargoConocido& fila = GetParam();
    const RespuestaLargo respuesta = Respuesta(fila.datos, fila.peso);
    ASSERT_TRUE(respuesta.largo);
    EXPECT_EQ(Entrecomillado(respuesta.largo->texto), Entrecomillado(fila.largo));
    EXPECT_EQ(Entrecomillado(MuestraPeso(respuesta.largo->peso.enUnidad, fila.datos.separador)),
              Entrecomillado(fila.pesoMostrado));
    EXPECT_FALSE(respuesta.piezas);  // the third dimension is "0"
}

INSTANTIATE_TEST_SUITE_P(Tabla, LargoParaUnPeso, testing::ValuesIn(LargosConocidos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// One calculation of each shape but the sphere, three pieces, nothing in the third dimension.
struct FormaConMedidas {
    const char* nombre;
    DatosCalculo datos;
};

void PrintTo(const FormaConMedidas& fila, std::ostream* salida) {
    *salida << fila.nombre << ": ";
    PrintTo(fila.datos, salida);
}

// The third dimension is "0" because it is the one being solved for; the round trip later puts the
// answer in its place.
DatosCalculo TresPiezas(int forma, std::u16string medida1, std::u16string medida2) {
    return ConCantidad(Datos(forma, {std::move(medida1), std::move(medida2), u"0"}), u"3");
}

// The sphere is left out because its answer has no length. The pipe ignores its typed zeros and
// reads table row 2 + 1 = 3, 21.3 mm with a wall of 3.73.
const FormaConMedidas Formas[] = {
    {"Alambre", TresPiezas(Alambre, u"2", u"0")},
    {"Aro", TresPiezas(Aro, u"100", u"60")},
    {"BarraCuadrada", TresPiezas(BarraCuadrada, u"20", u"0")},
    {"BarraHexagonal", TresPiezas(BarraHexagonal, u"10", u"0")},
    {"BarraOctogonal", TresPiezas(BarraOctogonal, u"10", u"0")},
    {"BarraRectangular", TresPiezas(BarraRectangular, u"10", u"20")},
    {"BarraRedonda", TresPiezas(BarraRedonda, u"20", u"0")},
    {"CanioEstandard", ConCanio(TresPiezas(CanioEstandard, u"0", u"0"), 1, 1)},
    {"Chapa", TresPiezas(Chapa, u"3", u"1000")},
    {"Disco", TresPiezas(Disco, u"100", u"0")},
    {"Tubo", TresPiezas(Tubo, u"50", u"5")},
};

// For every length unit and weight unit: the answer is what the calculate action gives for it,
// never less than asked, and one thousandth shorter would be.
class VueltaPorElCalculo : public testing::TestWithParam<FormaConMedidas> {};

// Runs 6 length units by 3 weight units by 3 weights, 54 cases for each shape. The checks bound
// the answer from both sides: it weighs enough, and the next shorter one does not.
TEST_P(VueltaPorElCalculo, NuncaPesaMenosYUnaMilesimaMenosSi) {
    for (int unidadLargo = mm; unidadLargo <= yarda; ++unidadLargo) {
        for (int unidadPeso = Kg; unidadPeso <= Libras; ++unidadPeso) {
            for (const std::u16string peso : {u"0.002", u"25", u"12345.678"}) {
                // A fresh copy for each case, since the parameter is shared and const.
                DatosCalculo datos = GetParam().datos;
                datos.unidades[2] = unidadLargo;
                datos.unidadPeso = unidadPeso;
                SCOPED_TRACE(testing::Message() << "length unit " << unidadLargo << ", weight unit "
                                                << unidadPeso << ", " << Entrecomillado(peso));
                const RespuestaLargo respuesta = Respuesta(datos, peso);
                ASSERT_TRUE(respuesta.largo);
                const std::u16string& largo = respuesta.largo->texto;
                // The shortest answer, such as 0.001, has five characters; the check also keeps
                // the index on the next line inside the text.
                ASSERT_GE(largo.size(), 5U);
                // A point in the fourth place from the end means exactly three decimals.
                EXPECT_EQ(largo[largo.size() - 4], u'.');

                // Copying character by character is enough here because the weights hold only
                // digits and a point.
                const double buscado = std::stod(std::string(peso.begin(), peso.end()));
                // The answer's own text goes back through the calculation with the three pieces
                // that TresPiezas set; another count would give another weight.
                const Peso conElLargo = PesoCon(datos, largo, u"3");
                // Exact equality: the weight in the answer must come from the length as written,
                // after rounding.
                EXPECT_EQ(conElLargo.enUnidad, respuesta.largo->peso.enUnidad);
                EXPECT_EQ(conElLargo.gramos, respuesta.largo->peso.gramos);
                EXPECT_GE(conElLargo.enUnidad, buscado);
                // One thousandth less, shown by the number rules.
                const long double milesimas =
                    numeros::CuentaEnUltimaCifra(numeros::LeeNumero(largo, u'.').value(), 3);
                // 0.001 is the least length given, so it has no shorter answer to compare with.
                if (milesimas > 1) {
                    // For 10.138 there are 10138 thousandths, and the text tried here is 10.137.
                    const std::u16string unaMenos =
                        numeros::MuestraNumero((milesimas - 1) / 1000, 0, 3, u'.');
                    // Strictly less: if the shorter length also reached the weight, the answer
                    // would not be the shortest.
                    EXPECT_LT(PesoCon(datos, unaMenos, u"3").enUnidad, buscado)
                        << Entrecomillado(unaMenos);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CadaForma, VueltaPorElCalculo, testing::ValuesIn(Formas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The whole pieces of the typed length, or of the sphere, that the weight holds.
struct PiezasConocidas {
    const char* nombre;
    DatosCalculo datos;
    std::u16string peso;
    std::int64_t piezas;
    std::u16string pesoMostrado;
};

void PrintTo(const PiezasConocidas& fila, std::ostream* salida) {
    *salida << fila.nombre << ": ";
    PrintTo(fila.datos, salida);
    *salida << ", peso " << Entrecomillado(fila.peso);
}

// The count is rounded down: 10000 / 600 = 16.67 gives 16 pieces and 9600 g. A weight that fits
// exactly counts its last piece, so 1200 gives 2. Zero pieces is an answer in its own right, not a
// missing one. For the sphere, 2 / 0.5236 = 3.8 gives 3, which weigh 1.571 g.
const PiezasConocidas PiezasDeEjemplo[] = {
    {"DieciseisDeSeiscientos", GramoPorMm(mm, u"600"), u"10000", 16, u"  9600.000"},
    {"JustoDos", GramoPorMm(mm, u"600"), u"1200", 2, u"  1200.000"},
    {"NingunaCuandoUnaPesaMas", GramoPorMm(mm, u"600"), u"500", 0, u"     0.000"},
    {"EnMetros", GramoPorMm(m, u"0.6"), u"10000", 16, u"  9600.000"},
    // A sphere 10 mm across weighs 0.5236 g; the piece count and the third dimension do not
    // count.
    {"Esferas",
     ConMaterial(ConCantidad(Datos(Esfera, {u"10", u"0", u"0"}, {mm, mm, mm}, g), u"7"), Unitario),
     u"2", 3, u"     1.571"},
};

class PiezasEnterasDelPeso : public testing::TestWithParam<PiezasConocidas> {};

// Checks the count and its weight, then that one piece more goes past the weight asked, so a count
// that is too low fails as well.
TEST_P(PiezasEnterasDelPeso, CuentaLasQueNoPasanDelPeso) {
    const PiezasConocidas& fila = GetParam();
    const RespuestaLargo respuesta = Respuesta(fila.datos, fila.peso);
    ASSERT_TRUE(respuesta.piezas);
    EXPECT_EQ(respuesta.piezas->cantidad, fila.piezas);
    EXPECT_EQ(Entrecomillado(MuestraPeso(respuesta.piezas->peso.enUnidad, u'.')),
              Entrecomillado(fila.pesoMostrado));
    // Builds the text of one more piece, because PesoCon takes the count as typed text.
    const std::u16string unaMas = [&] {
        const std::string texto = std::to_string(fila.piezas + 1);
        return std::u16string(texto.begin(), texto.end());
    }();
    EXPECT_GT(PesoCon(fila.datos, fila.datos.medidas[2], unaMas).enUnidad,
              std::stod(std::string(fila.peso.begin(), fila.peso.end())));
    // The length is answered alongside the pieces, except for a sphere, which has no length to
    // give.
    EXPECT_EQ(respuesta.largo.has_value(), fila.datos.forma != Esfera);
}

INSTANTIATE_TEST_SUITE_P(Tabla, PiezasEnterasDelPeso, testing::ValuesIn(PiezasDeEjemplo),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A third dimension that is zero, negative or not a number removes the pieces but not the answer:
// Respuesta would record a failure if there were none. Letters in the diameter, by contrast, leave
// no answer at all.
TEST(PiezasEnterasDelPeso, SinLargoTecleadoNoHayPiezas) {
    for (const std::u16string largo : {u"0", u"-600", u"x"}) {
        EXPECT_FALSE(Respuesta(GramoPorMm(mm, largo), u"10000").piezas) << Entrecomillado(largo);
    }
}

// The dialog shows or hides the whole pieces by the rule before any weight is typed: the rule
// agrees with what the answers hold.
TEST(PiezasEnterasDelPeso, LaReglaDiceSiLaRespuestaLasTrae) {
    // The third dimension is "0", which for other shapes means no pieces; a sphere has them
    // regardless.
    const DatosCalculo esfera =
        ConMaterial(Datos(Esfera, {u"10", u"0", u"0"}, {mm, mm, mm}, g), Unitario);
    // conPiezas is the one expectation that both the rule and the answer must meet. "0.6" with a
    // comma as separator is not a number, so it counts as no length typed.
    const struct {
        const char* nombre;
        DatosCalculo datos;
        bool conPiezas;
    } casos[] = {
        {"LargoTecleado", GramoPorMm(mm, u"600"), true},
        {"LargoConComa", ConSeparador(GramoPorMm(mm, u"0,6"), u','), true},
        {"LargoConElOtroSeparador", ConSeparador(GramoPorMm(mm, u"0.6"), u','), false},
        {"LargoCero", GramoPorMm(mm, u"0"), false},
        {"LargoNegativo", GramoPorMm(mm, u"-600"), false},
        {"LargoDeLetras", GramoPorMm(mm, u"x"), false},
        {"EsferaSinTercerMedida", esfera, true},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(RespondePiezasEnteras(caso.datos), caso.conPiezas) << caso.nombre;
        // The weight has no decimals, so it reads the same with either separator and the typed
        // length alone decides the outcome.
        EXPECT_EQ(Respuesta(caso.datos, u"10000").piezas.has_value(), caso.conPiezas)
            << caso.nombre;
    }
}

// Every reason for no answer.
struct SinRespuestaEsperada {
    const char* nombre;
    DatosCalculo datos;
    std::u16string peso;
    SinRespuesta motivo;
};

void PrintTo(const SinRespuestaEsperada& fila, std::ostream* salida) {
    *salida << fila.nombre << ": ";
    PrintTo(fila.datos, salida);
    *salida << ", peso " << Entrecomillado(fila.peso);
}

// A round bar measured in metres with no length typed; it can be answered unless a row spoils one
// of its inputs.
DatosCalculo Redonda(std::u16string diametro = u"10") {
    return Datos(BarraRedonda, {std::move(diametro), u"0", u"0"}, {mm, mm, m});
}

// Where two reasons could apply, the rows fix which one is given. -1e400 is refused for its sign
// and not for its size, and 1e-400 counts as not positive because it becomes zero in a double.
// 1e12 g would need 1e12 mm, which is 13 figures plus 3 decimals. In the last row the length fits,
// but pieces of 1e-9 g would number 1e18, and that alone withholds the whole answer.
const SinRespuestaEsperada SinRespuestas[] = {
    {"PesoDeLetras", Redonda(), u"abc", SinRespuesta::PesoNoEsNumero},
    {"PesoVacio", Redonda(), u"", SinRespuesta::PesoNoEsNumero},
    {"PesoConOtroSeparador", Redonda(), u"2,5", SinRespuesta::PesoNoEsNumero},
    {"PesoCero", Redonda(), u"0", SinRespuesta::PesoNoPositivo},
    {"PesoNegativo", Redonda(), u"-5", SinRespuesta::PesoNoPositivo},
    {"PesoNegativoFueraDeUnDouble", Redonda(), u"-1e400", SinRespuesta::PesoNoPositivo},
    {"PesoQueEnUnDoubleEsCero", Redonda(), u"1e-400", SinRespuesta::PesoNoPositivo},
    {"DiametroVacio", Redonda(u""), u"5", SinRespuesta::DatoNoEsNumero},
    {"DiametroDeLetras", Redonda(u"x"), u"5", SinRespuesta::DatoNoEsNumero},
    {"CantidadVacia", ConCantidad(Redonda(), u""), u"5", SinRespuesta::DatoNoEsNumero},
    {"MaterialFueraDeLaTabla", ConMaterial(Redonda(), 2), u"5", SinRespuesta::DatoNoEsNumero},
    {"DiametroCero", Redonda(u"0"), u"5", SinRespuesta::SinPeso},
    {"CantidadCero", ConCantidad(Redonda(), u"0"), u"5", SinRespuesta::SinPeso},
    {"CantidadNegativa", ConCantidad(Redonda(), u"-1"), u"5", SinRespuesta::SinPeso},
    {"EsferaSinDiametro", Datos(Esfera, {u"0", u"0", u"0"}), u"5", SinRespuesta::SinPeso},
    {"TuboConParedDeMas", Datos(Tubo, {u"10", u"6", u"0"}), u"5", SinRespuesta::GeometriaInvalida},
    {"AroConInteriorMayor", Datos(Aro, {u"50", u"80", u"0"}), u"5",
     SinRespuesta::GeometriaInvalida},
    {"CanioConParedDeMas", ConCanio(Datos(CanioEstandard, {u"0", u"0", u"0"}), 1, 2), u"5",
     SinRespuesta::GeometriaInvalida},
    {"LargoDeMasDeQuinceCifras", GramoPorMm(mm), u"1e12", SinRespuesta::DemasiadoGrande},
    {"PesoFueraDeUnDouble", Redonda(), u"1e400", SinRespuesta::DemasiadoGrande},
    {"PiezasDeMasDeQuinceCifras", GramoPorMm(mm, u"1e-9"), u"1e9", SinRespuesta::DemasiadoGrande},
};

class SinRespuestaPara : public testing::TestWithParam<SinRespuestaEsperada> {};

TEST_P(SinRespuestaPara, DiceElMotivo) {
    const SinRespuestaEsperada& fila = GetParam();
    const auto respuesta = LargoParaPeso(fila.datos, fila.peso);
    ASSERT_TRUE(std::holds_alternative<SinRespuesta>(respuesta));
    // The reasons are compared as integers so that a failure prints their numbers.
    EXPECT_EQ(static_cast<int>(std::get<SinRespuesta>(respuesta)), static_cast<int>(fila.motivo));
}

INSTANTIATE_TEST_SUITE_P(Tabla, SinRespuestaPara, testing::ValuesIn(SinRespuestas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The largest length it answers: just under 10^12 units, every figure shown.
TEST(LargoParaPeso, ElLargoMasLargoTieneTodasSusCifras) {
    // Twelve figures and three decimals make fifteen, which a double holds without loss. One
    // thousandth more is the 1e12 that LargoDeMasDeQuinceCifras expects to be refused.
    const RespuestaLargo respuesta = Respuesta(GramoPorMm(mm), u"999999999999.999");
    ASSERT_TRUE(respuesta.largo);
    EXPECT_EQ(Entrecomillado(respuesta.largo->texto), Entrecomillado(u"999999999999.999"));
}

}  // namespace
}  // namespace calculo
