// The quote as a document a customer receives: the vendor's letterhead (logo, name and contact
// line), the quote's number, date and validity, the customer, the lines with their terms under a
// header repeated on every page, the subtotal, IVA and total in the quote's currency, the
// conditions, the observations, and a line that says the weights are theoretical.
#pragma once

#include <QLocale>
#include <QPageSize>
#include <QString>

#include "cotizacion/cotizacion.h"

namespace ventanacotizacion {

// The document as HTML for a QTextDocument, numbers with `separador`, dates in Spanish words.
QString DocumentoHtml(const cotizacion::Cotizacion& cotizacion, char16_t separador);

// The paper a document is laid out on by default: Letter where the regional settings of
// `region` use it (North and Central America, Chile, Colombia, Venezuela, the Philippines), A4
// elsewhere.
QPageSize::PageSizeId PapelPorOmision(const QLocale& region);

}  // namespace ventanacotizacion
