// The terms-of-use reader on any file. The memo text holds every line of the file before its
// first Ctrl-Z, each followed by CR LF: no other CR or LF, no Ctrl-Z, and one line per line
// break, plus one for a last line without a break.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "carpeta_temporal.h"
#include "catalogos/lineas.h"
#include "comun.h"
#include "sistema/sistema.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamanio) {
    static const pruebas::CarpetaTemporal carpeta;
    const auto bytes = fuzz::Bytes(datos, tamanio);
    const auto memo = catalogos::LeeTextoLicencia(carpeta.Escribe("licencia.txt", bytes));

    // The text the reader sees: the bytes before the first Ctrl-Z, decoded.
    const auto texto = sistema::DecodificaAnsi(bytes.substr(0, bytes.find('\x1A')));
    fuzz::Exige(memo.has_value() == texto.has_value(), "a file on disk reads when it decodes");
    if (!texto) {
        return 0;
    }
    const auto saltos = std::ranges::count(*texto, u'\n');
    const auto lineas = saltos + (texto->ends_with(u'\n') ? 0 : 1);

    const std::u16string_view vista = *memo;
    fuzz::Exige(std::ranges::count(vista, u'\n') == lineas,
                "one CR LF a line, a last line without a break included");
    fuzz::Exige(vista.ends_with(u"\r\n"), "the memo ends with CR LF");
    for (std::size_t i = 0; i < vista.size(); ++i) {
        fuzz::Exige((vista[i] == u'\r') == (i + 1 < vista.size() && vista[i + 1] == u'\n'),
                    "a CR stands only before an LF");
        fuzz::Exige(vista[i] != u'\n' || (i > 0 && vista[i - 1] == u'\r'),
                    "an LF stands only after a CR");
        fuzz::Exige(vista[i] != u'\x1A', "nothing from a Ctrl-Z on is read");
    }
    return 0;
}
