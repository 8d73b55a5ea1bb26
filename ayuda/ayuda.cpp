#include "ayuda/ayuda.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStringView>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "aplicacion/mensajes.h"
#include "aplicacion/terminacion.h"
#include "avisos/enlaces.h"
#include "catalogos/lineas.h"
#include "recursos/ajustes.h"
#include "ui_ayuda.h"

namespace ayuda {
namespace {

// Where the memory figure ends, whatever its length.
constexpr int BordeDerechoMemoria = 265;

// Gives `cifra` the line of `rotulo` from a blank after it to `derecha`. The figure is
// right-aligned there, and one too long for that span is drawn smaller, never over its caption.
void ColocaTrasRotulo(QLabel* cifra, const QLabel* rotulo, int derecha) {
    const int izquierda =
        rotulo->x() + rotulo->width() + rotulo->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    cifra->setGeometry(izquierda, cifra->y(), derecha - izquierda, rotulo->height());
}

// Qt lays out a paragraph whole, and wraps a stretch with no break opportunity by searching it
// to its end again for every line it fills: one very long line would freeze the dialog. The memo
// lays out only the paragraphs in view, so a line longer than this shows as several paragraphs.
constexpr qsizetype LargoMaximoDeParrafo = 10000;

// How far back from a piece's limit a blank is looked for, to cut the line between two words.
constexpr qsizetype BusquedaDeBlanco = 100;

// Where the piece of a long line that starts at `inicio` ends: after the last blank among its
// last characters, or else after its last whole character.
qsizetype FinDeTrozo(const QString& texto, qsizetype inicio, QTextBoundaryFinder& caracteres) {
    const qsizetype limite = inicio + LargoMaximoDeParrafo;
    const qsizetype desde = limite - BusquedaDeBlanco;
    const qsizetype blanco = QStringView(texto).sliced(desde, BusquedaDeBlanco).lastIndexOf(u' ');
    if (blanco >= 0) {
        return desde + blanco + 1;
    }
    caracteres.setPosition(limite);
    const qsizetype fin = caracteres.isAtBoundary() ? limite : caracteres.toPreviousBoundary();
    return fin > inicio ? fin : limite;
}

// The memo's text with each line longer than LargoMaximoDeParrafo cut into lines no longer than
// that. Every character stays, in order.
QString CortaLineasLargas(const QString& texto) {
    QTextBoundaryFinder caracteres(QTextBoundaryFinder::Grapheme, texto);
    QString cortado;
    cortado.reserve(texto.size() + 2 * (texto.size() / LargoMaximoDeParrafo));
    for (qsizetype inicio = 0; inicio < texto.size();) {
        // Each line of the memo's text ends with CR LF.
        qsizetype finDeLinea = texto.indexOf(u"\r\n", inicio);
        finDeLinea = finDeLinea < 0 ? texto.size() : finDeLinea;
        while (finDeLinea - inicio > LargoMaximoDeParrafo) {
            const qsizetype finDeTrozo = FinDeTrozo(texto, inicio, caracteres);
            cortado += QStringView(texto).sliced(inicio, finDeTrozo - inicio);
            cortado += u"\r\n";
            inicio = finDeTrozo;
        }
        const qsizetype siguiente = std::min(finDeLinea + 2, texto.size());
        cortado += QStringView(texto).sliced(inicio, siguiente - inicio);
        inicio = siguiente;
    }
    return cortado;
}

}  // namespace

QString LineaSistema(const sistema::VersionSistema& version) {
    QString nombre;
    std::int32_t compilacion = 0;
    switch (version.plataforma) {
        case 1:
            nombre = QStringLiteral("Windows 95");
            compilacion = version.compilacion & 0xFFFF;
            break;
        case 2:
            nombre = QStringLiteral("Windows NT");
            compilacion = version.compilacion;
            break;
        default:
            nombre = QStringLiteral("Windows");
            break;
    }
    if (!version.nombre.empty()) {
        nombre = QString::fromStdU16String(version.nombre);
    }
    const QString numero =
        QStringLiteral("%1 %2.%3")
            .arg(nombre, QString::number(version.mayor), QString::number(version.menor));
    if (version.plataforma != 1 && version.plataforma != 2) {
        return numero;
    }
    if (version.servicePack.empty()) {
        return QStringLiteral("%1 (Build %2)").arg(numero, QString::number(compilacion));
    }
    return QStringLiteral("%1 (Build %2: %3)")
        .arg(numero, QString::number(compilacion), QString::fromStdU16String(version.servicePack));
}

QString LineaMemoria(std::uint64_t bytes, const QLocale& regional) {
    const std::uint64_t kilobytes = bytes >> 10;
    QString cifras = kilobytes == 0 ? QString() : QString::number(kilobytes);
    for (qsizetype posicion = cifras.size() - 3; posicion > 0; posicion -= 3) {
        cifras.insert(posicion, regional.groupSeparator());
    }
    return cifras + QStringLiteral(" KB");
}

TAboutBox::TAboutBox(QWidget* padre) : QDialog(padre), ui(std::make_unique<Ui::TAboutBox>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QPalette colores = palette();
    colores.setColor(QPalette::Window, colores.color(QPalette::Button));
    setPalette(colores);
    QFont letra(QStringLiteral("MS Sans Serif"));
    letra.setPixelSize(11);
    setFont(letra);

    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
    avisos::AlHacerClic(ui->Image1, avisos::IrAWeb);
    ui->Label3->adjustSize();
    ColocaTrasRotulo(ui->PhysMem, ui->Label3, BordeDerechoMemoria);
    ui->Copyright->setText(QString::fromUtf8(ajustes::LineaCopyright));
    ui->Copyright->adjustSize();
    ui->OKButton->setFocus();
    CentraEnPantalla();
    FormCreate();
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::keyPressEvent(QKeyEvent* evento) {
    if (evento->matches(QKeySequence::Cancel)) {
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TAboutBox::FormCreate() {
    InicializaTextos();
    CargaLicencia();
}

void TAboutBox::InicializaTextos() {
    MuestraSistema();
    ui->PhysMem->setText(LineaMemoria(sistema::MemoriaFisicaTotal(), QLocale()));
    ui->ProductName->setText(QString::fromUtf8(ajustes::NombreProducto));
    ui->ProductName->adjustSize();
    ui->Version->setText(QString::fromUtf8(ajustes::VersionProducto));
    ui->Version->adjustSize();
}

void TAboutBox::MuestraSistema() {
    ui->OS->setText(LineaSistema(sistema::LeeVersionSistema()));
    ui->OS->adjustSize();
}

void TAboutBox::CargaLicencia() {
    ui->Memo1->clear();
    const auto texto = catalogos::LeeTextoLicencia("licencia.txt");
    if (texto) {
        // The memo takes CR LF as one line break, so each line shows once.
        ui->Memo1->setPlainText(CortaLineasLargas(QString::fromStdU16String(*texto)));
        return;
    }
    aplicacion::MuestraMensaje(parentWidget(), QStringLiteral("Error al cargar la licencia"),
                               QStringLiteral("ERROR DEL SISTEMA"));
    ui->Memo1->setPlainText(QStringLiteral("No se pudo cargar la licencia."));
    aplicacion::SolicitaTerminacion();
}

void TAboutBox::CentraEnPantalla() {
    const QScreen* pantalla =
        parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    QRect marco = frameGeometry();
    marco.moveCenter(pantalla->availableGeometry().center());
    move(marco.topLeft());
}

void MuestraAyuda() {
    TAboutBox dialogo(QApplication::activeWindow());
    if (!aplicacion::TerminacionSolicitada()) {
        dialogo.exec();
    }
}

}  // namespace ayuda
