// The operating-system calls: reading a file whole, the code page, version and memory.
#include "sistema/sistema.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "carpeta_temporal.h"

namespace sistema {
namespace {

using namespace std::string_view_literals;
using pruebas::CarpetaTemporal;

TEST(LeeArchivoCompartido, DevuelveCadaByte) {
    const CarpetaTemporal carpeta;
    const auto bytes = "a\r\n\0\x1A\xFF\rz"sv;
    const auto contenido = LeeArchivoCompartido(carpeta.Escribe("datos.txt", bytes));
    ASSERT_TRUE(contenido.has_value());
    EXPECT_EQ(*contenido, bytes);
}

TEST(LeeArchivoCompartido, FallaSinArchivoYConUnaCarpeta) {
    const CarpetaTemporal carpeta;
    EXPECT_FALSE(LeeArchivoCompartido(carpeta.Ruta() / "no-existe.txt").has_value());
    EXPECT_FALSE(LeeArchivoCompartido(carpeta.Ruta()).has_value());
}

#ifndef _WIN32
// Without a system ANSI code page the build's own is used, by default windows-1252.
struct CasoDecodificacion {
    const char* nombre;
    std::string_view bytes;
    std::u16string texto;
};

class Decodifica : public ::testing::TestWithParam<CasoDecodificacion> {};

TEST_P(Decodifica, CaracterPorCaracter) {
    const auto texto = DecodificaAnsi(GetParam().bytes);
    ASSERT_TRUE(texto.has_value());
    EXPECT_EQ(*texto, GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(
    Windows1252, Decodifica,
    ::testing::Values(CasoDecodificacion{"Vacio", "", u""},
                      CasoDecodificacion{"Ascii", "Acero\t7850\r\n", u"Acero\t7850\r\n"},
                      CasoDecodificacion{"NulYControles", "a\0\x1A"sv,
                                         std::u16string{u"a\0\x1A"sv}},
                      CasoDecodificacion{"Enie", "\xF1\xD1", u"\u00F1\u00D1"},
                      CasoDecodificacion{"Euro", "\x80", u"\u20AC"},
                      CasoDecodificacion{"ComillaTipografica", "\x93x\x94", u"\u201Cx\u201D"}),
    [](const auto& info) { return std::string(info.param.nombre); });

class NoDecodifica : public ::testing::TestWithParam<char> {};

TEST_P(NoDecodifica, ByteSinCaracter) {
    EXPECT_FALSE(DecodificaAnsi(std::string("a") + GetParam() + "b").has_value());
}

INSTANTIATE_TEST_SUITE_P(Windows1252, NoDecodifica,
                         ::testing::Values('\x81', '\x8D', '\x8F', '\x90', '\x9D'),
                         [](const auto& info) {
                             return "Byte" + std::to_string(static_cast<unsigned char>(info.param));
                         });
#endif

#ifdef __linux__
TEST(LeeVersionSistema, LinuxDaNombreYVersionDelNucleo) {
    const VersionSistema version = LeeVersionSistema();
    EXPECT_EQ(version.nombre, u"Linux");
    EXPECT_EQ(version.plataforma, 0);
    EXPECT_GT(version.mayor, 0);
    EXPECT_TRUE(version.servicePack.empty());
}
#endif

TEST(MemoriaFisicaTotal, EsPositiva) {
    EXPECT_GT(MemoriaFisicaTotal(), 0u);
}

}  // namespace
}  // namespace sistema
