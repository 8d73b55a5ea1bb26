#include "ventanalibro/ventanalibro.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "aplicacion/accesibilidad.h"
#include "aplicacion/fecha.h"
#include "aplicacion/listasseguras.h"
#include "aplicacion/mensajes.h"
#include "aplicacion/texto.h"
#include "ui_ventanalibro.h"
#include "ventanalibro/actualizacion.h"
#include "ventanalibro/dialogorevisiones.h"
#include "ventanalibro/modelolibro.h"
#include "ventanalibro/modeloprecios.h"
#include "ventanalibro/textos.h"

namespace ventanalibro {
namespace {

using aplicacion::Texto;

const QString Titulo = QStringLiteral("Libro de cotizaciones");

// How long the typing must pause before the list is read again.
constexpr int PausaDeTecleo = 250;
// The dates the range offers before the user sets them: the last month.
constexpr int DiasDelRango = 30;

// The states the user sets; Vencida comes by itself.
constexpr libro::Estado EstadosElegibles[] = {libro::Estado::Borrador, libro::Estado::Enviada,
                                              libro::Estado::Aceptada, libro::Estado::Rechazada};
constexpr libro::Estado EstadosFiltro[] = {libro::Estado::Borrador, libro::Estado::Enviada,
                                           libro::Estado::Aceptada, libro::Estado::Rechazada,
                                           libro::Estado::Vencida};

QTimer* Temporizador(QObject* padre) {
    auto* temporizador = new QTimer(padre);
    temporizador->setSingleShot(true);
    temporizador->setInterval(PausaDeTecleo);
    return temporizador;
}

}  // namespace

VentanaLibro::VentanaLibro(libro::Libro& libro, QWidget* padre)
    : QWidget(padre, Qt::Window), ui(std::make_unique<Ui::VentanaLibro>()), libro(libro) {
    aplicacion::RolDeVentanaParaWidgets();
    ui->setupUi(this);
    aplicacion::ListasSeguras(*this);
    ui->etiquetaLibro->setText(QStringLiteral("Libro: ") + Texto(libro.Descripcion()));
    QPalette rojo = ui->aviso->palette();
    rojo.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x00));
    ui->aviso->setPalette(rojo);
    ui->aviso->hide();

    // The list: sorted in the book, newest first until a header is clicked.
    modelo = new ModeloLibro(libro, ModeloLibro::PorPagina, this);
    ui->tabla->setModel(modelo);
    QHeaderView* encabezado = ui->tabla->horizontalHeader();
    encabezado->setSectionResizeMode(QHeaderView::ResizeToContents);
    encabezado->setSectionResizeMode(2, QHeaderView::Stretch);  // the customer takes the room
    encabezado->setSortIndicator(0, Qt::DescendingOrder);
    ui->tabla->setSortingEnabled(true);
    connect(modelo, &ModeloLibro::Fallo, this, &VentanaLibro::MuestraFalla);
    connect(ui->tabla->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VentanaLibro::ActualizaBotones);
    connect(modelo, &QAbstractItemModel::modelReset, this, &VentanaLibro::ActualizaBotones);
    connect(ui->tabla, &QAbstractItemView::activated, this, &VentanaLibro::AbrirElegida);

    precios = new ModeloPrecios(this);
    ui->tablaPrecios->setModel(precios);
    ui->tablaPrecios->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->tablaPrecios->horizontalHeader()->setSectionResizeMode(ModeloPrecios::Material,
                                                               QHeaderView::Stretch);

    // The filters: a text once the typing pauses, dates and the state at once.
    filtroCotizaciones = Temporizador(this);
    connect(filtroCotizaciones, &QTimer::timeout, this, &VentanaLibro::FiltraCotizaciones);
    connect(ui->editBuscar, &QLineEdit::textChanged, filtroCotizaciones,
            qOverload<>(&QTimer::start));
    connect(ui->editBuscar, &QLineEdit::returnPressed, this, &VentanaLibro::FiltraCotizaciones);
    const QDate hoy = QDate::currentDate();
    ui->fechaDesde->setDate(hoy.addDays(-DiasDelRango));
    ui->fechaHasta->setDate(hoy);
    for (QCheckBox* marca : {ui->checkDesde, ui->checkHasta}) {
        connect(marca, &QCheckBox::toggled, this, &VentanaLibro::FiltraCotizaciones);
    }
    connect(ui->checkDesde, &QCheckBox::toggled, ui->fechaDesde, &QWidget::setEnabled);
    connect(ui->checkHasta, &QCheckBox::toggled, ui->fechaHasta, &QWidget::setEnabled);
    for (QDateEdit* fecha : {ui->fechaDesde, ui->fechaHasta}) {
        connect(fecha, &QDateEdit::dateChanged, this, &VentanaLibro::FiltraCotizaciones);
    }
    ui->comboEstado->addItem(QStringLiteral("Todos"));
    for (const libro::Estado estado : EstadosFiltro) {
        ui->comboEstado->addItem(Texto(libro::NombreEstado(estado)));
    }
    ui->comboEstado->setCurrentIndex(0);
    connect(ui->comboEstado, &QComboBox::currentIndexChanged, this,
            &VentanaLibro::FiltraCotizaciones);
    filtroPrecios = Temporizador(this);
    connect(filtroPrecios, &QTimer::timeout, this, &VentanaLibro::FiltraPrecios);
    connect(ui->editMaterial, &QLineEdit::textChanged, filtroPrecios, qOverload<>(&QTimer::start));
    connect(ui->editMaterial, &QLineEdit::returnPressed, this, &VentanaLibro::FiltraPrecios);

    auto* estados = new QMenu(ui->botEstado);
    for (const libro::Estado estado : EstadosElegibles) {
        QAction* accion = estados->addAction(Texto(libro::NombreEstado(estado)));
        connect(accion, &QAction::triggered, this, [this, estado] { CambiaEstado(estado); });
    }
    ui->botEstado->setMenu(estados);
    connect(ui->botAbrir, &QPushButton::clicked, this, &VentanaLibro::AbrirElegida);
    connect(ui->botDuplicar, &QPushButton::clicked, this, &VentanaLibro::DuplicarElegida);
    connect(ui->botRevisiones, &QPushButton::clicked, this, &VentanaLibro::Revisiones);
    connect(ui->botCopia, &QPushButton::clicked, this, &VentanaLibro::CopiaDeSeguridad);
    connect(ui->botCerrar, &QPushButton::clicked, this, &QWidget::close);
    if (libro.EnServidor()) {
        ui->botCopia->setToolTip(
            QStringLiteral("Un libro en un servidor lo respalda quien administra el servidor "
                           "(pg_dump)."));
    }
    ActualizaBotones();
}

VentanaLibro::~VentanaLibro() = default;

void VentanaLibro::Muestra() {
    show();
    raise();
    Lee(true);
    // After the question an old book asks, which took the activation.
    activateWindow();
}

void VentanaLibro::Relee() {
    if (isVisible()) {
        Lee(false);
    }
}

void VentanaLibro::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

std::chrono::year_month_day VentanaLibro::Hoy() const {
    return aplicacion::Fecha(QDate::currentDate());
}

libro::Filtro VentanaLibro::Filtro() const {
    libro::Filtro filtro;
    filtro.texto = ui->editBuscar->text().trimmed().toStdU16String();
    if (ui->checkDesde->isChecked()) {
        filtro.desde = aplicacion::Fecha(ui->fechaDesde->date());
    }
    if (ui->checkHasta->isChecked()) {
        filtro.hasta = aplicacion::Fecha(ui->fechaHasta->date());
    }
    if (const int estado = ui->comboEstado->currentIndex(); estado > 0) {
        filtro.estado = EstadosFiltro[estado - 1];
    }
    return filtro;
}

bool VentanaLibro::Disponible(bool preguntar) {
    filtroCotizaciones->stop();
    filtroPrecios->stop();
    MuestraNota({});
    auto version = libro.Version();
    // A book file replaced or deleted under the program: said once, above the book now there.
    std::optional<libro::Falla> cambio;
    if (const auto* fallada = std::get_if<libro::Falla>(&version);
        fallada && fallada->tipo == libro::Falla::Tipo::Cambiado) {
        cambio = *fallada;
        version = libro.Version();
    }
    std::optional<libro::Falla> falla;
    if (const auto* fallada = std::get_if<libro::Falla>(&version)) {
        falla = *fallada;
    }
    if (falla && falla->tipo == libro::Falla::Tipo::Antiguo && preguntar) {
        falla = OfreceActualizar(this, libro, *falla, Titulo);
        if (!falla) {
            return Disponible(false);
        }
    }
    disponible = !falla && std::get<int>(version) != 0;
    if (disponible && cambio) {
        MuestraFalla(*cambio);
    }
    if (!disponible) {
        modelo->Vacia();
        precios->Pon({}, Hoy());
        if (falla || cambio) {
            MuestraFalla(falla ? *falla : *cambio);
        } else {
            MuestraNota(
                QStringLiteral("Todavía no hay cotizaciones guardadas: el libro se crea al "
                               "guardar la primera (Ctrl+S en la cotización)."));
        }
    }
    ActualizaBotones();
    return disponible;
}

void VentanaLibro::Lee(bool preguntar) {
    if (Disponible(preguntar)) {
        LeeCotizaciones();
        LeePrecios();
    }
}

void VentanaLibro::FiltraCotizaciones() {
    if (Disponible(false)) {
        LeeCotizaciones();
    }
}

void VentanaLibro::FiltraPrecios() {
    if (Disponible(false)) {
        LeePrecios();
    }
}

void VentanaLibro::LeeCotizaciones() {
    filtroCotizaciones->stop();
    const auto elegida = Elegida();
    modelo->Lee(Filtro(), Hoy());
    if (elegida) {
        Elige(*elegida);
    }
}

void VentanaLibro::LeePrecios() {
    filtroPrecios->stop();
    auto leidos = libro.ListaDePrecios(ui->editMaterial->text().trimmed().toStdU16String());
    if (const auto* falla = std::get_if<libro::Falla>(&leidos)) {
        precios->Pon({}, Hoy());
        MuestraFalla(*falla);
        return;
    }
    precios->Pon(std::get<std::vector<libro::PrecioRegistrado>>(std::move(leidos)), Hoy());
}

void VentanaLibro::MuestraFalla(const libro::Falla& falla) {
    ui->aviso->setForegroundRole(QPalette::WindowText);
    ui->aviso->setText(Texto(falla.mensaje));
    ui->aviso->show();
    // A screen reader says it at once, as it would a box.
    QAccessibleEvent alerta(ui->aviso, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerta);
}

void VentanaLibro::AvisaFalla(const libro::Falla& falla, const QString& titulo) {
    MuestraFalla(falla);
    aplicacion::Informa(this, Texto(falla.mensaje), titulo);
}

void VentanaLibro::MuestraNota(const QString& nota) {
    // The usual text colour: the label's palette holds the red for faults.
    ui->aviso->setForegroundRole(QPalette::Text);
    ui->aviso->setText(nota);
    ui->aviso->setVisible(!nota.isEmpty());
}

std::optional<std::u16string> VentanaLibro::Elegida() const {
    const QModelIndex actual = ui->tabla->currentIndex();
    if (!actual.isValid() || !ui->tabla->selectionModel()->isRowSelected(actual.row())) {
        return std::nullopt;
    }
    return modelo->Resumen(actual.row()).numero;
}

void VentanaLibro::Elige(const std::u16string& numero) {
    const int fila = modelo->Fila(numero);
    if (fila >= 0) {
        ui->tabla->selectRow(fila);
    }
}

void VentanaLibro::ActualizaBotones() {
    const bool elegida = Elegida().has_value();
    for (QPushButton* boton : {ui->botAbrir, ui->botDuplicar, ui->botEstado, ui->botRevisiones}) {
        boton->setEnabled(elegida);
    }
    // A book not yet created, or one that cannot be read, has nothing to copy: the note or the
    // fault above says why.
    ui->botCopia->setEnabled(disponible && !libro.EnServidor());
}

std::optional<libro::Abierta> VentanaLibro::LeeCotizacion(const std::u16string& numero,
                                                          std::optional<std::int64_t> revision,
                                                          const QString& titulo) {
    auto leida = libro.Lee(numero, revision);
    if (const auto* falla = std::get_if<libro::Falla>(&leida)) {
        AvisaFalla(*falla, titulo);
        return std::nullopt;
    }
    return std::get<libro::Abierta>(std::move(leida));
}

void VentanaLibro::AbrirElegida() {
    const auto numero = Elegida();
    if (!numero) {
        return;
    }
    if (const auto abierta =
            LeeCotizacion(*numero, std::nullopt, QStringLiteral("Abrir cotización"))) {
        emit Abrir(*abierta, Texto(*numero));
    }
}

void VentanaLibro::DuplicarElegida() {
    const auto numero = Elegida();
    if (!numero) {
        return;
    }
    const auto abierta =
        LeeCotizacion(*numero, std::nullopt, QStringLiteral("Duplicar cotización"));
    if (!abierta) {
        return;
    }
    cotizacion::Cotizacion copia = abierta->cotizacion;
    cotizacion::DatosCotizacion datos = copia.Datos();
    datos.numero.clear();
    // The header came from the book, which took it: without its number it is taken again.
    copia.FijaDatos(datos);
    emit Duplicar(copia);
}

void VentanaLibro::CambiaEstado(libro::Estado estado) {
    const auto numero = Elegida();
    if (!numero) {
        return;
    }
    if (const auto falla = libro.CambiaEstado(*numero, estado)) {
        AvisaFalla(*falla, QStringLiteral("Cambiar estado"));
        return;
    }
    FiltraCotizaciones();
}

void VentanaLibro::Revisiones() {
    const auto numero = Elegida();
    if (!numero) {
        return;
    }
    const QString titulo = QStringLiteral("Revisiones");
    const auto revisiones = libro.Revisiones(*numero);
    if (const auto* falla = std::get_if<libro::Falla>(&revisiones)) {
        AvisaFalla(*falla, titulo);
        return;
    }
    DialogoRevisiones dialogo(Texto(*numero), std::get<std::vector<libro::Revision>>(revisiones),
                              this);
    if (dialogo.exec() != QDialog::Accepted || !dialogo.Elegida()) {
        return;
    }
    if (const auto abierta = LeeCotizacion(*numero, dialogo.Elegida(), titulo)) {
        emit Abrir(*abierta, Texto(*numero));
    }
}

void VentanaLibro::CopiaDeSeguridad() {
    const QString titulo = QStringLiteral("Copia de seguridad del libro");
    const QString carpeta = carpetaCopias.isEmpty() ? QDir::homePath() : carpetaCopias;
    const QString ruta = QFileDialog::getSaveFileName(
        this, titulo, QDir(carpeta).filePath(Texto(NombreCopia(Hoy()))),
        QStringLiteral("Libro de cotizaciones (*.sqlite)"));
    if (ruta.isEmpty()) {
        return;
    }
    if (const auto falla = libro.CopiaDeSeguridad(std::filesystem::path(ruta.toStdU16String()))) {
        AvisaFalla(*falla, titulo);
        return;
    }
    carpetaCopias = QFileInfo(ruta).absolutePath();
    aplicacion::Informa(this,
                        QStringLiteral("Se guardó una copia del libro en «%1».")
                            .arg(QDir::toNativeSeparators(ruta)),
                        titulo);
}

}  // namespace ventanalibro
