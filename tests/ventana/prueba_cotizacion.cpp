// The main window's ways to the quote list: Ctrl+C copies the shown result unless an entry has
// selected text, the result box's menu (right click, or the context-menu key over it) with
// "Copiar", "Agregar a la cotización", "Ver cotización" and "Largo para un peso" and their keys,
// a line added only when a result is shown and the quote can hold it, said in the status bar
// without showing the quote window, the line kept as it was added, the quote window that blocks
// nothing, and the question before ending with lines never saved.
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include "aplicacion/terminacion.h"
#include "apoyo.h"
#include "cotizacion/textos.h"
#include "ventanacotizacion/ventanacotizacion.h"
#include "ventanaperfiles/ventanaperfiles.h"

using namespace prueba;

namespace {

// Leaves a result on show: the 10 mm bar of 1000 mm that the tests below expect as 0.617 Kg.
void Calcula(VentanaDePrueba& v) {
    IngresaBarra(v);
    v.Hijo<QPushButton>("botCalcular").click();
}

// Gives null until the quote window has been created, so callers test the pointer before they use
// it.
ventanacotizacion::VentanaCotizacion* VentanaCotizacion(VentanaDePrueba& v) {
    return v.form->findChild<ventanacotizacion::VentanaCotizacion*>();
}

// The quote window's table, shown with Ctrl+T as a user sees it.
QAbstractItemModel& Lineas(VentanaDePrueba& v) {
    // Opens the quote window when it is missing or hidden, which moves the activation away from
    // the main window. Tests that check the focus or that the window stayed hidden must do so
    // before calling this or Celda(). The main window is activated first because a shortcut works
    // in the active window.
    if (!VentanaCotizacion(v) || !VentanaCotizacion(v)->isVisible()) {
        v.form->activateWindow();
        Teclea(v, Qt::Key_T, Qt::ControlModifier);
    }
    if (!QTest::qWaitFor(
            [&v] { return VentanaCotizacion(v) && VentanaCotizacion(v)->isVisible(); })) {
        // QVERIFY cannot be used here, since it returns without a value and this function must
        // return a reference. Ending the run also avoids using a null window below.
        qFatal("Ctrl+T showed no quote window");
    }
    return *VentanaCotizacion(v)->findChild<QTableView*>(QStringLiteral("tabla"))->model();
}

// Reads the text the table displays, not a stored number, so expected values are written as the
// user sees them. It opens the quote window through Lineas().
QString Celda(VentanaDePrueba& v, int fila, cotizacion::Columna columna) {
    return Lineas(v).index(fila, static_cast<int>(columna)).data().toString();
}

// The entries of the menu open now, each as its text and key ("-" for a separator), then closes
// it; nothing when no menu is open.
QStringList EntradasDelMenu() {
    QStringList entradas;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        return entradas;
    }
    for (const QAction* accion : menu->actions()) {
        if (accion->isSeparator()) {
            entradas << QStringLiteral("-");
            continue;
        }
        // The tab separates text and key, so an enabled entry reads "Copiar\tCtrl+C" and a
        // disabled one has " (disabled)" after it.
        entradas << accion->text() + u'\t' + accion->shortcut().toString() +
                        (accion->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
    }
    // The menu has to close here, or it would stay as the active popup and take the input meant
    // for the window.
    menu->close();
    return entradas;
}

}  // namespace

// Works the main window by keys, menus and clicks and follows a line from the shown result into
// the quote window's table. Calcula() leaves a known result, Lineas() and Celda() open the quote
// window and read it, and v.cajas gives prepared answers to the questions and records them.
// Answers must be queued before the action that opens a box. Checks on focus, status bar or a
// hidden quote window come before the table is read, because reading it shows that window.
class PruebaCotizacion : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test. Dialogs drawn by Qt are widgets inside the process, which
    // the tests can find and answer; a native one would be out of their reach.
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void cleanup() {
        aplicacion::ReiniciaTerminacion();
        // Back to the C locale, so later tests can expect a decimal point whatever the machine's
        // settings. It stands before the check because a failing QVERIFY returns.
        QLocale::setDefault(QLocale::c());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void ctrlCCopiaElResultado_data() {
        QTest::addColumn<QString>("regional");
        QTest::addColumn<QString>("copiado");
        // The copy drops the padding of the box and adds the unit: "     0.617" is copied as
        // "0.617 Kg". The decimal sign stays as shown.
        QTest::newRow("point") << "C"
                               << "0.617 Kg";
        QTest::newRow("comma") << "es_AR"
                               << "0,617 Kg";
    }

    void ctrlCCopiaElResultado() {
        QFETCH(QString, regional);
        QFETCH(QString, copiado);
        QLocale::setDefault(QLocale(regional));
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Calcula(v);
        // The clipboard outlives a test, so a known text is put there first; otherwise a copy left
        // by an earlier row could pass for a new one.
        QApplication::clipboard()->setText(QStringLiteral("antes"));
        v.Hijo<QLineEdit>("EditMedida3").setFocus();  // an entry with nothing selected
        Teclea(v, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), copiado);
    }

    void ctrlCEnUnaEntradaConTextoElegidoCopiaEseTexto() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Calcula(v);
        auto& largo = v.Hijo<QLineEdit>("EditMedida3");
        largo.setFocus();
        // Selects two characters from position 0, so "1000" gives "10", which cannot be mistaken
        // for the copied result.
        largo.setSelection(0, 2);
        Teclea(v, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("10"));
    }

    void ctrlCSinResultadoNoCopiaNada() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        QApplication::clipboard()->setText(QStringLiteral("antes"));
        v.Hijo<QComboBox>("MaterialSel").setFocus();
        Teclea(v, Qt::Key_C, Qt::ControlModifier);
        // The text put there beforehand must survive, so the key with no result neither copies an
        // empty text nor clears the clipboard.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("antes"));
    }

    void menuDelResultadoConClicDerecho() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        auto& resultado = v.Hijo<QLabel>("lResultado");
        // The event is sent from a timer so that the reader armed below is already waiting when
        // the menu opens. Sent directly, a menu that runs its own event loop would hold the test
        // before anything could close it.
        QTimer::singleShot(0, this, [&resultado] {
            QContextMenuEvent clic(QContextMenuEvent::Mouse, resultado.rect().center(),
                                   resultado.mapToGlobal(resultado.rect().center()));
            QApplication::sendEvent(&resultado, &clic);
        });
        QStringList entradas;
        QTimer::singleShot(50, this, [&entradas] { entradas = EntradasDelMenu(); });
        // The wait runs the event loop, which is what fires both timers. entradas stays empty
        // until a menu has been found and read.
        QTRY_VERIFY(!entradas.isEmpty());
        QCOMPARE(entradas, QStringList({"Copiar\tCtrl+C (disabled)",
                                        "Agregar a la cotización\tCtrl+G", "Ver cotización\tCtrl+T",
                                        "Nueva cotización\tCtrl+N", "Libro de cotizaciones\tCtrl+B",
                                        "-", "Largo para un peso\tCtrl+L", "Perfiles\tCtrl+P"}));
        Calcula(v);
        // The menu is opened a second time because its entries were read before there was a
        // result: "Copiar" must now be enabled.
        QTimer::singleShot(0, this, [&resultado] {
            QContextMenuEvent clic(QContextMenuEvent::Mouse, resultado.rect().center(),
                                   resultado.mapToGlobal(resultado.rect().center()));
            QApplication::sendEvent(&resultado, &clic);
        });
        // Without emptying the list, the wait below would succeed at once with the entries of the
        // first menu.
        entradas.clear();
        QTimer::singleShot(50, this, [&entradas] { entradas = EntradasDelMenu(); });
        QTRY_VERIFY(!entradas.isEmpty());
        QCOMPARE(entradas.first(), QStringLiteral("Copiar\tCtrl+C"));
    }

    // The context-menu key opens the box's menu while the pointer is over the box, and the
    // focused entry's own menu otherwise.
    void teclaDeMenu_data() {
        QTest::addColumn<bool>("sobreElResultado");
        QTest::newRow("pointer over the result box") << true;
        QTest::newRow("pointer elsewhere") << false;
    }

    void teclaDeMenu() {
        QFETCH(bool, sobreElResultado);
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        auto& resultado = v.Hijo<QLabel>("lResultado");
        auto& entrada = v.Hijo<QLineEdit>("EditMedida1");
        entrada.setFocus();
        // The pointer alone differs between the two rows; the key event goes to the same focused
        // entry in both. The cast gives the two branches of the conditional a common pointer type.
        QTest::mouseMove(sobreElResultado ? static_cast<QWidget*>(&resultado)
                                          : v.Hijo<QLabel>("Label9").parentWidget(),
                         sobreElResultado ? resultado.rect().center() : QPoint(5, 5));
        QStringList entradas;
        // Armed before the event is sent, so the menu is read and closed even if sendEvent() does
        // not return until then.
        QTimer::singleShot(50, this, [&entradas] { entradas = EntradasDelMenu(); });
        QContextMenuEvent tecla(QContextMenuEvent::Keyboard, entrada.rect().center(),
                                entrada.mapToGlobal(entrada.rect().center()));
        QApplication::sendEvent(&entrada, &tecla);
        QTRY_VERIFY(!entradas.isEmpty());
        // One comparison covers both rows: the quote entry must be present over the result box and
        // absent from the entry's own menu.
        QCOMPARE(entradas.contains(QStringLiteral("Agregar a la cotización\tCtrl+G")),
                 sobreElResultado);
    }

    void agregarSinResultadoCalculaPrimero() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        IngresaBarra(v);
        v.Hijo<QLineEdit>("EditMedida3").setFocus();
        // No calculation has been run, so this key has to do both steps: fill the result box and
        // then add the line.
        Teclea(v, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(v.Hijo<QLabel>("lResultado").text(), QStringLiteral("     0.617"));
        // The line goes to the quote without showing it, and the status bar says so.
        QVERIFY(!VentanaCotizacion(v) || !VentanaCotizacion(v)->isVisible());
        QCOMPARE(v.form->statusBar()->currentMessage(),
                 QStringLiteral("Línea 1 agregada a la cotización (Ctrl+T la muestra)."));
        QCOMPARE(QApplication::focusWidget(), &v.Hijo<QLineEdit>("EditMedida3"));
        QCOMPARE(Lineas(v).rowCount(), 1);
        QCOMPARE(Celda(v, 0, cotizacion::Columna::Material),
                 QStringLiteral("Acero Inoxidable 304 (S30400)"));
        QCOMPARE(Celda(v, 0, cotizacion::Columna::Medidas),
                 QStringLiteral("Diámetro: 10 mm; Largo: 1000 mm"));
        QCOMPARE(Celda(v, 0, cotizacion::Columna::Peso), QStringLiteral("0.617"));
    }

    // Ctrl+P shows the profiles window with the material chosen here; the profile it adds is a
    // line of the same quote. Without a profile catalogue in the folder, typed sizes still weigh.
    void perfilesAgreganALaMismaCotizacion() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        // Position 2 is "Níquel 200". It differs from the material chosen at start-up, so finding
        // it in the other window shows that the choice was passed on.
        Elige(v.Hijo<QComboBox>("MaterialSel"), 2);
        Teclea(v, Qt::Key_P, Qt::ControlModifier);
        auto* perfiles = v.form->findChild<ventanaperfiles::VentanaPerfiles*>();
        QVERIFY(perfiles && perfiles->isVisible());
        // Gives null for an unknown name, and the casts below give null for a wrong type, so the
        // names and types used here have to match the profiles window.
        const auto hijo = [perfiles](const char* nombre) {
            return perfiles->findChild<QWidget*>(QString::fromLatin1(nombre));
        };
        QCOMPARE(qobject_cast<QComboBox*>(hijo("comboMaterial"))->currentIndex(), 2);
        qobject_cast<QLineEdit*>(hijo("editH"))->setText(QStringLiteral("20"));
        qobject_cast<QLineEdit*>(hijo("editS"))->setText(QStringLiteral("2"));
        qobject_cast<QLineEdit*>(hijo("editLargo"))->setText(QStringLiteral("6"));
        qobject_cast<QPushButton*>(hijo("botAgregar"))->click();
        QCOMPARE(Lineas(v).rowCount(), 1);
        QCOMPARE(Celda(v, 0, cotizacion::Columna::Forma),
                 QStringLiteral("Tubo cuadrado, conformado en frío"));
        // Only the side, the wall and the length were typed. The two radii in the text, 4 mm
        // outside and 2 mm inside, were worked out for a wall of 2 mm.
        QCOMPARE(Celda(v, 0, cotizacion::Columna::Medidas),
                 QStringLiteral("A medida; Lado (h): 20 mm; Pared (T): 2 mm; Radio exterior (ro): "
                                "4 mm; Radio interior (ri): 2 mm; Largo: 6 m"));
    }

    // With the quote window open, the new line is chosen there, and the focus stays here.
    void agregarConLaCotizacionAbiertaEligeLaLinea() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Teclea(v, Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(VentanaCotizacion(v) && VentanaCotizacion(v)->isVisible());
        // The quote window became active when it opened, so the main window must be active again
        // before it can take the keys that follow.
        v.form->activateWindow();
        QTRY_VERIFY(v.form->isActiveWindow());
        IngresaBarra(v);
        v.Hijo<QLineEdit>("EditMedida3").setFocus();
        Teclea(v, Qt::Key_G, Qt::ControlModifier);
        Teclea(v, Qt::Key_G, Qt::ControlModifier);
        auto* tabla = VentanaCotizacion(v)->findChild<QTableView*>(QStringLiteral("tabla"));
        QCOMPARE(tabla->currentIndex().row(), 1);
        QCOMPARE(QApplication::focusWidget(), &v.Hijo<QLineEdit>("EditMedida3"));
        QCOMPARE(v.form->statusBar()->currentMessage(),
                 QStringLiteral("Línea 2 agregada a la cotización (Ctrl+T la muestra)."));
    }

    // What the main window calculates and the quote cannot hold is not added, and a box says
    // which value and why.
    void agregarLoQueLaCotizacionNoAdmite_data() {
        QTest::addColumn<QString>("largo");
        QTest::addColumn<QString>("piezas");
        QTest::addColumn<QString>("texto");
        QTest::newRow("after Borrar") << "0"
                                      << "1"
                                      << "El peso «0.000 Kg» debe ser mayor que cero.";
        // The main window accepts a negative length and shows -0.617 Kg. The quote refuses it by
        // its weight, not by its length.
        QTest::newRow("a negative length") << "-1000"
                                           << "1"
                                           << "El peso «-0.617 Kg» debe ser mayor que cero.";
        // The weight is negative here as well, yet the box speaks of the pieces: they are checked
        // before the weight.
        QTest::newRow("negative pieces")
            << "1000"
            << "-2"
            << "La cantidad de piezas «-2» debe ser un número entero desde 1.";
        // The calculation takes 2.5 pieces and gives a positive weight, so the refusal rests on
        // the piece count alone.
        QTest::newRow("pieces with decimals")
            << "1000"
            << "2.5"
            << "La cantidad de piezas «2.5» debe ser un número entero desde 1.";
        QTest::newRow("more pieces than the column shows")
            << "1000"
            << "1e30"
            << "La cantidad de piezas «1e30» tiene más cifras de las que muestra la cotización.";
    }

    void agregarLoQueLaCotizacionNoAdmite() {
        QFETCH(QString, largo);
        QFETCH(QString, piezas);
        QFETCH(QString, texto);
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Escribe(v.Hijo<QLineEdit>("EditMedida1"), QStringLiteral("10"));
        Escribe(v.Hijo<QLineEdit>("EditMedida3"), largo);
        Escribe(v.Hijo<QLineEdit>("EditCantidad"), piezas);
        // Calculating first proves that the main window accepts these values. The single box
        // counted below is then the one from Ctrl+G.
        v.Hijo<QPushButton>("botCalcular").click();
        // The answer is queued beforehand because the box is modal and the key press would
        // otherwise wait for someone to close it.
        v.cajas.Responde({Respuesta::Enter});
        Teclea(v, Qt::Key_G, Qt::ControlModifier);
        const QList<CajaVista> vistas = v.cajas.TomaVistas();
        QCOMPARE(vistas.size(), 1);
        QCOMPARE(vistas[0].titulo, QStringLiteral("Agregar a la cotización"));
        QCOMPARE(vistas[0].texto,
                 QStringLiteral("No se agregó la línea a la cotización. ") + texto);
        QCOMPARE(Lineas(v).rowCount(), 0);
    }

    void agregarConUnNumeroInvalidoNoAgregaNada() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Escribe(v.Hijo<QLineEdit>("EditMedida1"), QStringLiteral("diez"));
        v.cajas.Responde({Respuesta::Aceptar});
        Teclea(v, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(v.cajas.TomaVistas(), QList<CajaVista>{CajaNumeroInvalido()});
        // When no quote window was created there is nothing to count; otherwise its table must be
        // empty.
        QVERIFY(!VentanaCotizacion(v) || Lineas(v).rowCount() == 0);
    }

    void unaLineaGuardaLoQueSeAgrego() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Calcula(v);
        Teclea(v, Qt::Key_G, Qt::ControlModifier);
        // Material, diameter and weight unit all change after the line was added, and the three
        // cells checked below must still show the old values. A line that read the controls again
        // would fail.
        Elige(v.Hijo<QComboBox>("MaterialSel"), 3);  // "Cobre"
        Escribe(v.Hijo<QLineEdit>("EditMedida1"), QStringLiteral("20"));
        Elige(v.Hijo<QComboBox>("ComboUnidadPeso"), 2);
        QCOMPARE(Celda(v, 0, cotizacion::Columna::Material),
                 QStringLiteral("Acero Inoxidable 304 (S30400)"));
        QCOMPARE(Celda(v, 0, cotizacion::Columna::Medidas),
                 QStringLiteral("Diámetro: 10 mm; Largo: 1000 mm"));
        QCOMPARE(Celda(v, 0, cotizacion::Columna::Peso), QStringLiteral("0.617"));
    }

    void unCanioGuardaSuMedidaNominalYSuCedula() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Elige(v.Hijo<QComboBox>("FormaSel"), 7);
        // The second schedule is chosen, not the one offered first, so the text has to follow the
        // choice.
        Elige(v.Hijo<QComboBox>("ComboCanio2"), 1);
        Escribe(v.Hijo<QLineEdit>("EditMedida3"), QStringLiteral("6"));
        Elige(v.Hijo<QComboBox>("ComboUnidad3"), 2);
        Teclea(v, Qt::Key_G, Qt::ControlModifier);
        // The expected text takes size and schedule from the lists themselves, so it holds for
        // whatever names the pipe catalogue gives them. Passing both to one arg() call fills them
        // in together, so a "%" inside a name is not taken for a place marker.
        QCOMPARE(Celda(v, 0, cotizacion::Columna::Medidas),
                 QStringLiteral("Diámetro Nominal: %1; Cédula (Sch.): %2; Largo: 6 m")
                     .arg(v.Hijo<QComboBox>("ComboCanio1").currentText(),
                          v.Hijo<QComboBox>("ComboCanio2").currentText()));
        // No result was calculated beforehand, so the weight in the box comes from the same key
        // press that added the line.
        QCOMPARE(Celda(v, 0, cotizacion::Columna::Peso),
                 v.Hijo<QLabel>("lResultado").text().trimmed());
    }

    void laVentanaDeCotizacionNoBloqueaLaPrincipal() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Teclea(v, Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(VentanaCotizacion(v) && VentanaCotizacion(v)->isActiveWindow());
        QVERIFY(!QApplication::activeModalWidget());
        v.form->activateWindow();
        // Activation is handled by the window system and may take a moment, hence the wait. A
        // modal quote window would keep the main window from taking the input below.
        QTRY_VERIFY(v.form->isActiveWindow());
        Calcula(v);
        QCOMPARE(v.Hijo<QLabel>("lResultado").text(), QStringLiteral("     0.617"));
        // Closing it keeps the list.
        Teclea(v, Qt::Key_G, Qt::ControlModifier);
        // Closing hides the window without destroying it: the pointer is found again below and the
        // line is still in its model.
        VentanaCotizacion(v)->close();
        Teclea(v, Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(VentanaCotizacion(v)->isVisible());
        QCOMPARE(Lineas(v).rowCount(), 1);
    }

    // Ctrl+N starts a new quote from the main window too, asking first about the unsaved lines,
    // and shows it with the focus on its table.
    void ctrlNEmpiezaUnaCotizacionNueva() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Calcula(v);
        Teclea(v, Qt::Key_G, Qt::ControlModifier);
        // Refusing to save lets the new quote replace the unsaved line, so the table is empty
        // afterwards.
        v.cajas.Responde({Respuesta::Descartar});  // "No guardar"
        Teclea(v, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(v.cajas.TomaVistas().size(), 1);
        QTRY_VERIFY(VentanaCotizacion(v) && VentanaCotizacion(v)->isVisible());
        QCOMPARE(Lineas(v).rowCount(), 0);
        // The new quote is ready for the keyboard, unlike after Ctrl+G, which leaves the focus in
        // the main window.
        QCOMPARE(QApplication::focusWidget(),
                 VentanaCotizacion(v)->findChild<QTableView*>(QStringLiteral("tabla")));
    }

    void terminarConLineasSinGuardarPregunta() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Calcula(v);
        Teclea(v, Qt::Key_G, Qt::ControlModifier);
        const CajaVista pregunta{QStringLiteral("Cotización sin guardar"),
                                 QStringLiteral("La cotización tiene líneas que no se guardaron. "
                                                "¿Desea guardarlas?"),
                                 QMessageBox::NoButton};
        // The order of the two answers matters: cancelling must leave the window open with its
        // line, so the same question can come up again for the second try.
        v.cajas.Responde({Respuesta::Escape});  // "Cancelar"
        v.Hijo<QPushButton>("BitBtn2").click();
        QCOMPARE(v.cajas.TomaVistas(), QList<CajaVista>{pregunta});
        QVERIFY(v.form->isVisible());
        v.cajas.Responde({Respuesta::Descartar});  // "No guardar"
        v.Hijo<QPushButton>("BitBtn2").click();
        // A single question is expected again because TomaVistas() hands over the boxes and
        // forgets them.
        QCOMPARE(v.cajas.TomaVistas(), QList<CajaVista>{pregunta});
        QVERIFY(!v.form->isVisible());
    }

    // Without its terms file the information dialog ends the program; the lines never saved
    // are offered for saving first.
    void terminarPorFaltaDeLicenciaOfreceGuardar() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Calcula(v);
        Teclea(v, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(QFile::remove(QStringLiteral("licencia.txt")));
        // Two boxes follow one another, so two answers are queued: one for the licence error, one
        // for the question about the lines.
        v.cajas.Responde({Respuesta::Aceptar, Respuesta::Escape});
        v.Hijo<QPushButton>("BitBtn1").click();
        const QList<CajaVista> vistas = v.cajas.TomaVistas();
        QCOMPARE(vistas.size(), 2);
        QCOMPARE(vistas[0].texto, QStringLiteral("Error al cargar la licencia"));
        QCOMPARE(vistas[1].titulo, QStringLiteral("Cotización sin guardar"));
        // Escape on the question does not call off the ending here, unlike with the exit button:
        // without the terms the program still has to end.
        QVERIFY(aplicacion::TerminacionSolicitada());
    }

    void terminarSinLineasNoPregunta() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        // The quote window is opened on purpose: an empty list that is merely on show must not
        // raise the question.
        Teclea(v, Qt::Key_T, Qt::ControlModifier);
        v.Hijo<QPushButton>("BitBtn2").click();
        QVERIFY(!v.form->isVisible());
        QVERIFY(v.cajas.TomaVistas().isEmpty());
    }
};

QTEST_MAIN(PruebaCotizacion)
#include "prueba_cotizacion.moc"
