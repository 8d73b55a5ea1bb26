#include "ventanalibro/modeloprecios.h"

#include <QColor>
#include <QFont>
#include <array>

#include "aplicacion/regional.h"
#include "aplicacion/texto.h"
#include "cotizacion/linea.h"
#include "ventanalibro/textos.h"

namespace ventanalibro {
namespace {

using aplicacion::Texto;

constexpr std::array<const char16_t*, ModeloPrecios::CantColumnas> Titulos{
    u"Material", u"Forma", u"Medida", u"Base", u"Moneda", u"Precio", u"Fecha", u"Cotización",
};

// Grey that still reads on white (contrast above 4.5:1).
const QColor GrisAntiguo(0x6e, 0x6e, 0x6e);

}  // namespace

ModeloPrecios::ModeloPrecios(QObject* padre) : QAbstractTableModel(padre) {}

void ModeloPrecios::Pon(std::vector<libro::PrecioRegistrado> nuevos,
                        std::chrono::year_month_day dia) {
    beginResetModel();
    precios = std::move(nuevos);
    hoy = dia;
    endResetModel();
}

int ModeloPrecios::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : static_cast<int>(precios.size());
}

int ModeloPrecios::columnCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : CantColumnas;
}

QVariant ModeloPrecios::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid()) {
        return {};
    }
    const libro::PrecioRegistrado& precio = precios[static_cast<std::size_t>(indice.row())];
    const bool antiguo = PrecioAntiguo(precio.fecha, hoy);
    switch (rol) {
        case Qt::DisplayRole:
            switch (indice.column()) {
                case Material:
                    return Texto(precio.material);
                case Forma:
                    return Texto(precio.forma);
                case Medida:
                    return Texto(precio.medida);
                case Base:
                    return Texto(precio.base);
                case Moneda:
                    return Texto(precio.moneda);
                case Precio:
                    return Texto(
                        cotizacion::ConSeparador(precio.precio, aplicacion::SeparadorDecimal()));
                case Fecha:
                    return Texto(FechaCorta(precio.fecha));
                case Cotizacion:
                    return Texto(precio.numero);
                default:
                    return {};
            }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(
                Qt::AlignVCenter | (indice.column() == Precio ? Qt::AlignRight : Qt::AlignLeft));
        case Qt::ForegroundRole:
            return antiguo ? QVariant(GrisAntiguo) : QVariant();
        case Qt::FontRole: {
            if (!antiguo) {
                return {};
            }
            QFont letra;
            letra.setItalic(true);
            return letra;
        }
        case Qt::ToolTipRole:
            if (indice.column() == Medida && precio.medida.empty()) {
                return QStringLiteral(
                    "Precio guardado sin su medida, por una versión anterior "
                    "del programa");
            }
            return antiguo ? QStringLiteral("Precio de hace más de %1 días").arg(DiasPrecioReciente)
                           : QVariant();
        default:
            return {};
    }
}

QVariant ModeloPrecios::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole || seccion < 0 ||
        seccion >= CantColumnas) {
        return QAbstractTableModel::headerData(seccion, orientacion, rol);
    }
    return Texto(Titulos[static_cast<std::size_t>(seccion)]);
}

}  // namespace ventanalibro
