// Handing a message to the mail program. On Linux a stand-in xdg-email, first on PATH, notes
// its arguments: the attachment's path, the recipient and the subject and body in UTF-8, each
// as given, with nothing read by a shell; its exit status says whether a mail program took it.
// Under Wine a stand-in Simple MAPI provider (mapi_prueba.cpp), registered as the default mail
// program, notes what MAPI32.DLL hands it; without one, Wine's MAPI32.DLL says so in a box.
#include "sistema/correo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "carpeta_temporal.h"

#ifdef _WIN32
#include <windows.h>
// windows.h first: mapi.h uses its types.
#include <mapi.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "wine.h"
#else
#include <sys/stat.h>

#include <cstdlib>
#endif

namespace sistema {
namespace {

using Estado = ResultadoCorreo::Estado;
using pruebas::CarpetaTemporal;

const std::u16string Asunto = u"Cotización 2026-0001 — Quarvanti S.A.";
const std::u16string Cuerpo =
    u"Estimados:\n\nAdjuntamos la cotización 2026-0001.\n\nSaludos,\nJuan Pérez";
const std::u16string Para = u"compras@metalurgica-nunez.example";
// What a shell would expand or split, were one reading the arguments.
const std::u16string AsuntoConComodines = u"Núñez $(touch x) `id` 'a' \"b\" ; * $HOME";

// The quotation's PDF, named in letters beyond ASCII.
std::filesystem::path Adjunto(const CarpetaTemporal& carpeta) {
    const auto ruta = carpeta.Ruta() / std::filesystem::path(u8"2026-0001 Metalúrgica Núñez.pdf");
    std::ofstream(ruta, std::ios::binary) << "%PDF";
    return ruta;
}

#ifndef _WIN32

std::string Utf8(const std::u16string& texto) {
    const std::u8string bytes = std::filesystem::path(texto).u8string();
    return {bytes.begin(), bytes.end()};
}

// A stand-in xdg-email first on PATH while the test runs: it notes each argument, ended by a
// NUL, then runs the test's shell line.
class XdgEmail : public testing::Test {
protected:
    void SetUp() override { pathAnterior = std::getenv("PATH"); }
    void TearDown() override { setenv("PATH", pathAnterior.c_str(), 1); }

    void Instala(const std::string& luego) {
        const auto programa =
            carpeta.Escribe("xdg-email",
                            "#!/bin/sh\nfor argumento in \"$@\"; do printf '%s\\0' \"$argumento\"; "
                            "done > '" +
                                registro.string() + "'\n" + luego + "\n");
        chmod(programa.c_str(), 0755);
        setenv("PATH", (carpeta.Ruta().string() + ":" + pathAnterior).c_str(), 1);
    }

    std::vector<std::string> Argumentos() const {
        std::ifstream archivo(registro, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(archivo),
                                std::istreambuf_iterator<char>()};
        std::vector<std::string> argumentos;
        for (std::size_t inicio = 0; inicio < bytes.size();) {
            const std::size_t fin = bytes.find('\0', inicio);
            argumentos.push_back(bytes.substr(inicio, fin - inicio));
            inicio = fin + 1;
        }
        return argumentos;
    }

    const CarpetaTemporal carpeta;
    const std::filesystem::path registro = carpeta.Ruta() / "argumentos";
    std::string pathAnterior;
};

TEST_F(XdgEmail, RecibeCadaArgumentoTalCual) {
    Instala("exit 0");
    const auto adjunto = Adjunto(carpeta);
    const ResultadoCorreo resultado = EnviaCorreo(adjunto, Para, Asunto, Cuerpo);
    EXPECT_EQ(resultado.estado, Estado::Abierto);
    EXPECT_EQ(resultado.motivo, u"");
    EXPECT_EQ(Argumentos(),
              (std::vector<std::string>{"--utf8", "--subject", Utf8(Asunto), "--body", Utf8(Cuerpo),
                                        "--attach", adjunto.string(), Utf8(Para)}));

    EnviaCorreo(adjunto, u"", AsuntoConComodines, u"", 0);
    EXPECT_EQ(Argumentos(),
              (std::vector<std::string>{"--utf8", "--subject", Utf8(AsuntoConComodines), "--body",
                                        "", "--attach", adjunto.string()}));
}

// A recipient xdg-email would read as an option or as a whole mailto: address is left out.
TEST_F(XdgEmail, UnDestinatarioQueNoEsUnaDireccionQuedaFuera) {
    Instala("exit 0");
    const auto adjunto = Adjunto(carpeta);
    for (const std::u16string para : {u"--help", u"MAILTO:x@y.example?attach=/etc/passwd"}) {
        EXPECT_EQ(EnviaCorreo(adjunto, para, Asunto, Cuerpo).estado, Estado::Abierto);
        EXPECT_EQ(Argumentos().size(), 7u);
    }
}

struct Salida {
    const char* nombre;
    const char* luego;
    std::u16string motivo;
};

class SalidaDeXdgEmail : public XdgEmail, public testing::WithParamInterface<Salida> {};

TEST_P(SalidaDeXdgEmail, NoTomaElMensajeYDicePorQue) {
    Instala(GetParam().luego);
    const auto adjunto = Adjunto(carpeta);
    const ResultadoCorreo resultado = EnviaCorreo(adjunto, Para, Asunto, Cuerpo);
    EXPECT_EQ(resultado.estado, Estado::SinPrograma);
    std::u16string motivo = GetParam().motivo;
    if (const auto marca = motivo.find(u"ADJUNTO"); marca != std::u16string::npos) {
        motivo.replace(marca, 7, adjunto.u16string());
    }
    EXPECT_EQ(resultado.motivo, motivo);
}

INSTANTIATE_TEST_SUITE_P(
    Codigos, SalidaDeXdgEmail,
    testing::Values(Salida{"SinProgramaDeCorreo", "exit 3",
                           u"no hay ningún programa de correo configurado en el escritorio"},
                    Salida{"ElProgramaFallo", "exit 4",
                           u"el programa de correo del escritorio no pudo abrir el mensaje"},
                    Salida{"SinAdjunto", "exit 2",
                           u"xdg-email no encontró el archivo adjunto «ADJUNTO»"},
                    Salida{"OtroCodigo", "exit 1", u"xdg-email terminó con el código 1"},
                    Salida{"UnaSenal", "kill -TERM $$", u"xdg-email terminó por la señal 15"}),
    [](const auto& fila) { return std::string(fila.param.nombre); });

TEST_F(XdgEmail, SinXdgUtilsLoDice) {
    setenv("PATH", carpeta.Ruta().string().c_str(), 1);
    const ResultadoCorreo resultado = EnviaCorreo(Adjunto(carpeta), Para, Asunto, Cuerpo);
    EXPECT_EQ(resultado.estado, Estado::SinPrograma);
    EXPECT_EQ(resultado.motivo, u"falta xdg-email, del paquete xdg-utils");
}

// A mail program xdg-email started and keeps waiting for (Thunderbird when it was not running)
// holds the call only EsperaCorreo.
TEST_F(XdgEmail, UnProgramaQueSigueAbiertoNoRetieneLaLlamada) {
    Instala("exec sleep 20 >/dev/null 2>&1");
    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_EQ(EnviaCorreo(Adjunto(carpeta), Para, Asunto, Cuerpo).estado, Estado::Abierto);
    const auto espera = std::chrono::steady_clock::now() - inicio;
    EXPECT_GE(espera, EsperaCorreo);
    EXPECT_LT(espera, EsperaCorreo + std::chrono::seconds(3));
}

#else

// Closes the message boxes this process shows while it lives, noting their titles.
class CierraCuadros {
public:
    CierraCuadros() : hilo([this] { Vigila(); }) {}
    ~CierraCuadros() {
        fin = true;
        hilo.join();
    }

    std::vector<std::wstring> Titulos() {
        const std::lock_guard cerrojo(mutex);
        return titulos;
    }

private:
    // Notes and closes `ventana` if it is one of this process's boxes.
    static BOOL CALLBACK Revisa(HWND ventana, LPARAM dato) {
        auto& yo = *reinterpret_cast<CierraCuadros*>(dato);
        DWORD proceso = 0;
        GetWindowThreadProcessId(ventana, &proceso);
        wchar_t clase[16]{};
        GetClassNameW(ventana, clase, 16);
        if (proceso == GetCurrentProcessId() && IsWindowVisible(ventana) &&
            std::wstring(clase) == L"#32770") {
            wchar_t titulo[256]{};
            GetWindowTextW(ventana, titulo, 256);
            {
                const std::lock_guard cerrojo(yo.mutex);
                yo.titulos.push_back(titulo);
            }
            PostMessageW(ventana, WM_COMMAND, IDOK, 0);
        }
        return TRUE;
    }

    void Vigila() {
        while (!fin) {
            EnumWindows(Revisa, reinterpret_cast<LPARAM>(this));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    std::atomic<bool> fin = false;
    std::mutex mutex;
    std::vector<std::wstring> titulos;
    std::thread hilo;
};

std::wstring Ancho(const std::u16string& texto) {
    return {texto.begin(), texto.end()};
}

// The stand-in provider registered as the machine's default mail program (the key
// HKLM\Software\Clients\Mail and its DLLPath), which Wine's MAPI32.DLL reads as it loads; only
// in Wine's folder of the tests, since on Windows it would take the place of the user's own.
class Mapi : public testing::Test {
protected:
    static constexpr const wchar_t* Clave = L"Software\\Clients\\Mail";
    static constexpr const wchar_t* Cliente = L"Tarelmo prueba";

    void SetUp() override {
        if (!pruebas::BajoWine()) {
            GTEST_SKIP() << "registers a default mail program for the whole machine: only in "
                            "Wine's folder of the tests";
        }
        SetEnvironmentVariableW(L"TARELMO_MAPI_REGISTRO", registro.c_str());
        SetEnvironmentVariableW(L"TARELMO_MAPI_RESPUESTA", nullptr);
    }

    void TearDown() override {
        if (registrado) {
            HKEY correo = nullptr;
            ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, Clave, 0, KEY_ALL_ACCESS, &correo),
                      ERROR_SUCCESS);
            RegDeleteTreeW(correo, Cliente);
            RegDeleteValueW(correo, nullptr);
            RegCloseKey(correo);
        }
    }

    void Registra() {
        wchar_t programa[MAX_PATH]{};
        GetModuleFileNameW(nullptr, programa, MAX_PATH);
        const std::wstring dll =
            std::filesystem::path(programa).parent_path().wstring() + L"\\mapi_prueba.dll";
        ASSERT_TRUE(std::filesystem::exists(dll));
        HKEY correo = nullptr;
        HKEY cliente = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, Clave, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &correo, nullptr),
                  ERROR_SUCCESS);
        registrado = true;
        const auto escribe = [](HKEY clave, const wchar_t* nombre, const std::wstring& valor) {
            return RegSetValueExW(clave, nombre, 0, REG_SZ,
                                  reinterpret_cast<const BYTE*>(valor.c_str()),
                                  static_cast<DWORD>((valor.size() + 1) * sizeof(wchar_t)));
        };
        EXPECT_EQ(escribe(correo, nullptr, Cliente), ERROR_SUCCESS);
        ASSERT_EQ(RegCreateKeyExW(correo, Cliente, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &cliente,
                                  nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(escribe(cliente, L"DLLPath", dll), ERROR_SUCCESS);
        RegCloseKey(cliente);
        RegCloseKey(correo);
    }

    // What the provider was handed, field by field.
    std::vector<std::wstring> Recibido() const {
        std::ifstream archivo(registro, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(archivo),
                                std::istreambuf_iterator<char>()};
        const std::wstring texto(reinterpret_cast<const wchar_t*>(bytes.data()),
                                 bytes.size() / sizeof(wchar_t));
        std::vector<std::wstring> campos;
        for (std::size_t inicio = 0; inicio < texto.size();) {
            const std::size_t fin = texto.find(L'\0', inicio);
            campos.push_back(texto.substr(inicio, fin - inicio));
            inicio = fin + 1;
        }
        return campos;
    }

    const CarpetaTemporal carpeta;
    const std::filesystem::path registro = carpeta.Ruta() / "recibido";
    bool registrado = false;
};

TEST_F(Mapi, ElProgramaDeCorreoRecibeElMensajeEnSuVentana) {
    Registra();
    const auto adjunto = Adjunto(carpeta);
    const ResultadoCorreo resultado = EnviaCorreo(adjunto, Para, Asunto, Cuerpo, 0x1234);
    EXPECT_EQ(resultado.estado, Estado::Abierto);
    EXPECT_EQ(resultado.motivo, u"");
    EXPECT_EQ(Recibido(), (std::vector<std::wstring>{
                              L"0", L"4660", std::to_wstring(MAPI_DIALOG | MAPI_LOGON_UI),
                              Ancho(Asunto), Ancho(Cuerpo), L"1", std::to_wstring(MAPI_TO),
                              Ancho(Para), L"SMTP:" + Ancho(Para), L"1", adjunto.wstring(),
                              L"2026-0001 Metalúrgica Núñez.pdf", std::to_wstring(ULONG(-1))}));

    EnviaCorreo(adjunto, u"", Asunto, Cuerpo);
    const auto sinDestinatario = Recibido();
    ASSERT_GE(sinDestinatario.size(), 6u);
    EXPECT_EQ(sinDestinatario[5], L"0");
}

struct Respuesta {
    const char* nombre;
    const wchar_t* codigo;
    Estado estado;
    std::u16string motivo;
};

class RespuestaMapi : public Mapi, public testing::WithParamInterface<Respuesta> {};

TEST_P(RespuestaMapi, DiceQueRespondio) {
    Registra();
    SetEnvironmentVariableW(L"TARELMO_MAPI_RESPUESTA", GetParam().codigo);
    const ResultadoCorreo resultado = EnviaCorreo(Adjunto(carpeta), Para, Asunto, Cuerpo);
    EXPECT_EQ(resultado.estado, GetParam().estado);
    EXPECT_EQ(resultado.motivo, GetParam().motivo);
}

INSTANTIATE_TEST_SUITE_P(
    Codigos, RespuestaMapi,
    testing::Values(Respuesta{"ElUsuarioLoCerro", L"1", Estado::Cancelado, u""},
                    Respuesta{"Fallo", L"2", Estado::SinPrograma,
                              u"ningún programa de correo de Windows respondió (MAPI, error 2)"},
                    Respuesta{"NoLoAdmite", L"26", Estado::SinPrograma,
                              u"ningún programa de correo de Windows respondió (MAPI, error 26)"},
                    Respuesta{"DireccionDesconocida", L"14", Estado::SinPrograma,
                              u"el programa de correo no aceptó la dirección "
                              u"«compras@metalurgica-nunez.example»"},
                    Respuesta{"SinAdjunto", L"11", Estado::SinPrograma,
                              u"el programa de correo no pudo leer el archivo adjunto"}),
    [](const auto& fila) { return std::string(fila.param.nombre); });

// Without a default mail program Wine's MAPI32.DLL says so in a box of its own, and MAPI answers
// that it cannot send.
TEST_F(Mapi, SinProgramaDeCorreoLoDice) {
    CierraCuadros cuadros;
    const ResultadoCorreo resultado = EnviaCorreo(Adjunto(carpeta), Para, Asunto, Cuerpo);
    EXPECT_FALSE(cuadros.Titulos().empty());
    EXPECT_EQ(resultado.estado, Estado::SinPrograma);
    EXPECT_EQ(resultado.motivo, u"ningún programa de correo de Windows respondió (MAPI, error 26)");
    EXPECT_FALSE(std::filesystem::exists(registro));
}

#endif

}  // namespace
}  // namespace sistema
