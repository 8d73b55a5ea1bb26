#include "aplicacion/etiquetaentera.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace aplicacion {

EtiquetaEntera::EtiquetaEntera(QWidget* padre) : QLabel(padre) {}

bool EtiquetaEntera::Cabe(const QFont& letra) const {
    const int anchoLibre = contentsRect().width() - 2 * margin();
    return QFontMetrics(letra).horizontalAdvance(text()) <= anchoLibre;
}

QFont EtiquetaEntera::LetraVisible() const {
    if (Cabe(font())) {
        return font();
    }
    QFont letra = font();
    for (int altura = QFontInfo(font()).pixelSize() - 1; altura > 1; --altura) {
        letra.setPixelSize(altura);
        if (Cabe(letra)) {
            break;
        }
    }
    return letra;
}

void EtiquetaEntera::paintEvent(QPaintEvent* evento) {
    const QFont letra = LetraVisible();
    if (letra == font()) {
        QLabel::paintEvent(evento);
        return;
    }
    QPainter pintor(this);
    pintor.setFont(letra);
    drawFrame(&pintor);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&pintor, area, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), text(), foregroundRole());
}

}  // namespace aplicacion
