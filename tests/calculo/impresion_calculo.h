// How the calculate action's inputs print in the test listing and in failures: GoogleTest shows a
// parameter through its PrintTo, so each row prints its inputs on one line.
#pragma once

#include <ostream>

#include "calculo/calculo.h"

namespace calculo {

// The texts, the unit rows, the table positions and the separator of a calculation, then the
// tables it looks up.
void PrintTo(const DatosCalculo& datos, std::ostream* salida);

}  // namespace calculo
