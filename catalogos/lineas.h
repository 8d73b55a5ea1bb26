// Splitting decoded text into lines. The catalogues and the terms-of-use file share the line
// ends (LF or CR LF) and the end mark (Ctrl-Z); they differ in what a lone CR and a long line do.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace catalogos {

// The lines of a catalogue file: a lone CR stays in its line, a line keeps its first 250
// characters and is cut at a NUL. A line break after the last line starts no further line.
// Nothing when the file cannot be read or decoded.
std::optional<std::vector<std::u16string>> LeeLineasCatalogo(const std::filesystem::path& archivo);

// The data lines of a catalogue, the header left out: at least one, an empty one when the file
// ends right after its header. Nothing when the file cannot be read or decoded.
std::optional<std::vector<std::u16string>> LeeDatosCatalogo(const std::filesystem::path& archivo);

// The terms-of-use file as the text of the information dialog: every line followed by CR LF,
// a lone CR dropped, no length limit, at least one line. Nothing when it cannot be read.
std::optional<std::u16string> LeeTextoLicencia(const std::filesystem::path& archivo);

}  // namespace catalogos
