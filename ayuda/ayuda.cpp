#include "ayuda/ayuda.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

#include "aplicacion/mensajes.h"
#include "aplicacion/terminacion.h"
#include "avisos/enlaces.h"
#include "catalogos/lineas.h"
#include "recursos/ajustes.h"
#include "ui_ayuda.h"

namespace ayuda {
namespace {

const QString NombreProducto = QStringLiteral("Tarelmo");
const QString VersionProducto = QStringLiteral("1.5");

// Fixes a label's right edge at `derecha` while it takes the width of its text.
void AlineaALaDerecha(QLabel* etiqueta, int derecha) {
    etiqueta->adjustSize();
    etiqueta->move(derecha - etiqueta->width(), etiqueta->y());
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
    AlineaALaDerecha(ui->PhysMem, 265);
    ui->ProductName->setText(NombreProducto);
    ui->ProductName->adjustSize();
    ui->Version->setText(VersionProducto);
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
        ui->Memo1->setPlainText(QString::fromStdU16String(*texto));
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
