// "Enviar por correo…" with a stand-in xdg-email first on PATH that notes its arguments: the
// quotation's PDF, named by its number and customer, in a fresh folder of its own that stays,
// the customer's address, the subject with the number and the seller; and where no mail program
// answers, the box that says why and the PDF's folder opened.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <chrono>
#include <filesystem>

#include "contestador.h"
#include "cotizacion/textos.h"
#include "lineas.h"
#include "textopdf.h"
#include "ventanacotizacion/envio.h"

namespace {

// Notes the folders and files the program asks the system to open, instead of opening them.
class Archivos : public QObject {
    Q_OBJECT

public:
    // The handler holds for the whole process and for "file" addresses only. Qt finds "Abre" by
    // its name, so renaming the slot or changing its QUrl parameter would break this without a
    // compile error.
    Archivos() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Abre"); }
    // Gives "file" addresses back to the system's handler, so the capture lasts just as long as
    // the test's local object.
    ~Archivos() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // In the order asked for; an empty list means that nothing was opened.
    QList<QUrl> abiertos;

public slots:
    void Abre(const QUrl& direccion) { abiertos.append(direccion); }
};

// Shares its name with the type: within these tests a plain Cotizacion() calls this function and
// gives the filled quote, not an empty one.
cotizacion::Cotizacion Cotizacion() {
    cotizacion::Cotizacion lista(cotizacion::Kg);
    cotizacion::DatosCotizacion datos;
    datos.numero = u"2026-0001";
    // Year, month, day: 5 March 2026.
    datos.fecha = std::chrono::year{2026} / 3 / 5;
    datos.cliente = u"Metalúrgica Núñez";
    // QVERIFY returns without a value, so it cannot be used in a function that gives one back. The
    // PDF's name and text show later that the header and the line were taken.
    lista.FijaDatos(datos);
    auto barras =
        cotizacion::Linea(cotizacion::Acero304, cotizacion::BarraRedonda, {u"10", u"0", u"6"},
                          {cotizacion::mm, cotizacion::mm, cotizacion::m}, u"10");
    barras.precio = u"28.5";
    // Priced by the metre: 10 bars of 6 m are billed as 60 m, which the PDF shows as "60 m ×
    // 28,50" when the separator is ",".
    barras.base = cotizacion::Base::Metro;
    lista.Agrega(barras);
    return lista;
}

}  // namespace

class PruebaEnvio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
#ifdef Q_OS_WIN
        // A skip here, before the first test, skips the whole class.
        QSKIP("the stand-in mail program is a shell script for xdg-email");
#endif
        QVERIFY(carpeta.isValid());
        // No settings file of the user's: the built-in seller.
        QStandardPaths::setTestModeEnabled(true);
        // The home folder becomes the temporary one too, so nothing kept under the user's own
        // reaches the tests.
        qputenv("HOME", QFile::encodeName(carpeta.path()));
        // Kept before the change below, for cleanupTestCase to put back.
        pathAnterior = qgetenv("PATH");
        // The test's folder goes first so that its xdg-email hides an installed one. The former
        // PATH stays behind it because other programs still have to be found.
        qputenv("PATH", QFile::encodeName(carpeta.path()) + ':' + pathAnterior);
    }
    void cleanupTestCase() {
        qputenv("PATH", pathAnterior);
    }
    // Runs after each test, also after one that failed. The folders of the sends are in the
    // system's temporary folder, outside `carpeta`, and are made to outlast the send, so they are
    // removed here.
    void cleanup() {
        for (const QString& enviada : enviadas) {
            QDir(enviada).removeRecursively();
        }
        enviadas.clear();
    }

    void elProgramaDeCorreoRecibeElPdf() {
        // Has to come before the send: it writes the program that will be called and clears the
        // notes of an earlier test.
        Instala(QStringLiteral("exit 0"));
        QWidget ventana;
        prueba::Contestador contestador;
        Archivos archivos;
        // The spaces around the address are there to be trimmed: the last argument is expected
        // without them.
        ventanacotizacion::EnviaPorCorreo(ventana, Cotizacion(), u" compras@nunez.example ", u',');
        // With a mail program that answered 0, no folder is opened.
        QCOMPARE(archivos.abiertos, QList<QUrl>());
        const QStringList argumentos = Argumentos();
        // In order: --utf8, --subject and its text, --body and its text, --attach and the PDF's
        // path, then the address. As the address comes last, the path is at index 6 with or
        // without it, which the other tests rely on.
        QCOMPARE(argumentos.size(), 8);
        QCOMPARE(argumentos.mid(0, 2), (QStringList{"--utf8", "--subject"}));
        QCOMPARE(argumentos[2], QStringLiteral("Cotización 2026-0001 — Quarvanti S.A."));
        QCOMPARE(argumentos[3], QStringLiteral("--body"));
        QVERIFY2(argumentos[4].contains(QStringLiteral("Adjuntamos la cotización 2026-0001")),
                 qPrintable(argumentos[4]));
        QCOMPARE(argumentos[5], QStringLiteral("--attach"));
        QCOMPARE(argumentos[7], QStringLiteral("compras@nunez.example"));

        // The PDF, named by the number and customer, alone in a folder of its own that stays.
        const QFileInfo pdf(argumentos[6]);
        QCOMPARE(pdf.fileName(), QStringLiteral("2026-0001 Metalúrgica Núñez.pdf"));
        QVERIFY(pdf.isFile());
        enviadas.append(pdf.absolutePath());
        QVERIFY(pdf.absolutePath().startsWith(QDir::tempPath()));
        QVERIFY(pdf.dir().dirName().startsWith(QStringLiteral("tarelmo-correo-")));
        QCOMPARE(pdf.dir().entryList(QDir::Files), QStringList{pdf.fileName()});
        const QString texto = PaginasDelPdf(pdf.absoluteFilePath(), true).join(u' ').simplified();
        QVERIFY2(texto.contains(QStringLiteral("COTIZACIÓN N.º 2026-0001")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("60 m × 28,50")), qPrintable(texto));

        // Each send its own folder.
        ventanacotizacion::EnviaPorCorreo(ventana, Cotizacion(), u"", u',');
        const QStringList otra = Argumentos();
        QCOMPARE(otra.size(), 7);
        enviadas.append(QFileInfo(otra[6]).absolutePath());
        QVERIFY(QFileInfo(otra[6]).absolutePath() != pdf.absolutePath());
        // The second send must leave the first one's PDF where it was.
        QVERIFY(pdf.isFile());
    }

    // A send takes away the folders of sends more than a week old, and only those.
    void quitaLasCarpetasDeMasDeUnaSemana() {
        Instala(QStringLiteral("exit 0"));
        const QDir temporal(QDir::tempPath());
        // Both folders start with "tarelmo-correo-", as the ones made by a send do; their age is
        // the only difference that matters here.
        const QString vieja = temporal.filePath(QStringLiteral("tarelmo-correo-prueba-vieja"));
        const QString reciente =
            temporal.filePath(QStringLiteral("tarelmo-correo-prueba-reciente"));
        // Noted before they are made, so cleanup removes them even if the test stops halfway.
        enviadas << vieja << reciente;
        for (const QString& anterior : {vieja, reciente}) {
            QVERIFY(QDir().mkpath(anterior));
            QFile pdf(QDir(anterior).filePath(QStringLiteral("cotizacion.pdf")));
            // Opening it for writing is enough to create the file, so the folder to be taken away
            // is not an empty one.
            QVERIFY(pdf.open(QIODevice::WriteOnly));
        }
        // Eight days and six fall on either side of the week. The times are set after the PDFs are
        // created, because adding a file to a folder renews the folder's modification time.
        const auto haceOchoDias =
            std::filesystem::file_time_type::clock::now() - std::chrono::hours(8 * 24);
        std::filesystem::last_write_time(vieja.toStdString(), haceOchoDias);
        std::filesystem::last_write_time(
            reciente.toStdString(),
            std::filesystem::file_time_type::clock::now() - std::chrono::hours(6 * 24));
        QWidget ventana;
        prueba::Contestador contestador;
        ventanacotizacion::EnviaPorCorreo(ventana, Cotizacion(), u"", u'.');
        enviadas.append(QFileInfo(Argumentos().value(6)).absolutePath());
        QVERIFY(!QFileInfo::exists(vieja));
        QVERIFY(QFileInfo::exists(reciente));
    }

    // A customer's e-mail that is not one is left for the user to type in the mail program.
    void unCorreoDelClienteQueNoLoEsQuedaFuera() {
        Instala(QStringLiteral("exit 0"));
        QWidget ventana;
        prueba::Contestador contestador;
        ventanacotizacion::EnviaPorCorreo(ventana, Cotizacion(), u"Juan Pérez", u'.');
        const QStringList argumentos = Argumentos();
        // One fewer than with a good address: the text is left out altogether, not passed on as an
        // empty argument.
        QCOMPARE(argumentos.size(), 7);
        enviadas.append(QFileInfo(argumentos[6]).absolutePath());
    }

    void sinProgramaDeCorreoLoDiceYAbreLaCarpeta() {
        // By xdg-email's own convention, 3 means that a tool it needs was not found. The box is
        // expected to explain it as no mail program being configured.
        Instala(QStringLiteral("exit 3"));
        QWidget ventana;
        Archivos archivos;
        prueba::Contestador contestador;
        // The answer is arranged before the send, since the box comes up during the call and
        // Terminado() is checked as soon as it returns.
        contestador.Contesta();
        ventanacotizacion::EnviaPorCorreo(ventana, Cotizacion(), u"compras@nunez.example", u',');
        QVERIFY(contestador.Terminado());
        const QFileInfo pdf(Argumentos().value(6));
        enviadas.append(pdf.absolutePath());
        QCOMPARE(contestador.titulo, QStringLiteral("Enviar por correo"));
        QCOMPARE(contestador.texto,
                 QStringLiteral("No se pudo abrir un programa de correo: no hay ningún programa "
                                "de correo configurado en el escritorio.\n\nEl PDF «2026-0001 "
                                "Metalúrgica Núñez.pdf» está en la carpeta que se abre ahora; "
                                "adjúntelo a un mensaje a mano."));
        // Opened once, and it is the folder, not the PDF. The file has to remain there for the
        // user to attach by hand.
        QCOMPARE(archivos.abiertos, QList<QUrl>{QUrl::fromLocalFile(pdf.absolutePath())});
        QVERIFY(pdf.isFile());
    }

private:
    // The stand-in xdg-email: notes each argument, ended by a NUL, then runs `luego`.
    void Instala(const QString& luego) {
        // %1 is the file for the notes and %2 the shell line to end with. The NUL can separate the
        // arguments because no argument can contain one, while the message's body may well have
        // line ends.
        QFile programa(carpeta.filePath(QStringLiteral("xdg-email")));
        QVERIFY(programa.open(QIODevice::WriteOnly));
        programa.write(QStringLiteral("#!/bin/sh\nfor argumento in \"$@\"; do printf '%s\\0' "
                                      "\"$argumento\"; done > '%1'\n%2\n")
                           .arg(carpeta.filePath(QStringLiteral("argumentos")), luego)
                           .toUtf8());
        // Closed before it is run: the text must be on disk, and Linux refuses to execute a file
        // still open for writing.
        programa.close();
        // Without the owner's execute permission the search along PATH would pass over it.
        programa.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                QFileDevice::ExeOwner);
        QFile::remove(carpeta.filePath(QStringLiteral("argumentos")));
    }

    QStringList Argumentos() const {
        QFile archivo(carpeta.filePath(QStringLiteral("argumentos")));
        if (!archivo.open(QIODevice::ReadOnly)) {
            return {};
        }
        QStringList argumentos = QString::fromUtf8(archivo.readAll()).split(QChar(u'\0'));
        // As each argument ends in a NUL, splitting "a", NUL, "b", NUL gives "a", "b" and an empty
        // piece, which is dropped. An argument that is itself empty is kept.
        argumentos.removeLast();
        return argumentos;
    }

    QTemporaryDir carpeta;
    QByteArray pathAnterior;
    QStringList enviadas;
};

QTEST_MAIN(PruebaEnvio)
#include "prueba_envio.moc"
