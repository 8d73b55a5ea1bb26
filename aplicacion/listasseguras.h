// Lists and spin boxes that change only when the user means them to: the mouse wheel resting
// over one that does not have the focus scrolls what holds it instead of changing its value, and
// Ctrl+PageUp and Ctrl+PageDown go on to the window's page tabs instead of picking another entry.
#pragma once

class QWidget;

namespace aplicacion {

// Makes every list (QComboBox) and spin box (QAbstractSpinBox, dates too) now in `ventana` so.
void ListasSeguras(QWidget& ventana);

}  // namespace aplicacion
