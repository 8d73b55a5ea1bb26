// The quotation as a customer reads it: the metres a per-metre price is billed on, a profile's
// dimensions without its standard radii, and the file's default name.
#include "cotizacion/documento.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cotizacion/textos.h"
#include "impresion.h"
#include "lineas.h"

namespace cotizacion {
namespace {

using pruebas::Entrecomillado;

// `linea` priced at `precio` on `base`.
LineaCotizacion ConPrecio(LineaCotizacion linea, std::u16string precio, Base base) {
    // The price stays text as typed, so its final zero survives into the expected strings: "28.50"
    // comes out as "28,50", while the metres beside it lose theirs.
    linea.precio = std::move(precio);
    linea.base = base;
    return linea;
}

// One row for both tables of line texts below. `separador` is the decimal mark passed to the
// function under test, and an empty `texto` means the function must return nothing to show.
struct Caso {
    const char* nombre;
    LineaCotizacion linea;
    char16_t separador;
    std::u16string texto;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Caso`. Without it a failing row would be printed as raw bytes.
void PrintTo(const Caso& caso, std::ostream* salida) {
    *salida << caso.nombre << ": " << Entrecomillado(caso.texto);
}

// GoogleTest appends this to the test's name, so each `nombre` must be unique within its table and
// hold only ASCII letters, digits or underscores.
std::string Nombre(const testing::TestParamInfo<Caso>& fila) {
    return fila.param.nombre;
}

// Ten bars of 6 m; three of 1.5 inches (0.1143 m); a pipe's 750 mm; two UPN of 6.1 m.
const Caso MetrosFacturados[] = {
    {"DiezBarrasDeSeisMetros",
     ConPrecio(Linea(Acero304, BarraRedonda, {u"10", u"0", u"6"}, {mm, mm, m}, u"10"), u"28.50",
               Base::Metro),
     u',', u"60 m × 28,50"},
    {"TresDecimalesComoMucho",
     ConPrecio(Linea(Cobre, BarraRedonda, {u"10", u"0", u"1.5"}, {mm, mm, pulg}, u"3"), u"5.00",
               Base::Metro),
     u'.', u"0.114 m × 5.00"},
    {"SinCerosDeMas", ConPrecio(LineaDeCanio(Cobre, u"0.75"), u"12.00", Base::Metro), u',',
     u"0,75 m × 12,00"},
    {"UnPerfil",
     ConPrecio(
         [] {
             // The helper is given only a length, so the pieces are set afterwards, inside the
             // lambda: 2 x 6.1 m gives the 12.2 m expected.
             auto upn = LineaDeUpn(Acero304, u"6.1");
             upn.piezas = u"2";
             return upn;
         }(),
         u"1234.56", Base::Metro),
     u'.', u"12.2 m × 1234.56"},
    {"PorPesoNada",
     ConPrecio(Linea(Acero304, BarraRedonda, {u"10", u"0", u"6"}, {mm, mm, m}), u"28.50",
               Base::Peso),
     u'.', u""},
    {"PorPiezaNada",
     ConPrecio(Linea(Acero304, BarraRedonda, {u"10", u"0", u"6"}, {mm, mm, m}), u"28.50",
               Base::Pieza),
     u'.', u""},
    {"SinPrecioNada",
     ConPrecio(Linea(Acero304, BarraRedonda, {u"10", u"0", u"6"}, {mm, mm, m}), u"", Base::Metro),
     u'.', u""},
};

class MetrosPorPrecioDe : public testing::TestWithParam<Caso> {};

TEST_P(MetrosPorPrecioDe, Linea) {
    // Metres are length times pieces, 10 x 6 m = 60 m, and appear only when the base is the metre
    // and a price is present. Weight, piece and unpriced rows therefore expect an empty text.
    EXPECT_EQ(MetrosPorPrecio(GetParam().linea, GetParam().separador), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(Lineas, MetrosPorPrecioDe, testing::ValuesIn(MetrosFacturados), Nombre);

TEST(TextoMetros, RedondeaATresDecimalesYQuitaLosCeros) {
    // Only zeros after the decimal mark may go: 60 and 100 must not shrink to 6 and 1.
    EXPECT_EQ(TextoMetros(60, u','), u"60");
    EXPECT_EQ(TextoMetros(100, u'.'), u"100");
    EXPECT_EQ(TextoMetros(0.1143L, u','), u"0,114");
    // A tie at the fourth decimal goes up. Rounding half to even would give 2.500, shown as 2.5.
    EXPECT_EQ(TextoMetros(2.5005L, u'.'), u"2.501");
    // Rounding comes before trimming: 2.9999 becomes 3.000, then loses its decimals and the mark
    // as well.
    EXPECT_EQ(TextoMetros(2.9999L, u'.'), u"3");
    // A length that rounds to nothing still shows one digit, not an empty text.
    EXPECT_EQ(TextoMetros(0.0004L, u'.'), u"0");
}

// A typed profile of `tipo` with dimensions h, b, s, t, r1, r2, r3 in mm and 6 m long.
LineaCotizacion Tecleado(calculo::TipoPerfil tipo, std::array<std::u16string, 7> medidas,
                         int unidad = mm) {
    calculo::DatosPerfil datos;
    datos.tipo = tipo;
    // std::copy checks no bounds, so `datos.medidas` must hold at least these seven entries. An
    // empty text leaves that dimension untyped.
    std::copy(medidas.begin(), medidas.end(), datos.medidas.begin());
    datos.medidas[calculo::Largo] = u"6";
    // The fill must come before the length gets its own unit. The other way round, a profile typed
    // in inches would be 6 inches long instead of 6 m.
    datos.unidades.fill(unidad);
    datos.unidades[calculo::Largo] = m;
    return LineaPerfil(Acero304, datos);
}

using enum calculo::TipoPerfil;

// A radius is shown only if it was typed and differs from the standard's: for a U with t = 8.5,
// typing r1 = 8.5 shows nothing, while 10 is shown and the blank r2 stays out. Sides keep the unit
// they were typed in, but a radius comes out in millimetres: 0.3 x 25.399 = 7.6197 mm.
const Caso MedidasDeDocumento[] = {
    {"DelCatalogoSinRadios", LineaDeUpn(Acero304, u"6"), u'.',
     u"UPN 100; Alto (h): 100 mm; Ancho (b): 50 mm; Alma (s): 6 mm; Ala (t): 8.5 mm; Largo: 6 m"},
    {"TecleadoConLosRadiosDeLaNorma", Tecleado(U, {u"100", u"50", u"6", u"8.5", u"", u"", u""}),
     u',',
     u"A medida; Alto (h): 100 mm; Ancho (b): 50 mm; Alma (s): 6 mm; Ala (t): 8,5 mm; Largo: 6 m"},
    {"UnRadioTecleadoIgualAlDeLaNorma",
     Tecleado(U, {u"100", u"50", u"6", u"8.5", u"8.5", u"", u""}), u'.',
     u"A medida; Alto (h): 100 mm; Ancho (b): 50 mm; Alma (s): 6 mm; Ala (t): 8.5 mm; Largo: 6 m"},
    {"SoloElRadioQueDifiere", Tecleado(U, {u"100", u"50", u"6", u"8.5", u"10", u"", u""}), u',',
     u"A medida; Alto (h): 100 mm; Ancho (b): 50 mm; Alma (s): 6 mm; Ala (t): 8,5 mm; "
     u"Radio de raíz (r1): 10 mm; Largo: 6 m"},
    {"ElTercerRadioDeUnaTe", Tecleado(Te, {u"50", u"50", u"6", u"6", u"", u"", u"2"}), u'.',
     u"A medida; Alto (h): 50 mm; Ancho (b): 50 mm; Alma (s): 6 mm; Ala (t): 6 mm; "
     u"Radio de borde del alma (r3): 2 mm; Largo: 6 m"},
    // The standard's radii from sides typed in inches, worked out again alike.
    {"EnPulgadas", Tecleado(CuadradoEnFrio, {u"1.5", u"", u"0.125", u"", u"", u"", u""}, pulg),
     u'.', u"A medida; Lado (h): 1.5 pulg; Pared (T): 0.125 pulg; Largo: 6 m"},
    // 0.25 inches is the standard's 2T (the program's inch is 25.399 mm).
    {"EnPulgadasElRadioDeLaNorma",
     Tecleado(CuadradoEnFrio, {u"1.5", u"", u"0.125", u"", u"0.25", u"", u""}, pulg), u'.',
     u"A medida; Lado (h): 1.5 pulg; Pared (T): 0.125 pulg; Largo: 6 m"},
    {"EnPulgadasConOtroRadio",
     Tecleado(CuadradoEnFrio, {u"1.5", u"", u"0.125", u"", u"0.3", u"", u""}, pulg), u'.',
     u"A medida; Lado (h): 1.5 pulg; Pared (T): 0.125 pulg; Radio exterior (ro): 7.6197 mm; "
     u"Largo: 6 m"},
    {"UnaBarraComoEnLaVentana", Linea(Acero304, BarraRedonda, {u"10", u"0", u"1"}, {mm, mm, m}),
     u'.', u"Diámetro: 10 mm; Largo: 1 m"},
};

// A fixture of its own is needed because instantiating a suite runs all its TEST_P bodies. Sharing
// the metres' fixture would check each table against both functions.
class MedidasEnDocumentoDe : public testing::TestWithParam<Caso> {};

TEST_P(MedidasEnDocumentoDe, Linea) {
    EXPECT_EQ(MedidasEnDocumento(GetParam().linea, GetParam().separador), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(Lineas, MedidasEnDocumentoDe, testing::ValuesIn(MedidasDeDocumento),
                         Nombre);

// The window and the CSV file keep every radius.
TEST(MedidasEnDocumento, LaVentanaMuestraTodosLosRadios) {
    Cotizacion lista(Kg);
    // Asserted rather than expected, since the next check reads row 0. The blank r2 appears there
    // as 4.5 mm, unlike in the document's text.
    ASSERT_TRUE(lista.Agrega(Tecleado(U, {u"100", u"50", u"6", u"8.5", u"10", u"", u""})));
    EXPECT_EQ(Celda(lista, 0, Columna::Medidas, u'.'),
              u"A medida; Alto (h): 100 mm; Ancho (b): 50 mm; Alma (s): 6 mm; Ala (t): 8.5 mm; "
              u"Radio de raíz (r1): 10 mm; Radio de borde (r2): 4.5 mm; Largo: 6 m");
}

// `extension` is a view, so it must refer to text that outlives the table, as the string literals
// here do.
struct CasoNombre {
    const char* nombre;
    std::u16string numero;
    std::u16string cliente;
    std::u16string_view extension;
    std::u16string archivo;
};

void PrintTo(const CasoNombre& caso, std::ostream* salida) {
    *salida << caso.nombre << ": " << Entrecomillado(caso.archivo);
}

const CasoNombre Nombres[] = {
    {"NumeroYCliente", u"2026-0001", u"Metalúrgica Núñez", u"pdf",
     u"2026-0001 Metalúrgica Núñez.pdf"},
    {"ExtensionConPunto", u"2026-0001", u"Metalúrgica Núñez", u".xlsx",
     u"2026-0001 Metalúrgica Núñez.xlsx"},
    {"SinNumero", u"", u"Metalúrgica Núñez", u"pdf", u"Cotización Metalúrgica Núñez.pdf"},
    {"SinCliente", u"2026-0001", u"", u"pdf", u"2026-0001.pdf"},
    {"SinNada", u"", u"", u"pdf", u"cotizacion.pdf"},
    {"SoloEspacios", u"  ", u" \t ", u"pdf", u"cotizacion.pdf"},
    {"BarrasComoGuiones", u"A/2026\\7", u"Pérez | Hijos", u"pdf", u"A-2026-7 Pérez - Hijos.pdf"},
    {"ComillasSimples", u"", u"Taller \"El Yunque\"", u"pdf", u"Cotización Taller 'El Yunque'.pdf"},
    {"LoDemasQueWindowsNoAdmiteComoEspacio", u"2026-0002", u"Ref: <OC*12?>", u"pdf",
     u"2026-0002 Ref OC 12.pdf"},
    {"SaltosYControles", u"2026-0003", u"Aceros\r\ndel\tSur\x01", u"pdf",
     u"2026-0003 Aceros del Sur.pdf"},
    {"PuntosYEspaciosEnLosExtremos", u" .2026-0004. ", u"...Aceros S.A. ", u"pdf",
     u"2026-0004 Aceros S.A.pdf"},
    {"UnNumeroQueNoQuedaEsComoNinguno", u"???", u"Aceros", u"pdf", u"Cotización Aceros.pdf"},
    {"NombreDeDispositivo", u"con", u"", u"pdf", u"Cotización con.pdf"},
    {"ConUnDigito", u"LPT1", u"", u"pdf", u"Cotización LPT1.pdf"},
    {"NoEsDispositivo", u"COM10", u"", u"pdf", u"COM10.pdf"},
};

class NombreDeArchivoDe : public testing::TestWithParam<CasoNombre> {};

TEST_P(NombreDeArchivoDe, Cotizacion) {
    DatosCotizacion datos;
    datos.numero = GetParam().numero;
    datos.cliente = GetParam().cliente;
    EXPECT_EQ(NombreDeArchivo(datos, GetParam().extension), GetParam().archivo);
}

// A generic lambda, because `Nombre` accepts only rows of type `Caso`.
INSTANTIATE_TEST_SUITE_P(Datos, NombreDeArchivoDe, testing::ValuesIn(Nombres),
                         [](const auto& fila) { return std::string(fila.param.nombre); });

// A long customer is cut to keep the name within its length, never between the two halves of a
// character beyond the first 65,536, and never leaving a space or a dot at the cut's end.
TEST(NombreDeArchivo, UnClienteLargoSeCorta) {
    DatosCotizacion datos;
    datos.numero = u"2026-0001";
    datos.cliente = std::u16string(300, u'x');
    const std::u16string largo = NombreDeArchivo(datos, u"pdf");
    // The customer alone gives way: number and extension stay whole, and the name fills the limit
    // exactly, counted in UTF-16 units.
    EXPECT_EQ(largo.size(), LargoMaximoNombre);
    EXPECT_TRUE(largo.starts_with(u"2026-0001 xxx"));
    EXPECT_TRUE(largo.ends_with(u"x.pdf"));

    // Each repeat below takes four UTF-16 units, two of them for the letter, so one extra
    // character in front moves the cut to a neighbouring place in the pattern.
    for (std::size_t antes = 0; antes < 2; ++antes) {
        datos.cliente = std::u16string(antes, u'a');
        while (datos.cliente.size() < 300) {
            datos.cliente += u"𝔄. ";
        }
        const std::u16string cortado = NombreDeArchivo(datos, u"pdf");
        SCOPED_TRACE(antes);
        // At most, not equal: dropping half a character, a dot or a space at the cut leaves the
        // name short of the limit.
        EXPECT_LE(cortado.size(), LargoMaximoNombre);
        // The 4 is the length of ".pdf"; the checks that follow look at the last unit before it.
        const std::u16string_view sinExtension =
            std::u16string_view(cortado).substr(0, cortado.size() - 4);
        // This range holds the first halves of surrogate pairs. One at the end would have lost its
        // second half.
        EXPECT_FALSE(sinExtension.back() >= 0xD800 && sinExtension.back() < 0xDC00);
        EXPECT_NE(sinExtension.back(), u'.');
        EXPECT_NE(sinExtension.back(), u' ');
    }
}

TEST(Correo, AsuntoConNumeroYEmpresa) {
    DatosCotizacion datos;
    DatosVendedor vendedor;
    // With nothing filled in, the subject is the bare word. Number and company each join only when
    // present, and the dash comes with the company.
    EXPECT_EQ(AsuntoDeCorreo(datos, vendedor), u"Cotización");
    vendedor.empresa = u"Quarvanti S.A.";
    EXPECT_EQ(AsuntoDeCorreo(datos, vendedor), u"Cotización — Quarvanti S.A.");
    datos.numero = u"2026-0001";
    EXPECT_EQ(AsuntoDeCorreo(datos, vendedor), u"Cotización 2026-0001 — Quarvanti S.A.");
}

TEST(Correo, CuerpoConLoQueHay) {
    DatosCotizacion datos;
    DatosVendedor vendedor;
    // Empty data must leave no gaps: a plural greeting, no number, reference or validity clause,
    // and no signature lines after the closing.
    EXPECT_EQ(CuerpoDeCorreo(datos, vendedor),
              u"Estimados:\n\nAdjuntamos la cotización.\n\nQuedamos a su disposición por "
              u"cualquier consulta.\n\nSaludos cordiales,\n");
    datos.numero = u"2026-0001";
    // The body expects a validity seven days after this date, although the test sets no term
    // itself.
    datos.fecha = std::chrono::year{2026} / 12 / 16;
    datos.atencion = u"Ing. Núñez";
    datos.referenciaCliente = u"OC 7781";
    // The company is set before the seller, but the signature puts the seller's name first.
    vendedor.empresa = u"Quarvanti S.A.";
    vendedor.nombreVendedor = u"Juan Pérez";
    EXPECT_EQ(CuerpoDeCorreo(datos, vendedor),
              u"Estimado/a Ing. Núñez:\n\nAdjuntamos la cotización 2026-0001 (su referencia: OC "
              u"7781), válida hasta el 23 de diciembre de 2026.\n\nQuedamos a su disposición por "
              u"cualquier consulta.\n\nSaludos cordiales,\nJuan Pérez\nQuarvanti S.A.\n");
}

}  // namespace
}  // namespace cotizacion
