// The seller's data of the documents: the built-in values, each key taken from the first
// vendedor.ini that holds it (the user's own before the one beside the program), a value with
// commas as written, a logo that does not read as a picture counted as not given; and the
// salesperson's name and e-mail written into the user's own file, its other keys kept.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "aplicacion/configuracion.h"
#include "aplicacion/vendedor.h"
#include "recursos/ajustes.h"
#include "recursos/vendedor.h"

namespace {

void Escribe(const QString& ruta, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(ruta).absolutePath()));
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    QCOMPARE(archivo.write(bytes), bytes.size());
}

QString Leido(const QString& ruta) {
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(archivo.readAll()) : QString();
}

void GuardaLogo(const QString& ruta) {
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QVERIFY(logo.save(ruta, "PNG"));
}

QString Texto(const std::u16string& texto) {
    return QString::fromStdU16String(texto);
}

}  // namespace

class PruebaVendedor : public QObject {
    Q_OBJECT

private slots:
    // The user's settings folder under a folder of the test's own.
    void initTestCase() {
        QVERIFY(hogar.isValid());
        QStandardPaths::setTestModeEnabled(true);
#ifndef Q_OS_WIN
        qputenv("HOME", QFile::encodeName(hogar.path()));
#endif
        QCoreApplication::setApplicationName(QStringLiteral("Tarelmo"));
        usuario = aplicacion::ArchivoDeConfiguracionDelUsuario(QStringLiteral("vendedor.ini"));
        programa = QDir(QCoreApplication::applicationDirPath()).filePath("vendedor.ini");
    }
    void cleanup() {
        QDir(QFileInfo(usuario).absolutePath()).removeRecursively();
        QFile::remove(programa);
        QFile::remove(QFileInfo(programa).dir().filePath("logo-programa.png"));
    }

    void buscaEnLosLugaresDelLibro() {
        QStringList lugares{usuario, programa};
#ifndef Q_OS_WIN
        lugares.append(QStringLiteral("/etc/tarelmo/vendedor.ini"));
#endif
        QCOMPARE(aplicacion::ArchivosDeConfiguracion(QStringLiteral("vendedor.ini")), lugares);
#ifndef Q_OS_WIN
        QVERIFY2(usuario.startsWith(hogar.path()), qPrintable(usuario));
#endif
    }

    void sinArchivosEsElDistribuidor() {
        const cotizacion::DatosVendedor vendedor = aplicacion::DatosDelVendedor();
        QCOMPARE(vendedor, ajustes::VendedorIncorporado());
        QCOMPARE(Texto(vendedor.empresa), QString::fromUtf8(ajustes::NombreFabricante));
        QCOMPARE(Texto(vendedor.telefono), QString::fromUtf8(ajustes::LineaTelefono));
        QCOMPARE(Texto(vendedor.correo), QString::fromUtf8(ajustes::DireccionCorreo));
        QCOMPARE(Texto(vendedor.web), QString::fromUtf8(ajustes::DireccionWeb));
        QVERIFY(vendedor.cuit.empty());
        QVERIFY(vendedor.logo.empty());
        QVERIFY(vendedor.nombreVendedor.empty());
    }

    // Each key from the user's file where it holds one, an empty value included, then from the
    // one beside the program, then built in.
    void cadaClaveDelPrimeroQueLaTiene() {
        GuardaLogo(QFileInfo(programa).dir().filePath("logo-programa.png"));
        Escribe(programa,
                "[empresa]\n"
                "nombre=Metalúrgica Núñez S.A.\n"
                "cuit=30-11111111-1\n"
                "condicion_iva=Responsable Inscripto\n"
                "direccion=Av. Corrientes 1234, piso 2, C1043 CABA\n"
                "telefono=\"Tel. 4555-0150; fax 4555-0151\"\n"
                "logo=logo-programa.png\n"
                "[vendedor]\n"
                "nombre=Ventas\n");
        Escribe(usuario,
                "[empresa]\n"
                "cuit=30-71234567-9\n"
                "web=\n"
                "[vendedor]\n"
                "nombre=Pérez, Juan\n"
                "correo=jperez@nunez.example\n");
        const cotizacion::DatosVendedor vendedor = aplicacion::DatosDelVendedor();
        QCOMPARE(Texto(vendedor.empresa), QStringLiteral("Metalúrgica Núñez S.A."));
        QCOMPARE(Texto(vendedor.cuit), QStringLiteral("30-71234567-9"));
        QCOMPARE(Texto(vendedor.condicionIva), QStringLiteral("Responsable Inscripto"));
        QCOMPARE(Texto(vendedor.direccion),
                 QStringLiteral("Av. Corrientes 1234, piso 2, C1043 CABA"));
        QCOMPARE(Texto(vendedor.telefono), QStringLiteral("Tel. 4555-0150; fax 4555-0151"));
        QCOMPARE(Texto(vendedor.correo), QString::fromUtf8(ajustes::DireccionCorreo));
        QCOMPARE(Texto(vendedor.web), QString());
        QCOMPARE(Texto(vendedor.logo), QFileInfo(programa).dir().filePath("logo-programa.png"));
        QCOMPARE(Texto(vendedor.nombreVendedor), QStringLiteral("Pérez, Juan"));
        QCOMPARE(Texto(vendedor.correoVendedor), QStringLiteral("jperez@nunez.example"));
    }

    // A logo that is not a picture, or is not there, counts as not given: the next file's, or
    // the shipped one.
    void unLogoQueNoSeLeeNoCuenta() {
        const QDir carpetaUsuario = QFileInfo(usuario).dir();
        Escribe(carpetaUsuario.filePath("logo.png"), "no es una imagen");
        Escribe(usuario, "[empresa]\nlogo=logo.png\n");
        QCOMPARE(Texto(aplicacion::DatosDelVendedor().logo), QString());

        GuardaLogo(QFileInfo(programa).dir().filePath("logo-programa.png"));
        Escribe(programa, "[empresa]\nlogo=logo-programa.png\n");
        QCOMPARE(Texto(aplicacion::DatosDelVendedor().logo),
                 QFileInfo(programa).dir().filePath("logo-programa.png"));

        Escribe(usuario, "[empresa]\nlogo=" +
                             QFile::encodeName(carpetaUsuario.filePath("no-existe.png")) + "\n");
        QCOMPARE(Texto(aplicacion::DatosDelVendedor().logo),
                 QFileInfo(programa).dir().filePath("logo-programa.png"));

        GuardaLogo(carpetaUsuario.filePath("logo de todos.png"));
        Escribe(usuario, "[empresa]\nlogo=" +
                             QFile::encodeName(carpetaUsuario.filePath("logo de todos.png")) +
                             "\n");
        QCOMPARE(Texto(aplicacion::DatosDelVendedor().logo),
                 carpetaUsuario.filePath("logo de todos.png"));
    }

    // The dialog's two keys into the user's own file, made with its folder; the file's other keys
    // stay, and an empty value leaves the key to the other files again.
    void guardaSoloLasDosClavesDelUsuario() {
        Escribe(programa, "[vendedor]\nnombre=Ventas\n");
        QVERIFY(!QFileInfo::exists(QFileInfo(usuario).absolutePath()));
        QCOMPARE(aplicacion::GuardaVendedorDelUsuario(QStringLiteral(" Juan Pérez "),
                                                      QStringLiteral("jperez@nunez.example")),
                 std::nullopt);
        cotizacion::DatosVendedor vendedor = aplicacion::DatosDelVendedor();
        QCOMPARE(Texto(vendedor.nombreVendedor), QStringLiteral("Juan Pérez"));
        QCOMPARE(Texto(vendedor.correoVendedor), QStringLiteral("jperez@nunez.example"));

        Escribe(usuario, Leido(usuario).toUtf8() + "[empresa]\ncuit=30-71234567-9\n");
        QCOMPARE(
            aplicacion::GuardaVendedorDelUsuario(QString(), QStringLiteral("juan@nunez.example")),
            std::nullopt);
        vendedor = aplicacion::DatosDelVendedor();
        QCOMPARE(Texto(vendedor.nombreVendedor), QStringLiteral("Ventas"));
        QCOMPARE(Texto(vendedor.correoVendedor), QStringLiteral("juan@nunez.example"));
        QCOMPARE(Texto(vendedor.cuit), QStringLiteral("30-71234567-9"));
        QVERIFY2(!Leido(usuario).contains(QStringLiteral("nombre")), qPrintable(Leido(usuario)));
    }

    void unaCarpetaQueNoSePuedeCrearLoDice() {
        const QString carpeta = QFileInfo(usuario).absolutePath();
        Escribe(carpeta, "un archivo donde iría la carpeta");
        QCOMPARE(aplicacion::GuardaVendedorDelUsuario(QStringLiteral("Juan"), QString()),
                 QStringLiteral("No se pudo crear la carpeta «%1».")
                     .arg(QDir::toNativeSeparators(carpeta)));
        QFile::remove(carpeta);
    }

private:
    QTemporaryDir hogar;
    QString usuario;
    QString programa;
};

QTEST_MAIN(PruebaVendedor)
#include "prueba_vendedor.moc"
