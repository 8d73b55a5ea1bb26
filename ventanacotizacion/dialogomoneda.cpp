#include "ventanacotizacion/dialogomoneda.h"

#include <QPushButton>

#include "aplicacion/mensajes.h"
#include "aplicacion/regional.h"
#include "aplicacion/tecladecimal.h"
#include "aplicacion/texto.h"
#include "cotizacion/textos.h"
#include "ui_dialogomoneda.h"

namespace ventanacotizacion {
namespace {

using aplicacion::Texto;

// "587,50 USD": the quote's subtotal in its currency, grouped as the window shows it.
QString Subtotal(const cotizacion::Cotizacion& cotizacion) {
    return Texto(cotizacion::CeldaTotal(
               cotizacion, cotizacion.Suma(), cotizacion::FilaTotal::Subtotal,
               cotizacion::Columna::Importe, aplicacion::SeparadorDecimal(),
               aplicacion::SeparadorDeMiles())) +
           u' ' + Texto(cotizacion.Datos().moneda);
}

}  // namespace

DialogoMoneda::DialogoMoneda(const cotizacion::Cotizacion& actual, std::u16string moneda,
                             QWidget* padre)
    : QDialog(padre),
      ui(std::make_unique<Ui::DialogoMoneda>()),
      actual(actual),
      moneda(std::move(moneda)),
      cambiada(actual) {
    ui->setupUi(this);
    const QString de = Texto(actual.Datos().moneda);
    const QString a = Texto(this->moneda);
    ui->pregunta->setText(QStringLiteral("Los precios de la cotización están en %1. ¿Qué se hace "
                                         "con ellos al pasar a %2?")
                              .arg(de, a));
    ui->mantener->setText(QStringLiteral("&Mantener los números, ahora en %1").arg(a));
    ui->convertir->setText(QStringLiteral("&Convertir a la tasa de cambio: 1 %1 =").arg(de));
    ui->monedaNueva->setText(a);
    ui->tasa->setAccessibleName(QStringLiteral("Tasa de cambio: %1 por cada %2").arg(a, de));
    aplicacion::TeclaDecimalRegional(*ui->tasa);
    connect(ui->mantener, &QRadioButton::toggled, this, &DialogoMoneda::Calcula);
    connect(ui->tasa, &QLineEdit::textEdited, this, [this] {
        ui->convertir->setChecked(true);
        Calcula();
    });
    Calcula();
}

DialogoMoneda::~DialogoMoneda() = default;

const cotizacion::Cotizacion& DialogoMoneda::Cambiada() const {
    return std::get<cotizacion::Cotizacion>(cambiada);
}

void DialogoMoneda::Calcula() {
    const std::u16string tasa = ui->tasa->text().toStdU16String();
    cambiada = ui->mantener->isChecked()
                   ? actual.EnMoneda(moneda, std::nullopt, aplicacion::SeparadorDecimal())
                   : actual.EnMoneda(moneda, tasa, aplicacion::SeparadorDecimal(),
                                     aplicacion::SeparadorDeMiles());
    QString efecto;
    if (const auto* nueva = std::get_if<cotizacion::Cotizacion>(&cambiada)) {
        efecto =
            QStringLiteral("El subtotal pasa de %1 a %2.").arg(Subtotal(actual), Subtotal(*nueva));
    } else if (ui->convertir->isChecked() && ui->tasa->text().trimmed().isEmpty()) {
        efecto = QStringLiteral("Escriba la tasa de cambio.");
    } else {
        const auto& rechazo = std::get<cotizacion::Rechazo>(cambiada);
        const std::u16string valor = rechazo.dato == cotizacion::Dato::Tasa ? tasa : moneda;
        efecto = aplicacion::Oracion(Texto(cotizacion::Explicacion(rechazo, valor))) + u'.';
    }
    ui->efecto->setText(efecto);
    ui->botones->button(QDialogButtonBox::Ok)
        ->setEnabled(std::holds_alternative<cotizacion::Cotizacion>(cambiada));
}

}  // namespace ventanacotizacion
