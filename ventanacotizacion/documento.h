// The quote as a document a customer receives: the seller's letterhead (logo, company name and
// contact lines), the quote's number, date and validity, the customer beside the seller's block
// (CUIT, IVA condition, address, salesperson and e-mail), the lines with their terms under a
// header repeated on every page, the subtotal, IVA and total in the quote's currency, the
// conditions, the observations, and a line that says the weights are theoretical.
#pragma once

#include <QLocale>
#include <QPageSize>
#include <QString>

#include "cotizacion/cotizacion.h"
#include "cotizacion/vendedor.h"

namespace ventanacotizacion {

// The document as HTML for a QTextDocument, sent by `vendedor` (aplicacion::DatosDelVendedor()),
// numbers with `separador` and money's thousands grouped by `agrupador` (0: none), dates in
// Spanish words. A per-metre price shows the metres it is billed on ("60 m × 28,50"), and a
// profile's description only the radii typed apart from its standard's (cotizacion/documento.h).
QString DocumentoHtml(const cotizacion::Cotizacion& cotizacion,
                      const cotizacion::DatosVendedor& vendedor, char16_t separador,
                      char16_t agrupador = 0);

// The paper a document is laid out on by default: Letter where the regional settings of
// `region` use it (North and Central America, Chile, Colombia, Venezuela, the Philippines), A4
// elsewhere.
QPageSize::PageSizeId PapelPorOmision(const QLocale& region);

}  // namespace ventanacotizacion
