// Exact decimals: numbers read as written and doubles as their shortest text, sums and products
// with no rounding, one rounding half away from zero to a number of decimals (of a number or of a
// quotient), comparisons, and the fixed-point text with thousands grouped.
#include "numeros/decimal.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "impresion.h"
#include "numeros/unidades.h"

namespace numeros {

// A decimal in a failure's message, to thirty decimals.
void PrintTo(const Decimal& numero, std::ostream* salida) {
    *salida << pruebas::Entrecomillado(numero.Texto(30, u'.'));
}

namespace {

using pruebas::Entrecomillado;

Decimal D(std::u16string_view texto) {
    return Decimal::Lee(texto, u'.').value();
}

// The count a decimal rounds to, as a text with "." and no decimals.
std::u16string Cuenta(const Decimal& numero, int decimales) {
    return numero.Cuenta(decimales).Texto(0, u'.');
}

// A number written in decimal, rounded to `decimales`, and the count it gives.
struct Redondeo {
    const char* nombre;
    std::u16string numero;
    int decimales;
    std::u16string cuenta;
};

void PrintTo(const Redondeo& fila, std::ostream* salida) {
    *salida << fila.nombre << ": " << Entrecomillado(fila.numero) << " with " << fila.decimales
            << " decimals counts " << Entrecomillado(fila.cuenta);
}

const Redondeo Redondeos[] = {
    {"MitadHaciaArriba", u"2.345", 2, u"235"},
    {"MitadNegativaHaciaAbajo", u"-0.125", 2, u"-13"},
    {"DebajoDeLaMitad", u"2.3449999999999999999999999", 2, u"234"},
    // The double nearest 2.675 lies below it; the decimal 2.675 does not.
    {"MitadQueUnDoubleNoTiene", u"2.675", 2, u"268"},
    {"SinDecimales", u"1276.5", 0, u"1277"},
    {"TresDecimales", u"1.0005", 3, u"1001"},
    {"CuatroDecimales", u"0.00005", 4, u"1"},
    {"MenosDeMedio", u"0.0049", 2, u"0"},
    {"Entero", u"12", 2, u"1200"},
    {"ExponenteGrande", u"1.5e30", 0, u"1500000000000000000000000000000"},
    {"ExponenteNegativoGrande", u"5e-300", 2, u"0"},
    {"Cero", u"-0", 2, u"0"},
};

class RedondeoDecimal : public testing::TestWithParam<Redondeo> {};

TEST_P(RedondeoDecimal, RedondeaUnaVezLaMitadLejosDelCero) {
    EXPECT_EQ(Cuenta(D(GetParam().numero), GetParam().decimales), GetParam().cuenta);
}

INSTANTIATE_TEST_SUITE_P(Tabla, RedondeoDecimal, testing::ValuesIn(Redondeos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Decimal, SumaYMultiplicaSinRedondear) {
    // 250 ft at 10.00 a metre by the distributor's 304.794 mm: exactly 761.985.
    const Decimal metros = D(u"250") * D(u"304.794").PorPotenciaDeDiez(-3);
    EXPECT_EQ(metros * D(u"10.00"), D(u"761.985"));
    EXPECT_EQ(Cuenta(metros * D(u"10.00"), 2), u"76199");
    EXPECT_EQ(D(u"0.1") + D(u"0.2"), D(u"0.3"));
    EXPECT_EQ(D(u"1e-20") + D(u"1e20") - D(u"1e20"), D(u"1e-20"));
    EXPECT_EQ(D(u"-1.5") * D(u"2"), D(u"-3"));
    EXPECT_LT(D(u"0.0049999"), D(u"0.005"));
    EXPECT_GT(D(u"1e15"), D(u"999999999999999.9"));
    EXPECT_EQ(D(u"2.50"), D(u"2.5"));
    EXPECT_EQ(Decimal(), D(u"0"));
    EXPECT_EQ(Decimal(-42), D(u"-42.0"));
}

TEST(Decimal, LosDoublesValenSuTextoMasCorto) {
    // 3125 g in pounds by the factor 0.0022048 are 6.89 lb exactly; at 0.50 a pound, 3.445.
    const Decimal libras = Decimal::DeDouble(3125) * Decimal::DeDouble(FactorPeso[2]);
    EXPECT_EQ(libras, D(u"6.89"));
    EXPECT_EQ(Cuenta(libras * D(u"0.50"), 2), u"345");
    EXPECT_EQ(Decimal::DeDouble(0.1), D(u"0.1"));
    EXPECT_EQ(Decimal::DeDouble(1387.5) * Decimal::DeDouble(FactorPeso[0]), D(u"1.3875"));
    EXPECT_EQ(Decimal::DeDouble(5e-324), D(u"5e-324"));
    EXPECT_EQ(Decimal::DeDouble(-1e20), D(u"-1e20"));
    EXPECT_EQ(Decimal::DeEntero(123456789012345678.0L), D(u"123456789012345678"));
    for (const auto& [factor, texto] : {std::pair{FactorUnidad[3], u"25.399"},
                                        {FactorUnidad[4], u"304.794"},
                                        {FactorUnidad[5], u"914.382"},
                                        {FactorPeso[2], u"0.0022048"}}) {
        EXPECT_EQ(Decimal::DeDouble(factor), D(texto)) << Entrecomillado(texto);
    }
}

TEST(Decimal, ElCocienteSeRedondeaUnaVez) {
    EXPECT_EQ(D(u"1").CuentaDelCociente(D(u"8"), 2).Texto(0, u'.'), u"13");
    EXPECT_EQ(D(u"2").CuentaDelCociente(D(u"3"), 2).Texto(0, u'.'), u"67");
    EXPECT_EQ(D(u"-1").CuentaDelCociente(D(u"8"), 2).Texto(0, u'.'), u"-13");
    EXPECT_EQ(D(u"1").CuentaDelCociente(D(u"-8"), 2).Texto(0, u'.'), u"-13");
    // 12.50 a kilo is 5.669 a pound: 12.50 x 0.001 / 0.0022048.
    EXPECT_EQ((D(u"12.50") * D(u"0.001")).CuentaDelCociente(D(u"0.0022048"), 2).Texto(0, u'.'),
              u"567");
    // 0.0005 / 0.1 is 0.005 exactly: up.
    EXPECT_EQ(D(u"0.0005").CuentaDelCociente(D(u"0.1"), 2).Texto(0, u'.'), u"1");
    EXPECT_EQ(D(u"5e20").CuentaDelCociente(D(u"1e-20"), 0), D(u"5e40"));
}

TEST(Decimal, LaCuentaPasaALongDoubleExacta) {
    EXPECT_EQ(D(u"999999999999999").ComoLongDouble(), 999999999999999.0L);
    EXPECT_EQ(D(u"18446744073709551615").ComoLongDouble(), 18446744073709551615.0L);
    EXPECT_EQ(D(u"-0.125").ComoLongDouble(), -0.125L);
    EXPECT_EQ(D(u"0.1").ComoLongDouble(), 0.1L);
}

// A number as text with its decimals, its separator and thousands grouped or not.
struct Escrito {
    const char* nombre;
    std::u16string numero;
    int decimales;
    char16_t separador;
    char16_t agrupador;
    std::u16string texto;
};

void PrintTo(const Escrito& fila, std::ostream* salida) {
    *salida << fila.nombre << ": " << Entrecomillado(fila.numero) << " shows "
            << Entrecomillado(fila.texto);
}

const Escrito Escritos[] = {
    {"ComoEnArgentina", u"4913.89", 2, u',', u'.', u"4.913,89"},
    {"ComoEnEstadosUnidos", u"4913.89", 2, u'.', u',', u"4,913.89"},
    {"MillonesSinDecimales", u"1234567", 0, u',', u'.', u"1.234.567"},
    {"TresCifrasNoSeAgrupan", u"999.5", 2, u',', u'.', u"999,50"},
    {"MilJusto", u"1000", 2, u',', u'.', u"1.000,00"},
    {"Negativo", u"-1234.5", 2, u',', u'.', u"-1.234,50"},
    {"NegativoQueRedondeaACero", u"-0.001", 2, u',', u'.', u"0,00"},
    {"Cero", u"0", 3, u',', u'.', u"0,000"},
    {"MenosDeUno", u"0.05", 2, u'.', u',', u"0.05"},
    {"RedondeaAlMostrar", u"1234.565", 2, u'.', u',', u"1,234.57"},
    {"SinAgrupar", u"1234567.5", 2, u'.', 0, u"1234567.50"},
    {"EspacioDuroDeMiles", u"1234567", 0, u',', u'\u202F', u"1\u202F234\u202F567"},
};

class TextoDecimal : public testing::TestWithParam<Escrito> {};

TEST_P(TextoDecimal, MuestraLosDecimalesYAgrupaLosMiles) {
    const Escrito& fila = GetParam();
    EXPECT_EQ(D(fila.numero).Texto(fila.decimales, fila.separador, fila.agrupador), fila.texto);
}

INSTANTIATE_TEST_SUITE_P(Tabla, TextoDecimal, testing::ValuesIn(Escritos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Decimal, LeeComoLeeNumero) {
    EXPECT_EQ(Decimal::Lee(u" 1.234,5 ", u',', u'.'), D(u"1234.5"));
    EXPECT_EQ(Decimal::Lee(u"1.23,5", u',', u'.'), std::nullopt);
    EXPECT_EQ(Decimal::Lee(u"doce", u'.'), std::nullopt);
    EXPECT_EQ(Decimal::Lee(u".", u'.'), Decimal());
    // Digits beyond any binary type's are kept.
    EXPECT_NE(D(u"0.00499999999999999999999999"), D(u"0.005"));
}

TEST(Decimal, UnaCopiaEsIndependiente) {
    Decimal uno = D(u"1.5");
    Decimal otro = uno;
    otro = otro * D(u"2");
    EXPECT_EQ(uno, D(u"1.5"));
    Decimal movido = std::move(otro);
    otro = uno;  // a moved-from value takes a new one
    EXPECT_EQ(otro, D(u"1.5"));
    EXPECT_EQ(movido, D(u"3"));
}

}  // namespace
}  // namespace numeros
