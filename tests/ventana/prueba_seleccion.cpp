// The user's picks: the shape arranges the measure rows and resets the inputs, the pipe lists
// follow the nominal size, the material shows its values, "&Borrar" brings back the start, and
// every input the result depends on empties it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "aplicacion/terminacion.h"
#include "apoyo.h"

using namespace prueba;

namespace {

// Picks list entries, types texts and presses buttons in a fresh window per test, then reads the
// labels, lists and Estado() to see how one pick spreads to the rest. The order of steps matters:
// picking a shape puts the measures back to 0 and empties the result, so the tests pick the shape
// first, then type, then calculate. These two schedules are what the pipe list offers for its
// first nominal size, and listasDeCanio expects them twice.
const QStringList CedulasMedioPulgada{"Sch. 40 STD [ 2.77mm]", "Sch. 80 XS [ 3.73mm]"};

}  // namespace

// The tests address list entries by position from 0, so reordering a list in the window changes
// what they mean: shape 6 is the round bar, 7 the pipe, 11 the tube, and material 1 the one shown
// at the start.
class PruebaSeleccion : public QObject {
    Q_OBJECT

private slots:
    // Runs after each data row, once the row's window is gone, so anything still alive was leaked
    // by that row.
    void cleanup() {
        aplicacion::ReiniciaTerminacion();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void formas_data() {
        QTest::addColumn<int>("forma");
        // An empty legend stands for a measure the shape does not use; formas() also derives from
        // it whether the label is enabled.
        QTest::addColumn<QStringList>("leyendas");
        QTest::addColumn<QList<bool>>("filas");  // entry and unit list shown per measure row
        QTest::addColumn<bool>("canio");
        // For shapes given by a single cross-section measure plus a length or thickness: the
        // middle row is hidden and the third stays in its place.
        const QList<bool> fila13{true, false, true};
        const QList<bool> todas{true, true, true};
        QTest::newRow("Alambre") << 0 << QStringList{"Diámetro Exterior", "", "Largo"} << fila13
                                 << false;
        QTest::newRow("Aro / Anillo")
            << 1 << QStringList{"Diámetro Exterior", "Diámetro Interior", "Espesor"} << todas
            << false;
        QTest::newRow("Barra Cuadrada")
            << 2 << QStringList{"Dist. E/Caras", "", "Largo"} << fila13 << false;
        QTest::newRow("Barra Hexagonal")
            << 3 << QStringList{"Dist. E/Caras", "", "Largo"} << fila13 << false;
        QTest::newRow("Barra Octogonal")
            << 4 << QStringList{"Dist. E/Caras", "", "Largo"} << fila13 << false;
        QTest::newRow("Barra Rectangular")
            << 5 << QStringList{"Espesor", "Ancho", "Largo"} << todas << false;
        QTest::newRow("Barra Redonda picked again while current")
            << 6 << QStringList{"Diámetro", "", "Largo"} << fila13 << false;
        // The first two legends stay although their entries and unit lists are hidden, because the
        // pipe lists stand in those rows. This is the only shape that shows them.
        QTest::newRow("Caño Estandard: pipe lists over rows 1 and 2")
            << 7 << QStringList{"Diámetro Nominal", "Cédula (Sch.)", "Largo"}
            << QList<bool>{false, false, true} << true;
        QTest::newRow("Chapa o Planchuela")
            << 8 << QStringList{"Espesor", "Ancho", "Largo"} << todas << false;
        QTest::newRow("Disco") << 9 << QStringList{"Diámetro", "", "Espesor"} << fila13 << false;
        // A single diameter is enough, so rows 2 and 3 lose both their legend text and their
        // controls.
        QTest::newRow("Esfera: row 1 only")
            << 10 << QStringList{"Diámetro", "", ""} << QList<bool>{true, false, false} << false;
        QTest::newRow("Tubo") << 11 << QStringList{"Diámetro Exterior", "Pared", "Largo"} << todas
                              << false;
    }

    void formas() {
        QFETCH(int, forma);
        QFETCH(QStringList, leyendas);
        QFETCH(QList<bool>, filas);
        QFETCH(bool, canio);
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        // Inputs away from their reset values, the result unit on grams.
        Elige(v.Hijo<QComboBox>("FormaSel"), 11);
        // The tube shows all three rows, so each entry and unit list can be moved off its reset
        // value before the pick under test.
        for (int ranura = 0; ranura < 3; ++ranura) {
            Escribe(v.Medida(ranura).entrada, "5");
            Elige(v.Medida(ranura).unidad, 2);
        }
        Escribe(v.Hijo<QLineEdit>("EditCantidad"), "3");
        Elige(v.Hijo<QComboBox>("ComboUnidadPeso"), 1);

        // In the Tubo row this picks 11 a second time, so picking the current shape again must
        // reset the inputs as well.
        Elige(v.Hijo<QComboBox>("FormaSel"), forma);
        for (int ranura = 0; ranura < 3; ++ranura) {
            const auto [leyenda, entrada, unidad] = v.Medida(ranura);
            QCOMPARE(leyenda.text(), leyendas[ranura]);
            QVERIFY(leyenda.isVisible());
            // An unused legend is not hidden, only blank and disabled.
            QCOMPARE(leyenda.isEnabled(), !leyendas[ranura].isEmpty());
            QCOMPARE(entrada.isVisible(), filas[ranura]);
            QCOMPARE(entrada.isEnabled(), filas[ranura]);
            QCOMPARE(unidad.isVisible(), filas[ranura]);
            QCOMPARE(unidad.isEnabled(), filas[ranura]);
            QCOMPARE(entrada.text(), QStringLiteral("0"));  // hidden ones too
            QCOMPARE(unidad.currentText(), QStringLiteral("mm"));
        }
        QCOMPARE(v.Hijo<QLineEdit>("EditCantidad").text(), QStringLiteral("1"));
        // The weight unit survives a shape pick: the grams chosen above stay, while the piece
        // count falls from 3 to 1.
        QCOMPARE(v.Hijo<QComboBox>("ComboUnidadPeso").currentText(), QStringLiteral("g"));
        for (const char* lista : {"ComboCanio1", "ComboCanio2"}) {
            QCOMPARE(v.Hijo<QComboBox>(lista).isVisible(), canio);
            QCOMPARE(v.Hijo<QComboBox>(lista).isEnabled(), canio);
        }
        QCOMPARE(v.form->Estado().FormaActual, forma);
        QVERIFY(!v.form->Estado().PrimeraVez);
    }

    // Moves the material, shape, measures and units off their starting values and calculates, so
    // that every check after the button has something to undo.
    void borrarDevuelveElEstadoInicial() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Elige(v.Hijo<QComboBox>("MaterialSel"), 0);
        Elige(v.Hijo<QComboBox>("FormaSel"), 11);
        Escribe(v.Hijo<QLineEdit>("EditMedida1"), "10");
        Escribe(v.Hijo<QLineEdit>("EditMedida2"), "4");
        Elige(v.Hijo<QComboBox>("ComboUnidad1"), 3);
        Elige(v.Hijo<QComboBox>("ComboUnidadPeso"), 2);
        v.Hijo<QPushButton>("botCalcular").click();
        // Without a result here, finding it empty after "&Borrar" would prove nothing.
        QVERIFY(!v.Hijo<QLabel>("lResultado").text().isEmpty());

        QTest::mouseClick(&v.Hijo<QPushButton>("botLimpiar"), Qt::LeftButton);
        QCOMPARE(v.Hijo<QComboBox>("MaterialSel").currentIndex(), 1);
        QCOMPARE(v.Hijo<QLabel>("lPesoEsp").text(), QStringLiteral(" 7.85"));
        QCOMPARE(v.Hijo<QLabel>("lUNS").text(), QStringLiteral("S30400"));
        QCOMPARE(v.Hijo<QComboBox>("FormaSel").currentIndex(), 6);
        // Unlike a shape pick, which keeps the weight unit, clearing brings it back to Kg.
        QCOMPARE(v.Hijo<QComboBox>("ComboUnidadPeso").currentText(), QStringLiteral("Kg"));
        QCOMPARE(v.Hijo<QComboBox>("ComboUnidad1").currentText(), QStringLiteral("mm"));
        // The round bar hides this entry, but its 4 must be gone all the same.
        QCOMPARE(v.Hijo<QLineEdit>("EditMedida2").text(), QStringLiteral("0"));
        QVERIFY(!v.Hijo<QLineEdit>("EditMedida2").isVisible());
        QCOMPARE(v.Hijo<QLabel>("lResultado").text(), QString());
        // The state has to agree with the lists, or the window would show one material and weigh
        // another.
        QCOMPARE(v.form->Estado().MaterialActual, 1);
        QCOMPARE(v.form->Estado().FormaActual, 6);
        QVERIFY(!v.form->Estado().PrimeraVez);
        // A calculation now weighs the material shown: 10 mm round bar, 1 m, steel 7.85.
        Escribe(v.Hijo<QLineEdit>("EditMedida1"), "10");
        Escribe(v.Hijo<QLineEdit>("EditMedida3"), "1000");
        v.Hijo<QPushButton>("botCalcular").click();
        // The section is 78.54 mm², times 1000 mm gives 78.54 cm³, times 7.85 gives 616.5 g, shown
        // as 0.617 kg. The earlier material, at 2.70, would have given 0.212.
        QCOMPARE(v.Hijo<QLabel>("lResultado").text(), QStringLiteral("     0.617"));
    }

    void listasDeCanio() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        auto& forma = v.Hijo<QComboBox>("FormaSel");
        auto& nominal = v.Hijo<QComboBox>("ComboCanio1");
        auto& cedula = v.Hijo<QComboBox>("ComboCanio2");
        Elige(forma, 7);
        QCOMPARE(nominal.currentIndex(), 0);
        // Picking the pipe is enough to fill the schedules for the first size; no size has to be
        // picked.
        QCOMPARE(Entradas(cedula), CedulasMedioPulgada);
        QCOMPARE(cedula.currentIndex(), 0);

        // A new size replaces the whole schedule list, from two entries to three, and selects the
        // first.
        Elige(nominal, 1);
        QCOMPARE(Entradas(cedula),
                 QStringList({"Sch. 40 STD [ 3.38mm]", "Sch. 80 XS [ 4.55mm]", "XXS [ 9.09mm]"}));
        QCOMPARE(cedula.currentIndex(), 0);
        // Position 2 does not exist in the first size's list of two, so the reset that follows
        // cannot pass by keeping the old position.
        Elige(cedula, 2);

        // The pipe picked again goes back to the first size and its first schedule.
        Elige(forma, 7);
        QCOMPARE(nominal.currentIndex(), 0);
        QCOMPARE(Entradas(cedula), CedulasMedioPulgada);
        QCOMPARE(cedula.currentIndex(), 0);

        // Another shape hides the pipe lists; the schedules stay in the hidden list.
        Elige(nominal, 1);
        Elige(forma, 11);
        // The size list is back at 0, whose own list has two schedules, yet the hidden list keeps
        // the three of size 1; the two agree again when the pipe is picked.
        QCOMPARE(nominal.currentIndex(), 0);
        QCOMPARE(cedula.count(), 3);
    }

    void material_data() {
        QTest::addColumn<int>("fila");
        QTest::addColumn<QString>("pesoEspecifico");
        QTest::addColumn<QString>("uns");
        QTest::addColumn<QString>("wnr");
        QTest::newRow("second decimal shown as 0") << 0 << " 2.70"
                                                   << "A96061"
                                                   << "3.3211";
        QTest::newRow("name decoded from the code page") << 2 << " 8.89"
                                                         << "N02200"
                                                         << "2.4066";
        // A material may lack either code; its label must then be blank instead of keeping the
        // previous material's.
        QTest::newRow("missing codes show empty") << 3 << " 8.96"
                                                  << ""
                                                  << "";
    }

    void material() {
        QFETCH(int, fila);
        QFETCH(QString, pesoEspecifico);
        QFETCH(QString, uns);
        QFETCH(QString, wnr);
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        // Fills the result first, so that the last check shows the material pick emptying it.
        v.Hijo<QPushButton>("botCalcular").click();
        Elige(v.Hijo<QComboBox>("MaterialSel"), fila);
        auto& peso = v.Hijo<QLabel>("lPesoEsp");
        QCOMPARE(peso.text(), pesoEspecifico);
        // QRect::right() is left + width - 1, so adding 1 gives the true edge. It must stay at 152
        // for each text, which keeps the values aligned on the right.
        QCOMPARE(peso.geometry().right() + 1, 152);
        QCOMPARE(v.Hijo<QLabel>("lUNS").text(), uns);
        QCOMPARE(v.Hijo<QLabel>("lWNr").text(), wnr);
        QCOMPARE(v.form->Estado().MaterialActual, fila);
        QCOMPARE(v.Hijo<QLabel>("lResultado").text(), QString());
    }

    // The shape column makes the control under test visible: EditMedida2 and ComboUnidad2 need the
    // tube, the pipe lists need shape 7. A row of -1 marks an entry, which is typed into and picks
    // nothing.
    void vaciadoDelResultado_data() {
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("fila");  // the entry picked from a list
        QTest::addColumn<bool>("vacia");
        QTest::newRow("typing in EditMedida1") << 6 << "EditMedida1" << -1 << true;
        QTest::newRow("typing in EditMedida2") << 11 << "EditMedida2" << -1 << true;
        QTest::newRow("typing in EditMedida3") << 6 << "EditMedida3" << -1 << true;
        QTest::newRow("typing in EditCantidad") << 6 << "EditCantidad" << -1 << true;
        QTest::newRow("ComboUnidad1") << 6 << "ComboUnidad1" << 1 << true;
        QTest::newRow("ComboUnidad2") << 11 << "ComboUnidad2" << 4 << true;
        QTest::newRow("ComboUnidad3") << 6 << "ComboUnidad3" << 5 << true;
        QTest::newRow("ComboUnidadPeso") << 6 << "ComboUnidadPeso" << 2 << true;
        // Picking the unit already selected also empties the result, so the rule hangs on the pick
        // and not on a changed position.
        QTest::newRow("ComboUnidadPeso, the same unit again")
            << 6 << "ComboUnidadPeso" << 0 << true;
        QTest::newRow("MaterialSel") << 6 << "MaterialSel" << 3 << true;
        QTest::newRow("FormaSel") << 6 << "FormaSel" << 9 << true;
        // The pipe lists are the exception: a pick in either leaves the result standing.
        QTest::newRow("ComboCanio1 keeps it") << 7 << "ComboCanio1" << 1 << false;
        QTest::newRow("ComboCanio2 keeps it") << 7 << "ComboCanio2" << 1 << false;
    }

    void vaciadoDelResultado() {
        QFETCH(int, forma);
        QFETCH(QString, control);
        QFETCH(int, fila);
        QFETCH(bool, vacia);
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        // Picked before calculating, since a shape pick empties the result itself and would hide
        // the effect of the control under test.
        Elige(v.Hijo<QComboBox>("FormaSel"), forma);
        v.Hijo<QPushButton>("botCalcular").click();
        auto& resultado = v.Hijo<QLabel>("lResultado");
        // The measures are still 0, so the weight is zero, but the label has a text that can be
        // emptied.
        QCOMPARE(resultado.text(), QStringLiteral("     0.000"));

        // findChild returns null when the name belongs to a list, so the control's own type
        // decides between typing and picking.
        if (auto* entrada = v.form->findChild<QLineEdit*>(control)) {
            Escribe(*entrada, "7");
        } else {
            Elige(v.Hijo<QComboBox>(control.toLatin1()), fila);
        }
        QCOMPARE(resultado.text(), vacia ? QString() : QStringLiteral("     0.000"));
    }
};

QTEST_MAIN(PruebaSeleccion)
#include "prueba_seleccion.moc"
