#include "aplicacion/carpetatrabajo.h"

#include <QDir>
#include <QString>

namespace aplicacion {

void EligeCarpetaDeTrabajo(const QString& carpetaInstalada) {
    const QDir trabajo = QDir::current();
    if (trabajo.exists(QStringLiteral("Inicio.txt")) ||
        trabajo.exists(QStringLiteral("Inicio2.txt")) || carpetaInstalada.isEmpty()) {
        return;
    }
    // A missing folder leaves the working folder as it is.
    QDir::setCurrent(carpetaInstalada);
}

}  // namespace aplicacion
