// The numeric keypad's decimal key in an entry for numbers, as spreadsheets take it.
#pragma once

class QLineEdit;

namespace aplicacion {

// Makes the keypad's decimal key type the user's decimal separator in `entrada`, whatever the
// keyboard layout prints on it: under a regional setting with ",", the key types ",".
void TeclaDecimalRegional(QLineEdit& entrada);

}  // namespace aplicacion
