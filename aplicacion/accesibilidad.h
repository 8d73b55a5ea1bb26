// What screen readers are told about the program's windows.
#pragma once

namespace aplicacion {

// Makes a window that is a plain QWidget with Qt::Window, such as the quote window, report the
// role Window, as main windows and dialogs do, instead of the role Client Qt gives every plain
// widget. For the whole process; a window's constructor calls it, and calls after the first do
// nothing.
void RolDeVentanaParaWidgets();

}  // namespace aplicacion
