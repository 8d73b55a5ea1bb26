// How the quote table's cells show and take their texts: a cell whose text does not fit shows
// it whole as a tooltip, and the editors of the pieces and the price take the keypad's decimal
// key as the user's decimal separator.
#pragma once

#include <QStyledItemDelegate>

namespace ventanacotizacion {

class DelegadoCotizacion : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion,
                          const QModelIndex& indice) const override;
    bool helpEvent(QHelpEvent* evento, QAbstractItemView* vista, const QStyleOptionViewItem& opcion,
                   const QModelIndex& indice) override;
};

}  // namespace ventanacotizacion
