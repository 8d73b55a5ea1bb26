#include "calculo/tablas.h"

#include <cstddef>

namespace calculo {

std::array<std::u16string_view, 3> LeyendasMedida(int forma) {
    const auto fila = static_cast<std::size_t>(forma);
    return {FormasMedida1.at(fila), FormasMedida2.at(fila), FormasMedida3.at(fila)};
}

std::vector<rFormasB> DerivaFormasB() {
    std::vector<rFormasB> formas(CantFormas);
    for (int forma = 0; forma < CantFormas; ++forma) {
        const auto leyendas = LeyendasMedida(forma);
        for (std::size_t ranura = 0; ranura < leyendas.size(); ++ranura) {
            formas[forma].DimB[ranura] = !leyendas[ranura].empty();
        }
    }
    return formas;
}

}  // namespace calculo
