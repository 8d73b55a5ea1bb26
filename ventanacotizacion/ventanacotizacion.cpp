#include "ventanacotizacion/ventanacotizacion.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStringView>
#include <QTextDocument>
#include <QTimer>

#include "aplicacion/accesibilidad.h"
#include "aplicacion/mensajes.h"
#include "aplicacion/regional.h"
#include "cotizacion/textos.h"
#include "numeros/unidades.h"
#include "ui_ventanacotizacion.h"
#include "ventanacotizacion/archivo.h"
#include "ventanacotizacion/documento.h"

namespace ventanacotizacion {
namespace {

const QString FiltroCsv = QStringLiteral("Cotización CSV (*.csv)");

QString Texto(const std::u16string& texto) {
    return QStringView(texto).toString();
}

QString Nombre(const QString& ruta) {
    return QFileInfo(ruta).fileName();
}

}  // namespace

VentanaCotizacion::VentanaCotizacion(ModeloCotizacion& modelo, QWidget* padre)
    : QWidget(padre, Qt::Window), ui(std::make_unique<Ui::VentanaCotizacion>()), modelo(modelo) {
    aplicacion::RolDeVentanaParaWidgets();
    ui->setupUi(this);
    for (const std::u16string_view unidad : numeros::UnidadesPeso) {
        ui->comboUnidad->addItem(QStringView(unidad).toString());
    }
    ui->comboUnidad->setCurrentIndex(modelo.Cotizacion().UnidadPeso());
    ui->tabla->setModel(&modelo);
    QHeaderView* encabezado = ui->tabla->horizontalHeader();
    encabezado->setSectionResizeMode(QHeaderView::ResizeToContents);
    encabezado->setSectionResizeMode(static_cast<int>(cotizacion::Columna::Medidas),
                                     QHeaderView::Stretch);

    connect(ui->comboUnidad, &QComboBox::activated, this,
            [this](int unidad) { this->modelo.FijaUnidadPeso(unidad); });
    connect(&modelo, &ModeloCotizacion::Cambiada, this, &VentanaCotizacion::MuestraTotales);
    connect(&modelo, &ModeloCotizacion::Rechazado, this, &VentanaCotizacion::AlRechazar);
    connect(&modelo, &QAbstractItemModel::modelReset, this,
            [this] { ui->comboUnidad->setCurrentIndex(this->modelo.Cotizacion().UnidadPeso()); });
    connect(ui->botSubir, &QPushButton::clicked, this, &VentanaCotizacion::Subir);
    connect(ui->botBajar, &QPushButton::clicked, this, &VentanaCotizacion::Bajar);
    connect(ui->botQuitar, &QPushButton::clicked, this, &VentanaCotizacion::Quitar);
    connect(ui->botCopiarTabla, &QPushButton::clicked, this, &VentanaCotizacion::CopiarTabla);
    connect(ui->botGuardar, &QPushButton::clicked, this, &VentanaCotizacion::Guardar);
    connect(ui->botAbrir, &QPushButton::clicked, this, &VentanaCotizacion::Abrir);
    connect(ui->botImprimir, &QPushButton::clicked, this, &VentanaCotizacion::Imprimir);
    connect(ui->botExportarPdf, &QPushButton::clicked, this, &VentanaCotizacion::ExportarPdf);
    connect(ui->botCerrar, &QPushButton::clicked, this, &QWidget::close);
    MuestraTotales();
}

VentanaCotizacion::~VentanaCotizacion() = default;

void VentanaCotizacion::Muestra() {
    if (!colocada && parentWidget()) {
        // Beside the main window where the screen has room, else where the system puts it.
        const QRect principal = parentWidget()->frameGeometry();
        const QRect pantalla = parentWidget()->screen()->availableGeometry();
        const QPoint esquina(principal.right() + 8, principal.top());
        if (pantalla.contains(QRect(esquina, size()))) {
            move(esquina);
        }
        colocada = true;
    }
    show();
    raise();
    activateWindow();
}

void VentanaCotizacion::MuestraUltimaLinea() {
    if (!isVisible()) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        Muestra();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
    Selecciona(modelo.rowCount() - 1);
}

void VentanaCotizacion::MuestraTotales() {
    const cotizacion::Cotizacion& lista = modelo.Cotizacion();
    const cotizacion::Totales totales = lista.Suma();
    const char16_t separador = aplicacion::SeparadorDecimal();
    const auto total = [&](cotizacion::Columna columna) {
        return Texto(cotizacion::CeldaTotal(totales, columna, separador));
    };
    ui->totalPeso->setText(
        total(cotizacion::Columna::Peso) + u' ' +
        QStringView(numeros::UnidadesPeso[static_cast<std::size_t>(lista.UnidadPeso())])
            .toString());
    ui->totalImporte->setText(total(cotizacion::Columna::Importe));
    const QString sinPrecio = total(cotizacion::Columna::Precio);
    ui->sinPrecio->setText(sinPrecio.isEmpty() ? QString() : u'(' + sinPrecio + u')');
    const bool conLineas = lista.Cantidad() > 0;
    for (QPushButton* boton : {ui->botSubir, ui->botBajar, ui->botQuitar, ui->botCopiarTabla,
                               ui->botGuardar, ui->botImprimir, ui->botExportarPdf}) {
        boton->setEnabled(conLineas);
    }
}

void VentanaCotizacion::AlRechazar(const QModelIndex& indice) {
    const bool precio = indice.column() == static_cast<int>(cotizacion::Columna::Precio);
    // After the editor has closed, so that the box does not interrupt its commit.
    QTimer::singleShot(0, this, [this, precio] {
        if (precio) {
            aplicacion::MuestraMensaje(
                this,
                QStringLiteral("El precio ingresado no es un número. Se mantiene el anterior."),
                QStringLiteral("Precio inválido"));
        } else {
            aplicacion::MuestraMensaje(
                this,
                QStringLiteral("La cantidad de piezas ingresada no es válida. Se mantiene la "
                               "anterior."),
                QStringLiteral("Cantidad inválida"));
        }
        // Back to the cell, where no window manager gives the window back its activation.
        activateWindow();
        ui->tabla->setFocus();
    });
}

int VentanaCotizacion::FilaActual() const {
    return ui->tabla->currentIndex().isValid() ? ui->tabla->currentIndex().row() : -1;
}

void VentanaCotizacion::Selecciona(int fila) {
    if (fila < 0 || fila >= modelo.rowCount()) {
        return;
    }
    const int columna = std::max(ui->tabla->currentIndex().column(), 0);
    ui->tabla->setCurrentIndex(modelo.index(fila, columna));
    ui->tabla->scrollTo(modelo.index(fila, columna));
}

void VentanaCotizacion::Subir() {
    const int fila = FilaActual();
    if (fila > 0) {
        modelo.Sube(fila);
        Selecciona(fila - 1);
    }
}

void VentanaCotizacion::Bajar() {
    const int fila = FilaActual();
    if (fila >= 0 && fila + 1 < modelo.rowCount()) {
        modelo.Baja(fila);
        Selecciona(fila + 1);
    }
}

void VentanaCotizacion::Quitar() {
    const int fila = FilaActual();
    if (fila >= 0) {
        modelo.Quita(fila);
        Selecciona(std::min(fila, modelo.rowCount() - 1));
    }
}

void VentanaCotizacion::CopiarTabla() {
    QGuiApplication::clipboard()->setText(Texto(
        cotizacion::TablaConTabuladores(modelo.Cotizacion(), aplicacion::SeparadorDecimal())));
}

QString VentanaCotizacion::Carpeta() const {
    return ultimoArchivo.isEmpty() ? QDir::homePath() : QFileInfo(ultimoArchivo).absolutePath();
}

bool VentanaCotizacion::Guardar() {
    const QString ruta = QFileDialog::getSaveFileName(
        this, QStringLiteral("Guardar cotización"),
        ultimoArchivo.isEmpty() ? QDir(Carpeta()).filePath(QStringLiteral("cotizacion.csv"))
                                : ultimoArchivo,
        FiltroCsv);
    if (ruta.isEmpty()) {
        return false;
    }
    if (!GuardaCsv(ruta, modelo.Cotizacion(), aplicacion::SeparadorDecimal())) {
        aplicacion::MuestraMensaje(
            this, QStringLiteral("No se pudo guardar la cotización en «%1».").arg(Nombre(ruta)),
            QStringLiteral("Guardar cotización"));
        return false;
    }
    ultimoArchivo = ruta;
    modelo.MarcaGuardada();
    return true;
}

bool VentanaCotizacion::GuardaSiHaceFalta() {
    return PreguntaSiGuardar(true);
}

void VentanaCotizacion::GuardaAntesDeTerminar() {
    PreguntaSiGuardar(false);
}

bool VentanaCotizacion::PreguntaSiGuardar(bool cancelable) {
    if (!modelo.SinGuardar()) {
        return true;
    }
    QMessageBox caja(QMessageBox::NoIcon, QStringLiteral("Cotización sin guardar"),
                     QStringLiteral("La cotización tiene líneas que no se guardaron. ¿Desea "
                                    "guardarlas?"),
                     QMessageBox::NoButton, isVisible() ? this : parentWidget());
    QPushButton* guardar = caja.addButton(QStringLiteral("&Guardar"), QMessageBox::AcceptRole);
    QPushButton* descartar =
        caja.addButton(QStringLiteral("&No guardar"), QMessageBox::DestructiveRole);
    caja.setDefaultButton(guardar);
    caja.setEscapeButton(cancelable
                             ? caja.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole)
                             : descartar);
    caja.exec();
    if (caja.clickedButton() == descartar) {
        return true;
    }
    return caja.clickedButton() == guardar && Guardar();
}

void VentanaCotizacion::Abrir() {
    if (!GuardaSiHaceFalta()) {
        return;
    }
    const QString ruta = QFileDialog::getOpenFileName(this, QStringLiteral("Abrir cotización"),
                                                      Carpeta(), FiltroCsv);
    if (ruta.isEmpty()) {
        return;
    }
    auto abierta = AbreCsv(ruta);
    if (std::holds_alternative<SinAcceso>(abierta)) {
        aplicacion::MuestraMensaje(this, QStringLiteral("No se pudo abrir «%1».").arg(Nombre(ruta)),
                                   QStringLiteral("Abrir cotización"));
        return;
    }
    if (const auto* ilegible = std::get_if<cotizacion::LineaIlegible>(&abierta)) {
        aplicacion::MuestraMensaje(
            this,
            QStringLiteral("No se pudo leer la línea %1 de «%2»: no es una cotización guardada "
                           "por Tarelmo o está dañada. La cotización abierta no cambió.")
                .arg(ilegible->numero)
                .arg(Nombre(ruta)),
            QStringLiteral("Abrir cotización"));
        return;
    }
    modelo.Reemplaza(std::move(std::get<cotizacion::Cotizacion>(abierta)));
    ultimoArchivo = ruta;
}

void VentanaCotizacion::Imprimir() {
    QPrinter impresora;
    QPrintDialog dialogo(&impresora, this);
    dialogo.setWindowTitle(QStringLiteral("Imprimir cotización"));
    if (dialogo.exec() != QDialog::Accepted) {
        return;
    }
    QTextDocument documento;
    documento.setHtml(
        DocumentoHtml(modelo.Cotizacion(), aplicacion::SeparadorDecimal(), QDate::currentDate()));
    documento.print(&impresora);
}

void VentanaCotizacion::ExportarPdf() {
    QString ruta =
        QFileDialog::getSaveFileName(this, QStringLiteral("Exportar cotización como PDF"),
                                     QDir(Carpeta()).filePath(QStringLiteral("cotizacion.pdf")),
                                     QStringLiteral("Documento PDF (*.pdf)"));
    if (ruta.isEmpty()) {
        return;
    }
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(ruta);
    QTextDocument documento;
    documento.setHtml(
        DocumentoHtml(modelo.Cotizacion(), aplicacion::SeparadorDecimal(), QDate::currentDate()));
    documento.print(&impresora);
    if (impresora.printerState() == QPrinter::Error) {
        aplicacion::MuestraMensaje(this,
                                   QStringLiteral("No se pudo escribir «%1».").arg(Nombre(ruta)),
                                   QStringLiteral("Exportar cotización como PDF"));
    }
}

}  // namespace ventanacotizacion
