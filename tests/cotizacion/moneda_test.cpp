// Currencies: every active ISO 4217 code with its minor unit, other texts refused; and a quote
// changed to another currency, its prices kept or converted at a rate the user types.
#include "cotizacion/moneda.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "cotizacion/cotizacion.h"
#include "impresion.h"
#include "lineas.h"

namespace cotizacion {
namespace {

using pruebas::Entrecomillado;

TEST(Moneda, CadaCodigoIsoTieneLosDecimalesDeSuUnidadMenor) {
    for (const auto& [codigo, decimales] :
         {std::pair{u"USD", 2}, {u"EUR", 2}, {u"KWD", 3}, {u"BHD", 3}, {u"OMR", 3}, {u"JOD", 3},
          {u"TND", 3},          {u"LYD", 3}, {u"IQD", 3}, {u"CLF", 4}, {u"UYW", 4}, {u"CLP", 0},
          {u"JPY", 0},          {u"VND", 0}, {u"XOF", 0}, {u"XAF", 0}, {u"UGX", 0}, {u"RWF", 0},
          {u"PYG", 0},          {u"ISK", 0}, {u"XCG", 2}, {u"ZWG", 2}}) {
        EXPECT_EQ(DecimalesDeMoneda(codigo), decimales) << Entrecomillado(codigo);
    }
    // Not codes, codes withdrawn, and codes whose minor unit ISO 4217 does not give.
    for (const std::u16string_view otro : {u"UDS", u"usd", u"US", u"USDD", u"", u"ANG", u"BGN",
                                           u"HRK", u"XAU", u"XDR", u"XXX", u"XTS"}) {
        EXPECT_EQ(DecimalesDeMoneda(otro), std::nullopt) << Entrecomillado(otro);
    }
    EXPECT_EQ(CodigosIso4217().size(), 165u);
}

TEST(Moneda, LasHabitualesSonCodigosIsoConSusDecimales) {
    for (const Moneda& moneda : MonedasHabituales) {
        EXPECT_EQ(DecimalesDeMoneda(moneda.codigo), moneda.decimales)
            << Entrecomillado(moneda.codigo);
    }
}

// A code that is not ISO 4217 is explained; a quote saved with one by an earlier version still
// opens, in two decimals, while a change of currency takes only ISO codes.
TEST(Moneda, UnCodigoQueNoEsIsoSeExplicaYUnaGuardadaSeAbre) {
    EXPECT_EQ(Explicacion({Dato::Moneda, Motivo::NoEsMoneda}, u"UDS"),
              u"la moneda «UDS» no es un código ISO 4217");
    for (const auto& [codigo, decimales] :
         {std::pair{u"UDS", std::optional(2)}, {u"HRK", std::optional(2)},
          {u"KWD", std::optional(3)}, {u"usd", std::optional<int>()},
          {u"US", std::optional<int>()}}) {
        EXPECT_EQ(DecimalesDeMonedaGuardada(codigo), decimales) << Entrecomillado(codigo);
    }
    Cotizacion cotizacion(Kg);
    DatosCotizacion datos;
    datos.moneda = u"UDS";
    EXPECT_TRUE(cotizacion.FijaDatos(datos));
    EXPECT_EQ(cotizacion.Decimales(), 2);
    EXPECT_EQ(std::get<Rechazo>(cotizacion.EnMoneda(u"HRK", std::nullopt, u'.')),
              (Rechazo{Dato::Moneda, Motivo::NoEsMoneda}));
}

// 1 kg at 12.35 a kilo with 3 cuts at 1.10, and a line of 10 steel bars at 4.05 a metre.
Cotizacion EnDolares() {
    Cotizacion cotizacion(Kg);
    LineaCotizacion porKilo = LineaDeGramos(1000);
    porKilo.precio = u"12.35";
    porKilo.cortes = u"3";
    porKilo.precioCorte = u"1.10";
    EXPECT_TRUE(cotizacion.Agrega(porKilo));
    LineaCotizacion porMetro =
        Linea(Acero304, BarraRedonda, {u"10", u"0", u"1000"}, {mm, mm, mm}, u"10");
    porMetro.precio = u"4.05";
    porMetro.base = Base::Metro;
    EXPECT_TRUE(cotizacion.Agrega(porMetro));
    EXPECT_TRUE(cotizacion.Agrega(LineaDeGramos(500)));  // no price
    return cotizacion;
}

TEST(EnMoneda, SinTasaLosPreciosGuardanSuNumero) {
    const Cotizacion dolares = EnDolares();
    const auto euros = std::get<Cotizacion>(dolares.EnMoneda(u"EUR", std::nullopt, u'.'));
    EXPECT_EQ(euros.Datos().moneda, u"EUR");
    EXPECT_EQ(euros.Linea(0).precio, u"12.35");
    EXPECT_EQ(euros.Importe(0), dolares.Importe(0));
    const auto pesos = std::get<Cotizacion>(dolares.EnMoneda(u"CLP", std::nullopt, u','));
    EXPECT_EQ(pesos.Decimales(), 0);
    EXPECT_EQ(pesos.Linea(0).precio, u"12");
    EXPECT_EQ(pesos.Linea(0).precioCorte, u"1");
    EXPECT_EQ(pesos.Linea(1).precio, u"4");
    EXPECT_EQ(pesos.Importe(0), 15);  // 12 + 3 x 1
    EXPECT_EQ(pesos.Importe(2), std::nullopt);
    // The list it came from stays as it was.
    EXPECT_EQ(dolares.Datos().moneda, u"USD");
    EXPECT_EQ(dolares.Linea(0).precio, u"12.35");
}

// A rate typed as the user's setting writes it, into `moneda`, and the prices and amounts it
// gives the quote of EnDolares.
struct Cambio {
    const char* nombre;
    std::u16string moneda;
    std::u16string tasa;
    char16_t separador;
    char16_t agrupador;
    std::u16string precioPorKilo;
    std::u16string precioCorte;
    std::u16string precioPorMetro;
    long double importePorKilo;
};

void PrintTo(const Cambio& fila, std::ostream* salida) {
    *salida << fila.nombre << ": " << Entrecomillado(fila.tasa) << " into "
            << Entrecomillado(fila.moneda);
}

const Cambio Cambios[] = {
    // 12.35 x 1,234.50 is 15,246.075: the half cent rounds up.
    {"APesosConMilesComoEnArgentina", u"ARS", u"1.234,50", u',', u'.', u"15246.08", u"1357.95",
     u"4999.73", 1524608 + 3 * 135795},
    {"APesosConMilesComoEnEstadosUnidos", u"ARS", u"1,234.5", u'.', u',', u"15246.08", u"1357.95",
     u"4999.73", 1524608 + 3 * 135795},
    {"APesosChilenos", u"CLP", u"950", u'.', 0, u"11733", u"1045", u"3848", 11733 + 3 * 1045},
    // 12.35 x 0.307 is 3.79145 dinars, 1.10 is 0.3377.
    {"ADinares", u"KWD", u"0.307", u'.', 0, u"3.791", u"0.338", u"1.243", 3791 + 3 * 338},
    {"AEurosConTasaMenorQueUno", u"EUR", u"0,92", u',', u'.', u"11.36", u"1.01", u"3.73",
     1136 + 3 * 101},
    {"LaMismaMonedaAjustada", u"USD", u"1.1", u'.', u',', u"13.59", u"1.21", u"4.46",
     1359 + 3 * 121},
};

class EnMonedaConTasa : public testing::TestWithParam<Cambio> {};

TEST_P(EnMonedaConTasa, CadaPrecioSeMultiplicaYRedondeaUnaVez) {
    const Cambio& fila = GetParam();
    const auto resultado =
        EnDolares().EnMoneda(fila.moneda, fila.tasa, fila.separador, fila.agrupador);
    ASSERT_TRUE(std::holds_alternative<Cotizacion>(resultado));
    const Cotizacion& cambiada = std::get<Cotizacion>(resultado);
    EXPECT_EQ(cambiada.Datos().moneda, fila.moneda);
    EXPECT_EQ(cambiada.Linea(0).precio, fila.precioPorKilo);
    EXPECT_EQ(cambiada.Linea(0).precioCorte, fila.precioCorte);
    EXPECT_EQ(cambiada.Linea(1).precio, fila.precioPorMetro);
    EXPECT_EQ(cambiada.Linea(1).base, Base::Metro);
    EXPECT_EQ(cambiada.Importe(0), fila.importePorKilo);
    EXPECT_EQ(cambiada.Linea(2).precio, u"");
    EXPECT_EQ(cambiada.Suma().sinPrecio, 1u);
}

INSTANTIATE_TEST_SUITE_P(Tabla, EnMonedaConTasa, testing::ValuesIn(Cambios),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(EnMoneda, RechazaLoQueNoPuedeTomar) {
    const Cotizacion dolares = EnDolares();
    const auto rechazo = [&](std::u16string moneda, std::u16string_view tasa) {
        const auto resultado = dolares.EnMoneda(std::move(moneda), tasa, u',', u'.');
        const auto* motivo = std::get_if<Rechazo>(&resultado);
        return motivo ? std::optional(*motivo) : std::nullopt;
    };
    constexpr Rechazo TasaNoEsNumero{Dato::Tasa, Motivo::NoEsNumero};
    constexpr Rechazo TasaNoPositiva{Dato::Tasa, Motivo::NoPositivo};
    EXPECT_EQ(rechazo(u"ARS", u"mil"), TasaNoEsNumero);
    EXPECT_EQ(rechazo(u"ARS", u""), TasaNoEsNumero);
    EXPECT_EQ(rechazo(u"ARS", u"1.23,5"), TasaNoEsNumero);
    EXPECT_EQ(rechazo(u"ARS", u"0"), TasaNoPositiva);
    EXPECT_EQ(rechazo(u"ARS", u"-2"), TasaNoPositiva);
    EXPECT_EQ(rechazo(u"UDS", u"1"), (Rechazo{Dato::Moneda, Motivo::NoEsMoneda}));
    // 12.35 x 10^12 pesos has seventeen figures in centavos.
    EXPECT_EQ(rechazo(u"ARS", u"1e12"), (Rechazo{Dato::Precio, Motivo::DemasiadoGrande}));
    // Prices that fit, one of whose amounts does not: 10 m at 2.025 x 10^12 a metre.
    EXPECT_EQ(rechazo(u"ARS", u"5e11"), (Rechazo{Dato::Precio, Motivo::ImporteDemasiadoGrande}));
    EXPECT_EQ(Explicacion(TasaNoEsNumero, u"mil"),
              u"la tasa de cambio «mil» debe ser un número mayor que 0");
    EXPECT_EQ(Explicacion(TasaNoPositiva, u"0"),
              u"la tasa de cambio «0» debe ser un número mayor que 0");
}

}  // namespace
}  // namespace cotizacion
