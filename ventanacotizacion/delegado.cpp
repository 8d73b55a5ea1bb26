#include "ventanacotizacion/delegado.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolTip>

#include "aplicacion/tecladecimal.h"

namespace ventanacotizacion {

QWidget* DelegadoCotizacion::createEditor(QWidget* padre, const QStyleOptionViewItem& opcion,
                                          const QModelIndex& indice) const {
    QWidget* editor = QStyledItemDelegate::createEditor(padre, opcion, indice);
    if (auto* entrada = qobject_cast<QLineEdit*>(editor)) {
        aplicacion::TeclaDecimalRegional(*entrada);
    }
    return editor;
}

bool DelegadoCotizacion::helpEvent(QHelpEvent* evento, QAbstractItemView* vista,
                                   const QStyleOptionViewItem& opcion, const QModelIndex& indice) {
    if (evento->type() != QEvent::ToolTip) {
        return QStyledItemDelegate::helpEvent(evento, vista, opcion, indice);
    }
    QStyleOptionViewItem celda = opcion;
    initStyleOption(&celda, indice);
    const QStyle* estilo = celda.widget ? celda.widget->style() : QApplication::style();
    // The text's room as the style draws it: its rectangle less a margin on either side.
    const int margen = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, celda.widget) + 1;
    const QRect lugar = estilo->subElementRect(QStyle::SE_ItemViewItemText, &celda, celda.widget)
                            .adjusted(margen, 0, -margen, 0);
    // Item views wrap at word boundaries, and within a word too long for the line.
    const int forma = celda.features & QStyleOptionViewItem::WrapText
                          ? Qt::TextWordWrap | Qt::TextWrapAnywhere
                          : 0;
    const QRect necesita =
        QFontMetrics(celda.font).boundingRect(lugar, forma | Qt::AlignLeft, celda.text);
    if (necesita.width() > lugar.width() || necesita.height() > lugar.height()) {
        QToolTip::showText(evento->globalPos(), celda.text, vista->viewport(),
                           vista->visualRect(indice));
    } else {
        QToolTip::hideText();
    }
    return true;
}

}  // namespace ventanacotizacion
