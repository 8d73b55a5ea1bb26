// The material catalogue reader on any file, under both decimal separators. A file that loads
// gives four tables of one length, no more rows than the file has line breaks, weights a double
// holds, and rows no longer than the 250 characters a line keeps.
#include "catalogos/materiales.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "carpeta_temporal.h"
#include "comun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamanio) {
    static const pruebas::CarpetaTemporal carpeta;
    const auto bytes = fuzz::Bytes(datos, tamanio);
    const auto archivo = carpeta.Escribe("Inicio.txt", bytes);
    const auto saltos = static_cast<std::size_t>(std::ranges::count(bytes, '\n'));

    for (const char16_t separador : {u'.', u','}) {
        catalogos::TablasMateriales tablas;
        if (!catalogos::CargaMateriales(archivo, separador, tablas)) {
            continue;
        }
        const std::size_t filas = tablas.MatNombre.size();
        fuzz::Exige(filas >= 1 && filas <= std::max<std::size_t>(saltos, 1),
                    "one row per data line, at least one");
        fuzz::Exige(tablas.MatPesoEsp.size() == filas && tablas.MatUNS.size() == filas &&
                        tablas.MatWNr.size() == filas,
                    "the four tables have one length");
        for (std::size_t fila = 0; fila < filas; ++fila) {
            fuzz::Exige(std::isfinite(tablas.MatPesoEsp[fila]), "a specific weight is finite");
            // Name, UNS and Werkstoff number share the line with at least one TAB.
            const std::size_t textos = tablas.MatNombre[fila].size() + tablas.MatUNS[fila].size() +
                                       tablas.MatWNr[fila].size();
            fuzz::Exige(textos < 250, "a row holds no more than the line's 250 characters");
        }
    }
    return 0;
}
