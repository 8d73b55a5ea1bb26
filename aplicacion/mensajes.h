// The program's modal message boxes: a fixed text and caption, no icon, and wide enough to show
// the whole caption in the title bar. The main window's boxes keep their English buttons "OK"
// and "Cancel" whatever language Qt speaks; the other windows' boxes take Qt's own texts.
#pragma once

class QString;
class QStyle;
class QWidget;

namespace aplicacion {

// OK alone; returns when the box is closed.
void MuestraMensaje(QWidget* ventana, const QString& texto, const QString& titulo);

// OK and Cancel with OK the default; true for OK. Escape and the close box count as Cancel.
bool PreguntaAceptar(QWidget* ventana, const QString& texto, const QString& titulo);

// A plain message of the windows other than the main one: the standard OK button in Qt's
// language ("Aceptar" once its Spanish translation is loaded); returns when the box is closed.
void Informa(QWidget* ventana, const QString& texto, const QString& titulo);

// A question of the windows other than the main one: a button named by the action it confirms,
// the default, and Qt's Cancel; true for the action. Escape and the close box cancel.
bool Confirma(QWidget* ventana, const QString& texto, const QString& accion, const QString& titulo);

// A fragment of a message as a sentence of its own: its first letter in capitals ("el precio…"
// becomes "El precio…").
QString Oracion(QString fragmento);

// The width a window needs to show `titulo` whole in its title bar: the caption in the bold
// title-bar font, centred, with the room `estilo` gives a title bar's system menu, minimise,
// maximise and close buttons kept free on both sides. The window manager draws the real title
// bar, so this errs on the generous side.
int AnchoParaTitulo(const QString& titulo, const QStyle& estilo);

}  // namespace aplicacion
