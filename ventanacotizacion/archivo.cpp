#include "ventanacotizacion/archivo.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringView>

#include "cotizacion/textos.h"

namespace ventanacotizacion {
namespace {

// The number, from 1, of the first line that is not UTF-8.
std::size_t PrimeraLineaNoUtf8(const QByteArray& bytes) {
    std::size_t numero = 1;
    for (const QByteArray& linea : bytes.split('\n')) {
        QStringDecoder decodificador(QStringConverter::Utf8);
        const QString texto = decodificador(linea);
        if (decodificador.hasError()) {
            return numero;
        }
        ++numero;
    }
    return numero;
}

}  // namespace

bool GuardaCsv(const QString& ruta, const cotizacion::Cotizacion& cotizacion,
               char16_t separadorDecimal) {
    const std::u16string texto = cotizacion::EscribeCsv(cotizacion, separadorDecimal);
    QStringEncoder codificador(QStringConverter::Utf8, QStringConverter::Flag::WriteBom);
    const QByteArray bytes = codificador.encode(QStringView(texto));
    QSaveFile archivo(ruta);
    return archivo.open(QIODevice::WriteOnly) && archivo.write(bytes) == bytes.size() &&
           archivo.commit();
}

std::variant<cotizacion::CsvLeido, cotizacion::CsvRechazado, SinAcceso> AbreCsv(
    const QString& ruta) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) {
        return SinAcceso{};
    }
    const QByteArray bytes = archivo.readAll();
    if (archivo.error() != QFileDevice::NoError) {
        return SinAcceso{};
    }
    // The byte-order mark, where there is one, is left out of the text.
    QStringDecoder decodificador(QStringConverter::Utf8);
    const QString texto = decodificador(bytes);
    if (decodificador.hasError()) {
        return cotizacion::CsvRechazado{0, u"el archivo no es texto UTF-8: la línea " +
                                               cotizacion::Entero(PrimeraLineaNoUtf8(bytes)) +
                                               u" tiene letras escritas en otra codificación"};
    }
    auto leida = cotizacion::LeeCsv(texto.toStdU16String());
    if (auto* rechazado = std::get_if<cotizacion::CsvRechazado>(&leida)) {
        return std::move(*rechazado);
    }
    return std::move(std::get<cotizacion::CsvLeido>(leida));
}

}  // namespace ventanacotizacion
