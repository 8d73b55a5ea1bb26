// The operating-system calls of the program, one branch for Windows and one for Linux.
#include "sistema/sistema.h"

#ifdef _WIN32
#include <windows.h>

#include <cwchar>
#include <iterator>
#else
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#endif

namespace sistema {

#ifdef _WIN32

std::optional<std::string> LeeArchivoCompartido(const std::filesystem::path& archivo) {
    // Other programs may read the file meanwhile, none may write it. A directory does not open.
    HANDLE manejador = CreateFileW(archivo.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (manejador == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    // Only a file on disk is read: a pipe or a device could keep the read waiting for ever.
    if (GetFileType(manejador) != FILE_TYPE_DISK) {
        CloseHandle(manejador);
        return std::nullopt;
    }
    // Room for the whole file at once: growing the text block by block would copy it again
    // and again, into memory touched for the first time each time.
    std::string contenido;
    LARGE_INTEGER tamanio{};
    if (GetFileSizeEx(manejador, &tamanio)) {
        contenido.reserve(static_cast<std::size_t>(tamanio.QuadPart));
    }
    char bloque[65536];
    DWORD leidos = 0;
    bool correcto = true;
    while ((correcto = ReadFile(manejador, bloque, sizeof bloque, &leidos, nullptr)) &&
           leidos > 0) {
        contenido.append(bloque, leidos);
    }
    CloseHandle(manejador);
    if (!correcto) {
        return std::nullopt;
    }
    return contenido;
}

std::optional<std::u16string> DecodificaAnsi(std::string_view bytes) {
    if (bytes.empty()) {
        return std::u16string{};
    }
    const int largo = static_cast<int>(bytes.size());
    const int caracteres =
        MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), largo, nullptr, 0);
    if (caracteres == 0) {
        return std::nullopt;
    }
    std::wstring texto(static_cast<std::size_t>(caracteres), L'\0');
    MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), largo, texto.data(),
                        caracteres);
    return std::u16string(texto.begin(), texto.end());
}

VersionSistema LeeVersionSistema() {
    // GetVersionExW reports Windows 8 to programs without a compatibility manifest; the
    // kernel's own record tells the real version.
    using LeeVersionNucleo = LONG(WINAPI*)(RTL_OSVERSIONINFOW*);
    VersionSistema version;
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (ntdll == nullptr) {
        return version;
    }
    auto leeVersion = reinterpret_cast<LeeVersionNucleo>(
        reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
    RTL_OSVERSIONINFOW registro{};
    registro.dwOSVersionInfoSize = sizeof registro;
    if (leeVersion == nullptr || leeVersion(&registro) != 0) {
        return version;
    }
    version.plataforma = static_cast<std::int32_t>(registro.dwPlatformId);
    version.mayor = static_cast<std::int32_t>(registro.dwMajorVersion);
    version.menor = static_cast<std::int32_t>(registro.dwMinorVersion);
    version.compilacion = static_cast<std::int32_t>(registro.dwBuildNumber);
    const std::wstring servicePack(
        registro.szCSDVersion, wcsnlen(registro.szCSDVersion, std::size(registro.szCSDVersion)));
    version.servicePack.assign(servicePack.begin(), servicePack.end());
    return version;
}

std::uint64_t MemoriaFisicaTotal() {
    MEMORYSTATUSEX estado{};
    estado.dwLength = sizeof estado;
    if (!GlobalMemoryStatusEx(&estado)) {
        return 0;
    }
    return estado.ullTotalPhys;
}

#else

std::optional<std::string> LeeArchivoCompartido(const std::filesystem::path& archivo) {
    // Linux has no sharing modes: a plain read-only open, which writers do not block.
    // O_NONBLOCK keeps the open of a pipe without writer from waiting for one; such a file is
    // then refused below, and on a regular file the flag changes nothing.
    const int descriptor = open(archivo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    struct stat datos {};
    std::optional<std::string> contenido;
    if (fstat(descriptor, &datos) == 0 && S_ISREG(datos.st_mode)) {
        // Room for the whole file at once (it may still change while it is read): growing the
        // text block by block would copy it again and again, into freshly touched memory.
        contenido.emplace();
        contenido->reserve(static_cast<std::size_t>(datos.st_size));
        char bloque[65536];
        ssize_t leidos = 0;
        while ((leidos = read(descriptor, bloque, sizeof bloque)) != 0) {
            if (leidos > 0) {
                contenido->append(bloque, static_cast<std::size_t>(leidos));
            } else if (errno != EINTR) {
                contenido.reset();
                break;
            }
        }
    }
    close(descriptor);
    return contenido;
}

namespace {

// The bytes converted by iconv from the build's code page, strictly: nothing when a sequence
// has no character or is cut short.
std::optional<std::u16string> ConvierteConIconv(std::string_view bytes) {
    // UTF-16LE carries no byte-order mark; the code units are put together byte by byte so
    // the machine's own byte order does not matter.
    iconv_t conversor = iconv_open("UTF-16LE", TARELMO_CODEPAGE);
    if (conversor == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string salida(2 * bytes.size() + 16, '\0');
    char* entrada = const_cast<char*>(bytes.data());
    std::size_t porLeer = bytes.size();
    char* destino = salida.data();
    std::size_t libre = salida.size();
    bool correcto = true;
    // A last call with no input ends a code page that keeps a shift state.
    for (bool final = false; correcto;) {
        const std::size_t resultado = final
                                          ? iconv(conversor, nullptr, nullptr, &destino, &libre)
                                          : iconv(conversor, &entrada, &porLeer, &destino, &libre);
        if (resultado != static_cast<std::size_t>(-1)) {
            if (final) {
                break;
            }
            final = true;
        } else if (errno == E2BIG) {
            const std::size_t escritos = static_cast<std::size_t>(destino - salida.data());
            salida.resize(2 * salida.size());
            destino = salida.data() + escritos;
            libre = salida.size() - escritos;
        } else {
            correcto = false;  // EILSEQ: no such character; EINVAL: a sequence cut short
        }
    }
    iconv_close(conversor);
    if (!correcto) {
        return std::nullopt;
    }
    const std::size_t escritos = static_cast<std::size_t>(destino - salida.data());
    std::u16string texto(escritos / 2, u'\0');
    for (std::size_t i = 0; i < texto.size(); ++i) {
        texto[i] = static_cast<char16_t>(static_cast<unsigned char>(salida[2 * i]) |
                                         static_cast<unsigned char>(salida[2 * i + 1]) << 8);
    }
    return texto;
}

using TablaDeBytes = std::array<char16_t, 256>;

// The character of every byte when the build's code page is a single-byte one, taken from
// iconv byte by byte. A byte the code page leaves undefined reads as the character with the
// same number, as Windows' own table for 1252 does (0x81 is U+0081), so that one file reads
// alike on both systems. Nothing when a byte starts a longer sequence or gives other than one
// character (UTF-8, SHIFT_JIS...): such a code page keeps its strict decoding.
std::optional<TablaDeBytes> TablaUnByte() {
    iconv_t conversor = iconv_open("UTF-16LE", TARELMO_CODEPAGE);
    if (conversor == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    TablaDeBytes tabla{};
    for (int byte = 0; byte < 256; ++byte) {
        char letra = static_cast<char>(byte);
        char* entrada = &letra;
        std::size_t porLeer = 1;
        unsigned char salida[4]{};
        char* destino = reinterpret_cast<char*>(salida);
        std::size_t libre = sizeof salida;
        iconv(conversor, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        const bool decodificado =
            iconv(conversor, &entrada, &porLeer, &destino, &libre) != static_cast<std::size_t>(-1);
        if (decodificado && libre == sizeof salida - 2) {  // one UTF-16 code unit
            tabla[byte] = static_cast<char16_t>(salida[0] | salida[1] << 8);
        } else if (!decodificado && errno == EILSEQ) {  // a byte the code page leaves undefined
            tabla[byte] = static_cast<char16_t>(byte);
        } else {  // the start of a longer sequence (EINVAL), or not one character
            iconv_close(conversor);
            return std::nullopt;
        }
    }
    iconv_close(conversor);
    return tabla;
}

}  // namespace

std::optional<std::u16string> DecodificaAnsi(std::string_view bytes) {
    static const std::optional<TablaDeBytes> tablaUnByte = TablaUnByte();
    if (!tablaUnByte) {
        return ConvierteConIconv(bytes);
    }
    std::u16string texto(bytes.size(), u'\0');
    std::ranges::transform(bytes, texto.begin(), [](char byte) {
        return (*tablaUnByte)[static_cast<unsigned char>(byte)];
    });
    return texto;
}

VersionSistema LeeVersionSistema() {
    VersionSistema version;
    utsname datos{};
    if (uname(&datos) != 0) {
        return version;
    }
    for (const char letra : std::string_view(datos.sysname)) {
        version.nombre.push_back(static_cast<unsigned char>(letra));
    }
    // The release begins with the version numbers: "6.1.0-18-amd64" is 6, 1, 0.
    const char* cursor = datos.release;
    const char* fin = cursor + std::strlen(cursor);
    for (std::int32_t* numero : {&version.mayor, &version.menor, &version.compilacion}) {
        const auto [siguiente, error] = std::from_chars(cursor, fin, *numero);
        if (error != std::errc{} || siguiente == fin || *siguiente != '.') {
            break;
        }
        cursor = siguiente + 1;
    }
    return version;
}

std::uint64_t MemoriaFisicaTotal() {
    struct sysinfo datos {};
    if (sysinfo(&datos) != 0) {
        return 0;
    }
    return static_cast<std::uint64_t>(datos.totalram) * datos.mem_unit;
}

#endif

}  // namespace sistema
