// The faces the windows are designed with, where the system lacks them.
#pragma once

namespace aplicacion {

// Where the system lacks a face the windows name, Qt draws with Windows' own TrueType successor
// of "MS Sans Serif", then with the metric-compatible Liberation faces. For the whole process:
// call it before the first window is made.
void SustituyeLetrasFaltantes();

}  // namespace aplicacion
