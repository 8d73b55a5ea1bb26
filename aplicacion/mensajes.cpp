#include "aplicacion/mensajes.h"

#include <QMessageBox>

namespace aplicacion {

void MuestraMensaje(QWidget* ventana, const QString& texto, const QString& titulo) {
    QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok, ventana);
    caja.exec();
}

bool PreguntaAceptar(QWidget* ventana, const QString& texto, const QString& titulo) {
    QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok | QMessageBox::Cancel,
                     ventana);
    caja.setDefaultButton(QMessageBox::Ok);
    caja.setEscapeButton(QMessageBox::Cancel);
    return caja.exec() == QMessageBox::Ok;
}

}  // namespace aplicacion
