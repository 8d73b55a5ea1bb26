// The fixed layout of the main window's form: where each control stands, the labels sized to
// their text, the window and its status bar, fonts and colours, the buttons, the logo, the tab
// order and the names read out to assistive technology.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "aplicacion/terminacion.h"
#include "apoyo.h"
#include "recursos/ajustes.h"

using namespace prueba;

namespace {

// Takes a left edge, a top edge, a width and a height, in the order of QRect's four-integer
// constructor, so the last two are sizes and not a second corner. Positions are relative to the
// parent widget, as QWidget::geometry() reports them for a child.
QRect Geometria(int x, int y, int ancho, int alto) {
    return {x, y, ancho, alto};
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data first fills the table whose
// rows the slot of the same name then reads one at a time. Each test builds its own
// VentanaDePrueba as a local, so no row sees a window that another row changed. Tests that depend
// on the window being on screen, such as focus and resizing, call Muestra() first; those that only
// read properties do without it.
class PruebaDisposicion : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row, also when a check failed
    // and returned early. By then the test's local window has been destroyed, so a top-level
    // widget still listed here has outlived its test.
    void cleanup() {
        aplicacion::ReiniciaTerminacion();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // Each place is relative to the container named in the same row, so the offsets add up. Panel3
    // at (8, 38) inside Panel2 at (8, 8) stands at (16, 46) in the central widget. Moving a
    // control to another parent therefore changes its expected numbers even if it looks unmoved.
    void geometria_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("contenedor");
        QTest::addColumn<QRect>("lugar");
        QTest::newRow("Panel2") << "Panel2"
                                << "centralwidget" << Geometria(8, 8, 329, 90);
        QTest::newRow("Panel3") << "Panel3"
                                << "Panel2" << Geometria(8, 38, 313, 43);
        QTest::newRow("Panel4") << "Panel4"
                                << "centralwidget" << Geometria(344, 8, 201, 90);
        QTest::newRow("Panel5") << "Panel5"
                                << "Panel4" << Geometria(7, 7, 187, 74);
        QTest::newRow("Panel1") << "Panel1"
                                << "centralwidget" << Geometria(8, 104, 329, 113);
        QTest::newRow("Panel6") << "Panel6"
                                << "Panel1" << Geometria(8, 8, 313, 97);
        QTest::newRow("Panel7") << "Panel7"
                                << "centralwidget" << Geometria(344, 104, 201, 81);
        QTest::newRow("Panel9") << "Panel9"
                                << "Panel7" << Geometria(7, 7, 187, 67);
        QTest::newRow("MaterialSel") << "MaterialSel"
                                     << "Panel2" << Geometria(96, 8, 225, 24);
        QTest::newRow("FormaSel") << "FormaSel"
                                  << "Panel5" << Geometria(8, 32, 169, 24);
        QTest::newRow("EditMedida1") << "EditMedida1"
                                     << "Panel6" << Geometria(128, 17, 97, 24);
        QTest::newRow("ComboUnidad1") << "ComboUnidad1"
                                      << "Panel6" << Geometria(232, 16, 73, 24);
        QTest::newRow("EditMedida2") << "EditMedida2"
                                     << "Panel6" << Geometria(128, 41, 97, 24);
        QTest::newRow("ComboUnidad3") << "ComboUnidad3"
                                      << "Panel6" << Geometria(232, 65, 73, 24);
        // The two pipe lists belong to the central widget, yet they lie over the measure rows of
        // Panel6. That panel starts at (8 + 8, 104 + 8) = (16, 112), so EditMedida1 begins at x 16
        // + 128 = 144 and ComboUnidad1 ends at 16 + 232 + 73 = 321. This list covers the same
        // span, 144 to 144 + 177 = 321.
        QTest::newRow("ComboCanio1 on the window")
            << "ComboCanio1"
            << "centralwidget" << Geometria(144, 128, 177, 24);
        QTest::newRow("ComboCanio2 on the window")
            << "ComboCanio2"
            << "centralwidget" << Geometria(144, 152, 177, 24);
        QTest::newRow("EditCantidad") << "EditCantidad"
                                      << "Panel9" << Geometria(42, 35, 97, 24);
        QTest::newRow("lResultado") << "lResultado"
                                    << "centralwidget" << Geometria(128, 246, 162, 23);
        QTest::newRow("ComboUnidadPeso") << "ComboUnidadPeso"
                                         << "centralwidget" << Geometria(296, 246, 73, 24);
        // The four buttons share x 416 and width 129, so they end at 545, the right edge of Panel4
        // and Panel7 (344 + 201).
        QTest::newRow("botCalcular") << "botCalcular"
                                     << "centralwidget" << Geometria(416, 200, 129, 49);
        QTest::newRow("botLimpiar") << "botLimpiar"
                                    << "centralwidget" << Geometria(416, 256, 129, 49);
        QTest::newRow("BitBtn1") << "BitBtn1"
                                 << "centralwidget" << Geometria(416, 312, 129, 33);
        QTest::newRow("BitBtn2") << "BitBtn2"
                                 << "centralwidget" << Geometria(416, 352, 129, 33);
        QTest::newRow("Image1") << "Image1"
                                << "centralwidget" << Geometria(24, 296, 89, 89);
        // Only the name, the container and the top of 3 are compared for this row; the test
        // handles the right edge by itself, because the width of 27 depends on the font in use.
        QTest::newRow("lPesoEsp ends at x 152") << "lPesoEsp"
                                                << "Panel3" << Geometria(152 - 27, 3, 27, 16);
    }

    void geometria() {
        QFETCH(QString, control);
        QFETCH(QString, contenedor);
        QFETCH(QRect, lugar);
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        // The search goes through all descendants, so a control is found at any depth. The next
        // checks then pin down its direct parent, without which the coordinates would have no
        // fixed meaning.
        auto* widget = v.form->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), contenedor);
        if (control == "lPesoEsp") {  // sized to " 7.85": only its right edge and top are fixed
            // QRect::right() is x + width - 1, the last pixel inside, hence the added 1. With x
            // 125 and width 27 it gives 151, and the edge is at 152.
            QCOMPARE(widget->geometry().right() + 1, 152);
            QCOMPARE(widget->y(), lugar.y());
            QVERIFY(widget->width() > 0);
            return;
        }
        QCOMPARE(widget->geometry(), lugar);
        // Enlarging the window moves no control.
        v.form->resize(700, 600);
        QCOMPARE(widget->geometry(), lugar);
    }

    void etiquetasQueSeAjustanAlTexto_data() {
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QPoint>("esquina");
        QTest::newRow("Label4") << "Label4" << QPoint(15, 9);
        QTest::newRow("Label9") << "Label9" << QPoint(24, 246);
        QTest::newRow("Label11") << "Label11" << QPoint(128, 312);
        QTest::newRow("Label15") << "Label15" << QPoint(128, 330);
        QTest::newRow("Propaganda, empty at first") << "Propaganda" << QPoint(128, 368);
        QTest::newRow("Label12") << "Label12" << QPoint(24, 397);
        QTest::newRow("Label17") << "Label17" << QPoint(253, 397);
        QTest::newRow("lUNS") << "lUNS" << QPoint(48, 22);
    }

    // Only the top left corner is fixed here; the width is checked against the text as measured in
    // the label's own font, so the test holds whichever font the machine supplies.
    void etiquetasQueSeAjustanAlTexto() {
        QFETCH(QString, etiqueta);
        QFETCH(QPoint, esquina);
        VentanaDePrueba v;
        auto* label = v.form->findChild<QLabel*>(etiqueta);
        QVERIFY(label);
        QCOMPARE(label->pos(), esquina);
        // An empty label, as Propaganda is at first, counts as 0 wide, so its width may be 0 to 2
        // pixels.
        const int anchoDelTexto =
            label->text().isEmpty() ? 0 : label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY(label->width() >= anchoDelTexto);
        // The two pixels of slack allow for rounding or a small margin, while a label left at a
        // fixed, wider size still fails.
        QVERIFY(label->width() <= anchoDelTexto + 2);
        // With plain text, characters such as < are shown as they are; the automatic format could
        // take a text for rich text and lay it out differently.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    void ventanaYBarraDeEstado() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        QCOMPARE(v.form->windowTitle(), QStringLiteral("Quarvanti S.A. - Tarelmo"));
        QCOMPARE(v.form->size(), QSize(552, 441));
        // The search is used instead of QMainWindow::menuBar(), which would create an empty menu
        // bar when there is none.
        QVERIFY(!v.form->findChild<QMenuBar*>());
        auto& barra = v.Hijo<QStatusBar>("StatusBar1");
        // The bar takes the bottom 25 pixels: 441 - 25 = 416, which is also the height left to the
        // central widget below.
        QCOMPARE(barra.geometry(), Geometria(0, 416, 552, 25));
        QVERIFY(barra.isSizeGripEnabled());
        QCOMPARE(v.form->centralWidget()->geometry(), Geometria(0, 0, 552, 416));
        v.form->resize(700, 600);
        // The main window's own layout moves the bar, and the new size may only arrive once events
        // are processed, so the comparison is retried until it holds or times out. The bar keeps
        // its height and spans the new width: 600 - 25 = 575.
        QTRY_COMPARE(barra.geometry(), Geometria(0, 575, 700, 25));
        QCOMPARE(v.form->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(v.Hijo<QLabel>("Label12").text(), QString::fromUtf8(ajustes::LineaTelefono));
        // The label carries one leading space before the address, and that space is part of the
        // expected text.
        QCOMPARE(v.Hijo<QLabel>("Label17").text(),
                 u' ' + QString::fromUtf8(ajustes::DireccionCorreo));
    }

    void letrasYColores_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("familia");
        QTest::addColumn<int>("pixeles");
        QTest::addColumn<bool>("negrita");
        QTest::addColumn<QColor>("fondo");
        QTest::addColumn<QColor>("letra");
        const QColor celeste(166, 202, 240);
        const QColor plateado(192, 192, 192);
        // The cells must have exactly the type of their column, so the named colours are wrapped
        // in QColor; a bare Qt::black is an enum value and Qt Test would reject it.
        QTest::newRow("Label4 on a panel")
            << "Label4"
            << "MS Sans Serif" << 16 << true << celeste << QColor(Qt::black);
        QTest::newRow("Label3") << "Label3"
                                << "MS Sans Serif" << 13 << false << celeste << QColor(Qt::black);
        QTest::newRow("Label9") << "Label9"
                                << "MS Sans Serif" << 18 << true << plateado << QColor(Qt::black);
        QTest::newRow("lResultado white")
            << "lResultado"
            << "MS Sans Serif" << 19 << true << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("Label11 white on silver")
            << "Label11"
            << "MS Sans Serif" << 13 << true << plateado << QColor(Qt::white);
        QTest::newRow("Propaganda")
            << "Propaganda"
            << "MS Sans Serif" << 13 << true << plateado << QColor(Qt::white);
        QTest::newRow("Label12") << "Label12"
                                 << "MS Sans Serif" << 11 << false << plateado << QColor(Qt::white);
        QTest::newRow("Panel6") << "Panel6"
                                << "MS Sans Serif" << 11 << false << celeste << QColor(Qt::black);
    }

    void letrasYColores() {
        QFETCH(QString, control);
        QFETCH(QString, familia);
        QFETCH(int, pixeles);
        QFETCH(bool, negrita);
        QFETCH(QColor, fondo);
        QFETCH(QColor, letra);
        VentanaDePrueba v;
        auto* widget = v.form->findChild<QWidget*>(control);
        QVERIFY(widget);
        // QFont::family() returns the family that was asked for, not the one the system
        // substitutes, so this passes on machines without that font.
        QCOMPARE(widget->font().family(), familia);
        // pixelSize() is -1 for a font set in points, so the size has to be given in pixels. That
        // keeps the text the same size at any screen resolution and in step with the fixed
        // geometry.
        QCOMPARE(widget->font().pixelSize(), pixeles);
        QCOMPARE(widget->font().bold(), negrita);
        QCOMPARE(widget->palette().color(QPalette::Window), fondo);
        QCOMPARE(widget->palette().color(QPalette::WindowText), letra);
        // A child widget does not paint its palette's Window colour unless this is set; without it
        // the background colour checked above could be right and still not appear.
        QVERIFY(widget->autoFillBackground());
    }

    void botones_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("pixeles");
        // The texts include the ampersand, which marks the Alt shortcut letter, so changing a
        // shortcut changes the expected text too.
        QTest::newRow("botCalcular") << "botCalcular"
                                     << "&Calcular" << 16;
        QTest::newRow("botLimpiar") << "botLimpiar"
                                    << "&Borrar" << 16;
        QTest::newRow("BitBtn1") << "BitBtn1"
                                 << "&Importante" << 13;
        QTest::newRow("BitBtn2") << "BitBtn2"
                                 << "&Salir" << 13;
    }

    void botones() {
        QFETCH(QString, boton);
        QFETCH(QString, texto);
        QFETCH(int, pixeles);
        VentanaDePrueba v;
        auto* pulsador = v.form->findChild<QPushButton*>(boton);
        QVERIFY(pulsador);
        QCOMPARE(pulsador->text(), texto);
        QCOMPARE(pulsador->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(pulsador->font().pixelSize(), pixeles);
        QVERIFY(pulsador->font().bold());
        // Enter is the window's own rule; only "&Calcular" is drawn as the default button.
        QVERIFY(!pulsador->autoDefault());
        // True is expected in one row and false in the other three, so a second default button
        // fails as surely as a missing one.
        QCOMPARE(pulsador->isDefault(), boton == QStringLiteral("botCalcular"));
        // The glyph, and a greyed form of it for the disabled state.
        const QImage normal = pulsador->icon().pixmap(20, QIcon::Normal).toImage();
        const QImage gris = pulsador->icon().pixmap(20, QIcon::Disabled).toImage();
        QVERIFY(!normal.isNull());
        // The normal glyph must have some colour. If it were grey already, the next check would
        // pass with no greying done for the disabled state.
        QVERIFY(!normal.isGrayscale());
        QVERIFY(gris.isGrayscale());
    }

    // The image is first read straight from the resources compiled into the program: a missing or
    // unreadable one gives a null image of size 0 by 0 and fails on the size, before the label is
    // examined.
    void logo() {
        const QImage logo(QStringLiteral(":/recursos/logo.png"));
        QCOMPARE(logo.size(), QSize(158, 160));
        QVERIFY(!logo.hasAlphaChannel());
        VentanaDePrueba v;
        auto& imagen = v.Hijo<QLabel>("Image1");
        // The label is 89 by 89 while its pixmap keeps the full 158 by 160, so without scaled
        // contents only part of the logo would be seen.
        QVERIFY(imagen.hasScaledContents());
        QCOMPARE(imagen.pixmap().size(), QSize(158, 160));
    }

    void ordenDeTabulacion_data() {
        QTest::addColumn<int>("forma");
        QTest::addColumn<QStringList>("orden");
        // The part of the cycle common to all shapes. It ends with MaterialSel, where the test
        // puts the focus at the start, so each row describes one full turn: 7 + 7 = 14 steps for
        // the first row, 5 + 7 = 12 for the second and 3 + 7 = 10 for the third.
        const QStringList despues{"EditCantidad", "ComboUnidadPeso", "botCalcular", "botLimpiar",
                                  "BitBtn1",      "BitBtn2",         "MaterialSel"};
        QTest::newRow("Tubo: the three measure rows")
            << 11
            << QStringList{"FormaSel",     "EditMedida1", "ComboUnidad1", "EditMedida2",
                           "ComboUnidad2", "EditMedida3", "ComboUnidad3"} +
                   despues;
        QTest::newRow("Caño Estandard: pipe lists before row 3")
            << 7
            << QStringList{"FormaSel", "ComboCanio1", "ComboCanio2", "EditMedida3",
                           "ComboUnidad3"} +
                   despues;
        QTest::newRow("Esfera: row 1 only")
            << 10 << QStringList{"FormaSel", "EditMedida1", "ComboUnidad1"} + despues;
    }

    void ordenDeTabulacion() {
        QFETCH(int, forma);
        QFETCH(QStringList, orden);
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        Elige(v.Hijo<QComboBox>("FormaSel"), forma);
        // The focus is set after the shape is chosen, so that the choice cannot move the starting
        // point. The first Tab then has to reach FormaSel.
        v.Hijo<QComboBox>("MaterialSel").setFocus();
        QStringList visitados;
        for (int paso = 0; paso < orden.size(); ++paso) {
            // The key goes to the native window, and Qt passes it on to whichever widget has the
            // focus, as with a real keyboard. The window handle exists because the window has been
            // shown.
            QTest::keyClick(v.form->windowHandle(), Qt::Key_Tab);
            visitados.append(QApplication::focusWidget()->objectName());
        }
        // The whole route is compared at the end, so a failure reports the first step that
        // differs.
        QCOMPARE(visitados, orden);
    }

    // Every control that takes the focus has a name: its own (lists, the piece count), the
    // caption beside it (measure entries) or its caption (buttons). Value labels read out their
    // value and are described by the caption beside them.
    void accesibilidad() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        // Returns what assistive technology would be given for a control. Qt keeps and owns these
        // interfaces, so they must not be deleted here.
        const auto interfaz = [&](const char* control) {
            return QAccessible::queryAccessibleInterface(
                v.form->findChild<QWidget*>(QString::fromLatin1(control)));
        };
        // accessibleName() reads only the name set on the widget itself. The checks through
        // interfaz ask for the final answer, which may instead come from a caption tied to the
        // control or from its own text.
        QCOMPARE(v.Hijo<QComboBox>("MaterialSel").accessibleName(), QStringLiteral("Material"));
        QCOMPARE(v.Hijo<QComboBox>("FormaSel").accessibleName(), QStringLiteral("Forma"));
        QCOMPARE(v.Hijo<QComboBox>("ComboCanio2").accessibleName(),
                 QStringLiteral("Cédula (Sch.)"));
        QCOMPARE(v.Hijo<QLineEdit>("EditCantidad").accessibleName(),
                 QStringLiteral("Cantidad de Piezas"));
        QCOMPARE(v.Hijo<QLabel>("Image1").accessibleName(), QStringLiteral("Quarvanti S.A."));
        QCOMPARE(interfaz("EditMedida1")->text(QAccessible::Name), QStringLiteral("Diámetro"));
        QCOMPARE(interfaz("EditMedida3")->text(QAccessible::Name), QStringLiteral("Largo"));
        // The button's text is "&Calcular"; the accessible name drops the ampersand.
        QCOMPARE(interfaz("botCalcular")->text(QAccessible::Name), QStringLiteral("Calcular"));
        QCOMPARE(interfaz("lPesoEsp")->text(QAccessible::Name), QStringLiteral(" 7.85"));
        QCOMPARE(interfaz("lPesoEsp")->text(QAccessible::Description),
                 QStringLiteral("Peso Específico"));
        QCOMPARE(interfaz("lUNS")->text(QAccessible::Name), QStringLiteral("S30400"));
        QCOMPARE(interfaz("lResultado")->text(QAccessible::Description),
                 QStringLiteral("Peso Total"));
        // Covers the lists with no exact name checked above, such as ComboUnidad2; the object name
        // in the message tells which one failed.
        for (auto* lista : v.form->findChildren<QComboBox*>()) {
            QVERIFY2(!lista->accessibleName().isEmpty(), qPrintable(lista->objectName()));
        }
    }

    // A list's name on Linux is its entry, and a label's its text: each list and the result are
    // labelled, unseen, with what they are, and a unit list with its dimension as the shape
    // changes.
    void listasYResultadoRotulados() {
        VentanaDePrueba v;
        QVERIFY(v.Muestra());
        // Follows the Label relation from a control to the widget that labels it and returns that
        // widget's name. With no such relation it returns an empty string, so a missing label
        // shows up as a failed comparison and not as a crash.
        const auto rotulo = [&](const char* control) {
            QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(
                v.form->findChild<QWidget*>(QString::fromLatin1(control)));
            const auto rotulos = interfaz->relations(QAccessible::Label);
            return rotulos.isEmpty() ? QString() : rotulos.first().first->text(QAccessible::Name);
        };
        QCOMPARE(rotulo("MaterialSel"), QStringLiteral("Material"));
        QCOMPARE(rotulo("FormaSel"), QStringLiteral("Forma"));
        QCOMPARE(rotulo("ComboUnidad1"), QStringLiteral("Unidad del diámetro"));
        QCOMPARE(rotulo("ComboUnidad3"), QStringLiteral("Unidad del largo"));
        QCOMPARE(rotulo("ComboUnidadPeso"), QStringLiteral("Unidad del resultado"));
        QCOMPARE(rotulo("lResultado"), QStringLiteral("Peso total"));
        auto& forma = v.Hijo<QComboBox>("FormaSel");
        forma.setCurrentIndex(forma.findText(QStringLiteral("Barra Hexagonal")));
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex(),
        // so the signal is sent by hand. The index is set first, so that the list and the signal
        // agree on the new shape.
        emit forma.activated(forma.currentIndex());
        QCOMPARE(rotulo("ComboUnidad1"), QStringLiteral("Unidad de la distancia entre caras"));
        // The unit list's own name must change along with the unseen label, since either may be
        // the one read out.
        QCOMPARE(v.Hijo<QComboBox>("ComboUnidad1").accessibleName(),
                 QStringLiteral("Unidad de la distancia entre caras"));
        // The labels never show.
        for (QLabel* etiqueta : v.form->findChildren<QLabel*>()) {
            // Reads as: if the text is "Peso total", the label is hidden. The comparison is
            // case-sensitive, so "Peso Total", the description expected for lResultado in
            // accesibilidad(), does not count as the unseen label.
            QVERIFY(etiqueta->text() != QStringLiteral("Peso total") || !etiqueta->isVisible());
        }
    }
};

// Supplies main() with a QApplication, which widgets need, and runs the class. The moc output is
// included after it because a Q_OBJECT class defined in a .cpp file needs its generated code in
// the same translation unit.
QTEST_MAIN(PruebaDisposicion)
#include "prueba_disposicion.moc"
