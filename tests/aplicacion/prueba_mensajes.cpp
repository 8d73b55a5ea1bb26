// The message boxes are wide enough for their whole caption in the title bar, whatever the
// length of their text, and keep their text, caption and buttons.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "aplicacion/mensajes.h"

namespace {

// What the test saw of the box it answered with OK.
struct CajaVista {
    QString titulo;
    QString texto;
    QMessageBox::StandardButtons botones;
    int ancho = 0;
    int anchoParaTitulo = 0;
};

// Shows the box with `muestra`, notes it once it is up and presses its OK button.
CajaVista Responde(const std::function<void()>& muestra) {
    CajaVista vista;
    QTimer sondeo;
    QObject::connect(&sondeo, &QTimer::timeout, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja || !caja->isVisible()) {
            return;
        }
        sondeo.stop();
        vista = {caja->windowTitle(), caja->text(), caja->standardButtons(), caja->width(),
                 aplicacion::AnchoParaTitulo(caja->windowTitle(), *caja->style())};
        caja->button(QMessageBox::Ok)->click();
    });
    sondeo.start(10);
    muestra();
    return vista;
}

}  // namespace

class PruebaMensajes : public QObject {
    Q_OBJECT

private slots:
    void anchoParaElTitulo_data() {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("pregunta");
        QTest::newRow("catalogue error") << "ERROR DEL SISTEMA"
                                         << "Error al cargar las tablas (#1)" << false;
        QTest::newRow("invalid number")
            << "Número Inválido"
            << "Ha ingresado algún número inválido. Por favor corríjalo." << false;
        QTest::newRow("invalid geometry")
            << "Datos inválidos"
            << "El diámetro interior o el espesor no son válidos para el diámetro exterior "
               "ingresado. Por favor corríjalo."
            << false;
        QTest::newRow("entry test")
            << "El valor ingresado NO es un número válido"
            << "Presione ACEPTAR/OK para correjirlo manualmente ó CANCELAR/CANCEL para ponerlo "
               "en cero."
            << true;
    }

    void anchoParaElTitulo() {
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        QFETCH(bool, pregunta);
        bool aceptado = false;
        const CajaVista vista = Responde([&] {
            if (pregunta) {
                aceptado = aplicacion::PreguntaAceptar(nullptr, texto, titulo);
            } else {
                aplicacion::MuestraMensaje(nullptr, texto, titulo);
            }
        });
        QCOMPARE(vista.titulo, titulo);
        QCOMPARE(vista.texto, texto);
        QCOMPARE(vista.botones, pregunta ? QMessageBox::Ok | QMessageBox::Cancel
                                         : QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(aceptado, pregunta);
        QVERIFY2(vista.ancho >= vista.anchoParaTitulo,
                 qPrintable(QStringLiteral("%1 px wide, the caption needs %2")
                                .arg(vista.ancho)
                                .arg(vista.anchoParaTitulo)));
    }
};

QTEST_MAIN(PruebaMensajes)
#include "prueba_mensajes.moc"
