#include "ventanacotizacion/archivo.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringView>
#include <algorithm>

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

std::variant<cotizacion::Cotizacion, cotizacion::LineaIlegible, SinAcceso> AbreCsv(
    const QString& ruta) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) {
        return SinAcceso{};
    }
    const QByteArray bytes = archivo.readAll();
    if (archivo.error() != QFileDevice::NoError) {
        return SinAcceso{};
    }
    // The byte-order mark is left out of the text; a byte that is not UTF-8 reads as U+FFFD.
    QStringDecoder decodificador(QStringConverter::Utf8);
    const QString texto = decodificador(bytes);
    auto leida = cotizacion::LeeCsv(texto.toStdU16String());
    if (decodificador.hasError()) {
        // The first line that is not UTF-8, unless a line before it cannot be read either.
        std::size_t primera = PrimeraLineaNoUtf8(bytes);
        if (const auto* ilegible = std::get_if<cotizacion::LineaIlegible>(&leida)) {
            primera = std::min(primera, ilegible->numero);
        }
        return cotizacion::LineaIlegible{primera};
    }
    if (auto* ilegible = std::get_if<cotizacion::LineaIlegible>(&leida)) {
        return *ilegible;
    }
    return std::move(std::get<cotizacion::Cotizacion>(leida));
}

}  // namespace ventanacotizacion
