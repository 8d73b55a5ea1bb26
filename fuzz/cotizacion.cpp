// The quote file reader on any text. A text that reads is a list that, saved again with either
// decimal separator, reads back as the same list with nothing to work out again; a text that
// does not names a line the text has, or the file as a whole, and says why.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "comun.h"
#include "cotizacion/csv.h"

namespace {

bool Iguales(const cotizacion::Cotizacion& a, const cotizacion::Cotizacion& b) {
    if (a.UnidadPeso() != b.UnidadPeso() || !(a.Datos() == b.Datos()) ||
        a.Cantidad() != b.Cantidad()) {
        return false;
    }
    for (std::size_t fila = 0; fila < a.Cantidad(); ++fila) {
        if (!(a.Linea(fila) == b.Linea(fila)) || a.Peso(fila) != b.Peso(fila) ||
            a.Importe(fila) != b.Importe(fila)) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamanio) {
    const std::u16string texto = fuzz::TextoDeBytes(fuzz::Bytes(datos, tamanio));
    const auto leida = cotizacion::LeeCsv(texto);
    if (const auto* rechazado = std::get_if<cotizacion::CsvRechazado>(&leida)) {
        const auto lineas = static_cast<std::size_t>(std::count(texto.begin(), texto.end(), u'\n'));
        fuzz::Exige(rechazado->linea <= lineas + 1 && !rechazado->motivo.empty(),
                    "the refused line is one of the text's, and the reason is given");
        return 0;
    }
    const auto& cotizacion = std::get<cotizacion::CsvLeido>(leida).cotizacion;
    for (const char16_t separador : {u'.', u','}) {
        const auto otraVez = cotizacion::LeeCsv(cotizacion::EscribeCsv(cotizacion, separador));
        const auto* leidaOtraVez = std::get_if<cotizacion::CsvLeido>(&otraVez);
        fuzz::Exige(leidaOtraVez && Iguales(leidaOtraVez->cotizacion, cotizacion) &&
                        leidaOtraVez->recalculadas.empty(),
                    "a list read, saved again, reads back as the same list");
    }
    return 0;
}
