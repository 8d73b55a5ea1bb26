#include "ventanacotizacion/modelocotizacion.h"

#include <utility>

#include "aplicacion/regional.h"
#include "aplicacion/texto.h"
#include "cotizacion/textos.h"

namespace ventanacotizacion {
namespace {

using cotizacion::Columna;

Columna ColumnaDe(int seccion) {
    return cotizacion::Columnas[static_cast<std::size_t>(seccion)];
}

int Seccion(Columna columna) {
    return static_cast<int>(columna);
}

bool EsNumero(Columna columna) {
    return columna == Columna::Numero || columna == Columna::Piezas || columna == Columna::Peso ||
           columna == Columna::Precio || columna == Columna::Importe;
}

using aplicacion::Texto;

}  // namespace

ModeloCotizacion::ModeloCotizacion(QObject* padre) : QAbstractTableModel(padre) {}

int ModeloCotizacion::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(lista.Cantidad());
}

int ModeloCotizacion::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(cotizacion::Columnas.size());
}

QVariant ModeloCotizacion::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid()) {
        return {};
    }
    const Columna columna = ColumnaDe(indice.column());
    switch (rol) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return Texto(cotizacion::Celda(lista, static_cast<std::size_t>(indice.row()), columna,
                                           aplicacion::SeparadorDecimal()));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignVCenter |
                                       (EsNumero(columna) ? Qt::AlignRight : Qt::AlignLeft));
        default:
            return {};
    }
}

QVariant ModeloCotizacion::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(seccion, orientacion, rol);
    }
    return Texto(cotizacion::Encabezado(ColumnaDe(seccion), lista.UnidadPeso()));
}

Qt::ItemFlags ModeloCotizacion::flags(const QModelIndex& indice) const {
    Qt::ItemFlags banderas = QAbstractTableModel::flags(indice);
    const Columna columna = ColumnaDe(indice.column());
    if (columna == Columna::Piezas || columna == Columna::Precio) {
        banderas |= Qt::ItemIsEditable;
    }
    return banderas;
}

bool ModeloCotizacion::setData(const QModelIndex& indice, const QVariant& valor, int rol) {
    if (!indice.isValid() || rol != Qt::EditRole) {
        return false;
    }
    const QString texto = valor.toString();
    const auto fila = static_cast<std::size_t>(indice.row());
    const cotizacion::LineaCotizacion antes = lista.Linea(fila);
    const std::u16string tecleado = texto.toStdU16String();
    const char16_t separador = aplicacion::SeparadorDecimal();
    const Columna columna = ColumnaDe(indice.column());
    const cotizacion::Resultado resultado = columna == Columna::Piezas
                                                ? lista.FijaPiezas(fila, tecleado, separador)
                                                : lista.FijaPrecio(fila, tecleado, separador);
    if (!resultado) {
        emit Rechazado(indice, texto, *resultado.rechazo);
        return false;
    }
    if (lista.Linea(fila) == antes) {
        return true;  // the same value, perhaps written otherwise
    }
    emit dataChanged(index(indice.row(), 0), index(indice.row(), columnCount() - 1));
    AlCambiar();
    return true;
}

cotizacion::Resultado ModeloCotizacion::Agrega(cotizacion::LineaCotizacion linea) {
    if (auto admitida = lista.Admite(linea); !admitida) {
        return admitida;
    }
    const int fila = rowCount();
    beginInsertRows({}, fila, fila);
    lista.Agrega(std::move(linea));
    endInsertRows();
    AlCambiar();
    return {};
}

void ModeloCotizacion::Quita(int fila) {
    quitadas.push_back({fila, lista.Linea(static_cast<std::size_t>(fila))});
    beginRemoveRows({}, fila, fila);
    lista.Quita(static_cast<std::size_t>(fila));
    endRemoveRows();
    RenumeraDesde(fila);
    AlCambiar();
}

int ModeloCotizacion::DeshazQuitar() {
    if (quitadas.empty()) {
        return -1;
    }
    Quitada quitada = std::move(quitadas.back());
    quitadas.pop_back();
    const int fila = std::min(quitada.fila, rowCount());
    beginInsertRows({}, fila, fila);
    lista.Inserta(static_cast<std::size_t>(fila), std::move(quitada.linea));
    endInsertRows();
    RenumeraDesde(fila + 1);
    AlCambiar();
    return fila;
}

void ModeloCotizacion::RenumeraDesde(int fila) {
    if (fila < rowCount()) {
        emit dataChanged(index(fila, Seccion(Columna::Numero)),
                         index(rowCount() - 1, Seccion(Columna::Numero)));
    }
}

void ModeloCotizacion::Sube(int fila) {
    if (fila <= 0 || fila >= rowCount()) {
        return;
    }
    beginMoveRows({}, fila, fila, {}, fila - 1);
    lista.Sube(static_cast<std::size_t>(fila));
    endMoveRows();
    emit dataChanged(index(fila - 1, Seccion(Columna::Numero)),
                     index(fila, Seccion(Columna::Numero)));
    AlCambiar();
}

void ModeloCotizacion::Baja(int fila) {
    if (fila < 0 || fila + 1 >= rowCount()) {
        return;
    }
    // The row goes before the one after its neighbour.
    beginMoveRows({}, fila, fila, {}, fila + 2);
    lista.Baja(static_cast<std::size_t>(fila));
    endMoveRows();
    emit dataChanged(index(fila, Seccion(Columna::Numero)),
                     index(fila + 1, Seccion(Columna::Numero)));
    AlCambiar();
}

void ModeloCotizacion::CambiaUnidad(cotizacion::Cotizacion enOtraUnidad) {
    PonLista(std::move(enOtraUnidad));
    AlCambiar();
}

void ModeloCotizacion::Reemplaza(cotizacion::Cotizacion abierta) {
    PonLista(std::move(abierta));
    modificada = false;
    emit Cambiada();
}

void ModeloCotizacion::PonLista(cotizacion::Cotizacion otra) {
    // A removed line is put back as it was in the list it left.
    quitadas.clear();
    beginResetModel();
    lista = std::move(otra);
    endResetModel();
}

void ModeloCotizacion::AlCambiar() {
    modificada = true;
    emit Cambiada();
}

}  // namespace ventanacotizacion
