// Reading typed and catalogue numbers: what is accepted, what is invalid, and the value read.
// Every row of the first table is checked with "." as the separator and again with "," and the
// two characters swapped in the text; the second table holds values exact to the last bit; the
// third, thousands grouped as a regional setting groups them.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "impresion.h"
#include "numeros/numeros.h"

namespace numeros {
namespace {

using pruebas::Entrecomillado;
using pruebas::Exacto;

struct Lectura {
    const char* nombre;
    std::u16string texto;  // written with "." as the decimal separator
    std::optional<long double> valor;
};

void PrintTo(const Lectura& fila, std::ostream* salida) {
    *salida << fila.nombre << ": texto " << Entrecomillado(fila.texto) << ", valor "
            << Exacto(fila.valor);
}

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
        c = c == u'.' ? u',' : c == u',' ? u'.' : c;
    }
    return texto;
}

class LecturaDeNumeros : public testing::TestWithParam<std::tuple<Lectura, char16_t>> {};

TEST_P(LecturaDeNumeros, LeeElValorODaInvalido) {
    const auto& [fila, separador] = GetParam();
    const std::u16string texto = separador == u',' ? ConComa(fila.texto) : fila.texto;
    const std::optional<long double> leido = LeeNumero(texto, separador);
    EXPECT_EQ(leido, fila.valor) << "leído " << Exacto(leido);
}

INSTANTIATE_TEST_SUITE_P(Tabla, LecturaDeNumeros,
                         testing::Combine(testing::ValuesIn(Lecturas), testing::Values(u'.', u',')),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nombre) +
                                    (std::get<1>(info.param) == u'.' ? "_Punto" : "_Coma");
                         });

// Texts whose value is not a short decimal literal, against the nearest extended value worked out
// with exact rational arithmetic (ties to even, 64-bit significand, the x87 exponent range and
// its subnormals) outside this program.
const Lectura LecturasExactas[] = {
    {"DiezALaMenos30", u"1e-30", 0x1.4484bfeebc29f864p-100L},
    {"Exponente400FueraDeUnDouble", u"1e400", 0x1.b4ec7f91973ff3ccp+1328L},
    {"MayorDouble", u"1.7976931348623157e308", 0x1.ffffffffffffef58p+1023L},
    {"MenorDoubleSubnormal", u"4.9406564584124654e-324", 0x1.fffffffffffffec8p-1075L},
    {"NegativoSinSeparador", u"-751e286", -0x1.8a8f9809371bd7fep+959L},
    {"Exponente499", u"1e499", 0x1.8f84cbd42c0a8958p+1657L},
    {"Exponente499Negativo", u"-1e499", -0x1.8f84cbd42c0a8958p+1657L},
    {"ExponenteNegativoGrande", u"2.5e-300", 0x1.ac9a7b3b7302f0fap-996L},
    {"CerosTrasElSeparadorNoGastanCifras",
     u"0." + std::u16string(30, u'0') + u"1234567890123456789", 0x1.40831c305489bd56p-103L},
    // 1 + 2^-64 lies halfway between 1 and the next extended value: only the 68th digit says up.
    {"LaUltimaDe68CifrasDecide",
     u"1.00000000000000000005421010862427522170037264004349708557128906250001",
     0x1.0000000000000002p+0L},
    {"MitadExactaBajaAlPar", u"1.0000000000000000000542101086242752217003726400434970855712890625",
     0x1p+0L},
    {"MitadExactaSubeAlPar", u"18446744073709551619", 0x1.0000000000000004p+64L},
    {"Subnormal", u"1e-4950", 0x1.8p-16444L},
    {"MenorSubnormal", u"1.9e-4951", 0x1p-16445L},
    {"MenosDeMedioSubnormalEsCero", u"1.8e-4951", 0.0L},
    {"CasiElMaximoExtendido", u"1e4932", 0x1.ae596552b8fded9ap+16383L},
    {"RedondeaAlMaximoExtendido", u"1.189731495357231765053e4932", 0x1.fffffffffffffffep+16383L},
    {"PasaLaMitadHaciaElInfinito", u"1.189731495357231765054e4932", std::nullopt},
};

class LecturaExacta : public testing::TestWithParam<Lectura> {};

TEST_P(LecturaExacta, LeeElExtendidoMasCercano) {
    const Lectura& fila = GetParam();
    const std::optional<long double> leido = LeeNumero(fila.texto, u'.');
    EXPECT_EQ(leido, fila.valor) << "leído " << Exacto(leido);
}

INSTANTIATE_TEST_SUITE_P(Tabla, LecturaExacta, testing::ValuesIn(LecturasExactas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Texts written as Argentina writes numbers, "," for decimals and "." for thousands; each row is
// checked so and again with the two characters swapped, as the United States writes them.
const Lectura LecturasAgrupadas[] = {
    {"Millones", u"1.234.567,50", 1234567.5L},
    {"MilesSinDecimales", u"1.234", 1234.0L},
    {"SinAgruparTambien", u"1234567,5", 1234567.5L},
    {"ConSignoYEspacios", u" -12.345,6 ", -12345.6L},
    {"ConExponente", u"1.234e3", 1234000.0L},
    {"GrupoDeDosCifras", u"1.23,5", std::nullopt},
    {"DecimalesConElSeparadorDeMiles", u"12.34", std::nullopt},
    {"UnaCifraTrasElSeparadorDeMiles", u"12.5", std::nullopt},
    {"PrimerGrupoDeCuatroCifras", u"1234.567", std::nullopt},
    // Nobody writes 123 as "0.123": a value with "." for decimals is not taken for a thousand times
    // it.
    {"PrimerGrupoConCero", u"0.123", std::nullopt},
    {"SinPrimerGrupo", u".123", std::nullopt},
    {"SeparadorDeMilesAlFinal", u"1.234.", std::nullopt},
    {"SeparadorDeMilesTrasLosDecimales", u"1,234.567", std::nullopt},
    {"DosSeparadoresDeMilesJuntos", u"1..234", std::nullopt},
};

class LecturaAgrupada : public testing::TestWithParam<std::tuple<Lectura, char16_t>> {};

TEST_P(LecturaAgrupada, TomaLosMilesBienPuestos) {
    const auto& [fila, separador] = GetParam();
    const std::u16string texto = separador == u'.' ? ConComa(fila.texto) : fila.texto;
    const char16_t agrupador = separador == u'.' ? u',' : u'.';
    const std::optional<long double> leido = LeeNumero(texto, separador, agrupador);
    EXPECT_EQ(leido, fila.valor) << "leído " << Exacto(leido);
}

INSTANTIATE_TEST_SUITE_P(Tabla, LecturaAgrupada,
                         testing::Combine(testing::ValuesIn(LecturasAgrupadas),
                                          testing::Values(u',', u'.')),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nombre) +
                                    (std::get<1>(info.param) == u',' ? "_Argentina" : "_EEUU");
                         });

TEST(LecturaAgrupada, SinSeparadorDeMilesNoSeAgrupa) {
    EXPECT_EQ(LeeNumero(u"1.234", u','), std::nullopt);
    EXPECT_EQ(LeeNumero(u"1,234", u'.'), std::nullopt);
    // A grouping character that is the decimal separator is none.
    EXPECT_EQ(LeeNumero(u"1.234", u'.', u'.'), 1.234L);
}

TEST(LecturaAgrupada, LosEspaciosDeMilesSonUnoSolo) {
    // French settings group with a no-break space, which a user types as a plain space.
    for (const char16_t agrupador : {u'\u00A0', u'\u202F', u' '}) {
        EXPECT_EQ(LeeNumero(u"1 234 567,5", u',', agrupador), 1234567.5L);
        EXPECT_EQ(LeeNumero(u"1\u00A0234,5", u',', agrupador), 1234.5L);
        EXPECT_EQ(LeeNumero(u"1\u202F234 ", u',', agrupador), 1234.0L);
        EXPECT_EQ(LeeNumero(u"1 23,5", u',', agrupador), std::nullopt);
    }
    EXPECT_EQ(LeeNumero(u"1\u00A0234", u',', u'.'), std::nullopt);
}

}  // namespace
}  // namespace numeros
