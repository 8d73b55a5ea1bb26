// The calculate action on any texts, selections and tables: positions one outside their tables
// on either side, any pipe group start (so the row sum may pass 32 bits), and any finite value
// in the catalogue tables, as the readers store them. A result is a "%10.3f" text that reads
// back as a number; the invalid-geometry warning comes at most once, only from the three tube
// shapes, and leaves a zero result.
#include "calculo/calculo.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calculo/tablas.h"
#include "comun.h"
#include "numeros/numeros.h"
#include "numeros/unidades.h"

namespace {

// The longest text a double gives: a sign, 18 digits, the separator and three decimals, or
// "E" and a three-digit exponent.
constexpr std::size_t LargoMaximo = 24;

// A position in a table of `tamanio` rows, or one outside it on either side.
int Posicion(FuzzedDataProvider& datos, std::size_t tamanio) {
    return datos.ConsumeIntegralInRange<int>(-1, static_cast<int>(tamanio));
}

template <typename T>
std::vector<T> Tabla(FuzzedDataProvider& datos, T (*valor)(FuzzedDataProvider&)) {
    std::vector<T> tabla(datos.ConsumeIntegralInRange<std::size_t>(0, 3));
    for (T& fila : tabla) {
        fila = valor(datos);
    }
    return tabla;
}

// Any finite double, from its bits: every magnitude alike likely, subnormals included.
double Finito(FuzzedDataProvider& datos) {
    const auto valor = std::bit_cast<double>(datos.ConsumeIntegral<std::uint64_t>());
    return std::isfinite(valor) ? valor : 0;
}

std::int32_t Entero(FuzzedDataProvider& datos) {
    return datos.ConsumeIntegral<std::int32_t>();
}

bool EsTubo(calculo::TipoCalculo tipo) {
    using enum calculo::TipoCalculo;
    return tipo == Aro || tipo == Canio || tipo == Tubo;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t tamanio) {
    FuzzedDataProvider datos(bytes, tamanio);
    const std::vector<double> pesos = Tabla(datos, Finito);
    const std::vector<std::int32_t> grupoInicio = Tabla(datos, Entero);
    const std::vector<double> diametros = Tabla(datos, Finito);
    const std::vector<double> espesores = Tabla(datos, Finito);

    calculo::DatosCalculo entrada;
    entrada.separador = datos.ConsumeBool() ? u',' : u'.';
    entrada.forma = Posicion(datos, calculo::CantFormas);
    for (int& unidad : entrada.unidades) {
        unidad = Posicion(datos, numeros::CantUnidades);
    }
    entrada.unidadPeso = Posicion(datos, numeros::CantUnidadesPeso);
    entrada.material = Posicion(datos, pesos.size());
    entrada.nominal = Posicion(datos, grupoInicio.size());
    entrada.cedula = Posicion(datos, diametros.size());
    entrada.pesosEspecificos = pesos;
    entrada.grupoInicio = grupoInicio;
    entrada.diametrosExteriores = diametros;
    entrada.espesores = espesores;
    for (std::u16string& medida : entrada.medidas) {
        medida = fuzz::TextoDeBytes(datos.ConsumeRandomLengthString());
    }
    entrada.cantidad = fuzz::TextoDeBytes(datos.ConsumeRemainingBytesAsString());

    int avisos = 0;
    const auto peso = calculo::CalculaPeso(entrada, [&avisos] { ++avisos; });

    fuzz::Exige(avisos <= 1, "the geometry warning comes at most once");
    if (avisos > 0) {
        const bool formaValida = entrada.forma >= 0 && entrada.forma < calculo::CantFormas;
        fuzz::Exige(formaValida && EsTubo(calculo::FormasTipo[entrada.forma]),
                    "only the tube shapes warn of their geometry");
    }
    if (peso) {
        fuzz::Exige(peso->size() >= 10 && peso->size() <= LargoMaximo,
                    "a result fills ten characters and keeps to the longest a double gives");
        const auto leido = numeros::LeeNumero(*peso, entrada.separador);
        fuzz::Exige(leido.has_value(), "a result reads back as a number");
        fuzz::Exige(avisos == 0 || *leido == 0, "a warned geometry weighs zero");
    }
    return 0;
}
