// A length from a weight on any weight text and any calculation. A length has three decimals,
// and with it the calculate action weighs exactly what the answer says, never less than asked,
// while one thousandth less weighs less; whole pieces weigh no more than asked.
#include "calculo/largo.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "calculo/calculo.h"
#include "comun.h"
#include "entrada_calculo.h"
#include "numeros/numeros.h"

namespace {

// The calculate action's weight with the length given in the third dimension.
calculo::Peso PesoCon(calculo::DatosCalculo datos, std::u16string largo) {
    datos.medidas[2] = std::move(largo);
    const auto peso = calculo::CalculaPesoExacto(datos, {});
    fuzz::Exige(peso.has_value(), "the answered length weighs");
    return *peso;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t tamanio) {
    FuzzedDataProvider datos(bytes, tamanio);
    const std::u16string peso = fuzz::TextoDeBytes(datos.ConsumeRandomLengthString());
    const fuzz::EntradaCalculo entrada(datos);
    const calculo::DatosCalculo& datosCalculo = entrada.Datos();

    const auto respuesta = calculo::LargoParaPeso(datosCalculo, peso);
    const auto* encontrada = std::get_if<calculo::RespuestaLargo>(&respuesta);
    if (!encontrada) {
        return 0;
    }
    const double buscado = static_cast<double>(*numeros::LeeNumero(peso, datosCalculo.separador));
    if (const auto& largo = encontrada->largo) {
        const auto leido = numeros::LeeNumero(largo->texto, datosCalculo.separador);
        fuzz::Exige(leido && *leido > 0, "a length is a number above zero");
        fuzz::Exige(largo->texto.size() >= 5 &&
                        largo->texto[largo->texto.size() - 4] == datosCalculo.separador,
                    "a length has three decimals");
        const calculo::Peso conElLargo = PesoCon(datosCalculo, largo->texto);
        fuzz::Exige(
            conElLargo.enUnidad == largo->peso.enUnidad && conElLargo.gramos == largo->peso.gramos,
            "the calculate action weighs the length as answered");
        fuzz::Exige(conElLargo.enUnidad >= buscado, "a length never weighs less than asked");
        const long double milesimas = numeros::CuentaEnUltimaCifra(*leido, 3);
        if (milesimas > 1) {
            const std::u16string unaMenos =
                numeros::MuestraNumero((milesimas - 1) / 1000, 0, 3, datosCalculo.separador);
            fuzz::Exige(PesoCon(datosCalculo, unaMenos).enUnidad < buscado,
                        "one thousandth less weighs less than asked");
        }
    }
    if (const auto& piezas = encontrada->piezas) {
        fuzz::Exige(piezas->cantidad >= 0 && piezas->peso.enUnidad <= buscado,
                    "whole pieces weigh no more than asked");
    }
    return 0;
}
