#include "ventana/letras.h"

#include <QWidget>

namespace ventana {
namespace {

void AplicaAlturaDeLetra(QWidget& control) {
    const QVariant altura = control.property("alturaLetra");
    if (!altura.isValid()) {
        return;
    }
    QFont letra = control.font();
    letra.setPixelSize(altura.toInt());
    control.setFont(letra);
}

}  // namespace

void AplicaAlturasDeLetra(QWidget& formulario) {
    AplicaAlturaDeLetra(formulario);
    for (QWidget* control : formulario.findChildren<QWidget*>()) {
        AplicaAlturaDeLetra(*control);
    }
}

}  // namespace ventana
