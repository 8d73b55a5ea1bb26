// The question a change of currency asks of a quote with prices (layout in dialogomoneda.ui):
// keep each price's number, now in the new currency, or convert every price at an exchange rate
// the user types, with the subtotal each choice gives shown as the rate is typed.
#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <variant>

#include "cotizacion/cotizacion.h"

namespace Ui {
class DialogoMoneda;
}

namespace ventanacotizacion {

class DialogoMoneda : public QDialog {
    Q_OBJECT

public:
    // The question for `actual` changing to `moneda`, over `padre`.
    DialogoMoneda(const cotizacion::Cotizacion& actual, std::u16string moneda, QWidget* padre);
    ~DialogoMoneda() override;

    // The quote in the new currency as the user chose, after exec() gave Accepted.
    const cotizacion::Cotizacion& Cambiada() const;

private:
    // The quote in the new currency as the choice and the rate typed make it, or why there is
    // none, shown below the choices; OK only with a quote.
    void Calcula();

    std::unique_ptr<Ui::DialogoMoneda> ui;
    const cotizacion::Cotizacion& actual;
    std::u16string moneda;
    std::variant<cotizacion::Cotizacion, cotizacion::Rechazo> cambiada;
};

}  // namespace ventanacotizacion
