// The quote list: lines in the list's weight unit, prices typed per unit of it, amounts rounded
// to hundredths half away from zero, totals as an invoice adds them, lines without a price, the
// last price of a material, the pieces changed, and lines moved and removed.
#include "cotizacion/cotizacion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "impresion.h"
#include "lineas.h"

namespace cotizacion {
namespace {

using pruebas::Entrecomillado;
using pruebas::Exacto;

// Grams in pounds as the calculation stores them: the factor times the grams in extended
// precision, then stored as a double.
double EnLibras(double gramos) {
    return static_cast<double>(static_cast<long double>(0.0022048) * gramos);
}

// A line weighing `gramos`, in the list's unit `unidad`, priced with `precio` typed with
// `separador`.
struct Importe {
    const char* nombre;
    double gramos;
    int unidad;
    std::u16string precio;
    char16_t separador;
    double peso;                            // the line's weight in the unit
    std::optional<long double> centesimos;  // its amount
};

void PrintTo(const Importe& fila, std::ostream* salida) {
    *salida << fila.nombre << ": " << Exacto(fila.gramos) << " g in unit " << fila.unidad << " at "
            << Entrecomillado(fila.precio) << " gives " << Exacto(fila.peso) << " and "
            << (fila.centesimos ? Exacto(*fila.centesimos) : "no amount");
}

const Importe Importes[] = {
    {"KilosAPrecioEntero", 2500, Kg, u"3", u'.', 2.5, 750},
    {"GramosEnGramos", 125, g, u"2", u'.', 125, 25000},
    // 1000 g are 2.2048 lb by the distributor's factor, worked out in extended precision.
    {"LibrasConElFactorDelDistribuidor", 1000, Libras, u"10", u'.', EnLibras(1000), 2205},
    {"MitadDeCentavoHaciaArriba", 125, Kg, u"1", u'.', 0.125, 13},
    {"MitadDeCentavoNegativaHaciaAbajo", -125, Kg, u"1", u'.', -0.125, -13},
    // 12.345 typed is a tie in decimal, though not in binary: it rounds up.
    {"PrecioConMitadEnDecimal", 1000, Kg, u"12.345", u'.', 1, 1235},
    {"MenosDeMedioCentavo", 1000, Kg, u"0.004", u'.', 1, 0},
    {"SeparadorComa", 1000, Kg, u"12,5", u',', 1, 1250},
    {"ExponenteEnElPrecio", 1000, Kg, u"1.5e3", u'.', 1, 150000},
    {"PrecioCero", 1000, Kg, u"0", u'.', 1, 0},
    {"PrecioNegativo", 1000, Kg, u"-2", u'.', 1, -200},
    {"SinPrecio", 1000, Kg, u"", u'.', 1, std::nullopt},
    {"SoloEspaciosEsSinPrecio", 1000, Kg, u"   ", u'.', 1, std::nullopt},
    {"PesoGrande", 1e9, Kg, u"123.45", u'.', 1e6, 12345000000},
};

class ImporteDeUnaLinea : public testing::TestWithParam<Importe> {};

TEST_P(ImporteDeUnaLinea, PesaEnLaUnidadYRedondeaElImporte) {
    const Importe& fila = GetParam();
    Cotizacion cotizacion(fila.unidad);
    cotizacion.Agrega(LineaDeGramos(fila.gramos));
    ASSERT_TRUE(cotizacion.FijaPrecio(0, fila.precio, fila.separador));
    EXPECT_EQ(cotizacion.Peso(0), fila.peso);
    EXPECT_EQ(cotizacion.Centesimos(0), fila.centesimos);
}

INSTANTIATE_TEST_SUITE_P(Tabla, ImporteDeUnaLinea, testing::ValuesIn(Importes),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Texts that are not numbers by the program's reading rules, with its separator.
struct TextoInvalido {
    const char* nombre;
    std::u16string texto;
    char16_t separador;
};

void PrintTo(const TextoInvalido& fila, std::ostream* salida) {
    *salida << fila.nombre << ": " << Entrecomillado(fila.texto) << " with "
            << Entrecomillado({&fila.separador, 1});
}

const TextoInvalido TextosInvalidos[] = {
    {"Letras", u"doce", u'.'},
    {"SeparadorDeOtraConfiguracion", u"12.5", u','},
    {"SeparadorDeMiles", u"1,200.50", u'.'},
    {"TabDelante", u"\t5", u'.'},
    {"SignoSolo", u"-", u'.'},
};

class PrecioInvalido : public testing::TestWithParam<TextoInvalido> {};

TEST_P(PrecioInvalido, SeRechazaYQuedaElAnterior) {
    Cotizacion cotizacion(Kg);
    cotizacion.Agrega(LineaDeGramos(2000));
    ASSERT_TRUE(cotizacion.FijaPrecio(0, u"3", u'.'));
    EXPECT_FALSE(cotizacion.FijaPrecio(0, GetParam().texto, GetParam().separador));
    EXPECT_EQ(cotizacion.Linea(0).precio, u"3");
    EXPECT_EQ(cotizacion.Centesimos(0), 600);
}

class PiezasInvalidas : public testing::TestWithParam<TextoInvalido> {};

TEST_P(PiezasInvalidas, SeRechazanYQuedaLaLinea) {
    Cotizacion cotizacion(Kg);
    const LineaCotizacion linea = Linea(Acero304, BarraRedonda, {u"10", u"0", u"1000"});
    cotizacion.Agrega(linea);
    EXPECT_FALSE(cotizacion.FijaPiezas(0, GetParam().texto, GetParam().separador));
    EXPECT_EQ(cotizacion.Linea(0), linea);
}

INSTANTIATE_TEST_SUITE_P(Tabla, PrecioInvalido, testing::ValuesIn(TextosInvalidos),
                         [](const auto& info) { return std::string(info.param.nombre); });
INSTANTIATE_TEST_SUITE_P(Tabla, PiezasInvalidas, testing::ValuesIn(TextosInvalidos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Cotizacion, LosTotalesSumanLosPesosExactosYLosImportesRedondeados) {
    Cotizacion cotizacion(Kg);
    // Three lines of 0.125 kg at 1 a kilo: each amount rounds to 0.13, the exact sum would
    // round to 0.38; an invoice adds 0.13 three times.
    for (int linea = 0; linea < 3; ++linea) {
        cotizacion.Agrega(LineaDeGramos(125));
        ASSERT_TRUE(cotizacion.FijaPrecio(linea, u"1", u'.'));
    }
    cotizacion.Agrega(LineaDeGramos(1000, Cobre));
    const Totales totales = cotizacion.Suma();
    EXPECT_EQ(totales.peso, 0.125L * 3 + 1);
    EXPECT_EQ(totales.centesimos, 39);
    EXPECT_EQ(totales.sinPrecio, 1u);
}

TEST(Cotizacion, ElPesoTotalSumaLosValoresNoLosTextos) {
    Cotizacion cotizacion(Kg);
    // 0.4 g is 0.0004 kg: each line shows 0.000, together they weigh more than a gram.
    for (int linea = 0; linea < 3; ++linea) {
        cotizacion.Agrega(LineaDeGramos(0.4));
    }
    EXPECT_EQ(cotizacion.Suma().peso, static_cast<long double>(cotizacion.Peso(0)) * 3);
}

TEST(Cotizacion, CambiarLaUnidadRecalculaPesosEImportesConLosMismosPrecios) {
    Cotizacion cotizacion(Kg);
    cotizacion.Agrega(LineaDeGramos(1000));
    ASSERT_TRUE(cotizacion.FijaPrecio(0, u"10", u'.'));
    cotizacion.FijaUnidadPeso(Libras);
    EXPECT_EQ(cotizacion.Peso(0), EnLibras(1000));
    EXPECT_EQ(cotizacion.Linea(0).precio, u"10");
    EXPECT_EQ(cotizacion.Centesimos(0), 2205);
    cotizacion.FijaUnidadPeso(g);
    EXPECT_EQ(cotizacion.Peso(0), 1000);
    EXPECT_EQ(cotizacion.Centesimos(0), 1000000);
}

TEST(Cotizacion, UnaLineaNuevaTomaElUltimoPrecioDeSuMaterial) {
    Cotizacion cotizacion(Kg);
    cotizacion.Agrega(LineaDeGramos(1000, Acero304));
    cotizacion.Agrega(LineaDeGramos(1000, Acero304));
    cotizacion.Agrega(LineaDeGramos(1000, Cobre));
    ASSERT_TRUE(cotizacion.FijaPrecio(0, u"5", u'.'));
    ASSERT_TRUE(cotizacion.FijaPrecio(1, u"7,25", u','));
    ASSERT_TRUE(cotizacion.FijaPrecio(2, u"9", u'.'));
    cotizacion.Agrega(LineaDeGramos(2000, Acero304));
    EXPECT_EQ(cotizacion.Linea(3).precio, u"7.25");
    EXPECT_EQ(cotizacion.Centesimos(3), 1450);
    // A price taken away is the last one typed too.
    ASSERT_TRUE(cotizacion.FijaPrecio(2, u"", u'.'));
    cotizacion.Agrega(LineaDeGramos(1000, Cobre));
    EXPECT_EQ(cotizacion.Linea(4).precio, u"");
    EXPECT_EQ(cotizacion.Centesimos(4), std::nullopt);
}

TEST(Cotizacion, UnaLineaGuardaLoQueSeAgrego) {
    Cotizacion cotizacion(Kg);
    const LineaCotizacion linea = LineaDeCanio(Acero304, u"6");
    cotizacion.Agrega(linea);
    EXPECT_EQ(cotizacion.Linea(0), linea);
}

TEST(Cotizacion, CambiarLasPiezasRecalculaElPesoDesdeLoGuardado) {
    Cotizacion cotizacion(Kg);
    cotizacion.Agrega(LineaDeCanio(Acero304, u"6"));
    ASSERT_TRUE(cotizacion.FijaPrecio(0, u"2", u'.'));
    ASSERT_TRUE(cotizacion.FijaPiezas(0, u"2,5", u','));
    LineaCotizacion esperada = LineaDeCanio(Acero304, u"6");
    esperada.piezas = u"2.5";
    esperada.gramos = calculo::CalculaPesoExacto(DatosDeLinea(esperada, u"2.5"), {})->gramos;
    esperada.precio = u"2";
    EXPECT_EQ(cotizacion.Linea(0), esperada);
    EXPECT_EQ(cotizacion.Peso(0), *calculo::GramosEnUnidad(esperada.gramos, Kg));
    EXPECT_EQ(cotizacion.Centesimos(0), std::round(cotizacion.Peso(0) * 200.0L));
}

TEST(Cotizacion, UnasPiezasQueDesbordanElPesoSeRechazan) {
    Cotizacion cotizacion(Kg);
    const LineaCotizacion linea = Linea(Acero304, BarraRedonda, {u"10", u"0", u"1000"});
    cotizacion.Agrega(linea);
    EXPECT_FALSE(cotizacion.FijaPiezas(0, u"1e306", u'.'));
    EXPECT_EQ(cotizacion.Linea(0), linea);
}

// The order of the lines, by their weights in grams.
std::vector<double> Orden(const Cotizacion& cotizacion) {
    std::vector<double> gramos;
    for (std::size_t fila = 0; fila < cotizacion.Cantidad(); ++fila) {
        gramos.push_back(cotizacion.Linea(fila).gramos);
    }
    return gramos;
}

TEST(Cotizacion, LasLineasSubenBajanYSeQuitan) {
    Cotizacion cotizacion(Kg);
    for (const double gramos : {1.0, 2.0, 3.0}) {
        cotizacion.Agrega(LineaDeGramos(gramos));
    }
    cotizacion.Sube(2);
    EXPECT_EQ(Orden(cotizacion), (std::vector<double>{1, 3, 2}));
    cotizacion.Baja(0);
    EXPECT_EQ(Orden(cotizacion), (std::vector<double>{3, 1, 2}));
    cotizacion.Sube(0);  // the first stays first
    cotizacion.Baja(2);  // the last stays last
    EXPECT_EQ(Orden(cotizacion), (std::vector<double>{3, 1, 2}));
    cotizacion.Quita(1);
    EXPECT_EQ(Orden(cotizacion), (std::vector<double>{3, 2}));
    EXPECT_EQ(cotizacion.Suma().peso,
              static_cast<long double>(cotizacion.Peso(0)) + cotizacion.Peso(1));
}

}  // namespace
}  // namespace cotizacion
