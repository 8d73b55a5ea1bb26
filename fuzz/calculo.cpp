// The calculate action on any texts, selections and tables. A result is a "%10.3f" text that reads
// back as a number; the invalid-geometry warning comes at most once, only from the three tube
// shapes, and leaves a zero result.
#include "calculo/calculo.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "calculo/tablas.h"
#include "comun.h"
#include "entrada_calculo.h"
#include "numeros/numeros.h"

namespace {

// The longest text a double gives: a sign, 18 digits, the separator and three decimals, or
// "E" and a three-digit exponent.
constexpr std::size_t LargoMaximo = 24;

bool EsTubo(calculo::TipoCalculo tipo) {
    using enum calculo::TipoCalculo;
    return tipo == Aro || tipo == Canio || tipo == Tubo;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t tamanio) {
    FuzzedDataProvider datos(bytes, tamanio);
    const fuzz::EntradaCalculo entradaCalculo(datos);
    const calculo::DatosCalculo& entrada = entradaCalculo.Datos();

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
