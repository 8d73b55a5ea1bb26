#include "ventanacotizacion/avance.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLocale>
#include <QPdfWriter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QThread>
#include <atomic>
#include <memory>

#include "ventanacotizacion/documento.h"

namespace ventanacotizacion {
namespace {

// A progress dialog that stays open after a cancel until the print has stopped: its button,
// Escape and the close box only ask the print to stop, and it then says it is stopping.
class DialogoAvance : public QProgressDialog {
public:
    DialogoAvance(QWidget& ventana, const QString& titulo, std::atomic<bool>& cancelada)
        : QProgressDialog(&ventana),
          cancelar(new QPushButton(QStringLiteral("Cancelar"), this)),
          cancelada(cancelada) {
        setWindowTitle(titulo);
        setWindowModality(Qt::WindowModal);
        setLabelText(QStringLiteral("Preparando el documento…"));
        setCancelButton(cancelar);
        setRange(0, 0);
        setAutoReset(false);
        setAutoClose(false);
        // In place of QProgressDialog's own cancel, which hides the dialog at once.
        disconnect(this, &QProgressDialog::canceled, this, nullptr);
        connect(this, &QProgressDialog::canceled, this, &DialogoAvance::Cancela);
    }

    // Before page `pagina` of `paginas`; 0 pages while the document is being laid out.
    void MuestraPagina(int pagina, int paginas) {
        if (cancelada || paginas == 0) {
            return;
        }
        setLabelText(QStringLiteral("Página %1 de %2…").arg(pagina).arg(paginas));
        setRange(0, paginas);
        setValue(pagina - 1);
    }

    void reject() override { emit canceled(); }

private:
    void Cancela() {
        cancelada = true;
        setLabelText(QStringLiteral("Cancelando…"));
        cancelar->setEnabled(false);
    }

    QPushButton* cancelar;
    std::atomic<bool>& cancelada;
};

}  // namespace

FinImpresion ImprimeConAvance(QWidget& ventana, const QString& titulo, const QString& html,
                              QPagedPaintDevice& dispositivo, std::chrono::milliseconds espera) {
    std::atomic<bool> cancelada = false;
    DialogoAvance dialogo(ventana, titulo, cancelada);
    const SigueImprimiendo sigue = [&dialogo, &cancelada](int pagina, int paginas) {
        QMetaObject::invokeMethod(
            &dialogo, [&dialogo, pagina, paginas] { dialogo.MuestraPagina(pagina, paginas); },
            Qt::QueuedConnection);
        return !cancelada;
    };
    FinImpresion fin = FinImpresion::Fallida;
    const std::unique_ptr<QThread> hilo(
        QThread::create([&] { fin = ImprimePorPaginas(html, dispositivo, sigue); }));
    hilo->start();

    // Until the dialog shows, the window's thread waits, so that nothing reaches the windows
    // while they are not yet blocked.
    if (!hilo->wait(QDeadlineTimer(espera))) {
        QEventLoop bucle;
        QObject::connect(hilo.get(), &QThread::finished, &bucle, &QEventLoop::quit);
        dialogo.show();
        bucle.exec();
        // The loop also ends early when the program is asked to end: the print stops then.
        if (!hilo->isFinished()) {
            cancelada = true;
        }
        hilo->wait();
    }
    return fin;
}

FinImpresion ExportaPdf(QWidget& ventana, const QString& titulo, const QString& html,
                        const QString& ruta, std::chrono::milliseconds espera) {
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly)) {
        return FinImpresion::Fallida;
    }
    QPdfWriter pdf(&archivo);
    pdf.setPageSize(QPageSize(PapelPorOmision(QLocale())));
    pdf.setCreator(QStringLiteral("Tarelmo"));
    const FinImpresion fin = ImprimeConAvance(ventana, titulo, html, pdf, espera);
    // Without a commit the temporary file goes away with `archivo`.
    if (fin == FinImpresion::Completa && !archivo.commit()) {
        return FinImpresion::Fallida;
    }
    return fin;
}

}  // namespace ventanacotizacion
