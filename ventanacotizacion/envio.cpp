/*
 * Carries out one send from start to end, each step returning early when it cannot go on. Until
 * the PDF is complete the QTemporaryDir owns its folder, so a cancelled or failed export has it
 * deleted on return. From then on the folder stays on disk, and a later send clears it away by its
 * name and age.
 */
#include "ventanacotizacion/envio.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <filesystem>

#include "aplicacion/mensajes.h"
#include "aplicacion/regional.h"
#include "aplicacion/texto.h"
#include "aplicacion/vendedor.h"
#include "cotizacion/documento.h"
#include "cotizacion/vendedor.h"
#include "sistema/correo.h"
#include "ventanacotizacion/avance.h"
#include "ventanacotizacion/documento.h"

namespace ventanacotizacion {
namespace {

const QString Titulo = QStringLiteral("Enviar por correo");
// Names the new folders and finds the old ones, so both uses must share it: folders made under
// another prefix would not be found for removal.
const QString PrefijoCarpeta = QStringLiteral("tarelmo-correo-");

// The folders of earlier sends more than a week old: their mail programs have long read them.
void QuitaCarpetasViejas() {
    const QDateTime limite = QDateTime::currentDateTime().addDays(-7);
    const QFileInfoList viejas =
        QDir(QDir::tempPath())
            .entryInfoList({PrefijoCarpeta + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& carpeta : viejas) {
        if (carpeta.lastModified() < limite) {
            // The result is not looked at: a folder that cannot be removed does not stop the send,
            // and the next one tries it again.
            QDir(carpeta.absoluteFilePath()).removeRecursively();
        }
    }
}

}  // namespace

void EnviaPorCorreo(QWidget& ventana, const cotizacion::Cotizacion& cotizacion,
                    const std::u16string& correoCliente, char16_t separador) {
    QuitaCarpetasViejas();
    const cotizacion::DatosVendedor vendedor = aplicacion::DatosDelVendedor();
    const cotizacion::DatosCotizacion& datos = cotizacion.Datos();
    // QTemporaryDir replaces the X's with characters of its own choosing, so two sends of the same
    // quote get separate folders and the PDF can keep its plain name.
    QTemporaryDir carpeta(
        QDir(QDir::tempPath()).filePath(PrefijoCarpeta + QStringLiteral("XXXXXX")));
    if (!carpeta.isValid()) {
        aplicacion::Informa(&ventana,
                            QStringLiteral("No se pudo crear una carpeta para el PDF en «%1».")
                                .arg(QDir::toNativeSeparators(QDir::tempPath())),
                            Titulo);
        return;
    }
    const QString nombre = aplicacion::Texto(cotizacion::NombreDeArchivo(datos, u"pdf"));
    const QString ruta = carpeta.filePath(nombre);
    // A cancelled export ends without a box, while a failed one names the path. Both return with
    // the folder still set to be removed.
    switch (ExportaPdf(
        ventana, Titulo,
        DocumentoHtml(cotizacion, vendedor, separador, aplicacion::SeparadorDeMiles()), ruta)) {
        case FinImpresion::Cancelada:
            return;
        case FinImpresion::Fallida:
            aplicacion::Informa(
                &ventana,
                QStringLiteral("No se pudo escribir «%1».").arg(QDir::toNativeSeparators(ruta)),
                Titulo);
            return;
        case FinImpresion::Completa:
            break;
    }
    // The mail program reads the PDF once the message is sent, after this call.
    carpeta.setAutoRemove(false);

    std::u16string para = QString::fromStdU16String(correoCliente).trimmed().toStdU16String();
    if (!cotizacion::PareceCorreo(para)) {
        para.clear();  // the user types it into the mail program
    }
    // Override cursors stack, so this one is taken off right after the call, before a box can
    // appear under it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const sistema::ResultadoCorreo resultado = sistema::EnviaCorreo(
        std::filesystem::path(ruta.toStdU16String()), para,
        cotizacion::AsuntoDeCorreo(datos, vendedor), cotizacion::CuerpoDeCorreo(datos, vendedor),
        static_cast<std::uintptr_t>(ventana.window()->winId()));
    QApplication::restoreOverrideCursor();
    // Only SinPrograma leads to the attach-by-hand route below; every other state ends here
    // without a box.
    if (resultado.estado != sistema::ResultadoCorreo::Estado::SinPrograma) {
        return;
    }
    aplicacion::Informa(
        &ventana,
        QStringLiteral("No se pudo abrir un programa de correo: %1.\n\nEl PDF «%2» está en la "
                       "carpeta que se abre ahora; adjúntelo a un mensaje a mano.")
            .arg(aplicacion::Texto(resultado.motivo), nombre),
        Titulo);
    QDesktopServices::openUrl(QUrl::fromLocalFile(carpeta.path()));
}

}  // namespace ventanacotizacion
