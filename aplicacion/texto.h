// The core's texts, UTF-16 in standard C++, as the windows show them.
#pragma once

#include <QString>
#include <QStringView>
#include <string_view>

namespace aplicacion {

// A text of the core (a catalogue's, a rule's, a number shown) as a QString.
inline QString Texto(std::u16string_view texto) {
    return QStringView(texto).toString();
}

}  // namespace aplicacion
