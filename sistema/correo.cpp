// The message handed to the mail program, one branch for Windows (Simple MAPI) and one for
// Linux (xdg-email).
#include "sistema/correo.h"

#ifdef _WIN32
#include <windows.h>
// windows.h first: mapi.h uses its types.
#include <mapi.h>

#include <string>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>
#include <vector>
#endif

namespace sistema {
namespace {

// A number's digits, for the messages.
std::u16string Cifras(long numero) {
    const std::string cifras = std::to_string(numero);
    return {cifras.begin(), cifras.end()};
}

}  // namespace

#ifdef _WIN32

namespace {

// Simple MAPI's wide-character structures (Windows 8 and later), which MinGW-w64's mapi.h
// lacks; laid out as Microsoft's MAPI.h declares them.
struct MapiRecipDescW {
    ULONG ulReserved;
    ULONG ulRecipClass;
    PWSTR lpszName;
    PWSTR lpszAddress;
    ULONG ulEIDSize;
    PVOID lpEntryID;
};

struct MapiFileDescW {
    ULONG ulReserved;
    ULONG flFlags;
    ULONG nPosition;
    PWSTR lpszPathName;
    PWSTR lpszFileName;
    PVOID lpFileType;
};

struct MapiMessageW {
    ULONG ulReserved;
    PWSTR lpszSubject;
    PWSTR lpszNoteText;
    PWSTR lpszMessageType;
    PWSTR lpszDateReceived;
    PWSTR lpszConversationID;
    FLAGS flFlags;
    MapiRecipDescW* lpOriginator;
    ULONG nRecipCount;
    MapiRecipDescW* lpRecips;
    ULONG nFileCount;
    MapiFileDescW* lpFiles;
};

using EnviaMapi = ULONG(WINAPI*)(LHANDLE, ULONG_PTR, MapiMessageW*, FLAGS, ULONG);

std::wstring Ancho(std::u16string_view texto) {
    return {texto.begin(), texto.end()};
}

// Why MAPI refused, as the end of a sentence.
std::u16string MotivoMapi(ULONG codigo, const std::u16string& para) {
    switch (codigo) {
        case MAPI_E_ATTACHMENT_NOT_FOUND:
        case MAPI_E_ATTACHMENT_OPEN_FAILURE:
        case MAPI_E_ATTACHMENT_WRITE_FAILURE:
            return u"el programa de correo no pudo leer el archivo adjunto";
        case MAPI_E_UNKNOWN_RECIPIENT:
        case MAPI_E_AMBIGUOUS_RECIPIENT:
        case MAPI_E_BAD_RECIPTYPE:
        case MAPI_E_INVALID_RECIPS:
            return u"el programa de correo no aceptó la dirección «" + para + u"»";
        case MAPI_E_INSUFFICIENT_MEMORY:
            return u"el programa de correo no tuvo memoria suficiente";
        default:
            // MAPI_E_NOT_SUPPORTED, MAPI_E_FAILURE, MAPI_E_LOGIN_FAILURE and the like: no
            // default mail program, or one that does not take Simple MAPI.
            return u"ningún programa de correo de Windows respondió (MAPI, error " +
                   Cifras(static_cast<long>(codigo)) + u")";
    }
}

}  // namespace

ResultadoCorreo EnviaCorreo(const std::filesystem::path& adjunto, const std::u16string& para,
                            const std::u16string& asunto, const std::u16string& cuerpo,
                            std::uintptr_t ventana) {
    using enum ResultadoCorreo::Estado;
    // Only the system's own MAPI32.DLL, never one that happens to lie in the working folder.
    // Loaded for this call alone: it reads which mail program is the default when it loads.
    HMODULE mapi = LoadLibraryExW(L"MAPI32.DLL", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (mapi == nullptr) {
        return {SinPrograma,
                u"Windows no tiene la interfaz de los programas de correo (MAPI32.DLL)"};
    }
    const auto envia =
        reinterpret_cast<EnviaMapi>(reinterpret_cast<void*>(GetProcAddress(mapi, "MAPISendMailW")));
    if (envia == nullptr) {
        FreeLibrary(mapi);
        return {SinPrograma,
                u"la interfaz de los programas de correo de este Windows (MAPI32.DLL) no ofrece "
                u"MAPISendMailW"};
    }

    std::wstring ruta = adjunto.wstring();
    std::wstring nombre = adjunto.filename().wstring();
    std::wstring textoAsunto = Ancho(asunto);
    std::wstring textoCuerpo = Ancho(cuerpo);
    std::wstring nombrePara = Ancho(para);
    std::wstring direccionPara = L"SMTP:" + nombrePara;
    MapiFileDescW archivo{};
    archivo.nPosition = static_cast<ULONG>(-1);  // attached, not placed in the text
    archivo.lpszPathName = ruta.data();
    archivo.lpszFileName = nombre.data();
    MapiRecipDescW destinatario{};
    destinatario.ulRecipClass = MAPI_TO;
    destinatario.lpszName = nombrePara.data();
    destinatario.lpszAddress = direccionPara.data();
    MapiMessageW mensaje{};
    mensaje.lpszSubject = textoAsunto.data();
    mensaje.lpszNoteText = textoCuerpo.data();
    mensaje.nRecipCount = para.empty() ? 0 : 1;
    mensaje.lpRecips = para.empty() ? nullptr : &destinatario;
    mensaje.nFileCount = 1;
    mensaje.lpFiles = &archivo;
    // The mail program's own window, modal to ours, where the user checks and sends it.
    const ULONG codigo = envia(0, ventana, &mensaje, MAPI_DIALOG | MAPI_LOGON_UI, 0);
    FreeLibrary(mapi);
    switch (codigo) {
        case SUCCESS_SUCCESS:
            return {Abierto, {}};
        case MAPI_USER_ABORT:
            return {Cancelado, {}};
        default:
            return {SinPrograma, MotivoMapi(codigo, para)};
    }
}

#else

namespace {

std::string Utf8(std::u16string_view texto) {
    std::string bytes;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        char32_t punto = texto[i];
        if (punto >= 0xD800 && punto < 0xDC00 && i + 1 < texto.size()) {
            punto = 0x10000 + ((punto - 0xD800) << 10) + (texto[++i] - 0xDC00);
        }
        if (punto < 0x80) {
            bytes += static_cast<char>(punto);
        } else if (punto < 0x800) {
            bytes += static_cast<char>(0xC0 | punto >> 6);
            bytes += static_cast<char>(0x80 | (punto & 0x3F));
        } else if (punto < 0x10000) {
            bytes += static_cast<char>(0xE0 | punto >> 12);
            bytes += static_cast<char>(0x80 | (punto >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (punto & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | punto >> 18);
            bytes += static_cast<char>(0x80 | (punto >> 12 & 0x3F));
            bytes += static_cast<char>(0x80 | (punto >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (punto & 0x3F));
        }
    }
    return bytes;
}

// A recipient xdg-email would take for an option or a whole mailto: address of its own.
bool EsDireccionSimple(std::u16string_view para) {
    std::u16string inicio(para.substr(0, 7));
    for (char16_t& letra : inicio) {
        if (letra >= u'A' && letra <= u'Z') {
            letra = static_cast<char16_t>(letra - u'A' + u'a');
        }
    }
    return !para.starts_with(u'-') && inicio != u"mailto:";
}

// What xdg-email's exit status says, as the end of a sentence; nothing for success.
std::u16string MotivoXdg(int estado, const std::filesystem::path& adjunto) {
    if (WIFSIGNALED(estado)) {
        return u"xdg-email terminó por la señal " + Cifras(WTERMSIG(estado));
    }
    switch (WEXITSTATUS(estado)) {
        case 0:
            return {};
        case 2:
            return u"xdg-email no encontró el archivo adjunto «" + adjunto.u16string() + u"»";
        case 3:
            return u"no hay ningún programa de correo configurado en el escritorio";
        case 4:
            return u"el programa de correo del escritorio no pudo abrir el mensaje";
        default:
            return u"xdg-email terminó con el código " + Cifras(WEXITSTATUS(estado));
    }
}

}  // namespace

ResultadoCorreo EnviaCorreo(const std::filesystem::path& adjunto, const std::u16string& para,
                            const std::u16string& asunto, const std::u16string& cuerpo,
                            std::uintptr_t) {
    using enum ResultadoCorreo::Estado;
    // Each argument as it is, with no shell in between to read it.
    std::vector<std::string> argumentos{
        "xdg-email", "--utf8",     "--subject", Utf8(asunto),
        "--body",    Utf8(cuerpo), "--attach",  adjunto.string(),
    };
    if (!para.empty() && EsDireccionSimple(para)) {
        argumentos.push_back(Utf8(para));
    }
    std::vector<char*> punteros;
    for (std::string& argumento : argumentos) {
        punteros.push_back(argumento.data());
    }
    punteros.push_back(nullptr);
    pid_t proceso = 0;
    const int error =
        posix_spawnp(&proceso, "xdg-email", nullptr, nullptr, punteros.data(), environ);
    if (error == ENOENT) {
        return {SinPrograma, u"falta xdg-email, del paquete xdg-utils"};
    }
    if (error != 0) {
        const std::string motivo = std::strerror(error);
        return {SinPrograma,
                u"no se pudo ejecutar xdg-email: " + std::u16string(motivo.begin(), motivo.end())};
    }

    const auto limite = std::chrono::steady_clock::now() + EsperaCorreo;
    int estado = 0;
    for (;;) {
        const pid_t terminado = waitpid(proceso, &estado, WNOHANG);
        if (terminado == proceso) {
            break;
        }
        if (terminado < 0 && errno != EINTR) {
            return {Abierto, {}};  // reaped elsewhere: its answer is lost, not its message
        }
        if (std::chrono::steady_clock::now() >= limite) {
            // The mail program it started runs in its place; collected when it ends.
            std::thread([proceso] {
                int fin = 0;
                while (waitpid(proceso, &fin, 0) < 0 && errno == EINTR) {
                }
            }).detach();
            return {Abierto, {}};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::u16string motivo = MotivoXdg(estado, adjunto);
    if (motivo.empty()) {
        return {Abierto, {}};
    }
    return {SinPrograma, motivo};
}

#endif

}  // namespace sistema
