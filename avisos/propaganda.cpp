/*
 * Alternates text and blank using only the sign of one index.
 */
#include "avisos/propaganda.h"

namespace avisos {

int SiguientePropaganda(int indice, int cantidad) {
    if (indice > 0) {
        return -indice;
    }
    // From -3 this gives 4; from -15 with cantidad 16, it wraps to 1.
    const int siguiente = 1 - indice;
    return siguiente >= cantidad ? 1 : siguiente;
}

QStringView TextoPropaganda(int indice) {
    return indice > 0 ? Propagandas.at(static_cast<std::size_t>(indice)) : Propagandas[0];
}

}  // namespace avisos
