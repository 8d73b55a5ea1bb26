// The quote's CSV file on disk: written as UTF-8 with a byte-order mark and CR LF, whole or not
// at all; read back exactly, also when another regional setting wrote it; and a file that is not
// UTF-8, not a quote or not there refused.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "cotizacion/textos.h"
#include "ventanacotizacion/archivo.h"

using ventanacotizacion::AbreCsv;
using ventanacotizacion::GuardaCsv;
using ventanacotizacion::SinAcceso;

namespace {

QString Archivo(const char* nombre) {
    return QStringLiteral(TARELMO_ARCHIVOS_PRUEBA "/") + QString::fromUtf8(nombre);
}

QByteArray Bytes(const QString& ruta) {
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// The cells of the list, row by row, with ".".
QStringList Celdas(const cotizacion::Cotizacion& lista) {
    QStringList celdas;
    for (std::size_t fila = 0; fila < lista.Cantidad(); ++fila) {
        for (const cotizacion::Columna columna : cotizacion::Columnas) {
            celdas << QString::fromStdU16String(cotizacion::Celda(lista, fila, columna, u'.'));
        }
    }
    return celdas;
}

}  // namespace

class PruebaArchivo : public QObject {
    Q_OBJECT

private slots:
    // A file saved where "," is the decimal separator: ";" between fields.
    void abreElDeOtraConfiguracionRegional() {
        const auto abierta = AbreCsv(Archivo("otra-configuracion.csv"));
        QVERIFY(std::holds_alternative<cotizacion::Cotizacion>(abierta));
        const auto& lista = std::get<cotizacion::Cotizacion>(abierta);
        QCOMPARE(lista.UnidadPeso(), 0);
        QCOMPARE(Celdas(lista),
                 QStringList({"1", "Níquel 200 (N02200)", "Barra Redonda",
                              "Diámetro: 12.5 mm; Largo: 3 m", "2", "6.546", "30.5", "199.65", "2",
                              "Acero Inoxidable 304 (S30400)", "Caño Estandard",
                              "Diámetro Nominal: 1/2\" (0.840\"); Cédula (Sch.): Sch. 40 STD "
                              "[ 2.77mm]; Largo: 6 m",
                              "1", "7.609", "", ""}));
    }

    void guardaYVuelveALeerIgual_data() {
        QTest::addColumn<QChar>("separador");
        QTest::newRow("point") << QChar(u'.');
        QTest::newRow("comma") << QChar(u',');
    }

    void guardaYVuelveALeerIgual() {
        QFETCH(QChar, separador);
        const auto original =
            std::get<cotizacion::Cotizacion>(AbreCsv(Archivo("otra-configuracion.csv")));
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("cotización.csv"));
        QVERIFY(GuardaCsv(ruta, original, separador.unicode()));
        const QByteArray bytes = Bytes(ruta);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("\r\n"));
        QVERIFY(bytes.contains(separador == u',' ? "N\xC3\xADquel 200;" : "N\xC3\xADquel 200,"));
        const auto leida = AbreCsv(ruta);
        QVERIFY(std::holds_alternative<cotizacion::Cotizacion>(leida));
        QCOMPARE(Celdas(std::get<cotizacion::Cotizacion>(leida)), Celdas(original));
        QCOMPARE(std::get<cotizacion::Cotizacion>(leida).Linea(1), original.Linea(1));
    }

    void noGuardaDondeNoPuedeYDejaElArchivoComoEstaba() {
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("cotizacion.csv"));
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write("anterior");
        archivo.close();
        QVERIFY(!GuardaCsv(carpeta.path(), cotizacion::Cotizacion(), u'.'));
        QVERIFY(!GuardaCsv(carpeta.filePath(QStringLiteral("no/existe.csv")),
                           cotizacion::Cotizacion(), u'.'));
        QCOMPARE(Bytes(ruta), QByteArray("anterior"));
    }

    void nombraLaPrimeraLineaQueNoLee_data() {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<int>("linea");
        QTest::newRow("a byte that is not UTF-8 on line 3") << Archivo("no-utf8.csv") << 3;
        QTest::newRow("a weight edited on line 2") << Archivo("peso-cambiado.csv") << 2;
        QTest::newRow("the material catalogue")
            << QStringLiteral(TARELMO_RECURSOS "/Inicio.txt") << 1;
    }

    void nombraLaPrimeraLineaQueNoLee() {
        QFETCH(QString, ruta);
        QFETCH(int, linea);
        const auto abierta = AbreCsv(ruta);
        QVERIFY(std::holds_alternative<cotizacion::LineaIlegible>(abierta));
        QCOMPARE(std::get<cotizacion::LineaIlegible>(abierta).numero, std::size_t(linea));
    }

    void sinAccesoCuandoNoSePuedeAbrir() {
        QTemporaryDir carpeta;
        QVERIFY(std::holds_alternative<SinAcceso>(
            AbreCsv(carpeta.filePath(QStringLiteral("no-existe.csv")))));
        QVERIFY(std::holds_alternative<SinAcceso>(AbreCsv(carpeta.path())));
    }
};

QTEST_MAIN(PruebaArchivo)
#include "prueba_archivo.moc"
