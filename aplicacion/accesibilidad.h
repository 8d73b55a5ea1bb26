// What screen readers are told about the program's windows.
#pragma once

class QString;
class QWidget;

namespace aplicacion {

// Makes a window that is a plain QWidget with Qt::Window, such as the quote window, report the
// role Window, as main windows and dialogs do, instead of the role Client Qt gives every plain
// widget. For the whole process; a window's constructor calls it, and calls after the first do
// nothing.
void RolDeVentanaParaWidgets();

// Gives `control` a label never shown, `rotulo`, whose buddy it is: screen readers say what a
// control is by the label that labels it, where its own name is its value (on Linux, a list's
// entry; a label's text). Called again, it changes the label's text.
void Rotula(QWidget& control, const QString& rotulo);
// Rotula, with `nombre` also the control's accessible name, which screen readers on Windows read.
void Nombra(QWidget& control, const QString& nombre);

// What a dimension's unit list is called: "Unidad del diámetro", "Unidad de la pared (T)",
// "Unidad de la distancia entre caras" for the caption "Dist. E/Caras"; empty for an empty
// caption.
QString NombreDeUnidad(const QString& leyenda);

}  // namespace aplicacion
