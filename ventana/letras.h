// Character heights in pixels for a form built with Designer, whose .ui files only know point
// sizes: a control with the dynamic property "alturaLetra" gets its font at that pixel height.
#pragma once

class QWidget;

namespace ventana {

// Applies "alturaLetra" to the form and to every control in it that carries the property.
void AplicaAlturasDeLetra(QWidget& formulario);

}  // namespace ventana
