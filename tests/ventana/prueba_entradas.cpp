// The test of a typed number when the focus leaves its entry: the message box and its two
// answers, the texts that pass, a click that left the entry, and Enter, which leaves the focus
// where it is and so lets the calculation report the number instead.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "aplicacion/terminacion.h"
#include "apoyo.h"

using namespace prueba;

// Types a text into an entry, moves the focus away with Tab or a click, and compares the boxes
// seen, the entry's text and where the focus ends. Each test builds its own VentanaDePrueba, sets
// the default locale before that when it needs one, and queues the box's answer with Responde
// before the event that opens the box. TomaVistas is then compared without waiting, so the box
// must open and close inside that event. cleanup takes the locale back afterwards. Registering
// Respuesta as a metatype lets the data tables carry it as a column.
Q_DECLARE_METATYPE(prueba::Respuesta)

class PruebaEntradas : public QObject {
    Q_OBJECT

private slots:
    // Runs after every data row, failed ones too, when the test's local window has already been
    // destroyed. A widget left over therefore fails the row that left it.
    void cleanup() {
        // The default locale belongs to the whole process; without this line a row that set es_AR
        // would change how the next test reads "12.5".
        QLocale::setDefault(QLocale::system());
        aplicacion::ReiniciaTerminacion();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // Only OK and Enter leave the refused word for the user to correct; the other three ways out
    // of the box replace it with a number that passes.
    void respuestas_data() {
        QTest::addColumn<Respuesta>("respuesta");
        QTest::addColumn<QString>("texto");
        QTest::newRow("OK keeps the word") << Respuesta::Aceptar << "abc";
        QTest::newRow("Enter is OK") << Respuesta::Enter << "abc";
        QTest::newRow("Cancel puts 0") << Respuesta::Cancelar << "0";
        QTest::newRow("Escape puts 0") << Respuesta::Escape << "0";
        QTest::newRow("the close box puts 0") << Respuesta::Cerrar << "0";
    }

    void respuestas() {
        QFETCH(Respuesta, respuesta);
        QFETCH(QString, texto);
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        auto& entrada = v.Hijo<QLineEdit>("EditMedida1");
        Escribe(entrada, "abc");
        {
            v.cajas.Responde({respuesta});
            // The key goes to the window, not to the entry, so it reaches the focused widget and
            // moves the focus as a real Tab does.
            QTest::keyClick(v.form->windowHandle(), Qt::Key_Tab);
            QCOMPARE(v.cajas.TomaVistas(), QList<CajaVista>{CajaEntradaInvalida()});
        }
        QCOMPARE(entrada.text(), texto);
        // Polled, because the focus may return to the entry only on a later event.
        QTRY_COMPARE(QApplication::focusWidget(), &entrada);

        // Leaving again tests the text again: the word is refused again, "0" passes.
        v.cajas.Responde({Respuesta::Cancelar});
        QTest::keyClick(v.form->windowHandle(), Qt::Key_Tab);
        // After OK the entry still holds "abc", so one more box and the focus back are expected;
        // after Cancel it holds "0", so there is no box and Tab reaches ComboUnidad1.
        const bool refusedAgain = texto != "0";
        QCOMPARE(v.cajas.TomaVistas().size(), refusedAgain ? 1 : 0);
        // The cast gives both branches a common type, which a QLineEdit pointer and a QComboBox
        // pointer lack.
        QTRY_COMPARE(QApplication::focusWidget(), refusedAgain
                                                      ? static_cast<QWidget*>(&entrada)
                                                      : &v.Hijo<QComboBox>("ComboUnidad1"));
    }

    // The same text can pass or fail by locale alone: "12,5" is refused under C and accepted under
    // es_AR, and "12.5" the other way round.
    void textos_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("regional");
        QTest::addColumn<bool>("pasa");
        QTest::newRow("12 with spaces around") << "EditMedida1"
                                               << " 12 "
                                               << "C" << true;
        QTest::newRow("1e3") << "EditMedida3"
                             << "1e3"
                             << "C" << true;
        // Leaving the entry asks only whether the text is a number, not whether it makes sense, so
        // -4 and 0 pieces both pass.
        QTest::newRow("negative piece count") << "EditCantidad"
                                              << "-4"
                                              << "C" << true;
        QTest::newRow("zero piece count") << "EditCantidad"
                                          << "0"
                                          << "C" << true;
        QTest::newRow("12.5 with a decimal point") << "EditMedida1"
                                                   << "12.5"
                                                   << "C" << true;
        QTest::newRow("12,5 refused with a decimal point") << "EditMedida1"
                                                           << "12,5"
                                                           << "C" << false;
        QTest::newRow("12,5 with a decimal comma") << "EditMedida1"
                                                   << "12,5"
                                                   << "es_AR" << true;
        QTest::newRow("12.5 refused with a decimal comma") << "EditMedida1"
                                                           << "12.5"
                                                           << "es_AR" << false;
        // An empty entry does not count as zero: it is refused like a word.
        QTest::newRow("empty refused") << "EditMedida3"
                                       << ""
                                       << "C" << false;
        QTest::newRow("spaces only refused") << "EditMedida1"
                                             << "   "
                                             << "C" << false;
        QTest::newRow("a word in the piece count") << "EditCantidad"
                                                   << "dos"
                                                   << "C" << false;
    }

    void textos() {
        QFETCH(QString, entrada);
        QFETCH(QString, texto);
        QFETCH(QString, regional);
        QFETCH(bool, pasa);
        QLocale::setDefault(QLocale(regional));
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        auto& control = v.Hijo<QLineEdit>(entrada);
        Escribe(control, texto);
        // Queued for the passing rows too, where no box may use it.
        v.cajas.Responde({Respuesta::Cancelar});
        QTest::keyClick(v.form->windowHandle(), Qt::Key_Tab);
        if (pasa) {
            QVERIFY(v.cajas.TomaVistas().isEmpty());
            // A text that passes is not rewritten: " 12 " keeps its spaces.
            QCOMPARE(control.text(), texto);
            QVERIFY(QApplication::focusWidget() != &control);
        } else {
            QCOMPARE(v.cajas.TomaVistas(), QList<CajaVista>{CajaEntradaInvalida()});
            QCOMPARE(control.text(), QStringLiteral("0"));
            QTRY_COMPARE(QApplication::focusWidget(), &control);
        }
    }

    // The two targets would react differently to a click let through: the button would calculate,
    // the list would open.
    void clicFuera_data() {
        QTest::addColumn<QString>("destino");
        QTest::addColumn<Respuesta>("respuesta");
        QTest::newRow("on Calcular, then Cancel") << "botCalcular" << Respuesta::Cancelar;
        QTest::newRow("on a unit list, then OK") << "ComboUnidad1" << Respuesta::Aceptar;
    }

    // A click that takes the focus from an entry with a word shows the test's box; that click
    // is dropped, the focus ends in the entry and the control clicked works on the next click.
    void clicFuera() {
        QFETCH(QString, destino);
        QFETCH(Respuesta, respuesta);
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        auto& entrada = v.Hijo<QLineEdit>("EditMedida1");
        auto& resultado = v.Hijo<QLabel>("lResultado");
        auto& calcular = v.Hijo<QPushButton>("botCalcular");
        Escribe(entrada, "abc");
        // Counts from here on, so it has to exist before the click.
        QSignalSpy calculos(&calcular, &QPushButton::clicked);
        auto* control = v.form->findChild<QWidget*>(destino);
        {
            v.cajas.Responde({respuesta});
            QTest::mouseClick(control, Qt::LeftButton);
            QCOMPARE(v.cajas.TomaVistas(), QList<CajaVista>{CajaEntradaInvalida()});
        }
        QTRY_COMPARE(QApplication::focusWidget(), &entrada);
        // A click that leaked through would show as a clicked signal, a button stuck down, an open
        // list or a filled result; each is ruled out in turn.
        QCOMPARE(calculos.count(), 0);
        QVERIFY(!calcular.isDown());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(resultado.text(), QString());

        // Only after Cancel does the entry hold "0", so the next click passes the test and
        // calculates; after OK "abc" would be refused again.
        if (respuesta == Respuesta::Cancelar) {
            QTest::mouseClick(&calcular, Qt::LeftButton);
            QCOMPARE(calculos.count(), 1);
            QCOMPARE(resultado.text(), QStringLiteral("     0.000"));
        }
    }

    // The keypad's decimal key types the user's decimal separator in the dimensions and pieces.
    void laTeclaDecimalDelTecladoNumerico() {
        QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        auto& entrada = v.Hijo<QLineEdit>("EditMedida1");
        entrada.setFocus();
        // With the old text selected, the first digit replaces it; otherwise the result would not
        // be just "2,5".
        entrada.selectAll();
        QTest::keyClick(&entrada, Qt::Key_2, Qt::KeypadModifier);
        // The key sent is a period, yet a comma must arrive, because es_AR separates decimals with
        // one.
        QTest::keyClick(&entrada, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClick(&entrada, Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(entrada.text(), QStringLiteral("2,5"));
    }

    // Enter does not move the focus, so the focus-left test never runs; the calculation meets
    // "abc" itself and shows a different box, and the word stays.
    void enterCalculaSinProbarLaEntrada() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        auto& entrada = v.Hijo<QLineEdit>("EditMedida1");
        Escribe(entrada, "abc");
        QTest::keyClick(v.form->windowHandle(), Qt::Key_Return);
        QCOMPARE(v.cajas.TomaVistas(), QList<CajaVista>{CajaNumeroInvalido()});
        QCOMPARE(entrada.text(), QStringLiteral("abc"));
        QCOMPARE(v.form->focusWidget(), &entrada);
    }
};

QTEST_MAIN(PruebaEntradas)
#include "prueba_entradas.moc"
