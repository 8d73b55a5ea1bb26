// The quote as a printed document: the vendor's name and contact line as the main window shows
// them, the date, the list with its totals, and a line that says the weights are theoretical.
#pragma once

#include <QDate>
#include <QString>

#include "cotizacion/cotizacion.h"

namespace ventanacotizacion {

// The document as HTML for a QTextDocument, numbers with `separador`, the date in Spanish.
QString DocumentoHtml(const cotizacion::Cotizacion& cotizacion, char16_t separador,
                      const QDate& fecha);

}  // namespace ventanacotizacion
