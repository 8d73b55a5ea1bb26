#include "navegador.h"

#include <QDesktopServices>

namespace prueba {
namespace {
const char* const Esquemas[] = {"http", "https", "mailto"};
}  // namespace

Navegador::Navegador() {
    for (const char* esquema : Esquemas) {
        QDesktopServices::setUrlHandler(QString::fromLatin1(esquema), this, "Abre");
    }
}

Navegador::~Navegador() {
    for (const char* esquema : Esquemas) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(esquema));
    }
}

void Navegador::Abre(const QUrl& direccion) {
    abiertas.append(direccion);
}

}  // namespace prueba
