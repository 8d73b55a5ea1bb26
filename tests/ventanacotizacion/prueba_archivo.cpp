// The quote's CSV file on disk: written as UTF-8 with a byte-order mark and CR LF, whole or not
// at all; read back exactly, also when another regional setting wrote it or a spreadsheet saved
// it back; and a file that is not UTF-8, not a quote, without lines or not there refused, saying
// why.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "cotizacion/csv.h"
#include "cotizacion/textos.h"
#include "ventanacotizacion/archivo.h"

using ventanacotizacion::AbreCsv;
using ventanacotizacion::GuardaCsv;
using ventanacotizacion::SinAcceso;

namespace {

// The two literals are joined when compiling, so TARELMO_ARCHIVOS_PRUEBA must be defined as a
// string literal, without a final slash. `nombre` is read as UTF-8.
QString Archivo(const char* nombre) {
    return QStringLiteral(TARELMO_ARCHIVOS_PRUEBA "/") + QString::fromUtf8(nombre);
}

// Gives the same empty array for a file that does not open and for an empty one, so a check on it
// has to expect some content.
QByteArray Bytes(const QString& ruta) {
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// The cells a file of an earlier version had, row by row, with ".".
QStringList Celdas(const cotizacion::Cotizacion& lista) {
    using cotizacion::Columna;
    // One flat list, eight cells to a line of the quote: a comparison that fails at index 9 is in
    // the second line (9 / 8 = 1), at its material (9 % 8 = 1).
    QStringList celdas;
    for (std::size_t fila = 0; fila < lista.Cantidad(); ++fila) {
        for (const Columna columna :
             {Columna::Numero, Columna::Material, Columna::Forma, Columna::Medidas, Columna::Piezas,
              Columna::Peso, Columna::Precio, Columna::Importe}) {
            // The "." is fixed here whatever separator the file was written with, so quotes read
            // from differently written files can be compared text by text.
            celdas << QString::fromStdU16String(cotizacion::Celda(lista, fila, columna, u'.'));
        }
    }
    return celdas;
}

}  // namespace

// QTest runs each private slot as a test. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once a row.
class PruebaArchivo : public QObject {
    Q_OBJECT

private slots:
    // A file saved where "," is the decimal separator: ";" between fields.
    void abreElDeOtraConfiguracionRegional() {
        const auto abierta = AbreCsv(Archivo("otra-configuracion.csv"));
        // AbreCsv answers with one of several types, and std::get throws on the wrong one.
        // Checking first turns a refused file into an ordinary test failure.
        QVERIFY(std::holds_alternative<cotizacion::CsvLeido>(abierta));
        const auto& lista = std::get<cotizacion::CsvLeido>(abierta).cotizacion;
        QCOMPARE(lista.UnidadPeso(), 0);
        // The first line's figures agree: 6.546 × 30.50 = 199.653, shown as 199.65. The second
        // line has no price, so both its price and its amount are empty, not zero.
        QCOMPARE(Celdas(lista),
                 QStringList({"1", "Níquel 200 (N02200)", "Barra Redonda",
                              "Diámetro: 12.5 mm; Largo: 3 m", "2", "6.546", "30.50", "199.65", "2",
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
        // Held by value on purpose: the variant AbreCsv returns is gone at the end of this
        // statement, and a reference into it would be left dangling.
        const auto original =
            std::get<cotizacion::CsvLeido>(AbreCsv(Archivo("otra-configuracion.csv"))).cotizacion;
        QTemporaryDir carpeta;
        // The accent in the name makes the save and the read go through a path that is not plain
        // ASCII.
        const QString ruta = carpeta.filePath(QStringLiteral("cotización.csv"));
        QVERIFY(GuardaCsv(ruta, original, separador.unicode()));
        const QByteArray bytes = Bytes(ruta);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("\r\n"));
        // The material's name is followed at once by the field separator, which shows which one
        // was written: ";" when the decimals take ",", otherwise ",". The í is the two bytes C3
        // AD.
        QVERIFY(bytes.contains(separador == u',' ? "N\xC3\xADquel 200;" : "N\xC3\xADquel 200,"));
        const auto leida = AbreCsv(ruta);
        QVERIFY(std::holds_alternative<cotizacion::CsvLeido>(leida));
        // The cells are compared in the same form for both rows of the table, since Celdas does
        // not depend on `separador`.
        QCOMPARE(Celdas(std::get<cotizacion::CsvLeido>(leida).cotizacion), Celdas(original));
        // Compares the second line as a whole with its own ==, not just the text its cells show.
        QCOMPARE(std::get<cotizacion::CsvLeido>(leida).cotizacion.Linea(1), original.Linea(1));
    }

    // The program's own file opened in LibreOffice Calc and saved back as CSV unchanged, with
    // a point and with a comma as the decimal separator: no byte-order mark, LF, numbers cut to
    // fifteen figures ("616.537558266997"), "1e1" rewritten as "10", and in the comma setting
    // ";" between fields with "." in the numbers.
    void abreLoQueUnaPlanillaGuardo_data() {
        QTest::addColumn<QString>("ruta");
        QTest::newRow("point") << Archivo("guardada-por-planilla-punto.csv");
        QTest::newRow("comma") << Archivo("guardada-por-planilla-coma.csv");
    }

    void abreLoQueUnaPlanillaGuardo() {
        QFETCH(QString, ruta);
        // The quote as the program itself wrote it, against which both spreadsheet files are
        // measured.
        const auto original =
            std::get<cotizacion::CsvLeido>(AbreCsv(Archivo("guardada-por-tarelmo.csv"))).cotizacion;
        const auto abierta = AbreCsv(ruta);
        QVERIFY(std::holds_alternative<cotizacion::CsvLeido>(abierta));
        const auto& leida = std::get<cotizacion::CsvLeido>(abierta);
        // The figures a spreadsheet cut short must still be taken as the line's own, with no line
        // reported in `recalculadas`.
        QVERIFY(leida.recalculadas.empty());
        // Checked before the loop, which indexes both quotes by the original's count.
        QCOMPARE(leida.cotizacion.Cantidad(), original.Cantidad());
        for (std::size_t fila = 0; fila < original.Cantidad(); ++fila) {
            const cotizacion::LineaCotizacion& linea = leida.cotizacion.Linea(fila);
            QCOMPARE(linea.material, original.Linea(fila).material);
            QCOMPARE(linea.canio, original.Linea(fila).canio);
            QCOMPARE(linea.gramos, original.Linea(fila).gramos);
            QCOMPARE(linea.precio, original.Linea(fila).precio);
            // The amount is worked out by each quote from what it holds, so this also covers the
            // price and weight as they were read.
            QCOMPARE(leida.cotizacion.Importe(fila), original.Importe(fila));
        }
    }

    void noGuardaDondeNoPuedeYDejaElArchivoComoEstaba() {
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("cotizacion.csv"));
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write("anterior");
        // Closed so that "anterior" is on disk before Bytes reads it back through another QFile.
        archivo.close();
        // The first target is a folder, which cannot be written as a file; the second is inside a
        // folder "no" that does not exist. Both must give false.
        QVERIFY(!GuardaCsv(carpeta.path(), cotizacion::Cotizacion(), u'.'));
        QVERIFY(!GuardaCsv(carpeta.filePath(QStringLiteral("no/existe.csv")),
                           cotizacion::Cotizacion(), u'.'));
        QCOMPARE(Bytes(ruta), QByteArray("anterior"));
    }

    void diceQueTieneElArchivoQueNoAbre_data() {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("a byte that is not UTF-8 on line 3")
            << Archivo("no-utf8.csv")
            << QStringLiteral(
                   "el archivo no es texto UTF-8: la línea 3 tiene letras escritas en "
                   "otra codificación");
        QTest::newRow("a weight edited on line 2")
            << Archivo("peso-cambiado.csv")
            << QStringLiteral("línea 2: el peso no corresponde a sus medidas");
        QTest::newRow("the header alone")
            << Archivo("solo-encabezado.csv")
            << QStringLiteral("el archivo no tiene líneas de cotización");
        // A file that is no quote at all is refused for its encoding, at its first line, before
        // anything is said about its contents.
        QTest::newRow("the material catalogue, in code page 1252")
            << QStringLiteral(TARELMO_RECURSOS "/Inicio.txt")
            << QStringLiteral(
                   "el archivo no es texto UTF-8: la línea 1 tiene letras escritas en "
                   "otra codificación");
    }

    void diceQueTieneElArchivoQueNoAbre() {
        QFETCH(QString, ruta);
        QFETCH(QString, motivo);
        const auto abierta = AbreCsv(ruta);
        QVERIFY(std::holds_alternative<cotizacion::CsvRechazado>(abierta));
        // The whole text is compared, so the line number and the wording the user reads are both
        // fixed by the table.
        QCOMPARE(QString::fromStdU16String(
                     cotizacion::Descripcion(std::get<cotizacion::CsvRechazado>(abierta))),
                 motivo);
    }

    void sinAccesoCuandoNoSePuedeAbrir() {
        QTemporaryDir carpeta;
        // A path that cannot be opened is its own answer, apart from CsvRechazado, which is for
        // contents that were read and refused. A folder counts as one that cannot be opened.
        QVERIFY(std::holds_alternative<SinAcceso>(
            AbreCsv(carpeta.filePath(QStringLiteral("no-existe.csv")))));
        QVERIFY(std::holds_alternative<SinAcceso>(AbreCsv(carpeta.path())));
    }
};

// Makes the main function that runs the slots. The .moc file comes after it because the class is
// declared in this .cpp and its generated code needs the full declaration.
QTEST_MAIN(PruebaArchivo)
#include "prueba_archivo.moc"
