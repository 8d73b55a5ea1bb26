// The book window over real SQLite books filled by the book's own saving: the list and its
// columns as a desk reads them, the filters, the order the book gives at a header click, the
// pages, the actions on a quote (open, duplicate, state, revisions), the backup, the price list
// with its old prices, and books that are damaged, old or not yet created; the controls' texts,
// access keys and names read out.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <chrono>
#include <fstream>
#include <memory>

#include "aplicacion/fecha.h"
#include "carpeta_temporal.h"
#include "contestador.h"
#include "cotizacion/campos.h"
#include "libro/conexion.h"
#include "libro/libro.h"
#include "libro/texto.h"
#include "lineas.h"
#include "ventanalibro/dialogorevisiones.h"
#include "ventanalibro/modelolibro.h"
#include "ventanalibro/ventanalibro.h"
#include "version1.h"

using namespace std::chrono_literals;
using cotizacion::Cotizacion;
using prueba::Contestador;
using ventanalibro::ModeloLibro;
using ventanalibro::VentanaLibro;

namespace {

// Today in the type the book takes. Tests use it both to date quotes and to tell the book what day
// it is, so that a state depending on the date comes out the same on whatever day they run.
std::chrono::year_month_day Hoy() {
    return aplicacion::Fecha(QDate::currentDate());
}

// Counts back by calendar days; 0 gives today.
std::chrono::year_month_day HaceDias(int dias) {
    return aplicacion::Fecha(QDate::currentDate().addDays(-dias));
}

// Months are "MM" because "mm" would be minutes. The fixed pattern does not depend on the locale,
// which some tests change.
QString Corta(QDate fecha) {
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

// Takes the value out of a book's result, for steps a test depends on but does not check. A
// failure ends the run with the book's own message, so std::get below never meets a Falla. The
// result is taken by value and moved from, which suits the temporaries passed to it.
template <typename T>
T Valor(libro::Resultado<T> resultado) {
    if (const auto* falla = std::get_if<libro::Falla>(&resultado)) {
        qFatal("%s", qPrintable(QString::fromStdU16String(falla->mensaje)));
    }
    return std::get<T>(std::move(resultado));
}

// A quote for `cliente` dated `fecha`: three 1" steel bars of 1 m (or of `material`) at 12.50
// per Kg, lines the book reads back as they were weighed.
Cotizacion UnaCotizacion(std::u16string cliente, std::chrono::year_month_day fecha = Hoy(),
                         const cotizacion::Material& material = cotizacion::Acero304,
                         std::u16string referencia = u"") {
    Cotizacion cotizacion;
    cotizacion::DatosCotizacion datos;
    datos.fecha = fecha;
    datos.cliente = std::move(cliente);
    datos.referenciaCliente = std::move(referencia);
    // FijaDatos may refuse a header. Stopping here keeps a bad test quote from showing up later as
    // a wrong list.
    if (!cotizacion.FijaDatos(datos)) {
        qFatal("test header refused");
    }
    // Measures, quantity and price are texts, as typed. The second dimension is "0" because a
    // round bar has only a diameter and a length.
    auto barra = cotizacion::Linea(material, cotizacion::BarraRedonda, {u"25.4", u"0", u"1"},
                                   {cotizacion::mm, cotizacion::mm, cotizacion::m}, u"3");
    // Set before Agrega, so that the line enters the quote with its price. The quote is returned
    // without a number: the book gives one when it saves.
    barra.precio = u"12.50";
    if (!cotizacion.Agrega(barra)) {
        qFatal("test line refused");
    }
    return cotizacion;
}

// A quote of one line that weighs exactly `gramos` at `precio` per unit of weight `unidad`, in
// `moneda`: its weight and total are known figures.
Cotizacion DePeso(std::u16string cliente, double gramos, std::u16string precio,
                  std::u16string moneda = u"USD", int unidad = cotizacion::Kg,
                  std::chrono::year_month_day fecha = Hoy()) {
    // The unit of weight belongs to the quote, while `gramos` stays in grams whatever the unit:
    // 2500 with Libras is shown as 5.512 Lb.
    Cotizacion cotizacion(unidad);
    cotizacion::DatosCotizacion datos;
    datos.fecha = fecha;
    datos.cliente = std::move(cliente);
    datos.moneda = std::move(moneda);
    if (!cotizacion.FijaDatos(datos)) {
        qFatal("test header refused");
    }
    auto linea = cotizacion::LineaDeGramos(gramos);
    linea.precio = std::move(precio);
    if (!cotizacion.Agrega(linea)) {
        qFatal("test line refused");
    }
    return cotizacion;
}

}  // namespace

// Runs the window against a book in a folder of its own. init and cleanup surround each test, and
// each row of one with data, so no quote passes from one to the next. A test first puts the book
// in the state it needs with Guarda and then calls Abre, since the window reads the book when it
// is shown; what is saved later is brought in with Relee.
class PruebaVentanaLibro : public QObject {
    Q_OBJECT

private slots:
    // Native dialogs are not made of Qt widgets, so copiaDeSeguridad could not find the name field
    // inside one.
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    // Prepares the path and the Libro object but no file: the book file first exists after a save,
    // which unLibroSinCrear depends on. The window is left to Abre, because many tests need quotes
    // saved before it.
    void init() {
        carpeta = std::make_unique<pruebas::CarpetaTemporal>();
        archivo = carpeta->Ruta() / "libro.sqlite";
        libro = std::make_unique<libro::Libro>(libro::Ubicacion{archivo, {}});
    }

    // The order matters. The window uses the book, so it goes first; the book goes before the
    // folder, so that its file is closed when the folder is removed. The locale goes back to C for
    // the tests that do not choose one. The last check catches a dialog or window left behind.
    void cleanup() {
        QLocale::setDefault(QLocale::c());
        ventana.reset();
        libro.reset();
        carpeta.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // Each column as a desk reads it: the date as dd/mm/aaaa, the weight with three decimals and
    // its unit, the total with the currency's decimals, both with the user's separator; and the
    // state the day gives.
    void lasColumnas_data() {
        // `fila` leaves out the quote's number, which is known only after saving; lasColumnas puts
        // it in front.
        QTest::addColumn<QString>("regional");
        QTest::addColumn<QString>("moneda");
        QTest::addColumn<int>("unidad");
        QTest::addColumn<int>("haceDias");
        QTest::addColumn<QStringList>("fila");
        const QString hoy = Corta(QDate::currentDate());
        // Ten days is past the validity these quotes have when none is set, so a quote saved like
        // the others reads Vencida.
        const QString haceDiez = Corta(QDate::currentDate().addDays(-10));
        // 2.5 Kg at 3 per Kg: 7.50 and IVA 1.575, which rounds up: 9.08.
        QTest::newRow("Kg and USD with a point")
            << "C"
            << "USD" << int{cotizacion::Kg} << 0
            << QStringList{hoy, "Núñez", "", "1", "2.500 Kg", "9.08", "USD", "Borrador"};
        // No cents: 7.5 becomes 8 and its IVA 2.
        QTest::newRow("CLP has no decimals, and a comma")
            << "es_AR"
            << "CLP" << int{cotizacion::Kg} << 0
            << QStringList{hoy, "Núñez", "", "1", "2,500 Kg", "10", "CLP", "Borrador"};
        // 2500 g are 5.512 Lb, at 3 per Lb 16.54, IVA 3.47.
        QTest::newRow("pounds, and a quote past its validity is Vencida")
            << "es_AR"
            << "EUR" << int{cotizacion::Libras} << 10
            << QStringList{haceDiez, "Núñez", "", "1", "5,512 Lb", "20,01", "EUR", "Vencida"};
    }

    void lasColumnas() {
        QFETCH(QString, regional);
        QFETCH(QString, moneda);
        QFETCH(int, unidad);
        QFETCH(int, haceDias);
        QFETCH(QStringList, fila);
        // Set before the window is made, so that its texts are formed with this locale from the
        // start.
        QLocale::setDefault(QLocale(regional));
        const auto guardada = Guarda(
            DePeso(u"Núñez", 2500, u"3", moneda.toStdU16String(), unidad, HaceDias(haceDias)));
        Abre();
        const QStringList titulos{"Número", "Fecha", "Cliente", "Referencia", "Líneas",
                                  "Peso",   "Total", "Moneda",  "Estado"};
        QCOMPARE(Encabezados(Hijo<QTableView>("tabla")), titulos);
        // QFETCH gives a local copy, so adding the number does not alter the row's data.
        fila.prepend(guardada);
        QCOMPARE(Fila(Hijo<QTableView>("tabla"), 0), fila);
    }

    // Both quotes are saved straight into the book, behind the window's back. The first is found
    // when the window opens, the second when Relee is called.
    void muestraElLibroYLoQueSeGuardaDespues() {
        Guarda(UnaCotizacion(u"Primera"));
        Abre();
        QCOMPARE(
            Hijo<QLabel>("etiquetaLibro").text(),
            QStringLiteral("Libro: SQLite: ") + QString::fromStdU16String(archivo.u16string()));
        // isHidden tells that the notice itself was hidden, whatever the state of the window
        // around it.
        QVERIFY(Hijo<QLabel>("aviso").isHidden());
        QCOMPARE(Columna(2), QStringList{"Primera"});
        const QString segunda = Guarda(UnaCotizacion(u"Segunda"));
        ventana->Relee();
        // Newest first.
        QCOMPARE(Columna(2), QStringList({"Segunda", "Primera"}));
        // Guarda's number is compared with column 0, which ties the top row to the quote just
        // saved and not merely to its customer.
        QCOMPARE(Celda(Hijo<QTableView>("tabla"), 0, 0), segunda);
    }

    // The rows act on the three quotes losFiltros saves: Núñez, a steel draft of today; Aceros,
    // copper, 60 days old; Bravo, of today, accepted and with a reference. `clientes` must be
    // listed in QStringList::sort order, since the test sorts what it sees before comparing.
    void losFiltros_data() {
        QTest::addColumn<QString>("buscar");
        QTest::addColumn<int>("desde");  // days before today, or -1
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QStringList>("clientes");
        QTest::newRow("a customer without its accents")
            << "nunez" << -1 << -1 << "Todos" << QStringList{"Núñez"};
        QTest::newRow("a material") << "cobre" << -1 << -1 << "Todos" << QStringList{"Aceros"};
        QTest::newRow("a reference") << "4471" << -1 << -1 << "Todos" << QStringList{"Bravo"};
        // The limit falls between the two ages, 0 and 60 days, so "desde" and "hasta" with the
        // same 30 split the list in two.
        QTest::newRow("from a date") << "" << 30 << -1 << "Todos" << QStringList{"Bravo", "Núñez"};
        QTest::newRow("up to a date") << "" << -1 << 30 << "Todos" << QStringList{"Aceros"};
        QTest::newRow("Borrador") << "" << -1 << -1 << "Borrador" << QStringList{"Núñez"};
        QTest::newRow("Aceptada") << "" << -1 << -1 << "Aceptada" << QStringList{"Bravo"};
        // Nobody sets this state in the test. The quote was saved as a draft and its 60 days make
        // it Vencida, so the filter has to judge by the date and not just by what was saved.
        QTest::newRow("Vencida, which comes by itself")
            << "" << -1 << -1 << "Vencida" << QStringList{"Aceros"};
        // Filters narrow each other: Núñez matches the text but is a draft, and Bravo is accepted
        // but does not match the text. An either-or search would give both.
        QTest::newRow("a text and a state") << "nunez" << -1 << -1 << "Aceptada" << QStringList{};
    }

    void losFiltros() {
        QFETCH(QString, buscar);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, estado);
        QFETCH(QStringList, clientes);
        Guarda(UnaCotizacion(u"Núñez"));
        Guarda(UnaCotizacion(u"Aceros", HaceDias(60), cotizacion::Cobre));
        const QString bravo =
            Guarda(UnaCotizacion(u"Bravo", Hoy(), cotizacion::Acero304, u"OC 4471/26"));
        // CambiaEstado gives something back when it fails, so an empty result is success.
        QVERIFY(!libro->CambiaEstado(bravo.toStdU16String(), libro::Estado::Aceptada));
        Abre();
        // All three are listed before any filter, so a short list at the end is the filter's
        // doing.
        QCOMPARE(Columna(2).size(), 3);
        // An empty text sends no keys, which leaves the search untouched in the rows about dates
        // and states.
        QTest::keyClicks(&Hijo<QLineEdit>("editBuscar"), buscar);
        // Goes over the two date limits with the names of their check box and date field. A limit
        // of -1 is skipped and its box stays unticked.
        for (const auto& [dias, marca, fecha] : {std::tuple(desde, "checkDesde", "fechaDesde"),
                                                 std::tuple(hasta, "checkHasta", "fechaHasta")}) {
            if (dias >= 0) {
                // The date is set from code while its field is still disabled; ticking the box is
                // what enables it, as checked below.
                Hijo<QDateEdit>(fecha).setDate(QDate::currentDate().addDays(-dias));
                QTest::mouseClick(&Hijo<QCheckBox>(marca), Qt::LeftButton);
                QVERIFY(Hijo<QDateEdit>(fecha).isEnabled());
            }
        }
        // findText gives -1 for a state the list does not have, and the check after it catches
        // that before the rows are compared.
        auto& estados = Hijo<QComboBox>("comboEstado");
        estados.setCurrentIndex(estados.findText(estado));
        QVERIFY(estados.currentIndex() >= 0);
        const auto ordenados = [this] {
            QStringList vistos = Columna(2);
            vistos.sort();
            return vistos;
        };
        // Polls for some seconds instead of comparing at once, so a search that waits for a pause
        // in the typing has time to run.
        QTRY_COMPARE(ordenados(), clientes);
    }

    // The book sorts, not Qt: customers folded ("alfa" before "Bravo", "Nuevo" before "Núñez"),
    // totals as numbers (2.42 before 10.89).
    void unClicEnUnEncabezadoOrdena_data() {
        // `clics` counts the clicks on one header: one sorts ascending, a second turns it round,
        // and 0 shows the order the window opens with.
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("clics");
        QTest::addColumn<QStringList>("clientes");
        QTest::newRow("Cliente ascending")
            << "Cliente" << 1 << QStringList{"alfa", "Bravo", "Nuevo", "Núñez"};
        QTest::newRow("Cliente descending")
            << "Cliente" << 2 << QStringList{"Núñez", "Nuevo", "Bravo", "alfa"};
        // As text, 2.42 would come last, after 10.89, 12.10 and 121.00; as a number it comes
        // first.
        QTest::newRow("Total ascending")
            << "Total" << 1 << QStringList{"Núñez", "alfa", "Bravo", "Nuevo"};
        // The reverse of the order in which the test saves, since numbers grow with each save.
        QTest::newRow("Número descending, as it opens")
            << "Número" << 0 << QStringList{"Nuevo", "Núñez", "alfa", "Bravo"};
    }

    void unClicEnUnEncabezadoOrdena() {
        QFETCH(QString, titulo);
        QFETCH(int, clics);
        QFETCH(QStringList, clientes);
        // Worked through: 1000 g at 10 per Kg is 10.00, and 21% IVA adds 2.10. The order of saving
        // matches neither the order of names nor that of totals, so a list left unsorted would not
        // pass as sorted.
        Guarda(DePeso(u"Bravo", 1000, u"10"));   // 12.10 with IVA
        Guarda(DePeso(u"alfa", 1000, u"9"));     // 10.89
        Guarda(DePeso(u"Núñez", 1000, u"2"));    // 2.42
        Guarda(DePeso(u"Nuevo", 1000, u"100"));  // 121.00
        Abre();
        auto& tabla = Hijo<QTableView>("tabla");
        QHeaderView& encabezado = *tabla.horizontalHeader();
        const int seccion = Encabezados(tabla).indexOf(titulo);
        QVERIFY(seccion >= 0);
        for (int clic = 0; clic < clics; ++clic) {
            // Aims at the middle of the section, away from the edges where a drag changes its
            // width. The events go to the viewport, which is the widget that receives the mouse in
            // a scrolling view.
            const QPoint centro(
                encabezado.sectionViewportPosition(seccion) + encabezado.sectionSize(seccion) / 2,
                encabezado.height() / 2);
            QTest::mouseClick(encabezado.viewport(), Qt::LeftButton, {}, centro);
        }
        QCOMPARE(Columna(2), clientes);
    }

    // The list comes a page at a time, in the book's order, and a new order starts again.
    void porPaginas() {
        for (const auto* cliente : {u"c1", u"c2", u"c3", u"c4", u"c5"}) {
            Guarda(UnaCotizacion(cliente));
        }
        // The model is used without a window, to choose a page of 2. Five quotes then come as 2, 2
        // and 1.
        ModeloLibro modelo(*libro, 2);
        QVERIFY(modelo.Lee({}, Hoy()));
        QCOMPARE(modelo.rowCount(), 2);
        // Reads the summaries loaded so far, so the list it gives grows with each page.
        const auto clientes = [&modelo] {
            QStringList vistos;
            for (int fila = 0; fila < modelo.rowCount(); ++fila) {
                vistos << QString::fromStdU16String(modelo.Resumen(fila).cliente);
            }
            return vistos;
        };
        // Three pages; a page read again and again would never end.
        for (int pagina = 1; pagina < 10 && modelo.canFetchMore({}); ++pagina) {
            // Adds the next page after the rows already there. The comparison below would show a
            // row repeated or lost where two pages meet.
            modelo.fetchMore({});
        }
        QCOMPARE(clientes(), QStringList({"c5", "c4", "c3", "c2", "c1"}));
        // Column 2 is the customer. Sorting drops the five rows loaded and goes back to the first
        // page, so only c1 and c2 are there and more can be fetched.
        modelo.sort(2, Qt::AscendingOrder);
        QCOMPARE(clientes(), QStringList({"c1", "c2"}));
        QVERIFY(modelo.canFetchMore({}));
    }

    void abrirEmiteLaCotizacionElegida_data() {
        QTest::addColumn<QString>("como");
        QTest::newRow("button") << "botón";
        QTest::newRow("double click") << "doble clic";
        QTest::newRow("Enter") << "Enter";
    }

    // Opens the middle one of three quotes, so that an action on the first or the last row would
    // be noticed. It is also the only one of copper, which tells whether the quote's lines came
    // along.
    void abrirEmiteLaCotizacionElegida() {
        QFETCH(QString, como);
        Guarda(UnaCotizacion(u"Primera"));
        const QString segunda = Guarda(UnaCotizacion(u"Segunda", Hoy(), cotizacion::Cobre));
        Guarda(UnaCotizacion(u"Tercera"));
        Abre();
        // The spy must exist before the action, since it records only what is emitted from then
        // on.
        QSignalSpy abiertas(ventana.get(), &VentanaLibro::Abrir);
        auto& tabla = Hijo<QTableView>("tabla");
        // With no row chosen there is nothing to open, so the button starts disabled.
        QVERIFY(!Hijo<QPushButton>("botAbrir").isEnabled());
        // The table gets the focus that Enter needs.
        tabla.setFocus();
        tabla.selectRow(1);
        QVERIFY(Hijo<QPushButton>("botAbrir").isEnabled());
        if (como == "botón") {
            QTest::mouseClick(&Hijo<QPushButton>("botAbrir"), Qt::LeftButton);
        } else if (como == "doble clic") {
            // As a mouse gives it: a click, then a press that is also a double click.
            const QPoint fila = tabla.visualRect(tabla.model()->index(1, 2)).center();
            QTest::mouseClick(tabla.viewport(), Qt::LeftButton, {}, fila);
            QTest::mousePress(tabla.viewport(), Qt::LeftButton, {}, fila);
            QTest::mouseDClick(tabla.viewport(), Qt::LeftButton, {}, fila);
            QTest::mouseRelease(tabla.viewport(), Qt::LeftButton, {}, fila);
        } else {
            QTest::keyClick(&tabla, Qt::Key_Return);
        }
        // Exactly one signal: the click that comes before a double click must not open the quote
        // as well.
        QCOMPARE(abiertas.size(), 1);
        // The signal carries the quote as read from the book and, as its second argument, its
        // number.
        const auto abierta = abiertas.at(0).at(0).value<libro::Abierta>();
        QCOMPARE(abiertas.at(0).at(1).toString(), segunda);
        QCOMPARE(abierta.cotizacion.Datos().numero, segunda.toStdU16String());
        QCOMPARE(abierta.cotizacion.Datos().cliente, std::u16string(u"Segunda"));
        QCOMPARE(abierta.cotizacion.Linea(0).material.nombre, cotizacion::Cobre.nombre);
        QCOMPARE(abierta.revision, 1);
    }

    void duplicarEmiteUnaCopiaSinNumero() {
        // Dated three days back to tell a copied date from today's: the header comparison below
        // expects the copy to keep the original's.
        const Cotizacion original = UnaCotizacion(u"Núñez", HaceDias(3));
        Guarda(original);
        Abre();
        QSignalSpy copias(ventana.get(), &VentanaLibro::Duplicar);
        Hijo<QTableView>("tabla").selectRow(0);
        QTest::mouseClick(&Hijo<QPushButton>("botDuplicar"), Qt::LeftButton);
        QCOMPARE(copias.size(), 1);
        const auto copia = copias.at(0).at(0).value<Cotizacion>();
        // The quote in the book has a number, given on saving, so the copy is without one because
        // it was taken off.
        QVERIFY(copia.Datos().numero.empty());
        QCOMPARE(copia.Datos(), original.Datos());  // the original had no number either
        QCOMPARE(copia.Cantidad(), original.Cantidad());
        // The line is compared whole, so its measures, its material and its price have to come
        // through saving, reading and copying unchanged.
        QCOMPARE(copia.Linea(0), original.Linea(0));
    }

    void cambiarElEstado() {
        Guarda(UnaCotizacion(u"Primera"));
        const QString segunda = Guarda(UnaCotizacion(u"Segunda"));
        Abre();
        auto& tabla = Hijo<QTableView>("tabla");
        tabla.selectRow(0);
        // The states hang from the button as a menu. The test triggers its actions directly, with
        // no need to open it on the screen.
        QMenu* menu = Hijo<QPushButton>("botEstado").menu();
        QVERIFY(menu);
        QStringList opciones;
        for (const QAction* accion : menu->actions()) {
            opciones << accion->text();
        }
        // Vencida is not offered, as it follows from the date and is not chosen.
        QCOMPARE(opciones, QStringList({"Borrador", "Enviada", "Aceptada", "Rechazada"}));
        // Position 1 is "Enviada" in the order just checked. Row 0 is Segunda, the newest, so the
        // older quote has to stay a draft.
        menu->actions().at(1)->trigger();
        QCOMPARE(Columna(8), QStringList({"Enviada", "Borrador"}));
        // Asks the book itself, since the table could show a state that was never saved.
        QCOMPARE(Valor(libro->Lee(segunda.toStdU16String())).estado, libro::Estado::Enviada);
        // The quote stays chosen.
        QVERIFY(tabla.selectionModel()->isRowSelected(0));
        // The actions must remain available after the list changes, so that the user can go on
        // with the same quote.
        QVERIFY(Hijo<QPushButton>("botEstado").isEnabled());
    }

    void abrirUnaRevision() {
        // The time of saving is given as text here, in a fixed form, so the dialog's column can be
        // compared exactly.
        const QString numero = Guarda(UnaCotizacion(u"Núñez"), u"2026-12-17 09:05");
        Cotizacion cambiada = Valor(libro->Lee(numero.toStdU16String())).cotizacion;
        QVERIFY(cambiada.FijaPrecio(0, u"14", u'.'));
        // Giving the number saves a second revision of the same quote; std::nullopt, as in the
        // private Guarda, would make a new quote.
        Valor(libro->Guarda(cambiada, numero.toStdU16String(), Hoy(), u"2026-12-18 16:40"));
        Abre();
        QSignalSpy abiertas(ventana.get(), &VentanaLibro::Abrir);
        Hijo<QTableView>("tabla").selectRow(0);
        Contestador contestador;
        // Queued before the button is clicked: the dialog is modal, so the click does not return
        // until the dialog has been answered.
        contestador.Luego([](QWidget& modal) {
            auto* dialogo = qobject_cast<ventanalibro::DialogoRevisiones*>(&modal);
            QVERIFY(dialogo);
            auto* tabla = dialogo->findChild<QTableWidget*>(QStringLiteral("tabla"));
            QCOMPARE(tabla->rowCount(), 2);
            QCOMPARE(tabla->item(0, 1)->text(), QStringLiteral("17/12/2026 09:05"));
            QCOMPARE(tabla->item(1, 1)->text(), QStringLiteral("18/12/2026 16:40"));
            QCOMPARE(tabla->currentRow(), 1);  // the last one, chosen
            // Chooses the first revision over the last one, already selected, so that opening the
            // latest by mistake would show in the price below.
            tabla->selectRow(0);
            QTest::mouseClick(dialogo->findChild<QPushButton*>(QStringLiteral("botAbrir")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(&Hijo<QPushButton>("botRevisiones"), Qt::LeftButton);
        // Tells that the dialog did appear and was answered; otherwise the checks inside the
        // lambda might never have run.
        QVERIFY(contestador.Terminado());
        QCOMPARE(abiertas.size(), 1);
        const auto abierta = abiertas.at(0).at(0).value<libro::Abierta>();
        QCOMPARE(abiertas.at(0).at(1).toString(), numero);
        QCOMPARE(abierta.revision, 1);
        // `revision` is the one opened and `revisiones` how many the quote has, so an old revision
        // can be told from the latest.
        QCOMPARE(abierta.revisiones, 2);
        // The first revision keeps its 12.50 although the second was saved with 14.
        QCOMPARE(abierta.cotizacion.Linea(0).precio, std::u16string(u"12.50"));
    }

    void copiaDeSeguridad() {
        Guarda(UnaCotizacion(u"Núñez"));
        Abre();
        // Inside the test's own folder, so the copy is removed with it.
        const QString destino =
            QString::fromStdU16String((carpeta->Ruta() / "copia.sqlite").u16string());
        Contestador contestador;
        // The name offered, then the one chosen.
        contestador.Luego([destino](QWidget& modal) {
            // "fileNameEdit" is the name Qt gives the field in its own file dialog. It exists
            // there because initTestCase turned native dialogs off.
            auto* nombre = modal.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(nombre);
            QCOMPARE(
                nombre->text(),
                QStringLiteral("libro-%1.sqlite").arg(QDate::currentDate().toString(Qt::ISODate)));
            // Replaces the name offered by a full path, so the copy does not land in whatever
            // folder the dialog opened at.
            nombre->setText(destino);
            QTest::keyClick(nombre, Qt::Key_Return);
            QVERIFY(!modal.isVisible());
        });
        // A second answer for the message that follows the copy; its text is then found in
        // `contestador.texto`.
        contestador.Contesta();
        QTest::mouseClick(&Hijo<QPushButton>("botCopia"), Qt::LeftButton);
        QTRY_VERIFY(contestador.Terminado());
        QVERIFY2(contestador.texto.contains(QDir::toNativeSeparators(destino)),
                 qPrintable(contestador.texto));
        // The copy is opened as a book in its own right, which shows that it can be read and holds
        // the quote, not just that a file is there.
        libro::Libro copia(libro::Ubicacion{destino.toStdU16String(), {}});
        QCOMPARE(Valor(copia.Busca({}, libro::Orden::Numero, false, {}, Hoy())).size(), 1u);
    }

    void unLibroEnUnServidor() {
        libro::Libro enServidor(libro::Ubicacion{
            {}, "host=127.0.0.1 port=9 dbname=libro user=ventas password=secreta"});
        // Made directly and not through Abre, which would use the book of init and show the
        // window. The description and the button are checked without showing it, so no server has
        // to answer.
        ventana = std::make_unique<VentanaLibro>(enServidor, nullptr);
        const QString descripcion = Hijo<QLabel>("etiquetaLibro").text();
        QVERIFY2(descripcion.startsWith(QStringLiteral("Libro: PostgreSQL: ")) &&
                     descripcion.contains(QStringLiteral("host=127.0.0.1")),
                 qPrintable(descripcion));
        // The host is shown to the user, but the password in the same connection text is left out.
        QVERIFY(!descripcion.contains(QStringLiteral("secreta")));
        const auto& copia = Hijo<QPushButton>("botCopia");
        QVERIFY(!copia.isEnabled());
        QCOMPARE(copia.toolTip(), QStringLiteral("Un libro en un servidor lo respalda quien "
                                                 "administra el servidor (pg_dump)."));
        // The window uses `enServidor`, a local that is gone when this function returns, before
        // cleanup runs. It has to be destroyed here first.
        ventana.reset();
    }

    // Each material, shape, size, basis and currency with its last price; one of more than 30
    // days ago is marked, one of 30 days is not; one saved without its size says why.
    void laListaDePrecios() {
        // Prices are kept with a point, "12.50", and shown with the comma of this locale, "12,50".
        QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
        // The last argument is the day the price is recorded, apart from the quote's own date,
        // which is today. The list judges the age by that day.
        const QString acero = Guarda(UnaCotizacion(u"Núñez"), u"10:00", HaceDias(31));
        // The two days sit on either side of the limit: 31 is over 30, and 30 is not.
        Guarda(UnaCotizacion(u"Bravo", Hoy(), cotizacion::Cobre), u"10:00", HaceDias(30));
        // A price an earlier version saved, without its size.
        libro::AbreSqlite(archivo, false, 1s)
            ->Ejecuta(
                "INSERT INTO precios (material, forma, base, moneda, precio, fecha, numero) "
                "VALUES ('Latón', 'Barra Redonda', 'por Kg', 'USD', '8.00', $1, '2025-0001')",
                {libro::Utf8(cotizacion::TextoFecha(Hoy()))});
        Abre();
        // The price list is the second tab.
        Hijo<QTabWidget>("pestanias").setCurrentIndex(1);
        auto& tabla = Hijo<QTableView>("tablaPrecios");
        QCOMPARE(Encabezados(tabla), QStringList({"Material", "Forma", "Medida", "Base", "Moneda",
                                                  "Precio", "Fecha", "Cotización"}));
        // One price for each of the three materials. They are listed by material, so steel is row
        // 0, copper row 1 and brass row 2 in the checks below.
        QCOMPARE(tabla.model()->rowCount(), 3);
        QCOMPARE(Fila(tabla, 0),
                 QStringList({"Acero Inoxidable 304", "Barra Redonda", "25.4 mm", "por Kg", "USD",
                              "12,50", Corta(QDate::currentDate().addDays(-31)), acero}));
        // Column 5 is the price: the mark is on its cell, as a tool tip and in italics.
        const QModelIndex viejo = tabla.model()->index(0, 5);
        QCOMPARE(viejo.data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Precio de hace más de 30 días"));
        QVERIFY(viejo.data(Qt::FontRole).value<QFont>().italic());
        const QModelIndex reciente = tabla.model()->index(1, 5);
        QCOMPARE(reciente.data().toString(), QStringLiteral("12,50"));
        QVERIFY(reciente.data(Qt::ToolTipRole).isNull());
        // With no font given by the model, value<QFont>() is a default font, which is not italic,
        // so the check holds either way.
        QVERIFY(!reciente.data(Qt::FontRole).value<QFont>().italic());
        // Column 2 is the size. It stays empty in the brass row, and the tool tip gives the
        // reason.
        const QModelIndex sinMedida = tabla.model()->index(2, 2);
        QCOMPARE(sinMedida.data().toString(), QString());
        QCOMPARE(sinMedida.data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Precio guardado sin su medida, por una versión anterior del "
                                "programa"));

        QTest::keyClicks(&Hijo<QLineEdit>("editMaterial"), QStringLiteral("cobre"));
        // Polled, as in losFiltros, to let a delayed search run.
        QTRY_COMPARE(tabla.model()->rowCount(), 1);
        QCOMPARE(Celda(tabla, 0, 0), QStringLiteral("Cobre"));
    }

    void unArchivoQueNoEsUnLibro() {
        // A page's worth of plain text, which has no SQLite header. It is written to the very path
        // the book uses, before the window reads it.
        const std::string basura(4096, 'x');
        carpeta->Escribe("libro.sqlite", basura);
        Abre();
        const auto& aviso = Hijo<QLabel>("aviso");
        QVERIFY(aviso.isVisible());
        QVERIFY2(aviso.text().contains(QStringLiteral("no es un libro de cotizaciones")),
                 qPrintable(aviso.text()));
        // The dark red sets an error apart from a plain notice; unLibroSinCrear checks that its
        // own text is not in this colour.
        QCOMPARE(aviso.palette().color(aviso.foregroundRole()), QColor(0xb0, 0, 0));
        QCOMPARE(Hijo<QTableView>("tabla").model()->rowCount(), 0);
        // Both lists have to stay empty, since they read the same file.
        QCOMPARE(Hijo<QTableView>("tablaPrecios").model()->rowCount(), 0);
        QVERIFY(!Hijo<QPushButton>("botCopia").isEnabled());
        // The filters still answer, with the same message.
        QTest::keyClicks(&Hijo<QLineEdit>("editBuscar"), QStringLiteral("x"));
        // Typing and Enter both lead to a search, and a search on a file that cannot be read must
        // repeat the message and not clear it.
        QTest::keyClick(&Hijo<QLineEdit>("editBuscar"), Qt::Key_Return);
        QVERIFY(aviso.text().contains(QStringLiteral("no es un libro de cotizaciones")));
        QTest::keyClick(ventana.get(), Qt::Key_Escape);
        QVERIFY(!ventana->isVisible());
        // Read back in binary and compared byte for byte: opening, searching and closing must
        // leave a file that is not a book as it was.
        std::ifstream leido(archivo, std::ios::binary);
        QCOMPARE(std::string(std::istreambuf_iterator<char>(leido), {}), basura);
    }

    // A book file replaced under the program by another book: the window says so once, above
    // the quotes of the book now there.
    void unLibroReemplazadoSeDiceYSeMuestraElQueEsta() {
        Guarda(UnaCotizacion(u"Primera"));
        Abre();
        // This first reading matters: the book must have been in use before its file is changed,
        // or there would be no change to report.
        QCOMPARE(Columna(2), QStringList{"Primera"});
        const auto otro = carpeta->Ruta() / "otro.sqlite";
        {
            // The inner block ends the other book's use before its file is moved, so that what it
            // saved is complete and the file is free.
            libro::Libro otroLibro(libro::Ubicacion{otro, {}});
            Valor(otroLibro.Guarda(UnaCotizacion(u"Del otro"), std::nullopt, Hoy(), u"10:00"));
        }
        std::error_code error;
        // The form with an error code does not throw. Some systems refuse to replace a file that
        // is open, and there the case cannot be set up.
        std::filesystem::rename(otro, archivo, error);
        if (error) {
            QSKIP("this system keeps an open file from being replaced");
        }
        // The message and the quotes come from the same reading, so the user does not have to ask
        // twice to see the new book.
        ventana->Relee();
        const auto& aviso = Hijo<QLabel>("aviso");
        QVERIFY(aviso.isVisible());
        QVERIFY2(aviso.text().contains(QStringLiteral("cambió en el disco")),
                 qPrintable(aviso.text()));
        QCOMPARE(Columna(2), QStringList{"Del otro"});
        // Said once: the next reading shows the book alone.
        ventana->Relee();
        // `aviso` is a reference to the label itself, so it follows the change made by the second
        // reading.
        QVERIFY(aviso.isHidden());
        QCOMPARE(Columna(2), QStringList{"Del otro"});
    }

    void unLibroSinCrear() {
        // Nothing has been saved, so the path has no file behind it yet.
        Abre();
        const auto& aviso = Hijo<QLabel>("aviso");
        QCOMPARE(aviso.text(), QStringLiteral("Todavía no hay cotizaciones guardadas: el libro se "
                                              "crea al guardar la primera (Ctrl+S en la "
                                              "cotización)."));
        // A book not created yet is the normal start, so the text must not look like an error.
        QVERIFY(aviso.palette().color(aviso.foregroundRole()) != QColor(0xb0, 0, 0));
        QCOMPARE(Hijo<QTableView>("tabla").model()->rowCount(), 0);
        QVERIFY(!Hijo<QPushButton>("botCopia").isEnabled());
        // Showing the window and reading the lists must not create the file; that is left to the
        // first save.
        QVERIFY(!std::filesystem::exists(archivo));
        // The first save creates it, and the window shows it.
        Guarda(UnaCotizacion(u"Núñez"));
        ventana->Relee();
        QVERIFY(aviso.isHidden());
        QCOMPARE(Columna(2), QStringList{"Núñez"});
        // There is now a file to copy, so the button comes on with the same reading that fills the
        // list.
        QVERIFY(Hijo<QPushButton>("botCopia").isEnabled());
    }

    void unLibroAntiguoSeActualizaSiElUsuarioQuiere_data() {
        QTest::addColumn<bool>("actualizar");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void unLibroAntiguoSeActualizaSiElUsuarioQuiere() {
        QFETCH(bool, actualizar);
        // The script of a version 1 book. An empty text would mean there is nothing to test with,
        // so it is checked before use.
        const std::string sql = pruebas::LibroDeVersion1(libro::Motor::Sqlite);
        QVERIFY(!sql.empty());
        // Writes the old book through a connection used for this statement alone, before the
        // window looks at the file.
        libro::AbreSqlite(archivo, true, 1s)->EjecutaGuion(sql);

        // The answers are queued before Abre, because the question comes up while the window is
        // being shown and holds it until answered.
        Contestador contestador;
        // The question names the book's version and the copy kept first.
        contestador.Luego([actualizar](QWidget& modal) {
            auto* caja = qobject_cast<QMessageBox*>(&modal);
            QVERIFY(caja);
            QVERIFY2(caja->text().contains(QStringLiteral("versión 1")), qPrintable(caja->text()));
            QVERIFY(caja->text().contains(QStringLiteral("se guarda una copia")));
            // Looks for the button by its text without the "&", which marks the access key and can
            // be added by the desktop style.
            for (QAbstractButton* boton : caja->buttons()) {
                if (boton->text().remove(u'&') == (actualizar
                                                       ? QStringLiteral("Actualizar el libro")
                                                       : QStringLiteral("Cancel"))) {
                    boton->click();
                }
            }
        });
        // Only an update is followed by a second message, the one that names the copy; after a
        // "no" there is nothing more to answer.
        if (actualizar) {
            contestador.Contesta();
        }
        Abre();
        QTRY_VERIFY(contestador.Terminado());
        // The copy stands beside the book, with the old version in its name: libro.sqlite at
        // version 1 gives libro.version-1.sqlite.
        const auto copia = carpeta->Ruta() / "libro.version-1.sqlite";
        // Refusing leaves the window usable but empty: the notice says what is needed, no quote is
        // listed, and no copy is made because nothing was going to change.
        if (!actualizar) {
            QVERIFY(Hijo<QLabel>("aviso").text().contains(QStringLiteral("hay que actualizarlo")));
            QCOMPARE(Hijo<QTableView>("tabla").model()->rowCount(), 0);
            QVERIFY(!std::filesystem::exists(copia));
            return;
        }
        QVERIFY2(contestador.texto.contains(QString::fromStdU16String(copia.u16string())),
                 qPrintable(contestador.texto));
        QVERIFY(std::filesystem::exists(copia));
        QVERIFY(Hijo<QLabel>("aviso").isHidden());
        // The quotes of the old book are there after the update, the newest first like any others.
        QCOMPARE(Columna(0), QStringList({"2025-0002", "2025-0001"}));
    }

    // Each key control with its text and the name a screen reader reads, whole in the window as
    // it opens; no two access keys alike; the window read out as a window.
    void controles_data() {
        // `texto` is the text of a button, or of the label or check box that goes with a field. An
        // empty `texto` or `nombre` means that part is not checked for the control.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("editBuscar") << "editBuscar"
                                    << "&Buscar:"
                                    << "Buscar";
        QTest::newRow("fechaDesde") << "fechaDesde"
                                    << "&Fecha desde:"
                                    << "Fecha desde";
        QTest::newRow("fechaHasta") << "fechaHasta"
                                    << "&hasta:"
                                    << "Fecha hasta";
        QTest::newRow("comboEstado") << "comboEstado"
                                     << "Es&tado:"
                                     << "Estado";
        QTest::newRow("tabla") << "tabla"
                               << ""
                               << "Cotizaciones del libro";
        QTest::newRow("botAbrir") << "botAbrir"
                                  << "&Abrir"
                                  << "";
        QTest::newRow("botDuplicar") << "botDuplicar"
                                     << "&Duplicar"
                                     << "";
        QTest::newRow("botEstado") << "botEstado"
                                   << "Cambiar &estado"
                                   << "";
        QTest::newRow("botRevisiones") << "botRevisiones"
                                       << "&Revisiones…"
                                       << "";
        QTest::newRow("botCopia") << "botCopia"
                                  << "Copia de &seguridad…"
                                  << "";
        QTest::newRow("botCerrar") << "botCerrar"
                                   << "&Cerrar"
                                   << "";
    }

    void controles() {
        QFETCH(QString, control);
        QFETCH(QString, texto);
        QFETCH(QString, nombre);
        Guarda(UnaCotizacion(u"Núñez"));
        Abre();
        QCOMPARE(ventana->windowTitle(), QStringLiteral("Libro de cotizaciones"));
        QCOMPARE(QAccessible::queryAccessibleInterface(ventana.get())->role(), QAccessible::Window);
        // Sought as a plain QWidget because the rows mix kinds of control; the name alone has to
        // find it.
        auto& widget = Hijo<QWidget>(control);
        if (auto* boton = qobject_cast<QAbstractButton*>(&widget)) {
            QCOMPARE(boton->text(), texto);
        } else if (!texto.isEmpty()) {
            // The label whose buddy it is, or the check box before a date.
            const QString marca = control == "fechaDesde"   ? QStringLiteral("checkDesde")
                                  : control == "fechaHasta" ? QStringLiteral("checkHasta")
                                                            : QString();
            if (!marca.isEmpty()) {
                QCOMPARE(Hijo<QCheckBox>(marca).text(), texto);
            } else {
                const auto etiquetas = ventana->findChildren<QLabel*>();
                // The buddy is the control that takes the focus when the label's access key is
                // pressed, so this also checks that the key leads to the right field.
                const auto suya =
                    std::find_if(etiquetas.begin(), etiquetas.end(),
                                 [&](QLabel* etiqueta) { return etiqueta->buddy() == &widget; });
                QVERIFY(suya != etiquetas.end());
                QCOMPARE((*suya)->text(), texto);
            }
        }
        if (!nombre.isEmpty()) {
            QCOMPARE(widget.accessibleName(), nombre);
        }
        // Whole inside the window, and as wide as its text needs.
        QVERIFY(widget.isVisible());
        // The control's corner is taken to the window's coordinates, since its own position counts
        // from its direct parent.
        const QRect enVentana(widget.mapTo(ventana.get(), QPoint(0, 0)), widget.size());
        QVERIFY(ventana->rect().contains(enVentana));
        // A width below the minimum hint would cut the text.
        QVERIFY(widget.width() >= widget.minimumSizeHint().width());

        QStringList teclas;
        QStringList textos;
        // Gathers the texts of the whole window, including those on the tab that is not in front,
        // because access keys must differ across all of them. Buttons without text add nothing.
        for (const auto* boton : ventana->findChildren<QAbstractButton*>()) {
            textos << boton->text();
        }
        for (const auto* etiqueta : ventana->findChildren<QLabel*>()) {
            textos << etiqueta->text();
        }
        // Tab texts belong to the tab bar and are not labels or buttons, so they are asked for one
        // by one.
        const auto& pestanias = Hijo<QTabWidget>("pestanias");
        for (int pestania = 0; pestania < pestanias.count(); ++pestania) {
            textos << pestanias.tabText(pestania);
        }
        // Takes the letter after "&": "Copia de &seguridad…" gives "s". Letters are compared in
        // lower case because Alt+S does not tell them apart.
        const QRegularExpression acceso(QStringLiteral("&(\\w)"));
        for (const QString& cada : textos) {
            const auto tecla = acceso.match(cada);
            if (tecla.hasMatch()) {
                const QString letra = tecla.captured(1).toLower();
                QVERIFY2(!teclas.contains(letra), qPrintable(cada));
                teclas << letra;
            }
        }
        // Thirteen in all: b, f, h, t, a, d, e, r, s and c from the rows of controles_data, and
        // three from texts that have no row. A new control with an access key has to raise this
        // count.
        QCOMPARE(teclas.size(), 13);
    }

    void escapeOcultaYMuestraLeeDeNuevo() {
        Guarda(UnaCotizacion(u"Primera"));
        Abre();
        // Escape hides the window without destroying it, so the same object is shown again below.
        QTest::keyClick(ventana.get(), Qt::Key_Escape);
        QVERIFY(!ventana->isVisible());
        Guarda(UnaCotizacion(u"Segunda"));
        ventana->Relee();  // hidden: nothing to read yet
        // The old list is still in the model, which shows that the hidden window did not read.
        QCOMPARE(Columna(2), QStringList{"Primera"});
        // Showing it again reads the book, so the quote saved meanwhile appears without another
        // Relee.
        ventana->Muestra();
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
        QCOMPARE(Columna(2), QStringList({"Segunda", "Primera"}));
        QTest::mouseClick(&Hijo<QPushButton>("botCerrar"), Qt::LeftButton);
        QVERIFY(!ventana->isVisible());
    }

private:
    // Saves `cotizacion` as a new quote, its prices recorded on `hoy`; its number.
    QString Guarda(const Cotizacion& cotizacion, const std::u16string& guardada = u"10:00",
                   std::chrono::year_month_day hoy = Hoy()) {
        // std::nullopt asks for a new quote, so each call adds one with a number of its own.
        // `guardada` is the time of saving, as text. A failed save ends the run inside Valor.
        return QString::fromStdU16String(
            Valor(libro->Guarda(cotizacion, std::nullopt, hoy, guardada)).numero);
    }

    // Makes the window on the test's book and waits until it is active, which key presses and
    // focus need. Call it after saving what the window should find. A second call would replace
    // the window and make references from Hijo invalid.
    void Abre() {
        ventana = std::make_unique<VentanaLibro>(*libro, nullptr);
        ventana->Muestra();
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    }

    // Like a lookup that cannot fail: a control that is missing, or of another type, ends the run
    // with its name. It needs the window, so Abre must come first.
    template <typename Control>
    Control& Hijo(const QString& nombre) {
        auto* control = ventana->findChild<Control*>(nombre);
        if (!control) {
            qFatal("The book window has no control %s", qPrintable(nombre));
        }
        return *control;
    }

    // Asks the model for the titles, so their place in the list is the column number used by
    // Celda, Fila and Columna.
    static QStringList Encabezados(const QTableView& tabla) {
        QStringList titulos;
        for (int columna = 0; columna < tabla.model()->columnCount(); ++columna) {
            titulos << tabla.model()->headerData(columna, Qt::Horizontal).toString();
        }
        return titulos;
    }

    // The text as displayed, already formed with the locale, and not the value behind it.
    static QString Celda(const QTableView& tabla, int fila, int columna) {
        return tabla.model()->index(fila, columna).data().toString();
    }

    // One row from left to right, over all the model's columns.
    static QStringList Fila(const QTableView& tabla, int fila) {
        QStringList celdas;
        for (int columna = 0; columna < tabla.model()->columnCount(); ++columna) {
            celdas << Celda(tabla, fila, columna);
        }
        return celdas;
    }

    // The quote list's column `columna`, top to bottom.
    QStringList Columna(int columna) {
        // Counts the rows the model has loaded. The full window lists in these tests are a few
        // quotes long, so they are not cut by a page.
        const auto& tabla = Hijo<QTableView>("tabla");
        QStringList celdas;
        for (int fila = 0; fila < tabla.model()->rowCount(); ++fila) {
            celdas << Celda(tabla, fila, columna);
        }
        return celdas;
    }

    // Declared in order of dependence. Members are destroyed from the last to the first, which is
    // the window, the book and then the folder, the same order cleanup follows.
    std::unique_ptr<pruebas::CarpetaTemporal> carpeta;
    std::filesystem::path archivo;
    std::unique_ptr<libro::Libro> libro;
    std::unique_ptr<VentanaLibro> ventana;
};

// Runs the slots under a QApplication, which the widgets need; the .moc include after it brings in
// the meta-object code of the class defined above.
QTEST_MAIN(PruebaVentanaLibro)
#include "prueba_ventana.moc"
