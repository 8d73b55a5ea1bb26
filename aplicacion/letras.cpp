#include "aplicacion/letras.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace aplicacion {

void SustituyeLetrasFaltantes() {
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

}  // namespace aplicacion
