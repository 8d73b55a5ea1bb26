// The quote window as a person uses it: the lines and totals it shows, the buttons that move,
// remove and copy lines, a price typed that is not a number, saving, opening (a damaged file
// too), printing, the PDF, the list's unit, closing, which keeps the list, and what a screen
// reader reads of the window and its totals.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "cotizacion/textos.h"
#include "ventanacotizacion/ventanacotizacion.h"

using cotizacion::Columna;
using ventanacotizacion::ModeloCotizacion;
using ventanacotizacion::VentanaCotizacion;

namespace {

cotizacion::LineaCotizacion LineaDeGramos(double gramos, std::u16string precio = u"",
                                          std::u16string material = u"Cobre") {
    cotizacion::LineaCotizacion linea;
    linea.material = {std::move(material), u"C11000", u"2.0065", 8.96};
    linea.gramos = gramos;
    linea.precio = std::move(precio);
    return linea;
}

// A round copper bar 10 mm across, `largo` metres long, weighed by the calculation: what a
// saved file holds must weigh what its dimensions give.
cotizacion::LineaCotizacion Barra(std::u16string largo, std::u16string precio) {
    cotizacion::LineaCotizacion linea = LineaDeGramos(0, std::move(precio));
    linea.medidas = {u"10", u"0", std::move(largo)};
    linea.unidades = {0, 0, 2};
    linea.gramos =
        calculo::CalculaPesoExacto(cotizacion::DatosDeLinea(linea, linea.piezas), {})->gramos;
    return linea;
}

// Answers the modal windows (boxes and dialogs) that open while it lives, in order, each with
// the next of the answers given. A window beyond them is closed and reported as a failure, so
// that a test never hangs on one it did not expect.
class Contestador : public QObject {
public:
    Contestador() {
        connect(&sondeo, &QTimer::timeout, this, &Contestador::Revisa);
        sondeo.start(20);
    }
    ~Contestador() override {
        if (!inesperadas.isEmpty()) {
            QTest::qFail(qPrintable(QStringLiteral("Unexpected: ") +
                                    inesperadas.join(QStringLiteral(" | "))),
                         __FILE__, __LINE__);
        }
    }

    void Luego(std::function<void(QWidget&)> respuesta) { respuestas.append(respuesta); }

    // Types `ruta` into a file dialog's name and presses Enter.
    void EligeArchivo(const QString& ruta) {
        Luego([ruta](QWidget& modal) {
            QVERIFY(qobject_cast<QFileDialog*>(&modal));
            auto* nombre = modal.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(nombre);
            nombre->setText(ruta);
            QTest::keyClick(nombre, Qt::Key_Return);
            if (modal.isVisible()) {  // left open, it would hold the test forever
                modal.close();
                QFAIL(qPrintable(QStringLiteral("the file dialog did not take ") + ruta));
            }
        });
    }

    // Notes a box's caption and text and presses its button `boton`.
    void Contesta(const QString& boton = QStringLiteral("OK")) {
        Luego([this, boton](QWidget& modal) {
            auto* caja = qobject_cast<QMessageBox*>(&modal);
            QVERIFY(caja);
            titulo = caja->windowTitle();
            texto = caja->text();
            for (QAbstractButton* pulsador : caja->buttons()) {
                if (pulsador->text().remove(u'&') == boton) {
                    pulsador->click();
                    return;
                }
            }
            QFAIL(qPrintable(QStringLiteral("no button %1").arg(boton)));
        });
    }

    bool Terminado() const { return respuestas.isEmpty(); }

    QString titulo;
    QString texto;

private:
    void Revisa() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == ultimo) {
            return;
        }
        ultimo = modal;
        if (respuestas.isEmpty()) {
            auto* caja = qobject_cast<QMessageBox*>(modal);
            inesperadas.append(modal->windowTitle() + QStringLiteral(": ") +
                               (caja ? caja->text() : QString()));
            modal->close();
            return;
        }
        // Answered from a call of its own, so that a box the answer opens finds the poll free.
        QTimer::singleShot(0, modal, [modal, respuesta = respuestas.takeFirst()] {
            respuesta(*modal);
        });
    }

    QStringList inesperadas;

    QList<std::function<void(QWidget&)>> respuestas;
    QPointer<QWidget> ultimo;
    QTimer sondeo;
};

}  // namespace

class PruebaVentana : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void init() {
        modelo = std::make_unique<ModeloCotizacion>();
        ventana = std::make_unique<VentanaCotizacion>(*modelo, nullptr);
        ventana->Muestra();
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    }

    void cleanup() {
        ventana.reset();
        modelo.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void muestraLineasYTotales() {
        modelo->Agrega(LineaDeGramos(2500, u"3"));
        modelo->Agrega(LineaDeGramos(1000, u"", u"Latón"));
        QCOMPARE(ventana->windowTitle(), QStringLiteral("Cotización"));
        QCOMPARE(Hijo<QTableView>("tabla").model()->rowCount(), 2);
        QCOMPARE(Hijo<QLabel>("totalPeso").text(), QStringLiteral("3.500 Kg"));
        QCOMPARE(Hijo<QLabel>("totalImporte").text(), QStringLiteral("7.50"));
        QCOMPARE(Hijo<QLabel>("sinPrecio").text(), QStringLiteral("(1 línea sin precio)"));
    }

    void botonesSegunHayaLineas() {
        const QStringList conLineas{"botSubir",   "botBajar",    "botQuitar",     "botCopiarTabla",
                                    "botGuardar", "botImprimir", "botExportarPdf"};
        for (const QString& boton : conLineas) {
            QVERIFY2(!Hijo<QPushButton>(boton).isEnabled(), qPrintable(boton));
        }
        QVERIFY(Hijo<QPushButton>("botAbrir").isEnabled());
        QVERIFY(Hijo<QPushButton>("botCerrar").isEnabled());
        modelo->Agrega(LineaDeGramos(1000));
        for (const QString& boton : conLineas) {
            QVERIFY2(Hijo<QPushButton>(boton).isEnabled(), qPrintable(boton));
        }
    }

    void subirBajarYQuitarLaLineaElegida() {
        for (const double gramos : {1000.0, 2000.0, 3000.0}) {
            modelo->Agrega(LineaDeGramos(gramos));
        }
        auto& tabla = Hijo<QTableView>("tabla");
        tabla.setCurrentIndex(modelo->index(2, 0));
        QTest::mouseClick(&Hijo<QPushButton>("botSubir"), Qt::LeftButton);
        QCOMPARE(Pesos(), QStringList({"1.000", "3.000", "2.000"}));
        QCOMPARE(tabla.currentIndex().row(), 1);
        QTest::mouseClick(&Hijo<QPushButton>("botSubir"), Qt::LeftButton);
        QTest::mouseClick(&Hijo<QPushButton>("botSubir"), Qt::LeftButton);  // stays first
        QCOMPARE(Pesos(), QStringList({"3.000", "1.000", "2.000"}));
        QTest::mouseClick(&Hijo<QPushButton>("botBajar"), Qt::LeftButton);
        QCOMPARE(Pesos(), QStringList({"1.000", "3.000", "2.000"}));
        QTest::mouseClick(&Hijo<QPushButton>("botQuitar"), Qt::LeftButton);
        QCOMPARE(Pesos(), QStringList({"1.000", "2.000"}));
        QCOMPARE(tabla.currentIndex().row(), 1);
        QCOMPARE(Hijo<QLabel>("totalPeso").text(), QStringLiteral("3.000 Kg"));
    }

    void copiarTabla() {
        modelo->Agrega(LineaDeGramos(2500, u"3"));
        QApplication::clipboard()->setText(QStringLiteral("antes"));
        QTest::mouseClick(&Hijo<QPushButton>("botCopiarTabla"), Qt::LeftButton);
        QCOMPARE(
            QApplication::clipboard()->text(),
            QString::fromStdU16String(cotizacion::TablaConTabuladores(modelo->Cotizacion(), u'.')));
    }

    void unPrecioQueNoEsNumeroSeRechaza() {
        modelo->Agrega(LineaDeGramos(2500, u"3"));
        Contestador contestador;
        contestador.Contesta();
        Teclea(QStringLiteral("tres"));
        QTRY_VERIFY(contestador.Terminado());
        QCOMPARE(contestador.titulo, QStringLiteral("Precio inválido"));
        QCOMPARE(contestador.texto,
                 QStringLiteral("El precio ingresado no es un número. Se mantiene el anterior."));
        QCOMPARE(Celda(0, Columna::Precio), QStringLiteral("3"));
        // A number typed the same way is taken.
        Teclea(QStringLiteral("4"));
        QCOMPARE(Celda(0, Columna::Precio), QStringLiteral("4"));
        QCOMPARE(Hijo<QLabel>("totalImporte").text(), QStringLiteral("10.00"));
    }

    void laUnidadDeLaLista() {
        modelo->Agrega(LineaDeGramos(1000, u"10"));
        auto& unidad = Hijo<QComboBox>("comboUnidad");
        QCOMPARE(unidad.currentText(), QStringLiteral("Kg"));
        unidad.setFocus();
        QTest::keyClick(&unidad, Qt::Key_End);  // "Libras", as a user picks it
        QCOMPARE(modelo->Cotizacion().UnidadPeso(), 2);
        QCOMPARE(modelo->headerData(static_cast<int>(Columna::Peso), Qt::Horizontal).toString(),
                 QStringLiteral("Peso (Libras)"));
        QCOMPARE(Hijo<QLabel>("totalPeso").text(), QStringLiteral("2.205 Libras"));
        QCOMPARE(Hijo<QLabel>("totalImporte").text(), QStringLiteral("22.05"));
    }

    void guardaYAbre() {
        modelo->Agrega(Barra(u"2", u"3"));
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("pedido.csv"));
        Contestador contestador;
        contestador.EligeArchivo(ruta);
        QTest::mouseClick(&Hijo<QPushButton>("botGuardar"), Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(ruta));
        QVERIFY(!modelo->SinGuardar());

        // A line added after saving: opening asks first, and "No guardar" lets it go.
        modelo->Agrega(Barra(u"1", u""));
        contestador.Contesta(QStringLiteral("No guardar"));
        contestador.EligeArchivo(ruta);
        QTest::mouseClick(&Hijo<QPushButton>("botAbrir"), Qt::LeftButton);
        QTRY_COMPARE(modelo->rowCount(), 1);
        QCOMPARE(contestador.titulo, QStringLiteral("Cotización sin guardar"));
        QVERIFY(!modelo->SinGuardar());
        QCOMPARE(Celda(0, Columna::Peso), QStringLiteral("1.407"));
        QCOMPARE(Celda(0, Columna::Importe), QStringLiteral("4.22"));
    }

    void abrirUnArchivoDanadoNoCambiaLaLista() {
        modelo->Agrega(LineaDeGramos(2500, u"3"));
        modelo->MarcaGuardada();
        Contestador contestador;
        // Absolute with its drive, as Windows names it: under Wine a path from "/" is not one.
        contestador.EligeArchivo(
            QFileInfo(QStringLiteral(TARELMO_ARCHIVOS_PRUEBA "/peso-cambiado.csv"))
                .absoluteFilePath());
        contestador.Contesta();
        QTest::mouseClick(&Hijo<QPushButton>("botAbrir"), Qt::LeftButton);
        QTRY_VERIFY(contestador.Terminado());
        QCOMPARE(contestador.titulo, QStringLiteral("Abrir cotización"));
        QCOMPARE(contestador.texto,
                 QStringLiteral("No se pudo leer la línea 2 de «peso-cambiado.csv»: no es "
                                "una cotización guardada por Tarelmo o está dañada. La "
                                "cotización abierta no cambió."));
        QCOMPARE(modelo->rowCount(), 1);
        QCOMPARE(Celda(0, Columna::Peso), QStringLiteral("2.500"));
    }

    void exportaPdf() {
        modelo->Agrega(LineaDeGramos(2500, u"3"));
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("cotización.pdf"));
        Contestador contestador;
        contestador.EligeArchivo(ruta);
        QTest::mouseClick(&Hijo<QPushButton>("botExportarPdf"), Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(ruta));
        QFile pdf(ruta);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    void exportarDondeNoSePuedeLoDice() {
        modelo->Agrega(LineaDeGramos(2500, u"3"));
        QTemporaryDir carpeta;
        Contestador contestador;
        contestador.EligeArchivo(carpeta.filePath(QStringLiteral("no-existe/cotizacion.pdf")));
        contestador.Contesta();
        QTest::mouseClick(&Hijo<QPushButton>("botExportarPdf"), Qt::LeftButton);
        QTRY_VERIFY(contestador.Terminado());
        QCOMPARE(contestador.titulo, QStringLiteral("Exportar cotización como PDF"));
        QCOMPARE(contestador.texto, QStringLiteral("No se pudo escribir «cotizacion.pdf»."));
    }

    // The print dialog, sent to a PDF file, prints the quote.
    void imprime() {
#ifdef Q_OS_WIN
        QSKIP("Windows prints through its own dialog, which a test cannot answer");
#endif
        modelo->Agrega(LineaDeGramos(2500, u"3"));
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("impresa.pdf"));
        Contestador contestador;
        contestador.Luego([ruta](QWidget& modal) {
            auto* impresion = qobject_cast<QPrintDialog*>(&modal);
            QVERIFY(impresion);
            // With no printer installed, Qt's dialog offers printing to a PDF file.
            auto* archivo = impresion->findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY(archivo);
            archivo->setText(ruta);
            impresion->accept();
        });
        QTest::mouseClick(&Hijo<QPushButton>("botImprimir"), Qt::LeftButton);
        QTRY_VERIFY(contestador.Terminado());
        QTRY_VERIFY(QFile::exists(ruta));
    }

    void cerrarSoloOcultaLaVentana() {
        modelo->Agrega(LineaDeGramos(1000));
        QTest::mouseClick(&Hijo<QPushButton>("botCerrar"), Qt::LeftButton);
        QVERIFY(!ventana->isVisible());
        QCOMPARE(modelo->rowCount(), 1);
        ventana->Muestra();
        QCOMPARE(Hijo<QTableView>("tabla").model()->rowCount(), 1);
    }

    // A screen reader meets a window, not a plain widget, and reads each total's value with
    // what it is.
    void loQueLeeUnLectorDePantalla() {
        modelo->Agrega(LineaDeGramos(2500, u"3"));
        modelo->Agrega(LineaDeGramos(1000, u"", u"Latón"));
        QCOMPARE(QAccessible::queryAccessibleInterface(ventana.get())->role(), QAccessible::Window);
        const auto leida = [this](const QString& nombre) {
            QAccessibleInterface* etiqueta =
                QAccessible::queryAccessibleInterface(&Hijo<QLabel>(nombre));
            return QStringList{etiqueta->text(QAccessible::Name),
                               etiqueta->text(QAccessible::Description)};
        };
        QCOMPARE(leida("totalPeso"), QStringList({"3.500 Kg", "Peso total"}));
        QCOMPARE(leida("totalImporte"), QStringList({"7.50", "Importe total"}));
        QCOMPARE(leida("sinPrecio"), QStringList({"(1 línea sin precio)", "Líneas sin precio"}));
    }

private:
    template <typename Control>
    Control& Hijo(const QString& nombre) {
        auto* control = ventana->findChild<Control*>(nombre);
        if (!control) {
            qFatal("The quote window has no control %s", qPrintable(nombre));
        }
        return *control;
    }

    // The user opens the first line's price with F2 and types `texto` over it, then Enter.
    void Teclea(const QString& texto) {
        QTRY_VERIFY(ventana->isActiveWindow());
        auto& tabla = Hijo<QTableView>("tabla");
        tabla.setFocus();
        tabla.setCurrentIndex(modelo->index(0, static_cast<int>(Columna::Precio)));
        QTest::keyClick(&tabla, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, texto);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits the text once the key is handled.
        QTRY_VERIFY(QApplication::focusWidget() != editor);
    }

    QString Celda(int fila, Columna columna) const {
        return modelo->index(fila, static_cast<int>(columna)).data().toString();
    }

    QStringList Pesos() const {
        QStringList pesos;
        for (int fila = 0; fila < modelo->rowCount(); ++fila) {
            pesos << Celda(fila, Columna::Peso);
        }
        return pesos;
    }

    std::unique_ptr<ModeloCotizacion> modelo;
    std::unique_ptr<VentanaCotizacion> ventana;
};

QTEST_MAIN(PruebaVentana)
#include "prueba_ventana.moc"
