// The quote file reader on any text. A text that reads is a list that, saved again with either
// decimal separator, reads back as the same list; a text that does not names a line the text
// has.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "comun.h"
#include "cotizacion/csv.h"

namespace {

bool Iguales(const cotizacion::Cotizacion& a, const cotizacion::Cotizacion& b) {
    if (a.UnidadPeso() != b.UnidadPeso() || a.Cantidad() != b.Cantidad()) {
        return false;
    }
    for (std::size_t fila = 0; fila < a.Cantidad(); ++fila) {
        if (!(a.Linea(fila) == b.Linea(fila)) || a.Peso(fila) != b.Peso(fila) ||
            a.Centesimos(fila) != b.Centesimos(fila)) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamanio) {
    const std::u16string texto = fuzz::TextoDeBytes(fuzz::Bytes(datos, tamanio));
    const auto leida = cotizacion::LeeCsv(texto);
    if (const auto* ilegible = std::get_if<cotizacion::LineaIlegible>(&leida)) {
        const auto lineas = static_cast<std::size_t>(std::count(texto.begin(), texto.end(), u'\n'));
        fuzz::Exige(ilegible->numero >= 1 && ilegible->numero <= lineas + 1,
                    "the unreadable line is one of the text's");
        return 0;
    }
    const auto& cotizacion = std::get<cotizacion::Cotizacion>(leida);
    for (const char16_t separador : {u'.', u','}) {
        const auto otraVez = cotizacion::LeeCsv(cotizacion::EscribeCsv(cotizacion, separador));
        fuzz::Exige(std::holds_alternative<cotizacion::Cotizacion>(otraVez) &&
                        Iguales(std::get<cotizacion::Cotizacion>(otraVez), cotizacion),
                    "a list read, saved again, reads back as the same list");
    }
    return 0;
}
