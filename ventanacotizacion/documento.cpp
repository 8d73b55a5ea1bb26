#include "ventanacotizacion/documento.h"

#include <QImageReader>
#include <QUrl>
#include <algorithm>
#include <array>
#include <span>

#include "aplicacion/texto.h"
#include "aplicacion/vendedor.h"
#include "cotizacion/documento.h"
#include "cotizacion/moneda.h"
#include "cotizacion/textos.h"
#include "numeros/unidades.h"

namespace ventanacotizacion {
namespace {

using cotizacion::Columna;

QString Html(std::u16string_view texto) {
    return aplicacion::Texto(texto).toHtmlEscaped();
}

// A text of several lines with its line ends kept.
QString HtmlDeLineas(const std::u16string& texto) {
    return Html(texto).replace(u'\n', QStringLiteral("<br>"));
}

// The letterhead's logo and its width in pixels: the seller's picture, at the shipped logo's
// height and at most three times as wide, or the shipped logo.
std::pair<QString, int> Logo(const cotizacion::DatosVendedor& vendedor) {
    constexpr int Alto = 57;
    constexpr int AnchoMaximo = 3 * Alto;
    const QString ruta = aplicacion::Texto(vendedor.logo);
    const QSize tamanio = ruta.isEmpty() ? QSize() : QImageReader(ruta).size();
    if (tamanio.isEmpty()) {
        return {QStringLiteral("<img src=\":/recursos/logo.png\" width=\"56\" height=\"57\">"), 56};
    }
    const QSize enPagina = tamanio.scaled(AnchoMaximo, Alto, Qt::KeepAspectRatio);
    return {QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
                .arg(QUrl::fromLocalFile(ruta).toString(QUrl::FullyEncoded).toHtmlEscaped())
                .arg(enPagina.width())
                .arg(enPagina.height()),
            enPagina.width()};
}

// The seller's letterhead: its logo, name and contact lines, beside the quote's number, date
// and validity, which keep two fifths of the width.
QString Membrete(const cotizacion::DatosCotizacion& datos,
                 const cotizacion::DatosVendedor& vendedor) {
    QString cotizacion = datos.numero.empty()
                             ? QStringLiteral("COTIZACIÓN")
                             : QStringLiteral("COTIZACIÓN N.º %1").arg(Html(datos.numero));
    cotizacion = QStringLiteral("<span style=\"font-size:15pt; font-weight:bold;\">%1</span>")
                     .arg(cotizacion);
    if (datos.fecha.ok()) {
        cotizacion += QStringLiteral("<br>Fecha: %1<br>Válida hasta el %2")
                          .arg(Html(cotizacion::FechaEnPalabras(datos.fecha)),
                               Html(cotizacion::FechaEnPalabras(datos.ValidaHasta())));
    }
    QString empresa = QStringLiteral("<span style=\"font-size:15pt; font-weight:bold;\">%1</span>")
                          .arg(Html(vendedor.empresa));
    for (const std::u16string& linea : cotizacion::LineasDeContacto(vendedor)) {
        empresa += QStringLiteral("<br>") + Html(linea);
    }
    const auto [logo, ancho] = Logo(vendedor);
    return QStringLiteral(
               "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
               "<td width=\"%1\">%2</td><td>%3</td>"
               "<td width=\"40%\" align=\"right\">%4</td></tr></table>")
        .arg(QString::number(ancho + 8), logo, empresa, cotizacion);
}

// Rows of a small table of labels and values, those with a value; empty when none has one.
QString Renglones(std::span<const std::pair<const char*, const std::u16string*>> renglones) {
    QString html;
    for (const auto& [titulo, valor] : renglones) {
        if (!valor->empty()) {
            html += QStringLiteral("<tr><td><b>%1:</b></td><td>%2</td></tr>")
                        .arg(QString::fromUtf8(titulo), HtmlDeLineas(*valor));
        }
    }
    if (html.isEmpty()) {
        return {};
    }
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">%1</table>").arg(html);
}

// The seller's tax number, IVA condition and address, and the salesperson, those given.
QString Vendedor(const cotizacion::DatosVendedor& vendedor) {
    const std::array<std::pair<const char*, const std::u16string*>, 5> renglones{{
        {"CUIT", &vendedor.cuit},
        {"Condición de IVA", &vendedor.condicionIva},
        {"Domicilio", &vendedor.direccion},
        {"Vendedor", &vendedor.nombreVendedor},
        {"Correo", &vendedor.correoVendedor},
    }};
    return Renglones(renglones);
}

// The customer's name, tax number, contact and reference, those given.
QString Cliente(const cotizacion::DatosCotizacion& datos) {
    const std::array<std::pair<const char*, const std::u16string*>, 4> renglones{{
        {"Cliente", &datos.cliente},
        {"CUIT / NIF / RFC", &datos.identificacionFiscal},
        {"Atención", &datos.atencion},
        {"Su referencia", &datos.referenciaCliente},
    }};
    return Renglones(renglones);
}

// The customer on the left and the seller's block on the right, either alone where the other
// has nothing.
QString ClienteYVendedor(const cotizacion::DatosCotizacion& datos,
                         const cotizacion::DatosVendedor& vendedor) {
    const QString cliente = Cliente(datos);
    const QString deVendedor = Vendedor(vendedor);
    if (cliente.isEmpty() && deVendedor.isEmpty()) {
        return {};
    }
    return QStringLiteral(
               "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
               "<td width=\"55%\" valign=\"top\">%1</td><td valign=\"top\">%2</td>"
               "</tr></table>")
        .arg(cliente, deVendedor);
}

// The document's columns: each line's description gathers its material, shape, dimensions and
// note; its price says what it is per, its cuts their price.
enum class Parte { Item, Descripcion, Piezas, Peso, Precio, Cortes, Descuento, Importe };
constexpr std::array<Parte, 8> Partes{Parte::Item,      Parte::Descripcion, Parte::Piezas,
                                      Parte::Peso,      Parte::Precio,      Parte::Cortes,
                                      Parte::Descuento, Parte::Importe};

// The quote's column a part shows first, which gives its title and whether it is a number.
Columna ColumnaDe(Parte parte) {
    constexpr std::array<Columna, Partes.size()> Columnas{
        Columna::Numero, Columna::Material, Columna::Piezas,    Columna::Peso,
        Columna::Precio, Columna::Cortes,   Columna::Descuento, Columna::Importe,
    };
    return Columnas[static_cast<std::size_t>(parte)];
}

QString Titulo(Parte parte, const cotizacion::Cotizacion& cotizacion) {
    switch (parte) {
        case Parte::Item:
            return QStringLiteral("Ítem");
        case Parte::Descripcion:
            return QStringLiteral("Descripción");
        case Parte::Descuento:
            return QStringLiteral("Desc.");
        default:
            return Html(cotizacion::Encabezado(ColumnaDe(parte), cotizacion));
    }
}

QString Descripcion(const cotizacion::LineaCotizacion& linea, const QString& forma,
                    const QString& medidas) {
    QStringList codigos;
    if (!linea.material.uns.empty()) {
        codigos.append(QStringLiteral("UNS ") + Html(linea.material.uns));
    }
    if (!linea.material.wnr.empty()) {
        codigos.append(QStringLiteral("W.Nr. ") + Html(linea.material.wnr));
    }
    QString html = QStringLiteral("<b>%1</b>").arg(Html(linea.material.nombre));
    if (!codigos.isEmpty()) {
        html += QStringLiteral(" (%1)").arg(codigos.join(QStringLiteral(", ")));
    }
    html += QStringLiteral("<br>%1: %2").arg(forma, medidas);
    if (!linea.nota.empty()) {
        html += QStringLiteral("<br><i>%1</i>").arg(Html(linea.nota));
    }
    return html;
}

QString Celda(Parte parte, const cotizacion::Cotizacion& cotizacion, std::size_t fila,
              char16_t separador, char16_t agrupador) {
    const auto celda = [&](Columna columna) {
        return Html(cotizacion::Celda(cotizacion, fila, columna, separador, agrupador));
    };
    const cotizacion::LineaCotizacion& linea = cotizacion.Linea(fila);
    switch (parte) {
        case Parte::Item:
            return celda(Columna::Numero);
        case Parte::Descripcion:
            return Descripcion(linea, celda(Columna::Forma),
                               Html(cotizacion::MedidasEnDocumento(linea, separador)));
        case Parte::Piezas:
            return celda(Columna::Piezas);
        case Parte::Peso:
            return celda(Columna::Peso);
        case Parte::Precio:
            if (linea.precio.empty()) {
                return {};
            }
            if (linea.base == cotizacion::Base::Metro) {
                // "60 m" kept on one line.
                return Html(cotizacion::MetrosPorPrecio(linea, separador, agrupador))
                    .replace(QStringLiteral(" m "), QStringLiteral("&nbsp;m "));
            }
            return celda(Columna::Precio) + QStringLiteral("<br>") + celda(Columna::Base);
        case Parte::Cortes:
            if (linea.cortes == u"0") {
                return {};
            }
            return linea.precioCorte.empty() ? celda(Columna::Cortes)
                                             : celda(Columna::Cortes) + QStringLiteral(" × ") +
                                                   celda(Columna::PrecioCorte);
        case Parte::Descuento:
            return linea.descuento == u"0" ? QString() : celda(Columna::Descuento) + " %";
        case Parte::Importe:
            return celda(Columna::Importe);
    }
    return {};
}

QString Tabla(const cotizacion::Cotizacion& cotizacion, char16_t separador, char16_t agrupador) {
    const auto alineacion = [](Parte parte) {
        return cotizacion::EsNumerica(ColumnaDe(parte)) ? QStringLiteral("right")
                                                        : QStringLiteral("left");
    };
    // Each column's share of the page: the numbers' fit a weight of six figures, the
    // description takes the rest.
    const auto ancho = [](Parte parte) {
        constexpr std::array<int, Partes.size()> Porcentajes{7, 30, 9, 10, 11, 10, 9, 14};
        return QStringLiteral(" width=\"%1%\"").arg(Porcentajes[static_cast<std::size_t>(parte)]);
    };
    QString html = QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"1\" "
        "style=\"border-collapse: collapse; border-color: #808080;\"><thead><tr>");
    for (const Parte parte : Partes) {
        html += QStringLiteral("<th align=\"%1\"%2 bgcolor=\"#e8e8e8\">%3</th>")
                    .arg(alineacion(parte), ancho(parte), Titulo(parte, cotizacion));
    }
    html += QStringLiteral("</tr></thead>");
    for (std::size_t fila = 0; fila < cotizacion.Cantidad(); ++fila) {
        html += QStringLiteral("<tr>");
        for (const Parte parte : Partes) {
            html += QStringLiteral("<td align=\"%1\"%2>%3</td>")
                        .arg(alineacion(parte), ancho(parte),
                             Celda(parte, cotizacion, fila, separador, agrupador));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// The subtotal, the IVA with its rate and the total, and the lines without a price.
QString Totales(const cotizacion::Cotizacion& cotizacion, char16_t separador, char16_t agrupador) {
    const cotizacion::Totales totales = cotizacion.Suma();
    const QString moneda = Html(cotizacion.Datos().moneda);
    QString html = QStringLiteral("<table align=\"right\" cellspacing=\"0\" cellpadding=\"2\">");
    for (const cotizacion::FilaTotal fila : cotizacion::FilasTotales) {
        const auto celda = [&](Columna columna) {
            return Html(
                cotizacion::CeldaTotal(cotizacion, totales, fila, columna, separador, agrupador));
        };
        const bool total = fila == cotizacion::FilaTotal::Total;
        html +=
            QStringLiteral(
                "<tr><td align=\"right\">%1%2:%3</td>"
                "<td align=\"right\">%1%4 %5%3</td></tr>")
                .arg(total ? QStringLiteral("<b>") : QString(), celda(Columna::Material),
                     total ? QStringLiteral("</b>") : QString(), celda(Columna::Importe), moneda);
    }
    html += QStringLiteral("</table>");
    const QString sinPrecio = Html(cotizacion::CeldaTotal(
        cotizacion, totales, cotizacion::FilaTotal::Subtotal, Columna::Precio, separador));
    html +=
        QStringLiteral("<p>Peso total: %1 %2")
            .arg(Html(cotizacion::CeldaTotal(cotizacion, totales, cotizacion::FilaTotal::Subtotal,
                                             Columna::Peso, separador)),
                 Html(numeros::SimbolosPeso[static_cast<std::size_t>(cotizacion.UnidadPeso())]));
    if (!sinPrecio.isEmpty()) {
        html += QStringLiteral(" (%1, no incluidas en el importe)").arg(sinPrecio);
    }
    return html + QStringLiteral("</p>");
}

// The currency's code and, for the usual ones, its name: "USD (dólar estadounidense)".
QString NombreDeMoneda(const std::u16string& codigo) {
    const auto habitual =
        std::find_if(cotizacion::MonedasHabituales.begin(), cotizacion::MonedasHabituales.end(),
                     [&](const cotizacion::Moneda& moneda) { return moneda.codigo == codigo; });
    if (habitual == cotizacion::MonedasHabituales.end()) {
        return Html(codigo);
    }
    return QStringLiteral("%1 (%2)").arg(Html(codigo), Html(habitual->nombre));
}

QString Condiciones(const cotizacion::DatosCotizacion& datos) {
    QString html = QStringLiteral("<p><b>Condiciones</b><br>Precios en %1, sin IVA.")
                       .arg(NombreDeMoneda(datos.moneda));
    if (!datos.condicionPago.empty()) {
        html += QStringLiteral("<br>Condición de pago: %1").arg(Html(datos.condicionPago));
    }
    if (!datos.entrega.empty()) {
        html += QStringLiteral("<br>Entrega: %1").arg(Html(datos.entrega));
    }
    html += QStringLiteral("<br>Validez: %1 %2, hasta el %3.</p>")
                .arg(datos.validezDias)
                .arg(datos.validezDias == 1 ? QStringLiteral("día") : QStringLiteral("días"),
                     Html(cotizacion::FechaEnPalabras(datos.ValidaHasta())));
    if (!datos.observaciones.empty()) {
        html += QStringLiteral("<p><b>Observaciones</b><br>%1</p>")
                    .arg(HtmlDeLineas(datos.observaciones));
    }
    return html;
}

}  // namespace

QString DocumentoHtml(const cotizacion::Cotizacion& cotizacion,
                      const cotizacion::DatosVendedor& vendedor, char16_t separador,
                      char16_t agrupador) {
    const cotizacion::DatosCotizacion& datos = cotizacion.Datos();
    return QStringLiteral("<html><body>") + Membrete(datos, vendedor) + QStringLiteral("<hr>") +
           ClienteYVendedor(datos, vendedor) + QStringLiteral("<p></p>") +
           Tabla(cotizacion, separador, agrupador) + Totales(cotizacion, separador, agrupador) +
           Condiciones(datos) +
           QStringLiteral("<p><small>%1</small></p></body></html>")
               .arg(Html(cotizacion::AvisoPesosTeoricos));
}

QPageSize::PageSizeId PapelPorOmision(const QLocale& region) {
    constexpr std::array Carta{
        QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,
        QLocale::Guatemala,    QLocale::Belize,     QLocale::Honduras,
        QLocale::ElSalvador,   QLocale::Nicaragua,  QLocale::CostaRica,
        QLocale::Panama,       QLocale::Chile,      QLocale::Colombia,
        QLocale::Venezuela,    QLocale::PuertoRico, QLocale::DominicanRepublic,
        QLocale::Philippines,
    };
    return std::find(Carta.begin(), Carta.end(), region.territory()) != Carta.end()
               ? QPageSize::Letter
               : QPageSize::A4;
}

}  // namespace ventanacotizacion
