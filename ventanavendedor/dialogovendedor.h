// The dialog "Datos del vendedor" (layout in dialogovendedor.ui): the salesperson's own name and
// e-mail, which the quotations show, kept in the user's own vendedor.ini (aplicacion/
// vendedor.h). It opens with the values the documents use now and refuses an e-mail that does
// not look like one, naming it.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class DialogoVendedor;
}

namespace ventanavendedor {

class DialogoVendedor : public QDialog {
    Q_OBJECT

public:
    // Modal over `padre`, with the seller's data read now.
    explicit DialogoVendedor(QWidget* padre);
    ~DialogoVendedor() override;

    // Checks the e-mail and writes both values; closes the dialog only once they are written.
    void accept() override;

private:
    std::unique_ptr<Ui::DialogoVendedor> ui;
};

// Shows the dialog over `padre` and waits for it; true when the user's values were saved.
bool EditaDatosDelVendedor(QWidget* padre);

}  // namespace ventanavendedor
