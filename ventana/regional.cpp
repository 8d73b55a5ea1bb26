/*
 * Takes the decimal separator's first UTF-16 unit from the default locale, or a point if empty.
 */
#include "ventana/regional.h"

#include <QLocale>

namespace ventana {

char16_t SeparadorDecimal() {
    const QString separador = QLocale().decimalPoint();
    return separador.isEmpty() ? u'.' : separador.front().unicode();
}

}  // namespace ventana
