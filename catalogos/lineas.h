// Splitting decoded text into lines. The catalogues and the terms-of-use file share the line
// ends (LF or CR LF) and the end mark (Ctrl-Z); they differ in what a lone CR and a long line do.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catalogos {

// The text of a catalogue file up to its end mark, decoded from the ANSI code page. Nothing when
// the file cannot be read or decoded.
std::optional<std::u16string> LeeTextoCatalogo(const std::filesystem::path& archivo);

// The lines of a catalogue's text, as views into it: a lone CR stays in its line, a line keeps
// its first 250 characters and is cut at a NUL. A line break after the last line starts no
// further line.
std::vector<std::u16string_view> LineasCatalogo(std::u16string_view texto);

// The data lines of a catalogue's text, the header left out, as views into it: at least one, an
// empty one when the text ends right after its header.
std::vector<std::u16string_view> DatosCatalogo(std::u16string_view texto);

// The terms-of-use file as the text of the information dialog: every line followed by CR LF,
// a lone CR dropped, no length limit, at least one line. Nothing when it cannot be read.
std::optional<std::u16string> LeeTextoLicencia(const std::filesystem::path& archivo);

}  // namespace catalogos
