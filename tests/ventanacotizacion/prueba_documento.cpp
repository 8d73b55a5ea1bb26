// The quote as a customer receives it, written as a PDF offscreen and read back with pdftotext:
// the letterhead, number, date and validity, the customer, each line with its terms and note,
// the subtotal, IVA and total in the currency, the conditions; the seller's letterhead, logo and
// block from its data, a per-metre price with its metres and a profile without its standard
// radii; a long quote over several pages, each with the table's header and "Página N de M"; and
// the paper of each regional setting.
#include <QImage>
#include <QLocale>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

#include "aplicacion/vendedor.h"
#include "lineas.h"
#include "recursos/vendedor.h"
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

// The quote's PDF written into `carpeta`, sent by `vendedor`; empty when it was not written.
QString Pdf(const QTemporaryDir& carpeta, const cotizacion::Cotizacion& cotizacion,
            const cotizacion::DatosVendedor& vendedor, char16_t separador = u'.') {
    const QString ruta = carpeta.filePath(QStringLiteral("cotizacion.pdf"));
    QPdfWriter pdf(ruta);
    const auto fin = ventanacotizacion::ImprimePorPaginas(
        ventanacotizacion::DocumentoHtml(cotizacion, vendedor, separador), pdf,
        [](int, int) { return true; });
    if (fin != FinImpresion::Completa) {
        qWarning("the PDF was not written");
        return {};
    }
    return ruta;
}

// The text of the quote's PDF, a page a string, as laid out or in blocks (PaginasDelPdf), from
// the distributor.
QStringList Impresa(const cotizacion::Cotizacion& cotizacion, bool enBloques = false,
                    const cotizacion::DatosVendedor& vendedor = ajustes::VendedorIncorporado(),
                    char16_t separador = u'.') {
    QTemporaryDir carpeta;
    const QString ruta = Pdf(carpeta, cotizacion, vendedor, separador);
    return ruta.isEmpty() ? QStringList() : PaginasDelPdf(ruta, enBloques);
}

// The width and height in pixels of each picture in the PDF, as pdfimages (poppler-utils)
// lists them: "158x160".
QStringList Imagenes(const QString& ruta) {
    QProcess pdfimages;
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), ruta});
    if (!pdfimages.waitForFinished() || pdfimages.exitCode() != 0) {
        qWarning("pdfimages (poppler-utils) did not read %s", qPrintable(ruta));
        return {};
    }
    QStringList imagenes;
    // Two heading lines, then "page num type width height ...".
    const QStringList lineas = QString::fromUtf8(pdfimages.readAllStandardOutput()).split(u'\n');
    for (const QString& linea : lineas.mid(2)) {
        const QStringList campos = linea.simplified().split(u' ');
        if (campos.size() > 4 && campos[2] == QStringLiteral("image")) {
            imagenes.append(campos[3] + u'x' + campos[4]);
        }
    }
    return imagenes;
}

// A seller with every field, its own logo a picture of 300 by 100 pixels in `carpeta`.
cotizacion::DatosVendedor VendedorCompleto(const QTemporaryDir& carpeta) {
    const QString logo = carpeta.filePath(QStringLiteral("logo núñez.png"));
    QImage imagen(300, 100, QImage::Format_RGB32);
    imagen.fill(QColor(0x1f, 0x4e, 0x79));
    imagen.save(logo);
    cotizacion::DatosVendedor vendedor;
    vendedor.empresa = u"Metalúrgica Núñez S.A.";
    vendedor.cuit = u"30-71234567-9";
    vendedor.condicionIva = u"Responsable Inscripto";
    vendedor.direccion = u"Av. Corrientes 1234, C1043 CABA";
    vendedor.telefono = u"Tel. (011) 4321-0000";
    vendedor.correo = u"ventas@nunez.example";
    vendedor.web = u"https://www.nunez.example/";
    vendedor.logo = logo.toStdU16String();
    vendedor.nombreVendedor = u"Juan Pérez";
    vendedor.correoVendedor = u"jperez@nunez.example";
    return vendedor;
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
            QVERIFY2(texto.contains(dicho),
                     qPrintable(dicho + QStringLiteral(" not in: ") + texto));
        }
    }

    // The seller's letterhead, logo and block; a per-metre price with the metres it is billed on
    // in the user's separator; a typed profile with only the radius typed apart from the
    // standard's, a catalogue one with none.
    void elVendedorYSusLineas() {
#ifdef Q_OS_WIN
        QSKIP("pdftotext reads the PDF only on Linux");
#endif
        using namespace cotizacion;
        const QTemporaryDir carpeta;
        Cotizacion lista(Kg);
        DatosCotizacion datos;
        datos.cliente = u"Prótesis del Sur S.R.L.";
        QVERIFY(lista.FijaDatos(datos));
        auto barras = Linea(Acero304, BarraRedonda, {u"10", u"0", u"6"}, {mm, mm, m}, u"10");
        barras.precio = u"28.5";
        barras.base = Base::Metro;
        QVERIFY(lista.Agrega(barras));
        calculo::DatosPerfil upn;
        upn.tipo = calculo::TipoPerfil::U;
        upn.medidas = {u"100", u"50", u"6", u"8.5", u"10", u"", u"", u"6"};
        upn.unidades[calculo::Largo] = m;
        QVERIFY(lista.Agrega(LineaPerfil(Acero304, upn)));
        QVERIFY(lista.Agrega(LineaDeUpn(Acero304, u"6")));

        const QString ruta = Pdf(carpeta, lista, VendedorCompleto(carpeta), u',');
        const QString texto = Seguido(PaginasDelPdf(ruta, true));
        for (const QString& dicho : {
                 QStringLiteral("Metalúrgica Núñez S.A. Tel. (011) 4321-0000 ventas@nunez.example "
                                "www.nunez.example"),
                 QStringLiteral("Cliente: Prótesis del Sur S.R.L."),
                 QStringLiteral("CUIT: 30-71234567-9"),
                 QStringLiteral("Condición de IVA: Responsable Inscripto"),
                 QStringLiteral("Domicilio: Av. Corrientes 1234, C1043 CABA"),
                 QStringLiteral("Vendedor: Juan Pérez"),
                 QStringLiteral("Correo: jperez@nunez.example"),
                 QStringLiteral("60 m × 28,50"),
                 QStringLiteral("1710,00"),
                 QStringLiteral("Ala (t): 8,5 mm; Radio de raíz (r1): 10 mm; Largo: 6 m"),
                 QStringLiteral("UPN 100; Alto (h): 100 mm; Ancho (b): 50 mm; Alma (s): 6 mm; "
                                "Ala (t): 8,5 mm; Largo: 6 m"),
             }) {
            QVERIFY2(texto.contains(dicho),
                     qPrintable(dicho + QStringLiteral(" not in: ") + texto));
        }
        for (const QString& callado : {QStringLiteral("Radio de borde"), QStringLiteral("por m"),
                                       QStringLiteral("Quarvanti")}) {
            QVERIFY2(!texto.contains(callado),
                     qPrintable(callado + QStringLiteral(" in: ") + texto));
        }
        QCOMPARE(Imagenes(ruta), QStringList{QStringLiteral("300x100")});
    }

    // Only the seller's data given: no block without them, the shipped logo for one that does
    // not read, the web address once.
    void soloLoDadoDelVendedor() {
#ifdef Q_OS_WIN
        QSKIP("pdftotext reads the PDF only on Linux");
#endif
        cotizacion::Cotizacion lista(0);
        cotizacion::DatosVendedor vendedor = ajustes::VendedorIncorporado();
        const QTemporaryDir carpeta;
        QString ruta = Pdf(carpeta, lista, vendedor);
        QString texto = Seguido(PaginasDelPdf(ruta, true));
        QString membrete = QString::fromStdU16String(vendedor.empresa);
        for (const std::u16string& linea : cotizacion::LineasDeContacto(vendedor)) {
            membrete += u' ' + QString::fromStdU16String(linea);
        }
        QVERIFY2(texto.startsWith(membrete + QStringLiteral(" COTIZACIÓN")), qPrintable(texto));
        for (const QString& callado :
             {QStringLiteral("CUIT"), QStringLiteral("IVA:"), QStringLiteral("Domicilio"),
              QStringLiteral("Vendedor"), QStringLiteral("Correo"), QStringLiteral("Cliente")}) {
            QVERIFY2(!texto.contains(callado),
                     qPrintable(callado + QStringLiteral(" in: ") + texto));
        }
        QCOMPARE(Imagenes(ruta), QStringList{QStringLiteral("158x160")});

        vendedor.nombreVendedor = u"Ana Gómez";
        vendedor.logo = carpeta.filePath(QStringLiteral("no-existe.png")).toStdU16String();
        ruta = Pdf(carpeta, lista, vendedor);
        texto = Seguido(PaginasDelPdf(ruta, true));
        QVERIFY2(texto.contains(QStringLiteral("Vendedor: Ana Gómez")), qPrintable(texto));
        QVERIFY2(!texto.contains(QStringLiteral("Correo:")), qPrintable(texto));
        QCOMPARE(Imagenes(ruta), QStringList{QStringLiteral("158x160")});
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
            QVERIFY2(texto.contains(QStringLiteral(
                         "Ítem Descripción Piezas Peso Precio Cortes Desc. Importe")),
                     qPrintable(QStringLiteral("page %1: %2").arg(pagina).arg(texto.left(300))));
            QCOMPARE(Pie(paginas[pagina - 1]),
                     QStringLiteral("Página %1 de %2").arg(pagina).arg(paginas.size()));
        }
        // The last line once, on the last page.
        const QStringList enBloques = Impresa(cotizacion, true);
        QCOMPARE(Seguido(enBloques).count(QStringLiteral("Largo: 300 mm")), 1);
        QVERIFY(Seguido({enBloques.last()}).contains(QStringLiteral("Largo: 300 mm")));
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
