// The material catalogue "Inicio.txt": a header line, then one material a line,
// name TAB specific weight in kg/m3 [TAB UNS [TAB Werkstoff number]].
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace catalogos {

// Four parallel tables, one row per data line, in file order.
struct TablasMateriales {
    std::vector<std::u16string> MatNombre;
    std::vector<double> MatPesoEsp;  // g/cm3: the file's kg/m3 divided by 1000
    std::vector<std::u16string> MatUNS;
    std::vector<std::u16string> MatWNr;
};

// Fills `tablas` from the catalogue; false on any failure. After a failure in the parsing pass
// the tables keep their counted length, with the rows read so far and empty rows after them.
bool CargaMateriales(const std::filesystem::path& archivo, char16_t separador,
                     TablasMateriales& tablas);

}  // namespace catalogos
