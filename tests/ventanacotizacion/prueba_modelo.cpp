// The quote list as the window's table: titles in the list's unit, cells with the user's decimal
// separator, pieces and prices typed into their cells or refused, lines moved, removed and put
// back, and the list's state of having lines never saved.
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include "cotizacion/textos.h"
#include "ventanacotizacion/modelocotizacion.h"

using cotizacion::Columna;
using ventanacotizacion::ModeloCotizacion;

namespace {

// Units go into `Cotizacion` as plain numbers. A model built without one starts in `Kg`, since its
// weight title reads "Peso (Kg)" before any unit is set.
constexpr int Kg = 0;
constexpr int Libras = 2;

// Sets the weight directly and leaves the measures empty, so a test can choose the exact number a
// cell shows: 1500 g reads 1.500 in kilos. The default empty price stands for a line with no price
// yet.
cotizacion::LineaCotizacion LineaDeGramos(double gramos, std::u16string precio = u"") {
    cotizacion::LineaCotizacion linea;
    linea.material = {u"Cobre", u"C11000", u"2.0065", 8.96};
    linea.gramos = gramos;
    linea.precio = std::move(precio);
    return linea;
}

// The enumerators double as the model's column numbers, so reordering `Columna` moves the columns
// without touching these tests.
int Seccion(Columna columna) {
    return static_cast<int>(columna);
}

// `data()` without a role asks for the display text, so the result is what the user reads and its
// decimal separator follows the default locale.
QString Celda(const ModeloCotizacion& modelo, int fila, Columna columna) {
    return modelo.index(fila, Seccion(columna)).data().toString();
}

}  // namespace

// Each test builds its own model; the default locale is the one thing they share.
class PruebaModelo : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test and each data row. The default locale is process-wide, so without this
    // a row in es_AR would make later tests that expect "0.617" read "0,617".
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void titulosYCeldas() {
        QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
        ModeloCotizacion modelo;
        modelo.Agrega(LineaDeGramos(1500));
        QCOMPARE(modelo.columnCount(), static_cast<int>(cotizacion::Columnas.size()));
        QCOMPARE(modelo.headerData(Seccion(Columna::Peso), Qt::Horizontal).toString(),
                 QStringLiteral("Peso (Kg)"));
        QCOMPARE(Celda(modelo, 0, Columna::Material), QStringLiteral("Cobre (C11000)"));
        QCOMPARE(Celda(modelo, 0, Columna::Peso), QStringLiteral("1,500"));
        // The role yields a combination of flags, so the test looks for the right-hand bit and
        // leaves the vertical alignment free.
        const auto alineacion =
            modelo.index(0, Seccion(Columna::Peso)).data(Qt::TextAlignmentRole).value<int>();
        QVERIFY(alineacion & Qt::AlignRight);
        QVERIFY(modelo.flags(modelo.index(0, Seccion(Columna::Precio))) & Qt::ItemIsEditable);
        QVERIFY(modelo.flags(modelo.index(0, Seccion(Columna::Piezas))) & Qt::ItemIsEditable);
        QVERIFY(!(modelo.flags(modelo.index(0, Seccion(Columna::Peso))) & Qt::ItemIsEditable));
    }

    // Each row starts from 1500 g at a price of 1 per kilo, an amount of 1.50. An accepted 2.5
    // gives 1.5 × 2.5 = 3.75; a refused text must leave 1.50, written with the row's own
    // separator.
    void precioTecleado_data() {
        QTest::addColumn<QString>("regional");
        QTest::addColumn<QString>("precio");
        QTest::addColumn<bool>("aceptado");
        QTest::addColumn<QString>("importe");
        QTest::newRow("point") << "C"
                               << "2.5" << true << "3.75";
        QTest::newRow("comma") << "es_AR"
                               << "2,5" << true << "3,75";
        // In es_AR the point groups thousands, so a lenient reading would take "2.5" as 25 and
        // give 37,50. It must be refused instead.
        QTest::newRow("point where the comma is the separator") << "es_AR"
                                                                << "2.5" << false << "1,50";
        QTest::newRow("empty takes the price away") << "C"
                                                    << "" << true << "";
        QTest::newRow("a word") << "C"
                                << "caro" << false << "1.50";
        QTest::newRow("below zero") << "C"
                                    << "-5" << false << "1.50";
    }

    void precioTecleado() {
        QFETCH(QString, regional);
        QFETCH(QString, precio);
        QFETCH(bool, aceptado);
        QFETCH(QString, importe);
        QLocale::setDefault(QLocale(regional));
        ModeloCotizacion modelo;
        modelo.Agrega(LineaDeGramos(1500, u"1"));
        // Marked as saved, and the spies attached, only after the line is added; otherwise the
        // addition itself would count as a change and hide what `setData` does.
        modelo.MarcaGuardada();
        QSignalSpy cambiada(&modelo, &ModeloCotizacion::Cambiada);
        QSignalSpy rechazado(&modelo, &ModeloCotizacion::Rechazado);
        const QModelIndex celda = modelo.index(0, Seccion(Columna::Precio));
        QCOMPARE(modelo.setData(celda, precio), aceptado);
        QCOMPARE(Celda(modelo, 0, Columna::Importe), importe);
        QCOMPARE(rechazado.count(), aceptado ? 0 : 1);
        // The count was compared first, so a missing signal ends the test before `first()` is
        // called on an empty list. The signal carries the typed text second and the reason third.
        if (!aceptado) {
            QCOMPARE(rechazado.first().at(1).toString(), precio);
            QCOMPARE(rechazado.first().at(2).value<cotizacion::Rechazo>().dato,
                     cotizacion::Dato::Precio);
        }
        QCOMPARE(cambiada.count(), aceptado ? 1 : 0);
        QCOMPARE(modelo.SinGuardar(), aceptado);
    }

    void piezasTecleadasRecalculanElPeso() {
        ModeloCotizacion modelo;
        cotizacion::LineaCotizacion linea;
        linea.material = {u"Acero", u"", u"", 7.85};
        linea.medidas = {u"10", u"0", u"1000"};
        // The starting weight comes from the same calculation for one piece, so the later change
        // to four shows only the effect of the pieces.
        linea.gramos =
            calculo::CalculaPesoExacto(cotizacion::DatosDeLinea(linea, u"1"), {})->gramos;
        modelo.Agrega(linea);
        QCOMPARE(Celda(modelo, 0, Columna::Peso), QStringLiteral("0.617"));
        QVERIFY(modelo.setData(modelo.index(0, Seccion(Columna::Piezas)), QStringLiteral("4")));
        QCOMPARE(Celda(modelo, 0, Columna::Piezas), QStringLiteral("4"));
        // Four times the unrounded 0.6165 kg. Multiplying the displayed 0.617 would give 2.468, so
        // this also catches a weight recalculated from rounded text.
        QCOMPARE(Celda(modelo, 0, Columna::Peso), QStringLiteral("2.466"));
        // A word, a fraction, a negative number and one too large for a count of pieces: each is
        // refused, and the 4 typed before must survive them all.
        for (const QString& invalidas : {QStringLiteral("x"), QStringLiteral("2.5"),
                                         QStringLiteral("-2"), QStringLiteral("1e30")}) {
            QVERIFY(!modelo.setData(modelo.index(0, Seccion(Columna::Piezas)), invalidas));
        }
        QCOMPARE(Celda(modelo, 0, Columna::Piezas), QStringLiteral("4"));
    }

    void elMismoValorNoCambiaNada() {
        ModeloCotizacion modelo;
        modelo.Agrega(LineaDeGramos(1500));
        QVERIFY(modelo.setData(modelo.index(0, Seccion(Columna::Precio)), QStringLiteral("3")));
        modelo.MarcaGuardada();
        QSignalSpy cambiada(&modelo, &ModeloCotizacion::Cambiada);
        // Both texts equal the stored 3 as numbers. `setData` accepts them, yet nothing is
        // announced and the list stays saved.
        for (const QString& mismo : {QStringLiteral("3.00"), QStringLiteral("3")}) {
            QVERIFY(modelo.setData(modelo.index(0, Seccion(Columna::Precio)), mismo));
        }
        QCOMPARE(cambiada.count(), 0);
        QVERIFY(!modelo.SinGuardar());
    }

    void lineasQueSeMuevenYSeQuitanSeNumeranDeNuevo() {
        ModeloCotizacion modelo;
        for (const double gramos : {1000.0, 2000.0, 3000.0}) {
            modelo.Agrega(LineaDeGramos(gramos));
        }
        QSignalSpy movidas(&modelo, &QAbstractItemModel::rowsMoved);
        // From 1, 2, 3 kg, lowering row 0 gives 2, 1, 3 and raising row 2 gives 2, 3, 1. The two
        // moves at the edges must emit no signal, hence the count of 2.
        modelo.Baja(0);
        modelo.Sube(2);
        modelo.Sube(0);  // nothing above the first
        modelo.Baja(2);  // nothing below the last
        QCOMPARE(movidas.count(), 2);
        QStringList pesos;
        QStringList numeros;
        for (int fila = 0; fila < modelo.rowCount(); ++fila) {
            pesos << Celda(modelo, fila, Columna::Peso);
            numeros << Celda(modelo, fila, Columna::Numero);
        }
        QCOMPARE(pesos, QStringList({"2.000", "3.000", "1.000"}));
        QCOMPARE(numeros, QStringList({"1", "2", "3"}));
        // Numbers follow the position, not the line: the 3 kg line was number 2 and becomes number
        // 1.
        modelo.Quita(0);
        QCOMPARE(modelo.rowCount(), 2);
        QCOMPARE(Celda(modelo, 0, Columna::Numero), QStringLiteral("1"));
        QCOMPARE(Celda(modelo, 0, Columna::Peso), QStringLiteral("3.000"));
    }

    void quitadasVuelvenDondeEstaban() {
        ModeloCotizacion modelo;
        for (const double gramos : {1000.0, 2000.0, 3000.0}) {
            modelo.Agrega(LineaDeGramos(gramos));
        }
        // The second row index refers to the list already shortened: of 2 and 3 kg, row 1 is the 3
        // kg line. Undoing therefore runs last removed first, returning the row refilled (1, then
        // 0) and -1 once nothing is left.
        modelo.Quita(0);
        modelo.Quita(1);
        QCOMPARE(modelo.DeshazQuitar(), 1);
        QCOMPARE(modelo.DeshazQuitar(), 0);
        QCOMPARE(modelo.DeshazQuitar(), -1);
        QStringList pesos;
        for (int fila = 0; fila < modelo.rowCount(); ++fila) {
            pesos << Celda(modelo, fila, Columna::Peso);
        }
        QCOMPARE(pesos, QStringList({"1.000", "2.000", "3.000"}));
        // A list put in its place has nothing to put back.
        modelo.Quita(0);
        modelo.Reemplaza(cotizacion::Cotizacion(Kg));
        QCOMPARE(modelo.DeshazQuitar(), -1);
    }

    void laUnidadCambiaTitulosYPesos() {
        ModeloCotizacion modelo;
        modelo.Agrega(LineaDeGramos(1000));
        modelo.MarcaGuardada();
        QSignalSpy cambiada(&modelo, &QAbstractItemModel::modelReset);
        // `EnUnidad` returns a variant, and `std::get` throws if it holds anything but a quote,
        // which fails the test. The grams stay the same: 1000 / 453.592 shows as 2.205.
        modelo.CambiaUnidad(std::get<cotizacion::Cotizacion>(
            modelo.Cotizacion().EnUnidad(Libras, cotizacion::Precios::Convertir)));
        QCOMPARE(cambiada.count(), 1);
        QVERIFY(modelo.SinGuardar());
        QCOMPARE(modelo.headerData(Seccion(Columna::Peso), Qt::Horizontal).toString(),
                 QStringLiteral("Peso (Lb)"));
        QCOMPARE(Celda(modelo, 0, Columna::Base), QStringLiteral("por Lb"));
        QCOMPARE(Celda(modelo, 0, Columna::Peso), QStringLiteral("2.205"));
    }

    void lineasSinGuardar() {
        ModeloCotizacion modelo;
        QVERIFY(!modelo.SinGuardar());
        modelo.Agrega(LineaDeGramos(1000));
        QVERIFY(modelo.SinGuardar());
        modelo.MarcaGuardada();
        QVERIFY(!modelo.SinGuardar());
        modelo.Agrega(LineaDeGramos(1000));
        modelo.Quita(1);
        modelo.Quita(0);
        QVERIFY(!modelo.SinGuardar());  // no line left to lose
        // Leaves an unsaved line on purpose, so that the clean state checked below can only come
        // from `Reemplaza`, which also brings in the new list's unit.
        modelo.Agrega(LineaDeGramos(1000));
        cotizacion::Cotizacion abierta(Libras);
        abierta.Agrega(LineaDeGramos(500));
        modelo.Reemplaza(abierta);
        QVERIFY(!modelo.SinGuardar());
        QCOMPARE(modelo.rowCount(), 1);
        QCOMPARE(modelo.Cotizacion().UnidadPeso(), Libras);
    }
};

// Supplies `main` and runs the private slots in order, repeating `precioTecleado` for each row of
// its `_data` slot.
QTEST_MAIN(PruebaModelo)
#include "prueba_modelo.moc"
