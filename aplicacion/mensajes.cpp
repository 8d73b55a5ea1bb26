#include "aplicacion/mensajes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

namespace aplicacion {
namespace {

// QMessageBox fixes its size to its text and buttons whenever it lays itself out, so a minimum
// width set on the box is lost; an empty row of its grid as wide as the caption needs is not.
void AnchaParaSuTitulo(QMessageBox& caja) {
    auto* rejilla = qobject_cast<QGridLayout*>(caja.layout());
    const QMargins margenes = rejilla->contentsMargins();
    const int ancho =
        AnchoParaTitulo(caja.windowTitle(), *caja.style()) - margenes.left() - margenes.right();
    rejilla->addItem(new QSpacerItem(ancho, 0), rejilla->rowCount(), 0, 1, rejilla->columnCount());
}

}  // namespace

void MuestraMensaje(QWidget* ventana, const QString& texto, const QString& titulo) {
    QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok, ventana);
    caja.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    AnchaParaSuTitulo(caja);
    caja.exec();
}

bool PreguntaAceptar(QWidget* ventana, const QString& texto, const QString& titulo) {
    QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok | QMessageBox::Cancel,
                     ventana);
    caja.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    caja.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancel"));
    caja.setDefaultButton(QMessageBox::Ok);
    caja.setEscapeButton(QMessageBox::Cancel);
    AnchaParaSuTitulo(caja);
    return caja.exec() == QMessageBox::Ok;
}

void Informa(QWidget* ventana, const QString& texto, const QString& titulo) {
    QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok, ventana);
    AnchaParaSuTitulo(caja);
    caja.exec();
}

bool Confirma(QWidget* ventana, const QString& texto, const QString& accion,
              const QString& titulo) {
    QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::Cancel, ventana);
    QPushButton* confirma = caja.addButton(accion, QMessageBox::AcceptRole);
    caja.setDefaultButton(confirma);
    caja.setEscapeButton(QMessageBox::Cancel);
    AnchaParaSuTitulo(caja);
    caja.exec();
    return caja.clickedButton() == confirma;
}

QString Oracion(QString fragmento) {
    if (!fragmento.isEmpty()) {
        fragmento[0] = fragmento[0].toUpper();
    }
    return fragmento;
}

int AnchoParaTitulo(const QString& titulo, const QStyle& estilo) {
    QFont letra = QApplication::font("QMdiSubWindowTitleBar");
    letra.setBold(true);

    QStyleOptionTitleBar barra;
    barra.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    const int anchoDeMuestra = 1000;  // any title bar wider than its buttons
    barra.rect = QRect(0, 0, anchoDeMuestra, estilo.pixelMetric(QStyle::PM_TitleBarHeight, &barra));
    const QRect rotulo =
        estilo.subControlRect(QStyle::CC_TitleBar, &barra, QStyle::SC_TitleBarLabel);
    const int botones = std::max(rotulo.left(), barra.rect.right() - rotulo.right());

    return QFontMetrics(letra).horizontalAdvance(titulo) + 2 * botones;
}

}  // namespace aplicacion
