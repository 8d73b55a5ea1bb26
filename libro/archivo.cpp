#include "libro/archivo.h"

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

}  // namespace libro
