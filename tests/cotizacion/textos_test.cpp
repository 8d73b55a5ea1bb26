// How a quote reads: column titles in the list's unit and currency, each line's cells with the
// user's decimal separator and prices with the currency's decimals, the subtotal, IVA and total
// rows, and the whole list copied as tab-separated text.
#include "cotizacion/textos.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "impresion.h"
#include "lineas.h"

namespace cotizacion {
namespace {

using pruebas::Entrecomillado;

// The weight title follows the list's unit, while the price, cut price and amount titles follow
// its currency. A quote whose data nobody sets stays in USD, so only `enLibras` is given CLP.
TEST(Encabezado, ElPesoNombraLaUnidadYLosPreciosLaMoneda) {
    Cotizacion enLibras(Libras);
    DatosCotizacion datos;
    datos.moneda = u"CLP";
    ASSERT_TRUE(enLibras.FijaDatos(datos));
    EXPECT_EQ(Encabezado(Columna::Peso, Cotizacion(Kg)), u"Peso (Kg)");
    EXPECT_EQ(Encabezado(Columna::Peso, enLibras), u"Peso (Lb)");
    EXPECT_EQ(Encabezado(Columna::Precio, Cotizacion(Kg)), u"Precio (USD)");
    EXPECT_EQ(Encabezado(Columna::Precio, enLibras), u"Precio (CLP)");
    EXPECT_EQ(Encabezado(Columna::PrecioCorte, enLibras), u"Precio por corte (CLP)");
    EXPECT_EQ(Encabezado(Columna::Importe, enLibras), u"Importe (CLP)");
    EXPECT_EQ(TextoBase(Base::Peso, Libras), u"por Lb");
    EXPECT_EQ(TextoBase(Base::Pieza, Libras), u"por pieza");
    // A price per metre does not depend on the list's unit: "por m" comes out the same whichever
    // unit is passed, and only the basis by weight names it.
    EXPECT_EQ(TextoBase(Base::Metro, Kg), u"por m");
}

// One row of the table below: a line, the decimal separator to show it with, and the text its
// measures cell must give. `nombre` becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct Medidas {
    const char* nombre;
    LineaCotizacion linea;
    char16_t separador;
    std::u16string texto;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Medidas`. Without it a failing case would be printed as raw bytes instead of its name and
// expected text.
void PrintTo(const Medidas& fila, std::ostream* salida) {
    *salida << fila.nombre << ": " << Entrecomillado(fila.texto);
}

// Measures are shown as typed, with only the decimal mark exchanged: "3.5" reads "3,5" with a
// comma, and "1e1" is not turned into 10. The u"0" entries fill places the shape does not use, so
// the round bar and the sphere must leave them out of the cell.
const Medidas MedidasDeLinea[] = {
    {"BarraRedonda", Linea(Acero304, BarraRedonda, {u"10", u"0", u"1"}, {mm, mm, m}), u'.',
     u"Diámetro: 10 mm; Largo: 1 m"},
    {"ConElSeparadorDelUsuario", Linea(Acero304, Chapa, {u"3.5", u"1000", u"2"}, {mm, mm, m}), u',',
     u"Espesor: 3,5 mm; Ancho: 1000 mm; Largo: 2 m"},
    {"EsferaSoloDiametro", Linea(Cobre, Esfera, {u"2", u"0", u"0"}, {pulg, mm, mm}), u'.',
     u"Diámetro: 2 pulg"},
    {"TuboConSusTresMedidas", Linea(Cobre, Tubo, {u"1e1", u"1", u"3"}, {mm, mm, pie}), u'.',
     u"Diámetro Exterior: 1e1 mm; Pared: 1 mm; Largo: 3 pie"},
    {"CanioConMedidaNominalYCedula", LineaDeCanio(Acero304, u"6"), u'.',
     u"Diámetro Nominal: 1/2\" (0.840\"); Cédula (Sch.): 40 - STD (2.77 mm); Largo: 6 m"},
};

class CeldaDeMedidas : public testing::TestWithParam<Medidas> {};

TEST_P(CeldaDeMedidas, NombraLasMedidasDeLaFormaComoSeEscribieron) {
    Cotizacion cotizacion(Kg);
    cotizacion.Agrega(GetParam().linea);
    EXPECT_EQ(Celda(cotizacion, 0, Columna::Medidas, GetParam().separador), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(Tabla, CeldaDeMedidas, testing::ValuesIn(MedidasDeLinea),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Celda, MuestraCadaColumnaDeUnaLinea) {
    Cotizacion cotizacion(Kg);
    cotizacion.Agrega(Linea(Acero304, BarraRedonda, {u"10", u"0", u"1000"}, {mm, mm, mm}, u"3"));
    cotizacion.Agrega(Linea(Cobre, BarraRedonda, {u"10", u"0", u"1000"}));
    // The typed price has one decimal more than the currency takes. It becomes 12.35, and the
    // amount must use that rounded price: 1.84961 x 12.35 = 22.8427, shown as 22,84, while 12.345
    // would give 22,83.
    ASSERT_TRUE(cotizacion.FijaPrecio(0, u"12,345", u','));
    const auto celda = [&](std::size_t fila, Columna columna) {
        return Celda(cotizacion, fila, columna, u',');
    };
    // Rows are counted from 0 but numbered from 1 for the reader.
    EXPECT_EQ(celda(0, Columna::Numero), u"1");
    EXPECT_EQ(celda(1, Columna::Numero), u"2");
    EXPECT_EQ(celda(0, Columna::Material), u"Acero Inoxidable 304 (S30400)");
    EXPECT_EQ(celda(1, Columna::Material), u"Cobre");
    EXPECT_EQ(celda(0, Columna::Forma), u"Barra Redonda");
    EXPECT_EQ(celda(0, Columna::Piezas), u"3");
    // 10 x 10 x pi / 4 x 1000 x 3 / 1000 x 7.85 g: 1.8496 kg, at 12.35 a kilo.
    EXPECT_EQ(celda(0, Columna::Peso), u"1,850");
    EXPECT_EQ(celda(0, Columna::Precio), u"12,35");
    // The amount comes from the unrounded weight. Multiplying the 1,850 shown in the weight cell
    // by 12,35 would give 22,85.
    EXPECT_EQ(celda(0, Columna::Importe), u"22,84");
    // A line without a price shows blank cells, not zeros, so that it does not read as free.
    EXPECT_EQ(celda(1, Columna::Precio), u"");
    EXPECT_EQ(celda(1, Columna::Importe), u"");
}

TEST(CeldaTotal, SubtotalIvaYTotalConLasLineasSinPrecio) {
    Cotizacion cotizacion(Kg);
    DatosCotizacion datos;
    // The rate is held as text with a point, whatever separator the user has. The label below
    // changes it to the comma.
    datos.iva = u"10.5";
    ASSERT_TRUE(cotizacion.FijaDatos(datos));
    // In order: weight, subtotal, IVA, total, and the number of lines without a price. Money is in
    // hundredths here: 10.5 % of 123456 is 12962.88, rounded to 12963, and the two add up to
    // 136419. The quote has no lines, so the figures shown can only come from this struct; the
    // quote supplies the rate.
    const Totales totales{2.5L, 123456, 12963, 136419, 2};
    const auto celda = [&](FilaTotal fila, Columna columna) {
        return CeldaTotal(cotizacion, totales, fila, columna, u',');
    };
    EXPECT_EQ(celda(FilaTotal::Subtotal, Columna::Material), u"Subtotal");
    EXPECT_EQ(celda(FilaTotal::Subtotal, Columna::Peso), u"2,500");
    EXPECT_EQ(celda(FilaTotal::Subtotal, Columna::Precio), u"2 líneas sin precio");
    EXPECT_EQ(celda(FilaTotal::Subtotal, Columna::Importe), u"1234,56");
    EXPECT_EQ(celda(FilaTotal::Iva, Columna::Material), u"IVA 10,5 %");
    EXPECT_EQ(celda(FilaTotal::Iva, Columna::Importe), u"129,63");
    EXPECT_EQ(celda(FilaTotal::Total, Columna::Material), u"Total");
    EXPECT_EQ(celda(FilaTotal::Total, Columna::Importe), u"1364,19");
    // The weight goes in the subtotal row only; the total row leaves that cell blank.
    EXPECT_EQ(celda(FilaTotal::Total, Columna::Peso), u"");
    // Varies just the count of unpriced lines, to check the singular, and the blank cell when
    // every line has a price.
    const auto sinPrecio = [&](std::size_t lineas) {
        return CeldaTotal(cotizacion, {1, 0, 0, 0, lineas}, FilaTotal::Subtotal, Columna::Precio,
                          u'.');
    };
    EXPECT_EQ(sinPrecio(1), u"1 línea sin precio");
    EXPECT_EQ(sinPrecio(0), u"");
}

// 2,500 kg at 1,234.50 a kilo and 2 cuts at 1,500, in dollars and in Chilean pesos.
Cotizacion ConMiles(std::u16string moneda) {
    Cotizacion cotizacion(Kg);
    DatosCotizacion datos;
    datos.moneda = std::move(moneda);
    // EXPECT and not ASSERT, because GoogleTest's fatal assertions need a function that returns
    // void and this one returns the quote.
    EXPECT_TRUE(cotizacion.FijaDatos(datos));
    EXPECT_TRUE(cotizacion.Agrega(LineaDeGramos(2500000)));
    // The half is there to tell the currencies apart: it survives with two decimals and is rounded
    // away in Chilean pesos. The setters from here on address row 0, so the line must have been
    // added first.
    EXPECT_TRUE(cotizacion.FijaPrecio(0, u"1234.5", u'.'));
    EXPECT_TRUE(cotizacion.FijaCortes(0, u"2", u'.'));
    EXPECT_TRUE(cotizacion.FijaPrecioCorte(0, u"1500", u'.'));
    return cotizacion;
}

TEST(Celda, ElDineroAgrupaLosMilesYElPesoNo) {
    const Cotizacion dolares = ConMiles(u"USD");
    const auto celda = [&](const Cotizacion& cotizacion, Columna columna, char16_t separador,
                           char16_t agrupador) {
        return Celda(cotizacion, 0, columna, separador, agrupador);
    };
    // 2,500 x 1,234.50 + 2 x 1,500 = 3,089,250.
    EXPECT_EQ(celda(dolares, Columna::Precio, u',', u'.'), u"1.234,50");
    EXPECT_EQ(celda(dolares, Columna::PrecioCorte, u',', u'.'), u"1.500,00");
    EXPECT_EQ(celda(dolares, Columna::Importe, u',', u'.'), u"3.089.250,00");
    EXPECT_EQ(celda(dolares, Columna::Peso, u',', u'.'), u"2500,000");
    EXPECT_EQ(celda(dolares, Columna::Importe, u'.', u','), u"3,089,250.00");
    EXPECT_EQ(celda(dolares, Columna::Precio, u'.', u','), u"1,234.50");
    // A grouping character of 0 means no grouping.
    EXPECT_EQ(celda(dolares, Columna::Importe, u'.', 0), u"3089250.00");
    EXPECT_EQ(celda(dolares, Columna::Cortes, u',', u'.'), u"2");
    const Cotizacion pesos = ConMiles(u"CLP");
    EXPECT_EQ(celda(pesos, Columna::Precio, u',', u'.'), u"1.235");
    // The peso amount is worked from the price already rounded to 1,235: 2,500 x 1,235 + 2 x 1,500
    // = 3,090,500. With 1,234.50 it would be 3,089,250, as in dollars.
    EXPECT_EQ(celda(pesos, Columna::Importe, u',', u'.'), u"3.090.500");
}

TEST(CeldaTotal, LosImportesAgrupanLosMiles) {
    Cotizacion cotizacion(Kg);
    // The IVA is 21 % of 491389, 103191.69, rounded to 103192; with the subtotal it makes 594581.
    const Totales totales{2500.5L, 491389, 103192, 594581, 0};
    const auto celda = [&](FilaTotal fila, Columna columna, char16_t separador,
                           char16_t agrupador) {
        return CeldaTotal(cotizacion, totales, fila, columna, separador, agrupador);
    };
    EXPECT_EQ(celda(FilaTotal::Subtotal, Columna::Importe, u',', u'.'), u"4.913,89");
    EXPECT_EQ(celda(FilaTotal::Iva, Columna::Importe, u',', u'.'), u"1.031,92");
    EXPECT_EQ(celda(FilaTotal::Total, Columna::Importe, u'.', u','), u"5,945.81");
    EXPECT_EQ(celda(FilaTotal::Subtotal, Columna::Peso, u',', u'.'), u"2500,500");
    // The first argument counts the currency's smallest units and the second says how many of its
    // digits are decimals. Zero keeps a digit before the mark, three whole digits take no
    // grouping, and the minus sign stays outside the groups.
    EXPECT_EQ(TextoImporte(0, 2, u',', u'.'), u"0,00");
    EXPECT_EQ(TextoImporte(99999, 2, u',', u'.'), u"999,99");
    EXPECT_EQ(TextoImporte(-123456, 2, u',', u'.'), u"-1.234,56");
    EXPECT_EQ(TextoImporte(1234567, 0, u',', u'.'), u"1.234.567");
    EXPECT_EQ(TextoImporte(1234567, 3, u'.', u','), u"1,234.567");
}

TEST(TablaConTabuladores, AgrupaElDineroSoloSiSeLePide) {
    const Cotizacion dolares = ConMiles(u"USD");
    const std::u16string agrupada = TablaConTabuladores(dolares, u',', u'.');
    // The tabs at both ends make each cell match whole, so a longer number that merely contains
    // this one cannot pass.
    EXPECT_NE(agrupada.find(u"\t1.234,50\tpor Kg\t2\t1.500,00\t0\t3.089.250,00\t"),
              std::u16string::npos);
    // 3,089,250 plus 21 % is 3,737,992.50. The ten tabs carry the figure from the second column to
    // the twelfth, the amount's.
    EXPECT_NE(agrupada.find(u"\tTotal\t\t\t\t\t\t\t\t\t\t3.737.992,50\t"), std::u16string::npos);
    // Leaving out the last argument gives ungrouped money.
    const std::u16string plana = TablaConTabuladores(dolares, u',');
    EXPECT_NE(plana.find(u"\t1234,50\tpor Kg\t2\t1500,00\t0\t3089250,00\t"), std::u16string::npos);
}

TEST(TablaConTabuladores, CopiaLaListaConEncabezadoYTotales) {
    Cotizacion cotizacion(Kg);
    cotizacion.Agrega(LineaDeGramos(2500));
    ASSERT_TRUE(cotizacion.FijaPrecio(0, u"3", u'.'));
    ASSERT_TRUE(cotizacion.FijaCortes(0, u"2", u'.'));
    ASSERT_TRUE(cotizacion.FijaPrecioCorte(0, u"1.5", u'.'));
    ASSERT_TRUE(cotizacion.FijaDescuento(0, u"10", u'.'));
    // The leading minus is what matters: the copied note must come out with an apostrophe before
    // it, as must the material's name below.
    cotizacion.FijaNota(0, u"-Cert. 3.1");
    // A copy, so that the renaming does not reach the shared `Cobre`.
    Material formula = Cobre;
    formula.nombre = u"=1+1";
    // It has no price, so its price and amount are blank, yet its weight counts: about 0.005 kg
    // takes the subtotal's weight to 2,505.
    cotizacion.Agrega(Linea(formula, Esfera, {u"10", u"0", u"0"}));
    // (2.5 kg at 3.00 and 2 cuts at 1.50) less 10 %: 9.45; IVA 21 %: 1.98.
    EXPECT_EQ(TablaConTabuladores(cotizacion, u','),
              u"Nº\tMaterial\tForma\tMedidas\tPiezas\tPeso (Kg)\tPrecio (USD)\tBase\tCortes\t"
              u"Precio por corte (USD)\tDescuento (%)\tImporte (USD)\tNota\r\n"
              u"1\tAcero Inoxidable 304 (S30400)\tBarra Redonda\tDiámetro: 0 mm; Largo: 0 mm\t"
              u"1\t2,500\t3,00\tpor Kg\t2\t1,50\t10\t9,45\t'-Cert. 3.1\r\n"
              u"2\t'=1+1\tEsfera\tDiámetro: 10 mm\t1\t0,005\t\tpor Kg\t0\t\t0\t\t\r\n"
              u"\tSubtotal\t\t\t\t2,505\t1 línea sin precio\t\t\t\t\t9,45\t\r\n"
              u"\tIVA 21 %\t\t\t\t\t\t\t\t\t\t1,98\t\r\n"
              u"\tTotal\t\t\t\t\t\t\t\t\t\t11,43\t\r\n");
}

// Only a text that begins with one of these characters gets an apostrophe in front, the mark by
// which spreadsheets take a cell as text.
TEST(ComoTexto, LoQueUnaPlanillaTomariaPorFormulaVaComoTexto) {
    EXPECT_EQ(ComoTexto(u"=SUMA(A1)"), u"'=SUMA(A1)");
    EXPECT_EQ(ComoTexto(u"+1"), u"'+1");
    EXPECT_EQ(ComoTexto(u"-1"), u"'-1");
    EXPECT_EQ(ComoTexto(u"@A1"), u"'@A1");
    // A text's own leading apostrophe is doubled, since a spreadsheet may take a single one as its
    // mark and hide it.
    EXPECT_EQ(ComoTexto(u"'texto"), u"''texto");
    EXPECT_EQ(ComoTexto(u"Acero"), u"Acero");
    EXPECT_EQ(ComoTexto(u""), u"");
}

}  // namespace
}  // namespace cotizacion
