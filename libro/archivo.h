// The book's file on disk: which file a path names (the same while that file stays in its place,
// another once it was deleted, moved or replaced there, though its name is the same), and which
// book its header says it holds, read past SQLite's cache.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace libro {

// The file's volume and its number within it: st_dev and st_ino on Linux; on Windows the volume
// serial number and the file index of GetFileInformationByHandle.
struct IdentidadArchivo {
    std::uint64_t volumen = 0;
    std::uint64_t indice = 0;
    bool operator==(const IdentidadArchivo&) const = default;
};

// The identity of the file at `ruta`; nothing when there is none there (or it cannot be asked).
std::optional<IdentidadArchivo> IdentidadDe(const std::filesystem::path& ruta);

// The SQLite header's application id of a Tarelmo book ("Tarl").
inline constexpr std::uint32_t AplicacionTarelmo = 0x5461726C;
// The mark of the book an SQLite file holds, its header's user version, read from the file
// itself: nothing for a file without Tarelmo's application id (another file, or a book made
// before books had an identity).
std::optional<std::uint32_t> MarcaDelArchivo(const std::filesystem::path& ruta);

}  // namespace libro
