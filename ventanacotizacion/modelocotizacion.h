// The quote being worked on (edicion::CotizacionAbierta, which holds its rules) as a table for the
// quote window: one row a line, the columns of cotizacion::Columnas, texts with the user's decimal
// separator, the price's cell marked where it was taken from another line or the book. A value
// typed into a cell that the quote cannot hold is refused (Rechazado) and the cell keeps its
// value. The model lives as long as the main window, which keeps it for the whole run; its
// calls pass today's date to the quote.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <memory>
#include <optional>

#include "cotizacion/cotizacion.h"
#include "cotizacion/textos.h"
#include "edicion/cotizacionabierta.h"
#include "libro/libro.h"

namespace ventanacotizacion {

class ModeloCotizacion : public QAbstractTableModel {
    Q_OBJECT

public:
    // The texts a cell may take, where it offers a choice (the price's basis): a QStringList.
    static constexpr int RolOpciones = Qt::UserRole;

    // An empty quote dated today.
    explicit ModeloCotizacion(QObject* padre = nullptr);

    const edicion::CotizacionAbierta& Abierta() const { return abierta; }
    const cotizacion::Cotizacion& Cotizacion() const { return abierta.Lista(); }
    // True when the list has lines that were never saved.
    bool SinGuardar() const { return abierta.SinGuardar(); }
    void MarcaGuardada() { abierta.MarcaGuardada(); }

    // Adds a line at the end, unless the quote cannot hold it; one without a price takes the
    // price PrecioQueToma gives.
    cotizacion::Resultado Agrega(cotizacion::LineaCotizacion linea);
    // The price a line added now would take.
    std::u16string PrecioQueToma(cotizacion::LineaCotizacion linea);
    void Quita(int fila);
    // Puts back the line removed last, where it was; its row, or -1 when none is left.
    int DeshazQuitar();
    void Sube(int fila);
    void Baja(int fila);
    // Puts the same list in another weight unit or currency in place of this one.
    void CambiaUnidad(cotizacion::Cotizacion enOtraUnidad);
    // The quote's header in place of its own, unless the quote refuses it.
    cotizacion::Resultado FijaDatos(cotizacion::DatosCotizacion datos);

    // An empty quote, with the header's defaults dated today and no number.
    void Nueva();
    // Puts a quote opened from a file in place of this one, as saved; dated today when its
    // file had no date, and the book's quote of its number if the book has it.
    void Reemplaza(cotizacion::Cotizacion abierta);
    // Puts a quote read from the book in place of this one, as saved.
    void ReemplazaDelLibro(const libro::Abierta& abierta, std::u16string numero);
    // Puts a copy of a quote in place of this one, as a new quote: no number, dated today, and
    // never saved.
    void ReemplazaPorCopia(cotizacion::Cotizacion copia);

    // The quote book the list is saved in and takes prices from; none until given.
    void UsaLibro(std::unique_ptr<libro::Libro> libro);
    libro::Libro* Libro() const { return abierta.Libro(); }
    // The quote's number in the book, when it was opened from the book or saved in it.
    std::optional<std::u16string> NumeroDelLibro() const;
    // What the user must decide before saving in the book.
    libro::Resultado<edicion::Consulta> ConsultaAntesDeGuardar();
    // Saves the quote in the book as `como` says; the list then has the book's number and
    // counts as saved.
    libro::Resultado<libro::Guardada> GuardaEnLibro(edicion::ComoGuardar como);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion,
                        int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int rol = Qt::EditRole) override;

signals:
    // A line, its order, a price, the unit, the header or the book's number changed: the totals
    // and the state are to be shown again.
    void Cambiada();
    // The text typed into a cell was refused, and why.
    void Rechazado(const QModelIndex& indice, const QString& texto, cotizacion::Rechazo rechazo);

private:
    // The lines from `fila` on have new numbers.
    void RenumeraDesde(int fila);
    // Every row and title may have changed: a list opened, a new one, another unit.
    template <typename Cambio>
    void Restablece(Cambio cambio);

    edicion::CotizacionAbierta abierta;
};

}  // namespace ventanacotizacion
