// Calculations through the window: what the controls hold reaches the core and its text lands
// in the result, for several shapes, units, result units and regional settings, the pipe by
// nominal size and schedule, the two messages of the calculation, and results too long for the
// result box shown whole.
#include <QAccessible>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "aplicacion/etiquetaentera.h"
#include "aplicacion/terminacion.h"
#include "apoyo.h"

using namespace prueba;

namespace {

// Types into the shown measure entries and picks their units, then the piece count.
void Ingresa(VentanaDePrueba& v, const QStringList& medidas, const QList<int>& unidades,
             const QString& cantidad) {
    // Both lists need three items, one per slot, even for shapes that use fewer: a hidden slot is
    // skipped and its "0" is a filler. The shape must be chosen and the window shown beforehand,
    // because isVisible() decides which slots are filled.
    for (int ranura = 0; ranura < 3; ++ranura) {
        const FilaMedida fila = v.Medida(ranura);
        if (fila.entrada.isVisible()) {
            Escribe(fila.entrada, medidas[ranura]);
            Elige(fila.unidad, unidades[ranura]);
        }
    }
    Escribe(v.Hijo<QLineEdit>("EditCantidad"), cantidad);
}

}  // namespace

// Each test shows the window, chooses a shape, types the measures and starts the calculation by
// button or by Enter. The outcome is read in two places: the text of lResultado and the boxes
// gathered in v.cajas. The shape has to be picked before Ingresa(), which fills the entries
// visible at that moment. Materials, shapes, units and weight units are given as positions in
// their lists, counted from 0.
class PruebaCalculo : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        // calculos() changes the default locale, which is global to the process, so it is put back
        // before a check that may return early.
        QLocale::setDefault(QLocale::system());
        aplicacion::ReiniciaTerminacion();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void calculos_data() {
        QTest::addColumn<int>("material");
        QTest::addColumn<int>("forma");
        QTest::addColumn<QStringList>("medidas");
        QTest::addColumn<QList<int>>("unidades");
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<int>("unidadPeso");
        QTest::addColumn<QString>("regional");
        QTest::addColumn<QString>("resultado");
        // Unit positions: mm for the first two slots and m for the third, so a length of "1" means
        // one metre.
        const QList<int> mmM{0, 0, 2};
        // Section 78.5398 mm² by 1 m is 78.5398 cm³; at 7.85 g/cm³ that is 616.538 g, shown as
        // 0.617 Kg. Results are padded on the left to ten characters, and the spaces are part of
        // the comparison.
        QTest::newRow("round bar 10 mm x 1 m of steel, Kg")
            << 1 << 6 << QStringList{"10", "0", "1"} << mmM << "1" << 0 << "C"
            << "     0.617";
        QTest::newRow("the same in grams")
            << 1 << 6 << QStringList{"10", "0", "1"} << mmM << "1" << 1 << "C"
            << "   616.538";
        QTest::newRow("the same in pounds")
            << 1 << 6 << QStringList{"10", "0", "1"} << mmM << "1" << 2 << "C"
            << "     1.359";
        QTest::newRow("negative piece count keeps its minus")
            << 1 << 6 << QStringList{"10", "0", "1"} << mmM << "-1" << 0 << "C"
            << "    -0.617";
        // The measure is the distance between flats d, and the section is 0.866025 d²: 86.6025 mm²
        // for 10 mm, so 1 m of steel weighs 0.680 Kg.
        QTest::newRow("hexagonal bar across flats")
            << 1 << 3 << QStringList{"10", "0", "1"} << mmM << "1" << 0 << "C"
            << "     0.680";
        // Between flats the section is 0.828427 d², or 331.371 mm² for 20 mm. Four pieces of 500
        // mm make 662.742 cm³, and at 2.7 g/cm³ they weigh 1789.387 g.
        QTest::newRow("octagonal bar 20 mm x 50 cm, 4 of aluminium, g")
            << 0 << 4 << QStringList{"20", "0", "50"} << QList<int>{0, 0, 1} << "4" << 1 << "C"
            << "  1789.387";
        // Units are mixed on purpose: 5 cm outside and 5 mm of wall leave 40 mm inside. The
        // section is 706.858 mm², and three pieces of 2 m at 2.7 g/cm³ weigh 11.451 Kg.
        QTest::newRow("tube 5 cm, wall 5 mm, 2 m, 3 of aluminium")
            << 0 << 11 << QStringList{"5", "5", "2"} << QList<int>{1, 0, 2} << "3" << 0 << "C"
            << "    11.451";
        // The two plate rows use the unit positions 3, 4 and 5 in one calculation, so a unit
        // applied to the wrong slot would show.
        QTest::newRow("plate 1 pulg x 1 pie x 1 yarda of steel, Kg")
            << 1 << 8 << QStringList{"1", "1", "1"} << QList<int>{3, 4, 5} << "1" << 0 << "C"
            << "    55.567";
        QTest::newRow("the same plate in pounds")
            << 1 << 8 << QStringList{"1", "1", "1"} << QList<int>{3, 4, 5} << "1" << 2 << "C"
            << "   122.515";
        QTest::newRow("sphere 100 mm, 2 of nickel")
            << 2 << 10 << QStringList{"100", "0", "0"} << QList<int>{0, 0, 0} << "2" << 0 << "C"
            << "     9.310";
        QTest::newRow("ring with inner diameter 0 weighs as a disc")
            << 1 << 1 << QStringList{"100", "0", "10"} << QList<int>{0, 0, 0} << "1" << 0 << "C"
            << "     0.617";
        // The comma is the decimal sign in es_AR, for reading and for showing. 25.5² is 650.25
        // mm²; by 1500 mm and 2.5 pieces it gives 2438.4375 cm³, and at 7.85 the weight is
        // 19141.734 g.
        QTest::newRow("square bar with decimal commas, 2,5 pieces, g")
            << 1 << 2 << QStringList{"25,5", "0", "1,5"} << mmM << "2,5" << 1 << "es_AR"
            << " 19141,734";
    }

    void calculos() {
        QFETCH(int, material);
        QFETCH(int, forma);
        QFETCH(QStringList, medidas);
        QFETCH(QList<int>, unidades);
        QFETCH(QString, cantidad);
        QFETCH(int, unidadPeso);
        QFETCH(QString, regional);
        QFETCH(QString, resultado);
        // Set before the window is built, so the same locale holds from start-up to the result.
        QLocale::setDefault(QLocale(regional));
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Elige(v.Hijo<QComboBox>("MaterialSel"), material);
        Elige(v.Hijo<QComboBox>("FormaSel"), forma);
        Ingresa(v, medidas, unidades, cantidad);
        Elige(v.Hijo<QComboBox>("ComboUnidadPeso"), unidadPeso);
        QTest::mouseClick(&v.Hijo<QPushButton>("botCalcular"), Qt::LeftButton);
        QCOMPARE(v.Hijo<QLabel>("lResultado").text(), resultado);
        QVERIFY(v.cajas.TomaVistas().isEmpty());
    }

    void resultadoEntero_data() {
        QTest::addColumn<int>("forma");
        QTest::addColumn<QStringList>("medidas");
        QTest::addColumn<QList<int>>("unidades");
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<bool>("reducida");
        // The section is 785398.16 m² and the volume 785398163 m³; at 7850 Kg/m³ the result has 17
        // characters, far beyond the usual ten.
        QTest::newRow("round bar 1000 m x 1000 m of steel")
            << 6 << QStringList{"1000", "0", "1000"} << QList<int>{2, 0, 2} << "1"
            << "6165375582669.969" << true;
        // The diameter is 1e97 m, so the volume is 0.5236e291 m³ and the weight about 4.11e294 Kg.
        // The minus comes from the piece count of -1.
        QTest::newRow("negative sphere of 1e100 mm, in exponent form")
            << 10 << QStringList{"1e100", "0", "0"} << QList<int>{0, 0, 0} << "-1"
            << "-4.1102503884466463E294" << true;
        QTest::newRow("a short result keeps the box's font")
            << 6 << QStringList{"10", "0", "1"} << QList<int>{0, 0, 2} << "1"
            << "     0.617" << false;
    }

    // A result wider than the box is drawn whole in a smaller size of the box's font; the text,
    // and what a screen reader reads, is the whole result.
    void resultadoEntero() {
        QFETCH(int, forma);
        QFETCH(QStringList, medidas);
        QFETCH(QList<int>, unidades);
        QFETCH(QString, cantidad);
        QFETCH(QString, resultado);
        QFETCH(bool, reducida);
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Elige(v.Hijo<QComboBox>("FormaSel"), forma);
        Ingresa(v, medidas, unidades, cantidad);
        // The key goes to the native window and not to a widget, so Qt routes it as a real key
        // press and Enter reaches the calculation from wherever the focus is.
        QTest::keyClick(v.form->windowHandle(), Qt::Key_Return);

        // Looked up by its own type because LetraVisible() does not belong to QLabel.
        auto* caja = v.form->findChild<aplicacion::EtiquetaEntera*>("lResultado");
        QVERIFY(caja);
        QCOMPARE(caja->text(), resultado);
        const QFont letra = caja->LetraVisible();
        QVERIFY(QFontMetrics(letra).horizontalAdvance(resultado) <= caja->contentsRect().width());
        // pixelSize() is -1 for a font sized in points, so this comparison counts on fonts sized
        // in pixels. The next line adds that an unreduced font is the box's own in its other
        // attributes too.
        QCOMPARE(letra.pixelSize() < caja->font().pixelSize(), reducida);
        QCOMPARE(letra == caja->font(), !reducida);
        QCOMPARE(QAccessible::queryAccessibleInterface(caja)->text(QAccessible::Name), resultado);
    }

    void canio_data() {
        QTest::addColumn<int>("nominal");
        QTest::addColumn<int>("cedula");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("first size, first schedule as offered") << 0 << 0 << "     1.268";
        QTest::newRow("1\", Sch. 80 XS, 6 m") << 1 << 1 << "    19.423";
    }

    // The pipe takes its diameter and wall from the catalogue row picked, its length typed.
    void canio() {
        QFETCH(int, nominal);
        QFETCH(int, cedula);
        QFETCH(QString, resultado);
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Elige(v.Hijo<QComboBox>("FormaSel"), 7);
        // For position 0 the lists are left alone, so the first row checks that choosing the pipe
        // shape already offers a size and a schedule ready to use.
        if (nominal != 0) {
            Elige(v.Hijo<QComboBox>("ComboCanio1"), nominal);
            Elige(v.Hijo<QComboBox>("ComboCanio2"), cedula);
        }
        const QString largo = nominal == 0 ? "1" : "6";
        Ingresa(v, {"0", "0", largo}, {0, 0, 2}, "1");
        v.Hijo<QPushButton>("botCalcular").click();
        QCOMPARE(v.Hijo<QLabel>("lResultado").text(), resultado);
    }

    void geometriaInvalida_data() {
        QTest::addColumn<int>("forma");
        QTest::addColumn<int>("nominal");
        QTest::addColumn<QStringList>("medidas");
        // A nominal of -1 means the shape has no size list to pick from. The ring has 60 inside
        // 50, the tube a wall of 6 against a half diameter of 5, and the pipe uses the entry 9"
        // (0.1").
        QTest::newRow("ring whose inner diameter exceeds the outer")
            << 1 << -1 << QStringList{"50", "60", "10"};
        QTest::newRow("tube whose wall exceeds half the diameter")
            << 11 << -1 << QStringList{"10", "6", "100"};
        QTest::newRow("pipe whose catalogue wall is too thick")
            << 7 << 2 << QStringList{"0", "0", "100"};
    }

    // The geometry message shows, then the calculation goes on and shows a zero weight.
    void geometriaInvalida() {
        QFETCH(int, forma);
        QFETCH(int, nominal);
        QFETCH(QStringList, medidas);
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        // The shape comes first: it brings up the size list used next and settles which entries
        // Ingresa() will find visible.
        Elige(v.Hijo<QComboBox>("FormaSel"), forma);
        if (nominal >= 0) {
            Elige(v.Hijo<QComboBox>("ComboCanio1"), nominal);
        }
        Ingresa(v, medidas, {0, 0, 0}, "1");
        QTest::mouseClick(&v.Hijo<QPushButton>("botCalcular"), Qt::LeftButton);
        QCOMPARE(v.cajas.TomaVistas(), QList<CajaVista>{CajaGeometriaInvalida()});
        QCOMPARE(v.Hijo<QLabel>("lResultado").text(), QStringLiteral("     0.000"));
    }

    void numeroInvalido_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("texto");
        QTest::newRow("a word in a measure") << "EditMedida1"
                                             << "abc";
        // A double ends near 1.8e308, so 1e400 is well written but has no finite value and must be
        // reported like a word.
        QTest::newRow("1e400 reads but overflows a double") << "EditMedida3"
                                                            << "1e400";
        QTest::newRow("an empty piece count") << "EditCantidad"
                                              << "";
    }

    // Enter leaves the focus in the entry, so the calculation itself reports the number.
    void numeroInvalido() {
        QFETCH(QString, entrada);
        QFETCH(QString, texto);
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Escribe(v.Hijo<QLineEdit>(entrada), texto);
        QTest::keyClick(v.form->windowHandle(), Qt::Key_Return);
        QCOMPARE(v.cajas.TomaVistas(), QList<CajaVista>{CajaNumeroInvalido()});
        // Unlike bad geometry, which goes on to 0.000, an unreadable number stops the calculation
        // and the box stays empty.
        QCOMPARE(v.Hijo<QLabel>("lResultado").text(), QString());
    }

    // A nominal size without rows leaves the schedule list empty; the calculation then fails
    // and the result shown before stays, since picking a size does not empty it.
    void fallaConservaElResultadoAnterior() {
        // The group numbers jump from 0 to 2, so the second size, at position 1, finds no rows of
        // group 1. In the first row 840 stands for 0.840 inches (21.336 mm) and 277 for a 2.77 mm
        // wall: a section of about 161.57 mm², or 1.268 Kg per metre of steel.
        const QByteArray caniosConHueco =
            "Grupo\tNominal\tDiametro\tParte 1\tParte 2\tParte 3\tPared\n"
            "0\t1/2p (0.840p)\t840\tSch.\t40\tSTD\t277\n"
            "2\t1p (1.315p)\t1315\tSch.\t40\tSTD\t338\n"
            "2\t1p (1.315p)\t1315\tSch.\t80\tXS\t455\n";
        VentanaDePrueba v(MaterialesDePrueba, caniosConHueco);
        QVERIFY(v.Muestra());
        Elige(v.Hijo<QComboBox>("FormaSel"), 7);
        Ingresa(v, {"0", "0", "1"}, {0, 0, 2}, "1");
        v.Hijo<QPushButton>("botCalcular").click();
        auto& resultado = v.Hijo<QLabel>("lResultado");
        QCOMPARE(resultado.text(), QStringLiteral("     1.268"));

        Elige(v.Hijo<QComboBox>("ComboCanio1"), 1);
        // With no schedule chosen there is no wall to calculate with, which is reported with the
        // same box as a badly typed number.
        QCOMPARE(v.Hijo<QComboBox>("ComboCanio2").currentIndex(), -1);
        v.Hijo<QPushButton>("botCalcular").click();
        QCOMPARE(v.cajas.TomaVistas(), QList<CajaVista>{CajaNumeroInvalido()});
        QCOMPARE(resultado.text(), QStringLiteral("     1.268"));
    }
};

QTEST_MAIN(PruebaCalculo)
#include "prueba_calculo.moc"
