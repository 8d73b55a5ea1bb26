#include "aplicacion/accesibilidad.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace aplicacion {
namespace {

// Asked for each class of an object from the most derived up, before Qt's own interfaces: a
// widget gets here as "QWidget" only when no class of its own has an interface.
QAccessibleInterface* VentanaDeWidget(const QString& clase, QObject* objeto) {
    auto* widget = qobject_cast<QWidget*>(objeto);
    if (clase != QLatin1String("QWidget") || !widget || widget->windowType() != Qt::Window) {
        return nullptr;
    }
    return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void RolDeVentanaParaWidgets() {
    QAccessible::installFactory(VentanaDeWidget);
}

}  // namespace aplicacion
