// The quote as a customer receives it, written as a PDF offscreen and read back with pdftotext:
// the letterhead, number, date and validity, the customer, each line with its terms and note,
// the subtotal, IVA and total in the currency, the conditions; a long quote over several pages,
// each with the table's header and "Página N de M"; and the paper of each regional setting.
#include <QLocale>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

#include "textopdf.h"
#include "ventanacotizacion/documento.h"
#include "ventanacotizacion/paginas.h"

using ventanacotizacion::FinImpresion;
using namespace std::chrono_literals;

namespace {

const cotizacion::Material Titanio{u"Titanio Grado 5", u"R56400", u"3.7165", 4.43};
const cotizacion::Material Inoxidable{u"Acero Inoxidable 316L", u"S31603", u"", 7.98};

// `piezas` round bars of `material`, 20 mm across and `largo` mm long, weighed by the
// calculation.
cotizacion::LineaCotizacion Barras(const cotizacion::Material& material, std::u16string largo,
                                   std::u16string piezas) {
    cotizacion::LineaCotizacion linea;
    linea.material = material;
    linea.forma = calculo::FormaBarraRedonda;
    linea.medidas = {u"20", u"0", std::move(largo)};
    linea.piezas = std::move(piezas);
    linea.gramos =
        calculo::CalculaPesoExacto(cotizacion::DatosDeLinea(linea, linea.piezas), {})->gramos;
    return linea;
}

// The text of the quote's PDF, a page a string, as laid out or in blocks (PaginasDelPdf).
QStringList Impresa(const cotizacion::Cotizacion& cotizacion, bool enBloques = false) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("cotizacion.pdf"));
    {
        QPdfWriter pdf(ruta);
        const auto fin = ventanacotizacion::ImprimePorPaginas(
            ventanacotizacion::DocumentoHtml(cotizacion, u'.'), pdf, [](int, int) { return true; });
        if (fin != FinImpresion::Completa) {
            qWarning("the PDF was not written");
            return {};
        }
    }
    return PaginasDelPdf(ruta, enBloques);
}

// The text with its runs of spaces and line ends as single spaces, as a reader reads it.
QString Seguido(const QStringList& paginas) {
    return paginas.join(u' ').simplified();
}

}  // namespace

class PruebaDocumento : public QObject {
    Q_OBJECT

private slots:
    void diceLoQueElClienteFirma() {
#ifdef Q_OS_WIN
        QSKIP("pdftotext reads the PDF only on Linux");
#endif
        cotizacion::Cotizacion cotizacion(0);
        cotizacion::DatosCotizacion datos;
        datos.numero = u"Q-2026-0042";
        datos.fecha = 2026y / 12 / 16;
        datos.cliente = u"Prótesis del Sur S.R.L.";
        datos.identificacionFiscal = u"30-71234567-9";
        datos.atencion = u"Ing. Núñez";
        datos.referenciaCliente = u"Pedido 7781";
        datos.moneda = u"EUR";
        datos.iva = u"10.5";
        datos.condicionPago = u"30 días fecha de factura";
        datos.observaciones = u"Material con certificado.\nCortes a ±1 mm.";
        QVERIFY(cotizacion.FijaDatos(datos));
        // 2 bars 1 m long, 2.783 kg, at 85.00 a kilo: 236.59.
        auto porKilo = Barras(Titanio, u"1000", u"2");
        porKilo.precio = u"85";
        porKilo.nota = u"ASTM F136";
        QVERIFY(cotizacion.Agrega(porKilo));
        // 4 pieces at 12.50 and 3 cuts at 1.50, less 5 %: 51.78.
        auto porPieza = Barras(Inoxidable, u"250", u"4");
        porPieza.precio = u"12.5";
        porPieza.base = cotizacion::Base::Pieza;
        porPieza.cortes = u"3";
        porPieza.precioCorte = u"1.5";
        porPieza.descuento = u"5";
        QVERIFY(cotizacion.Agrega(porPieza));
        // Subtotal 288.37, IVA 10.5 % 30.28, total 318.65.
        const QString texto = Seguido(Impresa(cotizacion, true));
        for (const QString& dicho : {
                 QStringLiteral("COTIZACIÓN N.º Q-2026-0042"),
                 QStringLiteral("Fecha: 16 de diciembre de 2026"),
                 QStringLiteral("Válida hasta el 23 de diciembre de 2026"),
                 QStringLiteral("Cliente: Prótesis del Sur S.R.L."),
                 QStringLiteral("CUIT / NIF / RFC: 30-71234567-9"),
                 QStringLiteral("Atención: Ing. Núñez"),
                 QStringLiteral("Su referencia: Pedido 7781"),
                 QStringLiteral("Titanio Grado 5 (UNS R56400, W.Nr. 3.7165)"),
                 QStringLiteral("ASTM F136"),
                 QStringLiteral("85.00"),
                 QStringLiteral("por Kg"),
                 QStringLiteral("236.59"),
                 QStringLiteral("por pieza"),
                 QStringLiteral("3 × 1.50"),
                 QStringLiteral("5 %"),
                 QStringLiteral("51.78"),
                 QStringLiteral("Subtotal: 288.37 EUR"),
                 QStringLiteral("IVA 10.5 %: 30.28 EUR"),
                 QStringLiteral("Total: 318.65 EUR"),
                 QStringLiteral("Precios en EUR (euro), sin IVA."),
                 QStringLiteral("Condición de pago: 30 días fecha de factura"),
                 QStringLiteral("Validez: 7 días, hasta el 23 de diciembre de 2026."),
                 QStringLiteral("Cortes a ±1 mm."),
                 QStringLiteral("Los pesos son teóricos"),
                 QStringLiteral("Página 1 de 1"),
             }) {
            QVERIFY2(texto.contains(dicho), qPrintable(dicho + QStringLiteral(" not in: ") + texto));
        }
    }

    void unaListaLargaRepiteElEncabezadoEnCadaPagina() {
#ifdef Q_OS_WIN
        QSKIP("pdftotext reads the PDF only on Linux");
#endif
        cotizacion::Cotizacion cotizacion(0);
        for (int linea = 1; linea <= 200; ++linea) {
            auto barras = Barras(Titanio, QString::number(100 + linea).toStdU16String(), u"1");
            barras.precio = u"85";
            QVERIFY(cotizacion.Agrega(barras));
        }
        const QStringList paginas = Impresa(cotizacion);
        QVERIFY2(paginas.size() >= 3, qPrintable(QString::number(paginas.size())));
        for (int pagina = 1; pagina <= paginas.size(); ++pagina) {
            const QString texto = paginas[pagina - 1].simplified();
            QVERIFY2(texto.contains(QStringLiteral("Ítem Descripción Piezas Peso (Kg)")),
                     qPrintable(QStringLiteral("page %1: %2").arg(pagina).arg(texto.left(300))));
            QCOMPARE(Pie(paginas[pagina - 1]),
                     QStringLiteral("Página %1 de %2").arg(pagina).arg(paginas.size()));
        }
        // Every line once, the last one on the last page.
        const QString todo = Seguido(paginas);
        QCOMPARE(todo.count(QStringLiteral("Largo: 300 mm")), 1);
        QVERIFY(Seguido({paginas.last()}).contains(QStringLiteral("Largo: 300 mm")));
    }

    void elPapelDeCadaRegion_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<int>("papel");
        QTest::newRow("Argentina") << "es_AR" << int(QPageSize::A4);
        QTest::newRow("Brasil") << "pt_BR" << int(QPageSize::A4);
        QTest::newRow("España") << "es_ES" << int(QPageSize::A4);
        QTest::newRow("México") << "es_MX" << int(QPageSize::Letter);
        QTest::newRow("Chile") << "es_CL" << int(QPageSize::Letter);
        QTest::newRow("Estados Unidos") << "en_US" << int(QPageSize::Letter);
    }

    void elPapelDeCadaRegion() {
        QFETCH(QString, region);
        QFETCH(int, papel);
        QCOMPARE(int(ventanacotizacion::PapelPorOmision(QLocale(region))), papel);
    }
};

QTEST_MAIN(PruebaDocumento)
#include "prueba_documento.moc"
