// The calculator's main window, Form1 of class TForm1. Its controls come from main.ui; at
// creation FormCreate loads the two catalogues, fills the lists and brings the window into its
// initial state. The handlers keep the window state (material, shape, first-time flag) in step
// with the lists, test typed numbers and empty the result when an input changes. The window only
// reads controls, calls the calculation core (calculo/) and writes controls back; formulas live
// in calculo/, the number rules and units in numeros/ and catalogue parsing in catalogos/.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "calculo/calculo.h"
#include "catalogos/canios.h"
#include "catalogos/materiales.h"
#include "catalogos/perfiles.h"
#include "cotizacion/linea.h"
#include "ventanacotizacion/modelocotizacion.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace Ui {
class TForm1;
}

namespace ventanacotizacion {
class VentanaCotizacion;
}

namespace ventanaperfiles {
class VentanaPerfiles;
}

namespace ventana {

// The material row that start-up and "&Borrar" select: the catalogue's second row, or its only
// row when it holds just one.
int FilaMaterialInicial(std::size_t cantidadMateriales);

// The state the handlers share; the calculation reads it.
struct EstadoVentana {
    std::int32_t MaterialActual = 0;  // row of the material catalogue in use
    std::int32_t FormaActual = 0;     // row of the shape table in use
    bool PrimeraVez = false;          // the next shape change also resets the result unit
};

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window and runs FormCreate. When a catalogue cannot be loaded, the reader has
    // shown its message and asked the program to end; the window is then left unfilled.
    explicit TForm1(QWidget* padre = nullptr);
    ~TForm1() override;

    const EstadoVentana& Estado() const { return estado; }
    // The quote book the quote list is saved in and takes its last prices from.
    void UsaLibro(std::unique_ptr<libro::Libro> libro);
    // The profile catalogue the profiles window reads when it is first shown; "Perfiles.txt" in
    // the working folder unless told.
    void UsaPerfiles(std::filesystem::path archivo);

protected:
    // Asks whether to save the quote's lines never saved before the window, and with it the
    // program, ends.
    void closeEvent(QCloseEvent* evento) override;

private:
    // One measure row: its caption, its entry and its length-unit list.
    struct FilaMedida {
        QLabel* leyenda;
        QLineEdit* entrada;
        QComboBox* unidad;
    };
    std::array<FilaMedida, 3> FilasMedida() const;

    // What main.ui cannot hold: pixel font heights, labels sized to their texts, the vendor's
    // settings, the timer and the place on the screen.
    void CompletaDisenio();
    // Names the lists and the result for screen readers, gives the number entries the keypad's
    // decimal key and keeps the lists from changing unasked.
    void DescribeParaLectores();
    void ConectaControles();
    void FormCreate();
    void LeeMateriales();
    void LeeCanios();
    void LlenaListas();

    // Reactions to what the user picks and types, and the buttons.
    void MaterialSelChange();
    void MuestraMaterial();
    void FormaSelChange();
    void Inicializacion(bool inicial);
    void ComboCanio1Change();
    void PruebaEntrada(QLineEdit* entrada);
    void EditMedida1Exit();
    void EditMedida2Exit();
    void EditMedida3Exit();
    void EditCantidadExit();
    void EditMedida1Change();
    void EditMedida2Change();
    void EditMedida3Change();
    void EditCantidadChange();
    void ComboUnidad1Change();
    void ComboUnidad2Change();
    void ComboUnidad3Change();
    void ComboUnidadPesoChange();
    void LimpiaResultado();
    void botLimpiarClick();
    void botCalcularClick();
    // The calculation as the window's controls and state hold it.
    calculo::DatosCalculo DatosDeLaVentana() const;
    void BitBtn1Click();
    void BitBtn2Click();

    // The result box's menu: the shown result copied, added to the quote list, the list, and
    // the length for a weight.
    void CopiaResultado();
    void AgregaACotizacion();
    // Why `linea` was not added, naming the value refused; its pieces and weight as `piezas` and
    // `peso` show them.
    QString TextoNoSeAgrega(const cotizacion::LineaCotizacion& linea, cotizacion::Rechazo rechazo,
                            const QString& piezas, const QString& peso);
    void VerCotizacion();
    // The window "Libro de cotizaciones" of the quote list's book.
    void VerLibro();
    // "Largo para un peso": the length it answers, when used, goes to the third dimension and
    // is calculated.
    void LargoParaUnPeso();
    // The window "Perfiles", made when first shown with the material chosen here; its lines go
    // to the quote list.
    void VerPerfiles();
    ventanacotizacion::VentanaCotizacion& VentanaDeCotizacion();

    void DisplayHint(const QString& pista);
    void Timer1Timer();
    void IrAWeb();
    void IrAMail();

    std::unique_ptr<Ui::TForm1> ui;
    QTimer Timer1;  // the banner's timer: 3000 ms, disabled until the banner is started

    EstadoVentana estado;
    std::int32_t IndicePropaganda =
        0;  // the banner's state: line k showing, or -k the blank after it
    std::int32_t CantPropagandas = 0;  // banner entries counted with the blank entry 0
    catalogos::TablasMateriales Materiales;
    catalogos::TablasCanios Canios;
    std::vector<calculo::rFormasB> FormasB;

    // What the shown result was calculated from, as a quote line; nothing while none is shown.
    std::optional<cotizacion::LineaCotizacion> lineaDelResultado;
    ventanacotizacion::ModeloCotizacion listaCotizacion;
    ventanacotizacion::VentanaCotizacion* ventanaCotizacion = nullptr;  // made when first shown
    ventanaperfiles::VentanaPerfiles* ventanaPerfiles = nullptr;        // made when first shown
    std::filesystem::path archivoPerfiles = catalogos::ArchivoPerfiles;
};

}  // namespace ventana
