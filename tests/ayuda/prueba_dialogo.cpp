/*
 * Exercises the about dialog: its texts, layout, font, keyboard handling, memory figure and the
 * licence it loads from licencia.txt in the current folder. init() moves the process into a
 * temporary folder and writes a short licence there; cleanup() undoes that together with the other
 * process-wide state the tests change. Many tests build a TAboutBox directly and look up its
 * controls by object name. Those that open it through MuestraAyuda(), which blocks until the
 * dialog closes, answer the windows from a timer in ResponderModales().
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "aplicacion/etiquetaentera.h"
#include "aplicacion/terminacion.h"
#include "ayuda/ayuda.h"
#include "navegador.h"
#include "recursos/ajustes.h"
#include "sistema/sistema.h"
#include "wine.h"

using ayuda::TAboutBox;

namespace {

// Writes to a relative name, so init() must have switched to the temporary folder first.
// Truncating lets a shorter licence replace a longer one completely. A failed check marks the test
// as failed but returns from this helper alone; the caller carries on.
void EscribeLicencia(const QByteArray& bytes) {
    QFile archivo("licencia.txt");
    QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(archivo.write(bytes), bytes.size());
}

// Searches all descendants by object name. A control that is missing or of another type ends the
// run through qFatal, so callers use the result without a null check.
template <typename Control>
Control* Busca(const QWidget& dialogo, const char* nombre) {
    auto* control = dialogo.findChild<Control*>(nombre);
    if (control == nullptr) {
        qFatal("control %s missing", nombre);
    }
    return control;
}

QString Memo(const QWidget& dialogo) {
    return Busca<QPlainTextEdit>(dialogo, "Memo1")->toPlainText();
}

// Runs `respuesta` on each modal window that opens while `accion` runs, and closes the window
// if `respuesta` left it open, so a failed check never leaves the test waiting.
void ResponderModales(const std::function<void()>& accion,
                      const std::function<void(QWidget*)>& respuesta) {
    // The timer ticks in the nested loop that a modal window runs, so the answer can be given
    // while accion() is still blocked. It is local and stops when this function returns.
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, &vigia, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // The window is used again on the next line, so respuesta may close it but must not
            // delete it.
            respuesta(modal);
            modal->close();
        }
    });
    vigia.start();
    accion();
}

}  // namespace

class PruebaDialogo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void marcoYTextos();
    void lugares_data();
    void lugares();
    void todosConLaMismaLetra();
    void abreCentradoConElFocoEnOK();
    void enterCierraConOK();
    void escapeNoCierra_data();
    void escapeNoCierra();
    void clicEnElLogoAbreLaWeb();
    void memoriaSegunLaConfiguracionRegional();
    void cifraDeMemoria_data();
    void cifraDeMemoria();
    void textoDeLicencia_data();
    void textoDeLicencia();
    void lineasLargas_data();
    void lineasLargas();
    void cadaAperturaLeeLaLicencia();
    void licenciaFaltante();
    void licenciaFaltanteCierraSinMostrarElDialogo();

private:
    // Set in init() before the folder is changed, and needed by cleanup() to go back.
    QString carpetaOriginal;
    // One folder serves all tests of the run, which is why cleanup() removes the licence file. It
    // is deleted along with this object; Windows refuses to delete a folder that is still the
    // current one, another reason to leave it after each test.
    QTemporaryDir carpeta;
};

void PruebaDialogo::initTestCase() {
    // The face the program draws its windows in where "MS Sans Serif" is missing.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

void PruebaDialogo::init() {
    QVERIFY(carpeta.isValid());
    carpetaOriginal = QDir::currentPath();
    QVERIFY(QDir::setCurrent(carpeta.path()));
    EscribeLicencia("Condiciones de uso\r\n");
}

void PruebaDialogo::cleanup() {
    QFile::remove("licencia.txt");
    QDir::setCurrent(carpetaOriginal);
    // memoriaSegunLaConfiguracionRegional() changes the default locale, which would otherwise
    // alter how later tests format numbers.
    QLocale::setDefault(QLocale::system());
    // The tests with a missing licence leave a termination request behind, and textoDeLicencia()
    // checks that there is none.
    aplicacion::ReiniciaTerminacion();
    for (QWidget* abierta : QApplication::topLevelWidgets()) {
        QVERIFY2(qobject_cast<TAboutBox*>(abierta) == nullptr, "a dialog was left behind");
    }
}

void PruebaDialogo::marcoYTextos() {
    TAboutBox dialogo;
    QCOMPARE(dialogo.objectName(), "AboutBox");
    QCOMPARE(dialogo.windowTitle(), "Información");
    QCOMPARE(dialogo.size(), QSize(298, 341));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    QCOMPARE(dialogo.minimumSize(), QSize(298, 341));
    QCOMPARE(dialogo.maximumSize(), QSize(298, 341));
    const Qt::WindowFlags marco = dialogo.windowFlags();
    QVERIFY(marco.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!marco.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!marco.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!marco.testFlag(Qt::WindowContextHelpButtonHint));

    QCOMPARE(Busca<QLabel>(dialogo, "ProductName")->text(), "Tarelmo");
    QCOMPARE(Busca<QLabel>(dialogo, "Version")->text(), "1.5");
    QCOMPARE(Busca<QLabel>(dialogo, "Copyright")->text(),
             QString::fromUtf8(ajustes::LineaCopyright));
    QCOMPARE(Busca<QLabel>(dialogo, "Label3")->text(), "Memoria Disponible para Windows:");
    // The expected text is formatted from a fresh reading of the running system, so the check
    // holds on any machine. The format itself is tested with fixed values in prueba_lineas.cpp.
    QCOMPARE(Busca<QLabel>(dialogo, "OS")->text(),
             ayuda::LineaSistema(sistema::LeeVersionSistema()));
    QVERIFY(!Busca<QLabel>(dialogo, "Image1")->pixmap().isNull());
    QVERIFY(Busca<QLabel>(dialogo, "Image1")->hasScaledContents());

    auto* memo = Busca<QPlainTextEdit>(dialogo, "Memo1");
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->toolTip(), "Licencia de Uso");
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The Tab key has to pass over the memo; a click may still put the focus there, a case
    // escapeNoCierra() covers.
    QVERIFY(!(memo->focusPolicy() & Qt::TabFocus));

    auto* ok = Busca<QPushButton>(dialogo, "OKButton");
    QCOMPARE(ok->text(), "OK");
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->toolTip(), "Pulse para continuar con el cálculo");
}

void PruebaDialogo::lugares_data() {
    // An invalid size stands for a label that takes the size of its text.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("esquina");
    QTest::addColumn<QSize>("medida");
    QTest::newRow("Panel1") << "Panel1" << QPoint(8, 8) << QSize(281, 289);
    QTest::newRow("Image1") << "Image1" << QPoint(10, 10) << QSize(63, 63);
    QTest::newRow("ProductName") << "ProductName" << QPoint(88, 16) << QSize();
    QTest::newRow("Version") << "Version" << QPoint(88, 32) << QSize();
    QTest::newRow("Copyright") << "Copyright" << QPoint(88, 56) << QSize();
    QTest::newRow("Memo1") << "Memo1" << QPoint(16, 88) << QSize(249, 129);
    // 14 + 251 = 265, the same as 16 + 249 for Memo1 above and the x where cifraDeMemoria()
    // expects the memory figure to end. Changing one of them breaks the common right edge.
    QTest::newRow("Bevel1") << "Bevel1" << QPoint(14, 230) << QSize(251, 2);
    QTest::newRow("OS") << "OS" << QPoint(22, 239) << QSize();
    QTest::newRow("Label3") << "Label3" << QPoint(22, 256) << QSize();
    QTest::newRow("OKButton") << "OKButton" << QPoint(207, 308) << QSize(75, 25);
}

void PruebaDialogo::lugares() {
    QFETCH(QString, control);
    QFETCH(QPoint, esquina);
    QFETCH(QSize, medida);
    TAboutBox dialogo;
    const QWidget* elegido = Busca<QWidget>(dialogo, control.toLatin1().constData());
    QCOMPARE(elegido->pos(), esquina);
    // A default QSize is (-1, -1) and so not valid, which selects the comparison with the label's
    // own size hint.
    QCOMPARE(elegido->size(), medida.isValid() ? medida : elegido->sizeHint());
}

void PruebaDialogo::todosConLaMismaLetra() {
    TAboutBox dialogo;
    const auto controles = dialogo.findChildren<QWidget*>();
    // Without this check an empty list would let the loop below pass without testing anything.
    QVERIFY(!controles.isEmpty());
    for (const QWidget* control : controles) {
        // family() returns the name that was asked for, not the substitute that is drawn, so this
        // holds where the font is missing.
        QCOMPARE(control->font().family(), "MS Sans Serif");
        // pixelSize() is -1 for a font set in points, so the size has to be given in pixels.
        QCOMPARE(control->font().pixelSize(), 11);
    }
}

void PruebaDialogo::abreCentradoConElFocoEnOK() {
    if (pruebas::BajoWine()) {
        QSKIP("Wine on a bare X display places a new window itself");
    }
    TAboutBox dialogo;
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    // Centred on the screen, give or take the window frame, unknown until the window shows.
    const QPoint desvio =
        dialogo.frameGeometry().center() - dialogo.screen()->availableGeometry().center();
    // The difference between the two widths is the frame's total thickness. With borders of 4
    // pixels on both sides, the centre may be off by up to 8.
    QVERIFY(qAbs(desvio.x()) <= dialogo.frameGeometry().width() - dialogo.width());
    QVERIFY(qAbs(desvio.y()) <= dialogo.frameGeometry().height() - dialogo.height());
    QCOMPARE(dialogo.focusWidget(), Busca<QPushButton>(dialogo, "OKButton"));
}

void PruebaDialogo::enterCierraConOK() {
    TAboutBox dialogo;
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    // The key goes to whichever control has the focus when the dialog opens, so this also depends
    // on the focus starting somewhere that lets Enter reach OK.
    QTest::keyClick(dialogo.focusWidget(), Qt::Key_Return);
    QVERIFY(!dialogo.isVisible());
    QCOMPARE(dialogo.result(), QDialog::Accepted);
}

void PruebaDialogo::escapeNoCierra_data() {
    QTest::addColumn<QString>("enfocado");
    QTest::newRow("focus on OK") << "OKButton";
    QTest::newRow("focus in the clicked memo") << "Memo1";
}

void PruebaDialogo::escapeNoCierra() {
    QFETCH(QString, enfocado);
    TAboutBox dialogo;
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    // Sets the focus with the reason a click would give, since Tab does not reach the memo. Escape
    // must then be ignored from either place.
    Busca<QWidget>(dialogo, enfocado.toLatin1().constData())->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(dialogo.focusWidget(), Qt::Key_Escape);
    QVERIFY(dialogo.isVisible());
    // The close box still closes it, as Cancel.
    dialogo.close();
    QVERIFY(!dialogo.isVisible());
    QCOMPARE(dialogo.result(), QDialog::Rejected);
}

void PruebaDialogo::clicEnElLogoAbreLaWeb() {
    // Must exist before the click, because the opened address is read from its list.
    prueba::Navegador navegador;
    TAboutBox dialogo;
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    QTest::mouseClick(Busca<QLabel>(dialogo, "Image1"), Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(navegador.abiertas.size(), 1);
    QCOMPARE(navegador.abiertas[0].toString(), QString::fromUtf8(ajustes::DireccionWeb));
    QVERIFY(dialogo.isVisible());
}

void PruebaDialogo::memoriaSegunLaConfiguracionRegional() {
    // Set before the dialog is built, since the label's text is compared as the constructor left
    // it. German groups digits with full stops, so a fixed English format would show up here.
    QLocale::setDefault(QLocale("de_DE"));
    TAboutBox dialogo;
    QCOMPARE(Busca<QLabel>(dialogo, "PhysMem")->text(),
             ayuda::LineaMemoria(sistema::MemoriaFisicaTotal(), QLocale("de_DE")));
}

void PruebaDialogo::cifraDeMemoria_data() {
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<bool>("reducida");
    // 512 MB is 524,288 KB, six digits. 24 GB is 25,165,824 KB and 1 TB is 1,073,741,824 KB, too
    // wide for the space beside the caption at full size.
    QTest::newRow("512 MB in the dialog's font") << (quint64(512) << 20) << false;
    QTest::newRow("24 GB drawn smaller") << (quint64(24) << 30) << true;
    QTest::newRow("1 TB drawn smaller") << (quint64(1) << 40) << true;
}

// The figure ends at x = 265 and keeps at least a blank's width from its caption, whatever its
// length: one too long for that span is drawn in a smaller size of the dialog's font.
void PruebaDialogo::cifraDeMemoria() {
    QFETCH(quint64, bytes);
    QFETCH(bool, reducida);
    TAboutBox dialogo;
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    const auto* rotulo = Busca<QLabel>(dialogo, "Label3");
    auto* memoria = Busca<aplicacion::EtiquetaEntera>(dialogo, "PhysMem");
    // The text is replaced after the dialog is shown, so the label has to work out its place and
    // font size again.
    memoria->setText(ayuda::LineaMemoria(bytes, QLocale()));

    QCOMPARE(memoria->y(), 256);
    QCOMPARE(memoria->x() + memoria->width(), 265);
    QVERIFY(memoria->alignment().testFlag(Qt::AlignRight));
    const int blanco = dialogo.fontMetrics().horizontalAdvance(QLatin1Char(' '));
    QVERIFY(memoria->x() >= rotulo->x() + rotulo->width() + blanco);
    const QFont letra = memoria->LetraVisible();
    // Measured in the font that is really drawn: a figure cut off at the edge would fail here.
    QVERIFY(QFontMetrics(letra).horizontalAdvance(memoria->text()) <= memoria->width());
    // The drawn font may differ from the dialog's in the rows marked as smaller and nowhere else,
    // so a figure that fits must not be shrunk.
    QCOMPARE(letra != dialogo.font(), reducida);
}

void PruebaDialogo::textoDeLicencia_data() {
    QTest::addColumn<QByteArray>("archivo");
    QTest::addColumn<QString>("memo");
    // In the memo every line ends with a break, even a last line that has none in the file. An
    // empty file counts as one empty line.
    QTest::newRow("empty file gives one empty line") << QByteArray() << "\n";
    QTest::newRow("CR LF lines show once each") << QByteArray("uno\r\ndos\r\n") << "uno\ndos\n";
    QTest::newRow("last line without a break") << QByteArray("uno\r\ndos") << "uno\ndos\n";
    QTest::newRow("bare LF lines") << QByteArray("uno\ndos\n") << "uno\ndos\n";
    QTest::newRow("empty lines at the end kept") << QByteArray("uno\n\n\n") << "uno\n\n\n";
    // A CR without LF neither breaks the line nor shows, so the text on its two sides joins up.
    QTest::newRow("lone CR dropped") << QByteArray("u\rno\r\n") << "uno\n";
    // Byte E1 is á in the Windows Western code page; read as UTF-8 it would be invalid. The escape
    // ends before the l, which is not a hexadecimal digit.
    QTest::newRow("ANSI accents") << QByteArray("Licencia de c\xe1lculo\r\n")
                                  << "Licencia de cálculo\n";
    // Everything from byte 1A on is dropped, the rest of that line included, and the cut line
    // still gets its break.
    QTest::newRow("Ctrl-Z ends the text") << QByteArray("uno\r\ndos\x1atres\r\n") << "uno\ndos\n";
    QTest::newRow("long line kept whole") << QByteArray(1000, 'x') << QString(1000, 'x') + "\n";
}

void PruebaDialogo::textoDeLicencia() {
    QFETCH(QByteArray, archivo);
    QFETCH(QString, memo);
    EscribeLicencia(archivo);
    TAboutBox dialogo;
    QCOMPARE(Memo(dialogo), memo);
    // The empty piece after the last break is a block too: "uno\ndos\n" has two breaks and three
    // blocks.
    QCOMPARE(Busca<QPlainTextEdit>(dialogo, "Memo1")->blockCount(), memo.count('\n') + 1);
    QVERIFY(!aplicacion::TerminacionSolicitada());
}

void PruebaDialogo::lineasLargas_data() {
    QTest::addColumn<QByteArray>("linea");
    QTest::addColumn<int>("parrafos");
    QTest::addColumn<char>("finDeCorte");
    // The phrase with its blank is 19 characters long, and 5300 times 19 is 100,700.
    const QByteArray palabras = QByteArray("Condiciones de uso ").repeated(5300);
    QTest::newRow("100,000 characters without a break cut at the limit")
        << QByteArray(100000, 'x') << 10 << 'x';
    // 526 phrases fill 9,994 characters, and the next blank would come at 10,006, over the limit.
    // Each cut piece is therefore 9,994 long; ten of them make 99,940, and the remaining 760 form
    // the eleventh.
    QTest::newRow("100,700 characters of words cut after a blank") << palabras << 11 << ' ';
    // Exactly 526 phrases, which stay under the limit, so there is no cut.
    QTest::newRow("9,994 characters of words stay one line") << palabras.left(9994) << 1 << ' ';
}

// The memo lays out only the lines in view, so a line longer than 10,000 characters shows as
// lines of at most that many: Qt would otherwise lay out the whole line at once, and a long
// one with no place to break took minutes. Every character of the file still shows, in order.
void PruebaDialogo::lineasLargas() {
    QFETCH(QByteArray, linea);
    QFETCH(int, parrafos);
    QFETCH(char, finDeCorte);
    EscribeLicencia(linea);
    TAboutBox dialogo;
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    const auto* memo = Busca<QPlainTextEdit>(dialogo, "Memo1");
    // Breaking anywhere when no word boundary fits keeps a long run of x visible, as the memo has
    // no horizontal scroll bar.
    QCOMPARE(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lineas = memo->toPlainText().split(u'\n');
    QCOMPARE(lineas.takeLast(), QString());  // the line end the file's line gets in the memo
    QCOMPARE(lineas.size(), parrafos);
    // The last piece is left out because it ends where the file's line ends, not at a cut.
    for (const QString& parte : lineas.first(parrafos - 1)) {
        QCOMPARE(parte.size() <= 10000, true);
        QCOMPARE(parte.back(), QLatin1Char(finDeCorte));
    }
    // Joined without separators, the pieces must give back the file's line, so a cut neither drops
    // the blank nor adds a character.
    QCOMPARE(lineas.join(QString()), QString::fromLatin1(linea));
}

void PruebaDialogo::cadaAperturaLeeLaLicencia() {
    QStringList vistos;
    const auto leeYCierra = [&vistos](QWidget* modal) {
        if (auto* dialogo = qobject_cast<TAboutBox*>(modal)) {
            // The text is copied before OK is clicked, because the dialog need not outlive the
            // call that opened it.
            vistos.append(Memo(*dialogo));
            Busca<QPushButton>(*dialogo, "OKButton")->click();
        }
    };
    ResponderModales(ayuda::MuestraAyuda, leeYCierra);
    // Rewritten between the two openings: the second must show the new text, so nothing may be
    // kept from the first reading.
    EscribeLicencia("Nuevas condiciones\r\n");
    ResponderModales(ayuda::MuestraAyuda, leeYCierra);
    QCOMPARE(vistos, QStringList({"Condiciones de uso\n", "Nuevas condiciones\n"}));
}

void PruebaDialogo::licenciaFaltante() {
    QFile::remove("licencia.txt");
    QWidget principal;
    int cajas = 0;
    bool dialogoVisible = false;
    QString texto, titulo;
    const auto respondeCaja = [&](QWidget* modal) {
        if (auto* caja = qobject_cast<QMessageBox*>(modal)) {
            ++cajas;
            texto = caja->text();
            titulo = caja->windowTitle();
            // A failed check in here leaves just this function; ResponderModales() then closes the
            // box, so the test ends instead of waiting.
            QCOMPARE(caja->standardButtons(), QMessageBox::Ok);
            QCOMPARE(caja->icon(), QMessageBox::NoIcon);
            QCOMPARE(caja->parentWidget(), &principal);
            for (const QWidget* abierta : QApplication::topLevelWidgets()) {
                dialogoVisible |= qobject_cast<const TAboutBox*>(abierta) && abierta->isVisible();
            }
            caja->button(QMessageBox::Ok)->click();
        }
    };
    // Declared after principal, its parent, and so destroyed first. In the opposite order
    // principal would delete the dialog and the unique_ptr would delete it a second time.
    std::unique_ptr<TAboutBox> dialogo;
    // The error box opens inside the constructor, so the construction itself has to run under
    // ResponderModales(). The pointer is still null while the box is answered.
    ResponderModales([&] { dialogo = std::make_unique<TAboutBox>(&principal); }, respondeCaja);
    QCOMPARE(cajas, 1);
    QVERIFY2(!dialogoVisible, "the box comes before the dialog is shown");
    QCOMPARE(texto, "Error al cargar la licencia");
    QCOMPARE(titulo, "ERROR DEL SISTEMA");
    // This notice stands alone, without the break that ends the lines read from a file.
    QCOMPARE(Memo(*dialogo), "No se pudo cargar la licencia.");
    QVERIFY(aplicacion::TerminacionSolicitada());
}

void PruebaDialogo::licenciaFaltanteCierraSinMostrarElDialogo() {
    QFile::remove("licencia.txt");
    int cajas = 0;
    int dialogos = 0;
    ResponderModales(ayuda::MuestraAyuda, [&](QWidget* modal) {
        if (auto* caja = qobject_cast<QMessageBox*>(modal)) {
            ++cajas;
            caja->button(QMessageBox::Ok)->click();
        } else {
            // Any modal window that is not a message box counts here, so the dialog would be
            // noticed even if it opened briefly; ResponderModales() then closes it.
            ++dialogos;
        }
    });
    QCOMPARE(cajas, 1);
    QCOMPARE(dialogos, 0);
    QVERIFY(aplicacion::TerminacionSolicitada());
}

QTEST_MAIN(PruebaDialogo)
#include "prueba_dialogo.moc"
