#include "ventanacotizacion/paginas.h"

#include <QAbstractTextDocumentLayout>
#include <QList>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

namespace ventanacotizacion {
namespace {

// QTextDocument::print's margins: 2 cm around the text, 2 mm on a device that has none, and
// 5 points between the text and the page's foot.
constexpr qreal MargenTextoCm = 2;
constexpr qreal MargenDispositivoMm = 2;
constexpr qreal SobrePiePt = 5;

// The pages of a document of `paginas` pages that `rangos` names, all of them when it is empty.
QList<int> PaginasElegidas(const QPageRanges& rangos, int paginas) {
    QList<int> elegidas;
    for (int pagina = 1; pagina <= paginas; ++pagina) {
        if (rangos.isEmpty() || rangos.contains(pagina)) {
            elegidas.append(pagina);
        }
    }
    return elegidas;
}

// Paints page `pagina` of `documento`, laid out in pages of `texto`'s size, into `texto` on the
// device, and "Página 2 de 5" under the text's bottom right corner.
void PintaPagina(QPainter& pintor, const QTextDocument& documento, int pagina,
                 const QRectF& texto) {
    const QRectF vista(0, (pagina - 1) * texto.height(), texto.width(), texto.height());
    pintor.save();
    pintor.translate(texto.left(), texto.top() - vista.top());
    pintor.setClipRect(vista);
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.clip = vista;
    // Black on paper whatever the desktop's palette says.
    contexto.palette.setColor(QPalette::Text, Qt::black);
    documento.documentLayout()->draw(&pintor, contexto);
    pintor.restore();

    pintor.save();
    pintor.setFont(documento.defaultFont());
    const QString pie = QStringLiteral("Página %1 de %2").arg(pagina).arg(documento.pageCount());
    const qreal sobrePie = SobrePiePt * pintor.device()->logicalDpiY() / 72;
    pintor.drawText(QPointF(texto.right() - pintor.fontMetrics().horizontalAdvance(pie),
                            texto.bottom() + sobrePie + pintor.fontMetrics().ascent()),
                    pie);
    pintor.restore();
}

}  // namespace

FinImpresion ImprimePorPaginas(const QString& html, QPagedPaintDevice& dispositivo,
                               const SigueImprimiendo& sigue) {
    if (dispositivo.pageLayout().margins(QPageLayout::Millimeter).isNull()) {
        const qreal margen = MargenDispositivoMm;
        dispositivo.setPageMargins(QMarginsF(margen, margen, margen, margen),
                                   QPageLayout::Millimeter);
    }
    const qreal margenX = MargenTextoCm / 2.54 * dispositivo.logicalDpiX();
    const qreal margenY = MargenTextoCm / 2.54 * dispositivo.logicalDpiY();
    const QRectF texto(margenX, margenY, dispositivo.width() - 2 * margenX,
                       dispositivo.height() - 2 * margenY);

    // Laid out in the device's units, in pages the size of the text; the margins come from
    // painting each page into `texto`.
    QTextDocument documento;
    documento.setLayoutEnabled(false);
    documento.documentLayout()->setPaintDevice(&dispositivo);
    documento.setDocumentMargin(0);
    documento.setPageSize(texto.size());
    // Reading the document, enabling the layout (which lays it out to the end of the table) and
    // counting the pages (which lays the table out again) cannot be stopped halfway, so the
    // callback is asked between them.
    documento.setHtml(html);
    if (!sigue(0, 0)) {
        return FinImpresion::Cancelada;
    }
    documento.setLayoutEnabled(true);
    if (!sigue(0, 0)) {
        return FinImpresion::Cancelada;
    }
    const QList<int> paginas = PaginasElegidas(dispositivo.pageRanges(), documento.pageCount());

    QPainter pintor;
    if (!pintor.begin(&dispositivo)) {
        return FinImpresion::Fallida;
    }
    for (qsizetype vez = 0; vez < paginas.size(); ++vez) {
        if (!sigue(static_cast<int>(vez + 1), static_cast<int>(paginas.size()))) {
            if (auto* impresora = dynamic_cast<QPrinter*>(&dispositivo)) {
                impresora->abort();
            }
            return FinImpresion::Cancelada;
        }
        if (vez > 0 && !dispositivo.newPage()) {
            return FinImpresion::Fallida;
        }
        PintaPagina(pintor, documento, paginas[vez], texto);
    }
    return pintor.end() ? FinImpresion::Completa : FinImpresion::Fallida;
}

}  // namespace ventanacotizacion
