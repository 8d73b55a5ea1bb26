// The book's price list as a table for the book window: the last price of each material, shape,
// size, basis and currency, with its date and the quote it was saved in. A price older than
// DiasPrecioReciente days shows in grey italics, with a tooltip saying so; a price saved before
// the book kept sizes has none, and its size's tooltip says why.
#pragma once

#include <QAbstractTableModel>
#include <chrono>
#include <vector>

#include "libro/libro.h"

namespace ventanalibro {

class ModeloPrecios : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Columna { Material, Forma, Medida, Base, Moneda, Precio, Fecha, Cotizacion, CantColumnas };

    explicit ModeloPrecios(QObject* padre = nullptr);

    // The prices to show, as of `hoy`.
    void Pon(std::vector<libro::PrecioRegistrado> precios, std::chrono::year_month_day hoy);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion,
                        int rol = Qt::DisplayRole) const override;

private:
    std::vector<libro::PrecioRegistrado> precios;
    std::chrono::year_month_day hoy{};
};

}  // namespace ventanalibro
