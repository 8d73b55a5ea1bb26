// Which file a path names: the same while that file stays in its place, another once it was
// deleted, moved or replaced there, though its name is the same.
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

}  // namespace libro
