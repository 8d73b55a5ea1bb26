// Numbers a file keeps exactly: the shortest text of a double and reading it back to the bit,
// texts a spreadsheet writes read and texts that are not such numbers refused, and numbers that
// agree in the fifteen figures a spreadsheet keeps.
#include "numeros/exacto.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "impresion.h"

namespace numeros {
namespace {

using pruebas::Entrecomillado;

// A char16_t cannot be streamed to a char stream, so the separator is passed on as text. It has no
// terminating null, hence the explicit length of 1.
std::string Separador(char16_t separador) {
    return Entrecomillado({&separador, 1});
}

// A row serves both directions: texto is what Exacto must write for valor, and also what LeeExacto
// must turn back into the same bits.
struct Escritura {
    const char* nombre;
    double valor;
    char16_t separador;
    std::u16string texto;
};

// GoogleTest finds PrintTo by the argument's type, so it has to stay in the same namespace as
// Escritura; otherwise a failing row is shown as raw bytes.
void PrintTo(const Escritura& fila, std::ostream* salida) {
    *salida << fila.nombre << ": " << pruebas::Exacto(fila.valor) << " with "
            << Separador(fila.separador) << " is " << Entrecomillado(fila.texto);
}

// The sum 0.1 + 0.2 needs 17 figures because 0.3 is a different double, while the smallest
// subnormal, about 4.94e-324, needs just one. Exponents carry a sign and at least two digits, as
// in 1,25e-07.
const Escritura Escrituras[] = {
    {"Decimales", 7.85, u'.', u"7.85"},
    {"ConComa", 7.85, u',', u"7,85"},
    {"Entero", 2500.0, u'.', u"2500"},
    {"Cero", 0.0, u',', u"0"},
    {"NegativoConComa", -21.336, u',', u"-21,336"},
    {"TodasLasCifrasQueHacenFalta", 0.1 + 0.2, u'.', u"0.30000000000000004"},
    {"ExponenteGrande", 1.5e20, u'.', u"1.5e+20"},
    {"ExponenteChicoConComa", 1.25e-7, u',', u"1,25e-07"},
    {"ElMenorDouble", std::numeric_limits<double>::denorm_min(), u'.', u"5e-324"},
    {"ElMayorDouble", std::numeric_limits<double>::max(), u',', u"1,7976931348623157e+308"},
};

class TextoExactoEscrito : public testing::TestWithParam<Escritura> {};

TEST_P(TextoExactoEscrito, EsLaMasCortaYSeLeeIgualHastaElUltimoBit) {
    const Escritura& fila = GetParam();
    EXPECT_EQ(Entrecomillado(Exacto(fila.valor, fila.separador)), Entrecomillado(fila.texto));
    const std::optional<double> leido = LeeExacto(fila.texto, fila.separador);
    // Stops the test here when nothing was read, since the next line dereferences the optional.
    ASSERT_TRUE(leido);
    // The bits are compared because == takes 0.0 and -0.0 for equal and would miss a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*leido), std::bit_cast<std::uint64_t>(fila.valor));
}

// GoogleTest appends nombre to the test's name, so within a table it must be unique and made of
// ASCII letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tabla, TextoExactoEscrito, testing::ValuesIn(Escrituras),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct Lectura {
    const char* nombre;
    std::u16string texto;
    char16_t separador;
    // Empty means that LeeExacto has to refuse the text.
    std::optional<double> valor;
};

void PrintTo(const Lectura& fila, std::ostream* salida) {
    *salida << fila.nombre << ": " << Entrecomillado(fila.texto) << " with "
            << Separador(fila.separador) << " reads "
            << (fila.valor ? pruebas::Exacto(*fila.valor) : "nothing");
}

// Refusal covers the whole text: "12kg" does not read as 12, and "1.234,5" is not taken as grouped
// thousands. Values out of range are refused too, so 1e400 gives no infinity and 1e-400 no zero.
const Lectura Lecturas[] = {
    {"PlanillaEnQuinceCifras", u"1234.56789012346", u'.', 1234.56789012346},
    {"PlanillaConComa", u"0,333333333333333", u',', 0.333333333333333},
    {"ExponenteEnMayuscula", u"2.5E3", u'.', 2500.0},
    {"NegativoConComa", u"-0,5", u',', -0.5},
    {"PuntoDondeSeparaLaComa", u"1.5", u',', std::nullopt},
    {"ComaDondeSeparaElPunto", u"1,5", u'.', std::nullopt},
    {"PuntoDeMilesConComa", u"1.234,5", u',', std::nullopt},
    {"SignoMas", u"+1", u'.', std::nullopt},
    {"EspacioDelante", u" 1", u'.', std::nullopt},
    {"TextoDetras", u"12kg", u'.', std::nullopt},
    {"Vacio", u"", u'.', std::nullopt},
    {"CifraQueNoEsAscii", u"\uFF11", u'.', std::nullopt},
    {"MasQueUnDouble", u"1e400", u'.', std::nullopt},
    {"MenosQueUnDouble", u"1e-400", u'.', std::nullopt},
    {"Infinito", u"inf", u'.', std::nullopt},
    {"NoEsUnNumero", u"nan", u'.', std::nullopt},
};

class TextoExactoLeido : public testing::TestWithParam<Lectura> {};

TEST_P(TextoExactoLeido, LeeElDoubleOLoRechaza) {
    const Lectura& fila = GetParam();
    // Comparing optionals checks both outcomes at once: an empty one equals another empty one and
    // differs from any number.
    EXPECT_EQ(LeeExacto(fila.texto, fila.separador), fila.valor);
}

INSTANTIATE_TEST_SUITE_P(Tabla, TextoExactoLeido, testing::ValuesIn(Lecturas),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct Comparacion {
    const char* nombre;
    double uno;
    double otro;
    bool iguales;
};

void PrintTo(const Comparacion& fila, std::ostream* salida) {
    *salida << fila.nombre << ": " << pruebas::Exacto(fila.uno) << " and "
            << pruebas::Exacto(fila.otro) << (fila.iguales ? " agree" : " differ");
}

// Both values are rounded to fifteen figures before they are compared: 1234.5678901234567 becomes
// 1234.56789012346, so it differs from a value ending in 347. The rounding may carry into the
// exponent, as when 999999999999999.9 becomes 1e15.
const Comparacion Comparaciones[] = {
    {"ElMismo", 1.5, 1.5, true},
    {"CortadoAQuinceCifras", 1234.5678901234567, 1234.56789012346, true},
    {"OtraDecimoQuintaCifra", 1234.5678901234567, 1234.56789012347, false},
    {"OtraDecimoSextaCifra", 1.0, 1.000000000000001, true},
    {"SumaInexacta", 0.1 + 0.2, 0.3, true},
    {"AcarreoHastaElExponente", 999999999999999.9, 1e15, true},
    {"MismasCifrasOtroExponente", 1e20, 1e21, false},
    {"OtroSigno", 1.0, -1.0, false},
    {"CeroYCeroNegativo", 0.0, -0.0, true},
};

class TextoExactoEnQuinceCifras : public testing::TestWithParam<Comparacion> {};

TEST_P(TextoExactoEnQuinceCifras, ComparaComoUnaPlanilla) {
    const Comparacion& fila = GetParam();
    EXPECT_EQ(IgualesEnQuinceCifras(fila.uno, fila.otro), fila.iguales);
    // The swapped call checks that the order of the arguments does not matter.
    EXPECT_EQ(IgualesEnQuinceCifras(fila.otro, fila.uno), fila.iguales);
}

INSTANTIATE_TEST_SUITE_P(Tabla, TextoExactoEnQuinceCifras, testing::ValuesIn(Comparaciones),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace numeros
