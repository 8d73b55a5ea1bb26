// "Largo para un peso" from the main window: Ctrl+L opens it over the window's material, shape,
// dimensions, pieces and weight unit; "Usar este largo" puts the length into the third dimension
// with the user's separator and calculates; "Cerrar" leaves the window as it was.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "aplicacion/terminacion.h"
#include "apoyo.h"

using namespace prueba;

namespace {

QString Texto(QDialog& dialogo, const char* etiqueta) {
    return dialogo.findChild<QLabel*>(QString::fromLatin1(etiqueta))->text();
}

}  // namespace

class PruebaLargo : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        aplicacion::ReiniciaTerminacion();
        QLocale::setDefault(QLocale::c());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // 25 kg of the bar: 25 / 0.6165376 kg/m = 40.549031 m a piece, 40 whole pieces of 1000 mm.
    void usarEsteLargoLoPoneYCalcula_data() {
        QTest::addColumn<QString>("regional");
        QTest::addColumn<QString>("largo");
        QTest::addColumn<QString>("peso");
        QTest::newRow("point") << "C"
                               << "40549.031"
                               << "25.000 Kg";
        QTest::newRow("comma") << "es_AR"
                               << "40549,031"
                               << "25,000 Kg";
    }

    void usarEsteLargoLoPoneYCalcula() {
        QFETCH(QString, regional);
        QFETCH(QString, largo);
        QFETCH(QString, peso);
        QLocale::setDefault(QLocale(regional));
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        IngresaBarra(v);
        // The dialog's texts once the weight is typed; the dialog closes first, so that a
        // failed comparison cannot leave it open.
        QStringList vistos;
        v.cajas.AlAbrirDialogo([&vistos](QDialog& dialogo) {
            QTest::keyClicks(dialogo.findChild<QLineEdit*>(QStringLiteral("editPeso")),
                             QStringLiteral("25"));
            for (const char* etiqueta :
                 {"material", "forma", "unidadPeso", "largo", "pesoLargo", "enteras"}) {
                vistos << Texto(dialogo, etiqueta);
            }
            dialogo.findChild<QPushButton*>(QStringLiteral("botUsar"))->click();
        });
        v.Hijo<QLineEdit>("EditMedida3").setFocus();  // an entry does not take the key
        Teclea(v, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(vistos.size(), 6);
        QCOMPARE(vistos[0], v.Hijo<QComboBox>("MaterialSel").currentText());
        QCOMPARE(vistos[1], QStringLiteral("Barra Redonda"));
        QCOMPARE(vistos[2], QStringLiteral("Kg"));
        QCOMPARE(vistos[3], largo + QStringLiteral(" mm"));
        QCOMPARE(vistos[4], peso);
        QVERIFY2(vistos[5].startsWith(QStringLiteral("40 de 1000 mm")), qPrintable(vistos[5]));
        QCOMPARE(v.cajas.TomaVistas().size(), 1);
        QCOMPARE(v.Hijo<QLineEdit>("EditMedida3").text(), largo);
        QCOMPARE(v.Hijo<QLabel>("lResultado").text().trimmed() + QStringLiteral(" Kg"), peso);
    }

    void cerrarNoCambiaLaVentana() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        IngresaBarra(v);
        v.Hijo<QPushButton>("botCalcular").click();
        v.cajas.AlAbrirDialogo([](QDialog& dialogo) {
            QTest::keyClicks(dialogo.findChild<QLineEdit*>(QStringLiteral("editPeso")),
                             QStringLiteral("25"));
            dialogo.findChild<QPushButton*>(QStringLiteral("botCerrar"))->click();
        });
        Teclea(v, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(v.cajas.TomaVistas().size(), 1);
        QCOMPARE(v.Hijo<QLineEdit>("EditMedida3").text(), QStringLiteral("1000"));
        QCOMPARE(v.Hijo<QLabel>("lResultado").text(), QStringLiteral("     0.617"));
    }
};

QTEST_MAIN(PruebaLargo)
#include "prueba_largo.moc"
