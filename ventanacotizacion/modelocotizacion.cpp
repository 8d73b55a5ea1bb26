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

using cotizacion::Columna;

Columna ColumnaDe(int seccion) {
    return cotizacion::Columnas[static_cast<std::size_t>(seccion)];
}

int Seccion(Columna columna) {
    return static_cast<int>(columna);
}

using aplicacion::Texto;

// `datos` dated today if they have no date.
cotizacion::DatosCotizacion FechadosHoy(cotizacion::DatosCotizacion datos) {
    if (!datos.fecha.ok()) {
        datos.fecha = aplicacion::Fecha(QDate::currentDate());
    }
    return datos;
}

// A price saved longer ago than this is shown as old.
constexpr int DiasDePrecioReciente = 30;

// "Último precio del libro, del 02/11/2026", and whether it is old.
QString AvisoDePrecio(std::chrono::year_month_day fecha, bool viejo) {
    QString aviso = QStringLiteral("Último precio del libro, del %1")
                        .arg(aplicacion::FechaQt(fecha).toString(QStringLiteral("dd/MM/yyyy")));
    return viejo ? aviso + QStringLiteral(": de hace más de %1 días").arg(DiasDePrecioReciente)
                 : aviso;
}

}  // namespace

ModeloCotizacion::ModeloCotizacion(QObject* padre) : QAbstractTableModel(padre) {
    lista.FijaDatos(FechadosHoy(lista.Datos()));
}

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
        case RolOpciones: {
            if (columna != Columna::Base) {
                return {};
            }
            QStringList opciones;
            for (const cotizacion::Base base :
                 cotizacion::BasesDe(lista.Linea(static_cast<std::size_t>(indice.row())))) {
                opciones.append(Texto(cotizacion::TextoBase(base, lista.UnidadPeso())));
            }
            return opciones;
        }
        case Qt::ToolTipRole:
        case Qt::ForegroundRole: {
            const auto& delLibro = preciosDelLibro[static_cast<std::size_t>(indice.row())];
            if (columna != Columna::Precio || !delLibro) {
                return {};
            }
            const bool viejo =
                aplicacion::FechaQt(*delLibro).daysTo(QDate::currentDate()) > DiasDePrecioReciente;
            if (rol == Qt::ToolTipRole) {
                return AvisoDePrecio(*delLibro, viejo);
            }
            // An old price stands out, in the colour of a warning.
            return viejo ? QVariant(QBrush(QColor(0xB0, 0x50, 0x00))) : QVariant();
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
    return Texto(cotizacion::Encabezado(ColumnaDe(seccion), lista));
}

Qt::ItemFlags ModeloCotizacion::flags(const QModelIndex& indice) const {
    Qt::ItemFlags banderas = QAbstractTableModel::flags(indice);
    const Columna columna = ColumnaDe(indice.column());
    // The cells Fija takes.
    if (columna == Columna::Piezas || columna == Columna::Precio || columna == Columna::Base ||
        columna == Columna::Cortes || columna == Columna::PrecioCorte ||
        columna == Columna::Descuento || columna == Columna::Nota) {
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
    const cotizacion::Resultado resultado = Fija(fila, ColumnaDe(indice.column()), tecleado);
    if (!resultado) {
        emit Rechazado(indice, texto, *resultado.rechazo);
        return false;
    }
    if (lista.Linea(fila) == antes) {
        return true;  // the same value, perhaps written otherwise
    }
    if (lista.Linea(fila).precio != antes.precio || lista.Linea(fila).base != antes.base) {
        preciosDelLibro[fila].reset();  // the price is the user's now
    }
    emit dataChanged(index(indice.row(), 0), index(indice.row(), columnCount() - 1));
    AlCambiar();
    return true;
}

cotizacion::Resultado ModeloCotizacion::Fija(std::size_t fila, Columna columna,
                                             const std::u16string& texto) {
    const char16_t separador = aplicacion::SeparadorDecimal();
    switch (columna) {
        case Columna::Piezas:
            return lista.FijaPiezas(fila, texto, separador);
        case Columna::Precio:
            return lista.FijaPrecio(fila, texto, separador);
        case Columna::Base:
            for (const cotizacion::Base base : cotizacion::BasesDe(lista.Linea(fila))) {
                if (texto == cotizacion::TextoBase(base, lista.UnidadPeso())) {
                    return lista.FijaBase(fila, base);
                }
            }
            return cotizacion::Rechazo{cotizacion::Dato::Base, cotizacion::Motivo::SinLargo};
        case Columna::Cortes:
            return lista.FijaCortes(fila, texto, separador);
        case Columna::PrecioCorte:
            return lista.FijaPrecioCorte(fila, texto, separador);
        case Columna::Descuento:
            return lista.FijaDescuento(fila, texto, separador);
        case Columna::Nota:
            lista.FijaNota(fila, texto);
            return {};
        default:
            return {};
    }
}

cotizacion::Resultado ModeloCotizacion::FijaDatos(cotizacion::DatosCotizacion datos) {
    const bool mismaMoneda = datos.moneda == lista.Datos().moneda;
    if (auto fijados = lista.FijaDatos(std::move(datos)); !fijados) {
        return fijados;
    }
    if (!mismaMoneda) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        if (rowCount() > 0) {
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        }
    }
    AlCambiar();
    return {};
}

cotizacion::Resultado ModeloCotizacion::Agrega(cotizacion::LineaCotizacion linea) {
    const auto precioDelLibro = TomaPrecio(linea);
    if (auto admitida = lista.Admite(linea); !admitida) {
        return admitida;
    }
    const int fila = rowCount();
    beginInsertRows({}, fila, fila);
    lista.Agrega(std::move(linea));
    preciosDelLibro.push_back(precioDelLibro);
    endInsertRows();
    AlCambiar();
    return {};
}

std::u16string ModeloCotizacion::PrecioQueToma(cotizacion::LineaCotizacion linea) {
    TomaPrecio(linea);
    return linea.precio;
}

std::optional<std::chrono::year_month_day> ModeloCotizacion::TomaPrecio(
    cotizacion::LineaCotizacion& linea) {
    if (!linea.precio.empty() || linea.base != cotizacion::Base::Peso) {
        return std::nullopt;
    }
    if (const auto fuente = cotizacion::LineaDePrecioPara(lista, linea)) {
        linea.precio = lista.Linea(*fuente).precio;
        return std::nullopt;
    }
    if (!libro || !libroResponde) {
        return std::nullopt;
    }
    const auto precio = libro->UltimoPrecio(
        linea.material.nombre, std::u16string(cotizacion::NombreForma(linea)),
        cotizacion::TextoBase(linea.base, lista.UnidadPeso()), lista.Datos().moneda);
    if (std::holds_alternative<libro::Falla>(precio)) {
        // A book that cannot be read (a server away) is not asked at every line; saving says why.
        libroResponde = false;
        return std::nullopt;
    }
    const auto& registrado = std::get<std::optional<libro::PrecioRegistrado>>(precio);
    if (!registrado) {
        return std::nullopt;
    }
    linea.precio = registrado->precio;
    return registrado->fecha;
}

void ModeloCotizacion::Quita(int fila) {
    const auto posicion = static_cast<std::size_t>(fila);
    quitadas.push_back({fila, lista.Linea(posicion), preciosDelLibro[posicion]});
    beginRemoveRows({}, fila, fila);
    lista.Quita(posicion);
    preciosDelLibro.erase(preciosDelLibro.begin() + fila);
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
    preciosDelLibro.insert(preciosDelLibro.begin() + fila, quitada.precioDelLibro);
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
    std::swap(preciosDelLibro[static_cast<std::size_t>(fila)],
              preciosDelLibro[static_cast<std::size_t>(fila - 1)]);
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
    std::swap(preciosDelLibro[static_cast<std::size_t>(fila)],
              preciosDelLibro[static_cast<std::size_t>(fila + 1)]);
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
    abierta.FijaDatos(FechadosHoy(abierta.Datos()));
    PonLista(std::move(abierta));
    numeroDelLibro.reset();
    modificada = false;
    emit Cambiada();
}

void ModeloCotizacion::ReemplazaDelLibro(cotizacion::Cotizacion abierta, std::u16string numero) {
    PonLista(std::move(abierta));
    numeroDelLibro = std::move(numero);
    modificada = false;
    emit Cambiada();
}

void ModeloCotizacion::ReemplazaPorCopia(cotizacion::Cotizacion copia) {
    cotizacion::DatosCotizacion datos = copia.Datos();
    datos.numero.clear();
    datos.fecha = aplicacion::Fecha(QDate::currentDate());
    copia.FijaDatos(std::move(datos));
    PonLista(std::move(copia));
    numeroDelLibro.reset();
    AlCambiar();
}

void ModeloCotizacion::UsaLibro(std::unique_ptr<libro::Libro> otro) {
    libro = std::move(otro);
    libroResponde = true;
}

libro::Resultado<libro::Guardada> ModeloCotizacion::GuardaEnLibro() {
    if (!libro) {
        return libro::Falla{libro::Falla::Tipo::Escritura,
                            u"El programa no tiene libro de cotizaciones."};
    }
    const QDateTime ahora = QDateTime::currentDateTime();
    auto guardada =
        libro->Guarda(lista, numeroDelLibro, aplicacion::Fecha(ahora.date()),
                      ahora.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdU16String());
    if (const auto* hecha = std::get_if<libro::Guardada>(&guardada)) {
        cotizacion::DatosCotizacion datos = lista.Datos();
        datos.numero = hecha->numero;
        lista.FijaDatos(std::move(datos));
        numeroDelLibro = hecha->numero;
        modificada = false;
        libroResponde = true;
        emit Cambiada();
    }
    return guardada;
}

void ModeloCotizacion::PonLista(cotizacion::Cotizacion otra) {
    // A removed line is put back as it was in the list it left.
    quitadas.clear();
    beginResetModel();
    lista = std::move(otra);
    preciosDelLibro.assign(lista.Cantidad(), std::nullopt);
    endResetModel();
}

void ModeloCotizacion::AlCambiar() {
    modificada = true;
    emit Cambiada();
}

}  // namespace ventanacotizacion
