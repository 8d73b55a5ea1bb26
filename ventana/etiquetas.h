// Labels that size themselves to their text, as the main window's captions and values do.
#pragma once

class QLabel;
class QString;

namespace ventana {

// The edge of a label that stays in place when it grows or shrinks with its text.
enum class Anclaje { Izquierda, Derecha };

// Sizes the label's width to its current text; the height stays as designed.
void AjustaAlTexto(QLabel& etiqueta, Anclaje anclaje = Anclaje::Izquierda);

// Sets the label's text and sizes it to it.
void FijaTexto(QLabel& etiqueta, const QString& texto, Anclaje anclaje = Anclaje::Izquierda);

}  // namespace ventana
