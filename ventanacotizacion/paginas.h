// A document printed page by page as QTextDocument::print lays it out on a paged device (2 cm
// margins, "Página 2 de 5" under the bottom right corner of the text), asking a callback before
// each step so that a long print can show its progress and stop. It touches no widget: the quote
// window runs it on a thread of its own (avance.h).
#pragma once

#include <QPagedPaintDevice>
#include <QString>
#include <functional>

namespace ventanacotizacion {

enum class FinImpresion { Completa, Cancelada, Fallida };

// Asked with `paginas` 0 while the document is read and laid out, then before each page with its
// place among the pages to print (from 1) and their number; false stops the print.
using SigueImprimiendo = std::function<bool(int pagina, int paginas)>;

// Prints the HTML document on `dispositivo`, the pages its page ranges name or else all of them.
// Stopped by `sigue` before the first page, it starts no print job; later, it asks a printer to
// abort the job (QPrinter::abort, which Qt 6.4's own print engines do not honour: the pages
// painted so far still print). Fallida when the device could not be painted on.
FinImpresion ImprimePorPaginas(const QString& html, QPagedPaintDevice& dispositivo,
                               const SigueImprimiendo& sigue);

}  // namespace ventanacotizacion
