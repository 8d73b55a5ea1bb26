#include "aplicacion/configuracion.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace aplicacion {

QString ArchivoDeConfiguracionDelUsuario(const QString& nombre) {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(nombre);
}

QStringList ArchivosDeConfiguracion(const QString& nombre) {
    QStringList archivos{
        ArchivoDeConfiguracionDelUsuario(nombre),
        QDir(QCoreApplication::applicationDirPath()).filePath(nombre),
    };
#ifndef Q_OS_WIN
    // Where Linux keeps a machine's settings for every user.
    archivos.append(QStringLiteral("/etc/tarelmo/") + nombre);
#endif
    return archivos;
}

}  // namespace aplicacion
