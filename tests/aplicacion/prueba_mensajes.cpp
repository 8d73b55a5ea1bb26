// The message boxes are wide enough for their whole caption in the title bar, whatever the
// length of their text, and keep their text, caption and buttons: with Qt's Spanish translation
// loaded, the main window's boxes still read "OK" and "Cancel", the other windows' "Aceptar".
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

#include "aplicacion/castellano.h"
#include "aplicacion/mensajes.h"

namespace {

enum class Caja { Mensaje, Pregunta, Informa };

// What the test saw of the box it answered with OK.
struct CajaVista {
    QString titulo;
    QString texto;
    QMessageBox::StandardButtons botones;
    QStringList textosDeBotones;  // OK's, then Cancel's where there is one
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
        vista = {caja->windowTitle(),
                 caja->text(),
                 caja->standardButtons(),
                 {},
                 caja->width(),
                 aplicacion::AnchoParaTitulo(caja->windowTitle(), *caja->style())};
        for (const auto boton : {QMessageBox::Ok, QMessageBox::Cancel}) {
            if (caja->button(boton)) {
                vista.textosDeBotones << caja->button(boton)->text();
            }
        }
        caja->button(QMessageBox::Ok)->click();
    });
    sondeo.start(10);
    muestra();
    return vista;
}

}  // namespace

Q_DECLARE_METATYPE(Caja)

class PruebaMensajes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(aplicacion::DialogosEnCastellano()); }

    void anchoParaElTitulo_data() {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<Caja>("caja");
        QTest::addColumn<QStringList>("botones");
        QTest::newRow("catalogue error")
            << "ERROR DEL SISTEMA"
            << "Error al cargar las tablas (#1)" << Caja::Mensaje << QStringList{"OK"};
        QTest::newRow("invalid number")
            << "Número Inválido"
            << "Ha ingresado algún número inválido. Por favor corríjalo." << Caja::Mensaje
            << QStringList{"OK"};
        QTest::newRow("invalid geometry")
            << "Datos inválidos"
            << "El diámetro interior o el espesor no son válidos para el diámetro exterior "
               "ingresado. Por favor corríjalo."
            << Caja::Mensaje << QStringList{"OK"};
        QTest::newRow("entry test")
            << "El valor ingresado NO es un número válido"
            << "Presione ACEPTAR/OK para correjirlo manualmente ó CANCELAR/CANCEL para ponerlo "
               "en cero."
            << Caja::Pregunta << QStringList{"OK", "Cancel"};
        QTest::newRow("another window's message")
            << "Precio inválido"
            << "El precio ingresado no es un número. Se mantiene el anterior." << Caja::Informa
            << QStringList{"Aceptar"};
    }

    void anchoParaElTitulo() {
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        QFETCH(Caja, caja);
        QFETCH(QStringList, botones);
        bool aceptado = false;
        const CajaVista vista = Responde([&] {
            switch (caja) {
                case Caja::Mensaje:
                    aplicacion::MuestraMensaje(nullptr, texto, titulo);
                    break;
                case Caja::Pregunta:
                    aceptado = aplicacion::PreguntaAceptar(nullptr, texto, titulo);
                    break;
                case Caja::Informa:
                    aplicacion::Informa(nullptr, texto, titulo);
                    break;
            }
        });
        const bool pregunta = caja == Caja::Pregunta;
        QCOMPARE(vista.titulo, titulo);
        QCOMPARE(vista.texto, texto);
        QCOMPARE(vista.botones, pregunta ? QMessageBox::Ok | QMessageBox::Cancel
                                         : QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(vista.textosDeBotones, botones);
        QCOMPARE(aceptado, pregunta);
        QVERIFY2(vista.ancho >= vista.anchoParaTitulo,
                 qPrintable(QStringLiteral("%1 px wide, the caption needs %2")
                                .arg(vista.ancho)
                                .arg(vista.anchoParaTitulo)));
    }
};

QTEST_MAIN(PruebaMensajes)
#include "prueba_mensajes.moc"
