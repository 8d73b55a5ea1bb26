// The pipe catalogue "Inicio2.txt": a header line, then one schedule row a line with seven
// TAB-separated fields: group number, nominal label, outer diameter (thousandths of an inch),
// three designation parts, wall (hundredths of a millimetre).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace catalogos {

struct TablasCanios {
    // Row tables, one entry per data line.
    std::vector<double> CanioDiamExt;         // mm
    std::vector<double> CanioEspesor;         // mm
    std::vector<std::u16string> CanioCedula;  // schedule label, as the schedule list shows it
    // Group tables, sized by rows and indexed by group number.
    std::vector<std::int32_t> GrupoInicio;
    std::vector<std::int32_t> GrupoCantidad;
    std::vector<std::u16string> GrupoNombre;  // nominal-size label
    std::int32_t CantGrupos = 0;  // nominal sizes offered; stays 0 unless the load succeeds
};

// Fills `tablas` from the catalogue; false on any failure (CantGrupos then stays 0).
bool CargaCanios(const std::filesystem::path& archivo, char16_t separador, TablasCanios& tablas);

}  // namespace catalogos
