// Start-up of the main window: the state it opens in, the lists it fills, and the failures that
// end the program before the window shows.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "aplicacion/terminacion.h"
#include "apoyo.h"

using namespace prueba;

// Builds the main window through VentanaDePrueba, which can be given its own material and pipe
// catalogues and gathers the message boxes, then checks what start-up left behind. Qt Test pairs a
// slot with the one of the same name ending in _data, which supplies its rows. A good start is
// read from the controls and Estado(), a failed one from the boxes, the termination request and
// the empty lists, and a short catalogue from the row selected and the weight it gives.
class PruebaArranque : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        // The reset comes first because a failing QVERIFY returns at once, and a termination
        // request left standing would reach the next test. The window is a local of the test, so
        // it is already destroyed here and no top-level widget may remain.
        aplicacion::ReiniciaTerminacion();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void estadoInicial() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        QCOMPARE(v.Hijo<QComboBox>("MaterialSel").currentIndex(), 1);
        QCOMPARE(v.Hijo<QLabel>("lPesoEsp").text(), QStringLiteral(" 7.85"));
        QCOMPARE(v.Hijo<QLabel>("lUNS").text(), QStringLiteral("S30400"));
        QCOMPARE(v.Hijo<QLabel>("lWNr").text(), QStringLiteral("1.4301"));
        QCOMPARE(v.Hijo<QComboBox>("FormaSel").currentText(), QStringLiteral("Barra Redonda"));

        // A round bar uses slots 0 and 2. The middle slot still holds "0" and "mm" although its
        // entry and unit list are hidden, so texts are compared for the three slots and visibility
        // against usadas.
        const QStringList leyendas{"Diámetro", "", "Largo"};
        const QList<bool> usadas{true, false, true};
        for (int ranura = 0; ranura < 3; ++ranura) {
            // The bound names refer to the window's own widgets, since a QWidget cannot be copied.
            const auto [leyenda, entrada, unidad] = v.Medida(ranura);
            QCOMPARE(leyenda.text(), leyendas[ranura]);
            QCOMPARE(leyenda.isEnabled(), usadas[ranura]);
            QCOMPARE(entrada.text(), QStringLiteral("0"));
            QCOMPARE(entrada.isVisible(), usadas[ranura]);
            QCOMPARE(entrada.isEnabled(), usadas[ranura]);
            QCOMPARE(unidad.currentText(), QStringLiteral("mm"));
            QCOMPARE(unidad.isVisible(), usadas[ranura]);
            QCOMPARE(unidad.isEnabled(), usadas[ranura]);
        }
        auto& nominal = v.Hijo<QComboBox>("ComboCanio1");
        auto& cedula = v.Hijo<QComboBox>("ComboCanio2");
        QCOMPARE(nominal.currentIndex(), 0);
        QVERIFY(!nominal.isVisible() && !nominal.isEnabled());
        // The size list is already filled and stands at its first row while hidden; the schedule
        // list is still empty, and an empty QComboBox reports -1.
        QCOMPARE(cedula.count(), 0);
        QCOMPARE(cedula.currentIndex(), -1);
        QVERIFY(!cedula.isVisible() && !cedula.isEnabled());
        QCOMPARE(v.Hijo<QLineEdit>("EditCantidad").text(), QStringLiteral("1"));
        QCOMPARE(v.Hijo<QComboBox>("ComboUnidadPeso").currentText(), QStringLiteral("Kg"));
        QCOMPARE(v.Hijo<QLabel>("lResultado").text(), QString());
        QCOMPARE(v.Hijo<QLabel>("Propaganda").text(), QString());

        const ventana::EstadoVentana& estado = v.form->Estado();
        // Both numbers are list positions counted from 0: 1 is "Acero Inoxidable 304" and 6 is
        // "Barra Redonda" in the order that listas() checks.
        QCOMPARE(estado.MaterialActual, 1);
        QCOMPARE(estado.FormaActual, 6);
        QCOMPARE(estado.PrimeraVez, false);

        auto& temporizador = v.Hijo<QTimer>("Timer1");
        QCOMPARE(temporizador.interval(), 3000);
        QVERIFY(temporizador.isActive());
        QCOMPARE(QApplication::focusWidget(), &v.Hijo<QComboBox>("MaterialSel"));
    }

    void listas() {
        // Muestra() is not called: the lists must be full as soon as the window is built.
        VentanaDePrueba v;
        QCOMPARE(Entradas(v.Hijo<QComboBox>("MaterialSel")),
                 QStringList({"Aluminio 6061", "Acero Inoxidable 304", "Níquel 200", "Cobre"}));
        QCOMPARE(Entradas(v.Hijo<QComboBox>("FormaSel")),
                 QStringList({"Alambre", "Aro / Anillo", "Barra Cuadrada", "Barra Hexagonal",
                              "Barra Octogonal", "Barra Rectangular", "Barra Redonda",
                              "Caño Estandard", "Chapa o Planchuela", "Disco", "Esfera", "Tubo"}));
        // Other tests pick units by their position here, such as 0 for mm, 2 for m and 5 for
        // yarda, so a new order would change what they enter.
        const QStringList unidades{"mm", "cm", "m", "pulg", "pie", "yarda"};
        QCOMPARE(Entradas(v.Hijo<QComboBox>("ComboUnidad1")), unidades);
        QCOMPARE(Entradas(v.Hijo<QComboBox>("ComboUnidad2")), unidades);
        QCOMPARE(Entradas(v.Hijo<QComboBox>("ComboUnidad3")), unidades);
        QCOMPARE(Entradas(v.Hijo<QComboBox>("ComboUnidadPeso")),
                 QStringList({"Kg", "g", "Libras"}));
        QCOMPARE(Entradas(v.Hijo<QComboBox>("ComboCanio1")),
                 QStringList({"1/2\" (0.840\")", "1\" (1.315\")", "9\" (0.1\")"}));
        for (auto* lista : v.form->findChildren<QComboBox*>()) {
            QVERIFY2(!lista->isEditable(), qPrintable(lista->objectName()));
            // StrongFocus accepts Tab and a click but not the wheel, so scrolling over a list does
            // not move the focus to it.
            QCOMPARE(lista->focusPolicy(), Qt::StrongFocus);
        }
    }

    void fallosDeArranque_data() {
        QTest::addColumn<QByteArray>("materiales");
        QTest::addColumn<QByteArray>("canios");
        QTest::addColumn<QList<CajaVista>>("cajas");
        const CajaVista fallo1{"ERROR DEL SISTEMA", "Error al cargar las tablas (#1)",
                               QMessageBox::Ok};
        const CajaVista fallo2{"ERROR DEL SISTEMA", "Error al cargar las tablas (#2)",
                               QMessageBox::Ok};
        QTest::newRow("missing materials: message #1 only")
            << QByteArray() << CaniosDePrueba << QList<CajaVista>{fallo1};
        QTest::newRow("missing pipes: message #2 only")
            << MaterialesDePrueba << QByteArray() << QList<CajaVista>{fallo2};
        // A failed material file does not stop the pipes from being read, so both messages come
        // up, in this order.
        QTest::newRow("both missing: #1 then #2")
            << QByteArray() << QByteArray() << QList<CajaVista>{fallo1, fallo2};
        QTest::newRow("header-only material file fails like a missing one")
            << QByteArray("Material\r\n") << CaniosDePrueba << QList<CajaVista>{fallo1};
    }

    void fallosDeArranque() {
        QFETCH(QByteArray, materiales);
        QFETCH(QByteArray, canios);
        QFETCH(QList<CajaVista>, cajas);
        VentanaDePrueba v(materiales, canios);
        // The boxes open while the window is being built, so they are recorded by now. Comparing
        // the lists checks number and order as well as content.
        QCOMPARE(v.cajas.TomaVistas(), cajas);
        QVERIFY(aplicacion::TerminacionSolicitada());
        QVERIFY(!v.form->isVisible());
        // Nothing is filled once a catalogue has failed.
        for (auto* lista : v.form->findChildren<QComboBox*>()) {
            QVERIFY2(lista->count() == 0, qPrintable(lista->objectName()));
        }
    }

    void filaMaterialInicial_data() {
        QTest::addColumn<int>("materiales");
        QTest::addColumn<int>("fila");
        // The expected row is the smaller of 1 and the last row: min(1, 1 - 1) = 0, min(1, 2 - 1)
        // = 1 and min(1, 40 - 1) = 1.
        QTest::newRow("one material: its only row") << 1 << 0;
        QTest::newRow("two materials: the second") << 2 << 1;
        QTest::newRow("many materials: the second") << 40 << 1;
    }

    void filaMaterialInicial() {
        QFETCH(int, materiales);
        QFETCH(int, fila);
        QCOMPARE(ventana::FilaMaterialInicial(static_cast<std::size_t>(materiales)), fila);
    }

    void catalogoCorto_data() {
        QTest::addColumn<QByteArray>("materiales");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("pesoEspecifico");
        QTest::addColumn<QString>("gramos");  // a 10 mm round bar 1 m long
        // The 8960 of the file shows as 8.96, padded to five characters. A 10 mm bar has a section
        // of 78.5398 mm², so 1 m holds 78.5398 cm³, and 78.5398 x 8.96 = 703.717 g.
        QTest::newRow("a single material is selected and shown")
            << QByteArray("Material\nCobre\t8960\tC11000\n") << "Cobre"
            << " 8.96"
            << "   703.717";
        QTest::newRow("of two materials the second is selected")
            << QByteArray("Material\nCobre\t8960\nPlomo\t11340\n") << "Plomo"
            << "11.34"
            << "   890.642";
    }

    void catalogoCorto() {
        QFETCH(QByteArray, materiales);
        QFETCH(QString, nombre);
        QFETCH(QString, pesoEspecifico);
        QFETCH(QString, gramos);
        VentanaDePrueba v(materiales);
        QVERIFY(v.Muestra());
        auto& material = v.Hijo<QComboBox>("MaterialSel");
        auto& borrar = v.Hijo<QPushButton>("botLimpiar");
        // The second pass also ends with a click, so the calculation below starts from the state
        // "&Borrar" leaves.
        for (int vez = 0; vez < 2; ++vez) {  // after start-up, then after "&Borrar"
            QCOMPARE(material.currentText(), nombre);
            QCOMPARE(v.Hijo<QLabel>("lPesoEsp").text(), pesoEspecifico);
            QCOMPARE(v.form->Estado().MaterialActual, material.currentIndex());
            QTest::mouseClick(&borrar, Qt::LeftButton);
        }
        // The calculation uses the material shown.
        Escribe(v.Hijo<QLineEdit>("EditMedida1"), "10");
        Escribe(v.Hijo<QLineEdit>("EditMedida3"), "1000");
        Elige(v.Hijo<QComboBox>("ComboUnidadPeso"), 1);
        v.Hijo<QPushButton>("botCalcular").click();
        QCOMPARE(v.Hijo<QLabel>("lResultado").text(), gramos);
        QVERIFY(v.cajas.TomaVistas().isEmpty());
    }
};

// The .moc file is included after the class because Q_OBJECT stands in a .cpp file; without it the
// meta-object code would be missing at link time.
QTEST_MAIN(PruebaArranque)
#include "prueba_arranque.moc"
