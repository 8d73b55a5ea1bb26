// Reading the pipe catalogue into its row tables and nominal-size groups.
#include "catalogos/canios.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "carpeta_temporal.h"
#include "impresion.h"
#include "numeros/unidades.h"
#include "sistema/precision.h"

namespace catalogos {
namespace {

using pruebas::CarpetaTemporal;
using pruebas::LiteralDeBytes;
using ::testing::PrintToString;

// A catalogue whose rows carry the given group numbers; row j's nominal label reads
// fila<j>"" once its two "p" are inch marks.
std::string CatalogoConGrupos(const std::vector<std::string>& numeros) {
    // The first line is a header, which the loader skips: its captions would not pass as a group
    // number, a diameter or a wall.
    std::string bytes = "Grupo\tNominal\tDiametro\tSch\tId\tInox\tPared\r\n";
    for (std::size_t fila = 0; fila < numeros.size(); ++fila) {
        // Only the group number and the label change from row to row, so that the cases depend on
        // grouping alone. Row 1 with number 0 becomes 0, fila1pp, 840, Sch., 40, STD, 277,
        // separated by the six TABs a data row must have.
        bytes +=
            numeros[fila] + "\tfila" + std::to_string(fila) + "pp\t840\tSch.\t40\tSTD\t277\r\n";
    }
    return bytes;
}

// Widening char by char is enough here, as the label is plain ASCII. Nominal(1) gives fila1
// followed by two inch marks, which is what the loader makes of fila1pp.
std::u16string Nominal(int fila) {
    const std::string texto = "fila" + std::to_string(fila) + "\"\"";
    return std::u16string(texto.begin(), texto.end());
}

struct CasoGrupos {
    const char* nombre;
    std::vector<std::string> numeros;
    // One more than the group number of the last row, not a count of the distinct numbers.
    std::int32_t cantGrupos;
    // This table and the two after it have one entry per row of the file; entries that no run has
    // written stay 0 or empty. An entry here holds the index of the first row of its group's run.
    std::vector<std::int32_t> inicio;
    std::vector<std::int32_t> cantidad;
    // The label comes from the last row of a run, not from its first: rows 0 and 1 in group 0 give
    // Nominal(1).
    std::vector<std::u16string> nominal;
};

void PrintTo(const CasoGrupos& caso, std::ostream* os) {
    *os << caso.nombre << ": group numbers " << PrintToString(caso.numeros) << " give CantGrupos "
        << caso.cantGrupos << ", GrupoInicio " << PrintToString(caso.inicio) << ", GrupoCantidad "
        << PrintToString(caso.cantidad) << ", GrupoNombre " << PrintToString(caso.nominal);
}

class Grupos : public ::testing::TestWithParam<CasoGrupos> {};

// Consecutive rows with the same number form a run. When the number changes or the file ends, the
// run's first row, length and label go into the entry of its number, so a later run with that
// number overwrites the earlier one.
TEST_P(Grupos, CadaTramoEscribeSuGrupoAlCerrarse) {
    const CarpetaTemporal carpeta;
    TablasCanios tablas;
    ASSERT_TRUE(CargaCanios(carpeta.Escribe("Inicio2.txt", CatalogoConGrupos(GetParam().numeros)),
                            u'.', tablas));
    EXPECT_EQ(tablas.CantGrupos, GetParam().cantGrupos);
    EXPECT_EQ(tablas.GrupoInicio, GetParam().inicio);
    EXPECT_EQ(tablas.GrupoCantidad, GetParam().cantidad);
    EXPECT_EQ(tablas.GrupoNombre, GetParam().nominal);
}

// In UnGrupoQueVuelveReemplazaAlPrimero the numbers are 0, 0, 1, 0. Rows 0 and 1 write start 0 and
// length 2 into entry 0, row 2 writes 2 and 1 into entry 1, and row 3 replaces entry 0 with 3 and
// 1. The last number is 0, so CantGrupos is 1 although entry 1 is filled. With 1, 1 the count is 2
// and entry 0 stays empty. A number may have leading blanks, a sign, and a $ or 0x prefix for
// hexadecimal.
INSTANTIATE_TEST_SUITE_P(
    Canios, Grupos,
    ::testing::Values(
        CasoGrupos{"DosTramosEnOrden",
                   {"0", "0", "1", "1", "1"},
                   2,
                   {0, 2, 0, 0, 0},
                   {2, 3, 0, 0, 0},
                   {Nominal(1), Nominal(4), u"", u"", u""}},
        CasoGrupos{
            "SinGrupoCeroQuedaUnGrupoVacio", {"1", "1"}, 2, {0, 0}, {0, 2}, {u"", Nominal(1)}},
        CasoGrupos{"UnGrupoQueVuelveReemplazaAlPrimero",
                   {"0", "0", "1", "0"},
                   1,
                   {3, 2, 0, 0},
                   {1, 1, 0, 0},
                   {Nominal(3), Nominal(2), u"", u""}},
        CasoGrupos{"CantGruposSigueALaUltimaLinea",
                   {"2", "1", "0"},
                   1,
                   {2, 1, 0},
                   {1, 1, 1},
                   {Nominal(2), Nominal(1), Nominal(0)}},
        CasoGrupos{"BlancosYSignoAntesDelNumero",
                   {" 0", "  +1"},
                   2,
                   {0, 1},
                   {1, 1},
                   {Nominal(0), Nominal(1)}},
        CasoGrupos{
            "HexadecimalConPesos", {"$0", "$1"}, 2, {0, 1}, {1, 1}, {Nominal(0), Nominal(1)}},
        CasoGrupos{"HexadecimalCon0x", {"0x0", "0X1"}, 2, {0, 1}, {1, 1}, {Nominal(0), Nominal(1)}},
        CasoGrupos{"MenosCeroEsCero", {"-0"}, 1, {0}, {1}, {Nominal(0)}}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoGruposFallidos {
    const char* nombre;
    std::vector<std::string> numeros;
};

void PrintTo(const CasoGruposFallidos& caso, std::ostream* os) {
    *os << caso.nombre << ": group numbers " << PrintToString(caso.numeros);
}

class GruposFallidos : public ::testing::TestWithParam<CasoGruposFallidos> {};

TEST_P(GruposFallidos, NoCargaYNoOfreceGrupos) {
    const CarpetaTemporal carpeta;
    TablasCanios tablas;
    EXPECT_FALSE(CargaCanios(carpeta.Escribe("Inicio2.txt", CatalogoConGrupos(GetParam().numeros)),
                             u'.', tablas));
    // A refused number must leave the count at 0, so that code which walks the groups by it finds
    // none, whatever the tables hold.
    EXPECT_EQ(tablas.CantGrupos, 0);
}

// A group number is an index into tables as long as the file has rows, so with three rows 0 to 2
// are accepted and 3 is not. In 0, 3, 0 the last number is valid, so checking only that one would
// not do. 4294967297 and $100000001 are both 2^32 + 1; cut to 32 bits they would turn into 1, a
// valid number for two rows, so overflow has to be refused and not wrapped. Blanks are accepted
// before a number but not after it.
INSTANTIATE_TEST_SUITE_P(
    Canios, GruposFallidos,
    ::testing::Values(CasoGruposFallidos{"NumeroIgualALaCantidadDeFilas", {"3", "3", "3"}},
                      CasoGruposFallidos{"NumeroFueraDeRangoEnMedio", {"0", "3", "0"}},
                      CasoGruposFallidos{"NumeroNegativoAlFinal", {"0", "0", "-1"}},
                      CasoGruposFallidos{"BlancoTrasElNumero", {"0", "1 ", "1"}},
                      CasoGruposFallidos{"NumeroVacio", {"0", ""}},
                      CasoGruposFallidos{"NoEsEntero", {"0", "1.0"}},
                      CasoGruposFallidos{"DosSignos", {"0", "--1"}},
                      CasoGruposFallidos{"PrefijoHexadecimalSinCifras", {"0", "0x"}},
                      CasoGruposFallidos{"CifraHexadecimalSinPrefijo", {"0", "1a"}},
                      CasoGruposFallidos{"DecimalFueraDe32Bits", {"0", "4294967297"}},
                      CasoGruposFallidos{"HexadecimalFueraDe32Bits", {"0", "$100000001"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoFila {
    const char* nombre;
    // The data line alone: the test puts the header before it, and without a line end it is the
    // last line of the file.
    std::string linea;
    // The decimal separator serves both to read the numbers and to write the wall into the
    // schedule text: 277 comes out as 2.77 or 2,77.
    char16_t separador;
    std::u16string nominal;
    std::u16string cedula;
};

// The separator is narrowed to char because a narrow stream does not print a char16_t as a
// character; the table uses only '.' and ','.
void PrintTo(const CasoFila& caso, std::ostream* os) {
    *os << caso.nombre << ": line " << LiteralDeBytes(caso.linea) << " with separator '"
        << static_cast<char>(caso.separador) << "' gives nominal " << PrintToString(caso.nominal)
        << ", schedule " << PrintToString(caso.cedula);
}

// The instantiated cases run under the suite name Canios/Fila, so the plain TEST(Fila, ...) cases
// further down form a separate suite and do not use this fixture.
class Fila : public ::testing::TestWithParam<CasoFila> {};

TEST_P(Fila, ArmaNominalYCedula) {
    const CarpetaTemporal carpeta;
    TablasCanios tablas;
    ASSERT_TRUE(CargaCanios(carpeta.Escribe("Inicio2.txt", "Cabecera\r\n" + GetParam().linea),
                            GetParam().separador, tablas));
    ASSERT_EQ(tablas.CantGrupos, 1);
    EXPECT_EQ(tablas.GrupoNombre[0], GetParam().nominal);
    EXPECT_EQ(tablas.CanioCedula[0], GetParam().cedula);
}

// The first two lower-case p of the line become inch marks, whatever field they are in; a third
// stays a letter, and so does P. The schedule joins its first two parts, trimmed of blanks and
// control characters and left out with their space when empty, to the third, which is kept
// untouched even when empty. The wall, in hundredths of a millimetre, follows with two decimals,
// padded to five characters: 277 gives a blank and 2.77, 1270 gives 12.70, and 123456 gives
// 1234.56 in full.
INSTANTIATE_TEST_SUITE_P(
    Canios, Fila,
    ::testing::Values(CasoFila{"SeisTabsYDosP", "0\t1/2p (0.840p)\t840\tSch.\t40\tSTD\t277", u'.',
                               u"1/2\" (0.840\")", u"Sch. 40 STD [ 2.77mm]"},
                      CasoFila{"ParedConComa", "0\t1/2p (0,840p)\t840\tSch.\t40\tSTD\t277", u',',
                               u"1/2\" (0,840\")", u"Sch. 40 STD [ 2,77mm]"},
                      CasoFila{"ParteUnoVacia", "0\t3/4pp\t1050\t\t80\tXS\t373", u'.', u"3/4\"\"",
                               u"80 XS [ 3.73mm]"},
                      CasoFila{"ParedDeCincoCifrasSinBlanco", "0\t1pp\t1315\t\t\tXXS\t1270", u'.',
                               u"1\"\"", u"XXS [12.70mm]"},
                      CasoFila{"ParedMasAnchaNoSeCorta", "0\t1pp\t1315\t\t\t\t123456", u'.',
                               u"1\"\"", u" [1234.56mm]"},
                      CasoFila{"ParteUnoEnBlancoCuentaVacia", "0\t1pp\t1315\t   \t 40\tSTD\t277",
                               u'.', u"1\"\"", u"40 STD [ 2.77mm]"},
                      CasoFila{"CaracterDeControlAlInicioSeQuita",
                               "0\t1pp\t1315\t\x01Sch.\t40\t40S\t277", u'.', u"1\"\"",
                               u"Sch. 40 40S [ 2.77mm]"},
                      CasoFila{"ParteTresQuedaTalCual", "0\t1pp\t1315\tSch.\t40\t STD \t277", u'.',
                               u"1\"\"", u"Sch. 40  STD  [ 2.77mm]"},
                      CasoFila{"TerceraPQuedaComoLetra", "0\t1pp\t1315\tSch.p\t40\tSTD\t277", u'.',
                               u"1\"\"", u"Sch.p 40 STD [ 2.77mm]"},
                      CasoFila{"PMayusculaNoEsMarca", "0\t1pPp\t1315\tSch.\t40\tSTD\t277", u'.',
                               u"1\"P\"", u"Sch. 40 STD [ 2.77mm]"},
                      CasoFila{"LasPEnCamposDistintos", "0\t1p\t1315\tp\t40\tSTD\t277", u'.',
                               u"1\"", u"\" 40 STD [ 2.77mm]"},
                      CasoFila{"BlancosAlrededorDeLosNumeros",
                               "0\t1pp\t 1315 \tSch.\t40\tSTD\t 277 ", u'.', u"1\"\"",
                               u"Sch. 40 STD [ 2.77mm]"}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoFilaFallida {
    const char* nombre;
    std::string linea;
    char16_t separador;
};

void PrintTo(const CasoFilaFallida& caso, std::ostream* os) {
    *os << caso.nombre << ": line " << LiteralDeBytes(caso.linea) << " with separator '"
        << static_cast<char>(caso.separador) << "'";
}

class FilaFallida : public ::testing::TestWithParam<CasoFilaFallida> {};

TEST_P(FilaFallida, NoCarga) {
    const CarpetaTemporal carpeta;
    TablasCanios tablas;
    EXPECT_FALSE(CargaCanios(carpeta.Escribe("Inicio2.txt", "Cabecera\r\n" + GetParam().linea),
                             GetParam().separador, tablas));
    EXPECT_EQ(tablas.CantGrupos, 0);
}

// A row needs six TABs, no more and no fewer, and two lower-case p. In PEnElDiametro the second p
// is found in 8p40, becomes an inch mark there and spoils the number. The 1e400 rows are beyond
// the range of a double, about 1.8e308, and fail instead of storing infinity. A second line end
// closes an empty line, which has no TABs; a file with only a header likewise gives one empty
// line. A CR with no LF after it belongs to the text, so the wall is no longer a number.
INSTANTIATE_TEST_SUITE_P(
    Canios, FilaFallida,
    ::testing::Values(
        CasoFilaFallida{"CincoTabs", "0\t1pp\t1315\tSch.\t40\t277", u'.'},
        CasoFilaFallida{"SieteTabs", "0\t1pp\t1315\tSch.\t40\tSTD\t277\t", u'.'},
        CasoFilaFallida{"SinTab", "0", u'.'},
        CasoFilaFallida{"UnaSolaP", "0\t1p\t1315\tSch.\t40\tSTD\t277", u'.'},
        CasoFilaFallida{"PEnElDiametro", "0\t1p\t8p40\tSch.\t40\tSTD\t277", u'.'},
        CasoFilaFallida{"DiametroConPuntoYSeparadorComa", "0\t1pp\t840.5\tSch.\t40\tSTD\t277",
                        u','},
        CasoFilaFallida{"ParedVacia", "0\t1pp\t1315\tSch.\t40\tSTD\t", u'.'},
        CasoFilaFallida{"DiametroQueNoCabeEnUnDouble", "0\t1pp\t1e400\tSch.\t40\tSTD\t277", u'.'},
        CasoFilaFallida{"ParedQueNoCabeEnUnDouble", "0\t1pp\t1315\tSch.\t40\tSTD\t1e400", u'.'},
        CasoFilaFallida{"LineaVaciaAlFinal", "0\t1pp\t1315\tSch.\t40\tSTD\t277\r\n\r\n", u'.'},
        CasoFilaFallida{"SoloCabecera", "", u'.'},
        CasoFilaFallida{"CRSueltoQuedaEnLaPared", "0\t1pp\t1315\t\t\t\t277\r", u'.'}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Fila, DiametroEnPulgadasDeMilesimasAMilimetros) {
    const CarpetaTemporal carpeta;
    TablasCanios tablas;
    ASSERT_TRUE(
        CargaCanios(carpeta.Escribe("Inicio2.txt", CatalogoConGrupos({"0"})), u'.', tablas));
    // 0.84 x 25.399 in extended precision, 25.399 being the double of the unit table; an inch
    // of 25.4 mm would give 21.336.
    EXPECT_EQ(tablas.CanioDiamExt, std::vector<double>{21.335160000000002});
    EXPECT_EQ(tablas.CanioEspesor, std::vector<double>{2.77});
}

// The long line's first 250 characters end with its wall; the seventh TAB after them is never read.
TEST(Fila, LineaLargaAporta250Caracteres) {
    const CarpetaTemporal carpeta;
    // Up to the end of 1270 the line has 2 + 230 + 2 + 5 + 3 + 3 + 1 + 4 = 250 characters and six
    // TABs. The TAB that follows is character 251; if it counted, the row would have seven and
    // fail.
    const std::string larga =
        "0\t" + std::string(230, 'n') + "pp\t1315\t\t\tXXS\t1270\t" + std::string(60, 'x') + "\r\n";
    TablasCanios tablas;
    // The short second row shows that the rest of the long line is dropped up to its line end and
    // is not read as a row of its own.
    ASSERT_TRUE(CargaCanios(
        carpeta.Escribe("Inicio2.txt", "Cabecera\r\n" + larga + "0\t2pp\t2375\t\t\t\t391\r\n"),
        u'.', tablas));
    EXPECT_EQ(tablas.CanioCedula, (std::vector<std::u16string>{u"XXS [12.70mm]", u" [ 3.91mm]"}));
}

// The thread's x87 unit left at 53 bits, as some Windows drivers leave it, and given back after.
class PrecisionDoble : public ::testing::Test {
protected:
    void SetUp() override { sistema::FijaPrecisionX87(sistema::PrecisionX87::Doble); }
    // googletest calls this even after a failed ASSERT, so the 53 bits do not leak into tests that
    // run later on the same thread.
    void TearDown() override { sistema::FijaPrecisionX87(original); }

private:
    // Read while the fixture is constructed, which comes before SetUp; read any later it would
    // hold the 53 bits and TearDown would restore nothing.
    const sistema::PrecisionX87 original = sistema::LeePrecisionX87();
};

// 0.84 x 25.399 rounds to 21.335160000000002 from 64 bits and to 21.33516 in 53-bit steps.
TEST_F(PrecisionDoble, DiametroEnPrecisionExtendidaYLaDelLlamadorVuelve) {
    // volatile makes the division and the product happen at run time; worked out by the compiler,
    // they would not depend on the precision of the unit.
    volatile long double milesimas = 840;
    const long double pulgada = numeros::FactorUnidad[numeros::UnidadPulgada];
    // The same steps outside the reader show the 53 bits at work.
    ASSERT_EQ(static_cast<double>(milesimas / 1000 * pulgada), 21.33516);

    const CarpetaTemporal carpeta;
    TablasCanios tablas;
    ASSERT_TRUE(
        CargaCanios(carpeta.Escribe("Inicio2.txt", CatalogoConGrupos({"0"})), u'.', tablas));
    ASSERT_EQ(tablas.CanioDiamExt.size(), 1u);
    // Seventeen significant digits tell any two doubles apart, so a failure shows which of the two
    // roundings came out.
    EXPECT_EQ(tablas.CanioDiamExt[0], 21.335160000000002)
        << std::setprecision(17) << tablas.CanioDiamExt[0];
    EXPECT_EQ(sistema::LeePrecisionX87(), sistema::PrecisionX87::Doble);
}

TEST(FilaFallida, SinArchivo) {
    const CarpetaTemporal carpeta;
    TablasCanios tablas;
    // The folder exists but nothing has been written in it. With no rows to count, the tables stay
    // empty, unlike those of a load that fails in the middle of a file.
    EXPECT_FALSE(CargaCanios(carpeta.Ruta() / "Inicio2.txt", u'.', tablas));
    EXPECT_TRUE(tablas.CanioCedula.empty());
    EXPECT_TRUE(tablas.GrupoInicio.empty());
    EXPECT_EQ(tablas.CantGrupos, 0);
}

// The tables keep the counted length with what was written before the failing wall.
TEST(FilaFallida, ConservaLoLeido) {
    const CarpetaTemporal carpeta;
    TablasCanios tablas;
    // The loader stores as it goes: in the third row the diameter is already in its table when the
    // wall x fails.
    ASSERT_FALSE(CargaCanios(carpeta.Escribe("Inicio2.txt",
                                             "Cabecera\r\n"
                                             "0\tapp\t1000\tSch.\t40\tSTD\t100\r\n"
                                             "1\tbpp\t2000\t\t80\tXS\t200\r\n"
                                             "1\tcpp\t4000\t\t\tXXS\tx\r\n"),
                             u'.', tablas));
    EXPECT_EQ(tablas.CantGrupos, 0);
    // Diameters are in thousandths of an inch: 1000 is one inch, 25.399 mm in the unit table.
    EXPECT_EQ(tablas.CanioDiamExt, (std::vector<double>{25.399, 2 * 25.399, 4 * 25.399}));
    // The failed row keeps the initial 0 for its wall and, as the schedule text includes the wall,
    // an empty schedule.
    EXPECT_EQ(tablas.CanioEspesor, (std::vector<double>{1.0, 2.0, 0.0}));
    EXPECT_EQ(tablas.CanioCedula,
              (std::vector<std::u16string>{u"Sch. 40 STD [ 1.00mm]", u"80 XS [ 2.00mm]", u""}));
    // Group 0 was written when the second row's number 1 ended its run. The run of group 1, which
    // starts at row 1, was still open at the failure, so entry 1 holds 0 and not 1.
    EXPECT_EQ(tablas.GrupoInicio, (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(tablas.GrupoCantidad, (std::vector<std::int32_t>{1, 0, 0}));
    EXPECT_EQ(tablas.GrupoNombre, (std::vector<std::u16string>{u"a\"\"", u"", u""}));
}

}  // namespace
}  // namespace catalogos
