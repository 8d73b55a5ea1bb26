// The quote list: lines in the list's weight unit, prices typed per unit of it and kept in
// hundredths, amounts rounded to hundredths half away from zero, totals as an invoice adds them,
// lines without a price, the last price of a material, the pieces changed, the unit changed with
// the prices converted or kept, values the quote cannot hold refused, and lines moved, removed
// and put back.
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
    // 12.345 typed is a tie in decimal, though not in binary: the price rounds up to 12.35.
    {"PrecioConMitadEnDecimal", 1000, Kg, u"12.345", u'.', 1, 1235},
    {"PrecioDeMenosDeMedioCentavo", 1000, Kg, u"0.004", u'.', 1, 0},
    {"SeparadorComa", 1000, Kg, u"12,5", u',', 1, 1250},
    {"ExponenteEnElPrecio", 1000, Kg, u"1.5e3", u'.', 1, 150000},
    {"PrecioCero", 1000, Kg, u"0", u'.', 1, 0},
    {"PrecioConEspacios", 1000, Kg, u" 7 ", u'.', 1, 700},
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
    EXPECT_EQ(cotizacion.Importe(0), fila.centesimos);
}

INSTANTIATE_TEST_SUITE_P(Tabla, ImporteDeUnaLinea, testing::ValuesIn(Importes),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Cotizacion, ElPrecioSeGuardaConDosDecimales) {
    Cotizacion cotizacion(Kg);
    cotizacion.Agrega(LineaDeGramos(1000));
    for (const auto& [tecleado, guardado] : {std::pair{u"5", u"5.00"},
                                             {u"1e3", u"1000.00"},
                                             {u" 7 ", u"7.00"},
                                             {u"12.345", u"12.35"}}) {
        ASSERT_TRUE(cotizacion.FijaPrecio(0, tecleado, u'.'));
        EXPECT_EQ(cotizacion.Linea(0).precio, guardado);
    }
}

// A value typed into the pieces or the price of a line, with its separator, and why it is
// refused.
struct ValorRechazado {
    const char* nombre;
    Dato tecleado;  // the pieces or the price
    std::u16string texto;
    char16_t separador;
    Rechazo rechazo;
};

void PrintTo(const ValorRechazado& fila, std::ostream* salida) {
    *salida << fila.nombre << ": " << Entrecomillado(fila.texto) << " with "
            << Entrecomillado({&fila.separador, 1});
}

constexpr Rechazo PrecioQue(Motivo motivo) {
    return {Dato::Precio, motivo};
}
constexpr Rechazo PiezasQue(Motivo motivo) {
    return {Dato::Piezas, motivo};
}

const ValorRechazado ValoresRechazados[] = {
    {"PrecioEnLetras", Dato::Precio, u"doce", u'.', PrecioQue(Motivo::NoEsNumero)},
    {"PrecioConElSeparadorDeOtraConfiguracion", Dato::Precio, u"12.5", u',',
     PrecioQue(Motivo::NoEsNumero)},
    {"PrecioConSeparadorDeMiles", Dato::Precio, u"1,200.50", u'.', PrecioQue(Motivo::NoEsNumero)},
    {"PrecioConTabDelante", Dato::Precio, u"\t5", u'.', PrecioQue(Motivo::NoEsNumero)},
    {"PrecioSoloSigno", Dato::Precio, u"-", u'.', PrecioQue(Motivo::NoEsNumero)},
    {"PrecioNegativo", Dato::Precio, u"-5", u'.', PrecioQue(Motivo::Negativo)},
    {"PrecioDeQuinceCifrasEnteras", Dato::Precio, u"1e13", u'.',
     PrecioQue(Motivo::DemasiadoGrande)},
    {"PrecioCuyoImporteNoCabe", Dato::Precio, u"9e12", u'.',
     PrecioQue(Motivo::ImporteDemasiadoGrande)},
    {"PiezasEnLetras", Dato::Piezas, u"dos", u'.', PiezasQue(Motivo::NoEsNumero)},
    {"PiezasConElSeparadorDeOtraConfiguracion", Dato::Piezas, u"2.5", u',',
     PiezasQue(Motivo::NoEsNumero)},
    {"PiezasNegativas", Dato::Piezas, u"-2", u'.', PiezasQue(Motivo::NoEsEntero)},
    {"PiezasCero", Dato::Piezas, u"0", u'.', PiezasQue(Motivo::NoEsEntero)},
    {"PiezasConDecimales", Dato::Piezas, u"2,5", u',', PiezasQue(Motivo::NoEsEntero)},
    {"PiezasDeQuinceCifras", Dato::Piezas, u"1e15", u'.', PiezasQue(Motivo::DemasiadoGrande)},
    {"PiezasQueDesbordanElPeso", Dato::Piezas, u"1e306", u'.', PiezasQue(Motivo::DemasiadoGrande)},
    {"PiezasQueDanUnMillonDeToneladas", Dato::Piezas, u"2e9", u'.',
     PiezasQue(Motivo::PesoDemasiadoGrande)},
    {"CortesConDecimales", Dato::Cortes, u"1.5", u'.', {Dato::Cortes, Motivo::NoEsEntero}},
    // Cuts take no thousands separator: "1.000" under "," is not taken for one cut.
    {"CortesConSeparadorDeMiles", Dato::Cortes, u"1.000", u',', {Dato::Cortes, Motivo::NoEsNumero}},
    {"CortesNegativos", Dato::Cortes, u"-1", u'.', {Dato::Cortes, Motivo::NoEsEntero}},
    {"CortesCuyoImporteNoCabe",
     Dato::Cortes,
     u"1e14",
     u'.',
     {Dato::Cortes, Motivo::ImporteDemasiadoGrande}},
    {"PrecioPorCorteNegativo",
     Dato::PrecioCorte,
     u"-2",
     u'.',
     {Dato::PrecioCorte, Motivo::Negativo}},
    {"PrecioPorCorteEnLetras",
     Dato::PrecioCorte,
     u"dos",
     u'.',
     {Dato::PrecioCorte, Motivo::NoEsNumero}},
    {"DescuentoDeMasDeCien",
     Dato::Descuento,
     u"100.5",
     u'.',
     {Dato::Descuento, Motivo::FueraDeRango}},
    {"DescuentoNegativo", Dato::Descuento, u"-5", u'.', {Dato::Descuento, Motivo::FueraDeRango}},
    {"DescuentoConComaEnConfiguracionDePunto",
     Dato::Descuento,
     u"2,5",
     u'.',
     {Dato::Descuento, Motivo::NoEsNumero}},
};

class ValorInvalido : public testing::TestWithParam<ValorRechazado> {};

TEST_P(ValorInvalido, SeRechazaYQuedaLaLinea) {
    const ValorRechazado& fila = GetParam();
    Cotizacion cotizacion(Kg);
    // Ten 10 mm steel bars 1 m long, 6.165 kg, at 3 a kilo.
    LineaCotizacion linea =
        Linea(Acero304, BarraRedonda, {u"10", u"0", u"1000"}, {mm, mm, mm}, u"10");
    linea.precio = u"3";
    linea.precioCorte = u"1";
    ASSERT_TRUE(cotizacion.Agrega(linea));
    const LineaCotizacion antes = cotizacion.Linea(0);
    const auto teclea = [&]() {
        switch (fila.tecleado) {
            case Dato::Piezas:
                return cotizacion.FijaPiezas(0, fila.texto, fila.separador);
            case Dato::Cortes:
                return cotizacion.FijaCortes(0, fila.texto, fila.separador);
            case Dato::PrecioCorte:
                return cotizacion.FijaPrecioCorte(0, fila.texto, fila.separador);
            case Dato::Descuento:
                return cotizacion.FijaDescuento(0, fila.texto, fila.separador);
            default:
                return cotizacion.FijaPrecio(0, fila.texto, fila.separador);
        }
    };
    const Resultado resultado = teclea();
    EXPECT_EQ(resultado.rechazo, fila.rechazo);
    EXPECT_EQ(cotizacion.Linea(0), antes);
}

INSTANTIATE_TEST_SUITE_P(Tabla, ValorInvalido, testing::ValuesIn(ValoresRechazados),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A line from the calculator the quote cannot hold, and why.
struct LineaRechazada {
    const char* nombre;
    LineaCotizacion linea;
    Rechazo rechazo;
};

void PrintTo(const LineaRechazada& fila, std::ostream* salida) {
    *salida << fila.nombre;
}

LineaCotizacion ConPiezas(std::u16string piezas) {
    LineaCotizacion linea = LineaDeGramos(1000);
    linea.piezas = std::move(piezas);
    return linea;
}

const LineaRechazada LineasRechazadas[] = {
    {"MedidasEnCero",
     Linea(Acero304, BarraRedonda, {u"0", u"0", u"0"}),
     {Dato::Peso, Motivo::NoPositivo}},
    {"LargoNegativo",
     Linea(Acero304, BarraRedonda, {u"10", u"0", u"-1000"}),
     {Dato::Peso, Motivo::NoPositivo}},
    {"UnMillonDeToneladas", LineaDeGramos(1e12), {Dato::Peso, Motivo::DemasiadoGrande}},
    {"PiezasNegativas", ConPiezas(u"-2"), {Dato::Piezas, Motivo::NoEsEntero}},
    {"PiezasConDecimales", ConPiezas(u"2.5"), {Dato::Piezas, Motivo::NoEsEntero}},
    {"PiezasDeMasDeQuinceCifras", ConPiezas(u"1e30"), {Dato::Piezas, Motivo::DemasiadoGrande}},
};

class LineaInvalida : public testing::TestWithParam<LineaRechazada> {};

TEST_P(LineaInvalida, NoSeAgrega) {
    Cotizacion cotizacion(Kg);
    EXPECT_EQ(cotizacion.Admite(GetParam().linea).rechazo, GetParam().rechazo);
    EXPECT_EQ(cotizacion.Agrega(GetParam().linea).rechazo, GetParam().rechazo);
    EXPECT_EQ(cotizacion.Cantidad(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Tabla, LineaInvalida, testing::ValuesIn(LineasRechazadas),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Cotizacion, UnPrecioTomadoQueDaUnImporteDemasiadoGrandeNoAgregaLaLinea) {
    Cotizacion cotizacion(Kg);
    ASSERT_TRUE(cotizacion.Agrega(LineaDeGramos(1)));
    ASSERT_TRUE(cotizacion.FijaPrecio(0, u"9e12", u'.'));
    LineaCotizacion nueva = LineaDeGramos(2000);
    nueva.precio = cotizacion.Linea(LineaDePrecioPara(cotizacion, nueva).value()).precio;
    EXPECT_EQ(cotizacion.Agrega(nueva).rechazo,
              (Rechazo{Dato::Precio, Motivo::ImporteDemasiadoGrande}));
    EXPECT_EQ(cotizacion.Cantidad(), 1u);
}

// A price typed under a regional setting with its decimal and thousands separators, and the price
// kept, or why it is refused.
struct PrecioAgrupado {
    const char* nombre;
    std::u16string texto;
    char16_t separador;
    char16_t agrupador;
    std::u16string guardado;  // empty when refused as not a number
};

void PrintTo(const PrecioAgrupado& fila, std::ostream* salida) {
    *salida << fila.nombre << ": " << Entrecomillado(fila.texto);
}

const PrecioAgrupado PreciosAgrupados[] = {
    {"MilesComoEnArgentina", u"1.234,5", u',', u'.', u"1234.50"},
    {"MillonesComoEnArgentina", u"1.234.567,891", u',', u'.', u"1234567.89"},
    // As a spreadsheet in Argentina reads it: a thousand two hundred and thirty-four.
    {"SoloMiles", u"1.234", u',', u'.', u"1234.00"},
    {"SinAgrupar", u"1234,5", u',', u'.', u"1234.50"},
    {"MilesComoEnEstadosUnidos", u"1,234.5", u'.', u',', u"1234.50"},
    {"EspacioDuroComoEnFrancia", u"1\u202F234,5", u',', u'\u202F', u"1234.50"},
    {"EspacioTecleadoComoEnFrancia", u"1 234,5", u',', u'\u00A0', u"1234.50"},
    {"GrupoMalPuesto", u"1.23,5", u',', u'.', u""},
    {"PuntoDecimalEnArgentina", u"12.34", u',', u'.', u""},
    {"CeroDelanteDeLosMiles", u"0.500", u',', u'.', u""},
    {"SinSeparadorDeMilesDado", u"1.234", u',', 0, u""},
};

class PrecioConMiles : public testing::TestWithParam<PrecioAgrupado> {};

TEST_P(PrecioConMiles, SeLeeSoloConLosMilesBienPuestos) {
    const PrecioAgrupado& fila = GetParam();
    Cotizacion cotizacion(Kg);
    ASSERT_TRUE(cotizacion.Agrega(LineaDeGramos(1000)));
    const Resultado precio = cotizacion.FijaPrecio(0, fila.texto, fila.separador, fila.agrupador);
    const Resultado porCorte =
        cotizacion.FijaPrecioCorte(0, fila.texto, fila.separador, fila.agrupador);
    if (fila.guardado.empty()) {
        EXPECT_EQ(precio.rechazo, (Rechazo{Dato::Precio, Motivo::NoEsNumero}));
        EXPECT_EQ(porCorte.rechazo, (Rechazo{Dato::PrecioCorte, Motivo::NoEsNumero}));
    } else {
        EXPECT_TRUE(precio);
        EXPECT_EQ(cotizacion.Linea(0).precio, fila.guardado);
        EXPECT_TRUE(porCorte);
        EXPECT_EQ(cotizacion.Linea(0).precioCorte, fila.guardado);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabla, PrecioConMiles, testing::ValuesIn(PreciosAgrupados),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Cotizacion, ElConsejoNombraElSeparadorQueFalta) {
    EXPECT_EQ(ConsejoSeparador(u"12.34", u',', u'.'), u"use «,» como separador decimal");
    EXPECT_EQ(ConsejoSeparador(u"1.23,5", u',', u'.'),
              u"separe los miles con «.» en grupos de tres cifras");
    EXPECT_EQ(ConsejoSeparador(u"1,23.5", u'.', u','),
              u"separe los miles con «,» en grupos de tres cifras");
    EXPECT_EQ(ConsejoSeparador(u"1 23,5", u',', u'\u00A0'),
              u"separe los miles con un espacio en grupos de tres cifras");
    EXPECT_EQ(ConsejoSeparador(u"1.234,5", u',', u'.'), u"");
    EXPECT_EQ(ConsejoSeparador(u"doce", u',', u'.'), u"");
    EXPECT_EQ(ConsejoSeparador(u"doce mil ", u',', u'\u00A0'), u"");
    // Where no thousands separator is taken there is no advice about thousands.
    EXPECT_EQ(ConsejoSeparador(u"1.23,5", u','), u"");
}

TEST(Cotizacion, LosPorcentajesSeGuardanExactosEnCentesimos) {
    Cotizacion cotizacion(Kg);
    ASSERT_TRUE(cotizacion.Agrega(LineaDeGramos(1000)));
    for (const auto& [tecleado, guardado] : {std::pair{u"33.333", u"33.33"},
                                             {u"33.335", u"33.34"},
                                             {u"12.344999999999999999999", u"12.34"},
                                             {u"100.00", u"100"}}) {
        ASSERT_TRUE(cotizacion.FijaDescuento(0, tecleado, u'.'));
        EXPECT_EQ(cotizacion.Linea(0).descuento, guardado);
    }
    EXPECT_EQ(cotizacion.FijaDescuento(0, u"100.004", u'.').rechazo,
              (Rechazo{Dato::Descuento, Motivo::FueraDeRango}));
}

TEST(Cotizacion, LaExplicacionNombraElValorYElMotivo) {
    EXPECT_EQ(Explicacion({Dato::Piezas, Motivo::NoEsEntero}, u"2.5"),
              u"la cantidad de piezas «2.5» debe ser un número entero desde 1");
    EXPECT_EQ(Explicacion({Dato::Precio, Motivo::Negativo}, u"-5"),
              u"el precio «-5» no puede ser negativo");
    EXPECT_EQ(Explicacion({Dato::Piezas, Motivo::PesoDemasiadoGrande}, u"2e9"),
              u"la cantidad de piezas «2e9» da un peso con más cifras de las que muestra la "
              u"cotización");
    EXPECT_EQ(ConsejoSeparador(u"12.5", u','), u"use «,» como separador decimal");
    EXPECT_EQ(ConsejoSeparador(u"doce", u','), u"");
}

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
    EXPECT_EQ(totales.subtotal, 39);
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

// 1 kg at 12.50 a kilo, and the same steel bar with no price.
Cotizacion ConUnPrecioPorKilo() {
    Cotizacion cotizacion(Kg);
    cotizacion.Agrega(LineaDeGramos(1000));
    cotizacion.Agrega(LineaDeGramos(2000, Cobre));
    EXPECT_TRUE(cotizacion.FijaPrecio(0, u"12.5", u'.'));
    return cotizacion;
}

TEST(Cotizacion, EnOtraUnidadLosPreciosSeConviertenAlEquivalente) {
    const Cotizacion enKilos = ConUnPrecioPorKilo();
    const Cotizacion enLibras = std::get<Cotizacion>(enKilos.EnUnidad(Libras, Precios::Convertir));
    EXPECT_EQ(enLibras.UnidadPeso(), Libras);
    EXPECT_EQ(enLibras.Peso(0), EnLibras(1000));
    // 12.50 a kilo is 5.669 a pound by the distributor's factor: 5.67, so 2.2048 lb make 12.50.
    EXPECT_EQ(enLibras.Linea(0).precio, u"5.67");
    EXPECT_EQ(enLibras.Importe(0), 1250);
    EXPECT_EQ(enLibras.Importe(1), std::nullopt);
    // A new line takes the converted price of its material.
    EXPECT_EQ(LineaDePrecioPara(enLibras, LineaDeGramos(1000)), 0u);
    const Cotizacion enGramos = std::get<Cotizacion>(enKilos.EnUnidad(g, Precios::Convertir));
    EXPECT_EQ(enGramos.Linea(0).precio, u"0.01");
    EXPECT_EQ(enGramos.Importe(0), 1000);
}

TEST(Cotizacion, EnOtraUnidadLosPreciosPuedenQuedarComoEstan) {
    const Cotizacion enKilos = ConUnPrecioPorKilo();
    const Cotizacion enLibras = std::get<Cotizacion>(enKilos.EnUnidad(Libras, Precios::Mantener));
    EXPECT_EQ(enLibras.Linea(0).precio, u"12.50");
    EXPECT_EQ(enLibras.Importe(0), 2756);
    EXPECT_EQ(enLibras.Linea(1).gramos, 2000);
}

TEST(Cotizacion, NoPasaAUnaUnidadEnLaQueUnImporteNoCabe) {
    Cotizacion cotizacion(Kg);
    cotizacion.Agrega(LineaDeGramos(1000));
    ASSERT_TRUE(cotizacion.FijaPrecio(0, u"1e12", u'.'));
    const auto enGramos = cotizacion.EnUnidad(g, Precios::Mantener);
    ASSERT_TRUE(std::holds_alternative<Rechazo>(enGramos));
    EXPECT_EQ(std::get<Rechazo>(enGramos), (Rechazo{Dato::Precio, Motivo::ImporteDemasiadoGrande}));
    EXPECT_EQ(cotizacion.UnidadPeso(), Kg);
}

// The line whose price a new line takes: the last of its material and shape with a price per
// weight, one of the same size first; another shape's price is not the line's.
TEST(Cotizacion, UnaLineaNuevaTomaElPrecioDeSuMaterialYForma) {
    Cotizacion cotizacion(Kg);
    const auto redonda = [](std::u16string diametro) {
        return Linea(Acero304, BarraRedonda, {std::move(diametro), u"0", u"1"}, {mm, mm, m});
    };
    cotizacion.Agrega(redonda(u"25"));
    cotizacion.Agrega(redonda(u"30"));
    cotizacion.Agrega(Linea(Acero304, Chapa, {u"1", u"1000", u"2000"}));
    cotizacion.Agrega(Linea(Cobre, BarraRedonda, {u"25", u"0", u"1"}, {mm, mm, m}));
    ASSERT_TRUE(cotizacion.FijaPrecio(0, u"5", u'.'));
    ASSERT_TRUE(cotizacion.FijaPrecio(1, u"7,25", u','));
    ASSERT_TRUE(cotizacion.FijaPrecio(2, u"9.5", u'.'));
    ASSERT_TRUE(cotizacion.FijaPrecio(3, u"9", u'.'));
    // 2.5 cm is the same size as 25 mm.
    EXPECT_EQ(LineaDePrecioPara(cotizacion,
                                Linea(Acero304, BarraRedonda, {u"2.5", u"0", u"3"}, {cm, mm, m})),
              0u);
    EXPECT_EQ(LineaDePrecioPara(cotizacion, redonda(u"40")), 1u);
    EXPECT_EQ(LineaDePrecioPara(cotizacion, Linea(Acero304, Tubo, {u"40", u"2", u"1"})),
              std::nullopt);
    // A price taken away is no line's to give.
    ASSERT_TRUE(cotizacion.FijaPrecio(3, u"", u'.'));
    EXPECT_EQ(LineaDePrecioPara(cotizacion, Linea(Cobre, BarraRedonda, {u"25", u"0", u"2"})),
              std::nullopt);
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
    ASSERT_TRUE(cotizacion.FijaPiezas(0, u"3E0", u','));
    LineaCotizacion esperada = LineaDeCanio(Acero304, u"6");
    esperada.piezas = u"3";
    esperada.gramos = calculo::CalculaPesoExacto(DatosDeLinea(esperada, u"3"), {})->gramos;
    esperada.precio = u"2.00";
    EXPECT_EQ(cotizacion.Linea(0), esperada);
    EXPECT_EQ(cotizacion.Peso(0), *calculo::GramosEnUnidad(esperada.gramos, Kg));
    EXPECT_EQ(cotizacion.Importe(0), std::round(cotizacion.Peso(0) * 200.0L));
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
    cotizacion.Inserta(1, LineaDeGramos(1));
    cotizacion.Inserta(9, LineaDeGramos(4));  // beyond the end: last
    EXPECT_EQ(Orden(cotizacion), (std::vector<double>{3, 1, 2, 4}));
}

}  // namespace
}  // namespace cotizacion
