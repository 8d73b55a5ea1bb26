#include "aplicacion/vendedor.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSettings>
#include <algorithm>
#include <array>
#include <utility>

#include "aplicacion/configuracion.h"
#include "recursos/vendedor.h"

namespace aplicacion {
namespace {

const QString NombreArchivo = QStringLiteral("vendedor.ini");

// A file's value as it was written: QSettings reads a value with commas as a list of texts, a
// comma and its spaces apart.
QString Valor(const QVariant& valor) {
    return valor.userType() == QMetaType::QStringList ? valor.toStringList().join(u", ")
                                                      : valor.toString();
}

// The picture the logo's value names, its path whole; empty for none that reads as a picture.
QString Logo(const QString& valor, const QString& archivo) {
    if (valor.trimmed().isEmpty()) {
        return {};
    }
    const QString ruta = QFileInfo(archivo).dir().absoluteFilePath(valor.trimmed());
    QImageReader lector(ruta);
    return lector.canRead() && lector.size().isValid() ? ruta : QString();
}

}  // namespace

cotizacion::DatosVendedor DatosDelVendedor() {
    cotizacion::DatosVendedor vendedor = ajustes::VendedorIncorporado();
    const std::array<std::pair<const char*, std::u16string cotizacion::DatosVendedor::*>, 9> claves{
        {
            {"empresa/nombre", &cotizacion::DatosVendedor::empresa},
            {"empresa/cuit", &cotizacion::DatosVendedor::cuit},
            {"empresa/condicion_iva", &cotizacion::DatosVendedor::condicionIva},
            {"empresa/direccion", &cotizacion::DatosVendedor::direccion},
            {"empresa/telefono", &cotizacion::DatosVendedor::telefono},
            {"empresa/correo", &cotizacion::DatosVendedor::correo},
            {"empresa/web", &cotizacion::DatosVendedor::web},
            {"vendedor/nombre", &cotizacion::DatosVendedor::nombreVendedor},
            {"vendedor/correo", &cotizacion::DatosVendedor::correoVendedor},
        }};
    // From the last file looked at to the first, so that each one's keys replace those before.
    QStringList archivos = ArchivosDeConfiguracion(NombreArchivo);
    std::reverse(archivos.begin(), archivos.end());
    for (const QString& archivo : archivos) {
        if (!QFileInfo(archivo).isFile()) {
            continue;
        }
        const QSettings ajustes(archivo, QSettings::IniFormat);
        for (const auto& [clave, campo] : claves) {
            if (ajustes.contains(QLatin1String(clave))) {
                vendedor.*campo =
                    Valor(ajustes.value(QLatin1String(clave))).trimmed().toStdU16String();
            }
        }
        const QString logo = Logo(Valor(ajustes.value(QStringLiteral("empresa/logo"))), archivo);
        if (!logo.isEmpty()) {
            vendedor.logo = logo.toStdU16String();
        }
    }
    return vendedor;
}

std::optional<QString> GuardaVendedorDelUsuario(const QString& nombre, const QString& correo) {
    const QString archivo = ArchivoDeConfiguracionDelUsuario(NombreArchivo);
    const QString carpeta = QFileInfo(archivo).absolutePath();
    if (!QDir().mkpath(carpeta)) {
        return QStringLiteral("No se pudo crear la carpeta «%1».")
            .arg(QDir::toNativeSeparators(carpeta));
    }
    QSettings ajustes(archivo, QSettings::IniFormat);
    for (const auto& [clave, valor] :
         {std::pair(QStringLiteral("vendedor/nombre"), nombre.trimmed()),
          std::pair(QStringLiteral("vendedor/correo"), correo.trimmed())}) {
        if (valor.isEmpty()) {
            ajustes.remove(clave);
        } else {
            ajustes.setValue(clave, valor);
        }
    }
    ajustes.sync();
    if (ajustes.status() != QSettings::NoError) {
        return QStringLiteral(
                   "No se pudo escribir «%1»: la carpeta no permite escribir en ella o el archivo "
                   "está dañado.")
            .arg(QDir::toNativeSeparators(archivo));
    }
    return std::nullopt;
}

}  // namespace aplicacion
