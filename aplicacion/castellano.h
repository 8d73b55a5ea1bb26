// Qt's own texts in Spanish: the buttons and labels of the standard dialogs (files, printing,
// the standard buttons of message boxes) and the entries' context menus.
#pragma once

namespace aplicacion {

// Loads Qt's Spanish translation whatever the system's language, and makes the program use
// Qt's own dialogs, the ones it reaches: a desktop's file dialog on Linux and Windows' native
// ones follow the system's language instead. Key names stay as keyboards print them
// ("Ctrl+C"). For the whole process, once the application exists; false, leaving Qt's texts in
// English, when the translation is missing.
bool DialogosEnCastellano();

}  // namespace aplicacion
