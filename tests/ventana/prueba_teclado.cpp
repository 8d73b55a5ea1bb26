// The keyboard rules of the window: Enter presses "&Calcular" (or the focused button), which is
// drawn as the default button, and leaves the focus where it is, an open list only closes, the
// access keys press their buttons without moving the focus, and Escape presses nothing.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "aplicacion/terminacion.h"
#include "apoyo.h"

using namespace prueba;

namespace {

// Counts the clicks of the window's four buttons.
struct Pulsaciones {
    // The spies count from construction, so build this after the window and before the first key.
    // Being declared after the window, it is also destroyed before it.
    explicit Pulsaciones(VentanaDePrueba& v)
        : calcular(&v.Hijo<QPushButton>("botCalcular"), &QPushButton::clicked),
          borrar(&v.Hijo<QPushButton>("botLimpiar"), &QPushButton::clicked),
          importante(&v.Hijo<QPushButton>("BitBtn1"), &QPushButton::clicked),
          salir(&v.Hijo<QPushButton>("BitBtn2"), &QPushButton::clicked) {}

    // The order Calcular, Borrar, Importante, Salir is the one in which the tests write their
    // expected counts. The int() casts avoid a narrowing error in the braces where count() returns
    // a wider type.
    QList<int> Cuentas() const {
        return {int(calcular.count()), int(borrar.count()), int(importante.count()),
                int(salir.count())};
    }

    QSignalSpy calcular;
    QSignalSpy borrar;
    QSignalSpy importante;
    QSignalSpy salir;
};

}  // namespace

// Sends each key to the window's handle, so that shortcuts, the default button and an open list
// get their turn before or instead of the focused widget. A key is then judged by the buttons
// clicked, the boxes seen and the focus it leaves behind. Pulsaciones supplies the clicks, and its
// counts add up over a test because nothing clears them.
class PruebaTeclado : public QObject {
    Q_OBJECT

private slots:
    // A dialog or list still alive after the test's window is gone fails the row that left it.
    void cleanup() {
        aplicacion::ReiniciaTerminacion();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void enter_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("tecla");
        // Key and modifiers travel as plain int and are turned back into Qt types in enter().
        QTest::addColumn<int>("modificadores");
        QTest::addColumn<QList<int>>("cuentas");  // clicks of Calcular, Borrar, Importante, Salir
        const QList<int> calcula{1, 0, 0, 0};
        const QList<int> nada{0, 0, 0, 0};
        QTest::newRow("Enter in an entry presses Calcular")
            << "EditMedida1" << int(Qt::Key_Return) << int(Qt::NoModifier) << calcula;
        // The keypad's Enter is a key of its own, Key_Enter with the keypad modifier, so it needs
        // its own row beside Key_Return.
        QTest::newRow("keypad Enter in an entry presses Calcular")
            << "EditCantidad" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << calcula;
        QTest::newRow("Enter in a closed list presses Calcular")
            << "ComboUnidad1" << int(Qt::Key_Return) << int(Qt::NoModifier) << calcula;
        QTest::newRow("Enter in the material list presses Calcular")
            << "MaterialSel" << int(Qt::Key_Return) << int(Qt::NoModifier) << calcula;
        // Enter counts only without Shift or Ctrl, in an entry or list as well as on a focused
        // button.
        QTest::newRow("Shift+Enter presses nothing")
            << "EditMedida1" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << nada;
        QTest::newRow("Ctrl+Enter presses nothing")
            << "ComboUnidadPeso" << int(Qt::Key_Return) << int(Qt::ControlModifier) << nada;
        // Here Calcular is both the focused button and the one Enter presses by default; the two
        // paths must not add up to two clicks.
        QTest::newRow("Enter on Calcular presses it once")
            << "botCalcular" << int(Qt::Key_Return) << int(Qt::NoModifier) << calcula;
        QTest::newRow("Shift+Enter on Calcular presses nothing")
            << "botCalcular" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << nada;
        // A focused button takes Enter for itself, and Calcular must not be pressed as well.
        QTest::newRow("Enter on Borrar presses Borrar")
            << "botLimpiar" << int(Qt::Key_Return) << int(Qt::NoModifier) << QList<int>{0, 1, 0, 0};
        QTest::newRow("Enter on Importante presses Importante")
            << "BitBtn1" << int(Qt::Key_Return) << int(Qt::NoModifier) << QList<int>{0, 0, 1, 0};
        QTest::newRow("Escape in an entry presses nothing")
            << "EditMedida1" << int(Qt::Key_Escape) << int(Qt::NoModifier) << nada;
        QTest::newRow("Escape on a button presses nothing")
            << "botCalcular" << int(Qt::Key_Escape) << int(Qt::NoModifier) << nada;
    }

    void enter() {
        QFETCH(QString, control);
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        QFETCH(QList<int>, cuentas);
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Pulsaciones pulsaciones(v);
        // Looked up as a plain QWidget because the rows mix entries, lists and buttons.
        auto* foco = v.form->findChild<QWidget*>(control);
        foco->setFocus();
        QTest::keyClick(v.form->windowHandle(), Qt::Key(tecla),
                        Qt::KeyboardModifiers(modificadores));
        QCOMPARE(pulsaciones.Cuentas(), cuentas);
        // Without a window manager the window is not active again after the dialog: ask the
        // window where its focus is.
        QCOMPARE(v.form->focusWidget(), foco);
        // Neither Enter nor Escape may close the window in these rows.
        QVERIFY(v.form->isVisible());
        // Position 2 is Importante, the only button in the table that opens a dialog; calculating
        // with the untouched inputs shows no box.
        const bool abreInformacion = cuentas[2] == 1;
        QCOMPARE(v.cajas.TomaVistas(),
                 abreInformacion ? QList<CajaVista>{DialogoInformacion()} : QList<CajaVista>{});
    }

    // The default-button frame marks the button Enter presses: the focused button, otherwise
    // "&Calcular".
    void marcoDelBotonPorDefecto() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        // Collects every button marked as default instead of testing one, so two marked at once
        // would fail the comparison too.
        const auto marcados = [&v] {
            QStringList nombres;
            for (const QPushButton* boton : v.form->findChildren<QPushButton*>()) {
                if (boton->isDefault()) {
                    nombres.append(boton->objectName());
                }
            }
            return nombres;
        };
        QCOMPARE(marcados(), QStringList{"botCalcular"});
        v.Hijo<QPushButton>("botLimpiar").setFocus();
        QCOMPARE(marcados(), QStringList{"botLimpiar"});
        v.Hijo<QPushButton>("BitBtn2").setFocus();
        QCOMPARE(marcados(), QStringList{"BitBtn2"});
        // With the focus off the buttons, the frame must go back to Calcular instead of staying on
        // the last focused one.
        v.Hijo<QComboBox>("ComboUnidad1").setFocus();
        QCOMPARE(marcados(), QStringList{"botCalcular"});
    }

    // Kept apart from the enter() table, which requires the window to be still visible after the
    // key.
    void enterEnSalirCierraLaVentana() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        v.Hijo<QPushButton>("BitBtn2").setFocus();
        QTest::keyClick(v.form->windowHandle(), Qt::Key_Return);
        QVERIFY(!v.form->isVisible());
    }

    void enterQueCierraUnaListaSoloLaCierra() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Pulsaciones pulsaciones(v);
        auto& lista = v.Hijo<QComboBox>("ComboUnidad1");
        lista.setFocus();
        lista.showPopup();
        QVERIFY(QApplication::activePopupWidget());
        // Only highlights the third entry; it is the Enter that follows which picks it, giving
        // "m".
        lista.view()->setCurrentIndex(lista.model()->index(2, 0));
        // Sent to the main window, but Qt hands keys to the open popup first, so the list uses it
        // up and Calcular gets no click.
        QTest::keyClick(v.form->windowHandle(), Qt::Key_Return);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(lista.currentText(), QStringLiteral("m"));
        QCOMPARE(pulsaciones.Cuentas(), QList<int>({0, 0, 0, 0}));
        // The next Enter is an ordinary one again.
        QTest::keyClick(v.form->windowHandle(), Qt::Key_Return);
        // The counts run on from the zeros above, so 1 is the click of this second Enter alone.
        QCOMPARE(pulsaciones.Cuentas(), QList<int>({1, 0, 0, 0}));
    }

    // Alt+S has its own test, altSCierraLaVentana, since it closes the window whose focus is
    // checked here.
    void teclasDeAcceso_data() {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QList<int>>("cuentas");
        QTest::newRow("Alt+C") << int(Qt::Key_C) << QList<int>{1, 0, 0, 0};
        QTest::newRow("Alt+B") << int(Qt::Key_B) << QList<int>{0, 1, 0, 0};
        QTest::newRow("Alt+I") << int(Qt::Key_I) << QList<int>{0, 0, 1, 0};
    }

    // An access key presses its button with no focus-left test of the entry first.
    void teclasDeAcceso() {
        QFETCH(int, tecla);
        QFETCH(QList<int>, cuentas);
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Pulsaciones pulsaciones(v);
        auto& entrada = v.Hijo<QLineEdit>("EditMedida1");
        // A word that would be refused on leaving the entry, so a focus-left test run by mistake
        // would show up as an extra box.
        Escribe(entrada, "abc");
        QTest::keyClick(v.form->windowHandle(), Qt::Key(tecla), Qt::AltModifier);
        // Qt answers an access key with an animated click, which emits clicked only after a short
        // delay, so the counts are polled.
        QTRY_COMPARE(pulsaciones.Cuentas(), cuentas);
        QList<CajaVista> vistas;
        if (tecla == Qt::Key_C) {
            vistas = {CajaNumeroInvalido()};
        } else if (tecla == Qt::Key_I) {
            vistas = {DialogoInformacion()};
        }
        QCOMPARE(v.cajas.TomaVistas(), vistas);
        QCOMPARE(v.form->focusWidget(), &entrada);
    }

    // The word in the entry must not hold up the exit: the window closes with no box. The check
    // waits, as the animated click comes later than the key.
    void altSCierraLaVentana() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Escribe(v.Hijo<QLineEdit>("EditMedida1"), "abc");
        QTest::keyClick(v.form->windowHandle(), Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(!v.form->isVisible());
        QVERIFY(v.cajas.TomaVistas().isEmpty());
    }
};

QTEST_MAIN(PruebaTeclado)
#include "prueba_teclado.moc"
