// Printing and exporting the quote with their progress in view: the pages are printed on a thread
// of their own (paginas.h) while the window's thread shows a progress dialog, modal to the quote
// window, that names the page being printed and whose "Cancelar" stops the print; the windows go
// on repainting meanwhile. A short print shows no dialog.
#pragma once

#include <QPagedPaintDevice>
#include <QString>
#include <QWidget>
#include <chrono>

#include "ventanacotizacion/paginas.h"

namespace ventanacotizacion {

// How long a print runs before its progress dialog shows.
inline constexpr std::chrono::milliseconds EsperaAvance{500};

// Prints `html` on `dispositivo`, showing the progress in a dialog titled `titulo` over `ventana`
// once the print has taken `espera`. Returns when the print has ended, also when the program is
// asked to end meanwhile, which stops it.
FinImpresion ImprimeConAvance(QWidget& ventana, const QString& titulo, const QString& html,
                              QPagedPaintDevice& dispositivo,
                              std::chrono::milliseconds espera = EsperaAvance);

// Exports `html` as a PDF file at `ruta` in the same way, on the regional settings' paper
// (PapelPorOmision). The PDF is written to a temporary file
// beside it and takes the name only when complete, so a cancel or an error leaves a file already
// there as it was. Fallida when the file could not be written.
FinImpresion ExportaPdf(QWidget& ventana, const QString& titulo, const QString& html,
                        const QString& ruta, std::chrono::milliseconds espera = EsperaAvance);

}  // namespace ventanacotizacion
