// The window "Perfiles" (layout in ventanaperfiles.ui): the weight of hollow sections, angles,
// tees and channels of a material of the main window's catalogue. A size is typed ("A medida") or
// taken from the profile catalogue, read once when the window is made; a radius left empty is the
// standard's, shown greyed in its entry. "&Calcular" (also Enter) shows the weight, the section's
// area and the weight per metre; any change of an input clears them. Every fault is a red message
// in the window itself, read out by screen readers, never a box. "Agregar a la cotización" hands
// the calculated profile to the owner's action, "Largo para un peso…" asks the length for a
// weight. The window reads its controls into a calculo::DatosPerfil, calls the core and writes
// the controls back. It blocks nothing; closing it (also Escape) only hides it.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "calculo/perfiles.h"
#include "catalogos/materiales.h"
#include "catalogos/perfiles.h"
#include "cotizacion/linea.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace Ui {
class VentanaPerfiles;
}

namespace ventanaperfiles {

class VentanaPerfiles : public QWidget {
    Q_OBJECT

public:
    // Over the material catalogue `materiales`, which must outlive the window, with its row
    // `materialInicial` chosen, and the profile catalogue in the file `archivoPerfiles`; a window
    // of `padre`'s, shown on its own.
    VentanaPerfiles(const catalogos::TablasMateriales& materiales, int materialInicial,
                    const std::filesystem::path& archivoPerfiles, QWidget* padre = nullptr);
    ~VentanaPerfiles() override;

    // What "Agregar a la cotización" does with the calculated profile's line: an empty text once
    // it is added, or why it was not. Without one the button is disabled.
    void AlAgregar(std::function<QString(cotizacion::LineaCotizacion)> agregar);

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // One dimension row: its caption, its entry and its length-unit list.
    struct Fila {
        QLabel* leyenda;
        QLineEdit* entrada;
        QComboBox* unidad;
    };
    // What the result shows was calculated from.
    struct Calculado {
        calculo::DatosPerfil datos;
        calculo::PesoPerfil peso;
        std::u16string designacion;
    };

    void LlenaListas();
    void Conecta();
    calculo::TipoPerfil Tipo() const;
    // The chosen catalogue size, if any.
    const catalogos::TamanoPerfil* Tamano() const;

    void MuestraMaterial();
    // The rows, captions and sizes of the kind chosen; the size goes back to "A medida".
    void CambiaTipo();
    void EligeTamano();
    // A dimension of the section the user changed (typed or its unit): a chosen size becomes
    // "A medida" and loses the radii that came with it.
    void SeccionCambiada();
    void QuitaRadiosDelTamano();
    // Each empty radius shows the standard's for the section typed, in its unit.
    void MuestraRadiosDeNorma();

    calculo::DatosPerfil DatosDeLaVentana() const;
    // Shows the weight, or why there is none; true when there is one.
    bool Calcula();
    void Agrega();
    void LargoParaUnPeso();

    void Limpia();
    void MuestraFalla(const QString& texto);
    void MuestraNota(const QString& texto);

    std::unique_ptr<Ui::VentanaPerfiles> ui;
    std::array<Fila, calculo::CantMedidasPerfil> filas{};
    const catalogos::TablasMateriales& materiales;
    catalogos::TablasPerfiles perfiles;
    // Radii r1, r2 and r3 as the chosen size filled them, until the user types over them.
    std::array<bool, 3> radioDelTamano{};
    std::optional<Calculado> calculado;
    std::function<QString(cotizacion::LineaCotizacion)> agregar;
};

}  // namespace ventanaperfiles
