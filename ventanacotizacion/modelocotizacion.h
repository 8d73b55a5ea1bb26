// The quote list as a table for the quote window: one row a line, the columns of
// cotizacion::Columnas, texts with the user's decimal separator. The pieces, the price and its
// basis, the cuts, their price, the discount and the note are typed in their cells; a value the
// quote cannot hold is refused (Rechazado) and the cell keeps its value. The quote's header is
// set as a whole. Removed lines can be put back, the last first. The list lives as long as the
// model, which the main window keeps for the whole run.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "cotizacion/cotizacion.h"
#include "cotizacion/textos.h"
#include "libro/libro.h"

namespace ventanacotizacion {

class ModeloCotizacion : public QAbstractTableModel {
    Q_OBJECT

public:
    // The texts a cell may take, where it offers a choice (the price's basis): a QStringList.
    static constexpr int RolOpciones = Qt::UserRole;

    // An empty list dated today.
    explicit ModeloCotizacion(QObject* padre = nullptr);

    const cotizacion::Cotizacion& Cotizacion() const { return lista; }
    // True when the list has lines that were never saved.
    bool SinGuardar() const { return modificada && lista.Cantidad() > 0; }
    void MarcaGuardada() { modificada = false; }

    // Adds a line at the end, unless the quote cannot hold it. A line without a price takes one
    // as TomaPrecio says.
    cotizacion::Resultado Agrega(cotizacion::LineaCotizacion linea);
    // The price a line added now would take.
    std::u16string PrecioQueToma(cotizacion::LineaCotizacion linea);
    void Quita(int fila);
    // Puts back the line removed last, where it was; its row, or -1 when none is left.
    int DeshazQuitar();
    void Sube(int fila);
    void Baja(int fila);
    // Puts the same list in another weight unit (cotizacion::Cotizacion::EnUnidad) in place of
    // this one.
    void CambiaUnidad(cotizacion::Cotizacion enOtraUnidad);
    // Puts an opened list in place of this one, as saved; dated today when its file had no date.
    void Reemplaza(cotizacion::Cotizacion abierta);
    // The quote's header in place of its own, unless the quote refuses it.
    cotizacion::Resultado FijaDatos(cotizacion::DatosCotizacion datos);

    // The quote book the list is saved in and takes the last prices from; none until given.
    void UsaLibro(std::unique_ptr<libro::Libro> libro);
    libro::Libro* Libro() const { return libro.get(); }
    // The quote's number in the book, when it was opened from the book or saved in it.
    const std::optional<std::u16string>& NumeroDelLibro() const { return numeroDelLibro; }
    // Puts a quote read from the book in place of this one, as saved.
    void ReemplazaDelLibro(cotizacion::Cotizacion abierta, std::u16string numero);
    // Puts a copy of a quote in place of this one, as a new quote: no number, dated today, and
    // never saved.
    void ReemplazaPorCopia(cotizacion::Cotizacion copia);
    // Saves the quote in the book, with the next number or, for one of the book, as its next
    // revision; the list then has the book's number and counts as saved.
    libro::Resultado<libro::Guardada> GuardaEnLibro();

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion,
                        int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int rol = Qt::EditRole) override;

signals:
    // A line, its order, a price, the unit or the header changed: the totals are to be shown
    // again.
    void Cambiada();
    // The text typed into a cell was refused, and why.
    void Rechazado(const QModelIndex& indice, const QString& texto, cotizacion::Rechazo rechazo);

private:
    // The text typed into line `fila`'s cell of `columna`, given to the quote.
    cotizacion::Resultado Fija(std::size_t fila, cotizacion::Columna columna,
                               const std::u16string& texto);
    void AlCambiar();
    // The lines from `fila` on have new numbers.
    void RenumeraDesde(int fila);
    // Puts `otra` in place of the list, with no line to put back.
    void PonLista(cotizacion::Cotizacion otra);

    // A line added without a price per weight takes that of a line of the list
    // (cotizacion::LineaDePrecioPara), or else the book's last price for its material, shape
    // and basis in the quote's currency; the day the book's price was saved, or nothing.
    std::optional<std::chrono::year_month_day> TomaPrecio(cotizacion::LineaCotizacion& linea);

    struct Quitada {
        int fila;
        cotizacion::LineaCotizacion linea;
        std::optional<std::chrono::year_month_day> precioDelLibro;
    };

    cotizacion::Cotizacion lista;
    std::vector<Quitada> quitadas;  // the last removed at the back
    bool modificada = false;
    std::unique_ptr<libro::Libro> libro;
    bool libroResponde = true;  // false after the book failed to give a price: no more tries
    std::optional<std::u16string> numeroDelLibro;
    // For each row, the day of the book's price its line took while nobody changed it.
    std::vector<std::optional<std::chrono::year_month_day>> preciosDelLibro;
};

}  // namespace ventanacotizacion
