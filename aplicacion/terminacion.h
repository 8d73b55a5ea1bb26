// The request to end the program, made by the main window when a catalogue fails to load at
// start-up, or by the information dialog when its terms file cannot be read. Before the main
// event loop runs, the request only marks the end, so every start-up message still shows and the
// loop is then never started; while the loop runs, every running event loop returns at once.
#pragma once

#include <functional>

class QApplication;

namespace aplicacion {

void SolicitaTerminacion();
bool TerminacionSolicitada();

// Runs `accion` at the next request to end, before the request takes effect, so that modal
// windows still work in it: the place to offer saving what the end would lose. An empty
// function clears it.
void AlSolicitarTerminacion(std::function<void()> accion);

// Runs the main event loop unless the end has been requested; the program's exit status is 0
// in every case.
int EjecutaBuclePrincipal(QApplication& aplicacion);

// Forgets an earlier request, for tests that run several start-ups in one process.
void ReiniciaTerminacion();

}  // namespace aplicacion
