#include "aplicacion/regional.h"

#include <QLocale>

namespace aplicacion {

char16_t SeparadorDecimal() {
    const QString separador = QLocale().decimalPoint();
    return separador.isEmpty() ? u'.' : separador.front().unicode();
}

}  // namespace aplicacion
