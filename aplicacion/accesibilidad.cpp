#include "aplicacion/accesibilidad.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QString>
#include <QVariant>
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

// The property of a control that holds its unseen label.
constexpr char PropiedadRotulo[] = "tarelmo_rotulo";

}  // namespace

void RolDeVentanaParaWidgets() {
    QAccessible::installFactory(VentanaDeWidget);
}

void Rotula(QWidget& control, const QString& rotulo) {
    auto* etiqueta = qobject_cast<QLabel*>(control.property(PropiedadRotulo).value<QObject*>());
    if (!etiqueta) {
        etiqueta = new QLabel(control.parentWidget());
        etiqueta->hide();
        etiqueta->setBuddy(&control);
        control.setProperty(PropiedadRotulo, QVariant::fromValue<QObject*>(etiqueta));
    }
    etiqueta->setText(rotulo);
}

void Nombra(QWidget& control, const QString& nombre) {
    Rotula(control, nombre);
    control.setAccessibleName(nombre);
}

QString NombreDeUnidad(const QString& leyenda) {
    if (leyenda.isEmpty()) {
        return {};
    }
    QString nombre = leyenda;
    nombre[0] = nombre[0].toLower();
    nombre.replace(QStringLiteral("dist. e/caras"), QStringLiteral("distancia entre caras"),
                   Qt::CaseInsensitive);
    // The feminine captions; "ala" and "alma" take "el" as stressed-a words do.
    const bool femenino = nombre.startsWith(QStringLiteral("pared")) ||
                          nombre.startsWith(QStringLiteral("distancia")) ||
                          nombre.startsWith(QStringLiteral("cédula"));
    return (femenino ? QStringLiteral("Unidad de la ") : QStringLiteral("Unidad del ")) + nombre;
}

}  // namespace aplicacion
