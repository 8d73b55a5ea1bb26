// The calculations the calculator's tests are written in: the shapes, units and weight units by
// name, two materials, two nominal pipe sizes, and a calculation with what a row changes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "calculo/calculo.h"

namespace calculo::prueba {

enum Forma {
    Alambre,
    Aro,
    BarraCuadrada,
    BarraHexagonal,
    BarraOctogonal,
    BarraRectangular,
    BarraRedonda,
    CanioEstandard,
    Chapa,
    Disco,
    Esfera,
    Tubo,
};
enum Unidad { mm, cm, m, pulg, pie, yarda };
enum UnidadPeso { Kg, g, Libras };

// Steel 7.85 and a specific weight of 1 g/cm3 that leaves volumes as they are.
inline const std::vector<double> PesosEspecificos{7.85, 1.0};
constexpr int Acero = 0;
constexpr int Unitario = 1;

// Two nominal sizes: rows 0-1 and rows 2-4; row 4 holds a wall too thick for its diameter.
inline const std::vector<std::int32_t> GrupoInicio{0, 2};
inline const std::vector<double> CanioDiamExt{10.3, 10.3, 21.3, 21.3, 21.3};
inline const std::vector<double> CanioEspesor{1.73, 2.41, 2.77, 3.73, 20.0};

inline DatosCalculo Datos(int forma, std::array<std::u16string, 3> medidas,
                          std::array<int, 3> unidades = {mm, mm, mm}, int unidadPeso = Kg) {
    return {.medidas = std::move(medidas),
            .unidades = unidades,
            .cantidad = u"1",
            .forma = forma,
            .material = Acero,
            .pesosEspecificos = PesosEspecificos,
            .nominal = 0,
            .cedula = 0,
            .grupoInicio = GrupoInicio,
            .diametrosExteriores = CanioDiamExt,
            .espesores = CanioEspesor,
            .unidadPeso = unidadPeso};
}

inline DatosCalculo ConCantidad(DatosCalculo datos, std::u16string cantidad) {
    datos.cantidad = std::move(cantidad);
    return datos;
}

inline DatosCalculo ConMaterial(DatosCalculo datos, int material) {
    datos.material = material;
    return datos;
}

inline DatosCalculo ConCanio(DatosCalculo datos, int nominal, int cedula) {
    datos.nominal = nominal;
    datos.cedula = cedula;
    return datos;
}

inline DatosCalculo ConSeparador(DatosCalculo datos, char16_t separador) {
    datos.separador = separador;
    return datos;
}

}  // namespace calculo::prueba
