#include "aplicacion/terminacion.h"

#include <QApplication>
#include <utility>

namespace aplicacion {
namespace {
bool terminacionSolicitada = false;
bool bucleEnMarcha = false;
std::function<void()> alSolicitarTerminacion;
}  // namespace

void SolicitaTerminacion() {
    // Taken out first: a second request made from within it ends the program at once.
    if (auto accion = std::exchange(alSolicitarTerminacion, {})) {
        accion();
    }
    terminacionSolicitada = true;
    // Qt forgets an exit asked for before its main loop starts, and an exit asked for with no
    // loop running would close the next message box at once: exit only while the loop runs.
    if (bucleEnMarcha) {
        QCoreApplication::exit(0);
    }
}

void AlSolicitarTerminacion(std::function<void()> accion) {
    alSolicitarTerminacion = std::move(accion);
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
