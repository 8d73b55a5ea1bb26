// Reads the material catalogue into its four tables.
#include "catalogos/materiales.h"

#include <string_view>

#include "catalogos/campos.h"
#include "catalogos/lineas.h"
#include "numeros/numeros.h"
#include "sistema/precision.h"

namespace catalogos {

namespace {

// Row `fila` from one data line: name TAB specific weight [TAB UNS [TAB Werkstoff number]].
// The name is stored before the weight is read, as a failed row keeps it.
bool LeeMaterial(std::u16string_view linea, char16_t separador, std::size_t fila,
                 TablasMateriales& tablas) {
    std::u16string_view resto = linea;
    const auto nombre = CortaHastaTab(resto);
    if (!nombre) {
        return false;
    }
    tablas.MatNombre[fila] = *nombre;
    const auto kilosPorMetroCubico = numeros::LeeNumero(CortaCampo(resto), separador);
    const auto pesoEspecifico =
        kilosPorMetroCubico ? GuardaValor(*kilosPorMetroCubico / 1000) : std::nullopt;
    if (!pesoEspecifico) {
        return false;
    }
    tablas.MatPesoEsp[fila] = *pesoEspecifico;  // g/cm3
    tablas.MatUNS[fila] = CortaCampo(resto);
    tablas.MatWNr[fila] = CortaCampo(resto);
    return true;
}

}  // namespace

bool CargaMateriales(const std::filesystem::path& archivo, char16_t separador,
                     TablasMateriales& tablas) {
    // The values are computed in extended precision whatever precision the thread was left at.
    const sistema::PrecisionExtendida precision;
    const auto texto = LeeTextoCatalogo(archivo);
    if (!texto) {
        return false;
    }
    const auto lineas = DatosCatalogo(*texto);
    // Every table is sized once, to the number of data lines, before the first row is read.
    const std::size_t filas = lineas.size();
    tablas.MatNombre.assign(filas, {});
    tablas.MatPesoEsp.assign(filas, 0.0);
    tablas.MatUNS.assign(filas, {});
    tablas.MatWNr.assign(filas, {});
    for (std::size_t fila = 0; fila < filas; ++fila) {
        if (!LeeMaterial(lineas[fila], separador, fila, tablas)) {
            return false;
        }
    }
    return true;
}

}  // namespace catalogos
