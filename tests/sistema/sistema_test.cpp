// The operating-system calls: reading a file whole, the code page, version and memory.
#include "sistema/sistema.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "carpeta_temporal.h"

#ifdef _WIN32
#include <windows.h>
#else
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

#ifdef _WIN32
// A handle of another program's, opened with the given access and sharing, closed at the end.
class OtroManejador {
public:
    OtroManejador(const std::filesystem::path& archivo, DWORD acceso, DWORD compartido)
        : manejador_(CreateFileW(archivo.c_str(), acceso, compartido, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    explicit OtroManejador(HANDLE manejador) : manejador_(manejador) {}
    ~OtroManejador() {
        if (Abierto()) {
            CloseHandle(manejador_);
        }
    }
    OtroManejador(const OtroManejador&) = delete;
    OtroManejador& operator=(const OtroManejador&) = delete;

    bool Abierto() const { return manejador_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE manejador_;
};

// The file is shared with writers nowhere: it does not open while one has it open.
TEST(LeeArchivoCompartido, FallaMientrasOtroLoTieneAbiertoParaEscribir) {
    const CarpetaTemporal carpeta;
    const auto archivo = carpeta.Escribe("Inicio.txt", "M\r\nA\t1\r\n");
    const OtroManejador escritor(archivo, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(escritor.Abierto());
    EXPECT_FALSE(LeeArchivoCompartido(archivo).has_value());
}

// The read asks for reading only and shares it, so a reader that admits only readers lets it in.
TEST(LeeArchivoCompartido, SeLeeMientrasOtroLoLee) {
    const CarpetaTemporal carpeta;
    const auto archivo = carpeta.Escribe("Inicio.txt", "M\r\nA\t1\r\n");
    const OtroManejador lector(archivo, GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(lector.Abierto());
    EXPECT_EQ(LeeArchivoCompartido(archivo), "M\r\nA\t1\r\n");
}

// The server of the named pipe never writes. The read runs on a thread of its own so that one
// that waits for data fails the test after a while instead of hanging it; closing the server
// then lets it end.
TEST(LeeArchivoCompartido, UnaTuberiaConNombreFallaSinEsperarDatos) {
    const std::filesystem::path tuberia =
        L"\\\\.\\pipe\\tarelmo-prueba-" + std::to_wstring(GetCurrentProcessId());
    auto servidor = std::make_unique<OtroManejador>(CreateNamedPipeW(
        tuberia.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 0, 0, nullptr));
    ASSERT_TRUE(servidor->Abierto());
    auto lectura = std::async(std::launch::async, [&] { return LeeArchivoCompartido(tuberia); });
    if (lectura.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "the read still waits for data from the pipe";
        servidor.reset();
    }
    EXPECT_FALSE(lectura.get().has_value());
}
#else
// Linux only: Windows has no pipes among the files of a folder; its named pipes are tested
// above. No writer ever opens the pipe. The read runs on a thread of its own so that an open that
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

// Code page 1252: on Windows the system's own, decoded by MultiByteToWideChar (the table is
// skipped on a machine set to another one); elsewhere the build's, windows-1252 by default.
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

class Decodifica : public ::testing::TestWithParam<CasoDecodificacion> {
protected:
    void SetUp() override {
#ifdef _WIN32
        if (GetACP() != 1252) {
            GTEST_SKIP() << "the system's ANSI code page is " << GetACP() << ", not 1252";
        }
#endif
    }
};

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

#ifdef __linux__
TEST(LeeVersionSistema, LinuxDaNombreYVersionDelNucleo) {
    const VersionSistema version = LeeVersionSistema();
    EXPECT_EQ(version.nombre, u"Linux");
    EXPECT_EQ(version.plataforma, 0);
    EXPECT_GT(version.mayor, 0);
    EXPECT_TRUE(version.servicePack.empty());
}

TEST(MemoriaFisicaTotal, CoincideConLasPaginasDelSistema) {
    const auto paginas = static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES));
    const auto tamanio = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    EXPECT_GT(MemoriaFisicaTotal(), 0u);
    EXPECT_EQ(MemoriaFisicaTotal(), paginas * tamanio);
}
#endif

#ifdef _WIN32
// The kernel's record: GetVersionExW may tell a program without a compatibility manifest an
// older version, never a newer one, and gives the same service-pack text.
TEST(LeeVersionSistema, WindowsDaElRegistroDelNucleo) {
    const VersionSistema version = LeeVersionSistema();
    EXPECT_EQ(version.plataforma, VER_PLATFORM_WIN32_NT);
    EXPECT_TRUE(version.nombre.empty());
    EXPECT_GE(version.mayor, 5);
    EXPECT_GT(version.compilacion, 0);

    OSVERSIONINFOW anunciada{};
    anunciada.dwOSVersionInfoSize = sizeof anunciada;
    ASSERT_TRUE(GetVersionExW(&anunciada));
    EXPECT_GE(std::pair(version.mayor, version.menor),
              std::pair(static_cast<std::int32_t>(anunciada.dwMajorVersion),
                        static_cast<std::int32_t>(anunciada.dwMinorVersion)));
    const std::wstring servicePack(anunciada.szCSDVersion);
    EXPECT_EQ(version.servicePack, std::u16string(servicePack.begin(), servicePack.end()));
}

#ifdef _WIN64
// The same total as the older call GlobalMemoryStatus gives, which caps it at 4 GB only in a
// 32-bit program.
TEST(MemoriaFisicaTotal, CoincideConGlobalMemoryStatus) {
    MEMORYSTATUS estado{};
    estado.dwLength = sizeof estado;
    GlobalMemoryStatus(&estado);
    EXPECT_GT(MemoriaFisicaTotal(), 0u);
    EXPECT_EQ(MemoriaFisicaTotal(), static_cast<std::uint64_t>(estado.dwTotalPhys));
}
#endif
#endif

}  // namespace
}  // namespace sistema
