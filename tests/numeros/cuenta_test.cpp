// Counting a value in units of its last decimal, rounded as it is shown: 18 significant digits,
// then ties away from zero.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "impresion.h"
#include "numeros/numeros.h"

namespace numeros {
namespace {

using pruebas::Exacto;

struct Cuenta {
    const char* nombre;
    long double valor;
    int decimales;
    long double cuenta;
};

void PrintTo(const Cuenta& fila, std::ostream* salida) {
    *salida << fila.nombre << ": " << Exacto(fila.valor) << " with " << fila.decimales
            << " decimals counts " << Exacto(fila.cuenta);
}

const Cuenta Cuentas[] = {
    {"Entero", 12, 2, 1200},
    {"MitadHaciaArriba", 0.125L, 2, 13},
    {"MitadNegativaHaciaAbajo", -0.125L, 2, -13},
    {"DebajoDeLaMitad", 0.124L, 2, 12},
    // The double nearest 2.675 lies below it: the 18-digit form keeps that.
    {"DoubleDebajoDeLaMitad", 2.675, 2, 267},
    // The extended value nearest 12.345 rounds to 12.345 at 18 digits: a tie, rounded up.
    {"ExtendidoQueEnDieciochoCifrasEsLaMitad", 12.345L, 2, 1235},
    {"SinDecimales", 2.5L, 0, 3},
    {"TresDecimales", 1.0005L, 3, 1001},
    {"Cero", 0, 2, 0},
    {"Grande", 1e17L, 2, 1e19L},
    {"DieciochoCifras", 1234567890123456.78L, 2, 123456789012345678.0L},
};

class CuentaEnUltimaCifraTabla : public testing::TestWithParam<Cuenta> {};

TEST_P(CuentaEnUltimaCifraTabla, RedondeaComoSeMuestra) {
    EXPECT_EQ(CuentaEnUltimaCifra(GetParam().valor, GetParam().decimales), GetParam().cuenta);
}

INSTANTIATE_TEST_SUITE_P(Tabla, CuentaEnUltimaCifraTabla, testing::ValuesIn(Cuentas),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(CuentaEnUltimaCifra, LoQueNoEsFinitoQuedaComoEsta) {
    constexpr long double infinito = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(CuentaEnUltimaCifra(infinito, 2), infinito);
    EXPECT_EQ(CuentaEnUltimaCifra(-infinito, 2), -infinito);
    EXPECT_TRUE(std::isnan(CuentaEnUltimaCifra(std::numeric_limits<long double>::quiet_NaN(), 2)));
}

}  // namespace
}  // namespace numeros
