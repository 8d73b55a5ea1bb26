#include "aplicacion/terminacion.h"

#include <QApplication>

namespace aplicacion {
namespace {
bool terminacionSolicitada = false;
bool bucleEnMarcha = false;
}  // namespace

void SolicitaTerminacion() {
    terminacionSolicitada = true;
    // Qt forgets an exit asked for before its main loop starts, and an exit asked for with no
    // loop running would close the next message box at once: exit only while the loop runs.
    if (bucleEnMarcha) {
        QCoreApplication::exit(0);
    }
}

bool TerminacionSolicitada() {
    return terminacionSolicitada;
}

int EjecutaBuclePrincipal(QApplication& aplicacion) {
    if (terminacionSolicitada) {
        return 0;
    }
    bucleEnMarcha = true;
    aplicacion.exec();
    bucleEnMarcha = false;
    return 0;
}

void ReiniciaTerminacion() {
    terminacionSolicitada = false;
}

}  // namespace aplicacion
