// A quote's terms: each line's price per weight, piece or metre, its cuts and discount, rounded
// once to the currency's minor unit half away from zero (none for CLP); the IVA at its rate
// rounded once on the subtotal; totals equal to the shown amounts added by hand; the metres of
// each length unit; the header's rules and a currency change.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "cotizacion/cotizacion.h"
#include "cotizacion/textos.h"
#include "impresion.h"
#include "lineas.h"
#include "numeros/numeros.h"

namespace cotizacion {
namespace {

using namespace std::chrono_literals;

// Ten 10 mm steel bars 1 m long: 6.165 kg, 10 pieces, 10 m.
LineaCotizacion DiezBarras() {
    return Linea(Acero304, BarraRedonda, {u"10", u"0", u"1000"}, {mm, mm, mm}, u"10");
}

// A line with its terms, in a quote in `moneda`, and its amount in the currency's minor unit.
struct Terminos {
    const char* nombre;
    LineaCotizacion linea;
    std::u16string moneda;
    long double importe;
};

void PrintTo(const Terminos& fila, std::ostream* salida) {
    *salida << fila.nombre;
}

// `linea` with its price, basis, cuts at a price and discount.
LineaCotizacion Con(LineaCotizacion linea, std::u16string precio, Base base = Base::Peso,
                    std::u16string cortes = u"0", std::u16string precioCorte = u"",
                    std::u16string descuento = u"0") {
    linea.precio = std::move(precio);
    linea.base = base;
    linea.cortes = std::move(cortes);
    linea.precioCorte = std::move(precioCorte);
    linea.descuento = std::move(descuento);
    return linea;
}

const Terminos TablaDeTerminos[] = {
    {"PorKilo", Con(LineaDeGramos(2500), u"3"), u"USD", 750},
    {"PorPieza", Con(DiezBarras(), u"12.5", Base::Pieza), u"USD", 12500},
    {"PorMetro", Con(DiezBarras(), u"4.1", Base::Metro), u"USD", 4100},
    {"ConCortes", Con(LineaDeGramos(2500), u"3", Base::Peso, u"4", u"1.25"), u"USD", 1250},
    {"CortesSinPrecioPorCorteNoCobran", Con(LineaDeGramos(2500), u"3", Base::Peso, u"4"), u"USD",
     750},
    {"DescuentoSobrePrecioYCortes",
     Con(LineaDeGramos(2500), u"3", Base::Peso, u"4", u"1.25", u"10"), u"USD", 1125},
    // 0.10 less 95 % is 0.005 exactly in decimal, though not in binary: it rounds up.
    {"MedioCentavoHaciaArriba", Con(LineaDeGramos(1000), u"0.1", Base::Peso, u"0", u"", u"95"),
     u"USD", 1},
    {"JustoDebajoDelMedioCentavo",
     Con(LineaDeGramos(1000), u"0.1", Base::Peso, u"0", u"", u"95.01"), u"USD", 0},
    {"DescuentoTotal", Con(DiezBarras(), u"7", Base::Pieza, u"1", u"2", u"100"), u"USD", 0},
    {"DescuentoConDecimales", Con(DiezBarras(), u"10", Base::Pieza, u"0", u"", u"2.5"), u"USD",
     9750},
    {"PesosChilenosSinDecimales", Con(LineaDeGramos(2500), u"1250"), u"CLP", 3125},
    {"PesosChilenosMedioPesoHaciaArriba",
     Con(LineaDeGramos(1000), u"1", Base::Peso, u"0", u"", u"50"), u"CLP", 1},
    {"PesosChilenosRedondeanElPrecio", Con(LineaDeGramos(1000), u"1250.5"), u"CLP", 1251},
};

class ImporteConTerminos : public testing::TestWithParam<Terminos> {};

TEST_P(ImporteConTerminos, SeRedondeaUnaVezEnLaMoneda) {
    Cotizacion cotizacion(Kg);
    DatosCotizacion datos;
    datos.moneda = GetParam().moneda;
    ASSERT_TRUE(cotizacion.FijaDatos(datos));
    ASSERT_TRUE(cotizacion.Agrega(GetParam().linea));
    EXPECT_EQ(cotizacion.Importe(0), GetParam().importe);
}

INSTANTIATE_TEST_SUITE_P(Tabla, ImporteConTerminos, testing::ValuesIn(TablaDeTerminos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Lines of 1 kg at `precio` each, with IVA at `iva`, and the IVA and total they give.
struct Iva {
    const char* nombre;
    std::vector<std::u16string> precios;
    std::u16string iva;
    long double montoIva;
    long double total;
};

void PrintTo(const Iva& fila, std::ostream* salida) {
    *salida << fila.nombre;
}

const Iva TablaDeIva[] = {
    {"VeintiunoPorCiento", {u"100"}, u"21", 2100, 12100},
    // 0.50 at 21 % is 0.105: the half cent rounds up, once, on the subtotal.
    {"VeintiunoConMedioCentavo", {u"0.25", u"0.25"}, u"21", 11, 61},
    {"DiezYMedio", {u"1.5"}, u"10.5", 16, 166},
    {"DiezYMedioJustoDebajoDelMedio", {u"1.38"}, u"10.5", 14, 152},
    {"Dieciseis", {u"12.34", u"0.01"}, u"16", 198, 1433},
    {"Cero", {u"99.99"}, u"0", 0, 9999},
};

class IvaDelSubtotal : public testing::TestWithParam<Iva> {};

TEST_P(IvaDelSubtotal, SeRedondeaUnaVezYElTotalLoSuma) {
    Cotizacion cotizacion(Kg);
    DatosCotizacion datos;
    datos.iva = GetParam().iva;
    ASSERT_TRUE(cotizacion.FijaDatos(datos));
    for (const std::u16string& precio : GetParam().precios) {
        ASSERT_TRUE(cotizacion.Agrega(Con(LineaDeGramos(1000), precio)));
    }
    const Totales totales = cotizacion.Suma();
    EXPECT_EQ(totales.iva, GetParam().montoIva);
    EXPECT_EQ(totales.total, GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(Tabla, IvaDelSubtotal, testing::ValuesIn(TablaDeIva),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Totales, SonLosImportesMostradosSumadosAMano) {
    Cotizacion cotizacion(Kg);
    // Weights and prices whose exact products have many decimals, each rounded on its own.
    for (int linea = 1; linea <= 40; ++linea) {
        const std::u16string precio = numeros::MuestraNumero(linea * 1.37L, 0, 2, u'.');
        LineaCotizacion conPrecio =
            Con(LineaDeGramos(linea * 333.3), precio, Base::Peso, u"1", u"0.35", u"3.5");
        ASSERT_TRUE(cotizacion.Agrega(conPrecio));
    }
    long double sumaAMano = 0;
    for (std::size_t fila = 0; fila < cotizacion.Cantidad(); ++fila) {
        sumaAMano += *numeros::LeeNumero(Celda(cotizacion, fila, Columna::Importe, u'.'), u'.');
    }
    const Totales totales = cotizacion.Suma();
    const auto mostrado = [&](FilaTotal fila) {
        return *numeros::LeeNumero(CeldaTotal(cotizacion, totales, fila, Columna::Importe, u'.'),
                                   u'.');
    };
    EXPECT_EQ(numeros::CuentaEnUltimaCifra(sumaAMano, 2),
              numeros::CuentaEnUltimaCifra(mostrado(FilaTotal::Subtotal), 2));
    EXPECT_EQ(
        numeros::CuentaEnUltimaCifra(mostrado(FilaTotal::Subtotal) + mostrado(FilaTotal::Iva), 2),
        numeros::CuentaEnUltimaCifra(mostrado(FilaTotal::Total), 2));
}

// Three pieces two units long in each length unit, at 100.00 a metre.
struct Largo {
    const char* nombre;
    Unidad unidad;
    long double importe;
};

void PrintTo(const Largo& fila, std::ostream* salida) {
    *salida << fila.nombre;
}

const Largo Largos[] = {
    {"Milimetros", mm, 60},    // 0.006 m
    {"Centimetros", cm, 600},  // 0.06 m
    {"Metros", m, 60000},      // 6 m
    {"Pulgadas", pulg, 1524},  // 0.152394 m by the distributor's 25.399 mm
    {"Pies", pie, 18288},      // 1.828764 m
    {"Yardas", yarda, 54863},  // 5.486292 m
};

class PrecioPorMetro : public testing::TestWithParam<Largo> {};

TEST_P(PrecioPorMetro, ConvierteElLargoDeSuUnidad) {
    Cotizacion cotizacion(Kg);
    LineaCotizacion linea =
        Linea(Acero304, BarraRedonda, {u"10", u"0", u"2"}, {mm, mm, GetParam().unidad}, u"3");
    ASSERT_TRUE(cotizacion.Agrega(Con(linea, u"100", Base::Metro)));
    EXPECT_EQ(cotizacion.Importe(0), GetParam().importe);
}

INSTANTIATE_TEST_SUITE_P(Tabla, PrecioPorMetro, testing::ValuesIn(Largos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Base, PorMetroSoloDondeLaFormaTieneLargo) {
    Cotizacion cotizacion(Kg);
    ASSERT_TRUE(cotizacion.Agrega(Linea(Cobre, Esfera, {u"10", u"0", u"0"})));
    ASSERT_TRUE(cotizacion.Agrega(LineaDeCanio(Acero304, u"6")));
    EXPECT_EQ(cotizacion.FijaBase(0, Base::Metro).rechazo, (Rechazo{Dato::Base, Motivo::SinLargo}));
    EXPECT_EQ(cotizacion.Linea(0).base, Base::Peso);
    EXPECT_TRUE(cotizacion.FijaBase(0, Base::Pieza));
    ASSERT_TRUE(cotizacion.FijaPrecio(1, u"2", u'.'));
    ASSERT_TRUE(cotizacion.FijaBase(1, Base::Metro));
    EXPECT_EQ(cotizacion.Importe(1), 1200);  // 6 m at 2.00
}

TEST(Base, SoloElPrecioPorPesoPasaAOtraLineaYSeConvierte) {
    Cotizacion cotizacion(Kg);
    ASSERT_TRUE(cotizacion.Agrega(Con(DiezBarras(), u"40", Base::Pieza)));
    EXPECT_EQ(LineaDePrecioPara(cotizacion, DiezBarras()), std::nullopt);
    ASSERT_TRUE(cotizacion.Agrega(DiezBarras()));
    ASSERT_TRUE(cotizacion.FijaPrecio(1, u"3", u'.'));
    const auto enLibras = std::get<Cotizacion>(cotizacion.EnUnidad(Libras, Precios::Convertir));
    EXPECT_EQ(enLibras.Linea(0).precio, u"40.00");
    EXPECT_EQ(enLibras.Linea(1).precio, u"1.36");
}

// A header value the quote refuses, and why.
struct DatoRechazado {
    const char* nombre;
    DatosCotizacion datos;
    Rechazo rechazo;
};

void PrintTo(const DatoRechazado& fila, std::ostream* salida) {
    *salida << fila.nombre;
}

DatosCotizacion ConMoneda(std::u16string moneda) {
    DatosCotizacion datos;
    datos.moneda = std::move(moneda);
    return datos;
}
DatosCotizacion ConIva(std::u16string iva) {
    DatosCotizacion datos;
    datos.iva = std::move(iva);
    return datos;
}
DatosCotizacion ConValidez(int dias) {
    DatosCotizacion datos;
    datos.validezDias = dias;
    return datos;
}

const DatoRechazado DatosRechazados[] = {
    {"MonedaEnMinusculas", ConMoneda(u"usd"), {Dato::Moneda, Motivo::NoEsMoneda}},
    {"MonedaDeDosLetras", ConMoneda(u"US"), {Dato::Moneda, Motivo::NoEsMoneda}},
    {"MonedaVacia", ConMoneda(u""), {Dato::Moneda, Motivo::NoEsMoneda}},
    {"IvaEnLetras", ConIva(u"veintiuno"), {Dato::Iva, Motivo::NoEsNumero}},
    {"IvaNegativo", ConIva(u"-1"), {Dato::Iva, Motivo::FueraDeRango}},
    {"IvaDeMasDeCien", ConIva(u"100.01"), {Dato::Iva, Motivo::FueraDeRango}},
    {"SinValidez", ConValidez(0), {Dato::Validez, Motivo::FueraDeRango}},
    {"ValidezDeMasDeUnAnio", ConValidez(366), {Dato::Validez, Motivo::FueraDeRango}},
};

class DatoInvalido : public testing::TestWithParam<DatoRechazado> {};

TEST_P(DatoInvalido, SeRechazaYQuedaLaCotizacion) {
    Cotizacion cotizacion(Kg);
    ASSERT_TRUE(cotizacion.Agrega(Con(LineaDeGramos(1000), u"5")));
    EXPECT_EQ(cotizacion.FijaDatos(GetParam().datos).rechazo, GetParam().rechazo);
    EXPECT_EQ(cotizacion.Datos(), DatosCotizacion());
    EXPECT_EQ(cotizacion.Importe(0), 500);
}

INSTANTIATE_TEST_SUITE_P(Tabla, DatoInvalido, testing::ValuesIn(DatosRechazados),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Datos, LaTasaDeIvaSeGuardaConLosDecimalesQueNecesita) {
    Cotizacion cotizacion(Kg);
    for (const auto& [tecleada, guardada] : {std::pair{u"10.50", u"10.5"},
                                             {u"16", u"16"},
                                             {u"0", u"0"},
                                             {u"100", u"100"},
                                             {u"10.125", u"10.13"}}) {
        ASSERT_TRUE(cotizacion.FijaDatos(ConIva(tecleada)));
        EXPECT_EQ(cotizacion.Datos().iva, guardada);
    }
}

TEST(Datos, OtraMonedaRedondeaLosPreciosASusDecimales) {
    Cotizacion cotizacion(Kg);
    ASSERT_TRUE(cotizacion.Agrega(Con(LineaDeGramos(1000), u"12.5", Base::Peso, u"2", u"1.49")));
    EXPECT_TRUE(cotizacion.TienePrecios());
    ASSERT_TRUE(cotizacion.FijaDatos(ConMoneda(u"CLP")));
    EXPECT_EQ(cotizacion.Decimales(), 0);
    EXPECT_EQ(cotizacion.Linea(0).precio, u"13");
    EXPECT_EQ(cotizacion.Linea(0).precioCorte, u"1");
    EXPECT_EQ(cotizacion.Importe(0), 15);
    // Back to two decimals, the rounded prices stay as they are.
    ASSERT_TRUE(cotizacion.FijaDatos(ConMoneda(u"USD")));
    EXPECT_EQ(cotizacion.Linea(0).precio, u"13.00");
    EXPECT_EQ(cotizacion.Importe(0), 1500);
    // A new line takes the price of its material's line in the quote's decimals.
    EXPECT_EQ(LineaDePrecioPara(cotizacion, LineaDeGramos(1000)), 0u);
}

TEST(Datos, OtraMonedaNoDevuelveUnPrecioQuitado) {
    Cotizacion cotizacion(Kg);
    ASSERT_TRUE(cotizacion.Agrega(Con(LineaDeGramos(1000), u"5")));
    ASSERT_TRUE(cotizacion.FijaPrecio(0, u"", u'.'));
    ASSERT_TRUE(cotizacion.FijaDatos(ConMoneda(u"CLP")));
    EXPECT_EQ(LineaDePrecioPara(cotizacion, LineaDeGramos(1000)), std::nullopt);
}

TEST(Datos, LaValidezTerminaLosDiasDespuesDeLaFecha) {
    for (const auto& [fecha, dias, hasta] : {
             std::tuple{2026y / 12 / 16, 7, 2026y / 12 / 23},
             {2026y / 12 / 28, 7, 2027y / 1 / 4},
             {2028y / 2 / 25, 7, 2028y / 3 / 3},
             {2026y / 1 / 31, 1, 2026y / 2 / 1},
         }) {
        DatosCotizacion datos;
        datos.fecha = fecha;
        datos.validezDias = dias;
        EXPECT_EQ(datos.ValidaHasta(), hasta);
    }
}

}  // namespace
}  // namespace cotizacion
