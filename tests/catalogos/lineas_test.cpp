// Line splitting of the catalogue files and of the terms-of-use file.
#include "catalogos/lineas.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "carpeta_temporal.h"
#include "impresion.h"

namespace catalogos {
namespace {

using namespace std::string_view_literals;
using pruebas::CarpetaTemporal;
using pruebas::LiteralDeBytes;
using ::testing::PrintToString;

struct CasoLineasCatalogo {
    const char* nombre;
    // A view carries its own length, so a case can hold a NUL byte: a literal with the sv suffix
    // keeps what follows the NUL, while a plain one would end there.
    std::string_view bytes;
    std::vector<std::u16string_view> lineas;
};

void PrintTo(const CasoLineasCatalogo& caso, std::ostream* os) {
    *os << caso.nombre << ": " << LiteralDeBytes(caso.bytes) << " gives lines "
        << PrintToString(caso.lineas);
}

class LineasDeCatalogo : public ::testing::TestWithParam<CasoLineasCatalogo> {};

TEST_P(LineasDeCatalogo, DivideElTexto) {
    const CarpetaTemporal carpeta;
    // The lines are views, so the text they come from stays in a variable while they are compared.
    const auto texto = LeeTextoCatalogo(carpeta.Escribe("Inicio.txt", GetParam().bytes));
    ASSERT_TRUE(texto.has_value());
    EXPECT_EQ(LineasCatalogo(*texto), GetParam().lineas);
}

// A line ends at LF, and only a CR right before that LF goes with it: "a\rb\r\r\nc" gives "a\rb\r"
// and "c". Ctrl-Z (0x1A) ends the whole text, a NUL only its own line. Bytes are read as
// Windows-1252, where 0x80 is the euro sign; 0x81 has no character there and becomes U+0081. Some
// literals are split after \x1A because a following b or c would be taken as another hexadecimal
// digit.
INSTANTIATE_TEST_SUITE_P(
    Catalogos, LineasDeCatalogo,
    ::testing::Values(
        CasoLineasCatalogo{"ArchivoVacioEsUnaLineaVacia", "", {u""}},
        CasoLineasCatalogo{"UltimaLineaSinSalto", "a\r\nb", {u"a", u"b"}},
        CasoLineasCatalogo{"SaltoFinalNoAbreOtraLinea", "a\r\nb\r\n", {u"a", u"b"}},
        CasoLineasCatalogo{"LineaVaciaTrasElSaltoFinalCuenta", "a\r\n\r\n", {u"a", u""}},
        CasoLineasCatalogo{"SoloLFSeparaIgualQueCRLF", "a\nb\n", {u"a", u"b"}},
        CasoLineasCatalogo{"CRSueltoQuedaEnLaLinea", "a\rb\r\r\nc", {u"a\rb\r", u"c"}},
        CasoLineasCatalogo{"SoloCRDejaUnaUnicaLinea", "a\rb\r", {u"a\rb\r"}},
        CasoLineasCatalogo{"CtrlZTrasElSaltoNoAgregaLinea",
                           "a\r\n\x1A"
                           "b\r\n",
                           {u"a"}},
        CasoLineasCatalogo{"CtrlZCortaLaLinea",
                           "ab\x1A"
                           "c\r\nd",
                           {u"ab"}},
        CasoLineasCatalogo{"TrasCtrlZNadaSeDecodifica", "a\r\n\x1A\x81", {u"a"}},
        CasoLineasCatalogo{"NulCortaSoloSuLinea", "a\0b\tc\r\nd"sv, {u"a", u"d"}},
        CasoLineasCatalogo{"Windows1252", "Ca\xF1o \x80", {u"Ca\u00F1o \u20AC"}},
        CasoLineasCatalogo{"UTF8SeLeeComoDosCaracteres", "N\xC3\xADquel", {u"N\u00C3\u00ADquel"}},
        CasoLineasCatalogo{
            "ByteSinCaracterEn1252ComoEnWindows", "a\r\nb\x81\r\n", {u"a", u"b\u0081"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The 50 characters beyond the limit are dropped; they do not start a line of their own, so
// "siguiente" is still the second line.
TEST(LineasDeCatalogo, LineaLargaConservaSus250PrimerosCaracteres) {
    const CarpetaTemporal carpeta;
    const auto archivo = carpeta.Escribe("Inicio.txt", std::string(300, 'x') + "\r\nsiguiente");
    const auto texto = LeeTextoCatalogo(archivo);
    ASSERT_TRUE(texto.has_value());
    const std::u16string primeros(250, u'x');
    EXPECT_EQ(LineasCatalogo(*texto), (std::vector<std::u16string_view>{primeros, u"siguiente"}));
}

// A missing file gives no value, which sets it apart from an empty file, whose text is one empty
// line.
TEST(LineasDeCatalogo, FallaSinArchivo) {
    const CarpetaTemporal carpeta;
    EXPECT_FALSE(LeeTextoCatalogo(carpeta.Ruta() / "Inicio.txt").has_value());
}

TEST(DatosCatalogo, DejanFueraLaCabecera) {
    EXPECT_EQ(DatosCatalogo(u"cabecera\r\na\r\nb\r\n"),
              (std::vector<std::u16string_view>{u"a", u"b"}));
}

// The result is one empty line and not an empty list. The catalogue loaders then fail on it,
// because a data line needs TABs.
TEST(DatosCatalogo, SoloCabeceraDaUnaLineaVacia) {
    EXPECT_EQ(DatosCatalogo(u"cabecera\r\n"), std::vector<std::u16string_view>{u""});
}

struct CasoLicencia {
    const char* nombre;
    std::string_view bytes;
    std::u16string texto;
};

void PrintTo(const CasoLicencia& caso, std::ostream* os) {
    *os << caso.nombre << ": " << LiteralDeBytes(caso.bytes) << " gives "
        << PrintToString(caso.texto);
}

class TextoLicencia : public ::testing::TestWithParam<CasoLicencia> {};

// The text is split into lines and joined again with CRLF, so the last line gets one even if the
// file has none.
TEST_P(TextoLicencia, CadaLineaTerminaEnCRLF) {
    const CarpetaTemporal carpeta;
    const auto texto = LeeTextoLicencia(carpeta.Escribe("licencia.txt", GetParam().bytes));
    ASSERT_TRUE(texto.has_value());
    EXPECT_EQ(*texto, GetParam().texto);
}

// Unlike in the catalogues, a lone CR is dropped: "u\rno\r\r\ndos\r" gives "uno" and "dos". Empty
// lines at the end are kept, so "uno\r\n\r\n\r\n" is three lines and comes out unchanged.
INSTANTIATE_TEST_SUITE_P(
    Licencia, TextoLicencia,
    ::testing::Values(
        CasoLicencia{"ArchivoVacioEsUnaLineaVacia", "", u"\r\n"},
        CasoLicencia{"UltimaLineaSinSalto", "uno\r\ndos", u"uno\r\ndos\r\n"},
        CasoLicencia{"UltimaLineaConSalto", "uno\r\ndos\r\n", u"uno\r\ndos\r\n"},
        CasoLicencia{"SoloLF", "uno\ndos\n", u"uno\r\ndos\r\n"},
        CasoLicencia{"LineasVaciasAlFinalSeConservan", "uno\r\n\r\n\r\n", u"uno\r\n\r\n\r\n"},
        CasoLicencia{"CRSueltoSeDescarta", "u\rno\r\r\ndos\r", u"uno\r\ndos\r\n"},
        CasoLicencia{"CtrlZTerminaElTexto",
                     "uno\r\n\x1A"
                     "dos\r\n",
                     u"uno\r\n"},
        CasoLicencia{"Windows1252", "Se\xF1or", u"Se\u00F1or\r\n"},
        CasoLicencia{"AcentoUTF8ConByteSinCaracterEn1252", "\xC3\x81rea", u"\u00C3\u0081rea\r\n"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The 250-character limit of the catalogue lines does not apply here: all 1000 characters come
// back, plus the final CRLF.
TEST(TextoLicencia, LineaLargaSeConservaEntera) {
    const CarpetaTemporal carpeta;
    const auto texto = LeeTextoLicencia(carpeta.Escribe("licencia.txt", std::string(1000, 'x')));
    ASSERT_TRUE(texto.has_value());
    EXPECT_EQ(*texto, std::u16string(1000, u'x') + u"\r\n");
}

TEST(TextoLicencia, FallaSinArchivo) {
    const CarpetaTemporal carpeta;
    EXPECT_FALSE(LeeTextoLicencia(carpeta.Ruta() / "licencia.txt").has_value());
}

}  // namespace
}  // namespace catalogos
