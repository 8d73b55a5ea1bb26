// The dialog "Largo para un peso" (layout in dialogolargo.ui): for the main window's material,
// shape, dimensions and pieces, the length per piece that weighs a typed weight, what the pieces
// weigh with it, and how many whole pieces of the typed length (of the sphere) the weight holds.
// It answers as the user types; "Usar este largo" closes it accepted with the length to use.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "calculo/calculo.h"

namespace Ui {
class DialogoLargo;
}

namespace ventanalargo {

class DialogoLargo : public QDialog {
    Q_OBJECT

public:
    // For the calculation `datos`, whose tables must outlive the dialog, of the material named
    // `material`; modal over `padre`.
    DialogoLargo(const calculo::DatosCalculo& datos, const QString& material, QWidget* padre);
    ~DialogoLargo() override;

    // The length answered, as the third dimension's entry takes it; empty while there is none.
    QString Largo() const { return largo; }

private:
    void Responde();
    void Limpia();

    std::unique_ptr<Ui::DialogoLargo> ui;
    calculo::DatosCalculo datos;
    QString largo;
    QString deLargoTecleado;  // " de 600 mm": the typed length the whole pieces are cut to
};

}  // namespace ventanalargo
