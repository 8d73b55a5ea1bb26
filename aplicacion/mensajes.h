// The program's modal message boxes: a fixed text and caption, no icon.
#pragma once

class QString;
class QWidget;

namespace aplicacion {

// OK alone; returns when the box is closed.
void MuestraMensaje(QWidget* ventana, const QString& texto, const QString& titulo);

// OK and Cancel with OK the default; true for OK. Escape and the close box count as Cancel.
bool PreguntaAceptar(QWidget* ventana, const QString& texto, const QString& titulo);

}  // namespace aplicacion
