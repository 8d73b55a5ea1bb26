#include "aplicacion/ubicacionlibro.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "aplicacion/configuracion.h"

namespace aplicacion {

QStringList ArchivosDeConfiguracionDelLibro() {
    return ArchivosDeConfiguracion(QStringLiteral("libro.ini"));
}

libro::Ubicacion UbicacionDelLibro() {
    libro::Ubicacion ubicacion;
    ubicacion.archivo = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                            .filePath(QStringLiteral("libro.sqlite"))
                            .toStdU16String();
    for (const QString& archivo : ArchivosDeConfiguracionDelLibro()) {
        if (!QFileInfo::exists(archivo)) {
            continue;
        }
        QSettings ajustes(archivo, QSettings::IniFormat);
        const QString servidor = ajustes.value(QStringLiteral("libro/servidor")).toString();
        const QString otroArchivo = ajustes.value(QStringLiteral("libro/archivo")).toString();
        if (!servidor.trimmed().isEmpty()) {
            ubicacion.servidor = servidor.trimmed().toStdString();
            return ubicacion;
        }
        if (!otroArchivo.trimmed().isEmpty()) {
            // A relative name is taken from the folder of the file that names it.
            ubicacion.archivo =
                QFileInfo(archivo).dir().absoluteFilePath(otroArchivo.trimmed()).toStdU16String();
            return ubicacion;
        }
    }
    return ubicacion;
}

}  // namespace aplicacion
