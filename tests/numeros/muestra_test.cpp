// Showing numbers: fixed-point text rounded half away from zero on the 18-digit form of the
// value, no sign on a value that rounds to zero, exponent form from 10^18, right-aligned.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "impresion.h"
#include "numeros/numeros.h"

namespace numeros {
namespace {

using pruebas::Entrecomillado;
using pruebas::Exacto;

// The fields after nombre are the arguments of MuestraNumero in order, then the text expected,
// padding included.
struct Muestra {
    const char* nombre;
    // Most rows give a double literal, which brings the double's own rounding error into the long
    // double. Adding an L to such a literal can change which side of a half it falls on.
    long double valor;
    // A minimum width, not a limit: 1234567.5 with three decimals takes 11 characters in a field
    // of 10 and is written whole.
    int ancho;
    int decimales;
    char16_t separador;
    std::u16string texto;
};

void PrintTo(const Muestra& fila, std::ostream* salida) {
    *salida << fila.nombre << ": valor " << Exacto(fila.valor) << ", ancho " << fila.ancho
            << ", decimales " << fila.decimales << ", separador "
            << Entrecomillado({&fila.separador, 1}) << ", texto " << Entrecomillado(fila.texto);
}

// The value is first brought to 18 digits and then to its decimals. As a double, 1.0005 is still
// below the half after the first step and shows 1.000, while 0.1245 becomes 0.124500000000000000
// and goes up to 0.125. The first step also chooses the form: 999999999999999999.0L stays in fixed
// point, but 999999999999999999.9L rounds to 10^18 and shows as 1E018. Exponents have at least
// three digits, and decimales does not pad the exponent form.
const Muestra Muestras[] = {
    {"Cero", 0.0L, 10, 3, u'.', u"     0.000"},
    {"CeroNegativoSinSigno", -0.0L, 10, 3, u'.', u"     0.000"},
    {"MitadExactaSubeAlejandoseDeCero", 0.0625, 10, 3, u'.', u"     0.063"},
    {"DoubleJustoDebajoDeLaMitadBaja", 1.0005, 10, 3, u'.', u"     1.000"},
    {"MitadAlcanzadaEnDieciochoCifrasSube", 0.1245, 10, 3, u'.', u"     0.125"},
    {"MitadAlcanzadaEnDieciochoCifrasSubeConEntero", 1.0585, 10, 3, u'.', u"     1.059"},
    {"NegativoTomaUnEspacio", -0.617, 10, 3, u'.', u"    -0.617"},
    {"NegativoQueRedondeaACeroSinSigno", -0.0004, 10, 3, u'.', u"     0.000"},
    {"NegativoQueRedondeaAUnaMilesimaConSigno", -0.0005, 10, 3, u'.', u"    -0.001"},
    {"PositivoMinusculo", 1e-300, 10, 3, u'.', u"     0.000"},
    {"NegativoSubnormalExtendido", -1e-4940L, 10, 3, u'.', u"     0.000"},
    {"AcarreoAgregaUnaCifraEntera", 9.9996, 10, 3, u'.', u"    10.000"},
    {"ParteEnteraSinSeparadorDeMiles", 1234567.5, 10, 3, u'.', u"1234567.500"},
    {"ComaComoSeparador", 1234.5, 10, 3, u',', u"  1234,500"},
    {"MasAnchoQueElCampoNoSeCorta", 999999999999999999.0L, 10, 3, u'.', u"999999999999999999.000"},
    {"DieciochoCifrasLlegandoA10a18PasaAExponente", 999999999999999999.9L, 10, 3, u'.',
     u"     1E018"},
    {"ExponenteDesde10a18", 1e18, 10, 3, u'.', u"     1E018"},
    {"ExponenteConDecimales", 1.5e20, 10, 3, u'.', u"   1.5E020"},
    {"ExponenteConComa", 1.5e20, 10, 3, u',', u"   1,5E020"},
    {"ExponenteNegativo", -2.5e20, 10, 3, u'.', u"  -2.5E020"},
    {"ExponenteDeCuatroCifras", 1e1000L, 10, 3, u'.', u"    1E1000"},
    {"ExponenteConDieciochoCifras", 1.23456789012345678e25L, 10, 3, u'.',
     u"1.23456789012345678E025"},
    // 18 significant digits rounded from the exact value, not from a scaled copy of it.
    {"DieciochoCifrasExactasSuben", 0xf.c865ae34f599275p+341L, 10, 3, u'.',
     u"7.06988934480397039E103"},
    {"DieciochoCifrasExactasSubenCercaDe10a47", 0x8.b9978f83b782e8fp+156L, 10, 3, u'.',
     u"7.96972269103276159E047"},
    {"DieciochoCifrasExactasBajan", 0xf.b933c5293475584p+590L, 10, 3, u'.',
     u"6.37155125030852129E178"},
    {"DosDecimalesEnCinco", 7.85, 5, 2, u'.', u" 7.85"},
    {"DosDecimalesLlenaElCampo", 12.7, 5, 2, u'.', u"12.70"},
    {"DosDecimalesConComa", 8.96, 5, 2, u',', u" 8,96"},
    {"SinDecimalesNiSeparador", 2.5, 1, 0, u'.', u"3"},
    {"NoEsUnNumero", std::numeric_limits<long double>::quiet_NaN(), 10, 3, u'.', u"       NAN"},
    {"InfinitoNegativo", -std::numeric_limits<long double>::infinity(), 10, 3, u'.', u"      -INF"},
};

class MuestraDeNumeros : public testing::TestWithParam<Muestra> {};

TEST_P(MuestraDeNumeros, EscribeElTextoEsperado) {
    const Muestra& fila = GetParam();
    // The texts are compared whole, so a missing or extra leading space fails the row as a wrong
    // digit would.
    EXPECT_EQ(MuestraNumero(fila.valor, fila.ancho, fila.decimales, fila.separador), fila.texto);
}

// The row's nombre becomes part of the test's name, so one row can be run alone with a GoogleTest
// filter.
INSTANTIATE_TEST_SUITE_P(Tabla, MuestraDeNumeros, testing::ValuesIn(Muestras),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace numeros
