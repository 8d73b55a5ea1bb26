#include "ventanaperfiles/ventanaperfiles.h"

#include <QAccessible>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstddef>
#include <variant>

#include "aplicacion/accesibilidad.h"
#include "aplicacion/listasseguras.h"
#include "aplicacion/regional.h"
#include "aplicacion/tecladecimal.h"
#include "aplicacion/texto.h"
#include "calculo/formulas.h"
#include "numeros/numeros.h"
#include "numeros/unidades.h"
#include "ui_ventanaperfiles.h"
#include "ventanalargo/dialogolargo.h"
#include "ventanaperfiles/textos.h"

namespace ventanaperfiles {
namespace {

using aplicacion::Texto;
using calculo::MedidaPerfil;

// The rows a new window starts with: millimetres, the length in metres; the weight in Kg.
constexpr int FilaMilimetro = 0;
constexpr int FilaMetro = 2;
constexpr int FilaKilogramo = 0;
static_assert(numeros::Unidades[FilaMilimetro] == u"mm" && numeros::Unidades[FilaMetro] == u"m" &&
              numeros::UnidadesPeso[FilaKilogramo] == u"Kg");

constexpr std::array SeccionTecleada{MedidaPerfil::H, MedidaPerfil::B, MedidaPerfil::S,
                                     MedidaPerfil::T};
constexpr std::array Radios{MedidaPerfil::R1, MedidaPerfil::R2, MedidaPerfil::R3};

const QString AMedida = QStringLiteral("A medida");

}  // namespace

VentanaPerfiles::VentanaPerfiles(const catalogos::TablasMateriales& materiales, int materialInicial,
                                 const std::filesystem::path& archivoPerfiles, QWidget* padre)
    : QWidget(padre, Qt::Window),
      ui(std::make_unique<Ui::VentanaPerfiles>()),
      materiales(materiales) {
    aplicacion::RolDeVentanaParaWidgets();
    ui->setupUi(this);
    aplicacion::ListasSeguras(*this);
    filas = {{
        {ui->leyendaH, ui->editH, ui->unidadH},
        {ui->leyendaB, ui->editB, ui->unidadB},
        {ui->leyendaS, ui->editS, ui->unidadS},
        {ui->leyendaT, ui->editT, ui->unidadT},
        {ui->leyendaR1, ui->editR1, ui->unidadR1},
        {ui->leyendaR2, ui->editR2, ui->unidadR2},
        {ui->leyendaR3, ui->editR3, ui->unidadR3},
        {ui->leyendaLargo, ui->editLargo, ui->unidadLargo},
    }};
    for (QLabel* aviso : {ui->avisoCatalogo, ui->mensaje}) {
        QPalette rojo = aviso->palette();
        rojo.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x00));
        aviso->setPalette(rojo);
        aviso->hide();
    }
    auto leidos = catalogos::CargaPerfiles(archivoPerfiles);
    if (auto* tablas = std::get_if<catalogos::TablasPerfiles>(&leidos)) {
        perfiles = std::move(*tablas);
    } else {
        const std::u16string archivo = archivoPerfiles.filename().u16string();
        ui->avisoCatalogo->setText(
            Texto(TextoErrorCatalogo(std::get<catalogos::ErrorPerfiles>(leidos),
                                     archivo.empty() ? u"El catálogo de perfiles" : archivo)));
        ui->avisoCatalogo->show();
    }
    LlenaListas();
    if (materialInicial >= 0 && materialInicial < ui->comboMaterial->count()) {
        ui->comboMaterial->setCurrentIndex(materialInicial);
    }
    MuestraMaterial();
    Conecta();
    ui->botAgregar->setEnabled(false);
    // Room for the kind with the most rows, so that no kind cuts a text.
    for (const Fila& fila : filas) {
        fila.leyenda->setText(QStringLiteral("Radio de borde del alma (r3)"));
    }
    resize(sizeHint());
    CambiaTipo();
}

VentanaPerfiles::~VentanaPerfiles() = default;

void VentanaPerfiles::AlAgregar(std::function<QString(cotizacion::LineaCotizacion)> accion) {
    agregar = std::move(accion);
    ui->botAgregar->setEnabled(static_cast<bool>(agregar));
}

void VentanaPerfiles::LlenaListas() {
    for (const std::u16string& nombre : materiales.MatNombre) {
        ui->comboMaterial->addItem(Texto(nombre));
    }
    for (const std::u16string_view nombre : calculo::NombresPerfil) {
        ui->comboTipo->addItem(Texto(nombre));
    }
    ui->comboTipo->setCurrentIndex(0);
    for (const Fila& fila : filas) {
        for (const std::u16string_view unidad : numeros::Unidades) {
            fila.unidad->addItem(Texto(unidad));
        }
        fila.unidad->setCurrentIndex(fila.entrada == ui->editLargo ? FilaMetro : FilaMilimetro);
        aplicacion::TeclaDecimalRegional(*fila.entrada);
    }
    for (const std::u16string_view unidad : numeros::UnidadesPeso) {
        ui->comboUnidadPeso->addItem(Texto(unidad));
    }
    ui->comboUnidadPeso->setCurrentIndex(FilaKilogramo);
    aplicacion::TeclaDecimalRegional(*ui->editPiezas);
}

void VentanaPerfiles::Conecta() {
    // Lists answer the user's picks only; entries every change of their text, and a chosen
    // size also the user's typing over it.
    connect(ui->comboMaterial, &QComboBox::activated, this, [this] {
        MuestraMaterial();
        Limpia();
    });
    connect(ui->comboTipo, &QComboBox::activated, this, &VentanaPerfiles::CambiaTipo);
    connect(ui->comboMedida, &QComboBox::activated, this, &VentanaPerfiles::EligeTamano);
    for (const MedidaPerfil medida : SeccionTecleada) {
        const Fila& fila = filas[medida];
        connect(fila.entrada, &QLineEdit::textChanged, this,
                &VentanaPerfiles::MuestraRadiosDeNorma);
        connect(fila.entrada, &QLineEdit::textEdited, this, &VentanaPerfiles::SeccionCambiada);
        connect(fila.unidad, &QComboBox::activated, this, [this] {
            SeccionCambiada();
            MuestraRadiosDeNorma();
        });
    }
    for (std::size_t radio = 0; radio < Radios.size(); ++radio) {
        const Fila& fila = filas[Radios[radio]];
        const auto tecleado = [this, radio] { radioDelTamano[radio] = false; };
        connect(fila.entrada, &QLineEdit::textEdited, this, tecleado);
        connect(fila.unidad, &QComboBox::activated, this, tecleado);
        connect(fila.unidad, &QComboBox::activated, this, &VentanaPerfiles::MuestraRadiosDeNorma);
    }
    for (const Fila& fila : filas) {
        connect(fila.entrada, &QLineEdit::textChanged, this, &VentanaPerfiles::Limpia);
        connect(fila.unidad, &QComboBox::activated, this, &VentanaPerfiles::Limpia);
    }
    connect(ui->editPiezas, &QLineEdit::textChanged, this, &VentanaPerfiles::Limpia);
    connect(ui->comboUnidadPeso, &QComboBox::activated, this, &VentanaPerfiles::Limpia);
    connect(ui->botCalcular, &QPushButton::clicked, this, &VentanaPerfiles::Calcula);
    connect(ui->botAgregar, &QPushButton::clicked, this, &VentanaPerfiles::Agrega);
    connect(ui->botLargo, &QPushButton::clicked, this, &VentanaPerfiles::LargoParaUnPeso);
    connect(ui->botCerrar, &QPushButton::clicked, this, &QWidget::close);
}

calculo::TipoPerfil VentanaPerfiles::Tipo() const {
    return static_cast<calculo::TipoPerfil>(ui->comboTipo->currentIndex());
}

const catalogos::TamanoPerfil* VentanaPerfiles::Tamano() const {
    const auto& tamanos = perfiles.tamanos[static_cast<std::size_t>(Tipo())];
    const int fila = ui->comboMedida->currentIndex() - 1;
    return fila >= 0 && fila < static_cast<int>(tamanos.size())
               ? &tamanos[static_cast<std::size_t>(fila)]
               : nullptr;
}

void VentanaPerfiles::MuestraMaterial() {
    const int fila = ui->comboMaterial->currentIndex();
    if (fila < 0 || static_cast<std::size_t>(fila) >= materiales.MatPesoEsp.size()) {
        ui->pesoEspecifico->clear();
        return;
    }
    ui->pesoEspecifico->setText(
        Texto(TextoMedida(materiales.MatPesoEsp[static_cast<std::size_t>(fila)],
                          aplicacion::SeparadorDecimal())) +
        QStringLiteral(" g/cm³"));
}

void VentanaPerfiles::CambiaTipo() {
    const calculo::TipoPerfil tipo = Tipo();
    const auto leyendas = calculo::LeyendasPerfil(tipo);
    for (std::size_t medida = 0; medida < filas.size(); ++medida) {
        const Fila& fila = filas[medida];
        const QString leyenda = Texto(leyendas[medida]);
        for (QWidget* control :
             {static_cast<QWidget*>(fila.leyenda), static_cast<QWidget*>(fila.entrada),
              static_cast<QWidget*>(fila.unidad)}) {
            control->setVisible(!leyenda.isEmpty());
        }
        fila.leyenda->setText(
            Texto(ConTeclaDeAcceso(static_cast<MedidaPerfil>(medida), leyendas[medida])));
        fila.entrada->setAccessibleName(leyenda);
        // A unit list says whose unit it is ("Unidad del alto (h)"); the caption stays its
        // entry's label, with the access key.
        aplicacion::Nombra(*fila.unidad, aplicacion::NombreDeUnidad(leyenda));
    }

    const auto tipoFila = static_cast<std::size_t>(tipo);
    const char16_t separador = aplicacion::SeparadorDecimal();
    ui->comboMedida->clear();
    ui->comboMedida->addItem(AMedida);
    for (const catalogos::TamanoPerfil& tamano : perfiles.tamanos[tipoFila]) {
        ui->comboMedida->addItem(Texto(tamano.designacion));
        ui->comboMedida->setItemData(
            ui->comboMedida->count() - 1,
            Texto(tamano.fuente + u'\n' + TextoMasaDeTabla(tamano, separador)), Qt::ToolTipRole);
    }
    ui->comboMedida->setCurrentIndex(0);
    QuitaRadiosDelTamano();
    MuestraRadiosDeNorma();
    Limpia();
}

void VentanaPerfiles::EligeTamano() {
    const catalogos::TamanoPerfil* tamano = Tamano();
    QuitaRadiosDelTamano();
    if (tamano) {
        const calculo::TipoPerfil tipo = Tipo();
        const char16_t separador = aplicacion::SeparadorDecimal();
        for (std::size_t medida = 0; medida < calculo::CantMedidasSeccion; ++medida) {
            if (calculo::UsaMedida(tipo, static_cast<MedidaPerfil>(medida))) {
                filas[medida].unidad->setCurrentIndex(FilaMilimetro);
                filas[medida].entrada->setText(
                    Texto(TextoMedida(tamano->seccion[medida], separador)));
            }
        }
        for (std::size_t radio = 0; radio < Radios.size(); ++radio) {
            radioDelTamano[radio] = calculo::UsaMedida(tipo, Radios[radio]);
        }
        ui->comboMedida->setToolTip(
            ui->comboMedida->itemData(ui->comboMedida->currentIndex(), Qt::ToolTipRole).toString());
    }
    MuestraRadiosDeNorma();
    Limpia();
}

void VentanaPerfiles::SeccionCambiada() {
    if (ui->comboMedida->currentIndex() > 0) {
        ui->comboMedida->setCurrentIndex(0);
        QuitaRadiosDelTamano();
    }
}

void VentanaPerfiles::QuitaRadiosDelTamano() {
    for (std::size_t radio = 0; radio < Radios.size(); ++radio) {
        if (radioDelTamano[radio]) {
            filas[Radios[radio]].entrada->clear();
        }
    }
    radioDelTamano = {};
    ui->comboMedida->setToolTip(
        QStringLiteral("«A medida» para teclear las dimensiones, o una medida de la tabla"));
}

void VentanaPerfiles::MuestraRadiosDeNorma() {
    const char16_t separador = aplicacion::SeparadorDecimal();
    const auto deNorma = calculo::SeccionConRadiosDeNorma(DatosDeLaVentana());
    for (const MedidaPerfil radio : Radios) {
        filas[radio].entrada->setPlaceholderText(
            deNorma ? Texto(TextoRadioDeNorma((*deNorma)[radio],
                                              filas[radio].unidad->currentIndex(), separador))
                    : QStringLiteral("(norma)"));
    }
}

calculo::DatosPerfil VentanaPerfiles::DatosDeLaVentana() const {
    calculo::DatosPerfil datos;
    datos.tipo = Tipo();
    for (std::size_t medida = 0; medida < filas.size(); ++medida) {
        datos.medidas[medida] = filas[medida].entrada->text().toStdU16String();
        datos.unidades[medida] = filas[medida].unidad->currentIndex();
    }
    datos.cantidad = ui->editPiezas->text().toStdU16String();
    const int material = ui->comboMaterial->currentIndex();
    if (material >= 0 && static_cast<std::size_t>(material) < materiales.MatPesoEsp.size()) {
        datos.pesoEspecifico = materiales.MatPesoEsp[static_cast<std::size_t>(material)];
    }
    datos.unidadPeso = ui->comboUnidadPeso->currentIndex();
    datos.separador = aplicacion::SeparadorDecimal();
    return datos;
}

bool VentanaPerfiles::Calcula() {
    Limpia();
    const calculo::DatosPerfil datos = DatosDeLaVentana();
    const auto resultado = calculo::CalculaPesoPerfil(datos);
    if (const auto* falla = std::get_if<calculo::FallaPerfil>(&resultado)) {
        MuestraFalla(Texto(TextoFalla(*falla, datos.tipo)));
        return false;
    }
    const auto& peso = std::get<calculo::PesoPerfil>(resultado);
    ui->resultado->setText(
        Texto(calculo::MuestraPesoConUnidad(peso.peso, datos.unidadPeso, datos.separador)));
    ui->seccion->setText(Texto(numeros::MuestraNumero(peso.area, 0, 2, datos.separador)) +
                         QStringLiteral(" mm²"));
    // One piece of one metre, in kilograms: the figure the catalogue's tables print.
    const double gramosPorMetro = calculo::PesoDeSeccion(peso.area, 1000, 1, datos.pesoEspecifico);
    if (const auto porMetro = calculo::GramosEnUnidad(gramosPorMetro, FilaKilogramo)) {
        ui->porMetro->setText(Texto(numeros::MuestraNumero(*porMetro, 0, 3, datos.separador)) +
                              QStringLiteral(" kg/m"));
    }
    const catalogos::TamanoPerfil* tamano = Tamano();
    calculado = Calculado{datos, peso, tamano ? tamano->designacion : std::u16string()};
    return true;
}

void VentanaPerfiles::Agrega() {
    if (!agregar || (!calculado && !Calcula())) {
        return;
    }
    const auto fila = static_cast<std::size_t>(ui->comboMaterial->currentIndex());
    if (fila >= materiales.MatNombre.size()) {
        return;  // no material to quote: the catalogue was empty
    }
    const cotizacion::Material material{materiales.MatNombre.at(fila), materiales.MatUNS.at(fila),
                                        materiales.MatWNr.at(fila),
                                        calculado->datos.pesoEspecifico};
    const QString rechazo = agregar(cotizacion::LineaDePerfil(calculado->datos, calculado->peso,
                                                              material, calculado->designacion));
    if (rechazo.isEmpty()) {
        MuestraNota(QStringLiteral("Línea agregada a la cotización."));
    } else {
        MuestraFalla(rechazo);
    }
}

void VentanaPerfiles::LargoParaUnPeso() {
    QString perfil = ui->comboTipo->currentText();
    if (const catalogos::TamanoPerfil* tamano = Tamano()) {
        perfil += QStringLiteral(", ") + Texto(tamano->designacion);
    }
    ventanalargo::DialogoLargo dialogo(DatosDeLaVentana(), ui->comboMaterial->currentText(), perfil,
                                       this);
    const bool usarLargo = dialogo.exec() == QDialog::Accepted;
    activateWindow();  // where no window manager gives the window back its activation
    if (usarLargo) {
        ui->editLargo->setText(dialogo.Largo());
        Calcula();
    }
}

void VentanaPerfiles::keyPressEvent(QKeyEvent* evento) {
    const auto modificadores = evento->modifiers() & ~Qt::KeypadModifier;
    if (modificadores == Qt::NoModifier) {
        switch (evento->key()) {
            case Qt::Key_Escape:
                close();
                return;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Entries and lists pass Enter on: it calculates, as in a dialog; a button with
                // the focus is pressed instead.
                if (auto* boton = qobject_cast<QPushButton*>(focusWidget())) {
                    boton->click();
                } else {
                    ui->botCalcular->click();
                }
                return;
            default:
                break;
        }
    }
    QWidget::keyPressEvent(evento);
}

void VentanaPerfiles::Limpia() {
    for (QLabel* resultado : {ui->resultado, ui->seccion, ui->porMetro, ui->mensaje}) {
        resultado->clear();
    }
    ui->mensaje->hide();
    calculado.reset();
}

void VentanaPerfiles::MuestraFalla(const QString& texto) {
    ui->mensaje->setForegroundRole(QPalette::WindowText);
    ui->mensaje->setText(texto);
    ui->mensaje->show();
    // A screen reader says it at once, as it would a box.
    QAccessibleEvent alerta(ui->mensaje, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerta);
}

void VentanaPerfiles::MuestraNota(const QString& texto) {
    // The usual text colour: the label's palette holds the red for faults.
    ui->mensaje->setForegroundRole(QPalette::Text);
    ui->mensaje->setText(texto);
    ui->mensaje->show();
    QAccessibleEvent alerta(ui->mensaje, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerta);
}

}  // namespace ventanaperfiles
