// The quote window as a person uses it: the lines and totals it shows, the header's page, each
// line's basis, cuts, discount and note, the buttons and keys that move, remove, put back and
// copy lines, values typed that the quote cannot hold, the keypad's decimal key, long cells,
// saving, opening (a damaged file and one a spreadsheet changed too), printing, the PDF, the list's
// unit and its prices, where the window opens, closing, which keeps the list and the window's
// place, and what a screen reader reads of the window and its totals.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <functional>
#include <memory>

#include "contestador.h"
#include "cotizacion/textos.h"
#include "ventanacotizacion/ventanacotizacion.h"

using cotizacion::Columna;
using prueba::Contestador;
using ventanacotizacion::ModeloCotizacion;
using ventanacotizacion::VentanaCotizacion;

namespace {

// Builds a line whose weight is simply given, with no dimensions behind it. It suits tests that
// look at amounts and weights in round numbers: 2500 grams at 3 a kilo is 7.50. A test that saves
// and opens again needs Barra instead.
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
    // The line starts at 0 grams because its weight comes from the fields set below. Dimensions
    // and units have to be in place before the calculation reads them.
    cotizacion::LineaCotizacion linea = LineaDeGramos(0, std::move(precio));
    // The units are indexes, one for each dimension: 0 is millimetres for the diameter and 2 is
    // metres for the length. With a length of 2 the bar has a section of 0.7854 cm², a volume of
    // 157.08 cm³ and, at 8.96 g/cm³, a weight of about 1407 g.
    linea.medidas = {u"10", u"0", std::move(largo)};
    linea.unidades = {0, 0, 2};
    // The result is dereferenced at once, so `largo` must be a length the calculation accepts.
    linea.gramos =
        calculo::CalculaPesoExacto(cotizacion::DatosDeLinea(linea, linea.piezas), {})->gramos;
    return linea;
}

}  // namespace

// Qt Test runs each private slot as a test, except the reserved names initTestCase, init and
// cleanup and the slots ending in _data, which supply rows to the test of the same name. The
// helpers at the end are in a plain private section, so they are not run as tests.
class PruebaVentana : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test. Qt's own dialogs are widgets of this process, so a test
    // can find their fields and press their buttons; the platform's native ones are not.
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    // Runs before each test and again before each data row, so no line, header value or window
    // position passes from one to the next.
    void init() {
        modelo = std::make_unique<ModeloCotizacion>();
        // The window works on the model by reference, so the model is created first and must
        // outlive it.
        ventana = std::make_unique<VentanaCotizacion>(*modelo, nullptr);
        ventana->Muestra();
        // Focus and keys reach the widgets reliably just when the window is active. A failure here
        // makes Qt Test skip the test function instead of running it on a window that is not
        // ready.
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    }

    // Runs after each test, failed ones included. Several tests set es_AR as the default locale,
    // which is global to the process; without this reset the next test would read and write its
    // numbers with a comma.
    void cleanup() {
        QLocale::setDefault(QLocale::c());
        // The window goes before the model it refers to.
        ventana.reset();
        modelo.reset();
        // A dialog left open, or a window nobody deleted, makes the test that caused it fail here
        // rather than disturb a later one.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // The line without a price adds its weight but no money. 2.5 kg at 3 is 7.50; 21 % of that is
    // 1.575, shown as 1.58; and the total is 9.08. The other line is counted in the notice beside
    // the totals.
    void muestraLineasYTotales() {
        modelo->Agrega(LineaDeGramos(2500, u"3"));
        modelo->Agrega(LineaDeGramos(1000, u"", u"Latón"));
        QCOMPARE(ventana->windowTitle(), QStringLiteral("Cotización"));
        QCOMPARE(Hijo<QTableView>("tabla").model()->rowCount(), 2);
        QCOMPARE(Hijo<QLabel>("totalPeso").text(), QStringLiteral("3.500 Kg"));
        QCOMPARE(Hijo<QLabel>("subtotal").text(), QStringLiteral("7.50 USD"));
        QCOMPARE(Hijo<QLabel>("etiquetaTotalIva").text(), QStringLiteral("IVA 21 %:"));
        QCOMPARE(Hijo<QLabel>("totalIva").text(), QStringLiteral("1.58 USD"));
        QCOMPARE(Hijo<QLabel>("totalImporte").text(), QStringLiteral("9.08 USD"));
        QCOMPARE(Hijo<QLabel>("sinPrecio").text(), QStringLiteral("(1 línea sin precio)"));
    }

    // The listed buttons need at least one line to work on, so they are disabled on an empty
    // quote. Opening and closing stay available. The line is added through the model, which shows
    // that the window follows the model and not just its own actions.
    void botonesSegunHayaLineas() {
        const QStringList conLineas{"botSubir",       "botBajar",         "botQuitar",
                                    "botCopiarTabla", "botGuardar",       "botImprimir",
                                    "botExportarPdf", "botExportarExcel", "botEnviar"};
        for (const QString& boton : conLineas) {
            // Naming the button in the failure message tells which one of the loop was wrong.
            QVERIFY2(!Hijo<QPushButton>(boton).isEnabled(), qPrintable(boton));
        }
        QVERIFY(Hijo<QPushButton>("botAbrir").isEnabled());
        QVERIFY(Hijo<QPushButton>("botCerrar").isEnabled());
        modelo->Agrega(LineaDeGramos(1000));
        for (const QString& boton : conLineas) {
            QVERIFY2(Hijo<QPushButton>(boton).isEnabled(), qPrintable(boton));
        }
    }

    // The three weights differ so that the order of the weight column identifies the lines after
    // each move.
    void subirBajarYQuitarLaLineaElegida() {
        for (const double gramos : {1000.0, 2000.0, 3000.0}) {
            modelo->Agrega(LineaDeGramos(gramos));
        }
        auto& tabla = Hijo<QTableView>("tabla");
        // The buttons act on the table's current line, here the last one, of 3 kg.
        tabla.setCurrentIndex(modelo->index(2, 0));
        QTest::mouseClick(&Hijo<QPushButton>("botSubir"), Qt::LeftButton);
        QCOMPARE(Pesos(), QStringList({"1.000", "3.000", "2.000"}));
        // The selection follows the line moved, from row 2 to row 1, so pressing the button again
        // keeps moving the same line.
        QCOMPARE(tabla.currentIndex().row(), 1);
        QTest::mouseClick(&Hijo<QPushButton>("botSubir"), Qt::LeftButton);
        QTest::mouseClick(&Hijo<QPushButton>("botSubir"), Qt::LeftButton);  // stays first
        QCOMPARE(Pesos(), QStringList({"3.000", "1.000", "2.000"}));
        QTest::mouseClick(&Hijo<QPushButton>("botBajar"), Qt::LeftButton);
        QCOMPARE(Pesos(), QStringList({"1.000", "3.000", "2.000"}));
        // The current line is still the one of 3 kg, now in the middle, and that is the one
        // removed.
        QTest::mouseClick(&Hijo<QPushButton>("botQuitar"), Qt::LeftButton);
        QCOMPARE(Pesos(), QStringList({"1.000", "2.000"}));
        // The selection stays on row 1, which now holds the line that came after the removed one.
        QCOMPARE(tabla.currentIndex().row(), 1);
        QCOMPARE(Hijo<QLabel>("totalPeso").text(), QStringLiteral("3.000 Kg"));
    }

    void copiarTabla() {
        modelo->Agrega(LineaDeGramos(2500, u"3"));
        // Known text is put on the clipboard first, so a button that copied nothing could not pass
        // thanks to what an earlier test left there.
        QApplication::clipboard()->setText(QStringLiteral("antes"));
        QTest::mouseClick(&Hijo<QPushButton>("botCopiarTabla"), Qt::LeftButton);
        // The expected text comes from the same function that writes the table, with a point as
        // decimal separator. This checks that the button copies the whole quote, not how the table
        // is laid out.
        QCOMPARE(
            QApplication::clipboard()->text(),
            QString::fromStdU16String(cotizacion::TablaConTabuladores(modelo->Cotizacion(), u'.')));
    }

    // Each row is a value typed in a cell and the message that refuses it. The column travels as
    // an int and is cast back to the enumeration in the test. The decimal separator here is the
    // point, which is why "4,5" is refused with a hint about the separator.
    void unValorQueLaCotizacionNoAdmiteSeRechaza_data() {
        QTest::addColumn<int>("columna");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        const int precio = static_cast<int>(Columna::Precio);
        const int piezas = static_cast<int>(Columna::Piezas);
        QTest::newRow("a price in words")
            << precio << "tres"
            << "Precio inválido"
            << "El precio «tres» no es un número. Se mantiene el anterior.";
        QTest::newRow("a price with the other separator")
            << precio << "4,5"
            << "Precio inválido"
            << "El precio «4,5» no es un número: use «.» como separador decimal. Se mantiene "
               "el anterior.";
        QTest::newRow("a negative price")
            << precio << "-5"
            << "Precio inválido"
            << "El precio «-5» no puede ser negativo. Se mantiene el anterior.";
        QTest::newRow("pieces with decimals")
            << piezas << "2.5"
            << "Cantidad inválida"
            << "La cantidad de piezas «2.5» debe ser un número entero desde 1. Se mantiene la "
               "anterior.";
    }

    void unValorQueLaCotizacionNoAdmiteSeRechaza() {
        QFETCH(int, columna);
        QFETCH(QString, tecleado);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        modelo->Agrega(LineaDeGramos(2500, u"3"));
        Contestador contestador;
        // The answer is prepared before typing, because the message appears while the typed value
        // is being committed and something has to close it.
        contestador.Contesta(QStringLiteral("OK"));
        Teclea(tecleado, static_cast<Columna>(columna));
        QTRY_VERIFY(contestador.Terminado());
        QCOMPARE(contestador.titulo, titulo);
        QCOMPARE(contestador.texto, texto);
        // Both cells are checked in each row, whichever was edited: the refused value must not
        // reach its own cell or disturb the other.
        QCOMPARE(Celda(0, Columna::Precio), QStringLiteral("3.00"));
        QCOMPARE(Celda(0, Columna::Piezas), QStringLiteral("1"));
    }

    // Spaces around a number are ignored, and the price is shown with two decimals however it was
    // typed. 2.5 kg at 4 gives the subtotal of 10.00.
    void unPrecioSeMuestraConDosDecimales() {
        modelo->Agrega(LineaDeGramos(2500, u"3"));
        Teclea(QStringLiteral(" 4 "));
        QCOMPARE(Celda(0, Columna::Precio), QStringLiteral("4.00"));
        QCOMPARE(Hijo<QLabel>("subtotal").text(), QStringLiteral("10.00 USD"));
    }

    // As Argentina writes numbers: a price typed with its thousands grouped is taken, and money
    // shows grouped in the cells, the totals and the copied table.
    void losMilesComoLosEscribeLaRegion() {
        // The window already exists when the locale changes, so the texts expected below need it
        // to follow the default locale of the moment and not the one it was created with.
        QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
        modelo->Agrega(LineaDeGramos(2000, u"3"));
        Teclea(QStringLiteral("1.234,5"));
        // In es_AR the point groups thousands and the comma marks decimals, so this is 1234.5. For
        // 2 kg the amount is 2469.00, IVA at 21 % adds 518.49, and the total is 2987.49.
        QCOMPARE(Celda(0, Columna::Precio), QStringLiteral("1.234,50"));
        QCOMPARE(Celda(0, Columna::Importe), QStringLiteral("2.469,00"));
        QCOMPARE(Hijo<QLabel>("totalImporte").text(), QStringLiteral("2.987,49 USD"));
        QTest::mouseClick(&Hijo<QPushButton>("botCopiarTabla"), Qt::LeftButton);
        // The tabs on both sides make sure the amount is a whole cell of the copied table and not
        // part of a longer number.
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\t2.469,00\t")));
    }

    // Where "," is the decimal separator, the keypad's decimal key types it, as in a
    // spreadsheet.
    void laTeclaDecimalDelTecladoNumerico() {
        QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
        modelo->Agrega(LineaDeGramos(2000, u"3"));
        auto* editor = AbrePrecio();
        QVERIFY(editor);
        // The editor opens with the old price in it; selecting it all makes the first digit
        // replace it.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_2, Qt::KeypadModifier);
        // The key sent is a point from the keypad, and the keypad modifier is what tells it from
        // the point of the main keyboard. The comma expected below is the editor's own
        // translation.
        QTest::keyClick(editor, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClick(editor, Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(editor->text(), QStringLiteral("2,5"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The amount is waited for because the view commits after the key has been handled. 2 kg
        // at 2,5 is 5,00.
        QTRY_COMPARE(Celda(0, Columna::Importe), QStringLiteral("5,00"));
    }

    // The unit changed with prices asks what to do with them, saying what each choice makes of
    // the total; no amount changes unless the user chooses so.
    void laUnidadDeLaLista_data() {
        // The unit is an index that means the same in the quote and in the list on the window: 0
        // for kilos and 2 for pounds.
        QTest::addColumn<QString>("boton");
        QTest::addColumn<int>("unidad");
        QTest::addColumn<QString>("precio");
        QTest::addColumn<QString>("importe");
        // 10 a kilo is 4.5355 a pound by the distributor's factor: 4.54 for 2.2048 lb.
        QTest::newRow("prices converted") << "Convertir los precios" << 2 << "4.54"
                                          << "10.01";
        // The number stays and its meaning changes: 10 for each of 2.2048 lb is 22.05.
        QTest::newRow("prices kept") << "Mantener los precios" << 2 << "10.00"
                                     << "22.05";
        // Cancelling leaves the unit at 0 and the price and amount as they were.
        QTest::newRow("cancelled") << "Cancelar" << 0 << "10.00"
                                   << "10.00";
    }

    void laUnidadDeLaLista() {
        QFETCH(QString, boton);
        QFETCH(int, unidad);
        QFETCH(QString, precio);
        QFETCH(QString, importe);
        modelo->Agrega(LineaDeGramos(1000, u"10"));
        auto& combo = Hijo<QComboBox>("comboUnidad");
        QCOMPARE(combo.currentText(), QStringLiteral("Kg"));
        Contestador contestador;
        // The answer is the text of the button to press, and it is in place before the key that
        // raises the question.
        contestador.Contesta(boton);
        combo.setFocus();
        // End goes to the last entry. A key is used because it changes the list as a user's choice
        // would, which setting the index from code does not.
        QTest::keyClick(&combo, Qt::Key_End);  // "Libras", as a user picks it
        QTRY_VERIFY(contestador.Terminado());
        QCOMPARE(contestador.titulo, QStringLiteral("Unidad de peso"));
        QCOMPARE(contestador.texto, QStringLiteral("Los precios de la cotización son por Kg. ¿Qué "
                                                   "se hace con ellos al pasar a Lb?"));
        // The explanation is the same in the three rows: it gives the result of both choices
        // before one is taken.
        QCOMPARE(contestador.informativo,
                 QStringLiteral("Convertir los precios: cada uno pasa a su equivalente por Lb, "
                                "redondeado a centésimos; el subtotal pasa de 10.00 a "
                                "10.01.\n\nMantener los precios: cada uno queda como está, ahora "
                                "por Lb; el subtotal pasa de 10.00 a 22.05."));
        // The quote and the list must agree on the unit. This matters most on cancelling, when the
        // list already shows pounds and has to go back to kilos.
        QCOMPARE(modelo->Cotizacion().UnidadPeso(), unidad);
        QCOMPARE(combo.currentIndex(), unidad);
        QCOMPARE(Celda(0, Columna::Precio), precio);
        // With a single line the subtotal equals that line's amount, so one expected value serves
        // for both.
        QCOMPARE(Hijo<QLabel>("subtotal").text(), importe + QStringLiteral(" USD"));
    }

    // Without a price there is nothing to convert, so the unit changes at once. No answer is
    // prepared here, and the comparisons right after the key do not wait for a dialog.
    void laUnidadSinPreciosNoPreguntaNada() {
        modelo->Agrega(LineaDeGramos(1000));
        auto& combo = Hijo<QComboBox>("comboUnidad");
        combo.setFocus();
        QTest::keyClick(&combo, Qt::Key_End);
        QCOMPARE(modelo->Cotizacion().UnidadPeso(), 2);
        // The heading of the weight column names the unit, so it must change together with the
        // totals.
        QCOMPARE(modelo->headerData(static_cast<int>(Columna::Peso), Qt::Horizontal).toString(),
                 QStringLiteral("Peso (Lb)"));
        QCOMPARE(Hijo<QLabel>("totalPeso").text(), QStringLiteral("2.205 Lb"));
    }

    // Removes the middle line with the keyboard and puts it back. Taking the middle one shows that
    // undo restores it at its own place and not at the end.
    void suprimirQuitaYCtrlZDevuelve() {
        for (const double gramos : {1000.0, 2000.0, 3000.0}) {
            modelo->Agrega(LineaDeGramos(gramos));
        }
        auto& tabla = Hijo<QTableView>("tabla");
        // The keys are handled where the focus is, so the table needs it before Delete and Ctrl+Z.
        tabla.setFocus();
        tabla.setCurrentIndex(modelo->index(1, 0));
        QTest::keyClick(&tabla, Qt::Key_Delete);
        QCOMPARE(Pesos(), QStringList({"1.000", "3.000"}));
        QTest::keyClick(&tabla, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Pesos(), QStringList({"1.000", "2.000", "3.000"}));
        // The line put back also becomes the current one, ready for the next key.
        QCOMPARE(tabla.currentIndex().row(), 1);
    }

    // Escape has two meanings: in a cell being edited it drops the edit, and in the table it
    // closes the window. The first must not lead to the second, or giving up a price would close
    // the quote.
    void escapeCierraLaVentanaPeroNoUnaCeldaEnEdicion() {
        modelo->Agrega(LineaDeGramos(1000, u"3"));
        auto* editor = AbrePrecio();
        QVERIFY(editor);
        // This digit is never committed, and the price checked below must still be 3.00.
        QTest::keyClicks(editor, QStringLiteral("9"));
        QTest::keyClick(editor, Qt::Key_Escape);
        // The view may already have deleted the editor, so the pointer is just compared here and
        // must not be dereferenced.
        QTRY_VERIFY(QApplication::focusWidget() != editor);
        QVERIFY(ventana->isVisible());
        QCOMPARE(Celda(0, Columna::Precio), QStringLiteral("3.00"));
        // With no cell being edited, the same key hides the window; the model keeps its line.
        QTest::keyClick(&Hijo<QTableView>("tabla"), Qt::Key_Escape);
        QVERIFY(!ventana->isVisible());
        QCOMPARE(modelo->rowCount(), 1);
    }

    // Dimensions in a narrow column wrap and their row grows, up to three lines; a cell still
    // too narrow for its text shows it whole as a tooltip, and a cell that fits shows none.
    void unaCeldaLargaSeVeEntera() {
        // A bar is needed because its dimensions give the cell a text long enough to wrap.
        modelo->Agrega(Barra(u"2", u""));
        auto& tabla = Hijo<QTableView>("tabla");
        const int medidas = static_cast<int>(Columna::Medidas);
        // A fixed column keeps the width set next; in another resize mode the header could widen
        // it again.
        tabla.horizontalHeader()->setSectionResizeMode(medidas, QHeaderView::Fixed);
        tabla.setColumnWidth(medidas, tabla.fontMetrics().horizontalAdvance(u'M') * 3);
        // The limit on the row's growth is the vertical header's maximum section size, and this
        // text is long enough to reach it. The height may be adjusted after the width changes, so
        // it is waited for.
        QTRY_COMPARE(tabla.rowHeight(0), tabla.verticalHeader()->maximumSectionSize());
        // Sends the event Qt would send when the pointer rests on the middle of a cell. Item views
        // receive it on their viewport, so the position is given in the viewport's coordinates and
        // in the screen's.
        const auto pideConsejo = [&](Columna columna) {
            const QRect lugar = tabla.visualRect(modelo->index(0, static_cast<int>(columna)));
            QHelpEvent ayuda(QEvent::ToolTip, lugar.center(),
                             tabla.viewport()->mapToGlobal(lugar.center()));
            QApplication::sendEvent(tabla.viewport(), &ayuda);
        };
        pideConsejo(Columna::Medidas);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), Celda(0, Columna::Medidas));
        pideConsejo(Columna::Peso);
        // Asking on a cell that fits takes away the tooltip of the previous one. Qt hides it after
        // a short delay, hence the wait.
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // The window first opens beside its main window, to the right where there is room.
    void lugarJuntoALaVentanaPrincipal_data() {
        QTest::addColumn<QRect>("principal");
        QTest::addColumn<QRect>("lugar");
        const QRect pantalla(0, 0, 1920, 1080);
        // The main window ends at x = 700 and the quote leaves a gap of 8, so it starts at 708.
        // Its 900 pixels end at 1608, inside the screen's 1920.
        QTest::newRow("room on the right")
            << QRect(100, 100, 600, 400) << QRect(708, 100, 900, 460);
        // On the right it would run from 1608 to 2508, off the screen. On the left 1000 - 8 - 900
        // gives 92.
        QTest::newRow("room on the left only")
            << QRect(1000, 100, 600, 400) << QRect(92, 100, 900, 460);
        // The right side has 612 pixels free and the left 692, so the left is chosen. Both are
        // below the 700 passed as least width, so the window takes 700 and is held at the screen's
        // edge, x = 0.
        QTest::newRow("little room: the wider side, narrowed")
            << QRect(700, 100, 600, 400) << QRect(0, 100, 700, 460);
        // Starting at 900, a height of 460 would end at 1360. It is raised to 1080 - 460 = 620,
        // and the horizontal place is not affected.
        QTest::newRow("low on the screen: raised to fit")
            << QRect(100, 900, 600, 170) << QRect(708, 620, 900, 460);
    }

    void lugarJuntoALaVentanaPrincipal() {
        QFETCH(QRect, principal);
        QFETCH(QRect, lugar);
        // The main window, the wanted size, the least width and the screen all come as arguments,
        // so the result does not depend on the screen the test runs on.
        QCOMPARE(VentanaCotizacion::LugarJuntoA(principal, QSize(900, 460), 700,
                                                QRect(0, 0, 1920, 1080)),
                 lugar);
    }

    void guardaYAbre() {
        // The bar's weight agrees with its dimensions; opening refuses a file where they disagree.
        modelo->Agrega(Barra(u"2", u"3"));
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("pedido.csv"));
        Contestador contestador;
        // The name is prepared before the click, since the file dialog opens as a result of it.
        contestador.EligeArchivo(ruta);
        QTest::mouseClick(&Hijo<QPushButton>("botGuardar"), Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(ruta));
        QVERIFY(!modelo->SinGuardar());

        // A line added after saving: opening asks first, and "No guardar" lets it go.
        modelo->Agrega(Barra(u"1", u""));
        // The answers are prepared in the order their dialogs appear: first the question about
        // unsaved changes, then the choice of file.
        contestador.Contesta(QStringLiteral("No guardar"));
        contestador.EligeArchivo(ruta);
        QTest::mouseClick(&Hijo<QPushButton>("botAbrir"), Qt::LeftButton);
        // The list goes from two lines back to the one in the file, which shows that opening
        // replaces the lines and does not add to them.
        QTRY_COMPARE(modelo->rowCount(), 1);
        QCOMPARE(contestador.titulo, QStringLiteral("Cotización sin guardar"));
        QVERIFY(!modelo->SinGuardar());
        // Weight and amount come back from the file: 1.407 kg at 3 is 4.22.
        QCOMPARE(Celda(0, Columna::Peso), QStringLiteral("1.407"));
        QCOMPARE(Celda(0, Columna::Importe), QStringLiteral("4.22"));
    }

    void abrirUnArchivoDanadoNoCambiaLaLista() {
        modelo->Agrega(LineaDeGramos(2500, u"3"));
        // Marked as saved, the quote can be replaced without a question, so the dialogs to answer
        // are just the file's and the error's.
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
                 QStringLiteral("No se pudo abrir «peso-cambiado.csv» como cotización. Línea 2: "
                                "el peso no corresponde a sus medidas.\n\nLa cotización abierta "
                                "no cambió."));
        // The open quote must stay whole: the same number of lines, and the weight it had before.
        QCOMPARE(modelo->rowCount(), 1);
        QCOMPARE(Celda(0, Columna::Peso), QStringLiteral("2.500"));
    }

    // The quote is empty, so nothing is asked about unsaved changes. The file is opened in spite
    // of its wrong figures, and the message names the lines that were put right.
    void abrirDiceQueLineasSeCalcularonDeNuevo() {
        Contestador contestador;
        contestador.EligeArchivo(
            QFileInfo(QStringLiteral(TARELMO_ARCHIVOS_PRUEBA "/importes-editados.csv"))
                .absoluteFilePath());
        contestador.Contesta();
        QTest::mouseClick(&Hijo<QPushButton>("botAbrir"), Qt::LeftButton);
        QTRY_VERIFY(contestador.Terminado());
        QCOMPARE(contestador.texto,
                 QStringLiteral("En «importes-editados.csv», el peso o el importe de las líneas "
                                "2 y 4 no eran los que dan sus medidas, piezas y precios: se "
                                "calcularon de nuevo."));
        // The lines calculated again are kept with the others and not dropped.
        QCOMPARE(modelo->rowCount(), 5);
        QCOMPARE(Celda(1, Columna::Importe), QStringLiteral("102.73"));
    }

    // Each row gives the button, a file name with an accent, and the first bytes that identify the
    // format.
    void exporta_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QByteArray>("comienzo");
        QTest::newRow("PDF") << "botExportarPdf"
                             << "cotización.pdf" << QByteArray("%PDF-");
        // An .xlsx workbook is a zip archive.
        QTest::newRow("Excel") << "botExportarExcel"
                               << "cotización.xlsx" << QByteArray("PK\x03\x04");
    }

    void exporta() {
        QFETCH(QString, boton);
        QFETCH(QString, archivo);
        QFETCH(QByteArray, comienzo);
        modelo->Agrega(LineaDeGramos(2500, u"3"));
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(archivo);
        Contestador contestador;
        contestador.EligeArchivo(ruta);
        QTest::mouseClick(&Hijo<QPushButton>(boton), Qt::LeftButton);
        // The file is written as a result of the click, possibly after it returns, so it is waited
        // for before being read.
        QTRY_VERIFY(QFile::exists(ruta));
        QFile exportado(ruta);
        QVERIFY(exportado.open(QIODevice::ReadOnly));
        // Just the signature is compared: this tells that a file of the right kind was written,
        // not what the quote looks like in it.
        QCOMPARE(exportado.read(comienzo.size()), comienzo);
    }

    // The two exports word the failure differently, so each row carries its own title and text.
    void exportarDondeNoSePuedeLoDice_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("PDF") << "botExportarPdf"
                             << "cotizacion.pdf"
                             << "Exportar cotización como PDF"
                             << "No se pudo escribir «cotizacion.pdf».";
        QTest::newRow("Excel") << "botExportarExcel"
                               << "cotizacion.xlsx"
                               << "Exportar cotización a Excel"
                               << "No se pudo crear «cotizacion.xlsx»: la carpeta no existe o no "
                                  "permite escribir en ella.";
    }

    void exportarDondeNoSePuedeLoDice() {
        QFETCH(QString, boton);
        QFETCH(QString, archivo);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        modelo->Agrega(LineaDeGramos(2500, u"3"));
        QTemporaryDir carpeta;
        Contestador contestador;
        // The temporary folder exists but the subfolder "no-existe" is never created, so writing
        // fails on any system without having to change permissions.
        contestador.EligeArchivo(carpeta.filePath(QStringLiteral("no-existe/") + archivo));
        contestador.Contesta();
        QTest::mouseClick(&Hijo<QPushButton>(boton), Qt::LeftButton);
        QTRY_VERIFY(contestador.Terminado());
        QCOMPARE(contestador.titulo, titulo);
        QCOMPARE(contestador.texto, texto);
    }

    // The print dialog, sent to a PDF file, prints the quote.
    void imprime() {
#ifdef Q_OS_WIN
        // QSKIP returns from the test, so on Windows nothing below it runs.
        QSKIP("Windows prints through its own dialog, which a test cannot answer");
#endif
        modelo->Agrega(LineaDeGramos(2500, u"3"));
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("impresa.pdf"));
        Contestador contestador;
        // The function receives the open dialog and works on it directly, because printing needs a
        // path typed in a field and not just a button pressed. The path is captured by value.
        contestador.Luego([ruta](QWidget& modal) {
            auto* impresion = qobject_cast<QPrintDialog*>(&modal);
            QVERIFY(impresion);
            // With no printer installed, Qt's dialog offers printing to a PDF file.
            auto* archivo = impresion->findChild<QLineEdit*>(QStringLiteral("filename"));
            // The field is found by the object name it has inside Qt's own print dialog. Inside
            // this function, QVERIFY leaves the function and not the test.
            QVERIFY(archivo);
            archivo->setText(ruta);
            impresion->accept();
        });
        QTest::mouseClick(&Hijo<QPushButton>("botImprimir"), Qt::LeftButton);
        QTRY_VERIFY(contestador.Terminado());
        QTRY_VERIFY(QFile::exists(ruta));
    }

    void cerrarSoloOcultaLaVentanaYGuardaSuLugar() {
        modelo->Agrega(LineaDeGramos(1000));
        // A place and size chosen for the test, so that getting them back cannot be mistaken for
        // the window's default placement.
        const QRect lugar(40, 50, 760, 380);
        ventana->setGeometry(lugar);
        QTest::mouseClick(&Hijo<QPushButton>("botCerrar"), Qt::LeftButton);
        QVERIFY(!ventana->isVisible());
        QCOMPARE(modelo->rowCount(), 1);
        // Closing has only hidden the window, so showing it again must bring back the same lines
        // and the same geometry.
        ventana->Muestra();
        QCOMPARE(Hijo<QTableView>("tabla").model()->rowCount(), 1);
        QCOMPARE(ventana->geometry(), lugar);
    }

    // The header's page: each field goes to the quote as it is left, the validity's end shows
    // beside it, the IVA rate reads with the user's separator and names the totals' row.
    void losDatosDeLaCotizacion() {
        QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
        modelo->Agrega(LineaDeGramos(1000, u"100"));
        // Marked as saved first, so the last check of the test proves that it was the header's
        // changes that left the quote unsaved.
        modelo->MarcaGuardada();
        auto& pestanias = Hijo<QTabWidget>("pestanias");
        // Page 1 holds the header's fields; page 0 holds the lines.
        pestanias.setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
        Escribe("editCliente", QStringLiteral("Prótesis del Sur"));
        Escribe("editIva", QStringLiteral("10,5"));
        auto& validez = Hijo<QSpinBox>("spinValidez");
        // Seven days from 28 December 2026 is 4 January 2027, so the end shown also has to carry
        // into the next month and year.
        Hijo<QDateEdit>("editFecha").setDate(QDate(2026, 12, 28));
        validez.setValue(7);
        const cotizacion::DatosCotizacion& datos = modelo->Cotizacion().Datos();
        QCOMPARE(datos.cliente, std::u16string(u"Prótesis del Sur"));
        // The quote keeps the rate with a point whatever the locale, and the comma appears just on
        // the screen. The same rule makes the prices given to the lines in these tests use a
        // point.
        QCOMPARE(datos.iva, std::u16string(u"10.5"));
        QCOMPARE(Hijo<QLabel>("validaHasta").text(), QStringLiteral("vence el 4 de enero de 2027"));
        QCOMPARE(Hijo<QLabel>("etiquetaTotalIva").text(), QStringLiteral("IVA 10,5 %:"));
        // 1 kg at 100 plus 10.5 % is 110.50.
        QCOMPARE(Hijo<QLabel>("totalImporte").text(), QStringLiteral("110,50 USD"));
        QVERIFY(modelo->SinGuardar());
    }

    // These rows run with the point as decimal separator, so "10,5" is refused here although the
    // previous test accepts it under es_AR.
    void unDatoQueLaCotizacionNoAdmiteSeRechaza_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("texto");
        QTest::newRow("IVA in words")
            << "editIva"
            << "veintiuno"
            << "La tasa de IVA «veintiuno» no es un número. Se mantiene la anterior.";
        QTest::newRow("IVA with the other separator")
            << "editIva"
            << "10,5"
            << "La tasa de IVA «10,5» no es un número: use «.» como separador decimal. Se "
               "mantiene la anterior.";
        QTest::newRow("IVA above 100")
            << "editIva"
            << "121"
            << "La tasa de IVA «121» debe ser un porcentaje de 0 a 100. Se mantiene la anterior.";
        // The message shows the code in capitals although it was typed in small letters.
        QTest::newRow("a currency that is no code")
            << "comboMoneda"
            << "pesos"
            << "La moneda «PESOS» no es un código ISO 4217. Se mantiene la anterior.";
    }

    void unDatoQueLaCotizacionNoAdmiteSeRechaza() {
        QFETCH(QString, campo);
        QFETCH(QString, tecleado);
        QFETCH(QString, texto);
        Hijo<QTabWidget>("pestanias").setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
        Contestador contestador;
        contestador.Contesta(QStringLiteral("OK"));
        // Leaving the field with Tab is what submits the value and brings up the message.
        Escribe(campo, tecleado);
        QTRY_VERIFY(contestador.Terminado());
        QCOMPARE(contestador.titulo, QStringLiteral("Datos de la cotización"));
        QCOMPARE(contestador.texto, texto);
        // 21 and USD are the values of a new quote. Both are checked in each row, in the quote and
        // in the fields, so a refused text may not stay on the screen either.
        QCOMPARE(modelo->Cotizacion().Datos().iva, std::u16string(u"21"));
        QCOMPARE(modelo->Cotizacion().Datos().moneda, std::u16string(u"USD"));
        QCOMPARE(Hijo<QLineEdit>("editIva").text(), QStringLiteral("21"));
        QCOMPARE(Hijo<QComboBox>("comboMoneda").currentText(), QStringLiteral("USD"));
    }

    // A change of currency on a quote with prices asks what becomes of them, showing the new
    // subtotal: their numbers kept (rounded to the new currency's decimals), or converted at a
    // rate typed with the user's separators; cancelled, nothing changes.
    void otraMonedaPreguntaPorLosPrecios_data() {
        // The choice is the object name of the dialog's radio button; left empty, the row accepts
        // the option the dialog opens with and cancels. The effect is the text the dialog shows
        // before anything is decided.
        QTest::addColumn<QString>("eleccion");
        QTest::addColumn<QString>("tasa");
        QTest::addColumn<QString>("elegida");
        QTest::addColumn<QString>("efecto");
        QTest::addColumn<QString>("moneda");
        QTest::addColumn<QString>("precio");
        // CLP has no decimals, so 12.50 is rounded up to 13, in the preview and in the stored
        // price alike.
        QTest::newRow("numbers kept, rounded to CLP's units")
            << "mantener"
            << ""
            << "CLP"
            << "El subtotal pasa de 12,50 USD a 13 CLP."
            << "CLP"
            << "13";
        // The point groups thousands here, so the rate is 1000.5, and 12.5 × 1000.5 is 12506.25.
        QTest::newRow("converted at a grouped rate")
            << "convertir"
            << "1.000,5"
            << "ARS"
            << "El subtotal pasa de 12,50 USD a 12.506,25 ARS."
            << "ARS"
            << "12.506,25";
        // Without a valid rate the dialog shows the reason in place of the new subtotal and cannot
        // be accepted, so the currency and the price stay.
        QTest::newRow("a rate that is no number")
            << "convertir"
            << "mil"
            << "ARS"
            << "La tasa de cambio «mil» debe ser un número mayor que 0."
            << "USD"
            << "12,50";
        // Nothing is chosen, and the preview shown is that of keeping the numbers: 12,50 in both
        // currencies.
        QTest::newRow("cancelled") << ""
                                   << ""
                                   << "EUR"
                                   << "El subtotal pasa de 12,50 USD a 12,50 EUR."
                                   << "USD"
                                   << "12,50";
    }

    void otraMonedaPreguntaPorLosPrecios() {
        QFETCH(QString, eleccion);
        QFETCH(QString, tasa);
        QFETCH(QString, elegida);
        QFETCH(QString, efecto);
        QFETCH(QString, moneda);
        QFETCH(QString, precio);
        QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
        modelo->Agrega(LineaDeGramos(1000, u"12.5"));
        Hijo<QTabWidget>("pestanias").setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
        Contestador contestador;
        QString titulo;
        QString visto;
        // The locals are captured by reference and filled while the dialog is open. The test waits
        // for the dialog to end before reading them.
        contestador.Luego([&](QWidget& modal) {
            titulo = modal.windowTitle();
            if (!eleccion.isEmpty()) {
                modal.findChild<QRadioButton*>(eleccion)->setChecked(true);
            }
            auto* campo = modal.findChild<QLineEdit*>(QStringLiteral("tasa"));
            QTest::keyClicks(campo, tasa);
            // The text is read before a button is pressed, since the dialog and its labels may be
            // gone afterwards.
            visto = modal.findChild<QLabel*>(QStringLiteral("efecto"))->text();
            auto* botones = modal.findChild<QDialogButtonBox*>();
            // A disabled OK button would leave the dialog open if clicked, so the row with a bad
            // rate is ended through Cancel.
            if (eleccion.isEmpty() || !botones->button(QDialogButtonBox::Ok)->isEnabled()) {
                botones->button(QDialogButtonBox::Cancel)->click();
            } else {
                botones->button(QDialogButtonBox::Ok)->click();
            }
        });
        auto& lista = Hijo<QComboBox>("comboMoneda");
        // As a user picks it from the list.
        lista.setCurrentIndex(lista.findText(elegida));
        // Setting the index from code does not emit activated, which Qt reserves for a user's
        // choice, so the test emits it.
        emit lista.activated(lista.currentIndex());
        QTRY_VERIFY(contestador.Terminado());
        QCOMPARE(titulo, QStringLiteral("Moneda"));
        QCOMPARE(visto, efecto);
        QCOMPARE(QString::fromStdU16String(modelo->Cotizacion().Datos().moneda), moneda);
        // After a cancelled change the list must show the quote's currency again, not the one
        // picked.
        QCOMPARE(lista.currentText(), moneda);
        QCOMPARE(Celda(0, Columna::Precio), precio);
    }

    // The basis is chosen from a list that offers a price per metre only for a shape with a
    // length, and a new basis takes the price per kilo away; the price, cuts, their price, the
    // discount and the note are typed, with the user's separator.
    void losTerminosDeUnaLinea() {
        QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
        modelo->Agrega(Barra(u"2", u"10"));  // 2 m of 10 mm copper bar, 1.407 kg
        auto esfera = LineaDeGramos(1000, u"10");
        // This shape has no length, so a price per metre makes no sense for it; the list read
        // below must leave that basis out.
        esfera.forma = 10;
        modelo->Agrega(esfera);
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
        auto& tabla = Hijo<QTableView>("tabla");
        // Opens the basis cell of a row with F2 and returns its list with the texts offered. If no
        // list gets the focus, the texts come back empty and the comparison fails before the null
        // pointer is used.
        const auto opciones = [&](int fila) {
            tabla.setFocus();
            tabla.setCurrentIndex(modelo->index(fila, static_cast<int>(Columna::Base)));
            QTest::keyClick(&tabla, Qt::Key_F2);
            auto* lista = qobject_cast<QComboBox*>(QApplication::focusWidget());
            QStringList textos;
            for (int opcion = 0; lista && opcion < lista->count(); ++opcion) {
                textos << lista->itemText(opcion);
            }
            return std::make_pair(lista, textos);
        };
        const auto [deLaEsfera, paraLaEsfera] = opciones(1);
        QCOMPARE(paraLaEsfera, QStringList({"por Kg", "por pieza"}));
        // Escape closes the sphere's list without choosing, so its line keeps its basis and the
        // next cell can be opened.
        QTest::keyClick(deLaEsfera, Qt::Key_Escape);
        const auto [deLaBarra, paraLaBarra] = opciones(0);
        QCOMPARE(paraLaBarra, QStringList({"por Kg", "por pieza", "por m"}));
        deLaBarra->setCurrentIndex(2);
        // As with the currency, the index set from code does not count as a user's choice until
        // activated is emitted.
        emit deLaBarra->activated(2);
        QTRY_COMPARE(Celda(0, Columna::Base), QStringLiteral("por m"));
        // The old price of 10 was per kilo. Kept, it would be read as 10 a metre, so the cell must
        // be empty until a new one is typed.
        QCOMPARE(Celda(0, Columna::Precio), QString());
        // Teclea works on the first row, which is the bar.
        Teclea(QStringLiteral("10"), Columna::Precio);
        Teclea(QStringLiteral("3"), Columna::Cortes);
        Teclea(QStringLiteral("1,5"), Columna::PrecioCorte);
        Teclea(QStringLiteral("10"), Columna::Descuento);
        Teclea(QStringLiteral("Cert. EN 10204 3.1"), Columna::Nota);
        // (2 m at 10,00 and 3 cuts at 1,50) less 10 %: 22,05.
        QCOMPARE(Celda(0, Columna::Importe), QStringLiteral("22,05"));
        QCOMPARE(modelo->Cotizacion().Linea(0).nota, std::u16string(u"Cert. EN 10204 3.1"));
    }

    // A screen reader meets a window, not a plain widget, and reads each total's value with
    // what it is.
    void loQueLeeUnLectorDePantalla() {
        modelo->Agrega(LineaDeGramos(2500, u"3"));
        modelo->Agrega(LineaDeGramos(1000, u"", u"Latón"));
        // The interface comes from Qt's accessibility layer, the same one a screen reader asks.
        QCOMPARE(QAccessible::queryAccessibleInterface(ventana.get())->role(), QAccessible::Window);
        // The name holds the value shown and the description says what it is, so both are needed
        // to tell one amount from another.
        const auto leida = [this](const QString& nombre) {
            QAccessibleInterface* etiqueta =
                QAccessible::queryAccessibleInterface(&Hijo<QLabel>(nombre));
            return QStringList{etiqueta->text(QAccessible::Name),
                               etiqueta->text(QAccessible::Description)};
        };
        QCOMPARE(leida("totalPeso"), QStringList({"3.500 Kg", "Peso total"}));
        QCOMPARE(leida("subtotal"), QStringList({"7.50 USD", "Subtotal sin IVA"}));
        QCOMPARE(leida("totalImporte"), QStringList({"9.08 USD", "Importe total con IVA"}));
        QCOMPARE(leida("sinPrecio"), QStringList({"(1 línea sin precio)", "Líneas sin precio"}));
    }

    // The wheel resting over a list or a spin box that does not have the focus changes nothing;
    // with the focus it steps as usual. Ctrl+PageDown in the currency's field turns the page.
    void laRuedaYCtrlAvPagNoCambianUnaListaSinQuerer() {
        auto& pestanias = Hijo<QTabWidget>("pestanias");
        pestanias.setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
        auto& moneda = Hijo<QComboBox>("comboMoneda");
        auto& validez = Hijo<QSpinBox>("spinValidez");
        // Sends one notch of the wheel downwards, -120 in Qt's units, straight to the control,
        // whether or not it has the focus.
        const auto rueda = [](QWidget& control) {
            const QPoint centro = control.rect().center();
            QWheelEvent evento(centro, control.mapToGlobal(centro), {}, {0, -120}, Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&control, &evento);
        };
        Hijo<QLineEdit>("editCliente").setFocus();
        rueda(moneda);
        // The list can be typed into, and its entry is a widget of its own that receives the wheel
        // when the pointer is over it, so it is tried separately.
        rueda(*moneda.lineEdit());
        rueda(validez);
        QCOMPARE(moneda.currentText(), QStringLiteral("USD"));
        QCOMPARE(validez.value(), 7);
        QCOMPARE(modelo->Cotizacion().Datos().moneda, std::u16string(u"USD"));
        validez.setFocus();
        rueda(validez);
        // With the focus, one notch down takes the value from 7 to 6. This also proves that the
        // event sent above is one the control would have obeyed.
        QCOMPARE(validez.value(), 6);

        moneda.setFocus();
        // The focus is in the list's inner entry, so the key is sent to whichever widget holds it.
        // Page 1 gives way to page 0, and the currency must not move with the key.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(pestanias.currentIndex(), 0);
        QCOMPARE(modelo->Cotizacion().Datos().moneda, std::u16string(u"USD"));
    }

    // Tab runs through every control of a page, the buttons included, and Ctrl+T brings the
    // lines' table back with the focus.
    void tabRecorreCadaPaginaYCtrlTVuelveALaTabla() {
        modelo->Agrega(LineaDeGramos(1000, u"3"));
        // Presses Tab from a control until the focus returns to it, and gives the names of the
        // controls passed, in order and without the starting one.
        const auto recorrido = [this](QWidget* desde) {
            desde->setFocus();
            QStringList vistos;
            // The limit ends the loop if the focus never comes back to the start, as would happen
            // if a control kept Tab for itself.
            for (int paso = 0; paso < 40; ++paso) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* foco = QApplication::focusWidget();
                // A list one types into gives the focus to its entry.
                if (auto* lista = qobject_cast<QComboBox*>(foco->parentWidget())) {
                    foco = lista;
                }
                if (foco == desde) {
                    break;
                }
                vistos << foco->objectName();
            }
            return vistos;
        };
        // Every button that can be pressed (this quote has no book to save in), then the page
        // tabs.
        QStringList botones;
        // The names are in the order Tab must visit them, because the whole sequence is compared
        // below.
        for (const char* boton :
             {"botNueva", "botGuardarEnLibro", "botEnviar", "botLibro", "botSubir", "botBajar",
              "botQuitar", "botCopiarTabla", "botGuardar", "botAbrir", "botImprimir",
              "botExportarPdf", "botExportarExcel", "botCerrar"}) {
            if (Hijo<QPushButton>(boton).isEnabled()) {
                botones << QString::fromLatin1(boton);
            }
        }
        // Fourteen names less the one for saving in a book. The fixed count keeps a button
        // disabled by mistake from dropping out of the expected list unnoticed.
        QCOMPARE(botones.size(), 13);
        // This is the object name QTabWidget gives its own tab bar.
        botones << QStringLiteral("qt_tabwidget_tabbar");
        // The table appears once, so Tab leaves it and does not go from cell to cell.
        QCOMPARE(recorrido(&Hijo<QComboBox>("comboUnidad")), QStringList({"tabla"}) + botones);
        auto& pestanias = Hijo<QTabWidget>("pestanias");
        pestanias.setCurrentIndex(1);
        const QStringList deLosDatos = recorrido(&Hijo<QLineEdit>("editCliente"));
        // After the observations come one more button and then the same sequence as on the other
        // page. If that field were not visited, indexOf would give -1 and the whole list would be
        // compared, which fails.
        QCOMPARE(deLosDatos.mid(deLosDatos.indexOf("textoObservaciones") + 1),
                 QStringList({"botVendedor"}) + botones);
        for (const char* campo :
             {"editIdentificacion", "editAtencion", "editReferencia", "editNumero", "editFecha",
              "spinValidez", "comboMoneda", "editIva", "editCorreo", "editPago", "editEntrega"}) {
            // For the remaining fields the test asks that each be reached, not in which order.
            QVERIFY2(deLosDatos.contains(QString::fromLatin1(campo)), campo);
        }

        // The shortcut is sent to the window while page 1 is showing, so it has to change the page
        // as well as move the focus.
        QTest::keyClick(ventana.get(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(pestanias.currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), &Hijo<QTableView>("tabla"));
    }

    // Days of validity out of range are named like any refused value, and the ones before kept.
    void unaValidezFueraDeRangoSeRechaza_data() {
        // The accepted range is 1 to 365: 0 and -3 fall below it and 1000 above.
        QTest::addColumn<QString>("tecleado");
        QTest::newRow("none") << "0";
        QTest::newRow("negative") << "-3";
        QTest::newRow("beyond a year") << "1000";
    }

    void unaValidezFueraDeRangoSeRechaza() {
        QFETCH(QString, tecleado);
        Hijo<QTabWidget>("pestanias").setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
        auto& validez = Hijo<QSpinBox>("spinValidez");
        Contestador contestador;
        contestador.Contesta(QStringLiteral("OK"));
        validez.setFocus();
        validez.selectAll();
        // The spin box must let the value be typed and judge it when the field is left. If it
        // blocked the keys, there would be no message to name the value.
        QTest::keyClicks(&validez, tecleado);
        QTest::keyClick(&validez, Qt::Key_Tab);
        QTRY_VERIFY(contestador.Terminado());
        QCOMPARE(contestador.titulo, QStringLiteral("Datos de la cotización"));
        QCOMPARE(contestador.texto, QStringLiteral("La validez «%1» debe ser de 1 a 365 días. Se "
                                                   "mantiene la anterior.")
                                        .arg(tecleado));
        // Seven is the validity of a new quote; both the quote and the field must go back to it.
        QCOMPARE(modelo->Cotizacion().Datos().validezDias, 7);
        QCOMPARE(validez.value(), 7);
    }

    // A CUIT with a wrong check digit is warned of under the field, and still taken: NIF and RFC
    // share it.
    void unCuitConOtroDigitoVerificadorAvisa() {
        Hijo<QTabWidget>("pestanias").setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
        auto& aviso = Hijo<QLabel>("avisoIdentificacion");
        QVERIFY(!aviso.isVisible());
        // The check digit comes from the first ten digits weighted by 5, 4, 3, 2, 7, 6, 5, 4, 3,
        // 2. Here the sum is 142, which leaves 10 when divided by 11, and 11 - 10 is 1; the 8
        // typed is therefore wrong.
        Escribe("editIdentificacion", QStringLiteral("30-71234567-8"));
        QVERIFY(aviso.isVisible());
        QCOMPARE(aviso.text(),
                 QStringLiteral("El dígito verificador no corresponde (se esperaba 1)"));
        // The notice does not block anything: the number is stored as typed.
        QCOMPARE(modelo->Cotizacion().Datos().identificacionFiscal,
                 std::u16string(u"30-71234567-8"));
        Escribe("editIdentificacion", QStringLiteral("30-71234567-1"));
        QVERIFY(!aviso.isVisible());
        // This one does not have the form of a CUIT, so there is no check digit to compare and no
        // notice.
        Escribe("editIdentificacion", QStringLiteral("B12345678"));
        QVERIFY(!aviso.isVisible());
    }

    // A text beyond its limit is named with the limit, and the value before kept: a customer in
    // the header, a note in its cell.
    void unTextoDemasiadoLargoSeRechaza() {
        // The second half types a note, which needs a line to belong to.
        modelo->Agrega(LineaDeGramos(1000));
        Hijo<QTabWidget>("pestanias").setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
        Contestador contestador;
        contestador.Contesta(QStringLiteral("OK"));
        // One character more than the 200 allowed, to test the limit itself.
        Escribe("editCliente", QString(201, u'A'));
        QTRY_VERIFY(contestador.Terminado());
        QCOMPARE(contestador.texto,
                 QStringLiteral("El cliente tiene 201 caracteres, y admite "
                                "hasta 200. Se mantienen los datos anteriores."));
        QCOMPARE(modelo->Cotizacion().Datos().cliente, std::u16string());
        QCOMPARE(Hijo<QLineEdit>("editCliente").text(), QString());

        Hijo<QTabWidget>("pestanias").setCurrentIndex(0);
        // After the message closes, the window may not be active again by itself, and the cell's
        // editor cannot be opened until it is.
        ventana->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
        // The same helper serves for a second message, and its answer is prepared afresh.
        contestador.Contesta(QStringLiteral("OK"));
        // Again one over the limit. The message groups the count with a point, although this test
        // does not set es_AR.
        Teclea(QString(1001, u'n'), Columna::Nota);
        QTRY_VERIFY(contestador.Terminado());
        QCOMPARE(contestador.titulo, QStringLiteral("Nota demasiado larga"));
        QCOMPARE(contestador.texto, QStringLiteral("La nota tiene 1.001 caracteres, y admite "
                                                   "hasta 1.000. Se mantiene la anterior."));
        QCOMPARE(modelo->Cotizacion().Linea(0).nota, std::u16string());
    }

    // The currency's entry has a name of its own for screen readers.
    void elCampoDeLaMonedaTieneNombre() {
        // The focus lands on the entry inside the list and not on the list itself, so the entry
        // needs its own name.
        QCOMPARE(Hijo<QComboBox>("comboMoneda").lineEdit()->accessibleName(),
                 QStringLiteral("Moneda, código ISO 4217"));
    }

private:
    template <typename Control>
    Control& Hijo(const QString& nombre) {
        // Searches the window's whole tree by type and object name, so renaming a control in the
        // window breaks the tests that use it.
        auto* control = ventana->findChild<Control*>(nombre);
        if (!control) {
            // This ends the whole run and not just the test: the function returns a reference and
            // has nothing to return without a control.
            qFatal("The quote window has no control %s", qPrintable(nombre));
        }
        return *control;
    }

    // The editor the user opens with F2 on the first line's cell of `columna`.
    QLineEdit* AbreCelda(Columna columna) {
        // A message just closed may have left the window inactive. On a timeout the result is
        // null, which the callers check.
        if (!QTest::qWaitFor([this] { return ventana->isActiveWindow(); })) {
            return nullptr;
        }
        auto& tabla = Hijo<QTableView>("tabla");
        tabla.setFocus();
        tabla.setCurrentIndex(modelo->index(0, static_cast<int>(columna)));
        QTest::keyClick(&tabla, Qt::Key_F2);
        // The editor is taken from the focus it receives on opening. The result is null if no
        // editor opened or if the cell is edited with something other than a line of text, as the
        // basis is with its list.
        return qobject_cast<QLineEdit*>(QApplication::focusWidget());
    }

    QLineEdit* AbrePrecio() {
        return AbreCelda(Columna::Precio);
    }

    // The user opens the first line's cell with F2 and types `texto` over it, then Enter.
    void Teclea(const QString& texto, Columna columna = Columna::Precio) {
        auto* editor = AbreCelda(columna);
        // A failure here leaves this helper only; it is recorded, and the calling test goes on to
        // its next statement.
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, texto);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits the text once the key is handled.
        QTRY_VERIFY(QApplication::focusWidget() != editor);
    }

    // The user types `texto` over the header's field `nombre` (a line, or a list one types
    // into) and leaves it with Tab.
    void Escribe(const QString& nombre, const QString& texto) {
        // It is looked up as a plain widget because the field may be a line or a list; the type is
        // settled two lines below.
        auto* control = ventana->findChild<QWidget*>(nombre);
        QVERIFY2(control, qPrintable(nombre));
        auto* lista = qobject_cast<QComboBox*>(control);
        // For a list, the text goes in its inner entry, which is also the widget that takes the
        // focus and the Tab key.
        QLineEdit* campo = lista ? lista->lineEdit() : qobject_cast<QLineEdit*>(control);
        campo->setFocus();
        campo->selectAll();
        campo->insert(texto);  // as typed, accents included
        // The fields hand over their value when they are left, so without this key the quote would
        // not change.
        QTest::keyClick(campo, Qt::Key_Tab);
    }

    // Reads the model's display text, the same the table shows, so the expected values carry the
    // decimals and separators of the locale.
    QString Celda(int fila, Columna columna) const {
        return modelo->index(fila, static_cast<int>(columna)).data().toString();
    }

    // The weights from top to bottom, which is how the tests that move or remove lines check their
    // order.
    QStringList Pesos() const {
        QStringList pesos;
        for (int fila = 0; fila < modelo->rowCount(); ++fila) {
            pesos << Celda(fila, Columna::Peso);
        }
        return pesos;
    }

    // Declared before the window so that, if cleanup did not run, the window would still be
    // destroyed first.
    std::unique_ptr<ModeloCotizacion> modelo;
    std::unique_ptr<VentanaCotizacion> ventana;
};

// Supplies main with a QApplication, as widgets need. The .moc file is included after it because
// the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(PruebaVentana)
#include "prueba_ventana.moc"
