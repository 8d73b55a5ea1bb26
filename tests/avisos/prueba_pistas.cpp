/*
 * Checks which hint is reported for the control under the pointer, when a change is announced, and
 * what happens while a modal window is open. Before each test, init() shows a window of controls
 * with and without hints, starts the tracker and a spy on its signal, rests the pointer on
 * "inicio" and clears the spy. A test therefore begins with the hint "Inicio" and no
 * announcements. It then moves the real pointer, lets the event loop run and reads the tracker's
 * text and the spy's count.
 */
#include <QDialog>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <memory>

#include "avisos/pistas.h"
#include "wine.h"

namespace {

// Lets the event loop run dry so the hint is taken; QTest::qWait never lets it block.
void Gira() {
    QEventLoop bucle;
    // The timer ends the loop below. The tracker has to notice a pointer move within these 30 ms,
    // or the checks that follow would still read the old hint.
    QTimer::singleShot(30, &bucle, &QEventLoop::quit);
    bucle.exec();
}

// Puts the pointer on the control's centre in screen coordinates and lets the event loop run, so
// the caller can check the tracker straight afterwards. A child covering the centre would receive
// the pointer instead.
void PosaEn(const QWidget* control) {
    QCursor::setPos(control->mapToGlobal(control->rect().center()));
    Gira();
}

// The main window covers x 20 to 399 and y 20 to 319, and the dialog x 420 to 719 and y 20 to 219,
// so this point lies outside both. The screen must be large enough to contain it.
const QPoint FueraDeLasVentanas(780, 580);

// The container becomes the parent and so owns the control, which is why callers pass a bare new.
// The control is returned so that its object name can be set in the same statement.
QWidget* Crea(QWidget* control, QWidget* contenedor, const QRect& lugar, const QString& pista) {
    control->setParent(contenedor);
    control->setGeometry(lugar);
    control->setToolTip(pista);
    return control;
}

}  // namespace

class PruebaPistas : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void parteLarga_data();
    void parteLarga();
    void pistaBajoElPuntero_data();
    void pistaBajoElPuntero();
    void mismaPistaNoAvisaDeNuevo();
    void dialogoDaSusPistas();
    void nadaCambiaConUnaCajaDeMensaje();

private:
    std::unique_ptr<QWidget> principal;
    std::unique_ptr<avisos::PistaActual> pista;
    std::unique_ptr<QSignalSpy> avisos;
};

void PruebaPistas::init() {
    if (pruebas::BajoWine()) {
        QSKIP(
            "Wine on a bare X display hands pointer moves to a window just shown late or not "
            "at all");
    }
    principal = std::make_unique<QWidget>();
    principal->setGeometry(20, 20, 380, 300);
    QWidget* v = principal.get();
    Crea(new QLineEdit, v, {10, 10, 100, 24}, "Inicio")->setObjectName("inicio");
    // medida1 and medida2 carry the same hint on purpose: mismaPistaNoAvisaDeNuevo() moves between
    // them and expects no second announcement.
    Crea(new QLineEdit, v, {10, 40, 100, 24}, "Ingrese las medidas")->setObjectName("medida1");
    Crea(new QLineEdit, v, {10, 70, 100, 24}, "Ingrese las medidas")->setObjectName("medida2");
    Crea(new QPushButton("&Salir"), v, {10, 100, 100, 24}, "")->setObjectName("salir");
    QWidget* apagado = Crea(new QLineEdit, v, {10, 130, 100, 24}, "Peso Total");
    apagado->setObjectName("apagado");
    apagado->setEnabled(false);
    Crea(new QLabel("Metales"), v, {10, 160, 100, 24}, "")->setObjectName("etiqueta");
    // The panel's centre is (85, 50), below its label, which ends at y = 29. Resting on the centre
    // therefore tests the panel itself and not the label.
    QWidget* panel = Crea(new QFrame, v, {200, 10, 170, 100}, "");
    panel->setObjectName("panel");
    Crea(new QLabel("Material:"), panel, {10, 10, 80, 20}, "")->setObjectName("enPanel");
    // The hint sits on the frame and the label inside it has none, so a pointer on the label has
    // to find the text by going up to its parent.
    QWidget* grupo = Crea(new QFrame, v, {200, 120, 170, 100}, "Corto|Largo|con barra");
    grupo->setObjectName("grupo");
    Crea(new QLabel("Dentro"), grupo, {10, 10, 80, 20}, "")->setObjectName("enGrupo");
    Crea(new QStatusBar, v, {0, 275, 380, 25}, "")->setObjectName("barra");
    principal->show();
    QVERIFY(QTest::qWaitForWindowExposed(principal.get()));

    pista = std::make_unique<avisos::PistaActual>();
    // The spy needs an existing tracker to connect to, so it is made second and released first in
    // cleanup().
    avisos = std::make_unique<QSignalSpy>(pista.get(), &avisos::PistaActual::PistaCambiada);
    PosaEn(principal->findChild<QWidget*>("inicio"));
    QCOMPARE(pista->Pista(), "Inicio");
    // The move onto "inicio" was announced too. Without clearing it, the counts in the tests would
    // be one too high.
    avisos->clear();
}

void PruebaPistas::cleanup() {
    avisos.reset();
    pista.reset();
    principal.reset();
    // Leaves the pointer away from where the next test opens its window, so that the move onto
    // "inicio" is again a real one.
    QCursor::setPos(FueraDeLasVentanas);
}

void PruebaPistas::parteLarga_data() {
    QTest::addColumn<QString>("pista");
    QTest::addColumn<QString>("larga");
    QTest::newRow("without a bar the whole hint") << "Peso Total"
                                                  << "Peso Total";
    QTest::newRow("after the bar") << "Peso|Peso Total"
                                   << "Peso Total";
    QTest::newRow("only the first bar splits") << "a|b|c"
                                               << "b|c";
    QTest::newRow("empty after a last bar") << "Peso|"
                                            << "";
    QTest::newRow("empty hint") << ""
                                << "";
}

void PruebaPistas::parteLarga() {
    QFETCH(QString, pista);
    QFETCH(QString, larga);
    QCOMPARE(avisos::ParteLarga(pista), larga);
}

void PruebaPistas::pistaBajoElPuntero_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("esperada");
    QTest::newRow("control with a hint") << "medida1"
                                         << "Ingrese las medidas";
    QTest::newRow("disabled control keeps its hint") << "apagado"
                                                     << "Peso Total";
    QTest::newRow("enclosing control's long part") << "enGrupo"
                                                   << "Largo|con barra";
    QTest::newRow("button without hint empties it") << "salir"
                                                    << "";
    QTest::newRow("label without hint empties it") << "etiqueta"
                                                   << "";
    QTest::newRow("panel empties it") << "panel"
                                      << "";
    QTest::newRow("label in a panel empties it") << "enPanel"
                                                 << "";
    QTest::newRow("status bar empties it") << "barra"
                                           << "";
    // An empty control name makes the test move the pointer off the windows instead of looking a
    // control up.
    QTest::newRow("outside the windows empties it") << ""
                                                    << "";
}

void PruebaPistas::pistaBajoElPuntero() {
    QFETCH(QString, control);
    QFETCH(QString, esperada);
    if (control.isEmpty()) {
        QCursor::setPos(FueraDeLasVentanas);
        Gira();
    } else {
        PosaEn(principal->findChild<QWidget*>(control));
    }
    // Every expected text in the table differs from the starting "Inicio", so a single move has to
    // give exactly one announcement, with the new text as the signal's first argument.
    QCOMPARE(avisos->size(), 1);
    QCOMPARE(avisos->at(0).at(0).toString(), esperada);
    QCOMPARE(pista->Pista(), esperada);
}

void PruebaPistas::mismaPistaNoAvisaDeNuevo() {
    PosaEn(principal->findChild<QWidget*>("medida1"));
    PosaEn(principal->findChild<QWidget*>("medida2"));
    QCOMPARE(avisos->size(), 1);
    QCOMPARE(pista->Pista(), "Ingrese las medidas");
    // A pointer at rest must not announce its hint again, however long the loop keeps running.
    Gira();
    QCOMPARE(avisos->size(), 1);
}

void PruebaPistas::dialogoDaSusPistas() {
    // The walk stops at the dialog: its parent window's own hint is never taken.
    principal->setToolTip("Ventana");
    QDialog dialogo(principal.get());
    // The dialog starts at x = 420 and the main window ends at 399, so no control of one covers a
    // control of the other.
    dialogo.setGeometry(420, 20, 300, 200);
    auto* boton = Crea(new QPushButton("OK"), &dialogo, {200, 160, 75, 25},
                       "Pulse para continuar con el cálculo");
    auto* texto = new QPlainTextEdit(&dialogo);
    texto->setGeometry(10, 10, 200, 100);
    texto->setToolTip("Licencia de Uso");
    auto* etiqueta = Crea(new QLabel("Tarelmo"), &dialogo, {10, 160, 80, 20}, "");
    // Shown with show() and not exec(), the dialog blocks the main window while the test goes on
    // running its own steps.
    dialogo.setWindowModality(Qt::ApplicationModal);
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));

    // The pointer lands on the viewport, a child of the text edit; the hint was set on the edit
    // itself and has to be found through the parent.
    PosaEn(texto->viewport());
    QCOMPARE(pista->Pista(), "Licencia de Uso");
    PosaEn(texto->verticalScrollBar());
    QCOMPARE(pista->Pista(), "Licencia de Uso");
    PosaEn(boton);
    QCOMPARE(pista->Pista(), "Pulse para continuar con el cálculo");
    PosaEn(etiqueta);
    QCOMPARE(pista->Pista(), "");
    // Four moves give three changes: the licence hint, the button's hint and the empty one. The
    // move to the scroll bar keeps the same text and so adds none.
    QCOMPARE(avisos->size(), 3);
}

void PruebaPistas::nadaCambiaConUnaCajaDeMensaje() {
    QMessageBox caja(QMessageBox::NoIcon, "Prueba", "Prueba", QMessageBox::Ok);
    // Starts at -1 so that the check for 0 fails if the timer's function never ran.
    qsizetype avisosConCaja = -1;
    // Runs inside the loop of caja.exec(), which blocks this function until accept() is called.
    QTimer::singleShot(0, &caja, [&] {
        PosaEn(principal->findChild<QWidget*>("salir"));
        avisosConCaja = avisos->size();
        caja.accept();
    });
    caja.exec();
    QCOMPARE(avisosConCaja, 0);
    // Read before any loop runs again, so this is still the hint from before the box opened.
    QCOMPARE(pista->Pista(), "Inicio");
    // The pointer has stayed on "salir", which has no hint. With the box gone, the next run of the
    // loop takes that change and announces it once.
    Gira();
    QCOMPARE(avisos->size(), 1);
    QCOMPARE(pista->Pista(), "");
}

QTEST_MAIN(PruebaPistas)
#include "prueba_pistas.moc"
