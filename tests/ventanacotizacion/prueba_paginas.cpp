// Printing the quote page by page: every page with its number and every line in the PDF, the
// pages a printer's range names, a print stopped at each kind of step; and exporting with the
// progress dialog, which names the pages and whose "Cancelar" leaves no PDF and a file already
// there as it was.
#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "recursos/vendedor.h"
#include "textopdf.h"
#include "ventanacotizacion/avance.h"
#include "ventanacotizacion/documento.h"
#include "ventanacotizacion/paginas.h"

using ventanacotizacion::FinImpresion;
using namespace std::chrono_literals;

namespace {

// The printed quote of `lineas` copper lines weighing 1, 2, 3… kg, so that each line's weight
// ("7.000") is a word of its own in the PDF's text.
QString Documento(int lineas) {
    cotizacion::Cotizacion cotizacion(0);
    for (int kilos = 1; kilos <= lineas; ++kilos) {
        cotizacion::LineaCotizacion linea;
        linea.material = {u"Cobre", u"C11000", u"2.0065", 8.96};
        linea.gramos = 1000.0 * kilos;
        cotizacion.Agrega(linea);
    }
    return ventanacotizacion::DocumentoHtml(cotizacion, ajustes::VendedorIncorporado(), u'.');
}

// A quote long enough for several pages, and one for a few dozen.
constexpr int LineasVariasPaginas = 150;
constexpr int LineasMuchasPaginas = 500;

QByteArray Contenido(const QString& ruta) {
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

void Escribe(const QString& ruta, const QByteArray& bytes) {
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    QCOMPARE(archivo.write(bytes), bytes.size());
}

// Watches for the progress dialog a print opens and notes what it shows: its label when it
// appears and at each step of its bar. Told a page, it presses "Cancelar" when the bar reaches
// it. Any other modal window is noted as unexpected and closed.
class Observador : public QObject {
public:
    explicit Observador(int cancelaEnPagina = 0) : cancelaEnPagina(cancelaEnPagina) {
        connect(&sondeo, &QTimer::timeout, this, &Observador::Busca);
        sondeo.start(1);
    }

    struct Paso {
        QString etiqueta;
        int valor;
        int maximo;
    };
    QList<Paso> pasos;
    QString titulo;
    bool modalDeLaVentana = false;
    QString etiquetaAlCancelar;
    bool visibleAlCancelar = false;
    QStringList inesperadas;

private:
    void Busca() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == dialogo) {
            return;
        }
        dialogo = qobject_cast<QProgressDialog*>(modal);
        if (!dialogo) {
            inesperadas.append(modal->windowTitle());
            modal->close();
            return;
        }
        titulo = dialogo->windowTitle();
        modalDeLaVentana = dialogo->windowModality() == Qt::WindowModal;
        Anota();
        connect(dialogo->findChild<QProgressBar*>(), &QProgressBar::valueChanged, this,
                &Observador::Anota);
    }

    void Anota() {
        pasos.append({dialogo->labelText(), dialogo->value(), dialogo->maximum()});
        if (cancelaEnPagina > 0 && dialogo->value() == cancelaEnPagina - 1) {
            dialogo->findChild<QPushButton*>()->click();
            etiquetaAlCancelar = dialogo->labelText();
            visibleAlCancelar = dialogo->isVisible();
        }
    }

    const int cancelaEnPagina;
    QPointer<QProgressDialog> dialogo;
    QTimer sondeo;
};

}  // namespace

class PruebaPaginas : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void imprimeCadaPaginaConSuNumeroYCadaLinea() {
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("cotizacion.pdf"));
        QList<std::pair<int, int>> preguntas;
        {
            QPdfWriter pdf(ruta);
            QCOMPARE(ventanacotizacion::ImprimePorPaginas(Documento(LineasVariasPaginas), pdf,
                                                          [&](int pagina, int paginas) {
                                                              preguntas.append({pagina, paginas});
                                                              return true;
                                                          }),
                     FinImpresion::Completa);
        }
        // Twice while the document is read and laid out, then once before each page.
        QVERIFY(preguntas.size() > 4);
        QCOMPARE(preguntas.takeFirst(), std::make_pair(0, 0));
        QCOMPARE(preguntas.takeFirst(), std::make_pair(0, 0));
        const int paginas = static_cast<int>(preguntas.size());
        for (int pagina = 1; pagina <= paginas; ++pagina) {
            QCOMPARE(preguntas[pagina - 1], std::make_pair(pagina, paginas));
        }

#ifdef Q_OS_WIN
        QSKIP("pdftotext reads the PDF only on Linux");
#endif
        const QStringList texto = PaginasDelPdf(ruta);
        QCOMPARE(texto.size(), paginas);
        for (int pagina = 1; pagina <= paginas; ++pagina) {
            QCOMPARE(Pie(texto[pagina - 1]),
                     QStringLiteral("Página %1 de %2").arg(pagina).arg(paginas));
        }
        const QStringList palabras =
            texto.join(u' ').split(QRegularExpression(QStringLiteral("\\s+")));
        for (int kilos = 1; kilos <= LineasVariasPaginas; ++kilos) {
            QVERIFY2(palabras.contains(QStringLiteral("%1.000").arg(kilos)),
                     qPrintable(QStringLiteral("no line of %1 kg").arg(kilos)));
        }
    }

    // The pages 2 to 3 chosen in the print dialog, as the printer hands them on.
    void imprimeLasPaginasElegidas() {
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("impresa.pdf"));
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(ruta);
        impresora.setFromTo(2, 3);
        QList<std::pair<int, int>> paginas;
        QCOMPARE(ventanacotizacion::ImprimePorPaginas(Documento(LineasVariasPaginas), impresora,
                                                      [&](int pagina, int total) {
                                                          if (total > 0) {
                                                              paginas.append({pagina, total});
                                                          }
                                                          return true;
                                                      }),
                 FinImpresion::Completa);
        QCOMPARE(paginas, (QList<std::pair<int, int>>{{1, 2}, {2, 2}}));

#ifdef Q_OS_WIN
        QSKIP("pdftotext reads the PDF only on Linux");
#endif
        const QStringList texto = PaginasDelPdf(ruta);
        QCOMPARE(texto.size(), 2);
        // The pages keep their numbers among all the document's.
        const QString deTodas = Pie(texto[0]).section(u' ', 2);
        QVERIFY2(deTodas.section(u' ', 1).toInt() > 3, qPrintable(Pie(texto[0])));
        QCOMPARE(Pie(texto[0]), QStringLiteral("Página 2 ") + deTodas);
        QCOMPARE(Pie(texto[1]), QStringLiteral("Página 3 ") + deTodas);
    }

    void detenida_data() {
        QTest::addColumn<int>("enLaPregunta");
        QTest::addColumn<bool>("empezada");
        // Stopped before the first page, nothing reaches the device.
        QTest::newRow("leído el documento") << 1 << false;
        QTest::newRow("a medio componer") << 2 << false;
        QTest::newRow("antes de la segunda página") << 4 << true;
    }

    void detenida() {
        QFETCH(int, enLaPregunta);
        QFETCH(bool, empezada);
        QBuffer salida;
        QVERIFY(salida.open(QIODevice::WriteOnly));
        QPdfWriter pdf(&salida);
        int preguntas = 0;
        QCOMPARE(ventanacotizacion::ImprimePorPaginas(
                     Documento(LineasVariasPaginas), pdf,
                     [&](int, int) { return ++preguntas < enLaPregunta; }),
                 FinImpresion::Cancelada);
        QCOMPARE(preguntas, enLaPregunta);
        QCOMPARE(salida.data().startsWith("%PDF-"), empezada);
    }

    // The dialog shows at once here; an export replaces the file already there.
    void exportaConSuAvance() {
        QWidget ventana;
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("cotización.pdf"));
        Escribe(ruta, "anterior");
        Observador observador;
        QCOMPARE(ventanacotizacion::ExportaPdf(ventana, QStringLiteral("Exportar"),
                                               Documento(LineasVariasPaginas), ruta, 0ms),
                 FinImpresion::Completa);
        QCOMPARE(observador.titulo, QStringLiteral("Exportar"));
        QVERIFY(observador.modalDeLaVentana);
        QVERIFY(observador.pasos.size() > 3);
        QCOMPARE(observador.pasos.takeFirst().etiqueta, QStringLiteral("Preparando el documento…"));
        const int paginas = static_cast<int>(observador.pasos.size());
        for (int pagina = 1; pagina <= paginas; ++pagina) {
            const Observador::Paso& paso = observador.pasos[pagina - 1];
            QCOMPARE(paso.etiqueta, QStringLiteral("Página %1 de %2…").arg(pagina).arg(paginas));
            QCOMPARE(paso.valor, pagina - 1);
            QCOMPARE(paso.maximo, paginas);
        }
        QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"cotización.pdf"});
        QVERIFY(Contenido(ruta).startsWith("%PDF-"));
        QVERIFY(observador.inesperadas.isEmpty());
    }

    void cancelarLaExportacion_data() {
        QTest::addColumn<QByteArray>("previo");
        QTest::newRow("sin archivo previo") << QByteArray();
        QTest::newRow("sobre un archivo previo") << QByteArray("%PDF-1.4 de otra cotización");
    }

    void cancelarLaExportacion() {
        QFETCH(QByteArray, previo);
        QWidget ventana;
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("cotización.pdf"));
        if (!previo.isEmpty()) {
            Escribe(ruta, previo);
        }
        Observador observador(2);
        // Cancelada, not Completa: the print stopped before its last page.
        QCOMPARE(ventanacotizacion::ExportaPdf(ventana, QStringLiteral("Exportar"),
                                               Documento(LineasMuchasPaginas), ruta, 0ms),
                 FinImpresion::Cancelada);
        QVERIFY(observador.pasos.last().etiqueta.startsWith(QStringLiteral("Página 2 de ")));
        // Open until the print has stopped.
        QCOMPARE(observador.etiquetaAlCancelar, QStringLiteral("Cancelando…"));
        QVERIFY(observador.visibleAlCancelar);
        QVERIFY(observador.inesperadas.isEmpty());
        if (previo.isEmpty()) {
            QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files), QStringList());
        } else {
            QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"cotización.pdf"});
            QCOMPARE(Contenido(ruta), previo);
        }
    }
};

QTEST_MAIN(PruebaPaginas)
#include "prueba_paginas.moc"
