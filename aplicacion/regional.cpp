#include "aplicacion/regional.h"

#include <QLocale>

namespace aplicacion {

char16_t SeparadorDecimal() {
    const QString separador = QLocale().decimalPoint();
    return separador.isEmpty() ? u'.' : separador.front().unicode();
}

char16_t SeparadorDeMiles() {
    const QLocale region;
    const QString separador = region.groupSeparator();
    if (separador.isEmpty() || region.numberOptions().testFlag(QLocale::OmitGroupSeparator)) {
        return 0;
    }
    return separador.front().unicode();
}

}  // namespace aplicacion
