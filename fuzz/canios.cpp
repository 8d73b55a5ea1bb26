// The pipe catalogue reader on any file, under both decimal separators. A file that loads gives
// row tables and group tables of one length, and every group offered names rows that exist, as
// the schedule list reads them: its rows lie inside the row tables, no row in two groups, and a
// group no run wrote is empty. A failed load offers no group.
#include "catalogos/canios.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "carpeta_temporal.h"
#include "comun.h"

namespace {

// A line keeps 250 characters; the label adds two blanks, " [", the wall (at most 24
// characters: sign, 18 digits, separator, "E" and a three-digit exponent) and "mm]".
constexpr std::size_t LargoMaximoCedula = 250 + 2 + 2 + 24 + 3;

void CompruebaTablas(const catalogos::TablasCanios& tablas) {
    const std::size_t filas = tablas.CanioCedula.size();
    fuzz::Exige(filas >= 1, "at least one row");
    fuzz::Exige(tablas.CanioDiamExt.size() == filas && tablas.CanioEspesor.size() == filas &&
                    tablas.GrupoInicio.size() == filas && tablas.GrupoCantidad.size() == filas &&
                    tablas.GrupoNombre.size() == filas,
                "the six tables have one length");
    fuzz::Exige(tablas.CantGrupos >= 1 && static_cast<std::size_t>(tablas.CantGrupos) <= filas,
                "between one group and one group a row");
    for (std::size_t fila = 0; fila < filas; ++fila) {
        fuzz::Exige(
            std::isfinite(tablas.CanioDiamExt[fila]) && std::isfinite(tablas.CanioEspesor[fila]),
            "diameters and walls are finite");
        fuzz::Exige(tablas.CanioCedula[fila].ends_with(u"mm]") &&
                        tablas.CanioCedula[fila].size() <= LargoMaximoCedula,
                    "a schedule label ends with the wall and keeps to its bound");
    }
    std::vector<bool> filaEnGrupo(filas, false);
    for (std::size_t grupo = 0; grupo < filas; ++grupo) {
        const std::int64_t inicio = tablas.GrupoInicio[grupo];
        const std::int64_t cantidad = tablas.GrupoCantidad[grupo];
        fuzz::Exige(
            inicio >= 0 && cantidad >= 0 && inicio + cantidad <= static_cast<std::int64_t>(filas),
            "a group's rows lie inside the row tables");
        fuzz::Exige(cantidad > 0 || (inicio == 0 && tablas.GrupoNombre[grupo].empty()),
                    "a group no run wrote is empty");
        fuzz::Exige(tablas.GrupoNombre[grupo].size() < 250, "a nominal label fits in its line");
        for (auto fila = static_cast<std::size_t>(inicio);
             fila < static_cast<std::size_t>(inicio + cantidad); ++fila) {
            fuzz::Exige(!filaEnGrupo[fila], "no row belongs to two groups");
            filaEnGrupo[fila] = true;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamanio) {
    static const pruebas::CarpetaTemporal carpeta;
    const auto archivo = carpeta.Escribe("Inicio2.txt", fuzz::Bytes(datos, tamanio));
    for (const char16_t separador : {u'.', u','}) {
        catalogos::TablasCanios tablas;
        if (catalogos::CargaCanios(archivo, separador, tablas)) {
            CompruebaTablas(tablas);
        } else {
            fuzz::Exige(tablas.CantGrupos == 0, "a failed load offers no group");
        }
    }
    return 0;
}
