// The quote list as a table for the quote window: one row a line, the columns of
// cotizacion::Columnas, texts with the user's decimal separator. The pieces and the price are
// typed in their cells; a text that is not a number is refused (Rechazado) and the cell keeps
// its value. The list lives as long as the model, which the main window keeps for the whole run.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include "cotizacion/cotizacion.h"

namespace ventanacotizacion {

class ModeloCotizacion : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ModeloCotizacion(QObject* padre = nullptr);

    const cotizacion::Cotizacion& Cotizacion() const { return lista; }
    // True when the list has lines that were never saved.
    bool SinGuardar() const { return modificada && lista.Cantidad() > 0; }
    void MarcaGuardada() { modificada = false; }

    void Agrega(cotizacion::LineaCotizacion linea);
    void Quita(int fila);
    void Sube(int fila);
    void Baja(int fila);
    void FijaUnidadPeso(int unidad);
    // Puts an opened list in place of this one, as saved.
    void Reemplaza(cotizacion::Cotizacion abierta);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion,
                        int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int rol = Qt::EditRole) override;

signals:
    // A line, its order, a price or the unit changed: the totals are to be shown again.
    void Cambiada();
    // The text typed into a cell was not a number and was refused.
    void Rechazado(const QModelIndex& indice);

private:
    void AlCambiar();

    cotizacion::Cotizacion lista;
    bool modificada = false;
};

}  // namespace ventanacotizacion
