// How the quote table's cells show and take their texts: a cell whose text does not fit shows
// it whole as a tooltip, a cell that offers a choice (the price's basis) is edited with a list of
// its choices, and the editors of numbers take the keypad's decimal key as the user's decimal
// separator.
#pragma once

#include <QStyledItemDelegate>

namespace ventanacotizacion {

class DelegadoCotizacion : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion,
                          const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo,
                      const QModelIndex& indice) const override;
    bool helpEvent(QHelpEvent* evento, QAbstractItemView* vista, const QStyleOptionViewItem& opcion,
                   const QModelIndex& indice) override;
};

}  // namespace ventanacotizacion
