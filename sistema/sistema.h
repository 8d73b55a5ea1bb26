// What the program needs from the operating system, with one branch per platform: reading a
// file shared with other readers, the ANSI code page, the version record and the memory size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sistema {

// The whole file, opened for reading only and shared with readers but not with writers;
// nothing when it cannot be opened or read (missing, locked, a directory, a pipe or any other
// file that is not a regular one). Opening never waits.
std::optional<std::string> LeeArchivoCompartido(const std::filesystem::path& archivo);

// The bytes decoded from the system's ANSI code page (on Linux the build's code page, by default
// windows-1252); nothing when a byte sequence cannot be decoded. In a single-byte code page every
// byte decodes: one the code page leaves undefined reads as the character of the same number,
// as under Windows' 1252 (0x81 is U+0081).
std::optional<std::u16string> DecodificaAnsi(std::string_view bytes);

// The operating system's version record. On Windows `nombre` is empty and the platform
// identifier names the system; elsewhere `plataforma` is 0 and `nombre` is the system's name.
struct VersionSistema {
    std::int32_t plataforma = 0;
    std::int32_t mayor = 0;
    std::int32_t menor = 0;
    std::int32_t compilacion = 0;
    std::u16string servicePack;
    std::u16string nombre;
};
VersionSistema LeeVersionSistema();

// Total physical memory in bytes.
std::uint64_t MemoriaFisicaTotal();

}  // namespace sistema
