// The dialog "Largo para un peso" for one calculation at a time: the length, its weight and the
// whole pieces it shows as the weight is typed (weights below what their unit shows in grams),
// the sphere's whole spheres only, each message in the dialog itself, what a screen reader reads
// of the answers, and "Usar este largo" and "Cerrar".
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cstdint>
#include <vector>

#include "calculo/calculo.h"
#include "ventanalargo/dialogolargo.h"

using ventanalargo::DialogoLargo;

namespace {

// The values go as plain int into DatosCalculo::forma, so they have to agree with the numbers the
// calculation gives its shapes.
enum Forma { BarraRedonda = 6, Chapa = 8, Disco = 9, Esfera = 10, Tubo = 11 };
// Kg is 0 and g is 1, passed as the int `unidadPeso`; reordering them would change the unit of
// every row below.
enum UnidadPeso { Kg, g };

// A specific weight of 1 g/cm3, which leaves volumes as they are, and one pipe row.
const std::vector<double> PesosEspecificos{1.0};
// One group that starts at row 0 of a one-row pipe table, which is what `nominal` 0 and `cedula` 0
// in Datos point to. At namespace scope these vectors outlive the data rows and the dialogs built
// from them.
const std::vector<std::int32_t> GrupoInicio{0};
const std::vector<double> CanioDiamExt{21.3};
const std::vector<double> CanioEspesor{2.77};

// Builds the input of one calculation from texts, as a user would have typed them. `medidas` must
// hold three entries, because the loop reads indexes 0 to 2 whatever the shape; a dimension the
// shape does not use is given as "0". The separator travels with the data, so a row chooses how
// its numbers are read and written.
calculo::DatosCalculo Datos(int forma, const QStringList& medidas, const QString& cantidad,
                            int unidadPeso, QChar separador) {
    calculo::DatosCalculo datos;
    for (int ranura = 0; ranura < 3; ++ranura) {
        datos.medidas[static_cast<std::size_t>(ranura)] = medidas[ranura].toStdU16String();
    }
    datos.cantidad = cantidad.toStdU16String();
    datos.forma = forma;
    datos.material = 0;
    datos.pesosEspecificos = PesosEspecificos;
    datos.nominal = 0;
    datos.cedula = 0;
    datos.grupoInicio = GrupoInicio;
    datos.diametrosExteriores = CanioDiamExt;
    datos.espesores = CanioEspesor;
    datos.unidadPeso = unidadPeso;
    datos.separador = separador.unicode();
    return datos;
}

// A flat bar 10 mm by 100 mm, one gram for each millimetre, cut to 600 mm.
calculo::DatosCalculo Planchuela(QChar separador = u'.') {
    // 10 mm × 100 mm × 1 mm is 1 cm3, so the grams typed and the millimetres answered are the same
    // figure: 2500 g gives 2500 mm. A whole piece of 600 mm weighs 600 g.
    return Datos(Chapa, {"10", "100", "600"}, "1", g, separador);
}

// Finds a control by its type and object name. A missing one ends the whole run through qFatal, so
// callers can use the reference without checking it.
template <typename Control>
Control& Hijo(DialogoLargo& dialogo, const char* nombre) {
    auto* control = dialogo.findChild<Control*>(QString::fromLatin1(nombre));
    if (!control) {
        qFatal("The dialog has no control %s", nombre);
    }
    return *control;
}

// A label's text, or "(hidden)" when the dialog does not show it.
QString Mostrado(DialogoLargo& dialogo, const char* nombre) {
    // isVisibleTo asks whether the label would show with its dialog, which tells a label hidden on
    // purpose from one that is shown but empty. The rows below rely on that difference.
    auto& etiqueta = Hijo<QLabel>(dialogo, nombre);
    return etiqueta.isVisibleTo(&dialogo) ? etiqueta.text() : QStringLiteral("(hidden)");
}

}  // namespace

// QTest keeps column values in QVariant, so this type has to be declared to the meta-object system
// before addColumn and QFETCH use it. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(calculo::DatosCalculo)

class PruebaDialogo : public QObject {
    Q_OBJECT

private slots:
    // The rows for `responde`, which runs once for each. In the expected texts "" means a label
    // that is shown with nothing in it, and "(hidden)" one the dialog does not show.
    void responde_data() {
        QTest::addColumn<calculo::DatosCalculo>("datos");
        QTest::addColumn<QString>("peso");
        QTest::addColumn<QString>("etiquetaLargo");
        QTest::addColumn<QString>("largo");
        QTest::addColumn<QString>("pesoLargo");
        QTest::addColumn<QString>("enteras");
        QTest::addColumn<QString>("mensaje");

        // 2500 g / 600 g a piece is 4.17, so four whole pieces fit and weigh 4 × 600 = 2400 g.
        QTest::newRow("flat bar") << Planchuela() << "2500"
                                  << "Largo por pieza:"
                                  << "2500.000 mm"
                                  << "2500.000 g"
                                  << "4 de 600 mm, que pesan 2400.000 g"
                                  << "";
        // The comma has to work both ways: it is read in "2500,5" and written in each answer.
        QTest::newRow("comma") << Planchuela(u',') << "2500,5"
                               << "Largo por pieza:"
                               << "2500,500 mm"
                               << "2500,500 g"
                               << "4 de 600 mm, que pesan 2400,000 g"
                               << "";
        // 700 / 600 leaves one piece, where the sentence changes to the singular "pesa".
        QTest::newRow("one whole piece") << Planchuela() << "700"
                                         << "Largo por pieza:"
                                         << "700.000 mm"
                                         << "700.000 g"
                                         << "1 de 600 mm, que pesa 600.000 g"
                                         << "";
        // 500 g is less than the 600 g of one piece. The length is still answered, because only
        // the count of whole pieces comes to zero.
        QTest::newRow("no whole piece") << Planchuela() << "500"
                                        << "Largo por pieza:"
                                        << "500.000 mm"
                                        << "500.000 g"
                                        << "Ninguna: una sola pesa más que lo buscado."
                                        << "";
        // 2 kg in three discs 100 mm across: 2000 g / (3 × 7853.98 mm² × 1 g/cm3) = 84.8826 mm.
        QTest::newRow("disc by its thickness")
            << Datos(Disco, {"100", "0", "0"}, "3", Kg, u'.') << "2"
            << "Espesor por pieza:"
            << "84.883 mm"
            << "2.000 Kg"
            << "(hidden)"
            << "";
        // A sphere 10 mm across has π/6 × 1000 = 523.6 mm3, or 0.5236 g. 2 / 0.5236 is 3.82, so
        // three fit and weigh 1.571 g. The 7 pieces of the calculation do not limit or divide the
        // answer, and with no length to give, the two length labels are hidden.
        QTest::newRow("spheres") << Datos(Esfera, {"10", "0", "0"}, "7", g, u'.') << "2"
                                 << "(hidden)"
                                 << "(hidden)"
                                 << "(hidden)"
                                 << "3, que pesan 1.571 g"
                                 << "";
        // A flat bar of 0.1 g a piece: 0.35 g takes 0.35 mm and holds three whole pieces, each
        // weight below the thousandth of a kilogram the unit shows.
        QTest::newRow("below what kilograms show")
            << Datos(Chapa, {"10", "100", "0.1"}, "1", Kg, u'.') << "0.00035"
            << "Largo por pieza:"
            << "0.350 mm"
            << "menos de 0.001 Kg (0.350 g)"
            << "3 de 0.1 mm, que pesan menos de 0.001 Kg (0.300 g)"
            << "";
        // A wrong weight empties the answers but leaves their labels in place, so the whole pieces
        // are "" here. They are "(hidden)" in the rows of bars, tubes and discs whose third
        // dimension is "0", where there is no cut length to count by.
        QTest::newRow("not a number") << Planchuela() << "dos"
                                      << "Largo por pieza:"
                                      << ""
                                      << ""
                                      << ""
                                      << "El peso buscado no es un número.";
        QTest::newRow("zero") << Planchuela() << "0"
                              << "Largo por pieza:"
                              << ""
                              << ""
                              << ""
                              << "El peso buscado debe ser mayor que cero.";
        // The fault lies in the main window's data, not in the weight typed here, and the message
        // has to send the user there.
        QTest::newRow("empty first dimension")
            << Datos(BarraRedonda, {"", "0", "0"}, "1", Kg, u'.') << "5"
            << "Largo por pieza:"
            << ""
            << ""
            << "(hidden)"
            << "Alguna medida o la cantidad de piezas de la ventana principal no es un número "
               "válido.";
        // Zeros are valid numbers, unlike the empty text of the row before, so this one gets as
        // far as a weight of nothing and has its own message.
        QTest::newRow("no weight") << Datos(BarraRedonda, {"0", "0", "0"}, "1", Kg, u'.') << "5"
                                   << "Largo por pieza:"
                                   << ""
                                   << ""
                                   << "(hidden)"
                                   << "Con las medidas y la cantidad de piezas de la ventana "
                                      "principal no hay peso: deben ser mayores que cero.";
        // Two walls of 6 mm need 12 mm, more than the 10 mm outside diameter.
        QTest::newRow("tube wall too thick")
            << Datos(Tubo, {"10", "6", "0"}, "1", Kg, u'.') << "5"
            << "Largo por pieza:"
            << ""
            << ""
            << "(hidden)"
            << "El diámetro interior o el espesor no son válidos para el diámetro exterior "
               "ingresado.";
        // A lone blank counts as nothing typed: no answer, and no message about a number either.
        QTest::newRow("nothing typed") << Planchuela() << " "
                                       << "Largo por pieza:"
                                       << ""
                                       << ""
                                       << ""
                                       << "";
    }

    void responde() {
        QFETCH(calculo::DatosCalculo, datos);
        QFETCH(QString, peso);
        QFETCH(QString, etiquetaLargo);
        QFETCH(QString, largo);
        QFETCH(QString, pesoLargo);
        QFETCH(QString, enteras);
        QFETCH(QString, mensaje);
        DialogoLargo dialogo(datos, QStringLiteral("Titanio"), nullptr);
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Largo para un peso"));
        QCOMPARE(Hijo<QLabel>(dialogo, "material").text(), QStringLiteral("Titanio"));
        // The keys arrive one by one, so the dialog passes through partial weights ("2", "25",
        // "250") before the one that is checked; nothing of those may remain in the answers.
        QTest::keyClicks(&Hijo<QLineEdit>(dialogo, "editPeso"), peso);

        QCOMPARE(Mostrado(dialogo, "etiquetaLargo"), etiquetaLargo);
        QCOMPARE(Mostrado(dialogo, "largo"), largo);
        QCOMPARE(Mostrado(dialogo, "pesoLargo"), pesoLargo);
        QCOMPARE(Mostrado(dialogo, "enteras"), enteras);
        QCOMPARE(Mostrado(dialogo, "mensaje"), mensaje);
        // The expected length text decides four things at once: the note, the "Usar este largo"
        // button and a non-empty Largo() go with a length, and are all absent without one. For
        // spheres the text is "(hidden)", so there is nothing to use even though a count is
        // answered.
        const bool conLargo = !largo.isEmpty() && largo != QStringLiteral("(hidden)");
        QCOMPARE(Hijo<QLabel>(dialogo, "notaLargo").isVisibleTo(&dialogo), conLargo);
        QCOMPARE(Hijo<QPushButton>(dialogo, "botUsar").isEnabled(), conLargo);
        QCOMPARE(dialogo.Largo().isEmpty(), !conLargo);
    }

    // `respuesta` holds the object name of the label to query, while `nombre` and `descripcion`
    // are what is read of it.
    void lasRespuestasSeLeenEnteras_data() {
        QTest::addColumn<calculo::DatosCalculo>("datos");
        QTest::addColumn<QString>("peso");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("descripcion");
        QTest::newRow("length") << Planchuela() << "2500"
                                << "largo"
                                << "2500.000 mm"
                                << "Largo por pieza";
        // The same label `largo` is described as a thickness for a disc, so the description has to
        // follow the shape.
        QTest::newRow("disc's thickness") << Datos(Disco, {"100", "0", "0"}, "3", Kg, u'.') << "2"
                                          << "largo"
                                          << "84.883 mm"
                                          << "Espesor por pieza";
        QTest::newRow("weight with that length") << Planchuela() << "2500"
                                                 << "pesoLargo"
                                                 << "2500.000 g"
                                                 << "Peso con ese largo";
        QTest::newRow("whole pieces") << Planchuela() << "2500"
                                      << "enteras"
                                      << "4 de 600 mm, que pesan 2400.000 g"
                                      << "Piezas enteras";
        QTest::newRow("whole spheres") << Datos(Esfera, {"10", "0", "0"}, "7", g, u'.') << "2"
                                       << "enteras"
                                       << "3, que pesan 1.571 g"
                                       << "Esferas enteras";
    }

    // What a screen reader reads of an answer: its whole text with its unit, and what it is,
    // as the label beside it says.
    void lasRespuestasSeLeenEnteras() {
        QFETCH(calculo::DatosCalculo, datos);
        QFETCH(QString, peso);
        QFETCH(QString, respuesta);
        QFETCH(QString, nombre);
        QFETCH(QString, descripcion);
        // The dialog is never shown here: the accessible texts must be right as soon as the weight
        // is typed.
        DialogoLargo dialogo(datos, QStringLiteral("Titanio"), nullptr);
        QTest::keyClicks(&Hijo<QLineEdit>(dialogo, "editPeso"), peso);
        // The interface belongs to Qt's accessibility cache, so the test must not delete it.
        QAccessibleInterface* leida =
            QAccessible::queryAccessibleInterface(&Hijo<QLabel>(dialogo, qPrintable(respuesta)));
        // The name is the whole answer and the description is the text of the label beside it
        // without the colon: "Largo por pieza:" is read as "Largo por pieza".
        QCOMPARE(leida->text(QAccessible::Name), nombre);
        QCOMPARE(leida->text(QAccessible::Description), descripcion);
    }

    // A typed weight changed to a wrong one takes the answer away.
    void unPesoCorregidoCambiaLaRespuesta() {
        DialogoLargo dialogo(Planchuela(), QStringLiteral("Titanio"), nullptr);
        auto& peso = Hijo<QLineEdit>(dialogo, "editPeso");
        QTest::keyClicks(&peso, QStringLiteral("2500"));
        // Largo() gives the number without its unit, while the label reads "2500.000 mm".
        QCOMPARE(dialogo.Largo(), QStringLiteral("2500.000"));
        // The key is added at the end, which makes the text "2500x". The earlier length must not
        // survive in Largo(), in the label or behind the button.
        QTest::keyClicks(&peso, QStringLiteral("x"));
        QCOMPARE(dialogo.Largo(), QString());
        QCOMPARE(Hijo<QLabel>(dialogo, "largo").text(), QString());
        QVERIFY(!Hijo<QPushButton>(dialogo, "botUsar").isEnabled());
    }

    void enterUsaElLargoYEscapeCierra_data() {
        QTest::addColumn<Qt::Key>("tecla");
        QTest::addColumn<int>("resultado");
        // The braces turn the dialog code into an int, because a value must have exactly the type
        // of its column.
        QTest::newRow("Enter") << Qt::Key_Return << int{QDialog::Accepted};
        QTest::newRow("Escape") << Qt::Key_Escape << int{QDialog::Rejected};
    }

    void enterUsaElLargoYEscapeCierra() {
        QFETCH(Qt::Key, tecla);
        QFETCH(int, resultado);
        DialogoLargo dialogo(Planchuela(), QStringLiteral("Titanio"), nullptr);
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        auto& peso = Hijo<QLineEdit>(dialogo, "editPeso");
        // The weight has the focus as the dialog opens, so the user can type at once. Focus is
        // known only in an active window, hence the wait above.
        QCOMPARE(QApplication::focusWidget(), &peso);
        QTest::keyClicks(&peso, QStringLiteral("2500"));
        QTest::keyClick(&peso, tecla);
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(dialogo.result(), resultado);
        // Largo() can still be read after closing, and Escape does not clear it. A caller has to
        // tell the two endings apart by result(), not by an empty length.
        QCOMPARE(dialogo.Largo(), QStringLiteral("2500.000"));
    }

    // With no length answered, Enter does not close the dialog.
    void enterSinLargoNoCierra() {
        // The zero typed below is a number that gives no length (see the row "zero"), so Enter
        // meets a dialog with text in it but nothing to use.
        DialogoLargo dialogo(Planchuela(), QStringLiteral("Titanio"), nullptr);
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        auto& peso = Hijo<QLineEdit>(dialogo, "editPeso");
        QTest::keyClicks(&peso, QStringLiteral("0"));
        QTest::keyClick(&peso, Qt::Key_Return);
        QVERIFY(dialogo.isVisible());
    }
};

// Makes main() with a QApplication and runs the private slots. The .moc file is included after it
// because a class with Q_OBJECT is defined in this .cpp itself.
QTEST_MAIN(PruebaDialogo)
#include "prueba_dialogo.moc"
