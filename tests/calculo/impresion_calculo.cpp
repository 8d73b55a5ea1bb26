/*
 * Turns the inputs of a calculation into one line of test output. PrintTo streams the single
 * values in a fixed order and hands the four lookup tables to ImprimeTabla, which writes their
 * numbers through Exacto so that close but unequal values stay distinct.
 */
#include "impresion_calculo.h"

#include <span>

#include "impresion.h"

namespace calculo {
namespace {

using pruebas::Entrecomillado;
using pruebas::Exacto;

// T is deduced from a span of const elements, so one template serves the double and int32 tables.
// A vector passed directly would not deduce. An empty table prints as {}.
template <typename T>
void ImprimeTabla(std::span<const T> tabla, std::ostream& salida) {
    salida << '{';
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        salida << (i > 0 ? ", " : "") << Exacto(tabla[i]);
    }
    salida << '}';
}

}  // namespace

void PrintTo(const DatosCalculo& datos, std::ostream* salida) {
    *salida << "medidas {" << Entrecomillado(datos.medidas[0]) << ", "
            << Entrecomillado(datos.medidas[1]) << ", " << Entrecomillado(datos.medidas[2])
            << "}, unidades {" << datos.unidades[0] << ", " << datos.unidades[1] << ", "
            << datos.unidades[2] << "}, cantidad " << Entrecomillado(datos.cantidad) << ", forma "
            << datos.forma << ", material " << datos.material << ", unidadPeso " << datos.unidadPeso
            << ", separador " << Entrecomillado({&datos.separador, 1}) << ", nominal "
            << datos.nominal << ", cedula " << datos.cedula << ", pesosEspecificos ";
    ImprimeTabla(datos.pesosEspecificos, *salida);
    *salida << ", grupoInicio ";
    ImprimeTabla(datos.grupoInicio, *salida);
    *salida << ", diametrosExteriores ";
    ImprimeTabla(datos.diametrosExteriores, *salida);
    *salida << ", espesores ";
    ImprimeTabla(datos.espesores, *salida);
}

}  // namespace calculo
