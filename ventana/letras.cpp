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
    // The controls first, the form last: a control that already has its own height is left
    // alone when the form's changes, so no control lays its text out twice.
    for (QWidget* control : formulario.findChildren<QWidget*>()) {
        AplicaAlturaDeLetra(*control);
    }
    AplicaAlturaDeLetra(formulario);
}

}  // namespace ventana
