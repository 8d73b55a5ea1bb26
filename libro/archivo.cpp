#include "libro/archivo.h"

#include <array>
#include <fstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace libro {

std::optional<IdentidadArchivo> IdentidadDe(const std::filesystem::path& ruta) {
#ifdef _WIN32
    // No access asked, every sharing allowed: it opens while SQLite holds the file.
    HANDLE archivo =
        CreateFileW(ruta.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (archivo == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION datos{};
    const bool leido = GetFileInformationByHandle(archivo, &datos) != 0;
    CloseHandle(archivo);
    if (!leido) {
        return std::nullopt;
    }
    return IdentidadArchivo{datos.dwVolumeSerialNumber,
                            (std::uint64_t{datos.nFileIndexHigh} << 32) | datos.nFileIndexLow};
#else
    struct stat datos {};
    if (stat(ruta.c_str(), &datos) != 0) {
        return std::nullopt;
    }
    return IdentidadArchivo{static_cast<std::uint64_t>(datos.st_dev),
                            static_cast<std::uint64_t>(datos.st_ino)};
#endif
}

std::optional<std::uint32_t> MarcaDelArchivo(const std::filesystem::path& ruta) {
    std::array<unsigned char, 100> cabecera{};
    std::ifstream archivo(ruta, std::ios::binary);
    if (!archivo.read(reinterpret_cast<char*>(cabecera.data()), cabecera.size())) {
        return std::nullopt;
    }
    const auto entero = [&cabecera](std::size_t desde) {
        return std::uint32_t{cabecera[desde]} << 24 | std::uint32_t{cabecera[desde + 1]} << 16 |
               std::uint32_t{cabecera[desde + 2]} << 8 | std::uint32_t{cabecera[desde + 3]};
    };
    // Big-endian, at 60 the user version and at 68 the application id.
    if (entero(68) != AplicacionTarelmo) {
        return std::nullopt;
    }
    return entero(60);
}

}  // namespace libro
