#include "ventanacotizacion/delegado.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolTip>

#include "aplicacion/tecladecimal.h"
#include "ventanacotizacion/modelocotizacion.h"

namespace ventanacotizacion {

QWidget* DelegadoCotizacion::createEditor(QWidget* padre, const QStyleOptionViewItem& opcion,
                                          const QModelIndex& indice) const {
    const QVariant opciones = indice.data(ModeloCotizacion::RolOpciones);
    if (opciones.isValid()) {
        auto* lista = new QComboBox(padre);
        lista->addItems(opciones.toStringList());
        // The choice is taken as soon as it is made; the delegate, const here, emits it.
        auto* delegado = const_cast<DelegadoCotizacion*>(this);
        connect(lista, &QComboBox::activated, delegado, [delegado, lista] {
            emit delegado->commitData(lista);
            emit delegado->closeEditor(lista);
        });
        return lista;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(padre, opcion, indice);
    if (auto* entrada = qobject_cast<QLineEdit*>(editor)) {
        aplicacion::TeclaDecimalRegional(*entrada);
    }
    return editor;
}

void DelegadoCotizacion::setEditorData(QWidget* editor, const QModelIndex& indice) const {
    if (auto* lista = qobject_cast<QComboBox*>(editor)) {
        lista->setCurrentText(indice.data(Qt::EditRole).toString());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, indice);
}

void DelegadoCotizacion::setModelData(QWidget* editor, QAbstractItemModel* modelo,
                                      const QModelIndex& indice) const {
    if (auto* lista = qobject_cast<QComboBox*>(editor)) {
        modelo->setData(indice, lista->currentText());
        return;
    }
    QStyledItemDelegate::setModelData(editor, modelo, indice);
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
