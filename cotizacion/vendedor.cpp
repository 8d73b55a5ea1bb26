/*
 * Builds the letterhead's contact lines from the seller's data and judges by form alone whether a
 * text can be an e-mail address; the functions share no state and look at nothing but the texts
 * they are given.
 */
#include "cotizacion/vendedor.h"

#include <algorithm>

namespace cotizacion {
namespace {

// A web address as a letterhead prints it: "https://www.quarvanti.example/" is
// "www.quarvanti.example".
std::u16string_view SinEsquema(std::u16string_view web) {
    for (const std::u16string_view esquema : {u"https://", u"http://"}) {
        if (web.starts_with(esquema)) {
            web.remove_prefix(esquema.size());
            break;
        }
    }
    // An address that is only a scheme or slashes ends up empty here, and LineasDeContacto then
    // gives it no line.
    while (web.ends_with(u'/')) {
        web.remove_suffix(1);
    }
    return web;
}

// Dot-separated labels, none of them empty: "quarvanti.com.ar".
bool PartesNoVacias(std::u16string_view texto) {
    return !texto.empty() && !texto.starts_with(u'.') && !texto.ends_with(u'.') &&
           texto.find(u"..") == std::u16string_view::npos;
}

}  // namespace

std::vector<std::u16string> LineasDeContacto(const DatosVendedor& vendedor) {
    std::vector<std::u16string> lineas;
    if (!vendedor.telefono.empty()) {
        lineas.push_back(vendedor.telefono);
    }
    if (!vendedor.correo.empty()) {
        lineas.push_back(vendedor.correo);
    }
    const std::u16string_view web = SinEsquema(vendedor.web);
    // The bare address is looked for as a plain substring, with case counting. The view points
    // into vendedor.web, and emplace_back makes the string that outlives it.
    if (!web.empty() && vendedor.telefono.find(web) == std::u16string::npos) {
        lineas.emplace_back(web);
    }
    return lineas;
}

bool PareceCorreo(std::u16string_view texto) {
    constexpr std::u16string_view Separadores = u",;:<>()[]\\\"'";
    const bool caracteresValidos = std::ranges::none_of(texto, [&](char16_t letra) {
        // The first comparison refuses control characters, tabs and line ends along with the
        // space; letters beyond ASCII pass.
        return letra <= u' ' || letra == 0x7F || Separadores.find(letra) != std::u16string::npos;
    });
    const auto arroba = texto.find(u'@');
    if (!caracteresValidos || arroba == std::u16string_view::npos ||
        texto.find(u'@', arroba + 1) != std::u16string_view::npos) {
        return false;
    }
    const std::u16string_view nombre = texto.substr(0, arroba);
    const std::u16string_view dominio = texto.substr(arroba + 1);
    return PartesNoVacias(nombre) && PartesNoVacias(dominio) &&
           dominio.find(u'.') != std::u16string_view::npos;
}

}  // namespace cotizacion
