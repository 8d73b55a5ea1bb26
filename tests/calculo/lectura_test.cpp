// Reading typed and catalogue numbers: what is accepted, what is invalid, and the value read.
// Every row is checked with "." as the separator and again with "," and the two characters
// swapped in the text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>

#include "calculo/numeros.h"

namespace calculo {
namespace {

// Two tables drive two parameterized suites over LeeNumero. Rows of the first run through ConComa
// when the separator is a comma, and their result must equal the expected optional exactly. Rows
// of the second are read with "." only and compared by relative error, since their scaling is not
// exact. A new case is normally just a new row, whose name becomes part of the test's name.
struct Lectura {
    const char* nombre;
    std::u16string texto;  // written with "." as the decimal separator
    // Empty means the text must be refused, which differs from reading zero: "-" expects nullopt
    // but "-." expects 0.
    std::optional<long double> valor;
};

// Names must be unique and valid in a gtest test name. Neighbouring rows mark boundaries: "0e5000"
// is refused though its mantissa is zero, while "1e-4999" is accepted and reads as 0.
const Lectura Lecturas[] = {
    {"EspaciosAlrededor", u" 12.5 ", 12.5L},
    {"SoloEspaciosDelante", u"   7", 7.0L},
    {"SeparadorDelOtroTipo", u"12,5", std::nullopt},
    {"SignoMas", u"+3.5", 3.5L},
    {"SignoMenos", u"-0.617", -0.617L},
    {"DecimalRedondeadoUnaVez", u"0.3", 0.3L},
    {"CerosSobrantes", u"0001.2500", 1.25L},
    {"SinParteEntera", u".5", 0.5L},
    {"SinDecimales", u"5.", 5.0L},
    {"Exponente", u"1e3", 1000.0L},
    {"ExponenteNegativo", u"2.5E-1", 0.25L},
    {"ExponenteConSignoMas", u"1e+2", 100.0L},
    {"ExponenteSinCifrasValeCero", u"1e", 1.0L},
    {"ExponenteConCerosDelante", u"1e0000000000003", 1000.0L},
    {"SeparadorSolo", u".", 0.0L},
    {"SeparadorSoloConSigno", u"-.", 0.0L},
    {"SeparadorSoloConExponente", u".e5", 0.0L},
    {"VeinteCifrasSinPerderValor", u"12345678901234567890", 12345678901234567890.0L},
    {"CerosDelanteNoGastanCifras", u"000000000000000000000000012", 12.0L},
    {"Vacio", u"", std::nullopt},
    {"SoloEspacios", u"   ", std::nullopt},
    {"SignoSolo", u"-", std::nullopt},
    {"SignoMasSolo", u"+", std::nullopt},
    {"DosSignos", u"--5", std::nullopt},
    {"SignoAlFinal", u"5-", std::nullopt},
    {"ExponenteSinMantisa", u"e5", std::nullopt},
    {"EspacioEntreCifras", u"1 000", std::nullopt},
    {"SeparadorDeMiles", u"1,000.5", std::nullopt},
    {"DosSeparadores", u"1.5.2", std::nullopt},
    {"TabuladorDelante", u"\t5", std::nullopt},
    {"TabuladorDetras", u"5\t", std::nullopt},
    {"LetraDetras", u"5kg", std::nullopt},
    {"CifraTrasExponente500", u"1e5000", std::nullopt},
    {"CeroConCifraTrasExponente500", u"0e5000", std::nullopt},
    {"CifraTrasExponenteMenos500", u"1e-5000", std::nullopt},
    {"DesbordaElRangoExtendido", u"2e4932", std::nullopt},
    {"ExponenteMinimoValeCero", u"1e-4999", 0.0L},
};

// The same text written for "," as the separator: "." and "," swap places.
std::u16string ConComa(std::u16string texto) {
    for (char16_t& c : texto) {
        // Each character is chosen from its old value in one step; replacing all dots and then all
        // commas would turn "1,000.5" into "1.000.5" instead of "1.000,5".
        c = c == u'.' ? u',' : c == u',' ? u'.' : c;
    }
    return texto;
}

class LecturaDeNumeros : public testing::TestWithParam<std::tuple<Lectura, char16_t>> {};

TEST_P(LecturaDeNumeros, LeeElValorODaInvalido) {
    const auto& [fila, separador] = GetParam();
    const std::u16string texto = separador == u',' ? ConComa(fila.texto) : fila.texto;
    // Two empty optionals compare equal, so this one check covers refusals too. There is no
    // tolerance, but the sign of a zero goes unnoticed because -0.0 equals 0.0.
    EXPECT_EQ(LeeNumero(texto, separador), fila.valor);
}

INSTANTIATE_TEST_SUITE_P(Tabla, LecturaDeNumeros,
                         testing::Combine(testing::ValuesIn(Lecturas), testing::Values(u'.', u',')),
                         [](const auto& info) {
                             // Combine yields each row twice, so the suffix keeps the names
                             // distinct, as in Vacio_Punto and Vacio_Coma.
                             return std::string(std::get<0>(info.param).nombre) +
                                    (std::get<1>(info.param) == u'.' ? "_Punto" : "_Coma");
                         });

// Values beyond 10^27 are scaled by inexact powers of ten: right to a few units in the last place.
struct LecturaAproximada {
    const char* nombre;
    std::u16string texto;
    long double valor;
};

// The L suffix matters: 1e400 is beyond a double's range.
const LecturaAproximada LecturasAproximadas[] = {
    {"Exponente400FueraDeUnDouble", u"1e400", 1e400L},
    {"Exponente499", u"1e499", 1e499L},
    {"Exponente499Negativo", u"-1e499", -1e499L},
    {"CasiElMaximoExtendido", u"1e4932", 1e4932L},
    {"ExponenteNegativoGrande", u"2.5e-300", 2.5e-300L},
    {"CerosTrasElSeparadorNoGastanCifras",
     u"0." + std::u16string(30, u'0') + u"1234567890123456789", 1.234567890123456789e-31L},
};

class LecturaDeNumerosGrandes : public testing::TestWithParam<LecturaAproximada> {};

TEST_P(LecturaDeNumerosGrandes, LeeElValorCasiExacto) {
    const LecturaAproximada& fila = GetParam();
    const std::optional<long double> valor = LeeNumero(fila.texto, u'.');
    // Stops the test here on a refusal, because dereferencing an empty optional below would be
    // undefined.
    ASSERT_TRUE(valor.has_value());
    // Dividing makes the bound relative, so it suits 1e-31 and 1e4932 alike; expected values must
    // therefore not be zero. A wrong sign gives a ratio near -1 and fails.
    EXPECT_LT(std::fabs(*valor / fila.valor - 1), 4 * std::numeric_limits<long double>::epsilon());
}

INSTANTIATE_TEST_SUITE_P(Tabla, LecturaDeNumerosGrandes, testing::ValuesIn(LecturasAproximadas),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace calculo
