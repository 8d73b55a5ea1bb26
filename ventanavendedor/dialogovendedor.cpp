/*
 * Loads the stored seller's data into the entries, then lets an acceptance through two gates, the
 * e-mail's form and the saving, before the base class closes the dialog. A failure at either
 * returns early and leaves the typed text in place, so EditaDatosDelVendedor sees Accepted only
 * after a save.
 */
#include "ventanavendedor/dialogovendedor.h"

#include "aplicacion/mensajes.h"
#include "aplicacion/texto.h"
#include "aplicacion/vendedor.h"
#include "cotizacion/vendedor.h"
#include "ui_dialogovendedor.h"

namespace ventanavendedor {

DialogoVendedor::DialogoVendedor(QWidget* padre)
    : QDialog(padre), ui(std::make_unique<Ui::DialogoVendedor>()) {
    ui->setupUi(this);
    const cotizacion::DatosVendedor vendedor = aplicacion::DatosDelVendedor();
    ui->editNombre->setText(aplicacion::Texto(vendedor.nombreVendedor));
    ui->editCorreo->setText(aplicacion::Texto(vendedor.correoVendedor));
    ui->mensaje->hide();
    // QDialog::accept is virtual, so the click runs the override below with its checks.
    connect(ui->botAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->botCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // A typed change clears the message about the value before it.
    connect(ui->editCorreo, &QLineEdit::textEdited, ui->mensaje, &QLabel::hide);
}

// Defaulted here, where the Ui type is complete, because unique_ptr must delete it.
DialogoVendedor::~DialogoVendedor() = default;

void DialogoVendedor::accept() {
    // An entry of only spaces trims to empty, skips the check and is saved as an empty e-mail.
    const QString correo = ui->editCorreo->text().trimmed();
    if (!correo.isEmpty() && !cotizacion::PareceCorreo(correo.toStdU16String())) {
        ui->mensaje->setText(
            QStringLiteral("«%1» no es una dirección de correo electrónico: se escribe como "
                           "nombre@empresa.com.")
                .arg(correo));
        ui->mensaje->show();
        ui->editCorreo->setFocus();
        ui->editCorreo->selectAll();
        return;
    }
    if (const auto falla = aplicacion::GuardaVendedorDelUsuario(ui->editNombre->text(), correo)) {
        aplicacion::Informa(this, *falla, windowTitle());
        return;
    }
    QDialog::accept();
}

bool EditaDatosDelVendedor(QWidget* padre) {
    DialogoVendedor dialogo(padre);
    return dialogo.exec() == QDialog::Accepted;
}

}  // namespace ventanavendedor
