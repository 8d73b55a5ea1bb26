// One line splitter for the two kinds of text file the program reads.
#include "catalogos/lineas.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "sistema/sistema.h"

namespace catalogos {

namespace {

constexpr char FinDeTexto = 26;  // Ctrl-Z
constexpr std::size_t LargoLineaCatalogo = 250;

// LF or CR LF ends a line; the lines are views into the text, without their line break. A line
// break at the very end starts no further line; an empty text is one empty line.
std::vector<std::u16string_view> DivideLineas(std::u16string_view texto) {
    std::vector<std::u16string_view> lineas;
    lineas.reserve(static_cast<std::size_t>(std::ranges::count(texto, u'\n')) + 1);
    std::size_t inicio = 0;
    while (true) {
        const std::size_t salto = texto.find(u'\n', inicio);
        std::u16string_view linea = texto.substr(inicio, salto - inicio);
        if (salto != std::u16string_view::npos && linea.ends_with(u'\r')) {
            linea.remove_suffix(1);
        }
        lineas.push_back(linea);
        if (salto == std::u16string_view::npos || salto + 1 == texto.size()) {
            return lineas;
        }
        inicio = salto + 1;
    }
}

}  // namespace

std::optional<std::u16string> LeeTextoCatalogo(const std::filesystem::path& archivo) {
    // Nothing from the mark on is decoded.
    const auto bytes = sistema::LeeArchivoCompartido(archivo);
    if (!bytes) {
        return std::nullopt;
    }
    return sistema::DecodificaAnsi(std::string_view(*bytes).substr(0, bytes->find(FinDeTexto)));
}

std::vector<std::u16string_view> LineasCatalogo(std::u16string_view texto) {
    auto lineas = DivideLineas(texto);
    for (auto& linea : lineas) {
        linea = linea.substr(0, std::min(linea.find(u'\0'), LargoLineaCatalogo));
    }
    return lineas;
}

std::vector<std::u16string_view> DatosCatalogo(std::u16string_view texto) {
    auto lineas = LineasCatalogo(texto);
    lineas.erase(lineas.begin());
    if (lineas.empty()) {
        lineas.emplace_back();
    }
    return lineas;
}

std::optional<std::u16string> LeeTextoLicencia(const std::filesystem::path& archivo) {
    const auto texto = LeeTextoCatalogo(archivo);
    if (!texto) {
        return std::nullopt;
    }
    // Every line followed by CR LF, and a lone CR dropped.
    std::u16string memo;
    memo.reserve(texto->size() + 2);
    for (const std::u16string_view linea : DivideLineas(*texto)) {
        std::ranges::remove_copy(linea, std::back_inserter(memo), u'\r');
        memo += u"\r\n";
    }
    return memo;
}

}  // namespace catalogos
