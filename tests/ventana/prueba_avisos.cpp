// The main window's companions once wired in: the banner timer started last at start-up, the
// status bar following the hint under the pointer (also over the information dialog), the
// vendor links and "&Importante".
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "aplicacion/terminacion.h"
#include "apoyo.h"
#include "navegador.h"
#include "recursos/ajustes.h"
#include "wine.h"

using namespace prueba;

namespace {

// Lets the event loop run dry so the current hint is taken; QTest::qWait never blocks it.
void Gira() {
    // The timer ends the nested loop after 30 ms. Until then exec() handles what arrives and
    // sleeps when nothing is pending, which is the idle moment the hint needs.
    QEventLoop bucle;
    QTimer::singleShot(30, &bucle, &QEventLoop::quit);
    bucle.exec();
}

// Moves the real pointer to the centre of the control, in screen coordinates, and lets the move be
// handled before returning, so a caller can read the status bar straight away. The control has to
// be on screen already.
void PosaEn(const QWidget& control) {
    QCursor::setPos(control.mapToGlobal(control.rect().center()));
    Gira();
}

}  // namespace

// Drives the main window with a timer, a pointer and clicks, and reads the effect in the banner,
// the status bar, the recorded addresses or the recorded boxes. PosaEn() carries the hint tests,
// both over the window and over the open dialog. Navegador collects the addresses that the links
// open, and v.cajas collects dialogs and runs a callback while one is open.
class PruebaAvisos : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        aplicacion::ReiniciaTerminacion();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void bannerEmptyUntilTheFirstTickThenCycles() {
        VentanaDePrueba v;
        auto& temporizador = v.Hijo<QTimer>("Timer1");
        auto& banner = v.Hijo<QLabel>("Propaganda");
        QVERIFY(temporizador.isActive());
        QCOMPARE(temporizador.interval(), 3000);
        QCOMPARE(banner.text(), QString());

        QStringList vistos;
        // Qt calls slots in the order they were connected. The window connected its own in its
        // constructor, so this one reads the banner after the tick has changed it.
        connect(&temporizador, &QTimer::timeout, this, [&] { vistos.append(banner.text()); });
        temporizador.setInterval(1);
        // The cycle is 30 ticks long, so 31 are needed to see it wrap: tick 28 shows the last
        // text, 29 is blank and 30 repeats tick 0. The 1 ms interval keeps this well inside the
        // time QTRY_VERIFY waits.
        QTRY_VERIFY(vistos.size() >= 31);
        QCOMPARE(vistos[0], QStringLiteral("Titanio puro y aleado"));
        QCOMPARE(vistos[1], QString());
        QCOMPARE(vistos[2], QStringLiteral("Níquel y sus aleaciones"));
        QCOMPARE(vistos[28], QStringLiteral("Consulte por otros materiales"));
        QCOMPARE(vistos[29], QString());
        QCOMPARE(vistos[30], QStringLiteral("Titanio puro y aleado"));
        // The label grows from its left edge to fit each line.
        QCOMPARE(banner.x(), 128);
    }

    void statusBarShowsTheHintUnderThePointer_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("pista");
        QTest::newRow("a measure entry") << "EditMedida1"
                                         << "Ingrese las medidas";
        QTest::newRow("the result box") << "lResultado"
                                        << "Peso Total";
        QTest::newRow("a unit list") << "ComboUnidadPeso"
                                     << "Seleccione las unidades";
        QTest::newRow("a button") << "botCalcular"
                                  << "Presione el botón para calcular el peso total";
        // From here on the rows expect an empty bar: a control without a hint must clear the one
        // shown before.
        QTest::newRow("the exit button has none") << "BitBtn2"
                                                  << "";
        QTest::newRow("a label has none") << "Label4"
                                          << "";
        QTest::newRow("a panel has none") << "Panel2"
                                          << "";
        QTest::newRow("the status bar itself") << "StatusBar1"
                                               << "";
    }

    void statusBarShowsTheHintUnderThePointer() {
        if (pruebas::BajoWine()) {
            QSKIP(
                "Wine on a bare X display hands pointer moves to a window just shown late or "
                "not at all");
        }
        QFETCH(QString, control);
        QFETCH(QString, pista);
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        auto& barra = v.Hijo<QStatusBar>("StatusBar1");
        // Resting on the material list first puts a known hint in the bar. Otherwise the rows that
        // expect no text would pass even if the bar never changed.
        PosaEn(v.Hijo<QWidget>("MaterialSel"));
        QCOMPARE(barra.currentMessage(), QStringLiteral("Seleccione el Material"));
        PosaEn(v.Hijo<QWidget>(control));
        QCOMPARE(barra.currentMessage(), pista);
    }

    void linksOpenTheVendorsAddresses_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QUrl>("direccion");
        const QUrl web(QString::fromUtf8(ajustes::DireccionWeb));
        QTest::newRow("the logo") << "Image1" << web;
        QTest::newRow("the telephone and web line") << "Label12" << web;
        QTest::newRow("the e-mail line")
            << "Label17"
            << QUrl(QStringLiteral("mailto:") + QString::fromUtf8(ajustes::DireccionCorreo));
    }

    void linksOpenTheVendorsAddresses() {
        QFETCH(QString, control);
        QFETCH(QUrl, direccion);
        // Records opened addresses in abiertas, so it has to exist before the click. Being
        // declared before the window, it is also destroyed after it.
        Navegador navegador;
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        QTest::mouseClick(&v.Hijo<QWidget>(control), Qt::LeftButton);
        QCOMPARE(navegador.abiertas, QList<QUrl>{direccion});
        // This label is no link, so the count must stay at 1.
        QTest::mouseClick(&v.Hijo<QWidget>("Label11"), Qt::LeftButton);
        QCOMPARE(navegador.abiertas.size(), 1);
    }

    // "&Importante" opens the dialog; while it is open the main status bar shows its hints.
    void importanteOpensTheDialogWithItsHints() {
        if (pruebas::BajoWine()) {
            QSKIP(
                "Wine on a bare X display hands pointer moves to a window just shown late or "
                "not at all");
        }
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        auto& barra = v.Hijo<QStatusBar>("StatusBar1");
        QStringList pistas;
        // The callback is set before the click because the dialog is modal and is closed again by
        // the time the checks below run. Return closes it from inside the callback; pistas gathers
        // the two hints, compared afterwards, since a failing check in the lambda would return
        // from the lambda alone.
        v.cajas.AlAbrirDialogo([&](QDialog& dialogo) {
            PosaEn(*dialogo.findChild<QPlainTextEdit*>("Memo1"));
            pistas.append(barra.currentMessage());
            PosaEn(*dialogo.findChild<QPushButton*>("OKButton"));
            pistas.append(barra.currentMessage());
            QTest::keyClick(&dialogo, Qt::Key_Return);
        });
        QTest::mouseClick(&v.Hijo<QPushButton>("BitBtn1"), Qt::LeftButton);
        QCOMPARE(v.cajas.TomaVistas(), QList<CajaVista>{DialogoInformacion()});
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(pistas, (QStringList{QStringLiteral("Licencia de Uso"),
                                      QStringLiteral("Pulse para continuar con el cálculo")}));
    }

    // Without its terms file the dialog reports the failure and the program is asked to end.
    void importanteWithoutTermsFileEndsTheProgram() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        // The file is removed after start-up and the failure still appears, so the terms are read
        // when the dialog is asked for. The QVERIFY makes sure there was a file to remove, as the
        // name is relative to the working folder.
        QVERIFY(QFile::remove(QStringLiteral("licencia.txt")));
        QTest::mouseClick(&v.Hijo<QPushButton>("BitBtn1"), Qt::LeftButton);
        const CajaVista fallo{QStringLiteral("ERROR DEL SISTEMA"),
                              QStringLiteral("Error al cargar la licencia"), QMessageBox::Ok};
        QCOMPARE(v.cajas.TomaVistas(), QList<CajaVista>{fallo});
        QVERIFY(aplicacion::TerminacionSolicitada());
        // The failure must leave no modal dialog behind that would block the window.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QTEST_MAIN(PruebaAvisos)
#include "prueba_avisos.moc"
