// Profiles: hand-worked areas of every kind with their radii and without (the plain rectangles),
// the sections refused, each radius up to the limit of its face, the standards' radii for a typed
// size, the weight of a profile as the window describes it, its exact bits on every platform, and a
// length from a weight.
#include "calculo/perfiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <variant>

#include "calculo/largo.h"
#include "impresion.h"
#include "numeros/unidades.h"

namespace calculo {
namespace {

using pruebas::Exacto;

constexpr long double Pi = 3.1415926535897932385L;
constexpr long double Recto = 1 - Pi / 4;  // a fillet of radius 1 in a right-angled corner

struct AreaConocida {
    const char* nombre;
    TipoPerfil tipo;
    Seccion seccion;   // h, b, s, t, r1, r2, r3 in mm
    long double area;  // worked out by hand, mm²
};

void PrintTo(const AreaConocida& fila, std::ostream* salida) {
    *salida << fila.nombre << ":";
    for (const double medida : fila.seccion) {
        *salida << ' ' << Exacto(medida);
    }
}

// A fillet of radius 1 in a corner opened beyond a right angle by `abierto` fills
// cot(θ/2) − (π − θ)/2, θ = 90° + `abierto`.
long double Redondeo(long double abierto) {
    const long double angulo = Pi / 2 + abierto;
    return 1 / std::tan(angulo / 2) - (Pi - angulo) / 2;
}

// A UPN's flange faces slope 8 %: the corners between a face and the web or the toe open by
// atan 0.08.
const long double RedondeoUpn = Redondeo(std::atan(0.08L));

const AreaConocida AreasConocidas[] = {
    // 20x20x2 cold-formed, ro = 4, ri = 2: 144 − (4 − π)(16 − 4); about 7 % under the plain 144.
    {"CuadradoEnFrio", TipoPerfil::CuadradoEnFrio, {20, 0, 2, 0, 4, 2, 0}, 144 - (4 - Pi) * 12},
    {"CuadradoSinRadiosEsLaResta",
     TipoPerfil::CuadradoEnFrio,
     {20, 0, 2, 0, 0, 0, 0},
     20 * 20 - 16 * 16},
    {"RectangularEnCaliente",
     TipoPerfil::RectangularEnCaliente,
     {100, 50, 5, 0, 7.5, 5, 0},
     2 * 5 * (150 - 10) - (4 - Pi) * (56.25L - 25)},
    {"RectangularSinRadiosEsLaResta",
     TipoPerfil::RectangularEnFrio,
     {100, 50, 5, 0, 0, 0, 0},
     100 * 50 - 90 * 40},
    // L 40x40x4, r1 = 6, r2 = 3: 304 + (1 − π/4)(36 − 18).
    {"AnguloIgual", TipoPerfil::AnguloIgual, {40, 0, 4, 0, 6, 3, 0}, 304 + Recto * 18},
    {"AnguloSinRadiosSonDosAlas",
     TipoPerfil::AnguloDesigual,
     {60, 40, 5, 0, 0, 0, 0},
     60 * 5 + 35 * 5},
    {"AnguloDesigual",
     TipoPerfil::AnguloDesigual,
     {100, 50, 6, 0, 9, 4.5, 0},
     6 * 144 + Recto*(81 - 2 * 20.25L)},
    // T 50: the flange's underside and the web's sides slope 2 %, so even without radii it is
    // no pair of rectangles (564 mm²); a strip-by-strip sum over its outline gives 557.259154.
    {"TeSinRadiosEsSuContornoInclinado",
     TipoPerfil::Te,
     {50, 50, 6, 6, 0, 0, 0},
     557.2591536614646L},
    // Its root fillets open to 90° + 2 atan 0.02, its toes to 90° + atan 0.02.
    {"Te",
     TipoPerfil::Te,
     {50, 50, 6, 6, 6, 3, 1.5},
     557.2591536614646L + 2 * Redondeo(2 * std::atan(0.02L)) * 36 -
         2 * Redondeo(std::atan(0.02L)) * (9 + 2.25L)},
    // UPN 100: the flanges 8.5 thick at half the width, 8.26 at their middle.
    {"USinRadiosConSusAlasInclinadas",
     TipoPerfil::U,
     {100, 50, 6, 8.5, 0, 0, 0},
     600 + 2 * 44 * 8.26L},
    {"U",
     TipoPerfil::U,
     {100, 50, 6, 8.5, 8.5, 4.5, 0},
     600 + 2 * 44 * 8.26L + 2 * RedondeoUpn*(72.25L - 20.25L)},
};

class AreaDeSeccion : public testing::TestWithParam<AreaConocida> {};

TEST_P(AreaDeSeccion, EsLaDeLasCuentasAMano) {
    const AreaConocida& fila = GetParam();
    const auto area = AreaSeccion(fila.tipo, fila.seccion);
    ASSERT_TRUE(std::holds_alternative<long double>(area));
    EXPECT_NEAR(static_cast<double>(std::get<long double>(area)), static_cast<double>(fila.area),
                1e-12 * static_cast<double>(fila.area));
}

INSTANTIATE_TEST_SUITE_P(Tabla, AreaDeSeccion, testing::ValuesIn(AreasConocidas),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct SeccionRechazada {
    const char* nombre;
    TipoPerfil tipo;
    Seccion seccion;
    FallaSeccion falla;
};

void PrintTo(const SeccionRechazada& fila, std::ostream* salida) {
    *salida << fila.nombre;
}

const SeccionRechazada SeccionesRechazadas[] = {
    {"LadoCero", TipoPerfil::CuadradoEnFrio, {0, 0, 2, 0, 4, 2, 0}, FallaSeccion::MedidaNoPositiva},
    {"RadioNegativo",
     TipoPerfil::AnguloIgual,
     {40, 0, 4, 0, -1, 3, 0},
     FallaSeccion::MedidaNoPositiva},
    {"ParedDeMediaLado",
     TipoPerfil::RectangularEnFrio,
     {60, 20, 10, 0, 0, 0, 0},
     FallaSeccion::EspesorNoCabe},
    {"EspesorDelAla",
     TipoPerfil::AnguloDesigual,
     {60, 20, 20, 0, 0, 0, 0},
     FallaSeccion::EspesorNoCabe},
    {"AlaDeLaTeMasAltaQueLaTe",
     TipoPerfil::Te,
     {20, 40, 5, 20, 0, 0, 0},
     FallaSeccion::EspesorNoCabe},
    {"AlasDeLaUQueSeTocan", TipoPerfil::U, {100, 50, 6, 50, 0, 0, 0}, FallaSeccion::EspesorNoCabe},
    // At the toe the sloped flange of a UPN 100 with t = 2 would be 2 − 0.08 × 25 = 0 thick.
    {"AlaDeLaUSinEspesorEnElBorde",
     TipoPerfil::U,
     {100, 50, 6, 2, 0, 0, 0},
     FallaSeccion::EspesorNoCabe},
    {"RadioExteriorMayorQueMedioLado",
     TipoPerfil::CuadradoEnFrio,
     {20, 0, 2, 0, 10.5, 8.5, 0},
     FallaSeccion::RadioNoCabe},
    {"RadioInteriorMayorQueElHueco",
     TipoPerfil::CuadradoEnFrio,
     {20, 0, 2, 0, 10, 8.5, 0},
     FallaSeccion::RadioNoCabe},
    // The outer arc would cut through the wall at the corner.
    {"EsquinaSinPared",
     TipoPerfil::CuadradoEnFrio,
     {20, 0, 2, 0, 10, 0, 0},
     FallaSeccion::RadioNoCabe},
    {"BordeMasGruesoQueElAla",
     TipoPerfil::AnguloIgual,
     {40, 0, 4, 0, 6, 4.5, 0},
     FallaSeccion::RadioNoCabe},
    {"RaizYBordeMasLargosQueElAla",
     TipoPerfil::AnguloIgual,
     {40, 0, 4, 0, 34, 3, 0},
     FallaSeccion::RadioNoCabe},
    {"BordeDelAlmaMasAnchoQueElAlma",
     TipoPerfil::Te,
     {50, 50, 6, 6, 6, 3, 3.5},
     FallaSeccion::RadioNoCabe},
    {"RaizDeLaUMasAltaQueElHueco",
     TipoPerfil::U,
     {100, 50, 6, 8.5, 42, 4.5, 0},
     FallaSeccion::RadioNoCabe},
    // As reported: a 40x40x2 with the outer radius of its standard and an inner one of 10 weighed
    // 28 % more than with the standard's inner radius.
    {"InteriorDeDiezConExteriorDeCuatro",
     TipoPerfil::CuadradoEnFrio,
     {40, 0, 2, 0, 4, 10, 0},
     FallaSeccion::RadioNoCabe},
    // At the joint the sloped web (19 at half the height) is wider than the flange.
    {"AlmaDeLaTeMasAnchaQueElAlaEnLaJunta",
     TipoPerfil::Te,
     {200, 20, 19, 5, 0, 0, 0},
     FallaSeccion::EspesorNoCabe},
    // Over a width of 1000 the sloped flange gets thicker than the tee is high.
    {"AlaDeLaTeMasGruesaQueLaTeEnLaJunta",
     TipoPerfil::Te,
     {20, 1000, 6, 19.5, 0, 0, 0},
     FallaSeccion::EspesorNoCabe},
    // 9.76 thick at their middle and 15.52 at the web, the flanges take 31.04 of the 30.
    {"AlasDeLaUQueSeTocanJuntoAlAlma",
     TipoPerfil::U,
     {30, 150, 6, 10, 0, 0, 0},
     FallaSeccion::EspesorNoCabe},
};

class SeccionSinArea : public testing::TestWithParam<SeccionRechazada> {};

TEST_P(SeccionSinArea, DiceQueMedidaNoCabe) {
    const SeccionRechazada& fila = GetParam();
    const auto area = AreaSeccion(fila.tipo, fila.seccion);
    ASSERT_TRUE(std::holds_alternative<FallaSeccion>(area));
    EXPECT_EQ(static_cast<int>(std::get<FallaSeccion>(area)), static_cast<int>(fila.falla));
}

INSTANTIATE_TEST_SUITE_P(Tabla, SeccionSinArea, testing::ValuesIn(SeccionesRechazadas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A radius as large as its section leaves room for, which weighs, and a thousandth of a
// millimetre more, refused; where the room is no whole thousandth, its last thousandth. Each
// row's limit is another face the fillets must fit on.
struct RadioAlLimite {
    const char* nombre;
    TipoPerfil tipo;
    Seccion alLimite;
    MedidaPerfil radio;  // the radius that goes past its limit
};

void PrintTo(const RadioAlLimite& fila, std::ostream* salida) {
    *salida << fila.nombre;
}

const RadioAlLimite RadiosAlLimite[] = {
    // Hollow sections: the outer arcs in half the smaller side, the inner in half the hollow's,
    // the inner corner no rounder than the outer, and some wall across the corner:
    // ro − ri ≤ (2 + √2)T, 6.8284 for T = 2.
    {"ExteriorEnMedioLadoMenor", TipoPerfil::RectangularEnFrio, {60, 40, 2, 0, 20, 17, 0}, R1},
    {"InteriorEnMedioHueco", TipoPerfil::CuadradoEnCaliente, {30, 0, 3, 0, 14, 12, 0}, R2},
    {"InteriorComoElExterior", TipoPerfil::CuadradoEnFrio, {40, 0, 2, 0, 4, 4, 0}, R2},
    {"ParedEnLaEsquina", TipoPerfil::RectangularEnCaliente, {40, 30, 2, 0, 6.828, 0, 0}, R1},
    // Angles: a toe on the leg's end, as long as the thickness; the root and a toe on the
    // smaller leg's inner face, 40 − 5.
    {"BordeDelAnguloEnSuEspesor", TipoPerfil::AnguloIgual, {40, 0, 4, 0, 6, 4, 0}, R2},
    {"RaizYBordeEnElAlaMenor", TipoPerfil::AnguloDesigual, {60, 40, 5, 0, 32, 3, 0}, R1},
    // Tees: the flange's toe on its end, 6 − 0.02 × 50/4; the root and that toe on the flange's
    // underside, 25 − 3.37635 from the web's axis; the web's toes on its end, 6 − 0.02 × 50; the
    // root and a web's toe on the web's side, 13.56142 up to the flange in a tee 20 high and 100
    // wide.
    {"BordeDelAlaDeLaTe", TipoPerfil::Te, {50, 50, 6, 6, 6, 5.75, 1.5}, R2},
    {"RaizYBordeBajoElAlaDeLaTe", TipoPerfil::Te, {50, 50, 6, 6, 18.623, 3, 1.5}, R1},
    {"BordesDelAlmaDeLaTe", TipoPerfil::Te, {50, 50, 6, 6, 6, 3, 2.5}, R3},
    {"RaizYBordeJuntoAlAlmaDeLaTe", TipoPerfil::Te, {20, 100, 6, 6, 12.061, 3, 1.5}, R1},
    // UPN: the toe on the flange's end, 8.5 − 0.08 × 50/2; the root and the toe on the flange's
    // inner face, 50 − 6; the two roots on the web's face between the flanges, 10.02 thick
    // there: 100 − 2 × 10.02.
    {"BordeDelAlaDeLaU", TipoPerfil::U, {100, 50, 6, 8.5, 8.5, 6.5, 0}, R2},
    {"RaizYBordeEnElAlaDeLaU", TipoPerfil::U, {100, 50, 6, 8.5, 39.5, 4.5, 0}, R1},
    {"RaicesEnElAlmaDeLaU", TipoPerfil::U, {100, 50, 6, 8.5, 39.98, 4, 0}, R1},
};

class RadioHastaSuLimite : public testing::TestWithParam<RadioAlLimite> {};

TEST_P(RadioHastaSuLimite, PesaYUnMilesimoMasNoCabe) {
    const RadioAlLimite& fila = GetParam();
    EXPECT_TRUE(std::holds_alternative<long double>(AreaSeccion(fila.tipo, fila.alLimite)));
    Seccion pasado = fila.alLimite;
    pasado[fila.radio] += 0.001;
    const auto area = AreaSeccion(fila.tipo, pasado);
    ASSERT_TRUE(std::holds_alternative<FallaSeccion>(area));
    EXPECT_EQ(std::get<FallaSeccion>(area), FallaSeccion::RadioNoCabe);
}

INSTANTIATE_TEST_SUITE_P(Tabla, RadioHastaSuLimite, testing::ValuesIn(RadiosAlLimite),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct RadiosEsperados {
    const char* nombre;
    TipoPerfil tipo;
    Seccion medidas;  // h, b, s, t
    double r1, r2, r3;
};

void PrintTo(const RadiosEsperados& fila, std::ostream* salida) {
    *salida << fila.nombre;
}

// EN 10219-2 grows a cold-formed section's outer radius with its wall: 2T up to 6 mm, 2.5T up
// to 10 mm, 3T above.
const RadiosEsperados RadiosDeNorma[] = {
    {"EnFrioHastaSeis", TipoPerfil::CuadradoEnFrio, {60, 0, 6}, 12, 6, 0},
    {"EnFrioHastaDiez", TipoPerfil::RectangularEnFrio, {200, 100, 8}, 20, 12, 0},
    {"EnFrioMasDeDiez", TipoPerfil::CuadradoEnFrio, {300, 0, 12.5}, 37.5, 25, 0},
    {"EnCaliente", TipoPerfil::CuadradoEnCaliente, {100, 0, 8}, 12, 8, 0},
    // EN 10056-1 by the leg: 65 to 75 mm have 9 mm, and a leg between two takes the smaller's.
    {"AnguloIgualDeLaSerie", TipoPerfil::AnguloIgual, {75, 0, 8}, 9, 4.5, 0},
    {"AnguloIgualEntreDos", TipoPerfil::AnguloIgual, {55, 0, 5}, 7, 3.5, 0},
    // An unequal pair takes the nearest pair's: 110x55 is nearest 100x50.
    {"AnguloDesigualDeLaSerie", TipoPerfil::AnguloDesigual, {100, 65, 7}, 10, 5, 0},
    {"AnguloDesigualCercano", TipoPerfil::AnguloDesigual, {55, 110, 6}, 8, 4, 0},
    // DIN 1026-1: the root as the flange, the toe half of it rounded up to half a millimetre.
    {"U", TipoPerfil::U, {100, 50, 6, 8.5}, 8.5, 4.5, 0},
    {"UConBordeRedondeado", TipoPerfil::U, {200, 75, 8.5, 11.5}, 11.5, 6, 0},
    // EN 10055: r1 the flange, r2 half of it rounded up, r3 a quarter to the nearest half
    // millimetre, a quarter halfway going to the whole millimetre.
    {"Te", TipoPerfil::Te, {50, 50, 6, 6}, 6, 3, 1.5},
    {"TeConBordeDelAlmaHaciaArriba", TipoPerfil::Te, {60, 60, 7, 7}, 7, 3.5, 2},
    {"TeConBordeDelAlmaHaciaAbajo", TipoPerfil::Te, {40, 40, 5, 5}, 5, 2.5, 1},
};

class RadiosSegunNorma : public testing::TestWithParam<RadiosEsperados> {};

TEST_P(RadiosSegunNorma, SonLosDeSuEspesor) {
    const RadiosEsperados& fila = GetParam();
    const Seccion seccion = ConRadiosDeNorma(fila.tipo, fila.medidas);
    EXPECT_EQ(seccion[R1], fila.r1);
    EXPECT_EQ(seccion[R2], fila.r2);
    EXPECT_EQ(seccion[R3], fila.r3);
}

INSTANTIATE_TEST_SUITE_P(Tabla, RadiosSegunNorma, testing::ValuesIn(RadiosDeNorma),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A 20x20x2 cold-formed tube one metre long, in steel, weighed in kilograms.
DatosPerfil TuboDeVeinte() {
    DatosPerfil datos;
    datos.tipo = TipoPerfil::CuadradoEnFrio;
    datos.medidas = {u"20", u"", u"2", u"", u"", u"", u"", u"1"};
    datos.unidades = {0, 0, 0, 0, 0, 0, 0, 2};  // mm, and the length in metres
    datos.pesoEspecifico = 7.85;
    return datos;
}

TEST(CalculaPesoPerfil, ConLosRadiosDeLaNormaPesaMenosQueSinEsquinas) {
    const auto peso = CalculaPesoPerfil(TuboDeVeinte());
    ASSERT_TRUE(std::holds_alternative<PesoPerfil>(peso));
    const PesoPerfil& perfil = std::get<PesoPerfil>(peso);
    EXPECT_EQ(perfil.seccion[R1], 4);
    EXPECT_EQ(perfil.seccion[R2], 2);
    // 133.699 mm² over a metre at 7.85 g/cm³: 1.0495 kg; the plain 144 mm² would give 1.1304.
    EXPECT_NEAR(perfil.peso.gramos, static_cast<double>((144 - (4 - Pi) * 12) * 7.85L), 1e-9);
    EXPECT_DOUBLE_EQ(perfil.peso.enUnidad, perfil.peso.gramos / 1000);
}

TEST(CalculaPesoPerfil, LeeCadaMedidaEnSuUnidadYLosRadiosTecleados) {
    DatosPerfil datos = TuboDeVeinte();
    datos.medidas = {u"2", u"", u"0,2", u"", u"0", u"0", u"", u"100"};
    datos.unidades = {1, 0, 1, 0, 0, 0, 0, 1};  // cm, and the length in cm too
    datos.separador = u',';
    datos.cantidad = u"3";
    const auto peso = CalculaPesoPerfil(datos);
    ASSERT_TRUE(std::holds_alternative<PesoPerfil>(peso));
    EXPECT_NEAR(std::get<PesoPerfil>(peso).peso.gramos, 144 * 7.85 * 3, 1e-9);
}

TEST(CalculaPesoPerfil, DiceQueMedidaNoEsUnNumero) {
    DatosPerfil datos = TuboDeVeinte();
    datos.medidas[R1] = u"cuatro";
    const auto peso = CalculaPesoPerfil(datos);
    ASSERT_TRUE(std::holds_alternative<FallaPerfil>(peso));
    EXPECT_EQ(std::get<FallaPerfil>(peso).motivo, FallaPerfil::Motivo::NoEsNumero);
    EXPECT_EQ(std::get<FallaPerfil>(peso).medida, R1);

    datos = TuboDeVeinte();
    datos.cantidad = u"";
    const auto sinPiezas = CalculaPesoPerfil(datos);
    ASSERT_TRUE(std::holds_alternative<FallaPerfil>(sinPiezas));
    EXPECT_FALSE(std::get<FallaPerfil>(sinPiezas).medida);

    datos = TuboDeVeinte();
    datos.medidas[S] = u"10";
    const auto sinHueco = CalculaPesoPerfil(datos);
    ASSERT_TRUE(std::holds_alternative<FallaPerfil>(sinHueco));
    EXPECT_EQ(std::get<FallaPerfil>(sinHueco).seccion, FallaSeccion::EspesorNoCabe);
}

// The bits of a few weights, as they must come out on Linux and on Windows alike.
TEST(CalculaPesoPerfil, DaLosMismosBitsEnCadaSistema) {
    DatosPerfil datos = TuboDeVeinte();
    EXPECT_EQ(Exacto(std::get<PesoPerfil>(CalculaPesoPerfil(datos)).peso.gramos),
              "1049.5380279681585");
    datos.tipo = TipoPerfil::U;
    datos.medidas = {u"100", u"50", u"6", u"8.5", u"", u"", u"", u"6.1"};
    datos.unidades[Largo] = 2;
    EXPECT_EQ(Exacto(std::get<PesoPerfil>(CalculaPesoPerfil(datos)).peso.gramos),
              "64422.66030284061");
    datos.tipo = TipoPerfil::AnguloDesigual;
    datos.medidas = {u"3.937", u"1.9685", u"0.25", u"", u"", u"", u"", u"20"};
    datos.unidades = {3, 3, 3, 0, 0, 0, 0, 4};  // inches, and the length in feet
    datos.unidadPeso = 2;
    EXPECT_EQ(Exacto(std::get<PesoPerfil>(CalculaPesoPerfil(datos)).peso.enUnidad),
              "96.95653512922628");
}

// What an empty radius stands for: the standard's radius of the typed sides, whatever radius
// is typed; nothing while a side does not read.
TEST(SeccionConRadiosDeNorma, LeeLosLadosEnSuUnidadYNoLosRadios) {
    DatosPerfil datos = TuboDeVeinte();
    datos.medidas[S] = u"0.2";
    datos.unidades[S] = 1;  // cm
    datos.medidas[R1] = u"99";
    const auto seccion = SeccionConRadiosDeNorma(datos);
    ASSERT_TRUE(seccion);
    EXPECT_EQ((*seccion)[S], 2);
    EXPECT_EQ((*seccion)[B], 20);
    EXPECT_EQ((*seccion)[R1], 4);
    EXPECT_EQ((*seccion)[R2], 2);
    datos.medidas[H] = u"veinte";
    EXPECT_FALSE(SeccionConRadiosDeNorma(datos));
}

TEST(LargoParaPesoDePerfil, RedondeaHaciaArribaComoElCalculo) {
    DatosPerfil datos = TuboDeVeinte();
    datos.cantidad = u"2";
    const auto respuesta = LargoParaPeso(datos, u"10");
    ASSERT_TRUE(std::holds_alternative<RespuestaLargo>(respuesta));
    const auto& largo = std::get<RespuestaLargo>(respuesta).largo;
    ASSERT_TRUE(largo);
    // 10 kg in two pieces of 1.0495 kg a metre: 4.7641 m each.
    EXPECT_EQ(largo->texto, u"4.765");
    datos.medidas[Largo] = largo->texto;
    EXPECT_GE(std::get<PesoPerfil>(CalculaPesoPerfil(datos)).peso.enUnidad, 10);
    datos.medidas[Largo] = u"4.764";
    EXPECT_LT(std::get<PesoPerfil>(CalculaPesoPerfil(datos)).peso.enUnidad, 10);
    // The typed metre holds 9 whole pieces in 10 kg.
    ASSERT_TRUE(std::get<RespuestaLargo>(respuesta).piezas);
    EXPECT_EQ(std::get<RespuestaLargo>(respuesta).piezas->cantidad, 9);
}

TEST(LargoParaPesoDePerfil, UnaSeccionSinAreaNoTieneLargo) {
    DatosPerfil datos = TuboDeVeinte();
    datos.medidas[S] = u"12";
    const auto respuesta = LargoParaPeso(datos, u"10");
    ASSERT_TRUE(std::holds_alternative<SinRespuesta>(respuesta));
    EXPECT_EQ(std::get<SinRespuesta>(respuesta), SinRespuesta::GeometriaInvalida);
}

}  // namespace
}  // namespace calculo
