// The operating-system calls: reading a file whole, the code page, version and memory.
#include "sistema/sistema.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <ostream>
#include <string>
#include <string_view>

#include "carpeta_temporal.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
// No writer ever opens the pipe. The read runs on a thread of its own so that an open that
// waits for one fails the test after a while instead of hanging it; a writer then lets it end.
TEST(LeeArchivoCompartido, UnaTuberiaFallaSinEsperarAUnEscritor) {
    const CarpetaTemporal carpeta;
    const auto tuberia = carpeta.Ruta() / "Inicio.txt";
    ASSERT_EQ(mkfifo(tuberia.c_str(), 0600), 0);
    auto lectura = std::async(std::launch::async, [&] { return LeeArchivoCompartido(tuberia); });
    if (lectura.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "the read still waits for a writer of the pipe";
        close(open(tuberia.c_str(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_FALSE(lectura.get().has_value());
}
#endif

#ifndef _WIN32
// Without a system ANSI code page the build's own is used, by default windows-1252.
struct CasoDecodificacion {
    const char* nombre;
    std::string_view bytes;
    std::u16string texto;
};

// GoogleTest writes the bytes escaped on one line; for bytes that form UTF-8 text it would add an
// unescaped copy, which no row here does.
void PrintTo(const CasoDecodificacion& caso, std::ostream* os) {
    *os << caso.nombre << ": " << ::testing::PrintToString(caso.bytes) << " gives "
        << ::testing::PrintToString(caso.texto);
}

class Decodifica : public ::testing::TestWithParam<CasoDecodificacion> {};

TEST_P(Decodifica, CaracterPorCaracter) {
    const auto texto = DecodificaAnsi(GetParam().bytes);
    ASSERT_TRUE(texto.has_value());
    EXPECT_EQ(*texto, GetParam().texto);
}

// The last row: the five bytes that windows-1252 leaves undefined read as Windows reads them.
INSTANTIATE_TEST_SUITE_P(
    Windows1252, Decodifica,
    ::testing::Values(CasoDecodificacion{"Vacio", "", u""},
                      CasoDecodificacion{"Ascii", "Acero\t7850\r\n", u"Acero\t7850\r\n"},
                      CasoDecodificacion{"NulYControles", "a\0\x1A"sv,
                                         std::u16string{u"a\0\x1A"sv}},
                      CasoDecodificacion{"Enie", "\xF1\xD1", u"\u00F1\u00D1"},
                      CasoDecodificacion{"Euro", "\x80", u"\u20AC"},
                      CasoDecodificacion{"ComillaTipografica", "\x93x\x94", u"\u201Cx\u201D"},
                      CasoDecodificacion{"BytesSinCaracterComoEnWindows",
                                         "a\x81\x8D\x8F\x90\x9D"
                                         "b",
                                         u"a\u0081\u008D\u008F\u0090\u009Db"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Decodifica, CadaByteEsUnCaracter) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
    }
    const auto texto = DecodificaAnsi(bytes);
    ASSERT_TRUE(texto.has_value());
    EXPECT_EQ(texto->size(), bytes.size());
}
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
