// Reading, the formulas, the calculate action and showing compute with the x87 unit's 64-bit
// precision even when the caller has set 53 bits, and leave the caller's 53 bits in place. Every
// row but the reading one gives another result when its steps run at 53 bits.
#include "sistema/precision.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "calculo/calculo.h"
#include "calculo/formulas.h"
#include "impresion.h"
#include "numeros/numeros.h"

namespace calculo {
namespace {

using numeros::LeeNumero;
using numeros::MuestraNumero;
using pruebas::Entrecomillado;
using pruebas::Exacto;
using sistema::PrecisionX87;

// A call as the row's source text beside the call itself, so that the row prints what it runs.
#define LLAMADA(...) #__VA_ARGS__, [] { return __VA_ARGS__; }

struct CuentaNumerica {
    const char* nombre;
    const char* llamada;
    std::function<long double()> calcula;
    long double esperado;  // worked out outside this program, rounding each step to 64 bits
};

void PrintTo(const CuentaNumerica& fila, std::ostream* salida) {
    *salida << fila.nombre << ": " << fila.llamada << " = " << Exacto(fila.esperado);
}

struct CuentaConTexto {
    const char* nombre;
    const char* llamada;
    std::function<std::optional<std::u16string>()> calcula;
    std::u16string esperado;
};

void PrintTo(const CuentaConTexto& fila, std::ostream* salida) {
    *salida << fila.nombre << ": " << fila.llamada << " = " << Entrecomillado(fila.esperado);
}

// Runs every row with the caller's precision at 53 bits, as some Windows components leave it.
template <typename Cuenta>
class ConPrecisionDoble : public testing::TestWithParam<Cuenta> {
protected:
    void SetUp() override {
        original = sistema::LeePrecisionX87();
        sistema::FijaPrecisionX87(PrecisionX87::Doble);
    }
    void TearDown() override { sistema::FijaPrecisionX87(original); }

private:
    PrecisionX87 original{};
};

const CuentaNumerica CuentasNumericas[] = {
    // The C library reads with integer arithmetic; 3 / 10 in floating point at 53 bits would
    // read 0x1.3333333333333p-2.
    {"LeeTresDecimas", LLAMADA(LeeNumero(u"0.3", u'.').value()), 0x1.3333333333333334p-2L},
    {"Tubo", LLAMADA(tubos(50, 5, 2000, 1, 7.85, {})), 0x1.5acd688c46c04p+13},
    {"BarraRedonda", LLAMADA(barras(25.4, 0, 6000, 3, 8.96)), 0x1.3f39c8402648dp+16},
    {"BarraOctogonal", LLAMADA(barras(10, 8, 1000, 1, 7.85)), 0x1.4527a43fe5c92p+9},
    {"Chapa", LLAMADA(chapas(12.7, 254, 3048, 3, 8.96)), 0x1.0218a45d41fa8p+18},
};

class CuentasNumericasA53Bits : public ConPrecisionDoble<CuentaNumerica> {};

TEST_P(CuentasNumericasA53Bits, DanElResultadoDe64BitsYDejanLos53) {
    const CuentaNumerica& fila = GetParam();
    const long double resultado = fila.calcula();
    EXPECT_EQ(resultado, fila.esperado) << "resultado " << Exacto(resultado);
    EXPECT_EQ(sistema::LeePrecisionX87(), PrecisionX87::Doble);
}

INSTANTIATE_TEST_SUITE_P(Tabla, CuentasNumericasA53Bits, testing::ValuesIn(CuentasNumericas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A sphere of 70 m in grams at specific weight 1: the action computes the sphere itself, with no
// formula function of its own.
const double PesoEspecificoUno[] = {1.0};
const DatosCalculo EsferaDeSetentaMetros{.medidas = {u"70", u"0", u"0"},
                                         .unidades = {2, 0, 0},  // m, mm, mm
                                         .cantidad = u"1",
                                         .forma = 10,  // Esfera
                                         .material = 0,
                                         .pesosEspecificos = PesoEspecificoUno,
                                         .grupoInicio = {},
                                         .diametrosExteriores = {},
                                         .espesores = {},
                                         .unidadPeso = 1};  // g

const CuentaConTexto CuentasConTexto[] = {
    // The double nearest 1.0005 lies below the half; scaled at 53 bits it would reach it.
    {"MuestraUnDoubleJustoDebajoDeLaMitad", LLAMADA(MuestraNumero(1.0005, 10, 3, u'.')),
     u"     1.000"},
    {"CalculaUnaEsfera", LLAMADA(CalculaPeso(EsferaDeSetentaMetros, {})), u"179594380030.217"},
};

class CuentasConTextoA53Bits : public ConPrecisionDoble<CuentaConTexto> {};

TEST_P(CuentasConTextoA53Bits, DanElTextoDe64BitsYDejanLos53) {
    const CuentaConTexto& fila = GetParam();
    EXPECT_EQ(fila.calcula(), fila.esperado);
    EXPECT_EQ(sistema::LeePrecisionX87(), PrecisionX87::Doble);
}

INSTANTIATE_TEST_SUITE_P(Tabla, CuentasConTextoA53Bits, testing::ValuesIn(CuentasConTexto),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace calculo
