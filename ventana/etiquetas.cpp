/*
 * Fits a label's width to its text while one chosen edge, the top and the height stay put.
 */
#include "ventana/etiquetas.h"

#include <QLabel>

namespace ventana {

void AjustaAlTexto(QLabel& etiqueta, Anclaje anclaje) {
    const int ancho = etiqueta.text().isEmpty() ? 0 : etiqueta.sizeHint().width();
    const QRect antes = etiqueta.geometry();
    // QRect::right() is left + width - 1, hence the + 1: left 100, width 50, new width 30 gives
    // 120.
    const int izquierda = anclaje == Anclaje::Izquierda ? antes.left() : antes.right() + 1 - ancho;
    etiqueta.setGeometry(izquierda, antes.top(), ancho, antes.height());
}

void FijaTexto(QLabel& etiqueta, const QString& texto, Anclaje anclaje) {
    etiqueta.setText(texto);
    AjustaAlTexto(etiqueta, anclaje);
}

}  // namespace ventana
