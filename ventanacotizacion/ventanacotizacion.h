// The quote window "Cotización" (layout in ventanacotizacion.ui): on one page the lines added
// from the calculator with their prices, terms and amounts and the totals with IVA, on another
// the quote's header and conditions, and the buttons that reorder and remove lines, copy the
// table, save, open, print and export it. Delete removes the chosen line,
// Ctrl+Z puts the last one removed back, Escape closes the window. It first opens beside the
// main window, then where and as large as it was left; it blocks nothing, and closing it only
// hides it, since the list belongs to the main window's model.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "ventanacotizacion/modelocotizacion.h"

class QTimer;

namespace ventanalibro {
class VentanaLibro;
}

namespace Ui {
class VentanaCotizacion;
}

namespace ventanacotizacion {

class VentanaCotizacion : public QWidget {
    Q_OBJECT

public:
    // A window over `modelo`, which must outlive it; a window of `padre`'s, shown on its own.
    VentanaCotizacion(ModeloCotizacion& modelo, QWidget* padre);
    ~VentanaCotizacion() override;

    // Shows the window in front and active.
    void Muestra();
    // Shows the window with its lines' page, the focus on the table.
    void MuestraLineas();
    // Starts an empty quote, once the unsaved lines are saved or let go.
    void NuevaCotizacion();
    // Chooses the last line and brings it into view.
    void SeleccionaUltimaLinea();
    // Shows the window "Libro de cotizaciones", over the list's book.
    void MuestraLibro();

    // Where a window of `tamanio` (its frame included) opens beside `principal` on `pantalla`:
    // to its right, else to its left, else on the side with more room, narrowed to that room
    // down to `anchoMinimo`; level with its top, within the screen.
    static QRect LugarJuntoA(const QRect& principal, QSize tamanio, int anchoMinimo,
                             const QRect& pantalla);

    // When the list has lines never saved, asks whether to save them: true when they were
    // saved or the user chose not to, false when the user cancelled or the saving failed.
    bool GuardaSiHaceFalta();
    // The same question when the program must end anyway: save them or let them go.
    void GuardaAntesDeTerminar();

signals:
    // The quote was saved in the book.
    void GuardadaEnLibro();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    // Asks whether to save the lines never saved, with a "Cancelar" button when `cancelable`;
    // true when they were saved or let go.
    bool PreguntaSiGuardar(bool cancelable);
    void MuestraTotales();
    // Fills the header's fields from the quote.
    void MuestraDatos();
    // Warns under the tax number of a CUIT whose check digit is wrong.
    void MuestraAvisoCuit();
    // Gives the quote the header's fields as they are; a value it refuses is named, and the
    // fields show the quote's again.
    void TomaDatos();
    void AlRechazar(const QModelIndex& indice, const QString& texto, cotizacion::Rechazo rechazo);
    // The list's weight unit chosen in its list; asks what to do with the prices, if any.
    void CambiaUnidad(int unidad);
    // Asks what to do with the prices on changing to `unidad`, showing what each choice does to
    // the total: the list in that unit as chosen, or nothing when the user cancels.
    std::optional<std::variant<cotizacion::Cotizacion, cotizacion::Rechazo>> PreguntaPorPrecios(
        int unidad);
    // Sizes the rows in view to their contents.
    void AjustaFilasALaVista();
    // Places the window beside the main window the first time it shows.
    void ColocaJuntoALaPrincipal();
    int FilaActual() const;
    void Selecciona(int fila);

    void Subir();
    void Bajar();
    void Quitar();
    void DeshacerQuitar();
    void CopiarTabla();
    bool Guardar();
    // Saves the quote in the book, asking first what the quote's state asks (another customer,
    // a newer revision in the book, a file's number); a failure is named and the quote stays as
    // it was, unsaved.
    bool GuardarEnLibro();
    // How the user wants the quote saved, after the question `consulta` asks if any; nothing
    // when the user cancelled.
    std::optional<edicion::ComoGuardar> PreguntaComoGuardar(const edicion::Consulta& consulta);
    // Says which of the book's quotes this is, or that it is a new one.
    void MuestraEstadoEnLibro();
    // The customers the book remembers, read the first time the header's page shows.
    void LeeClientes();
    // Fills the tax number and contact of the customer chosen from the completion list.
    void CompletaCliente(const QString& nombre);
    // A quote of the book, or a new one copied from it, in place of the list, once the list's
    // unsaved lines are saved or let go.
    void AbreDelLibro(const libro::Abierta& abierta, const QString& numero);
    void DuplicaDelLibro(const cotizacion::Cotizacion& copia);
    void Abrir();
    // Before the quotation goes out (printed, exported, sent): a quote never saved in the book
    // has no number, and one with unsaved changes is not what its number holds; the user may
    // save it first. False when the user cancelled or the save failed.
    bool ListaParaSalir(const QString& titulo);
    // The file name a document of the quote is offered under, in the last folder used:
    // "2026-0001 Metalúrgica Núñez.pdf".
    QString NombrePropuesto(std::u16string_view extension) const;
    void Imprimir();
    void ExportarPdf();
    void ExportarExcel();
    void EnviarPorCorreo();

    // The folder the last file was saved in or opened from, where the next dialog starts.
    QString Carpeta() const;

    std::unique_ptr<Ui::VentanaCotizacion> ui;
    ModeloCotizacion& modelo;
    QString ultimoArchivo;
    std::optional<QRect> lugar;       // where the window was when it was last closed
    QTimer* ajusteDeFilas = nullptr;  // sizes the rows in view
    ventanalibro::VentanaLibro* ventanaLibro = nullptr;  // made when first shown
    std::vector<libro::Cliente> clientes;
    bool clientesLeidos = false;
};

}  // namespace ventanacotizacion
