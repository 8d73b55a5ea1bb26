// A calculation from the fuzzer's bytes, for the targets of the calculate action and of its
// inverse: positions one outside their tables on either side, any pipe group start (so the row
// sum may pass 32 bits), and any finite value in the catalogue tables, as the readers store them.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calculo/calculo.h"
#include "calculo/tablas.h"
#include "comun.h"
#include "numeros/unidades.h"

namespace fuzz {

// The tables the calculation looks up live with it.
class EntradaCalculo {
public:
    explicit EntradaCalculo(FuzzedDataProvider& bytes)
        : pesos(Tabla(bytes, Finito)),
          grupoInicio(Tabla(bytes, Entero)),
          diametros(Tabla(bytes, Finito)),
          espesores(Tabla(bytes, Finito)) {
        datos.separador = bytes.ConsumeBool() ? u',' : u'.';
        datos.forma = Posicion(bytes, calculo::CantFormas);
        for (int& unidad : datos.unidades) {
            unidad = Posicion(bytes, numeros::CantUnidades);
        }
        datos.unidadPeso = Posicion(bytes, numeros::CantUnidadesPeso);
        datos.material = Posicion(bytes, pesos.size());
        datos.nominal = Posicion(bytes, grupoInicio.size());
        datos.cedula = Posicion(bytes, diametros.size());
        datos.pesosEspecificos = pesos;
        datos.grupoInicio = grupoInicio;
        datos.diametrosExteriores = diametros;
        datos.espesores = espesores;
        for (std::u16string& medida : datos.medidas) {
            medida = TextoDeBytes(bytes.ConsumeRandomLengthString());
        }
        datos.cantidad = TextoDeBytes(bytes.ConsumeRemainingBytesAsString());
    }
    EntradaCalculo(const EntradaCalculo&) = delete;
    EntradaCalculo& operator=(const EntradaCalculo&) = delete;

    const calculo::DatosCalculo& Datos() const { return datos; }

private:
    // A position in a table of `tamanio` rows, or one outside it on either side.
    static int Posicion(FuzzedDataProvider& bytes, std::size_t tamanio) {
        return bytes.ConsumeIntegralInRange<int>(-1, static_cast<int>(tamanio));
    }

    template <typename T>
    static std::vector<T> Tabla(FuzzedDataProvider& bytes, T (*valor)(FuzzedDataProvider&)) {
        std::vector<T> tabla(bytes.ConsumeIntegralInRange<std::size_t>(0, 3));
        for (T& fila : tabla) {
            fila = valor(bytes);
        }
        return tabla;
    }

    // Any finite double, from its bits: every magnitude alike likely, subnormals included.
    static double Finito(FuzzedDataProvider& bytes) {
        const auto valor = std::bit_cast<double>(bytes.ConsumeIntegral<std::uint64_t>());
        return std::isfinite(valor) ? valor : 0;
    }

    static std::int32_t Entero(FuzzedDataProvider& bytes) {
        return bytes.ConsumeIntegral<std::int32_t>();
    }

    std::vector<double> pesos;
    std::vector<std::int32_t> grupoInicio;
    std::vector<double> diametros;
    std::vector<double> espesores;
    calculo::DatosCalculo datos;
};

}  // namespace fuzz
