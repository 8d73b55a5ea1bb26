#include "ventanacotizacion/documento.h"

#include <QLocale>
#include <QStringView>

#include "cotizacion/textos.h"
#include "recursos/ajustes.h"

namespace ventanacotizacion {
namespace {

using cotizacion::Columna;

QString Html(const std::u16string& texto) {
    return QStringView(texto).toString().toHtmlEscaped();
}

QString Celda(const QString& etiqueta, const QString& texto, Columna columna) {
    const bool numero =
        columna != Columna::Material && columna != Columna::Forma && columna != Columna::Medidas;
    return QStringLiteral("<%1 align=\"%2\">%3</%1>")
        .arg(etiqueta, numero ? QStringLiteral("right") : QStringLiteral("left"), texto);
}

}  // namespace

QString DocumentoHtml(const cotizacion::Cotizacion& cotizacion, char16_t separador,
                      const QDate& fecha) {
    QString html = QStringLiteral("<html><body>");
    html += QStringLiteral("<h2>%1</h2>")
                .arg(QString::fromUtf8(ajustes::NombreFabricante).toHtmlEscaped());
    html += QStringLiteral("<p>%1 &nbsp; %2</p>")
                .arg(QString::fromUtf8(ajustes::LineaTelefono).toHtmlEscaped(),
                     QString::fromUtf8(ajustes::DireccionCorreo).toHtmlEscaped());
    html += QStringLiteral("<h3>Cotización</h3>");
    html +=
        QStringLiteral("<p>Fecha: %1</p>")
            .arg(
                QLocale(QLocale::Spanish).toString(fecha, QStringLiteral("d 'de' MMMM 'de' yyyy")));

    html += QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr>");
    for (const Columna columna : cotizacion::Columnas) {
        html += Celda(QStringLiteral("th"),
                      Html(cotizacion::Encabezado(columna, cotizacion.UnidadPeso())), columna);
    }
    html += QStringLiteral("</tr>");
    for (std::size_t fila = 0; fila < cotizacion.Cantidad(); ++fila) {
        html += QStringLiteral("<tr>");
        for (const Columna columna : cotizacion::Columnas) {
            html += Celda(QStringLiteral("td"),
                          Html(cotizacion::Celda(cotizacion, fila, columna, separador)), columna);
        }
        html += QStringLiteral("</tr>");
    }
    const cotizacion::Totales totales = cotizacion.Suma();
    html += QStringLiteral("<tr>");
    for (const Columna columna : cotizacion::Columnas) {
        html += Celda(QStringLiteral("th"),
                      Html(cotizacion::CeldaTotal(totales, columna, separador)), columna);
    }
    html += QStringLiteral("</tr></table>");

    html += QStringLiteral(
        "<p>Los pesos son teóricos: se calculan con las medidas indicadas y el peso específico "
        "de cada material, y el peso real puede diferir.</p>");
    return html + QStringLiteral("</body></html>");
}

}  // namespace ventanacotizacion
