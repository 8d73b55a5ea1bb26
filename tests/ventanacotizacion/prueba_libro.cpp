// The quote window with the quote book, on an SQLite book of the test's own: Ctrl+S gives a new
// quote the next number and a saved one its next revision; a new line takes the book's last
// price with its date, an old one marked; the customer's name completes from the book; and a
// book that cannot be used says so and leaves the quote unsaved.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDate>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "aplicacion/fecha.h"
#include "contestador.h"
#include "cotizacion/textos.h"
#include "lineas.h"
#include "ventanacotizacion/ventanacotizacion.h"

using cotizacion::Columna;
using prueba::Contestador;
using ventanacotizacion::ModeloCotizacion;
using ventanacotizacion::VentanaCotizacion;

namespace {

// Three 20 mm steel bars half a metre long, at `precio` per Kg.
cotizacion::LineaCotizacion Barras(std::u16string precio = u"") {
    // With `precio` left empty, the model is free to fill in a price from the book or from another
    // line, which several tests depend on.
    auto linea = cotizacion::Linea(cotizacion::Acero304, cotizacion::BarraRedonda,
                                   {u"20", u"0", u"500"}, {}, u"3");
    linea.precio = std::move(precio);
    return linea;
}

// The numbers the book gives start with the year in course, so the expected ones are built from
// today's date.
QString Anio() {
    return QString::number(QDate::currentDate().year());
}

}  // namespace

class PruebaLibro : public QObject {
    Q_OBJECT

private slots:
    // With the system's own dialogs, a file dialog would have no Qt widgets for the tests to find
    // and read.
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void init() {
        QVERIFY(carpeta.isValid());
        // Set before UnLibro() is called, as that reads it. The file is removed after each test,
        // so each one starts without a book and its first save gets number 0001.
        archivoLibro = carpeta.filePath(QStringLiteral("libro.sqlite"));
        modelo = std::make_unique<ModeloCotizacion>();
        // The model owns its book and has it before the window is built on the model.
        modelo->UsaLibro(std::make_unique<libro::Libro>(UnLibro()));
        ventana = std::make_unique<VentanaCotizacion>(*modelo, nullptr);
        ventana->Muestra();
        // Qt gives a shortcut such as Ctrl+S only to the active window, so the keys wait until
        // this one is.
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    }

    void cleanup() {
        // The window was built on a reference to the model, so it goes first. The model takes its
        // book with it, and only then is the file deleted, which Windows would refuse while it is
        // open.
        ventana.reset();
        modelo.reset();
        QFile::remove(archivoLibro);
        // A box or dialog that a test left behind fails here, at the test that left it, and does
        // not disturb the next.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void ctrlSGuardaConElNumeroSiguienteYLuegoUnaRevision() {
        QCOMPARE(Hijo<QLabel>("etiquetaLibro").text(),
                 QStringLiteral("Cotización nueva: Ctrl+S la guarda en el libro con el número "
                                "que le sigue."));
        modelo->Agrega(Barras(u"12.50"));
        QTest::keyClick(ventana.get(), Qt::Key_S, Qt::ControlModifier);
        const QString numero = Anio() + QStringLiteral("-0001");
        QCOMPARE(Hijo<QLineEdit>("editNumero").text(), numero);
        QCOMPARE(Hijo<QLabel>("etiquetaLibro").text(),
                 QStringLiteral("Guardada en el libro como %1.").arg(numero));
        QVERIFY(!modelo->SinGuardar());

        // An edit through the table's model, as typing in the cell would make, turns the saved
        // quote into one with changes to save.
        QVERIFY(modelo->setData(modelo->index(0, static_cast<int>(Columna::Precio)),
                                QStringLiteral("13")));
        QCOMPARE(Hijo<QLabel>("etiquetaLibro").text(),
                 QStringLiteral("Cotización %1 del libro, con cambios sin guardar.").arg(numero));
        // The button does the same as Ctrl+S: the quote already has a number, so this save adds
        // revision 2 and the number stays.
        QTest::mouseClick(&Hijo<QPushButton>("botGuardarEnLibro"), Qt::LeftButton);
        QCOMPARE(Hijo<QLabel>("etiquetaLibro").text(),
                 QStringLiteral("Guardada en el libro: %1, revisión 2.").arg(numero));
        // A second book opened on the same file, so what is checked is what reached the disk and
        // not what the window remembers. The typed "13" was stored as "13.00".
        libro::Libro leido(UnLibro());
        const auto abierta = leido.Lee(numero.toStdU16String());
        QVERIFY(std::holds_alternative<libro::Abierta>(abierta));
        QCOMPARE(std::get<libro::Abierta>(abierta).cotizacion.Linea(0).precio, u"13.00");
    }

    void unaLineaNuevaTomaElUltimoPrecioDelLibro_data() {
        QTest::addColumn<int>("dias");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<bool>("resaltado");
        QTest::newRow("de hoy") << 0 << QStringLiteral("Último precio del libro, del %1") << false;
        // Forty days is past the thirty after which a price is marked as old; the %1 is left for
        // the date, filled in by the test.
        QTest::newRow("de hace 40 días")
            << 40 << QStringLiteral("Último precio del libro, del %1: de hace más de 30 días")
            << true;
    }

    void unaLineaNuevaTomaElUltimoPrecioDelLibro() {
        QFETCH(int, dias);
        QFETCH(QString, aviso);
        QFETCH(bool, resaltado);
        const QDate dia = QDate::currentDate().addDays(-dias);
        cotizacion::Cotizacion anterior;
        QVERIFY(anterior.Agrega(Barras(u"7.25")));
        // Another workstation, with the same book opened on its own: it saves while the window is
        // already open, so the window has to look up the price when the line is added.
        libro::Libro otroPuesto(UnLibro());
        // Without a number to revise (std::nullopt), the quote is saved as a new one, dated `dia`,
        // and that is the date the tooltip must give.
        QVERIFY(std::holds_alternative<libro::Guardada>(
            otroPuesto.Guarda(anterior, std::nullopt, aplicacion::Fecha(dia), u"09:00")));

        QVERIFY(modelo->Agrega(Barras()));
        const QModelIndex precio = modelo->index(0, static_cast<int>(Columna::Precio));
        QCOMPARE(precio.data().toString(), QStringLiteral("7.25"));
        QCOMPARE(precio.data(Qt::ToolTipRole).toString(),
                 aviso.arg(dia.toString(QStringLiteral("dd/MM/yyyy"))));
        // A text colour of its own is given only to the old price; for today's, the role has no
        // value and the view uses its usual colour.
        QCOMPARE(precio.data(Qt::ForegroundRole).isValid(), resaltado);
        // A price the user types is the user's.
        QVERIFY(modelo->setData(precio, QStringLiteral("8")));
        // The note about the book goes away with the price it explained.
        QVERIFY(!precio.data(Qt::ToolTipRole).isValid());
    }

    void elClienteSeCompletaDesdeElLibro() {
        cotizacion::Cotizacion anterior;
        cotizacion::DatosCotizacion datos;
        datos.fecha = aplicacion::Fecha(QDate::currentDate());
        datos.cliente = u"Metalúrgica Núñez S.R.L.";
        datos.identificacionFiscal = u"30-71234567-8";
        datos.atencion = u"Ing. Paredes";
        QVERIFY(anterior.FijaDatos(datos));
        QVERIFY(anterior.Agrega(Barras(u"7.25")));
        libro::Libro otroPuesto(UnLibro());
        QVERIFY(std::holds_alternative<libro::Guardada>(
            otroPuesto.Guarda(anterior, std::nullopt, datos.fecha, u"09:00")));

        // The header's fields are on the second tab, and a field on a hidden tab cannot take the
        // focus.
        Hijo<QTabWidget>("pestanias").setCurrentIndex(1);
        auto& cliente = Hijo<QLineEdit>("editCliente");
        cliente.setFocus();
        // Typed in lower case on purpose: the name in the book starts with a capital and must
        // still be offered.
        QTest::keyClicks(&cliente, QStringLiteral("metal"));
        QAbstractItemView* lista = cliente.completer()->popup();
        // The list may appear a moment after the last key, so this keeps trying for a while before
        // it fails.
        QTRY_VERIFY(lista->isVisible());
        // The keys go to the list, not to the field: Down moves to the first name and Return
        // chooses it.
        QTest::keyClick(lista, Qt::Key_Down);
        QTest::keyClick(lista, Qt::Key_Return);
        QCOMPARE(cliente.text(), QStringLiteral("Metalúrgica Núñez S.R.L."));
        // Choosing the name also brings the customer's tax number and contact from the earlier
        // quote, into the fields and into the model.
        QCOMPARE(Hijo<QLineEdit>("editIdentificacion").text(), QStringLiteral("30-71234567-8"));
        QCOMPARE(Hijo<QLineEdit>("editAtencion").text(), QStringLiteral("Ing. Paredes"));
        QCOMPARE(modelo->Cotizacion().Datos().atencion, u"Ing. Paredes");
    }

    void unLibroQueNoSePuedeUsarLoDiceYLaCotizacionSigueSinGuardar() {
        QFile archivo(archivoLibro);
        // Opening for writing empties whatever was there, so the file holds only a text that is
        // not an SQLite database.
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write("esto no es un libro\n");
        archivo.close();
        modelo->Agrega(Barras(u"12.50"));
        Contestador contestador;
        // Arranged before the key is sent, because the box comes up while Ctrl+S is being handled.
        contestador.Contesta();
        QTest::keyClick(ventana.get(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(contestador.Terminado());
        QCOMPARE(contestador.titulo, QStringLiteral("Guardar en el libro"));
        QVERIFY2(contestador.texto.contains(QStringLiteral("no es un libro de cotizaciones")),
                 qPrintable(contestador.texto));
        // The failed save must change nothing: the line still counts as unsaved and no number was
        // given.
        QVERIFY(modelo->SinGuardar());
        QVERIFY(Hijo<QLineEdit>("editNumero").text().isEmpty());
    }

    // Ctrl+N asks about the unsaved lines first; "Guardar" saves them in the book, not in a
    // file. The new quote is empty, dated today and without a number, and its save takes the
    // next number, the first quote left as it was.
    void unaCotizacionNuevaTrasGuardarLaAnteriorEnElLibro() {
        // Escribe puts the focus in the header's fields, so their tab has to be in front.
        Hijo<QTabWidget>("pestanias").setCurrentIndex(1);
        Escribe("editCliente", QStringLiteral("Metalúrgica Núñez"));
        Escribe("editIdentificacion", QStringLiteral("30-71234567-1"));
        modelo->Agrega(Barras(u"12.50"));
        Contestador contestador;
        // Names the button to press in the box that Ctrl+N brings up.
        contestador.Contesta(QStringLiteral("Guardar"));
        Pulsa(Qt::Key_N);
        QTRY_VERIFY(contestador.Terminado());
        QCOMPARE(contestador.titulo, QStringLiteral("Cotización sin guardar"));
        // The number the first quote must have received from the "Guardar" of the box; it is
        // looked up in the book further down.
        const QString primera = Anio() + QStringLiteral("-0001");
        // The new quote starts without lines and without anything of the former customer, or the
        // next save would carry them over.
        QCOMPARE(modelo->Cotizacion().Cantidad(), 0u);
        QCOMPARE(Hijo<QLineEdit>("editCliente").text(), QString());
        QCOMPARE(Hijo<QLineEdit>("editIdentificacion").text(), QString());
        QCOMPARE(Hijo<QLineEdit>("editNumero").text(), QString());
        QCOMPARE(aplicacion::FechaQt(modelo->Cotizacion().Datos().fecha), QDate::currentDate());
        QCOMPARE(Hijo<QLabel>("etiquetaLibro").text(),
                 QStringLiteral("Cotización nueva: Ctrl+S la guarda en el libro con el número "
                                "que le sigue."));

        Escribe("editCliente", QStringLiteral("Prótesis del Sur"));
        modelo->Agrega(Barras(u"7"));
        Pulsa(Qt::Key_S);
        // 0002 proves two things: that the first quote did reach the book, and that the new one
        // was not taken for its revision.
        QCOMPARE(Hijo<QLineEdit>("editNumero").text(), Anio() + QStringLiteral("-0002"));
        libro::Libro leido(UnLibro());
        const auto anterior = std::get<libro::Abierta>(leido.Lee(primera.toStdU16String()));
        QCOMPARE(anterior.cotizacion.Datos().cliente, std::u16string(u"Metalúrgica Núñez"));
        QCOMPARE(anterior.cotizacion.Linea(0).precio, std::u16string(u"12.50"));
        // Still a single revision: the second save did not touch the first quote.
        QCOMPARE(anterior.revisiones, 1);
    }

    // A quote of the book whose customer changed asks whether it is a new quote.
    void otroClientePreguntaSiEsUnaCotizacionNueva() {
        Hijo<QTabWidget>("pestanias").setCurrentIndex(1);
        Escribe("editCliente", QStringLiteral("Metalúrgica Núñez"));
        modelo->Agrega(Barras(u"12.50"));
        Pulsa(Qt::Key_S);
        // Changed after the quote was saved as 0001, so the customer in the window and the one in
        // the book differ when Ctrl+S is pressed again.
        Escribe("editCliente", QStringLiteral("Prótesis del Sur"));
        Contestador contestador;
        contestador.Contesta(QStringLiteral("Cotización nueva"));
        Pulsa(Qt::Key_S);
        QTRY_VERIFY(contestador.Terminado());
        const QString primera = Anio() + QStringLiteral("-0001");
        // The number appears twice in the text, and a single arg() fills in both.
        QCOMPARE(contestador.texto,
                 QStringLiteral("La cotización %1 del libro es de «Metalúrgica Núñez», y ahora es "
                                "de «Prótesis del Sur». ¿Es una cotización nueva para este "
                                "cliente, o una revisión de la %1?")
                     .arg(primera));
        // The answer chosen was a new quote, so it takes the next number and not revision 2 of
        // 0001.
        QCOMPARE(Hijo<QLineEdit>("editNumero").text(), Anio() + QStringLiteral("-0002"));
    }

    // A file saved from a quote of the book is that quote: it says so, and saving it in the book
    // adds a revision of its number.
    void unArchivoDeUnaCotizacionDelLibroGuardaUnaRevision() {
        modelo->Agrega(Barras(u"12.50"));
        Pulsa(Qt::Key_S);
        const QString numero = Anio() + QStringLiteral("-0001");
        const QString archivo = carpeta.filePath(QStringLiteral("cotización.csv"));
        Contestador contestador;
        // The dialog opens while the click is being handled, so the file to choose is given first,
        // here and again before the file is opened.
        contestador.EligeArchivo(archivo);
        QTest::mouseClick(&Hijo<QPushButton>("botGuardar"), Qt::LeftButton);
        QTRY_VERIFY(contestador.Terminado());

        // Empties the model, so the number shown after opening can only have come from the CSV
        // file.
        modelo->Nueva();
        contestador.EligeArchivo(archivo);
        QTest::mouseClick(&Hijo<QPushButton>("botAbrir"), Qt::LeftButton);
        QTRY_VERIFY(contestador.Terminado());
        QCOMPARE(Hijo<QLabel>("etiquetaLibro").text(),
                 QStringLiteral("Cotización %1 del libro.").arg(numero));
        QVERIFY(modelo->setData(modelo->index(0, static_cast<int>(Columna::Precio)),
                                QStringLiteral("13")));
        // The link to the book is a working one: the save gives revision 2 of the same number, not
        // a quote 0002.
        Pulsa(Qt::Key_S);
        QCOMPARE(Hijo<QLabel>("etiquetaLibro").text(),
                 QStringLiteral("Guardada en el libro: %1, revisión 2.").arg(numero));
    }

    // A quote not saved in the book has no number: exporting it offers to save it first, and the
    // file's name then carries its number and customer.
    void exportarSinGuardarOfreceGuardarYNombraElArchivo() {
        Hijo<QTabWidget>("pestanias").setCurrentIndex(1);
        Escribe("editCliente", QStringLiteral("Metalúrgica Núñez"));
        modelo->Agrega(Barras(u"12.50"));
        Contestador contestador;
        contestador.Contesta(QStringLiteral("Guardar y seguir"));
        QString propuesto;
        // What to do with the modal window after the box, here the file dialog. It runs while the
        // click is still being handled, so `propuesto`, held by reference, is alive when it is
        // written.
        contestador.Luego([&propuesto](QWidget& modal) {
            auto* dialogo = qobject_cast<QFileDialog*>(&modal);
            QVERIFY(dialogo);
            // "fileNameEdit" is the name Qt gives the field inside its own file dialog; the
            // system's dialogs have no such child, hence the attribute set in initTestCase.
            propuesto = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            // Closed without accepting: the proposed name is all that is wanted, and no PDF is
            // written.
            dialogo->reject();
        });
        QTest::mouseClick(&Hijo<QPushButton>("botExportarPdf"), Qt::LeftButton);
        QTRY_VERIFY(contestador.Terminado());
        QCOMPARE(contestador.titulo, QStringLiteral("Exportar cotización como PDF"));
        QCOMPARE(
            contestador.texto,
            QStringLiteral("La cotización todavía no se guardó en el libro y no tiene número."));
        const QString numero = Anio() + QStringLiteral("-0001");
        QCOMPARE(propuesto, numero + QStringLiteral(" Metalúrgica Núñez.pdf"));
        // The quote stays saved although the export was cancelled: the save was done before the
        // dialog opened.
        QVERIFY(!modelo->SinGuardar());

        // Saved, it goes out without a question.
        contestador.Luego([](QWidget& modal) {
            QVERIFY(qobject_cast<QFileDialog*>(&modal));
            qobject_cast<QDialog*>(&modal)->reject();
        });
        // No answer to a question was arranged this time: the first modal window must already be
        // the file dialog.
        QTest::mouseClick(&Hijo<QPushButton>("botExportarExcel"), Qt::LeftButton);
        QTRY_VERIFY(contestador.Terminado());
    }

    // A price taken from another line stands out, and its tooltip says where it came from.
    void unPrecioTomadoDeOtraLineaSeDistingue() {
        modelo->Agrega(Barras(u"9.80"));
        // The same bar without a price. The book has no quotes in this test, so the 9.80 can only
        // come from the line above.
        modelo->Agrega(Barras());
        const QModelIndex propio = modelo->index(0, static_cast<int>(Columna::Precio));
        const QModelIndex tomado = modelo->index(1, static_cast<int>(Columna::Precio));
        // The price given with the line has no background of its own; only the one that was taken
        // is coloured.
        QVERIFY(!propio.data(Qt::BackgroundRole).isValid());
        QVERIFY(tomado.data(Qt::BackgroundRole).isValid());
        QCOMPARE(tomado.data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Precio de otra línea de la cotización del mismo material y "
                                "medida"));
    }

private:
    // Looks through the whole window, at any depth, for a child with both this type and this
    // object name. A reference cannot be null, so a missing control ends the run with its name.
    template <typename Control>
    Control& Hijo(const char* nombre) {
        auto* control = ventana->findChild<Control*>(QString::fromLatin1(nombre));
        if (!control) {
            qFatal("no control %s", nombre);
        }
        return *control;
    }

    // Ctrl and `tecla` in the window, given back its activation after a box or dialog, as a
    // window manager would.
    void Pulsa(Qt::Key tecla) {
        ventana->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
        QTest::keyClick(ventana.get(), tecla, Qt::ControlModifier);
    }

    // The user types `texto` over the header's line `nombre` and leaves it with Tab.
    void Escribe(const char* nombre, const QString& texto) {
        // Only for a field on the tab in front, since it needs the focus.
        auto& campo = Hijo<QLineEdit>(nombre);
        campo.setFocus();
        campo.selectAll();
        // Inserting over the selection replaces the former text at once, and the Tab that follows
        // makes the field finish its edit as it does when a user leaves it.
        campo.insert(texto);
        QTest::keyClick(&campo, Qt::Key_Tab);
    }

    // Only the file is set and the rest keeps its defaults. Each Libro made from it opens the same
    // book on its own.
    libro::Ubicacion UnLibro() const {
        libro::Ubicacion ubicacion;
        ubicacion.archivo = archivoLibro.toStdU16String();
        return ubicacion;
    }

    // Lasts for the whole run: cleanup removes only the book, and other files written here stay
    // until the end.
    QTemporaryDir carpeta;
    QString archivoLibro;
    std::unique_ptr<ModeloCotizacion> modelo;
    // Declared after the model, so that it is also destroyed before it.
    std::unique_ptr<VentanaCotizacion> ventana;
};

// Since the program uses Qt Widgets, this creates the QApplication that the windows need before
// the first test runs.
QTEST_MAIN(PruebaLibro)
#include "prueba_libro.moc"
