// A list model that reads its rows straight from one of the program's tables of texts, so a
// list shows a whole catalogue without a copy of it or an item per row.
#pragma once

#include <QAbstractListModel>
#include <span>

#include "aplicacion/texto.h"

namespace ventana {

// Read-only rows, each the text of one entry of the table, made when the list asks for it. The
// table must outlive the model and keep its entries as they are.
template <typename Texto>
class ModeloTabla final : public QAbstractListModel {
public:
    ModeloTabla(std::span<const Texto> filas, QObject* padre)
        : QAbstractListModel(padre), filas(filas) {}

    int rowCount(const QModelIndex& padre = {}) const override {
        return padre.isValid() ? 0 : static_cast<int>(filas.size());
    }

    QVariant data(const QModelIndex& indice, int rol) const override {
        if (!checkIndex(indice, CheckIndexOption::IndexIsValid) ||
            (rol != Qt::DisplayRole && rol != Qt::EditRole)) {
            return {};
        }
        return aplicacion::Texto(filas[static_cast<std::size_t>(indice.row())]);
    }

private:
    std::span<const Texto> filas;
};

}  // namespace ventana
