// The information dialog: product name and version, the vendor's copyright line and logo, the
// terms of use read from "licencia.txt", and the system and memory lines. MuestraAyuda builds a
// new dialog on each opening, so the terms file and the memory figure are read afresh.
#pragma once

#include <QDialog>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <memory>

#include "sistema/sistema.h"

namespace Ui {
class TAboutBox;
}

namespace ayuda {

// The operating-system line from the version record: "Windows 95" with the low 16 bits of the
// build, "Windows NT" with the whole build, other platforms "Windows" without build or service
// pack. A record with its own system name (Linux) shows that name in place of the family's.
QString LineaSistema(const sistema::VersionSistema& version);

// The memory line: whole kilobytes grouped in threes by the locale's thousands separator, then
// " KB"; zero kilobytes leave only " KB".
QString LineaMemoria(std::uint64_t bytes, const QLocale& regional);

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    // Builds the dialog and fills it; a terms file that cannot be read is reported over
    // `padre` and asks the program to end.
    explicit TAboutBox(QWidget* padre = nullptr);
    ~TAboutBox() override;

protected:
    // Escape does nothing here; the close box still closes the dialog.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void FormCreate();
    void InicializaTextos();
    void MuestraSistema();
    void CargaLicencia();
    void CentraEnPantalla();

    std::unique_ptr<Ui::TAboutBox> ui;
};

// Opens the dialog modally over the active window and destroys it when it closes. When the
// dialog has asked the program to end, it closes at once without waiting for the user.
void MuestraAyuda();

}  // namespace ayuda
