// The dialog "Datos del vendedor": it opens with the salesperson's name and e-mail the
// documents use now, its fields have access keys and names for screen readers, "Aceptar"
// writes both into the user's own vendedor.ini and leaves the file's other keys, an e-mail that
// does not look like one is refused in the dialog, naming it, "Cancelar" writes nothing, and a
// file that cannot be written is named in a box while the dialog stays open.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "aplicacion/configuracion.h"
#include "contestador.h"
#include "ventanavendedor/dialogovendedor.h"

namespace {

// A failed QVERIFY or QCOMPARE in here records the failure but returns only from this helper, so
// the calling test still goes on to its next line.
void Escribe(const QString& ruta, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(ruta).absolutePath()));
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    QCOMPARE(archivo.write(bytes), bytes.size());
}

// A file that cannot be opened and an empty one both come back as an empty array, so a test that
// needs the file to exist checks for text in it.
QByteArray Leido(const QString& ruta) {
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// Searches all descendants of the dialog by object name and type, and gives null when none fits.
// The warning puts the missing name in the log, which a bare null pointer would not tell.
template <typename Control>
Control* Hijo(QWidget& dialogo, const char* nombre) {
    auto* control = dialogo.findChild<Control*>(QLatin1String(nombre));
    if (control == nullptr) {
        qWarning("no %s in the dialog", nombre);
    }
    return control;
}

}  // namespace

// Each test queues what the user does with prueba::Contestador before it calls
// EditaDatosDelVendedor, because that call returns only once the dialog has closed. It then checks
// the returned bool, that every queued step ran (Terminado) and what the file holds. The init and
// cleanup slots run around each test, and around each data row, so every case starts from the same
// vendedor.ini.
class PruebaDialogoVendedor : public QObject {
    Q_OBJECT

private slots:
    // Redirects the standard paths, the home folder and the application name first and asks for
    // the user's file last, so the path kept in `usuario` is worked out under the test settings
    // and not under the real user's.
    void initTestCase() {
        QVERIFY(hogar.isValid());
        QStandardPaths::setTestModeEnabled(true);
#ifndef Q_OS_WIN
        qputenv("HOME", QFile::encodeName(hogar.path()));
#endif
        QCoreApplication::setApplicationName(QStringLiteral("Tarelmo"));
        usuario = aplicacion::ArchivoDeConfiguracionDelUsuario(QStringLiteral("vendedor.ini"));
    }
    // The [empresa] section holds a key the dialog has no field for; aceptarGuardaLasDosClaves
    // looks for it again after saving.
    void init() {
        Escribe(usuario,
                "[empresa]\ncuit=30-71234567-9\n[vendedor]\nnombre=Juan Pérez\n"
                "correo=jperez@nunez.example\n");
    }
    // Removes the whole folder rather than the file alone, so the next test also starts without
    // anything a save may have left beside it.
    void cleanup() {
        QDir(QFileInfo(usuario).absolutePath()).removeRecursively();
    }

    void abreConLosDatosDeAhoraYCancelarNoEscribe() {
        const QByteArray antes = Leido(usuario);
        prueba::Contestador contestador;
        contestador.Luego([](QWidget& dialogo) {
            QCOMPARE(dialogo.windowTitle(), QStringLiteral("Datos del vendedor"));
            auto* nombre = Hijo<QLineEdit>(dialogo, "editNombre");
            auto* correo = Hijo<QLineEdit>(dialogo, "editCorreo");
            QVERIFY(nombre && correo);
            QCOMPARE(nombre->text(), QStringLiteral("Juan Pérez"));
            QCOMPARE(correo->text(), QStringLiteral("jperez@nunez.example"));
            QCOMPARE(nombre->accessibleName(), QStringLiteral("Nombre"));
            QCOMPARE(correo->accessibleName(), QStringLiteral("Correo electrónico"));
            QCOMPARE(Hijo<QLabel>(dialogo, "etiquetaNombre")->text(), QStringLiteral("&Nombre:"));
            QCOMPARE(Hijo<QLabel>(dialogo, "etiquetaNombre")->buddy(), nombre);
            QCOMPARE(Hijo<QLabel>(dialogo, "etiquetaCorreo")->text(),
                     QStringLiteral("C&orreo electrónico:"));
            QCOMPARE(Hijo<QLabel>(dialogo, "etiquetaCorreo")->buddy(), correo);
            // QWidget::focusWidget gives the control the dialog would hand the focus to, so this
            // holds even if the test's window is not the active one.
            QCOMPARE(dialogo.focusWidget(), nombre);
            // Gives "Cancelar" something to throw away; with the fields untouched, an unchanged
            // file would prove nothing.
            nombre->setText(QStringLiteral("Otro"));
            Hijo<QPushButton>(dialogo, "botCancelar")->click();
        });
        QVERIFY(!ventanavendedor::EditaDatosDelVendedor(nullptr));
        QVERIFY(contestador.Terminado());
        // Compares bytes, so a rewrite with the same values but another order or spacing would
        // fail as well.
        QCOMPARE(Leido(usuario), antes);
    }

    // Taken with Enter, the dialog's default.
    void aceptarGuardaLasDosClaves() {
        prueba::Contestador contestador;
        contestador.Luego([](QWidget& dialogo) {
            auto* nombre = Hijo<QLineEdit>(dialogo, "editNombre");
            auto* correo = Hijo<QLineEdit>(dialogo, "editCorreo");
            QVERIFY(nombre && correo);
            nombre->setText(QStringLiteral("María Núñez"));
            correo->clear();
            QTest::keyClicks(correo, QStringLiteral("mnunez@nunez.example"));
            // Enter is sent to the e-mail field and not to a button, so the test passes only if
            // the dialog presses its default button for it.
            QTest::keyClick(correo, Qt::Key_Return);
        });
        QVERIFY(ventanavendedor::EditaDatosDelVendedor(nullptr));
        QVERIFY(contestador.Terminado());
        // Decoded as UTF-8 so that "María Núñez" must stand in the file as plain accented letters;
        // an escaped form would not match.
        const QString escrito = QString::fromUtf8(Leido(usuario));
        QVERIFY2(escrito.contains(QStringLiteral("nombre=María Núñez")), qPrintable(escrito));
        QVERIFY2(escrito.contains(QStringLiteral("correo=mnunez@nunez.example")),
                 qPrintable(escrito));
        QVERIFY2(escrito.contains(QStringLiteral("cuit=30-71234567-9")), qPrintable(escrito));
    }

    // Each row breaks the address in its own way: no at sign, an at sign with no dot after it, a
    // space inside, and two complete addresses in one field.
    void unCorreoQueNoLoEsSeRechazaNombrandolo_data() {
        QTest::addColumn<QString>("correo");
        QTest::newRow("sin arroba") << "jperez.nunez.example";
        QTest::newRow("sin dominio") << "jperez@nunez";
        QTest::newRow("con un espacio") << "j perez@nunez.example";
        QTest::newRow("dos direcciones") << "a@nunez.example, b@nunez.example";
    }
    void unCorreoQueNoLoEsSeRechazaNombrandolo() {
        QFETCH(QString, correo);
        const QByteArray antes = Leido(usuario);
        prueba::Contestador contestador;
        // Capturing by reference is sound here because the step runs inside the
        // EditaDatosDelVendedor call below, while `correo` and `antes` are still alive.
        contestador.Luego([&](QWidget& dialogo) {
            auto* campo = Hijo<QLineEdit>(dialogo, "editCorreo");
            auto* mensaje = Hijo<QLabel>(dialogo, "mensaje");
            QVERIFY(campo && mensaje);
            campo->setText(correo);
            Hijo<QPushButton>(dialogo, "botAceptar")->click();
            QVERIFY(dialogo.isVisible());
            QVERIFY(mensaje->isVisible());
            QCOMPARE(mensaje->text(),
                     QStringLiteral("«%1» no es una dirección de correo electrónico: se escribe "
                                    "como nombre@empresa.com.")
                         .arg(correo));
            QCOMPARE(dialogo.focusWidget(), campo);
            QCOMPARE(campo->selectedText(), correo);
            QCOMPARE(Leido(usuario), antes);
            // Typing again takes the message away; a good address then closes the dialog.
            QTest::keyClicks(campo, QStringLiteral("jperez@nunez.com.ar"));
            QVERIFY(!mensaje->isVisible());
            Hijo<QPushButton>(dialogo, "botAceptar")->click();
        });
        QVERIFY(ventanavendedor::EditaDatosDelVendedor(nullptr));
        QVERIFY(contestador.Terminado());
        QVERIFY(Leido(usuario).contains("correo=jperez@nunez.com.ar"));
    }

    // An empty e-mail is no e-mail: the key leaves the file.
    void sinCorreoSeAcepta() {
        prueba::Contestador contestador;
        contestador.Luego([](QWidget& dialogo) {
            Hijo<QLineEdit>(dialogo, "editCorreo")->clear();
            Hijo<QPushButton>(dialogo, "botAceptar")->click();
        });
        QVERIFY(ventanavendedor::EditaDatosDelVendedor(nullptr));
        QVERIFY(!Leido(usuario).contains("correo="));
        // The name must still be there, so that a save which lost the whole file does not pass as
        // one that dropped the e-mail.
        QVERIFY(Leido(usuario).contains("nombre="));
    }

    // Puts a plain file where the folder of vendedor.ini should be, so the folder cannot be
    // created. Three steps are queued in the order they are met: the dialog, the message box, and
    // the dialog again.
    void unArchivoQueNoSeEscribeSeNombraYElDialogoSigue() {
        const QString carpeta = QFileInfo(usuario).absolutePath();
        QDir(carpeta).removeRecursively();
        Escribe(carpeta, "un archivo donde iría la carpeta");
        prueba::Contestador contestador;
        // A QPointer turns null when its widget is destroyed, so the comparison in the last step
        // proves that the very same dialog is still open, not a new one like it.
        QPointer<QWidget> abierto;
        contestador.Luego([&](QWidget& dialogo) {
            abierto = &dialogo;
            Hijo<QLineEdit>(dialogo, "editNombre")->setText(QStringLiteral("Juan"));
            Hijo<QPushButton>(dialogo, "botAceptar")->click();
        });
        contestador.Contesta();
        contestador.Luego([&](QWidget& dialogo) {
            QCOMPARE(&dialogo, abierto.data());
            Hijo<QPushButton>(dialogo, "botCancelar")->click();
        });
        QVERIFY(!ventanavendedor::EditaDatosDelVendedor(nullptr));
        QVERIFY(contestador.Terminado());
        QCOMPARE(contestador.titulo, QStringLiteral("Datos del vendedor"));
        QCOMPARE(contestador.texto, QStringLiteral("No se pudo crear la carpeta «%1».")
                                        .arg(QDir::toNativeSeparators(carpeta)));
        // cleanup cannot do this: QDir::removeRecursively does nothing for a path that is not a
        // folder, and a file left here would make the mkpath of a later init fail.
        QFile::remove(carpeta);
    }

private:
    // Deletes its folder when the test object is destroyed.
    QTemporaryDir hogar;
    QString usuario;
};

QTEST_MAIN(PruebaDialogoVendedor)
#include "prueba_dialogo.moc"
