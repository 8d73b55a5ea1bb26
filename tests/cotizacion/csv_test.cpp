// The quote saved as CSV: the text written for each regional setting, every list read back
// exactly whichever setting wrote it or as a spreadsheet saves it back, the weight and amount
// columns worked out again and the lines where they differed named, and files the program did
// not write, that were damaged or that hold what a quote cannot, refused at their first bad
// line with the reason.
#include "cotizacion/csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "impresion.h"
#include "lineas.h"

namespace cotizacion {
namespace {

using pruebas::Entrecomillado;

// A header with every field, texts with the separators, quotes, a formula sign and line ends.
DatosCotizacion DatosVariados() {
    using namespace std::chrono_literals;
    // The values differ from those an untouched DatosCotizacion writes wherever a lost field could
    // pass unnoticed: 15 days instead of 7, EUR instead of USD.
    DatosCotizacion datos;
    // A cell that starts with an equals sign is a formula to a spreadsheet, so both the sign and
    // the leading zeros of 0042 have to survive the round trip.
    datos.numero = u"=A-0042";
    datos.revision = 12;
    datos.fecha = 2026y / 12 / 16;
    datos.validezDias = 15;
    datos.cliente = u"Prótesis \"del Sur\"; S.R.L., planta 2";
    datos.identificacionFiscal = u"30-71234567-9";
    datos.atencion = u"Ing. Núñez";
    datos.correo = u"compras@protesis-sur.com.ar";
    // The apostrophe belongs to the text. Spreadsheets use a leading one to force a cell to be
    // text, so the reader must give it back here and not drop it as a mark.
    datos.referenciaCliente = u"'OC 1234";
    datos.moneda = u"EUR";
    datos.iva = u"10.5";
    datos.condicionPago = u"30 días, fecha de factura";
    datos.entrega = u"En nuestro depósito, 48 h";
    // The empty line inside this text is part of a quoted field. An empty line also ends the
    // header block, so the reader has to tell the two apart by the quotes.
    datos.observaciones = u"Material con certificado.\nCortes a ±1 mm;\n\n\"Sin\" tratamiento";
    return datos;
}

// Every kind of line: a pipe, profiles of the catalogue and typed, texts with the separators,
// quotes and a formula sign, numbers with exponents, every unit, a price and none, every basis,
// cuts, discounts and notes; and a header with every field.
Cotizacion Variada(int unidadPeso) {
    Cotizacion cotizacion(unidadPeso);
    EXPECT_TRUE(cotizacion.FijaDatos(DatosVariados()));
    cotizacion.Agrega(LineaDeCanio(Acero304, u"6"));
    Material raro{u"Aleación; \"especial\", 70/30", u"=C71500", u"'2.0882", 8.94};
    // Each measure goes with the unit in the same position: 2 and 0.125 in inches, and 1e1, which
    // is 10, in feet.
    cotizacion.Agrega(Linea(raro, Tubo, {u"2", u"0.125", u"1e1"}, {pulg, pulg, pie}, u"3"));
    cotizacion.Agrega(Linea(Cobre, Esfera, {u".5", u"0", u"0"}, {m, cm, yarda}, u"2E0"));
    cotizacion.Agrega(Linea(Cobre, Chapa, {u"3", u"1250", u"2500"}));
    cotizacion.Agrega(LineaDeUpn(Acero304, u"6.1"));
    // A tube in inches: its outer radius the standard's, its inner one typed (0.1" is no double).
    calculo::DatosPerfil tubo;
    tubo.tipo = calculo::TipoPerfil::RectangularEnFrio;
    // Measures and units are matched by position, so the sixth measure, 0.1, is in inches and the
    // last, 2e1, is 20 feet. An empty text is a measure that was not typed, and it still has a
    // unit in its place.
    tubo.medidas = {u"4", u"2", u"0.125", u"", u"", u"0.1", u"", u"2e1"};
    tubo.unidades = {pulg, pulg, pulg, mm, mm, pulg, mm, pie};
    tubo.cantidad = u"3";
    cotizacion.Agrega(LineaPerfil(Acero304, tubo));
    EXPECT_TRUE(cotizacion.FijaBase(5, Base::Metro));
    cotizacion.FijaPrecio(5, u"7.25", u'.');
    cotizacion.FijaPrecio(0, u"4.5", u'.');
    cotizacion.FijaPrecio(1, u"1e2", u'.');
    cotizacion.FijaPrecio(3, u"12.345", u'.');
    EXPECT_TRUE(cotizacion.FijaBase(0, Base::Metro));
    EXPECT_TRUE(cotizacion.FijaBase(1, Base::Pieza));
    EXPECT_TRUE(cotizacion.FijaCortes(1, u"2", u'.'));
    EXPECT_TRUE(cotizacion.FijaPrecioCorte(1, u"1.5", u'.'));
    EXPECT_TRUE(cotizacion.FijaDescuento(1, u"12.5", u'.'));
    // This line has a cut but no price per cut, so the count must come back while its price stays
    // absent.
    EXPECT_TRUE(cotizacion.FijaCortes(2, u"1", u'.'));
    cotizacion.FijaNota(0, u"Cert. EN 10204 3.1");
    // The line end inside the note makes this line of the quote take two lines of the file, so
    // rows cannot be found by splitting the text at its line ends.
    cotizacion.FijaNota(3, u"ASTM F136; \"grado 5\",\n+ pulido");
    return cotizacion;
}

// A file's text read as a quote; the test fails when it is refused.
CsvLeido Leida(std::u16string_view texto) {
    // LeeCsv returns either the quote it read or the reason it refused the file, never both, so
    // the refusal is looked for before the quote is taken out.
    auto leida = LeeCsv(texto);
    if (const auto* rechazado = std::get_if<CsvRechazado>(&leida)) {
        ADD_FAILURE() << "refused: " << Entrecomillado(Descripcion(*rechazado));
        // ADD_FAILURE records the failure without leaving the function, and ASSERT macros cannot
        // be used in one that returns a value. The empty quote lets the caller go on to its own
        // checks instead of ending in a std::bad_variant_access.
        return CsvLeido{Cotizacion(), {}};
    }
    // The result lives inside the variant, so a plain return would copy it; the move hands over
    // its contents.
    return std::move(std::get<CsvLeido>(leida));
}

// Compares two quotes with exact equality and no tolerance, weights included, so a digit lost in
// the file shows up as a failure. A failing row is named by its number from 1.
void EsperaIguales(const Cotizacion& leida, const Cotizacion& escrita) {
    EXPECT_EQ(leida.UnidadPeso(), escrita.UnidadPeso());
    EXPECT_EQ(leida.Datos(), escrita.Datos());
    // The loop indexes both quotes up to the count of the written one, so a different count has to
    // stop here. ASSERT_EQ leaves only this function; the calling test carries on.
    ASSERT_EQ(leida.Cantidad(), escrita.Cantidad());
    for (std::size_t fila = 0; fila < escrita.Cantidad(); ++fila) {
        EXPECT_EQ(leida.Linea(fila), escrita.Linea(fila)) << "line " << fila + 1;
        EXPECT_EQ(leida.Peso(fila), escrita.Peso(fila)) << "line " << fila + 1;
        EXPECT_EQ(leida.Importe(fila), escrita.Importe(fila)) << "line " << fila + 1;
    }
}

struct IdaYVuelta {
    const char* nombre;
    int unidadPeso;
    // This also settles the separator between fields: with a decimal comma the file uses
    // semicolons, and with a decimal point it uses commas.
    char16_t separadorDecimal;
};

// GoogleTest finds this function by the argument's type and uses it to show the parameter in a
// failure; without it, it would print the bytes of the struct.
void PrintTo(const IdaYVuelta& fila, std::ostream* salida) {
    *salida << fila.nombre;
}

class CsvIdaYVuelta : public testing::TestWithParam<IdaYVuelta> {};

// The reader is given only the text, so it has to work out the separators and the weight unit from
// the file itself. No line may be reported as recalculated, because the written weights and
// amounts must agree with those worked out on reading.
TEST_P(CsvIdaYVuelta, SeLeeTalCualSeGuardo) {
    const Cotizacion escrita = Variada(GetParam().unidadPeso);
    const CsvLeido leida = Leida(EscribeCsv(escrita, GetParam().separadorDecimal));
    EsperaIguales(leida.cotizacion, escrita);
    EXPECT_TRUE(leida.recalculadas.empty());
}

// The names become part of the test names, so they must be unique and made only of ASCII letters
// and digits, with no accents or spaces.
INSTANTIATE_TEST_SUITE_P(Tabla, CsvIdaYVuelta,
                         testing::Values(IdaYVuelta{"KilosConPunto", Kg, u'.'},
                                         IdaYVuelta{"KilosConComa", Kg, u','},
                                         IdaYVuelta{"GramosConComa", g, u','},
                                         IdaYVuelta{"LibrasConPunto", Libras, u'.'}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(EscribeCsv, EscribeParaLaPlanillaDeLaConfiguracionRegional) {
    using namespace std::chrono_literals;
    Cotizacion cotizacion(Kg);
    DatosCotizacion datos;
    datos.numero = u"A-7";
    datos.fecha = 2026y / 12 / 16;
    datos.cliente = u"Ortopedia; \"Sur\"";
    datos.iva = u"10.5";
    datos.observaciones = u"Dos\nlíneas";
    ASSERT_TRUE(cotizacion.FijaDatos(datos));
    Material conPuntoYComa = Acero304;
    // The semicolon separates fields in this file, so the name must be written in quotes. The
    // commas in the payment and delivery texts need none here.
    conPuntoYComa.nombre = u"Acero; inoxidable";
    cotizacion.Agrega(Linea(conPuntoYComa, BarraRedonda, {u"10.5", u"0", u"1"}, {mm, mm, m}));
    // The last argument is the decimal sign of the typed text and has nothing to do with the one
    // used for the file: 3.5 typed with a point is written as 3,50.
    cotizacion.FijaPrecio(0, u"3.5", u'.');
    cotizacion.FijaCortes(0, u"2", u'.');
    cotizacion.FijaPrecioCorte(0, u"0.25", u'.');
    cotizacion.FijaDescuento(0, u"5", u'.');
    cotizacion.FijaNota(0, u"Cert. 3.1");
    // Each datum is written as its label and its value, and one with no value keeps its row with
    // the value empty. Quotes inside a text are doubled, the date stays in year-month-day order
    // whatever the setting, and the empty line at the end separates the header from the table.
    const std::u16string cabecera =
        u"Cotización Nº;A-7\r\nRevisión;\r\nFecha;2026-12-16\r\nValidez (días);7\r\n"
        u"Cliente;\"Ortopedia; \"\"Sur\"\"\"\r\nCUIT / NIF / RFC;\r\nAtención;\r\n"
        u"Correo electrónico;\r\nReferencia del cliente;\r\nMoneda;USD\r\nIVA (%);10,5\r\n"
        u"Condición de pago;Contado, por transferencia bancaria\r\n"
        u"Entrega;En nuestro depósito, 48 h\r\nObservaciones;\"Dos\nlíneas\"\r\n\r\n";
    // The table has 34 columns. The reader also takes tables with the 21 or 26 columns that come
    // first here, so a new column belongs at the end, where it does not shift the others.
    const std::u16string encabezado =
        u"Nº;Material;UNS;W.Nr.;Peso específico (g/cm3);Forma;Medida 1;Unidad 1;Medida 2;"
        u"Unidad 2;Medida 3;Unidad 3;Medida nominal;Cédula;Diámetro exterior (mm);Espesor (mm);"
        u"Piezas;Peso (Kg);Precio;Importe;Peso exacto (g);Base;Cortes;Precio por corte;"
        u"Descuento (%);Nota;Designación del perfil;Medida 4;Unidad 4;Medida 5;Unidad 5;"
        u"Radio 1 (mm);Radio 2 (mm);Radio 3 (mm)\r\n";
    // (0.680 kg at 3.50 and 2 cuts at 0.25) less 5 %: 2.7359, 2.74.
    EXPECT_EQ(EscribeCsv(cotizacion, u','),
              cabecera + encabezado +
                  u"1;\"Acero; inoxidable\";S30400;1.4301;7,85;Barra Redonda;10,5;mm;0;mm;1;m;"
                  u";;;;1;0,680;3,50;2,74;679,732657989364;por Kg;2;0,25;5;Cert. 3.1;;;;;;;;\r\n");
}

TEST(LeeCsv, UnArchivoSinLaCabeceraDejaSusDatosComoVienen) {
    using namespace std::chrono_literals;
    std::u16string texto = EscribeCsv(Variada(Kg), u'.');
    // Removes everything through the empty line, whose two line ends take 4 characters. The search
    // cannot stop inside the remarks, because their line ends are a bare line feed and are written
    // as they are.
    texto.erase(0, texto.find(u"\r\n\r\n") + 4);
    const CsvLeido leida = Leida(texto);
    EXPECT_EQ(leida.cotizacion.Datos(), DatosCotizacion());
    // A missing date stays invalid and is not filled in with the current day, so it can be told
    // from one that was given.
    EXPECT_FALSE(leida.cotizacion.Datos().fecha.ok());
    EXPECT_EQ(leida.cotizacion.Cantidad(), 6u);
}

TEST(LeeCsv, LaUltimaLineaPuedeNoTerminar) {
    const std::u16string texto = EscribeCsv(Variada(Kg), u',');
    // Cuts the final carriage return and line feed, leaving the last row ended only by the end of
    // the text.
    EXPECT_EQ(Leida(std::u16string_view(texto).substr(0, texto.size() - 2)).cotizacion.Cantidad(),
              6u);
}

TEST(LeeCsv, LasLineasNuevasTomanLosPreciosLeidos) {
    const Cotizacion leida = Leida(EscribeCsv(Variada(Kg), u'.')).cotizacion;
    // The new sheet measures 1 x 1000 x 2000 and the priced one 3 x 1250 x 2500, so the price is
    // found without the measures being equal. What is returned is the row of the line that
    // supplies it.
    const auto fuente = LineaDePrecioPara(leida, Linea(Cobre, Chapa, {u"1", u"1000", u"2000"}));
    ASSERT_TRUE(fuente);
    EXPECT_EQ(leida.Linea(*fuente).precio, u"12.35");
}

// A file of the program's as a spreadsheet saves it back unchanged, or with its cells edited.
struct DeLaPlanilla {
    const char* nombre;
    std::u16string texto;
    std::vector<std::size_t> recalculadas;
};

void PrintTo(const DeLaPlanilla& fila, std::ostream* salida) {
    *salida << fila.nombre;
}

// The 21-column table has no basis column, so the weight unit is named in the titles of both the
// weight and the price. The constant has to stay above the tables built from it, since objects in
// one source file are initialized in the order they are defined.
const std::u16string EncabezadoPunto =
    u"Nº,Material,UNS,W.Nr.,Peso específico (g/cm3),Forma,Medida 1,Unidad 1,Medida 2,Unidad 2,"
    u"Medida 3,Unidad 3,Medida nominal,Cédula,Diámetro exterior (mm),Espesor (mm),Piezas,"
    u"Peso (Kg),Precio por Kg,Importe,Peso exacto (g)";

// The same header with `separador` between its fields.
std::u16string EncabezadoCon(char16_t separador) {
    std::u16string encabezado = EncabezadoPunto;
    // Replacing every comma is enough because no title contains one. A title with a comma would
    // need quotes and would break this.
    std::replace(encabezado.begin(), encabezado.end(), u',', separador);
    return encabezado;
}

// A 10 mm round bar 1 m long of steel at 12.50 a kilo, as the program writes it and cut as a
// spreadsheet cuts it; the weight exactly is 616.5375582669969 g.
const DeLaPlanilla DeLasPlanillas[] = {
    {"ComoLaEscribeElPrograma",
     EncabezadoPunto + u"\r\n1,Acero,,,7.85,Barra Redonda,10,mm,0,mm,1,m,,,,,1,0.617,12.50,7.71,"
                       u"616.5375582669969\r\n",
     {}},
    {"QuinceCifrasYFinDeLineaLF",
     EncabezadoPunto + u"\n1,Acero,,,7.85,Barra Redonda,10,mm,0,mm,1,m,,,,,1,0.617,12.5,7.71,"
                       u"616.537558266997\n",
     {}},
    {"CamposEntreComillas",
     EncabezadoPunto + u"\n\"1\",\"Acero\",\"\",\"\",\"7.85\",\"Barra Redonda\",\"10\",\"mm\","
                       u"\"0\",\"mm\",\"1\",\"m\",\"\",\"\",\"\",\"\",\"1\",\"0.617\",\"12.5\","
                       u"\"7.71\",\"616.537558266997\"\n",
     {}},
    {"PuntoYComaConPuntoDecimal",
     EncabezadoCon(u';') + u"\n1;Acero;;;7.85;Barra Redonda;10;mm;0;mm;1;m;;;;;1;0.617;12.5;7.71;"
                           u"616.537558266997\n",
     {}},
    {"ComaConComaDecimal",
     EncabezadoPunto + u"\n1,Acero,,,\"7,85\",Barra Redonda,10,mm,0,mm,1,m,,,,,1,\"0,617\","
                       u"\"12,5\",\"7,71\",\"616,537558266997\"\n",
     {}},
    {"Tabuladores",
     EncabezadoCon(u'\t') + u"\n1\tAcero\t\t\t7.85\tBarra Redonda\t10\tmm\t0\tmm\t1\tm\t\t\t"
                            u"\t\t1\t0.617\t12.5\t7.71\t616.537558266997\n",
     {}},
    {"PrecioEditadoRecalculaElImporte",
     EncabezadoPunto + u"\n1,Acero,,,7.85,Barra Redonda,10,mm,0,mm,1,m,,,,,1,0.617,20,7.71,"
                       u"616.537558266997\n2,Acero,,,7.85,Barra Redonda,10,mm,0,mm,1,m,,,,,1,"
                       u"0.617,,,616.537558266997\n",
     {1}},
    {"PesoEditadoSeRecalcula",
     EncabezadoPunto + u"\n1,Acero,,,7.85,Barra Redonda,10,mm,0,mm,1,m,,,,,1,0.617,,,"
                       u"616.537558266997\n2,Acero,,,7.85,Barra Redonda,10,mm,0,mm,1,m,,,,,1,"
                       u"0.6,,,616.537558266997\n",
     {2}},
};

class CsvDeUnaPlanilla : public testing::TestWithParam<DeLaPlanilla> {};

TEST_P(CsvDeUnaPlanilla, SeLeeConElPesoExactoDeSusMedidas) {
    const CsvLeido leida = Leida(GetParam().texto);
    ASSERT_GE(leida.cotizacion.Cantidad(), 1u);
    // Spreadsheets keep 15 significant digits, so most of these files carry 616.537558266997. The
    // result must still be the full 616.5375582669969, which can only come from working out the
    // weight again from the measures.
    EXPECT_EQ(leida.cotizacion.Linea(0).gramos, 616.5375582669969);
    EXPECT_EQ(leida.recalculadas, GetParam().recalculadas);
}

INSTANTIATE_TEST_SUITE_P(Tabla, CsvDeUnaPlanilla, testing::ValuesIn(DeLasPlanillas),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(LeeCsv, ElArchivoDeUnaVersionAnteriorNombraLaUnidadPorSuNombre) {
    std::u16string texto = DeLasPlanillas[0].texto;
    for (const std::u16string_view titulo : {u"(Kg)", u"por Kg"}) {
        // The position of the title in the file plus the position of Kg within the title gives the
        // two letters to replace: 1 further on in (Kg) and 4 in por Kg. The weight cell keeps its
        // 0.617, and the test looks only at the unit, price and basis.
        texto.replace(texto.find(titulo) + titulo.find(u"Kg"), 2, u"Libras");
    }
    const CsvLeido leida = Leida(texto);
    EXPECT_EQ(leida.cotizacion.UnidadPeso(), Libras);
    EXPECT_EQ(leida.cotizacion.Linea(0).precio, u"12.50");
    // Without a basis column, the price is taken as being per unit of weight.
    EXPECT_EQ(leida.cotizacion.Linea(0).base, Base::Peso);
}

TEST(LeeCsv, UnPrecioEditadoEnLaPlanillaSeTomaEnCentesimos) {
    // Index 6 is PrecioEditadoRecalculaElImporte, so a row added before it in the table changes
    // what this test reads.
    const CsvLeido leida = Leida(DeLasPlanillas[6].texto);
    EXPECT_EQ(leida.cotizacion.Linea(0).precio, u"20.00");
    // Amounts are whole hundredths. 20.00 x 0.6165375 kg gives 12.3308, hence 1233; the rounded
    // 0.617 kg would give 1234, so this also shows that the exact weight is the one multiplied.
    EXPECT_EQ(leida.cotizacion.Importe(0), 1233);
}

// A file of the program's with one row replaced, and why it must be refused.
struct Danado {
    const char* nombre;
    std::u16string texto;
    // The whole message, compared letter for letter, including the line number and the offending
    // text in the form the reader quotes it.
    std::u16string motivo;
};

void PrintTo(const Danado& fila, std::ostream* salida) {
    *salida << fila.nombre << ": " << Entrecomillado(fila.texto);
}

const std::u16string Encabezado = EncabezadoPunto + u"\r\n";
// A row the reader accepts, with no price and so no amount. It lets the cases place the fault in a
// later line or in the header.
const std::u16string Buena =
    u"1,Acero,,,7.85,Barra Redonda,10,mm,0,mm,1,m,,,,,1,0.617,,,616.5375582669969\r\n";

// The good line with its pieces, price and exact weight replaced.
std::u16string Con(std::u16string_view piezas, std::u16string_view precio,
                   std::u16string_view gramos = u"616.5375582669969") {
    // The exact weight covers all the pieces, so it has to be changed along with them: 10 pieces
    // need 6165.375582669969. Otherwise the row could be refused for its weight instead of the
    // fault being tested. The rounded 0.617 stays fixed.
    return std::u16string(u"1,Acero,,,7.85,Barra Redonda,10,mm,0,mm,1,m,,,,,")
        .append(piezas)
        .append(u",0.617,")
        .append(precio)
        .append(u",,")
        .append(gramos)
        .append(u"\r\n");
}

// These 26 columns add the terms of sale. The price title no longer names a unit, because the
// basis column says what the price is for.
const std::u16string EncabezadoNuevo =
    u"Nº,Material,UNS,W.Nr.,Peso específico (g/cm3),Forma,Medida 1,Unidad 1,Medida 2,Unidad 2,"
    u"Medida 3,Unidad 3,Medida nominal,Cédula,Diámetro exterior (mm),Espesor (mm),Piezas,"
    u"Peso (Kg),Precio,Importe,Peso exacto (g),Base,Cortes,Precio por corte,Descuento (%),"
    u"Nota\r\n";

// The good line at 12.50 with its basis, cuts, price per cut and discount replaced.
std::u16string ConTerminos(std::u16string_view base, std::u16string_view cortes,
                           std::u16string_view precioCorte, std::u16string_view descuento) {
    // The last comma leaves the note empty and completes the 26 fields. The amount stays at 7.71
    // whatever the terms, since the rows built here are refused for the terms themselves.
    return std::u16string(
               u"1,Acero,,,7.85,Barra Redonda,10,mm,0,mm,1,m,,,,,1,0.617,12.50,7.71,"
               u"616.5375582669969,")
        .append(base)
        .append(u",")
        .append(cortes)
        .append(u",")
        .append(precioCorte)
        .append(u",")
        .append(descuento)
        .append(u",\r\n");
}

// A file of one UPN 100 line as the program writes it, its field `campo` (from 0) replaced.
std::u16string UpnCon(std::size_t campo, std::u16string_view valor) {
    // Starting from what the writer really produces keeps the row and its exact weight valid, so
    // the replaced field is the only thing wrong with it.
    Cotizacion cotizacion(Kg);
    cotizacion.Agrega(LineaDeUpn(Acero304, u"6"));
    std::u16string texto = EscribeCsv(cotizacion, u'.');
    texto.erase(0, texto.find(u"\r\n\r\n") + 4);
    // The table has one row of titles, so its first line end is followed by the row to edit.
    const std::size_t linea = texto.find(u"\r\n") + 2;
    std::vector<std::u16string> campos{u""};
    // Stops before the final carriage return and line feed, which would otherwise end up in the
    // last field. The row is split at each comma without regard to quotes, so it works only while
    // no field of this row needs them.
    for (std::size_t letra = linea; letra + 2 < texto.size(); ++letra) {
        if (texto[letra] == u',') {
            campos.emplace_back();
        } else {
            campos.back() += texto[letra];
        }
    }
    // An index past the last field throws std::out_of_range instead of writing outside the vector.
    // The value goes in without quotes, so it must not contain a comma.
    campos.at(campo) = valor;
    std::u16string escrita = texto.substr(0, linea);
    for (const std::u16string& escrito : campos) {
        escrita += escrito + u',';
    }
    // The loop leaves a comma after the last field; turning it into the carriage return avoids an
    // extra empty field, so that a,b, ends as a,b and the line end.
    escrita.back() = u'\r';
    return escrita + u'\n';
}

// Where a row could fail for more than one reason, the other fields are kept consistent so that
// the expected one is reached. PesoQueDifiereEnLaCifraQuince marks the limit of the weight check:
// 616.537558266997 is accepted as the exact weight cut to 15 digits, while 616.537558266996 is
// refused.
const Danado Danados[] = {
    {"Vacio", u"", u"el archivo está vacío"},
    {"SoloElEncabezado", Encabezado, u"el archivo no tiene líneas de cotización"},
    {"OtroArchivo", u"Material\tPeso\r\nAcero\t7850\r\n",
     u"línea 1: no es el encabezado de una cotización guardada por Tarelmo"},
    {"EncabezadoDeOtraUnidad", u"Nº,Material,Peso (Toneladas)\r\n",
     u"línea 1: no es el encabezado de una cotización guardada por Tarelmo"},
    {"CampoDeMenos", Encabezado + u"1,Acero,,,7.85,Barra Redonda,10,mm,0,mm,1,m,,,,,1\r\n",
     u"línea 2: tiene 17 campos y una línea de cotización tiene 21"},
    {"FormaDesconocida",
     Encabezado + u"1,Acero,,,7.85,Barra Triangular,10,mm,0,mm,1,m,,,,,1,0.617,,,"
                  u"616.5375582669969\r\n",
     u"línea 2: la forma «Barra Triangular» no es una de las del programa"},
    {"UnidadDesconocida",
     Encabezado + u"1,Acero,,,7.85,Barra Redonda,10,mm,0,mm,1,km,,,,,1,0.617,,,"
                  u"616.5375582669969\r\n",
     u"línea 2: la unidad 3 «km» no es una de las del programa"},
    {"MedidaQueNoEsNumero",
     Encabezado + u"1,Acero,,,7.85,Barra Redonda,diez,mm,0,mm,1,m,,,,,1,0.617,,,"
                  u"616.5375582669969\r\n",
     u"línea 2: la medida 1 «diez» no es un número"},
    {"PesoQueNoCorrespondeALasMedidas", Encabezado + Con(u"1", u"", u"616.5"),
     u"línea 2: el peso no corresponde a sus medidas"},
    {"PesoQueDifiereEnLaCifraQuince", Encabezado + Con(u"1", u"", u"616.537558266996"),
     u"línea 2: el peso no corresponde a sus medidas"},
    {"PrecioQueNoEsNumero", Encabezado + Con(u"1", u"tres"),
     u"línea 2: el precio «tres» no es un número"},
    {"PrecioNegativo", Encabezado + Con(u"1", u"-5"),
     u"línea 2: el precio «-5» no puede ser negativo"},
    {"PrecioDemasiadoGrande", Encabezado + Con(u"1", u"1e13"),
     u"línea 2: el precio «1e13» tiene más cifras de las que muestra la cotización"},
    {"ImporteDemasiadoGrande", Encabezado + Con(u"10", u"9e12", u"6165.375582669969"),
     u"línea 2: el precio «9000000000000.00» da un importe con más cifras de las que muestra "
     u"la cotización"},
    {"PiezasNegativas", Encabezado + Con(u"-2", u"", u"-1233.075116533994"),
     u"línea 2: la cantidad de piezas «-2» debe ser un número entero desde 1"},
    {"PiezasConDecimales", Encabezado + Con(u"2.5", u"", u"1541.343895667492"),
     u"línea 2: la cantidad de piezas «2.5» debe ser un número entero desde 1"},
    {"PiezasDemasiadas", Encabezado + Con(u"1e15", u"", u"6.165375582669969e17"),
     u"línea 2: la cantidad de piezas «1e15» tiene más cifras de las que muestra la "
     u"cotización"},
    {"SinPeso", Encabezado + u"1,Acero,,,7.85,Barra Redonda,0,mm,0,mm,1,m,,,,,1,0.000,,,0\r\n",
     u"línea 2: el peso «0.000 g» debe ser mayor que cero"},
    {"ComaDecimalEnUnArchivoConPunto",
     Encabezado + u"1,Acero,,,\"7,85\",Barra Redonda,10,mm,0,mm,1,m,,,,,"
                  u"1,0.617,,,616.5375582669969\r\n",
     u"línea 2: el peso específico «7,85» no es un número"},
    {"DatosDeCanioEnOtraForma",
     Encabezado + u"1,Acero,,,7.85,Barra Redonda,10,mm,0,mm,1,m,1/2,40,,,1,"
                  u"0.617,,,616.5375582669969\r\n",
     u"línea 2: tiene medidas de caño y su forma no es «Caño Estandard»"},
    {"CanioSinSusMedidas",
     Encabezado + u"1,Acero,,,7.85,Caño Estandard,0,mm,0,mm,1,m,1/2,40,,,1,0.617,"
                  u",,616.5375582669969\r\n",
     u"línea 2: el diámetro exterior del caño «» no es un número"},
    {"ComillaSinCerrar", Encabezado + u"1,\"Acero,,,7.85\r\n",
     u"línea 2: sus campos no se pueden separar: una comilla no se cierra o le sigue texto"},
    {"TextoTrasLaComilla", Encabezado + u"1,\"Acero\"x,,,7.85\r\n",
     u"línea 2: sus campos no se pueden separar: una comilla no se cierra o le sigue texto"},
    {"PesoEspecificoInfinito",
     Encabezado + u"1,Acero,,,inf,Barra Redonda,10,mm,0,mm,1,m,,,,,1,0.617,,,"
                  u"616.5375582669969\r\n",
     u"línea 2: el peso específico «inf» no es un número"},
    {"LineaEnBlanco", Encabezado + Buena + u"\r\n" + Buena,
     u"línea 3: tiene 1 campos y una línea de cotización tiene 21"},
    {"SegundaLineaDanada", Encabezado + Buena + u"2,Acero\r\n",
     u"línea 3: tiene 2 campos y una línea de cotización tiene 21"},
    {"DatoDeCabeceraDesconocido", u"Cotización Nº,7\r\nVendedor,Ana\r\n\r\n" + Encabezado + Buena,
     u"línea 2: «Vendedor» no es un dato de una cotización"},
    {"DatoDeCabeceraRepetido", u"Moneda,USD\r\nMoneda,EUR\r\n\r\n" + Encabezado + Buena,
     u"línea 2: «Moneda» ya se dio en otra línea"},
    {"DatoDeCabeceraConDosValores", u"Cliente,Ana,Beto\r\n\r\n" + Encabezado + Buena,
     u"línea 1: «Cliente» tiene más de un valor"},
    {"FechaQueUnaPlanillaReescribio", u"Fecha,12/16/26\r\n\r\n" + Encabezado + Buena,
     u"línea 1: la fecha «12/16/26» no es una fecha escrita AAAA-MM-DD"},
    {"FechaQueNoExiste", u"Fecha,2026-02-30\r\n\r\n" + Encabezado + Buena,
     u"línea 1: la fecha «2026-02-30» no es una fecha escrita AAAA-MM-DD"},
    {"RevisionConDecimales", u"Cotización Nº,2026-0002\r\nRevisión,1.5\r\n\r\n" + Encabezado + Buena,
     u"línea 2: la revisión «1.5» no es un número entero desde 1"},
    {"ValidezDeCeroDias", u"Validez (días),0\r\n\r\n" + Encabezado + Buena,
     u"línea 1: la validez «0» debe ser de 1 a 365 días"},
    {"MonedaEnMinusculas", u"Moneda,usd\r\n\r\n" + Encabezado + Buena,
     u"línea 1: la moneda «usd» no es un código ISO 4217"},
    {"IvaDeMasDeCien", u"IVA (%),121\r\n\r\n" + Encabezado + Buena,
     u"línea 1: la tasa de IVA «121» debe ser un porcentaje de 0 a 100"},
    {"ObservacionesDeVariasLineasAntesDelDanado",
     u"Observaciones,\"una\r\ndos\"\r\nIVA (%),veinte\r\n\r\n" + Encabezado + Buena,
     u"línea 3: la tasa de IVA «veinte» no es un número"},
    {"TablaDanadaTrasLaCabecera", u"Moneda,USD\r\n\r\nNº,Material\r\n" + Buena,
     u"línea 3: no es el encabezado de una cotización guardada por Tarelmo"},
    {"BaseDesconocida", EncabezadoNuevo + ConTerminos(u"por kilo", u"0", u"", u"0"),
     u"línea 2: la base del precio «por kilo» no es «por» la unidad de peso, «por pieza» ni "
     u"«por m»"},
    {"BasePorOtraUnidadDePeso", EncabezadoNuevo + ConTerminos(u"por Lb", u"0", u"", u"0"),
     u"línea 2: la base del precio «por Lb» no es «por» la unidad de peso, «por pieza» ni "
     u"«por m»"},
    {"PorMetroSinLargo",
     EncabezadoNuevo + u"1,Cobre,,,8.96,Esfera,10,mm,0,mm,0,mm,,,,,1,0.005,2,,"
                       u"4.691445029360758,por m,0,,0,\r\n",
     u"línea 2: la base del precio «por m» solo se ofrece para formas con largo"},
    {"CortesConDecimales", EncabezadoNuevo + ConTerminos(u"por Kg", u"1.5", u"", u"0"),
     u"línea 2: la cantidad de cortes «1.5» debe ser un número entero desde 0"},
    {"PrecioPorCorteNegativo", EncabezadoNuevo + ConTerminos(u"por Kg", u"1", u"-2", u"0"),
     u"línea 2: el precio por corte «-2» no puede ser negativo"},
    {"DescuentoDeMasDeCien", EncabezadoNuevo + ConTerminos(u"por Kg", u"0", u"", u"150"),
     u"línea 2: el descuento «150» debe ser un porcentaje de 0 a 100"},
    {"LineaDeLaVersionAnteriorEnUnArchivoNuevo", EncabezadoNuevo + Buena,
     u"línea 2: tiene 21 campos y una línea de cotización tiene 26"},
    // A profile's own fields: 5 the shape, 27 to 30 its s and t with their units, 31 its r1.
    {"PerfilConUnRadioQueNoEsNumero", UpnCon(31, u"ocho"),
     u"línea 2: el radio 1 «ocho» no es un número"},
    {"PerfilConUnAlmaQueNoEsNumero", UpnCon(27, u"seis"),
     u"línea 2: la medida 4 «seis» no es un número"},
    {"PerfilConUnaUnidadDesconocida", UpnCon(30, u"km"),
     u"línea 2: la unidad 5 «km» no es una de las del programa"},
    {"PerfilConOtroRadio", UpnCon(31, u"9"), u"línea 2: el peso no corresponde a sus medidas"},
    {"MedidasDePerfilEnUnaBarra", UpnCon(5, u"Barra Redonda"),
     u"línea 2: tiene medidas de perfil y su forma «Barra Redonda» no es un perfil"},
};

class CsvDanado : public testing::TestWithParam<Danado> {};

TEST_P(CsvDanado, DiceQueTieneLaPrimeraLineaMala) {
    const auto leida = LeeCsv(GetParam().texto);
    // Without this stop, a file wrongly accepted would make std::get throw instead of failing with
    // a clear message.
    ASSERT_TRUE(std::holds_alternative<CsvRechazado>(leida));
    EXPECT_EQ(Descripcion(std::get<CsvRechazado>(leida)), GetParam().motivo);
}

INSTANTIATE_TEST_SUITE_P(Tabla, CsvDanado, testing::ValuesIn(Danados),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace cotizacion
