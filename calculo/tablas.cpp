#include "calculo/tablas.h"

namespace calculo {

std::vector<rFormasB> DerivaFormasB() {
    std::vector<rFormasB> formas(CantFormas);
    for (int forma = 0; forma < CantFormas; ++forma) {
        formas[forma].DimB = {!FormasMedida1[forma].empty(), !FormasMedida2[forma].empty(),
                              !FormasMedida3[forma].empty()};
    }
    return formas;
}

}  // namespace calculo
