// The quote window "Cotización" (layout in ventanacotizacion.ui): the lines added from the
// calculator with their prices and amounts, the totals, and the buttons that reorder and remove
// lines, copy the table, save, open, print and export it. It opens beside the main window and
// blocks nothing; closing it only hides it, since the list belongs to the main window's model.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "ventanacotizacion/modelocotizacion.h"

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
    // Shows it with the last line in view, leaving the active window as it is.
    void MuestraUltimaLinea();

    // When the list has lines never saved, asks whether to save them: true when they were
    // saved or the user chose not to, false when the user cancelled or the saving failed.
    bool GuardaSiHaceFalta();
    // The same question when the program must end anyway: save them or let them go.
    void GuardaAntesDeTerminar();

private:
    // Asks whether to save the lines never saved, with a "Cancelar" button when `cancelable`;
    // true when they were saved or let go.
    bool PreguntaSiGuardar(bool cancelable);
    void MuestraTotales();
    void AlRechazar(const QModelIndex& indice);
    int FilaActual() const;
    void Selecciona(int fila);

    void Subir();
    void Bajar();
    void Quitar();
    void CopiarTabla();
    bool Guardar();
    void Abrir();
    void Imprimir();
    void ExportarPdf();

    // The folder the last file was saved in or opened from, where the next dialog starts.
    QString Carpeta() const;

    std::unique_ptr<Ui::VentanaCotizacion> ui;
    ModeloCotizacion& modelo;
    QString ultimoArchivo;
    bool colocada = false;  // placed beside its main window once
};

}  // namespace ventanacotizacion
