/*
 * Runs the main window of a weight calculator, from reading its catalogues to handing results to a
 * quote. The pick handlers copy the chosen material and shape into `estado`, DatosDeLaVentana
 * gathers these with the entries and lists, and botCalcularClick shows the weight and keeps a
 * quote line made from the same data. Changes of material, shape, entries or units clear that text
 * and line together. The quote and profile windows are created when first needed and add to or
 * show the one `listaCotizacion`. The catalogues must be loaded before the lists are filled,
 * because the lists read straight from them.
 */
#include "ventana/main.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QScreen>
#include <array>
#include <ranges>
#include <span>

#include "aplicacion/accesibilidad.h"
#include "aplicacion/listasseguras.h"
#include "aplicacion/mensajes.h"
#include "aplicacion/regional.h"
#include "aplicacion/tecladecimal.h"
#include "aplicacion/terminacion.h"
#include "aplicacion/texto.h"
#include "avisos/enlaces.h"
#include "avisos/pistas.h"
#include "avisos/propaganda.h"
#include "ayuda/ayuda.h"
#include "calculo/calculo.h"
#include "cotizacion/linea.h"
#include "numeros/numeros.h"
#include "numeros/unidades.h"
#include "recursos/ajustes.h"
#include "ui_main.h"
#include "ventana/botonpordefecto.h"
#include "ventana/etiquetas.h"
#include "ventana/letras.h"
#include "ventana/menuresultado.h"
#include "ventana/modelotabla.h"
#include "ventana/salidaentrada.h"
#include "ventanacotizacion/ventanacotizacion.h"
#include "ventanalargo/dialogolargo.h"
#include "ventanaperfiles/ventanaperfiles.h"

namespace ventana {
namespace {

const QString TituloErrorSistema = QStringLiteral("ERROR DEL SISTEMA");
const QString TextoNumeroInvalido =
    QStringLiteral("Ha ingresado algún número inválido. Por favor corríjalo.");
const QString TituloNumeroInvalido = QStringLiteral("Número Inválido");
const QString TextoGeometriaInvalida = QStringLiteral(
    "El diámetro interior o el espesor no son válidos para el diámetro exterior ingresado. Por "
    "favor corríjalo.");
const QString TituloGeometriaInvalida = QStringLiteral("Datos inválidos");
const QString TextoEntradaInvalida = QStringLiteral(
    "Presione ACEPTAR/OK para correjirlo manualmente ó CANCELAR/CANCEL para ponerlo en cero.");
const QString TituloEntradaInvalida = QStringLiteral("El valor ingresado NO es un número válido");

using aplicacion::Texto;

// A whole table into a list at once, as the list's model, which reads its rows from the table
// itself: no item, signal or copy of the text per row. The table must outlive the list and stay
// as it is, as the catalogues and the fixed tables do once the window is built.
template <typename Tabla>
void LlenaLista(QComboBox& lista, const Tabla& tabla) {
    // The list is the model's parent and so deletes it. Taking the element type from the range
    // lets one template serve whole tables as well as a span over part of one.
    lista.setModel(new ModeloTabla<std::ranges::range_value_t<Tabla>>(tabla, &lista));
}

// Enabled state first, then visibility, as the measure rows are arranged.
void Habilita(QWidget* control, bool habilitado) {
    control->setEnabled(habilitado);
    control->setVisible(habilitado);
}

}  // namespace

// The second row when there is one, otherwise the first: 5 materials give row 1, a single material
// gives row 0. This keeps the starting row inside a one-line catalogue.
int FilaMaterialInicial(std::size_t cantidadMateriales) {
    return cantidadMateriales >= 2 ? 1 : 0;
}

// The order matters: setupUi creates the controls that all later steps use, and the connections
// are made before FormCreate, so the texts it sets already pass through the Change handlers.
TForm1::TForm1(QWidget* padre)
    : QMainWindow(padre), ui(std::make_unique<Ui::TForm1>()), Timer1(this) {
    ui->setupUi(this);
    CompletaDisenio();
    ConectaControles();
    DescribeParaLectores();
    FormCreate();
    ui->MaterialSel->setFocus();
    // The information dialog ends the program when its terms file is gone: the quote's lines
    // never saved are offered for saving first.
    aplicacion::AlSolicitarTerminacion([this] {
        // Asked first so that the quote window is not created just to find that there is nothing
        // to save.
        if (listaCotizacion.SinGuardar()) {
            VentanaDeCotizacion().GuardaAntesDeTerminar();
        }
    });
}

void TForm1::CompletaDisenio() {
    // Comes before the labels are sized, since their size hints depend on the font they end up
    // with.
    AplicaAlturasDeLetra(*this);
    // The status bar keeps the system's font rather than the form's.
    ui->StatusBar1->setFont(QApplication::font(ui->StatusBar1));
    // Every label but the result box and the logo is as wide as its text.
    for (QLabel* etiqueta : findChildren<QLabel*>()) {
        if (etiqueta != ui->lResultado && etiqueta != ui->Image1) {
            // The specific weight keeps its right edge and grows to the left; the other labels
            // grow to the right.
            AjustaAlTexto(*etiqueta,
                          etiqueta == ui->lPesoEsp ? Anclaje::Derecha : Anclaje::Izquierda);
        }
    }
    FijaTexto(*ui->Label12, QString::fromUtf8(ajustes::LineaTelefono));
    FijaTexto(*ui->Label17, u' ' + QString::fromUtf8(ajustes::DireccionCorreo));
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(3000);
    // Puts the window's centre on the centre of the screen area left free by panels. With 1920 x
    // 1040 free from the origin and a window of 800 x 600, (959, 519) - (399, 299) moves it to
    // (560, 220).
    move(screen()->availableGeometry().center() - rect().center());
}

// The handler set in the constructor captures `this`, so it is replaced by an empty one before the
// window is gone.
TForm1::~TForm1() {
    aplicacion::AlSolicitarTerminacion({});
}

// Since the lists are connected through `activated`, code that calls setCurrentIndex must call the
// matching handler or update `estado` itself, as FormCreate and botLimpiarClick do.
void TForm1::ConectaControles() {
    // Lists answer the user's picks only, never the program's own selections.
    connect(ui->MaterialSel, &QComboBox::activated, this, &TForm1::MaterialSelChange);
    connect(ui->FormaSel, &QComboBox::activated, this, &TForm1::FormaSelChange);
    connect(ui->ComboCanio1, &QComboBox::activated, this, &TForm1::ComboCanio1Change);
    connect(ui->ComboUnidad1, &QComboBox::activated, this, &TForm1::ComboUnidad1Change);
    connect(ui->ComboUnidad2, &QComboBox::activated, this, &TForm1::ComboUnidad2Change);
    connect(ui->ComboUnidad3, &QComboBox::activated, this, &TForm1::ComboUnidad3Change);
    connect(ui->ComboUnidadPeso, &QComboBox::activated, this, &TForm1::ComboUnidadPesoChange);
    // Entries answer every change of their text, the program's own included.
    connect(ui->EditMedida1, &QLineEdit::textChanged, this, &TForm1::EditMedida1Change);
    connect(ui->EditMedida2, &QLineEdit::textChanged, this, &TForm1::EditMedida2Change);
    connect(ui->EditMedida3, &QLineEdit::textChanged, this, &TForm1::EditMedida3Change);
    connect(ui->EditCantidad, &QLineEdit::textChanged, this, &TForm1::EditCantidadChange);

    // One watcher, owned by the window, serves the four entries. The number check hangs on leaving
    // an entry and not on each change, so half-typed text is not questioned.
    auto* salida = new SalidaDeEntrada(this);
    salida->Vigila(ui->EditMedida1, [this] { EditMedida1Exit(); });
    salida->Vigila(ui->EditMedida2, [this] { EditMedida2Exit(); });
    salida->Vigila(ui->EditMedida3, [this] { EditMedida3Exit(); });
    salida->Vigila(ui->EditCantidad, [this] { EditCantidadExit(); });

    connect(ui->botCalcular, &QPushButton::clicked, this, &TForm1::botCalcularClick);
    connect(ui->botLimpiar, &QPushButton::clicked, this, &TForm1::botLimpiarClick);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    avisos::AlHacerClic(ui->Image1, [this] { IrAWeb(); });
    avisos::AlHacerClic(ui->Label12, [this] { IrAWeb(); });
    avisos::AlHacerClic(ui->Label17, [this] { IrAMail(); });
    new BotonPorDefecto(this, ui->botCalcular);
    // The callbacks look things up when an entry is chosen, so building the menu creates neither
    // the quote window nor the profile window.
    new MenuResultado(*this, *ui->lResultado,
                      {
                          .copiar = [this] { CopiaResultado(); },
                          .agregar = [this] { AgregaACotizacion(); },
                          .ver = [this] { VerCotizacion(); },
                          .nueva = [this] { VentanaDeCotizacion().NuevaCotizacion(); },
                          .libro = [this] { VerLibro(); },
                          .largo = [this] { LargoParaUnPeso(); },
                          .perfiles = [this] { VerPerfiles(); },
                      });
}

// Loads the data, fills the lists and brings the form to its starting state. When a catalogue
// fails it stops before the lists are filled, and the timer is never started.
void TForm1::FormCreate() {
    LeeMateriales();
    LeeCanios();  // read whatever the material catalogue gave, so both failures are reported
    if (aplicacion::TerminacionSolicitada()) {
        return;
    }
    LlenaListas();
    IndicePropaganda = 0;
    CantPropagandas = static_cast<std::int32_t>(avisos::Propagandas.size());

    ui->FormaSel->setCurrentIndex(0);
    estado.MaterialActual = 0;
    estado.FormaActual = 0;
    ui->MaterialSel->setCurrentIndex(FilaMaterialInicial(Materiales.MatNombre.size()));
    // Makes the next FormaSelChange reset the weight unit too. That call clears the flag, and
    // botLimpiarClick sets it again for its own pass.
    estado.PrimeraVez = true;
    // Called by hand, because setCurrentIndex does not emit `activated`.
    MaterialSelChange();
    FormaSelChange();
    botLimpiarClick();

    connect(new avisos::PistaActual(this), &avisos::PistaActual::PistaCambiada, this,
            &TForm1::DisplayHint);
    Timer1.start();  // last, so no tick reaches a half-built window
}

// Reports a failed load and only asks for the program's end; the method returns normally, and
// FormCreate finds out through TerminacionSolicitada.
void TForm1::LeeMateriales() {
    if (!catalogos::CargaMateriales("Inicio.txt", aplicacion::SeparadorDecimal(), Materiales)) {
        aplicacion::MuestraMensaje(this, QStringLiteral("Error al cargar las tablas (#1)"),
                                   TituloErrorSistema);
        aplicacion::SolicitaTerminacion();
    }
}

// Works as LeeMateriales does, with its own number in the message, so the user can tell which of
// the two tables failed.
void TForm1::LeeCanios() {
    if (!catalogos::CargaCanios("Inicio2.txt", aplicacion::SeparadorDecimal(), Canios)) {
        aplicacion::MuestraMensaje(this, QStringLiteral("Error al cargar las tablas (#2)"),
                                   TituloErrorSistema);
        aplicacion::SolicitaTerminacion();
    }
}

// Needs both catalogues loaded, and must run before any row is selected: setCurrentIndex on a list
// without rows selects nothing.
void TForm1::LlenaListas() {
    LlenaLista(*ui->MaterialSel, Materiales.MatNombre);
    LlenaLista(*ui->FormaSel, calculo::FormasNombre);
    // Worked out once here; FormaSelChange reads it to know which of the three dimensions a shape
    // uses, so it must be ready before the first call.
    FormasB = calculo::DerivaFormasB();
    for (const FilaMedida& fila : FilasMedida()) {
        LlenaLista(*fila.unidad, numeros::Unidades);
    }
    LlenaLista(*ui->ComboUnidadPeso, numeros::UnidadesPeso);
    const auto grupos = static_cast<std::size_t>(Canios.CantGrupos);
    // Only the first CantGrupos names are offered, so that entries of GrupoNombre beyond the
    // groups counted never show up as choices.
    LlenaLista(*ui->ComboCanio1, std::span(Canios.GrupoNombre).first(grupos));
}

void TForm1::DescribeParaLectores() {
    // What each list and the result are, where a screen reader would otherwise read only their
    // value; nothing of it shows. The unit lists are named after their dimension as the shape
    // changes (FormaSelChange).
    for (QComboBox* lista : {ui->MaterialSel, ui->FormaSel, ui->ComboCanio1, ui->ComboCanio2}) {
        // Passes on the accessible name the list already has from the form, so the wording for
        // these four stays in the design.
        aplicacion::Nombra(*lista, lista->accessibleName());
    }
    aplicacion::Nombra(*ui->ComboUnidadPeso, QStringLiteral("Unidad del resultado"));
    aplicacion::Rotula(*ui->lResultado, QStringLiteral("Peso total"));
    // Dimensions and pieces take the keypad's decimal key as the user's decimal separator.
    for (QLineEdit* entrada :
         {ui->EditMedida1, ui->EditMedida2, ui->EditMedida3, ui->EditCantidad}) {
        aplicacion::TeclaDecimalRegional(*entrada);
    }
    aplicacion::ListasSeguras(*this);
}

// The position in the array is the dimension's slot, 0 to 2, and the same index is used for the
// captions, for FormasB's DimB and for the calculation's `medidas` and `unidades`. Changing the
// order here would mix up the dimensions in all of them.
std::array<TForm1::FilaMedida, 3> TForm1::FilasMedida() const {
    return {{
        {ui->LabelMedida1, ui->EditMedida1, ui->ComboUnidad1},
        {ui->LabelMedida2, ui->EditMedida2, ui->ComboUnidad2},
        {ui->LabelMedida3, ui->EditMedida3, ui->ComboUnidad3},
    }};
}

// Stores the row in `estado`, which the calculation and the captions read instead of asking the
// list.
void TForm1::MaterialSelChange() {
    estado.MaterialActual = ui->MaterialSel->currentIndex();
    MuestraMaterial();
    LimpiaResultado();
}

// Reads the row from `estado` and not from the list, so callers must set MaterialActual first. It
// must be a valid row: -1 would turn into a huge index in the cast.
void TForm1::MuestraMaterial() {
    const auto fila = static_cast<std::size_t>(estado.MaterialActual);
    const std::u16string pesoEspecifico =
        numeros::MuestraNumero(Materiales.MatPesoEsp[fila], 5, 2, aplicacion::SeparadorDecimal());
    FijaTexto(*ui->lPesoEsp, Texto(pesoEspecifico), Anclaje::Derecha);
    FijaTexto(*ui->lUNS, Texto(Materiales.MatUNS[fila]));
    FijaTexto(*ui->lWNr, Texto(Materiales.MatWNr[fila]));
}

// Arranges the three dimension rows for the shape now selected and puts the input back to its
// starting values. It also serves as the second half of botLimpiarClick, which sets PrimeraVez
// beforehand to have the weight unit reset as well.
void TForm1::FormaSelChange() {
    // Must run before the flag is cleared in the next line, since the flag decides whether the
    // weight unit is reset.
    Inicializacion(estado.PrimeraVez);
    estado.PrimeraVez = false;
    estado.FormaActual = ui->FormaSel->currentIndex();

    const auto forma = static_cast<std::size_t>(estado.FormaActual);
    const auto leyendas = calculo::LeyendasMedida(estado.FormaActual);
    const bool esCanio = estado.FormaActual == calculo::FormaCanio;
    const auto filas = FilasMedida();
    for (std::size_t ranura = 0; ranura < filas.size(); ++ranura) {
        // For the pipe, slots 0 and 1 keep their captions but hide entry and unit, while slot 2
        // keeps all three if the shape uses it. For other shapes a used slot shows everything.
        const bool usada = FormasB[forma].DimB[ranura];
        // For the pipe the two pipe lists stand in for the first two rows.
        const bool conEntrada = usada && !(esCanio && ranura < 2);
        FijaTexto(*filas[ranura].leyenda, Texto(leyendas[ranura]));
        filas[ranura].leyenda->setEnabled(usada);
        // An unused slot's list keeps a general name.
        aplicacion::Nombra(*filas[ranura].unidad,
                           leyendas[ranura].empty()
                               ? QStringLiteral("Seleccione las unidades")
                               : aplicacion::NombreDeUnidad(Texto(leyendas[ranura])));
        Habilita(filas[ranura].entrada, conEntrada);
        Habilita(filas[ranura].unidad, conEntrada);
    }
    Habilita(ui->ComboCanio1, esCanio);
    Habilita(ui->ComboCanio2, esCanio);

    for (const FilaMedida& fila : filas) {
        fila.entrada->setText(QStringLiteral("0"));
    }
    // Replaces the "0" that Inicializacion has just put there, so a newly chosen shape starts with
    // one piece.
    ui->EditCantidad->setText(QStringLiteral("1"));

    ui->ComboCanio1->setCurrentIndex(0);
    if (esCanio) {
        // Fills the second pipe list for group 0, which the line above selected without emitting
        // `activated`. Skipping this would leave the second list holding the rows of the group
        // picked before.
        ComboCanio1Change();
    }
    ui->ComboCanio2->setCurrentIndex(0);
    LimpiaResultado();
}

// Puts units and entries back to their first values. The weight unit is reset only when `inicial`
// is true, so the user's choice survives a change of shape but not "botLimpiar".
void TForm1::Inicializacion(bool inicial) {
    for (const FilaMedida& fila : FilasMedida()) {
        fila.unidad->setCurrentIndex(0);
    }
    if (inicial) {
        ui->ComboUnidadPeso->setCurrentIndex(0);
    }
    for (const FilaMedida& fila : FilasMedida()) {
        fila.entrada->setText(QStringLiteral("0"));
    }
    ui->EditCantidad->setText(QStringLiteral("0"));
}

// The pipes of all groups lie one after another in the catalogue, and a group is a start and a
// count: start 4 and count 3 give rows 4, 5 and 6. The position in the second list is therefore
// relative to the group, and the calculation receives GrupoInicio along with it.
void TForm1::ComboCanio1Change() {
    const auto grupo = static_cast<std::size_t>(ui->ComboCanio1->currentIndex());
    const std::int32_t primera = Canios.GrupoInicio[grupo];
    QStringList cedulas;
    for (std::int32_t cedula = 0; cedula < Canios.GrupoCantidad[grupo]; ++cedula) {
        cedulas.append(Texto(Canios.CanioCedula[static_cast<std::size_t>(primera + cedula)]));
    }
    // addItems appends, so the rows of the former group have to go first.
    ui->ComboCanio2->clear();
    ui->ComboCanio2->addItems(cedulas);
    ui->ComboCanio2->setCurrentIndex(0);
}

// Accepts text that reads as a number in the user's format and otherwise asks. Accepting the
// question leaves the text for the user to correct, refusing it writes "0"; in both cases the
// focus goes back to the entry, which the user was leaving.
void TForm1::PruebaEntrada(QLineEdit* entrada) {
    if (numeros::LeeNumero(entrada->text().toStdU16String(), aplicacion::SeparadorDecimal())) {
        return;
    }
    if (!aplicacion::PreguntaAceptar(this, TextoEntradaInvalida, TituloEntradaInvalida)) {
        entrada->setText(QStringLiteral("0"));
    }
    entrada->setFocus();
    activateWindow();  // where no window manager gives the window back its activation
}

void TForm1::EditMedida1Exit() {
    PruebaEntrada(ui->EditMedida1);
}
void TForm1::EditMedida2Exit() {
    PruebaEntrada(ui->EditMedida2);
}
void TForm1::EditMedida3Exit() {
    PruebaEntrada(ui->EditMedida3);
}
void TForm1::EditCantidadExit() {
    PruebaEntrada(ui->EditCantidad);
}

// This handler and the ones below drop the result because it no longer matches the input. Those of
// the entries also run for setText, so a value written by the program clears the result too.
void TForm1::EditMedida1Change() {
    LimpiaResultado();
}
void TForm1::EditMedida2Change() {
    LimpiaResultado();
}
void TForm1::EditMedida3Change() {
    LimpiaResultado();
}
void TForm1::EditCantidadChange() {
    LimpiaResultado();
}
void TForm1::ComboUnidad1Change() {
    LimpiaResultado();
}
void TForm1::ComboUnidad2Change() {
    LimpiaResultado();
}
void TForm1::ComboUnidad3Change() {
    LimpiaResultado();
}
void TForm1::ComboUnidadPesoChange() {
    LimpiaResultado();
}

// The text and the quote line go together: AgregaACotizacion takes a missing line to mean that
// nothing is calculated yet, so clearing only the text would let it add a line the user no longer
// sees.
void TForm1::LimpiaResultado() {
    ui->lResultado->clear();
    lineaDelResultado.reset();
}

// Sets the material by hand and calls MuestraMaterial instead of MaterialSelChange, since
// FormaSelChange at the end clears the result anyway.
void TForm1::botLimpiarClick() {
    const int fila = FilaMaterialInicial(Materiales.MatNombre.size());
    ui->MaterialSel->setCurrentIndex(fila);
    ui->FormaSel->setCurrentIndex(calculo::FormaBarraRedonda);
    estado.MaterialActual = fila;
    MuestraMaterial();
    estado.PrimeraVez = true;
    FormaSelChange();
}

// Takes the entries as text, without checking them; reading the numbers is left to the
// calculation. The separator travels with the data, so the input is read and the result shown in
// the same format.
calculo::DatosCalculo TForm1::DatosDeLaVentana() const {
    calculo::DatosCalculo datos;
    const auto filas = FilasMedida();
    for (std::size_t ranura = 0; ranura < filas.size(); ++ranura) {
        datos.medidas[ranura] = filas[ranura].entrada->text().toStdU16String();
        datos.unidades[ranura] = filas[ranura].unidad->currentIndex();
    }
    datos.cantidad = ui->EditCantidad->text().toStdU16String();
    datos.forma = estado.FormaActual;
    datos.material = estado.MaterialActual;
    datos.pesosEspecificos = Materiales.MatPesoEsp;
    datos.nominal = ui->ComboCanio1->currentIndex();
    // A list without rows reports -1, which can happen here while no pipe has been chosen; the
    // value has a meaning only for the pipe.
    datos.cedula = ui->ComboCanio2->currentIndex();
    datos.grupoInicio = Canios.GrupoInicio;
    datos.diametrosExteriores = Canios.CanioDiamExt;
    datos.espesores = Canios.CanioEspesor;
    datos.unidadPeso = ui->ComboUnidadPeso->currentIndex();
    datos.separador = aplicacion::SeparadorDecimal();
    return datos;
}

// Two kinds of bad input are reported on separate ways: the geometry through the callback, from
// inside the calculation, and unreadable numbers through the missing result.
void TForm1::botCalcularClick() {
    const calculo::DatosCalculo datos = DatosDeLaVentana();
    const auto avisoGeometria = [this] {
        aplicacion::MuestraMensaje(this, TextoGeometriaInvalida, TituloGeometriaInvalida);
    };
    const std::optional<calculo::Peso> peso = calculo::CalculaPesoExacto(datos, avisoGeometria);
    if (!peso) {
        aplicacion::MuestraMensaje(this, TextoNumeroInvalido, TituloNumeroInvalido);
        return;
    }
    ui->lResultado->setText(Texto(calculo::MuestraPeso(peso->enUnidad, datos.separador)));
    // Built from the computed weight and the very data used for it, not from the text on screen,
    // so rounding for display does not reach the quote.
    lineaDelResultado = cotizacion::LineaDeCalculo(datos, *peso, Materiales, Canios);
}

// Copies the number with its unit, as in "12,50 kg", without padding around the number. With no
// result the clipboard keeps what it had.
void TForm1::CopiaResultado() {
    const QString peso = ui->lResultado->text().trimmed();
    if (!peso.isEmpty()) {
        QApplication::clipboard()->setText(peso + u' ' + ui->ComboUnidadPeso->currentText());
    }
}

void TForm1::AgregaACotizacion() {
    if (!lineaDelResultado) {
        // Adding without a result calculates first. If that yields no line, the user has already
        // been told why, so the method then ends without a second message.
        botCalcularClick();
    }
    if (!lineaDelResultado) {
        return;
    }
    if (const auto agregada = listaCotizacion.Agrega(*lineaDelResultado); !agregada) {
        aplicacion::Informa(
            this,
            TextoNoSeAgrega(
                *lineaDelResultado, *agregada.rechazo, ui->EditCantidad->text(),
                ui->lResultado->text().trimmed() + u' ' + ui->ComboUnidadPeso->currentText()),
            QStringLiteral("Agregar a la cotización"));
        return;
    }
    // The focus stays here; an open quote window shows the new line.
    if (ventanaCotizacion && ventanaCotizacion->isVisible()) {
        // Tests the pointer rather than calling VentanaDeCotizacion, which would create the
        // window.
        ventanaCotizacion->SeleccionaUltimaLinea();
    }
    ui->StatusBar1->showMessage(
        QStringLiteral("Línea %1 agregada a la cotización (Ctrl+T la muestra).")
            .arg(listaCotizacion.rowCount()));
}

// Puts the refused value into the explanation as the user knows it. The callers pass pieces and
// weight as text because the main window has them on screen, while the profile window's lines
// carry only numbers.
QString TForm1::TextoNoSeAgrega(const cotizacion::LineaCotizacion& linea,
                                cotizacion::Rechazo rechazo, const QString& piezas,
                                const QString& peso) {
    std::u16string valor;
    switch (rechazo.dato) {
        case cotizacion::Dato::Piezas:
            valor = piezas.toStdU16String();
            break;
        case cotizacion::Dato::Precio:
            // The price is not part of what the callers pass; the quote's list knows which one it
            // would apply to this line.
            valor = cotizacion::ConSeparador(listaCotizacion.PrecioQueToma(linea),
                                             aplicacion::SeparadorDecimal());
            break;
        case cotizacion::Dato::Peso:
            valor = peso.toStdU16String();
            break;
        default:
            break;  // a line from the calculator has no terms of its own yet
    }
    return QStringLiteral("No se agregó la línea a la cotización. %1.")
        .arg(aplicacion::Oracion(Texto(cotizacion::Explicacion(rechazo, valor))));
}

void TForm1::VerCotizacion() {
    VentanaDeCotizacion().MuestraLineas();
}

void TForm1::VerLibro() {
    VentanaDeCotizacion().MuestraLibro();
}

// The dialog works on the data as they are when it opens, and the window changes only if it is
// accepted. The length then goes into the third entry, the one slot the pipe's lists never
// replace, and is calculated at once.
void TForm1::LargoParaUnPeso() {
    ventanalargo::DialogoLargo dialogo(
        DatosDeLaVentana(),
        Texto(Materiales.MatNombre[static_cast<std::size_t>(estado.MaterialActual)]), this);
    const bool usarLargo = dialogo.exec() == QDialog::Accepted;
    activateWindow();  // where no window manager gives the window back its activation
    if (usarLargo) {
        ui->EditMedida3->setText(dialogo.Largo());
        botCalcularClick();
    }
}

// Creates the window at the first call and afterwards only brings it forward, so the starting
// material and the file path are handed over just that once.
void TForm1::VerPerfiles() {
    if (!ventanaPerfiles) {
        ventanaPerfiles = new ventanaperfiles::VentanaPerfiles(Materiales, estado.MaterialActual,
                                                               archivoPerfiles, this);
        // The callback answers with text: an empty string means the line was added, anything else
        // is the reason it was refused.
        ventanaPerfiles->AlAgregar([this](cotizacion::LineaCotizacion linea) {
            if (const auto agregada = listaCotizacion.Agrega(linea); !agregada) {
                const char16_t separador = aplicacion::SeparadorDecimal();
                return TextoNoSeAgrega(
                    linea, *agregada.rechazo,
                    Texto(cotizacion::ConSeparador(linea.piezas, separador)),
                    Texto(numeros::MuestraNumero(linea.gramos, 0, 3, separador)) +
                        QStringLiteral(" g"));
            }
            if (ventanaCotizacion && ventanaCotizacion->isVisible()) {
                ventanaCotizacion->SeleccionaUltimaLinea();
            }
            return QString();
        });
    }
    // All three calls are needed for a window that is already open behind others: show alone would
    // not bring it to the front.
    ventanaPerfiles->show();
    ventanaPerfiles->raise();
    ventanaPerfiles->activateWindow();
}

// Belongs before the first VerPerfiles, which hands the path to the window it creates.
void TForm1::UsaPerfiles(std::filesystem::path archivo) {
    archivoPerfiles = std::move(archivo);
}

// Ownership of the book passes to `listaCotizacion`; the window keeps no pointer to it.
void TForm1::UsaLibro(std::unique_ptr<libro::Libro> libro) {
    listaCotizacion.UsaLibro(std::move(libro));
}

// Creates the quote window on first use, as a child of this one, and returns the same one from
// then on. Being a child, it is destroyed with the main window.
ventanacotizacion::VentanaCotizacion& TForm1::VentanaDeCotizacion() {
    if (!ventanaCotizacion) {
        ventanaCotizacion = new ventanacotizacion::VentanaCotizacion(listaCotizacion, this);
    }
    return *ventanaCotizacion;
}

// With unsaved lines, the quote window decides: when GuardaSiHaceFalta returns false the event is
// ignored and the main window stays open. With nothing unsaved, the quote window is not even
// created.
void TForm1::closeEvent(QCloseEvent* evento) {
    if (listaCotizacion.SinGuardar() && !VentanaDeCotizacion().GuardaSiHaceFalta()) {
        evento->ignore();
        return;
    }
    QMainWindow::closeEvent(evento);
}

void TForm1::BitBtn1Click() {
    ayuda::MuestraAyuda();
}

// Goes through close() and so through closeEvent, which gives unsaved lines the same chance as
// closing the window from its frame.
void TForm1::BitBtn2Click() {
    close();
}

// The message has no time limit: it stays until the next one replaces it, and an empty hint clears
// the bar, including the notice of a line just added.
void TForm1::DisplayHint(const QString& pista) {
    ui->StatusBar1->showMessage(pista);
}

// Moves the index on before showing the text, so after a tick IndicePropaganda is the one on
// screen. Label and text are set through FijaTexto because the width changes with each text.
void TForm1::Timer1Timer() {
    IndicePropaganda = avisos::SiguientePropaganda(IndicePropaganda, CantPropagandas);
    FijaTexto(*ui->Propaganda, avisos::TextoPropaganda(IndicePropaganda).toString());
}

void TForm1::IrAWeb() {
    avisos::IrAWeb();
}

void TForm1::IrAMail() {
    avisos::IrAMail();
}

}  // namespace ventana
