// One line splitter for the two kinds of text file the program reads.
#include "catalogos/lineas.h"

#include <algorithm>
#include <string_view>

#include "sistema/sistema.h"

namespace catalogos {

namespace {

constexpr char FinDeTexto = 26;  // Ctrl-Z
constexpr std::size_t LargoLineaCatalogo = 250;

enum class RetornoSuelto { Conserva, Descarta };

// The file's text up to its first Ctrl-Z, decoded from the ANSI code page; nothing from the
// mark on is decoded.
std::optional<std::u16string> LeeTexto(const std::filesystem::path& archivo) {
    const auto bytes = sistema::LeeArchivoCompartido(archivo);
    if (!bytes) {
        return std::nullopt;
    }
    return sistema::DecodificaAnsi(std::string_view(*bytes).substr(0, bytes->find(FinDeTexto)));
}

// LF or CR LF ends a line. A line break at the very end starts no further line; an empty
// text is one empty line.
std::vector<std::u16string> DivideLineas(std::u16string_view texto, RetornoSuelto retorno) {
    std::vector<std::u16string> lineas;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t salto = texto.find(u'\n', inicio);
        std::u16string linea(texto.substr(inicio, salto - inicio));
        if (salto != std::u16string_view::npos && linea.ends_with(u'\r')) {
            linea.pop_back();
        }
        if (retorno == RetornoSuelto::Descarta) {
            std::erase(linea, u'\r');
        }
        lineas.push_back(std::move(linea));
        if (salto == std::u16string_view::npos || salto + 1 == texto.size()) {
            return lineas;
        }
        inicio = salto + 1;
    }
}

}  // namespace

std::optional<std::vector<std::u16string>> LeeLineasCatalogo(const std::filesystem::path& archivo) {
    const auto texto = LeeTexto(archivo);
    if (!texto) {
        return std::nullopt;
    }
    auto lineas = DivideLineas(*texto, RetornoSuelto::Conserva);
    for (auto& linea : lineas) {
        linea.resize(std::min({linea.size(), linea.find(u'\0'), LargoLineaCatalogo}));
    }
    return lineas;
}

std::optional<std::vector<std::u16string>> LeeDatosCatalogo(const std::filesystem::path& archivo) {
    auto lineas = LeeLineasCatalogo(archivo);
    if (!lineas) {
        return std::nullopt;
    }
    lineas->erase(lineas->begin());
    if (lineas->empty()) {
        lineas->emplace_back();
    }
    return lineas;
}

std::optional<std::u16string> LeeTextoLicencia(const std::filesystem::path& archivo) {
    const auto texto = LeeTexto(archivo);
    if (!texto) {
        return std::nullopt;
    }
    std::u16string memo;
    for (const auto& linea : DivideLineas(*texto, RetornoSuelto::Descarta)) {
        memo += linea;
        memo += u"\r\n";
    }
    return memo;
}

}  // namespace catalogos
