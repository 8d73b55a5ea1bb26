/*
 * Presents the quote held in `abierta` to Qt's views. Cells are read from it on request, and
 * changes to its rows go through methods that pair the call with the matching begin/end or
 * dataChanged signals; changing `abierta` behind them would leave the views out of step. Cambiada
 * follows once the quote and the rows agree again, so a listener may read the model at once. A
 * refused change emits no Cambiada.
 */
#include "ventanacotizacion/modelocotizacion.h"

#include <QBrush>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <utility>

#include "aplicacion/fecha.h"
#include "aplicacion/regional.h"
#include "aplicacion/texto.h"
#include "calculo/tablas.h"
#include "cotizacion/textos.h"

namespace ventanacotizacion {
namespace {

using aplicacion::Texto;
using cotizacion::Columna;

// Indexes without a range check: `seccion` must lie between 0 and columnCount() - 1.
Columna ColumnaDe(int seccion) {
    return cotizacion::Columnas[static_cast<std::size_t>(seccion)];
}

// The inverse of ColumnaDe, which holds only while the values of Columna follow the order of
// cotizacion::Columnas.
int Seccion(Columna columna) {
    return static_cast<int>(columna);
}

// Read from the clock at each call, so a program left open past midnight judges the age of prices
// by the new day.
std::chrono::year_month_day Hoy() {
    return aplicacion::Fecha(QDate::currentDate());
}

}  // namespace

ModeloCotizacion::ModeloCotizacion(QObject* padre) : QAbstractTableModel(padre), abierta(Hoy()) {}

// Qt asks for the children of a cell too; a table has none, so a valid parent gives 0.
int ModeloCotizacion::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(Cotizacion().Cantidad());
}

int ModeloCotizacion::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(cotizacion::Columnas.size());
}

QVariant ModeloCotizacion::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid()) {
        return {};
    }
    const Columna columna = ColumnaDe(indice.column());
    const auto fila = static_cast<std::size_t>(indice.row());
    switch (rol) {
        // Editing starts from the text shown, written with the same separators setData passes on
        // to read it back.
        case Qt::DisplayRole:
        case Qt::EditRole:
            return Texto(cotizacion::Celda(Cotizacion(), fila, columna,
                                           aplicacion::SeparadorDecimal(),
                                           aplicacion::SeparadorDeMiles()));
        case RolOpciones: {
            if (columna != Columna::Base) {
                return {};
            }
            QStringList opciones;
            for (const cotizacion::Base base : cotizacion::BasesDe(Cotizacion().Linea(fila))) {
                opciones.append(Texto(cotizacion::TextoBase(base, Cotizacion().UnidadPeso())));
            }
            return opciones;
        }
        // The three roles share one test: only the price's cell is marked, and only while its
        // price is not the line's own.
        case Qt::ToolTipRole:
        case Qt::ForegroundRole:
        case Qt::BackgroundRole: {
            const edicion::OrigenPrecio& origen = abierta.Origen(fila);
            if (columna != Columna::Precio ||
                origen.fuente == edicion::OrigenPrecio::Fuente::Propio) {
                return {};
            }
            if (rol == Qt::ToolTipRole) {
                return Texto(edicion::AvisoDePrecio(origen, Hoy()));
            }
            if (rol == Qt::BackgroundRole) {
                // A price the line took rather than was given stands out until the user sets it.
                return QBrush(QColor(0xFF, 0xF2, 0xC6));
            }
            // An old price of the book, in the colour of a warning.
            return edicion::PrecioViejo(origen, Hoy()) ? QVariant(QBrush(QColor(0xB0, 0x50, 0x00)))
                                                       : QVariant();
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(
                Qt::AlignVCenter |
                (cotizacion::EsNumerica(columna) ? Qt::AlignRight : Qt::AlignLeft));
        default:
            return {};
    }
}

QVariant ModeloCotizacion::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(seccion, orientacion, rol);
    }
    // The titles are built from the quote, which is why FijaDatos announces them again when the
    // currency changes.
    return Texto(cotizacion::Encabezado(ColumnaDe(seccion), Cotizacion()));
}

Qt::ItemFlags ModeloCotizacion::flags(const QModelIndex& indice) const {
    Qt::ItemFlags banderas = QAbstractTableModel::flags(indice);
    if (edicion::CotizacionAbierta::Editable(ColumnaDe(indice.column()))) {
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
    const bool sinGuardar = SinGuardar();
    // A copy, not a reference: Fija may change the line in place, and the comparison below needs
    // its former value.
    const cotizacion::LineaCotizacion antes = Cotizacion().Linea(fila);
    const cotizacion::Resultado resultado =
        abierta.Fija(fila, ColumnaDe(indice.column()), texto.toStdU16String(),
                     aplicacion::SeparadorDecimal(), aplicacion::SeparadorDeMiles());
    if (!resultado) {
        emit Rechazado(indice, texto, *resultado.rechazo);
        return false;
    }
    // Both must be unchanged to stay silent: an edit that leaves the line equal but alters the
    // saved state still has to be announced.
    if (Cotizacion().Linea(fila) == antes && SinGuardar() == sinGuardar) {
        return true;  // the same value, perhaps written otherwise
    }
    // The whole row is announced, as other cells may depend on the one typed.
    emit dataChanged(index(indice.row(), 0), index(indice.row(), columnCount() - 1));
    emit Cambiada();
    return true;
}

cotizacion::Resultado ModeloCotizacion::FijaDatos(cotizacion::DatosCotizacion datos) {
    // Compared first, because `datos` is moved away in the next statement.
    const bool mismaMoneda = datos.moneda == Cotizacion().Datos().moneda;
    if (auto fijados = abierta.FijaDatos(std::move(datos)); !fijados) {
        return fijados;
    }
    if (!mismaMoneda) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        // With no rows, index(0, 0) would be invalid and there would be no cells to announce.
        if (rowCount() > 0) {
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        }
    }
    emit Cambiada();
    return {};
}

cotizacion::Resultado ModeloCotizacion::Agrega(cotizacion::LineaCotizacion linea) {
    // The line is checked before beginInsertRows, since an insertion once announced to the views
    // has to take place.
    auto preparada = abierta.Prepara(std::move(linea));
    if (const auto* rechazo = std::get_if<cotizacion::Rechazo>(&preparada)) {
        return *rechazo;
    }
    // The count before adding is the new line's row: with three lines in rows 0 to 2, it goes in
    // at 3.
    const int fila = rowCount();
    beginInsertRows({}, fila, fila);
    abierta.Agrega(std::get<edicion::CotizacionAbierta::LineaPreparada>(std::move(preparada)));
    endInsertRows();
    emit Cambiada();
    return {};
}

std::u16string ModeloCotizacion::PrecioQueToma(cotizacion::LineaCotizacion linea) {
    return abierta.PrecioQueToma(std::move(linea)).first;
}

// `fila` must be an existing row; unlike Sube and Baja, nothing here checks it.
void ModeloCotizacion::Quita(int fila) {
    beginRemoveRows({}, fila, fila);
    abierta.Quita(static_cast<std::size_t>(fila));
    endRemoveRows();
    RenumeraDesde(fila);
    emit Cambiada();
}

int ModeloCotizacion::DeshazQuitar() {
    // The row is asked for before undoing, because beginInsertRows must name it while the line is
    // still out.
    const auto quitada = abierta.FilaDeLaQuitada();
    if (!quitada) {
        return -1;
    }
    const int fila = static_cast<int>(*quitada);
    beginInsertRows({}, fila, fila);
    abierta.DeshazQuitar();
    endInsertRows();
    // The restored row is read afresh as an inserted one, so only those below it need their
    // numbers announced.
    RenumeraDesde(fila + 1);
    emit Cambiada();
    return fila;
}

// Does nothing when `fila` is past the end, as after removing the last line.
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
    abierta.Sube(static_cast<std::size_t>(fila));
    endMoveRows();
    // The two lines have traded places, so both show a new number.
    emit dataChanged(index(fila - 1, Seccion(Columna::Numero)),
                     index(fila, Seccion(Columna::Numero)));
    emit Cambiada();
}

// The last row cannot go down. Qt counts the destination before the move: row 1 going below row 2
// is announced as going before row 3, while 2 would mean no move and be refused.
void ModeloCotizacion::Baja(int fila) {
    if (fila < 0 || fila + 1 >= rowCount()) {
        return;
    }
    // The row goes before the one after its neighbour.
    beginMoveRows({}, fila, fila, {}, fila + 2);
    abierta.Baja(static_cast<std::size_t>(fila));
    endMoveRows();
    emit dataChanged(index(fila, Seccion(Columna::Numero)),
                     index(fila + 1, Seccion(Columna::Numero)));
    emit Cambiada();
}

// `cambio` runs between the reset signals, when views have let go of their indexes and selection.
// It finishes before this returns, which lets the callers' lambdas capture their parameters by
// reference.
template <typename Cambio>
void ModeloCotizacion::Restablece(Cambio cambio) {
    beginResetModel();
    cambio();
    endResetModel();
    emit Cambiada();
}

void ModeloCotizacion::CambiaUnidad(cotizacion::Cotizacion enOtraUnidad) {
    Restablece([&] { abierta.Reemplaza(std::move(enOtraUnidad)); });
}

void ModeloCotizacion::Nueva() {
    Restablece([&] { abierta.Nueva(Hoy()); });
}

// Goes to AbreArchivo, not to the quote's own Reemplaza, which serves CambiaUnidad.
void ModeloCotizacion::Reemplaza(cotizacion::Cotizacion leida) {
    Restablece([&] { abierta.AbreArchivo(std::move(leida), Hoy()); });
}

void ModeloCotizacion::ReemplazaDelLibro(const libro::Abierta& leida, std::u16string numero) {
    Restablece([&] { abierta.AbreDelLibro(leida, std::move(numero)); });
}

void ModeloCotizacion::ReemplazaPorCopia(cotizacion::Cotizacion copia) {
    Restablece([&] { abierta.Duplica(std::move(copia), Hoy()); });
}

// Takes ownership of the book and emits nothing, so cells already drawn are not refreshed by this
// call.
void ModeloCotizacion::UsaLibro(std::unique_ptr<libro::Libro> otro) {
    abierta.UsaLibro(std::move(otro));
}

std::optional<std::u16string> ModeloCotizacion::NumeroDelLibro() const {
    if (const auto& delLibro = abierta.DelLibro()) {
        return delLibro->numero;
    }
    return std::nullopt;
}

libro::Resultado<edicion::Consulta> ModeloCotizacion::ConsultaAntesDeGuardar() {
    return abierta.ConsultaAntesDeGuardar();
}

libro::Resultado<libro::Guardada> ModeloCotizacion::GuardaEnLibro(edicion::ComoGuardar como) {
    // One reading of the clock gives both the date and the time text, so they cannot fall on
    // different sides of midnight.
    const QDateTime ahora = QDateTime::currentDateTime();
    auto guardada =
        abierta.Guarda(como, aplicacion::Fecha(ahora.date()),
                       ahora.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdU16String());
    // Only a completed save is announced; any other result goes back to the caller as it came.
    if (std::holds_alternative<libro::Guardada>(guardada)) {
        emit Cambiada();
    }
    return guardada;
}

}  // namespace ventanacotizacion
