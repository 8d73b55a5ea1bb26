/*
 * Shows one quote for editing and carries it to the book, CSV files, the printer, PDF, Excel and
 * mail. The model holds the quote: TomaDatos reads the form into a copy of its data, checks that
 * and hands it over, MuestraDatos writes the stored data back, and the model's signals refresh the
 * totals, the row heights and the book's label. What replaces the open quote first passes
 * GuardaSiHaceFalta, and what prints, exports or sends it first passes ListaParaSalir; a false
 * answer from either stops the action with the quote as it was. Both lean on GuardarEnLibro and
 * Guardar returning true only after a finished save.
 */
#include "ventanacotizacion/ventanacotizacion.h"

#include <QAction>
#include <QClipboard>
#include <QCompleter>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringListModel>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "aplicacion/accesibilidad.h"
#include "aplicacion/fecha.h"
#include "aplicacion/listasseguras.h"
#include "aplicacion/mensajes.h"
#include "aplicacion/regional.h"
#include "aplicacion/tecladecimal.h"
#include "aplicacion/texto.h"
#include "aplicacion/vendedor.h"
#include "cotizacion/documento.h"
#include "cotizacion/identificacion.h"
#include "cotizacion/limites.h"
#include "cotizacion/moneda.h"
#include "cotizacion/textos.h"
#include "numeros/unidades.h"
#include "planilla/planilla.h"
#include "ui_ventanacotizacion.h"
#include "ventanacotizacion/archivo.h"
#include "ventanacotizacion/avance.h"
#include "ventanacotizacion/delegado.h"
#include "ventanacotizacion/dialogomoneda.h"
#include "ventanacotizacion/documento.h"
#include "ventanacotizacion/envio.h"
#include "ventanalibro/actualizacion.h"
#include "ventanalibro/ventanalibro.h"
#include "ventanavendedor/dialogovendedor.h"

namespace ventanacotizacion {
namespace {

const QString FiltroCsv = QStringLiteral("Cotización CSV (*.csv)");

using aplicacion::Texto;

QString Nombre(const QString& ruta) {
    return QFileInfo(ruta).fileName();
}

// "1, 4 y 7", and past the first ten "y 25 más".
QString Enumera(const std::vector<std::size_t>& numeros) {
    constexpr std::size_t Mostrados = 10;
    QStringList textos;
    for (std::size_t posicion = 0; posicion < std::min(numeros.size(), Mostrados); ++posicion) {
        textos.append(QString::number(numeros[posicion]));
    }
    // With 35 numbers the first ten are joined and 35 - 10 gives "y 25 más". With exactly ten the
    // ordinary ending below applies, and the tenth follows the "y".
    if (numeros.size() > Mostrados) {
        return textos.join(QStringLiteral(", ")) +
               QStringLiteral(" y %1 más").arg(numeros.size() - Mostrados);
    }
    // Needs at least one number, since there is nothing to take from an empty list. For 1, 4 and 7
    // it takes the 7 and leaves "1, 4" to be joined before the "y"; for a single number it leaves
    // nothing, and the number goes alone.
    const QString ultimo = textos.takeLast();
    return textos.isEmpty() ? ultimo
                            : textos.join(QStringLiteral(", ")) + QStringLiteral(" y ") + ultimo;
}

// The unit is an index into the table of symbols and is not checked here: it has to be one that
// the quote or comboUnidad gave.
QString Simbolo(int unidadPeso) {
    return Texto(numeros::SimbolosPeso[static_cast<std::size_t>(unidadPeso)]);
}

}  // namespace

// The model is held by reference, since a QObject cannot be copied, so it has to outlive the
// window. With Qt::Window the widget is a window of its own even when it has a parent, which still
// owns it and places it.
VentanaCotizacion::VentanaCotizacion(ModeloCotizacion& modelo, QWidget* padre)
    : QWidget(padre, Qt::Window), ui(std::make_unique<Ui::VentanaCotizacion>()), modelo(modelo) {
    aplicacion::RolDeVentanaParaWidgets();
    ui->setupUi(this);
    // An entry's position is the unit's number: the index is set from UnidadPeso() and comes back
    // as the argument of CambiaUnidad, so the entries must keep the order of the table.
    for (const std::u16string_view unidad : numeros::UnidadesPeso) {
        ui->comboUnidad->addItem(Texto(unidad));
    }
    ui->comboUnidad->setCurrentIndex(modelo.Cotizacion().UnidadPeso());
    // The model goes in before the header is set up: the resize mode and width given to a single
    // column below need that column to exist, and the columns come from the model.
    ui->tabla->setModel(&modelo);
    // Tab leaves the table for the window's next control, as everywhere else; the arrows move
    // between its cells.
    ui->tabla->setTabKeyNavigation(false);
    ui->textoObservaciones->setTabChangesFocus(true);
    // A view does not take ownership of its delegate; the table as parent is what deletes it.
    ui->tabla->setItemDelegate(new DelegadoCotizacion(ui->tabla));
    QHeaderView* encabezado = ui->tabla->horizontalHeader();
    // The columns as wide as their contents but the dimensions', which wrap in a width the user
    // may change, and the note's, which takes the room left.
    encabezado->setSectionResizeMode(QHeaderView::ResizeToContents);
    const int medidas = static_cast<int>(cotizacion::Columna::Medidas);
    encabezado->setSectionResizeMode(medidas, QHeaderView::Interactive);
    encabezado->resizeSection(
        medidas, fontMetrics().horizontalAdvance(QStringLiteral("Diámetro Exterior: 48.3 mm;")));
    encabezado->setStretchLastSection(true);
    // A row in view grows to show its dimensions where they wrap, up to three lines; a cell that
    // still does not fit shows its text whole as a tooltip.
    QHeaderView* filas = ui->tabla->verticalHeader();
    // The usual height holds one line, and two line spacings are added for the other two: with
    // rows of 30 pixels and a spacing of 16, a row stops growing at 62.
    filas->setMaximumSectionSize(filas->defaultSectionSize() + 2 * fontMetrics().lineSpacing());
    // Once the changes of an event are done; the timer is the receiver, so that nothing reaches
    // it once it is gone.
    ajusteDeFilas = new QTimer(this);
    // Starting a timer that is already waiting restarts it, so a burst of signals, such as a reset
    // that also resizes columns, ends in a single pass over the rows in view.
    ajusteDeFilas->setSingleShot(true);
    ajusteDeFilas->setInterval(0);
    connect(ajusteDeFilas, &QTimer::timeout, this, &VentanaCotizacion::AjustaFilasALaVista);
    // QTimer::start has several overloads; the one without arguments is picked so that signals of
    // different signatures can all connect to it, with their arguments dropped.
    const auto ajustaFilas = qOverload<>(&QTimer::start);
    connect(ui->tabla->verticalScrollBar(), &QScrollBar::valueChanged, ajusteDeFilas, ajustaFilas);
    connect(encabezado, &QHeaderView::sectionResized, ajusteDeFilas, ajustaFilas);
    connect(&modelo, &QAbstractItemModel::dataChanged, ajusteDeFilas, ajustaFilas);
    connect(&modelo, &QAbstractItemModel::rowsInserted, ajusteDeFilas, ajustaFilas);
    connect(&modelo, &QAbstractItemModel::rowsRemoved, ajusteDeFilas, ajustaFilas);
    connect(&modelo, &QAbstractItemModel::rowsMoved, ajusteDeFilas, ajustaFilas);
    connect(&modelo, &QAbstractItemModel::modelReset, ajusteDeFilas, ajustaFilas);

    auto* quitar = new QAction(this);
    quitar->setShortcut(QKeySequence::Delete);
    // The shortcut works only while the table itself has the focus. With a wider context, Delete
    // pressed in a form field or a cell's editor could remove a line instead of a character.
    quitar->setShortcutContext(Qt::WidgetShortcut);
    ui->tabla->addAction(quitar);
    connect(quitar, &QAction::triggered, this, &VentanaCotizacion::Quitar);
    // This one belongs to the whole window, so a removed line can be brought back from other
    // controls too. A text field with the focus claims the keys first for its own undo.
    auto* deshacer = new QAction(this);
    deshacer->setShortcut(QKeySequence::Undo);
    addAction(deshacer);
    connect(deshacer, &QAction::triggered, this, &VentanaCotizacion::DeshacerQuitar);

    // activated comes only from a choice by the user, so the setCurrentIndex calls made after a
    // reset or at the end of CambiaUnidad do not start another change of unit.
    connect(ui->comboUnidad, &QComboBox::activated, this, &VentanaCotizacion::CambiaUnidad);
    connect(&modelo, &ModeloCotizacion::Cambiada, this, &VentanaCotizacion::MuestraTotales);
    connect(&modelo, &ModeloCotizacion::Rechazado, this, &VentanaCotizacion::AlRechazar);
    // The constructor's parameter hides the member of the same name and is not captured, hence
    // this->modelo. Without this connection the combo would go on showing the replaced quote's
    // unit.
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
    connect(ui->botExportarExcel, &QPushButton::clicked, this, &VentanaCotizacion::ExportarExcel);
    connect(ui->botEnviar, &QPushButton::clicked, this, &VentanaCotizacion::EnviarPorCorreo);
    connect(ui->botVendedor, &QPushButton::clicked, this,
            [this] { ventanavendedor::EditaDatosDelVendedor(this); });
    connect(ui->botCerrar, &QPushButton::clicked, this, &QWidget::close);

    // Ctrl+S and botGuardarEnLibro save in the book, while botGuardar writes a CSV file: they are
    // two separate saves with separate handlers.
    auto* guardarEnLibro = new QAction(this);
    guardarEnLibro->setShortcut(QKeySequence::Save);
    addAction(guardarEnLibro);
    connect(guardarEnLibro, &QAction::triggered, this, &VentanaCotizacion::GuardarEnLibro);
    connect(ui->botGuardarEnLibro, &QPushButton::clicked, this, &VentanaCotizacion::GuardarEnLibro);
    connect(&modelo, &ModeloCotizacion::Cambiada, this, &VentanaCotizacion::MuestraEstadoEnLibro);
    auto* nueva = new QAction(this);
    nueva->setShortcut(QKeySequence::New);
    addAction(nueva);
    connect(nueva, &QAction::triggered, this, &VentanaCotizacion::NuevaCotizacion);
    connect(ui->botNueva, &QPushButton::clicked, this, &VentanaCotizacion::NuevaCotizacion);
    auto* verLineas = new QAction(this);
    verLineas->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    addAction(verLineas);
    connect(verLineas, &QAction::triggered, this, &VentanaCotizacion::MuestraLineas);
    // Ctrl+PageDown and Ctrl+PageUp turn the pages, as in a browser, wherever the focus is.
    for (const auto& [tecla, paso] : {std::pair{Qt::Key_PageDown, 1}, {Qt::Key_PageUp, -1}}) {
        auto* pagina = new QAction(this);
        pagina->setShortcut(QKeySequence(Qt::CTRL | tecla));
        addAction(pagina);
        connect(pagina, &QAction::triggered, this, [this, paso] {
            // The number of pages is added before the remainder because C++ gives a negative
            // remainder for a negative number. With three pages, going back from page 0 gives (0 -
            // 1 + 3) % 3 = 2, and going forward from page 2 gives (2 + 1 + 3) % 3 = 0.
            const int paginas = ui->pestanias->count();
            ui->pestanias->setCurrentIndex((ui->pestanias->currentIndex() + paso + paginas) %
                                           paginas);
        });
    }
    auto* verLibro = new QAction(this);
    verLibro->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    addAction(verLibro);
    connect(verLibro, &QAction::triggered, this, &VentanaCotizacion::MuestraLibro);
    connect(ui->botLibro, &QPushButton::clicked, this, &VentanaCotizacion::MuestraLibro);
    // The customers the book remembers complete the customer's name as it is typed; choosing
    // one fills its tax number and contact.
    auto* completador = new QCompleter(new QStringListModel(this), this);
    // The completer starts with an empty list, which LeeClientes fills later. A name is offered
    // when the typed text appears anywhere in it, in capitals or not.
    completador->setCaseSensitivity(Qt::CaseInsensitive);
    completador->setFilterMode(Qt::MatchContains);
    ui->editCliente->setCompleter(completador);
    connect(completador, qOverload<const QString&>(&QCompleter::activated), this,
            &VentanaCotizacion::CompletaCliente);
    // The customers are read when the page that needs them is turned to, so opening the window
    // does not wait for the book. LeeClientes returns at once while its list is still current.
    connect(ui->pestanias, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (ui->pestanias->widget(pagina) == ui->paginaDatos) {
            LeeClientes();
        }
    });

    for (const cotizacion::Moneda& moneda : cotizacion::MonedasHabituales) {
        ui->comboMoneda->addItem(Texto(moneda.codigo));
        // The entry just added is the last one, so its position is the count less one. The list
        // shows the code, and the currency's name appears as its tooltip.
        ui->comboMoneda->setItemData(ui->comboMoneda->count() - 1, Texto(moneda.nombre),
                                     Qt::ToolTipRole);
    }
    aplicacion::TeclaDecimalRegional(*ui->editIva);
    // The list's own entry, where the code is typed, is what a screen reader meets.
    ui->comboMoneda->lineEdit()->setAccessibleName(ui->comboMoneda->accessibleName());
    for (QLineEdit* campo :
         {ui->editCliente, ui->editIdentificacion, ui->editAtencion, ui->editCorreo,
          ui->editReferencia, ui->editNumero, ui->editIva, ui->editPago, ui->editEntrega}) {
        // editingFinished comes with Enter or when the field loses the focus, so a value half
        // typed, such as a rate that still lacks its decimals, is not checked and refused at each
        // key.
        connect(campo, &QLineEdit::editingFinished, this, &VentanaCotizacion::TomaDatos);
    }
    connect(ui->comboMoneda->lineEdit(), &QLineEdit::editingFinished, this,
            &VentanaCotizacion::TomaDatos);
    connect(ui->comboMoneda, &QComboBox::activated, this, &VentanaCotizacion::TomaDatos);
    // The date, the validity and the observations report each change, also those made by code.
    // MuestraDatos therefore blocks their signals while it fills the form.
    connect(ui->editFecha, &QDateEdit::dateChanged, this, &VentanaCotizacion::TomaDatos);
    connect(ui->spinValidez, &QSpinBox::valueChanged, this, &VentanaCotizacion::TomaDatos);
    connect(ui->textoObservaciones, &QPlainTextEdit::textChanged, this,
            &VentanaCotizacion::TomaDatos);
    connect(&modelo, &QAbstractItemModel::modelReset, this, &VentanaCotizacion::MuestraDatos);
    // A CUIT whose check digit is wrong is warned of as it is typed; NIF and RFC share the field,
    // so nothing is refused.
    QPalette naranja = ui->avisoIdentificacion->palette();
    naranja.setColor(QPalette::WindowText, QColor(0xB0, 0x50, 0x00));
    ui->avisoIdentificacion->setPalette(naranja);
    ui->avisoIdentificacion->hide();
    // textChanged also follows setText, so the warning is brought up to date when MuestraDatos or
    // CompletaCliente fills the field, not only when the user types.
    connect(ui->editIdentificacion, &QLineEdit::textChanged, this,
            &VentanaCotizacion::MuestraAvisoCuit);
    aplicacion::ListasSeguras(*this);
    // Signals that the model emitted before these connections are not repeated, so the first state
    // is shown by hand. MuestraTotales also sets which buttons are enabled at the start.
    MuestraDatos();
    MuestraTotales();
    MuestraEstadoEnLibro();
}

// There are three states: without a book the label is empty, a quote with no number in the book is
// announced as new, and one of the book shows its number. Cambiada brings it up to date, so the
// unsaved changes appear as soon as the model reports one.
void VentanaCotizacion::MuestraEstadoEnLibro() {
    const auto& delLibro = modelo.Abierta().DelLibro();
    if (!modelo.Libro()) {
        ui->etiquetaLibro->clear();
    } else if (!delLibro) {
        ui->etiquetaLibro->setText(
            QStringLiteral("Cotización nueva: Ctrl+S la guarda en el libro con el número que "
                           "le sigue."));
    } else {
        // Revision 0 stands for a quote whose number is the book's but which was read from a file.
        // With number 15 and later edits the label reads "Cotización 15 del libro, abierta de un
        // archivo, con cambios sin guardar."
        ui->etiquetaLibro->setText(
            QStringLiteral("Cotización %1 del libro%2%3.")
                .arg(
                    Texto(delLibro->numero),
                    delLibro->revision == 0 ? QStringLiteral(", abierta de un archivo") : QString(),
                    modelo.SinGuardar() ? QStringLiteral(", con cambios sin guardar") : QString()));
    }
    ui->botGuardarEnLibro->setEnabled(modelo.Libro() != nullptr);
}

// Returns true only when the quote ended up in the book; a list without lines, a failure or a
// cancelled question gives false. PreguntaSiGuardar asks again on false, and ListaParaSalir stops
// the printing or sending.
bool VentanaCotizacion::GuardarEnLibro() {
    const QString titulo = QStringLiteral("Guardar en el libro");
    // Ctrl+S does not move the focus, so a field still being typed in has not emitted
    // editingFinished. Without this call its text would be missing from the saved quote.
    TomaDatos();
    if (modelo.Cotizacion().Cantidad() == 0) {
        aplicacion::Informa(this, QStringLiteral("La cotización no tiene líneas que guardar."),
                            titulo);
        return false;
    }
    // The model says first whether something has to be asked, so the user decides between a new
    // quote and a revision before anything is written. The answer is either a failure or a query,
    // and a failure ends the save here.
    auto consulta = modelo.ConsultaAntesDeGuardar();
    if (const auto* falla = std::get_if<libro::Falla>(&consulta)) {
        aplicacion::Informa(this, Texto(falla->mensaje), titulo);
        return false;
    }
    const auto como = PreguntaComoGuardar(std::get<edicion::Consulta>(consulta));
    if (!como) {
        return false;
    }
    auto guardada = modelo.GuardaEnLibro(*como);
    if (const auto* falla = std::get_if<libro::Falla>(&guardada);
        falla && falla->tipo == libro::Falla::Tipo::Antiguo) {
        // Only a book of an old format gets here. A true answer ends the save; otherwise the same
        // choice is saved a second time, without asking again, and a failure of that attempt is
        // told by the check below.
        if (ventanalibro::OfreceActualizar(this, *modelo.Libro(), *falla, titulo)) {
            return false;  // the quote stays unsaved in an old book left as it was
        }
        guardada = modelo.GuardaEnLibro(*como);
    }
    if (const auto* falla = std::get_if<libro::Falla>(&guardada)) {
        aplicacion::Informa(this, Texto(falla->mensaje), titulo);
        return false;
    }
    const auto& hecha = std::get<libro::Guardada>(guardada);
    // The save may have given the quote its number, so the form is filled again to show it.
    MuestraDatos();
    // Written last so that it replaces what MuestraEstadoEnLibro put in the label; the next
    // Cambiada brings the usual state back. Revision 1 is the first save of a number and is not
    // mentioned as a revision.
    ui->etiquetaLibro->setText(
        hecha.revision == 1
            ? QStringLiteral("Guardada en el libro como %1.").arg(Texto(hecha.numero))
            : QStringLiteral("Guardada en el libro: %1, revisión %2.")
                  .arg(Texto(hecha.numero))
                  .arg(hecha.revision));
    // The quote just saved may bring a new customer or other details for a known one, so the list
    // is read again the next time the data page is turned to.
    clientesLeidos = false;
    emit GuardadaEnLibro();
    return true;
}

// Turns the model's query into the user's choice. An empty result means the user cancelled and
// nothing may be saved; when there is nothing to ask, the default of the open quote is returned
// without a box.
std::optional<edicion::ComoGuardar> VentanaCotizacion::PreguntaComoGuardar(
    const edicion::Consulta& consulta) {
    using Tipo = edicion::Consulta::Tipo;
    if (consulta.tipo == Tipo::Ninguna) {
        return modelo.Abierta().GuardadoPorOmision();
    }
    const QString numero = Texto(consulta.numero);
    const libro::Revision& ultima = consulta.ultimaDelLibro;
    // The next revision follows the last one in the book, not the one shown in the window: if the
    // book's last is 4, the button offers 5 even when the window shows 2.
    const QString siguiente = QString::number(ultima.revision + 1);
    QString pregunta;
    QString revision = QStringLiteral("Guardar como &revisión %1").arg(siguiente);
    // The book keeps the time of the save as text with the year first; it is parsed in that exact
    // format and shown with the day first.
    const QString deLaUltima =
        QStringLiteral("la revisión %1, guardada el %2")
            .arg(QString::number(ultima.revision),
                 QLocale().toString(QDateTime::fromString(Texto(ultima.guardada),
                                                          QStringLiteral("yyyy-MM-dd HH:mm")),
                                    QStringLiteral("dd/MM/yyyy HH:mm")));
    switch (consulta.tipo) {
        case Tipo::OtroCliente:
            // The three texts go in a single arg call, which replaces the markers in one pass, so
            // a customer's name that happens to contain "%1" is shown as written.
            pregunta = QStringLiteral(
                           "La cotización %1 del libro es de «%2», y ahora es de «%3». "
                           "¿Es una cotización nueva para este cliente, o una "
                           "revisión de la %1?")
                           .arg(numero, Texto(consulta.clienteAnterior),
                                Texto(modelo.Cotizacion().Datos().cliente));
            revision = QStringLiteral("&Revisión de la %1").arg(numero);
            break;
        // Needs an open quote that is in the book, since the revision in DelLibro() is read
        // without a check.
        case Tipo::RevisionMasNueva:
            pregunta = QStringLiteral(
                           "El libro tiene %1 de la cotización %2, más nueva que la "
                           "revisión %3 que muestra esta ventana. Guardarla como "
                           "revisión %4 deja en el libro lo que muestra esta ventana.")
                           .arg(deLaUltima, numero,
                                QString::number(modelo.Abierta().DelLibro()->revision), siguiente);
            break;
        case Tipo::NumeroDelArchivo:
            pregunta = QStringLiteral(
                           "El archivo abierto es de la cotización %1 del libro, cuya "
                           "última es %2. ¿Se guarda como su revisión %3?")
                           .arg(numero, deLaUltima, siguiente);
            break;
        case Tipo::Ninguna:
            break;
    }
    QMessageBox caja(QMessageBox::NoIcon, QStringLiteral("Guardar en el libro"), pregunta,
                     QMessageBox::NoButton, this);
    QPushButton* nueva =
        caja.addButton(QStringLiteral("Cotización &nueva"), QMessageBox::AcceptRole);
    QPushButton* comoRevision = caja.addButton(revision, QMessageBox::AcceptRole);
    // Escape and closing the box count as Cancelar, so leaving the question never chooses a way of
    // saving.
    caja.setEscapeButton(caja.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole));
    // Enter takes the new quote when the customer has changed, and the revision in the other
    // cases. In the first, a revision would put another customer's quote under the earlier one's
    // number.
    caja.setDefaultButton(consulta.tipo == Tipo::OtroCliente ? nueva : comoRevision);
    caja.exec();
    if (caja.clickedButton() == nueva) {
        return edicion::ComoGuardar::Nueva;
    }
    if (caja.clickedButton() == comoRevision) {
        return edicion::ComoGuardar::Revision;
    }
    return std::nullopt;
}

void VentanaCotizacion::MuestraLibro() {
    if (!modelo.Libro()) {
        return;
    }
    // The book's window is made at the first request and reused after that, so the three
    // connections are made once; repeating them would open or reread several times for one signal.
    // It gets this window's parent, so it does not belong to the quote's window.
    if (!ventanaLibro) {
        ventanaLibro = new ventanalibro::VentanaLibro(*modelo.Libro(), parentWidget());
        connect(ventanaLibro, &ventanalibro::VentanaLibro::Abrir, this,
                &VentanaCotizacion::AbreDelLibro);
        connect(ventanaLibro, &ventanalibro::VentanaLibro::Duplicar, this,
                &VentanaCotizacion::DuplicaDelLibro);
        connect(this, &VentanaCotizacion::GuardadaEnLibro, ventanaLibro,
                &ventanalibro::VentanaLibro::Relee);
    }
    ventanaLibro->Muestra();
}

// The question about unsaved lines comes before the replacement: if the user cancels, the open
// quote stays and the chosen one is not loaded.
void VentanaCotizacion::AbreDelLibro(const libro::Abierta& abierta, const QString& numero) {
    if (!GuardaSiHaceFalta()) {
        return;
    }
    modelo.ReemplazaDelLibro(abierta, numero.toStdU16String());
    Muestra();
}

// Follows the same steps as AbreDelLibro, but the model receives a copy that carries no number of
// the book in the call.
void VentanaCotizacion::DuplicaDelLibro(const cotizacion::Cotizacion& copia) {
    if (!GuardaSiHaceFalta()) {
        return;
    }
    modelo.ReemplazaPorCopia(copia);
    Muestra();
}

void VentanaCotizacion::LeeClientes() {
    if (clientesLeidos || !modelo.Libro()) {
        return;
    }
    const auto leidos = modelo.Libro()->Clientes();
    // Set whatever the result, so that a book that cannot be read is not tried again at each turn
    // of the page. Only a later save in the book clears it.
    clientesLeidos = true;
    clientes.clear();
    QStringList nombres;
    // A book that cannot be read completes nothing; saving says why.
    if (const auto* lista = std::get_if<std::vector<libro::Cliente>>(&leidos)) {
        clientes = *lista;
        for (const libro::Cliente& cliente : clientes) {
            nombres.append(Texto(cliente.nombre));
        }
    }
    // The cast holds because the constructor gave this completer a QStringListModel; another kind
    // of model there would need a change here. After a failed read the names are empty, and so are
    // the suggestions.
    static_cast<QStringListModel*>(ui->editCliente->completer()->model())->setStringList(nombres);
}

void VentanaCotizacion::CompletaCliente(const QString& nombre) {
    // The completer gives only the name, so the customer is looked for by it. If two share a name
    // the first one's details are taken, and a name that is not found leaves the form alone.
    const auto elegido = std::find_if(clientes.begin(), clientes.end(), [&](const auto& cliente) {
        return Texto(cliente.nombre) == nombre;
    });
    if (elegido == clientes.end()) {
        return;
    }
    ui->editCliente->setText(nombre);
    ui->editIdentificacion->setText(Texto(elegido->identificacionFiscal));
    ui->editAtencion->setText(Texto(elegido->atencion));
    // setText does not emit editingFinished, so the data has to be taken by hand. Doing it after
    // the three fields are filled hands them to the model as one change.
    TomaDatos();
}

// Writes the stored data over the form. It serves to show another quote, to tidy what was typed
// after it is accepted, and to put the former values back when TomaDatos refuses something.
void VentanaCotizacion::MuestraDatos() {
    const cotizacion::DatosCotizacion& datos = modelo.Cotizacion().Datos();
    // These widgets would report being filled as a change by the user, and TomaDatos would then
    // read a form with some fields new and others old. The blockers last until the function
    // returns. The line edits need none, as setText does not emit editingFinished.
    const QSignalBlocker bloqueos[] = {
        QSignalBlocker(ui->editFecha), QSignalBlocker(ui->spinValidez),
        QSignalBlocker(ui->comboMoneda), QSignalBlocker(ui->textoObservaciones)};
    ui->editCliente->setText(Texto(datos.cliente));
    ui->editIdentificacion->setText(Texto(datos.identificacionFiscal));
    ui->editAtencion->setText(Texto(datos.atencion));
    ui->editCorreo->setText(Texto(datos.correo));
    ui->editReferencia->setText(Texto(datos.referenciaCliente));
    ui->editNumero->setText(Texto(datos.numero));
    ui->editFecha->setDate(aplicacion::FechaQt(datos.fecha));
    ui->spinValidez->setValue(datos.validezDias);
    // The end of the validity comes from the stored date and days, so a refused value never shows
    // up in it.
    ui->validaHasta->setText(QStringLiteral("vence el ") +
                             Texto(cotizacion::FechaEnPalabras(datos.ValidaHasta())));
    ui->comboMoneda->setCurrentText(Texto(datos.moneda));
    // The rate is shown with the region's separator, the same one with which TomaDatos reads it
    // back.
    ui->editIva->setText(
        Texto(cotizacion::ConSeparador(datos.iva, aplicacion::SeparadorDecimal())));
    ui->editPago->setText(Texto(datos.condicionPago));
    ui->editEntrega->setText(Texto(datos.entrega));
    // TomaDatos runs at each change of this text and ends here. Setting the same text again would
    // send the cursor to the start and clear the field's undo history while the user types.
    if (ui->textoObservaciones->toPlainText() != Texto(datos.observaciones)) {
        ui->textoObservaciones->setPlainText(Texto(datos.observaciones));
    }
}

// No value means nothing to warn of, and the label is hidden. The warning does not keep TomaDatos
// from storing what was typed.
void VentanaCotizacion::MuestraAvisoCuit() {
    const auto aviso = cotizacion::AvisoCuit(ui->editIdentificacion->text().toStdU16String());
    ui->avisoIdentificacion->setText(aviso ? Texto(*aviso) : QString());
    ui->avisoIdentificacion->setVisible(aviso.has_value());
}

// Takes the form to the model in a fixed order: read it, check the rate, compare, check the
// lengths, check the currency, ask about the prices, and hand it over. The first refusal skips the
// later steps, and each way out refills the form from the model, so the two agree when it returns.
void VentanaCotizacion::TomaDatos() {
    const cotizacion::Cotizacion& lista = modelo.Cotizacion();
    // Starts from a copy of the stored data, so whatever the form does not show keeps its value,
    // and the model is not touched until the checks are done.
    cotizacion::DatosCotizacion datos = lista.Datos();
    datos.cliente = ui->editCliente->text().toStdU16String();
    datos.identificacionFiscal = ui->editIdentificacion->text().toStdU16String();
    datos.atencion = ui->editAtencion->text().toStdU16String();
    datos.correo = ui->editCorreo->text().trimmed().toStdU16String();
    datos.referenciaCliente = ui->editReferencia->text().toStdU16String();
    datos.numero = ui->editNumero->text().toStdU16String();
    datos.fecha = aplicacion::Fecha(ui->editFecha->date());
    datos.validezDias = ui->spinValidez->value();
    // Spaces and small letters do not make another currency: " usd" becomes "USD" and compares
    // equal to a stored "USD", so nothing is asked about the prices.
    datos.moneda = ui->comboMoneda->currentText().trimmed().toUpper().toStdU16String();
    datos.condicionPago = ui->editPago->text().toStdU16String();
    datos.entrega = ui->editEntrega->text().toStdU16String();
    datos.observaciones = ui->textoObservaciones->toPlainText().toStdU16String();
    // The rate is kept as typed because the message about a refusal quotes it. If it cannot be
    // read, datos.iva keeps the stored rate.
    const std::u16string iva = ui->editIva->text().toStdU16String();
    const auto tasa =
        cotizacion::LeePorcentaje(iva, aplicacion::SeparadorDecimal(), cotizacion::Dato::Iva);
    std::optional<cotizacion::Rechazo> rechazo;
    if (const auto* rechazada = std::get_if<cotizacion::Rechazo>(&tasa)) {
        rechazo = *rechazada;
    } else {
        datos.iva = std::get<std::u16string>(tasa);
    }
    // Leaving a field without a change ends here, so the model is not told of one. The refusal is
    // checked too: a rate that cannot be read leaves the data equal to the stored one but still
    // has to be explained.
    if (datos == lista.Datos() && !rechazo) {
        MuestraDatos();  // the same values, perhaps written otherwise
        return;
    }
    if (!rechazo) {
        if (const auto largo = cotizacion::RevisaLargos(datos)) {
            // The form is restored before the box opens. The box takes the focus, which can make a
            // field emit editingFinished; that second call then finds the stored values and ends
            // at the comparison above.
            MuestraDatos();
            aplicacion::Informa(this,
                                aplicacion::Oracion(Texto(*largo)) +
                                    QStringLiteral(". Se mantienen los datos anteriores."),
                                QStringLiteral("Datos de la cotización"));
            return;
        }
    }
    // A currency chosen or typed is an ISO 4217 code; a quote of an earlier version may hold
    // another, which stays until it is changed.
    if (!rechazo && datos.moneda != lista.Datos().moneda &&
        !cotizacion::DecimalesDeMoneda(datos.moneda)) {
        rechazo = cotizacion::Rechazo{cotizacion::Dato::Moneda, cotizacion::Motivo::NoEsMoneda};
    }
    // Without prices there is nothing to convert, and the new code goes in with the rest of the
    // data. Cancelling the dialog gives up everything read from the form in this call, not only
    // the currency.
    if (!rechazo && datos.moneda != lista.Datos().moneda && lista.TienePrecios()) {
        // The prices' numbers are in the currency they were given in: the user says what
        // becomes of them, seeing the new subtotal.
        DialogoMoneda dialogo(lista, datos.moneda, this);
        if (dialogo.exec() != QDialog::Accepted) {
            MuestraDatos();
            return;
        }
        // The list with its prices settled goes in before the data. The form has already been read
        // into datos, so a refresh set off by this replacement loses nothing of what was typed.
        modelo.CambiaUnidad(dialogo.Cambiada());
    }
    if (!rechazo) {
        // The model has the last word and may still refuse the data; it is asked only if nothing
        // was refused before.
        rechazo = modelo.FijaDatos(datos).rechazo;
    }
    if (rechazo) {
        // The text to quote depends on what was refused: the rate as typed, the days without the
        // spin box's prefix or suffix, or the currency's code. It has to be taken before
        // MuestraDatos puts the former values back in the widgets.
        const std::u16string valor = rechazo->dato == cotizacion::Dato::Iva ? iva
                                     : rechazo->dato == cotizacion::Dato::Validez
                                         ? ui->spinValidez->cleanText().toStdU16String()
                                         : datos.moneda;
        QString mensaje = aplicacion::Oracion(Texto(cotizacion::Explicacion(*rechazo, valor)));
        const std::u16string consejo =
            cotizacion::ConsejoSeparador(valor, aplicacion::SeparadorDecimal());
        if (!consejo.empty()) {
            mensaje += QStringLiteral(": ") + Texto(consejo);
        }
        MuestraDatos();
        aplicacion::Informa(this, mensaje + QStringLiteral(". Se mantiene la anterior."),
                            QStringLiteral("Datos de la cotización"));
        return;
    }
    MuestraDatos();
}

// This body runs while the widgets are still whole; the base class deletes the children later,
// when this class's own members are already gone.
VentanaCotizacion::~VentanaCotizacion() {
    // The window's closing takes the focus out of a field, whose editingFinished would read the
    // form as it goes away.
    for (const QLineEdit* campo : findChildren<QLineEdit*>()) {
        // findChildren goes down through all the levels, so the line edit inside the currency
        // combo is disconnected as well. Only the connections that end in this window are cut.
        disconnect(campo, nullptr, this, nullptr);
    }
}

void VentanaCotizacion::Muestra() {
    // lugar has a value once the window has been hidden, and then it returns to where the user
    // left it. Before that it is placed beside the main window.
    if (lugar) {
        setGeometry(*lugar);
    } else {
        ColocaJuntoALaPrincipal();
    }
    show();
    // Showing a window that is already visible does not bring it forward, so it is raised and
    // activated as well.
    raise();
    activateWindow();
}

void VentanaCotizacion::ColocaJuntoALaPrincipal() {
    const QWidget* principal = parentWidget();
    if (!principal) {
        return;
    }
    // The frame is not there before the first showing: take the main window's.
    const QSize marco = principal->frameGeometry().size() - principal->size();
    // Never narrower than its buttons need.
    const int anchoMinimo = std::max(minimumWidth(), minimumSizeHint().width());
    // The placing counts whole windows: with a frame of 2 by 30, a content of 600 by 400 is passed
    // as 602 by 430, and the minimum width grows by the same 2.
    const QRect conMarco =
        LugarJuntoA(principal->frameGeometry(), size() + marco, anchoMinimo + marco.width(),
                    principal->screen()->availableGeometry());
    // resize counts without the frame, so it is taken off again; move places the corner of the
    // frame, so the point is used as it is.
    resize(conMarco.size() - marco);
    move(conMarco.topLeft());
}

// Chooses the right side if the window fits there or if it has at least as much room as the left,
// and the left side otherwise. It depends only on its arguments, all of them with the frame
// included.
QRect VentanaCotizacion::LugarJuntoA(const QRect& principal, QSize tamanio, int anchoMinimo,
                                     const QRect& pantalla) {
    constexpr int Separacion = 8;
    // QRect's right() is the last pixel inside, hence the + 1 further down. On a screen 1920 wide,
    // a main window at 100 and 800 wide ends at 899 and leaves 1919 - 899 - 8 = 1012 on the right;
    // a window of 700 fits there and goes at 908.
    const int aLaDerecha = pantalla.right() - principal.right() - Separacion;
    const int aLaIzquierda = principal.left() - pantalla.left() - Separacion;
    QPoint esquina;
    if (tamanio.width() <= aLaDerecha || aLaDerecha >= aLaIzquierda) {
        // The width shrinks to the room there is but not below the minimum. If the main window
        // fills a screen 1920 wide, both rooms are -8: with a minimum of 500 the window takes that
        // and goes at 1420, over the main one but whole on the screen.
        tamanio.setWidth(std::max(std::min(tamanio.width(), aLaDerecha), anchoMinimo));
        esquina.setX(
            std::min(principal.right() + 1 + Separacion, pantalla.right() + 1 - tamanio.width()));
    } else {
        // With the main window at 1000 and 800 wide, only 112 are left on the right and 992 on the
        // left: a window of 700 keeps its width and goes at 1000 - 8 - 700 = 292.
        tamanio.setWidth(std::max(std::min(tamanio.width(), aLaIzquierda), anchoMinimo));
        esquina.setX(std::max(principal.left() - Separacion - tamanio.width(), pantalla.left()));
    }
    // The height is limited before the corner is worked out: std::clamp needs its lower bound not
    // above the upper one, which a window taller than the screen would break.
    tamanio.setHeight(std::min(tamanio.height(), pantalla.height()));
    esquina.setY(
        std::clamp(principal.top(), pantalla.top(), pantalla.bottom() + 1 - tamanio.height()));
    return {esquina, tamanio};
}

void VentanaCotizacion::hideEvent(QHideEvent* evento) {
    // geometry() leaves the frame out, as does the setGeometry in Muestra, so the window does not
    // drift each time it is hidden and shown.
    lugar = geometry();
    QWidget::hideEvent(evento);
}

void VentanaCotizacion::keyPressEvent(QKeyEvent* evento) {
    // Escape reaches the window only when no cell is being edited: an editor takes it first.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void VentanaCotizacion::AjustaFilasALaVista() {
    // Sizing every row to its contents would take seconds in a list of thousands of lines; the
    // rows out of view keep their height until they come into view.
    QTableView& tabla = *ui->tabla;
    const int alto = tabla.viewport()->height();
    // rowAt gives -1 when no row is at the top, as in an empty table, and the count of rows then
    // ends the loop. The position is asked for at each turn because the rows just resized push the
    // next ones down, maybe out of view.
    for (int fila = std::max(tabla.rowAt(0), 0);
         fila < modelo.rowCount() && tabla.rowViewportPosition(fila) < alto; ++fila) {
        tabla.resizeRowToContents(fila);
    }
}

void VentanaCotizacion::resizeEvent(QResizeEvent* evento) {
    // A taller window brings into view rows that were not yet sized. The timer exists by then,
    // since a window not yet shown gets its first resize event only when it is shown.
    ajusteDeFilas->start();
    QWidget::resizeEvent(evento);
}

void VentanaCotizacion::SeleccionaUltimaLinea() {
    // With no lines this asks for row -1, which Selecciona ignores.
    Selecciona(modelo.rowCount() - 1);
}

// The texts come from CeldaTotal, given one sum worked out beforehand for all of them, so the
// labels agree with one another. It runs at each Cambiada and so also keeps the buttons in step
// with the number of lines.
void VentanaCotizacion::MuestraTotales() {
    const cotizacion::Cotizacion& lista = modelo.Cotizacion();
    const cotizacion::Totales totales = lista.Suma();
    const char16_t separador = aplicacion::SeparadorDecimal();
    const char16_t agrupador = aplicacion::SeparadorDeMiles();
    const auto total = [&](cotizacion::FilaTotal fila, cotizacion::Columna columna) {
        return Texto(cotizacion::CeldaTotal(lista, totales, fila, columna, separador, agrupador));
    };
    const auto importe = [&](cotizacion::FilaTotal fila) {
        return total(fila, cotizacion::Columna::Importe) + u' ' + Texto(lista.Datos().moneda);
    };
    using cotizacion::FilaTotal;
    ui->totalPeso->setText(total(FilaTotal::Subtotal, cotizacion::Columna::Peso) + u' ' +
                           Simbolo(lista.UnidadPeso()));
    ui->subtotal->setText(importe(FilaTotal::Subtotal));
    // The rows of totals carry words in columns that have no sum: the caption of the tax is read
    // from the material's column, and the note on lines without a price from the price's column.
    ui->etiquetaTotalIva->setText(total(FilaTotal::Iva, cotizacion::Columna::Material) + u':');
    ui->totalIva->setText(importe(FilaTotal::Iva));
    ui->totalImporte->setText(importe(FilaTotal::Total));
    const QString sinPrecio = total(FilaTotal::Subtotal, cotizacion::Columna::Precio);
    ui->sinPrecio->setText(sinPrecio.isEmpty() ? QString() : u'(' + sinPrecio + u')');
    // These act on the lines and are disabled while there are none. botGuardarEnLibro is not among
    // them: MuestraEstadoEnLibro enables it according to the book, and GuardarEnLibro itself says
    // when there are no lines.
    const bool conLineas = lista.Cantidad() > 0;
    for (QPushButton* boton :
         {ui->botSubir, ui->botBajar, ui->botQuitar, ui->botCopiarTabla, ui->botGuardar,
          ui->botImprimir, ui->botExportarPdf, ui->botExportarExcel, ui->botEnviar}) {
        boton->setEnabled(conLineas);
    }
}

void VentanaCotizacion::AlRechazar(const QModelIndex& indice, const QString& texto,
                                   cotizacion::Rechazo rechazo) {
    // The box's caption, and whether the value kept is "el" or "la", by the cell typed into.
    using cotizacion::Columna;
    const auto columna = static_cast<Columna>(indice.column());
    const bool esPrecio = columna == Columna::Precio || columna == Columna::PrecioCorte;
    // Columns not named here get the caption for a quantity, so another editable column would need
    // its own case, and its gender below.
    const QString titulo = esPrecio                        ? QStringLiteral("Precio inválido")
                           : columna == Columna::Descuento ? QStringLiteral("Descuento inválido")
                           : columna == Columna::Base      ? QStringLiteral("Base inválida")
                           : columna == Columna::Nota      ? QStringLiteral("Nota demasiado larga")
                                                           : QStringLiteral("Cantidad inválida");
    const bool masculino = esPrecio || columna == Columna::Descuento;
    QString mensaje =
        aplicacion::Oracion(Texto(cotizacion::Explicacion(rechazo, texto.toStdU16String())));
    // The separator of thousands is passed as well, which TomaDatos does not do for the form's
    // fields.
    const std::u16string consejo = cotizacion::ConsejoSeparador(
        texto.toStdU16String(), aplicacion::SeparadorDecimal(), aplicacion::SeparadorDeMiles());
    if (!consejo.empty()) {
        mensaje += QStringLiteral(": ") + Texto(consejo);
    }
    mensaje += masculino ? QStringLiteral(". Se mantiene el anterior.")
                         : QStringLiteral(". Se mantiene la anterior.");
    // After the editor has closed, so that the box does not interrupt its commit.
    QTimer::singleShot(0, this, [this, titulo, mensaje] {
        // The title and the message were copied into this call, since the arguments of AlRechazar
        // are gone by the time it runs. With the window as context, the call is dropped if the
        // window is destroyed first.
        aplicacion::Informa(this, mensaje, titulo);
        // Back to the cell, where no window manager gives the window back its activation.
        activateWindow();
        ui->tabla->setFocus();
    });
}

// Gives -1 when no cell is current; the callers check for it before they touch the model.
int VentanaCotizacion::FilaActual() const {
    return ui->tabla->currentIndex().isValid() ? ui->tabla->currentIndex().row() : -1;
}

// Rows out of range are ignored, so callers may pass -1 for an empty list without a check of their
// own.
void VentanaCotizacion::Selecciona(int fila) {
    if (fila < 0 || fila >= modelo.rowCount()) {
        return;
    }
    // The column is kept so that the cursor stays in it as lines move. Without a current cell it
    // is -1, and the first column is taken.
    const int columna = std::max(ui->tabla->currentIndex().column(), 0);
    ui->tabla->setCurrentIndex(modelo.index(fila, columna));
    ui->tabla->scrollTo(modelo.index(fila, columna));
}

void VentanaCotizacion::Subir() {
    const int fila = FilaActual();
    if (fila > 0) {
        modelo.Sube(fila);
        // The selection follows the moved line, so repeated clicks carry it further up; the first
        // line stays where it is.
        Selecciona(fila - 1);
    }
}

void VentanaCotizacion::Bajar() {
    const int fila = FilaActual();
    // The last line has nowhere to go: with five lines, row 4 gives 4 + 1 = 5, which is not below
    // the count.
    if (fila >= 0 && fila + 1 < modelo.rowCount()) {
        modelo.Baja(fila);
        Selecciona(fila + 1);
    }
}

void VentanaCotizacion::Quitar() {
    const int fila = FilaActual();
    if (fila >= 0) {
        modelo.Quita(fila);
        // The selection passes to the line that took the removed one's place, so several can be
        // removed in a row. Removing row 4 of five leaves four lines, and min(4, 3) selects the
        // new last one; removing the only line gives -1, which selects nothing.
        Selecciona(std::min(fila, modelo.rowCount() - 1));
    }
}

void VentanaCotizacion::DeshacerQuitar() {
    // The row that the model returns becomes the current one and is scrolled into view; a number
    // out of range changes nothing.
    Selecciona(modelo.DeshazQuitar());
}

void VentanaCotizacion::CambiaUnidad(int unidad) {
    const cotizacion::Cotizacion& lista = modelo.Cotizacion();
    if (unidad != lista.UnidadPeso()) {
        // Only prices by weight change meaning with the unit, so only they call for a question. No
        // value means that the user cancelled; a value is either the list in the new unit or the
        // reason there is none.
        auto enUnidad = lista.TienePreciosPorPeso()
                            ? PreguntaPorPrecios(unidad)
                            : std::optional(lista.EnUnidad(unidad, cotizacion::Precios::Mantener));
        if (enUnidad) {
            if (auto* cambiada = std::get_if<cotizacion::Cotizacion>(&*enUnidad)) {
                modelo.CambiaUnidad(std::move(*cambiada));
            } else {
                aplicacion::Informa(
                    this,
                    QStringLiteral("La cotización no puede pasar a %1: el importe de alguna "
                                   "línea tendría más cifras de las que muestra la cotización.")
                        .arg(Simbolo(unidad)),
                    QStringLiteral("Unidad de peso"));
            }
        }
    }
    // The combo already shows the unit just chosen. Reading it back from the model undoes that
    // after a cancelled or impossible change and leaves it alone after one that was made.
    ui->comboUnidad->setCurrentIndex(modelo.Cotizacion().UnidadPeso());
}

// Works out both lists before asking, so the box can show what the subtotal becomes with each
// choice, and returns the chosen one without calculating it again. The model is not changed here.
std::optional<std::variant<cotizacion::Cotizacion, cotizacion::Rechazo>>
VentanaCotizacion::PreguntaPorPrecios(int unidad) {
    const cotizacion::Cotizacion& lista = modelo.Cotizacion();
    auto convertida = lista.EnUnidad(unidad, cotizacion::Precios::Convertir);
    auto mantenida = lista.EnUnidad(unidad, cotizacion::Precios::Mantener);
    const char16_t separador = aplicacion::SeparadorDecimal();
    const char16_t agrupador = aplicacion::SeparadorDeMiles();
    const auto importe = [separador, agrupador](const cotizacion::Cotizacion& cotizacion) {
        return Texto(cotizacion::CeldaTotal(cotizacion, cotizacion.Suma(),
                                            cotizacion::FilaTotal::Subtotal,
                                            cotizacion::Columna::Importe, separador, agrupador));
    };
    const QString antes = importe(lista);
    // What the subtotal becomes in a list in the new unit, or why there is none.
    const auto despues =
        [&](const std::variant<cotizacion::Cotizacion, cotizacion::Rechazo>& enUnidad) {
            const auto* cambiada = std::get_if<cotizacion::Cotizacion>(&enUnidad);
            if (!cambiada) {
                return QStringLiteral(
                    "no es posible: algún importe tendría más cifras de las que "
                    "muestra la cotización");
            }
            const QString total = importe(*cambiada);
            // The subtotals are compared as they are shown, so a difference too small for the
            // digits shown counts as none.
            return total == antes ? QStringLiteral("el subtotal queda en %1").arg(antes)
                                  : QStringLiteral("el subtotal pasa de %1 a %2").arg(antes, total);
        };
    const QString de = Simbolo(lista.UnidadPeso());
    const QString a = Simbolo(unidad);
    QMessageBox caja(QMessageBox::NoIcon, QStringLiteral("Unidad de peso"),
                     QStringLiteral("Los precios de la cotización son por %1. ¿Qué se hace con "
                                    "ellos al pasar a %2?")
                         .arg(de, a),
                     QMessageBox::NoButton, this);
    // The markers repeat and do not follow the order of the text: %1 is the new unit, %2 the
    // rounding, %3 the result of converting and %4 that of keeping the prices.
    caja.setInformativeText(
        QStringLiteral("Convertir los precios: cada uno pasa a su equivalente por %1, redondeado "
                       "a %2; %3.\n\nMantener los precios: cada uno queda como está, ahora por "
                       "%1; %4.")
            .arg(a,
                 lista.Decimales() == 0 ? QStringLiteral("unidades") : QStringLiteral("centésimos"),
                 despues(convertida), despues(mantenida)));
    QPushButton* convertir =
        caja.addButton(QStringLiteral("&Convertir los precios"), QMessageBox::AcceptRole);
    QPushButton* mantener =
        caja.addButton(QStringLiteral("&Mantener los precios"), QMessageBox::AcceptRole);
    caja.setEscapeButton(caja.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole));
    caja.setDefaultButton(convertir);
    caja.exec();
    if (caja.clickedButton() == convertir) {
        // A choice that the box described as impossible can still be made; its refusal is returned
        // as it is, and CambiaUnidad explains it.
        return convertida;
    }
    if (caja.clickedButton() == mantener) {
        return mantenida;
    }
    return std::nullopt;
}

void VentanaCotizacion::CopiarTabla() {
    QGuiApplication::clipboard()->setText(Texto(cotizacion::TablaConTabuladores(
        modelo.Cotizacion(), aplicacion::SeparadorDecimal(), aplicacion::SeparadorDeMiles())));
}

// Dialogs start in the folder of the last CSV file opened or saved, or in the user's home while
// there is none.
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
    // If the writing fails, neither the remembered path nor the saved mark changes, so the quote
    // still counts as unsaved and PreguntaSiGuardar asks again.
    if (!GuardaCsv(ruta, modelo.Cotizacion(), aplicacion::SeparadorDecimal())) {
        aplicacion::Informa(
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

// Without a way to cancel, the loop ends only once the lines are saved or given up, so the answer
// carries nothing and is not looked at.
void VentanaCotizacion::GuardaAntesDeTerminar() {
    PreguntaSiGuardar(false);
}

// Returns true when the caller may go on: nothing was pending, it was saved, or the user gave it
// up. Only a cancelled question gives false.
bool VentanaCotizacion::PreguntaSiGuardar(bool cancelable) {
    // A save that fails says why and asks again, so that the lines are never lost unasked.
    while (modelo.SinGuardar()) {
        // The box belongs to this window only while it is visible; with the window hidden it goes
        // over the main one, as the question can also come from there.
        QMessageBox caja(QMessageBox::NoIcon, QStringLiteral("Cotización sin guardar"),
                         QStringLiteral("La cotización tiene líneas que no se guardaron. ¿Desea "
                                        "guardarlas?"),
                         QMessageBox::NoButton, isVisible() ? this : parentWidget());
        QPushButton* guardar = caja.addButton(QStringLiteral("&Guardar"), QMessageBox::AcceptRole);
        // Stays null when there is no book: the box then has a single way to save, and «Guardar»
        // means a file.
        QPushButton* guardarComo = nullptr;
        if (modelo.Libro()) {
            caja.setInformativeText(
                QStringLiteral("«Guardar» la guarda en el libro de cotizaciones, como Ctrl+S; "
                               "«Guardar como…», en un archivo."));
            guardarComo = caja.addButton(QStringLiteral("Guardar &como…"), QMessageBox::AcceptRole);
        }
        QPushButton* descartar =
            caja.addButton(QStringLiteral("&No guardar"), QMessageBox::DestructiveRole);
        caja.setDefaultButton(guardar);
        // Where cancelling is not offered, Escape and closing the box count as not saving.
        caja.setEscapeButton(
            cancelable ? caja.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole)
                       : descartar);
        caja.exec();
        if (caja.clickedButton() == descartar) {
            return true;
        }
        if (caja.clickedButton() == guardar) {
            // «Guardar» goes to the book if there is one and to a file otherwise. Cancelling the
            // question or the file dialog inside either gives false, and the loop shows this box
            // again.
            if (modelo.Libro() ? GuardarEnLibro() : Guardar()) {
                return true;
            }
        } else if (caja.clickedButton() == guardarComo) {
            if (Guardar()) {
                return true;
            }
        } else {
            return false;
        }
    }
    return true;
}

void VentanaCotizacion::NuevaCotizacion() {
    if (!GuardaSiHaceFalta()) {
        return;
    }
    modelo.Nueva();
    // Otherwise Guardar would propose the earlier quote's file for the new one, and accepting it
    // would overwrite that file.
    ultimoArchivo.clear();
    MuestraLineas();
}

// The order matters: the window is shown and the page turned before the focus is given, since a
// table on a hidden page cannot take it yet.
void VentanaCotizacion::MuestraLineas() {
    Muestra();
    ui->pestanias->setCurrentWidget(ui->paginaLineas);
    ui->tabla->setFocus();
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
    // The file is read whole into a separate result, and the model is touched only after both
    // kinds of failure are ruled out. A bad file therefore leaves the open quote as it was.
    auto abierta = AbreCsv(ruta);
    const QString titulo = QStringLiteral("Abrir cotización");
    if (std::holds_alternative<SinAcceso>(abierta)) {
        aplicacion::Informa(this, QStringLiteral("No se pudo abrir «%1».").arg(Nombre(ruta)),
                            titulo);
        return;
    }
    if (const auto* rechazado = std::get_if<cotizacion::CsvRechazado>(&abierta)) {
        aplicacion::Informa(
            this,
            QStringLiteral("No se pudo abrir «%1» como cotización. %2.\n\nLa cotización abierta "
                           "no cambió.")
                .arg(Nombre(ruta), aplicacion::Oracion(Texto(cotizacion::Descripcion(*rechazado)))),
            titulo);
        return;
    }
    // Not const, so that the quote can be moved into the model. Only that member is moved; the
    // list of recalculated lines is still read afterwards.
    auto& leida = std::get<cotizacion::CsvLeido>(abierta);
    modelo.Reemplaza(std::move(leida.cotizacion));
    ultimoArchivo = ruta;
    if (!leida.recalculadas.empty()) {
        aplicacion::Informa(
            this,
            QStringLiteral("En «%1», el peso o el importe de %2 %3 no eran los que dan sus "
                           "medidas, piezas y precios: se calcularon de nuevo.")
                .arg(Nombre(ruta),
                     leida.recalculadas.size() == 1 ? QStringLiteral("la línea")
                                                    : QStringLiteral("las líneas"),
                     Enumera(leida.recalculadas)),
            titulo);
    }
}

// Returns true when the document may go out: there is no book, the book holds the quote just as it
// is, the user saved it now, or chose to go on without saving.
bool VentanaCotizacion::ListaParaSalir(const QString& titulo) {
    const auto& delLibro = modelo.Abierta().DelLibro();
    if (!modelo.Libro() || (delLibro && !modelo.SinGuardar())) {
        return true;
    }
    const QString texto =
        delLibro ? QStringLiteral(
                       "La cotización %1 tiene cambios que no se guardaron en el libro: "
                       "el documento no sería el que guarda su número.")
                       .arg(Texto(delLibro->numero))
                 : QStringLiteral(
                       "La cotización todavía no se guardó en el libro y no tiene "
                       "número.");
    QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::NoButton, this);
    caja.setInformativeText(QStringLiteral("¿Se guarda antes en el libro?"));
    QPushButton* guardar =
        caja.addButton(QStringLiteral("&Guardar y seguir"), QMessageBox::AcceptRole);
    QPushButton* seguir = caja.addButton(
        delLibro ? QStringLiteral("Seguir &sin guardar") : QStringLiteral("Seguir &sin número"),
        QMessageBox::DestructiveRole);
    caja.setEscapeButton(caja.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole));
    caja.setDefaultButton(guardar);
    caja.exec();
    if (caja.clickedButton() == guardar) {
        // A save that fails or is cancelled also stops the output; it does not fall back to going
        // on without saving.
        return GuardarEnLibro();
    }
    return caja.clickedButton() == seguir;
}

// Joins the last CSV file's folder with a name made from the quote's data. The user may change it
// in the dialog.
QString VentanaCotizacion::NombrePropuesto(std::u16string_view extension) const {
    return QDir(Carpeta()).filePath(
        Texto(cotizacion::NombreDeArchivo(modelo.Cotizacion().Datos(), extension)));
}

void VentanaCotizacion::Imprimir() {
    const QString titulo = QStringLiteral("Imprimir cotización");
    if (!ListaParaSalir(titulo)) {
        return;
    }
    QPrinter impresora;
    // The paper usual in the user's region is set before the dialog opens, so the dialog starts
    // from it and the user's choice there still prevails.
    impresora.setPageSize(QPageSize(PapelPorOmision(QLocale())));
    QPrintDialog dialogo(&impresora, this);
    dialogo.setWindowTitle(titulo);
    if (dialogo.exec() != QDialog::Accepted) {
        return;
    }
    ImprimeConAvance(*this, titulo,
                     DocumentoHtml(modelo.Cotizacion(), aplicacion::DatosDelVendedor(),
                                   aplicacion::SeparadorDecimal(), aplicacion::SeparadorDeMiles()),
                     impresora);
}

void VentanaCotizacion::ExportarPdf() {
    const QString titulo = QStringLiteral("Exportar cotización como PDF");
    if (!ListaParaSalir(titulo)) {
        return;
    }
    const QString ruta = QFileDialog::getSaveFileName(this, titulo, NombrePropuesto(u"pdf"),
                                                      QStringLiteral("Documento PDF (*.pdf)"));
    if (ruta.isEmpty()) {
        return;
    }
    // Printing uses the same HTML with the same separators, so a change to DocumentoHtml reaches
    // the paper and the PDF alike.
    const QString html =
        DocumentoHtml(modelo.Cotizacion(), aplicacion::DatosDelVendedor(),
                      aplicacion::SeparadorDecimal(), aplicacion::SeparadorDeMiles());
    // Only a failure is told; the other ways of ending close without a message.
    if (ExportaPdf(*this, titulo, html, ruta) == FinImpresion::Fallida) {
        aplicacion::Informa(this, QStringLiteral("No se pudo escribir «%1».").arg(Nombre(ruta)),
                            titulo);
    }
}

void VentanaCotizacion::ExportarExcel() {
    const QString titulo = QStringLiteral("Exportar cotización a Excel");
    if (!ListaParaSalir(titulo)) {
        return;
    }
    const QString ruta = QFileDialog::getSaveFileName(this, titulo, NombrePropuesto(u"xlsx"),
                                                      QStringLiteral("Libro de Excel (*.xlsx)"));
    if (ruta.isEmpty()) {
        return;
    }
    // The path goes as UTF-16, which std::filesystem converts to the system's own form, so accents
    // in a folder's name do not depend on the code page. The result is the text of a failure, or
    // nothing when the workbook was written.
    const auto falla = planilla::EscribeXlsx(modelo.Cotizacion(), aplicacion::DatosDelVendedor(),
                                             aplicacion::SeparadorDecimal(),
                                             std::filesystem::path(ruta.toStdU16String()));
    if (falla) {
        aplicacion::Informa(this, Texto(*falla), titulo);
    }
}

void VentanaCotizacion::EnviarPorCorreo() {
    // The address may still be being typed in its field, so the form is read before the question
    // about the book and before the address is taken from the data.
    TomaDatos();
    if (!ListaParaSalir(QStringLiteral("Enviar por correo"))) {
        return;
    }
    // The address is read again from the model here, because ListaParaSalir may have saved the
    // quote in between.
    EnviaPorCorreo(*this, modelo.Cotizacion(), modelo.Cotizacion().Datos().correo,
                   aplicacion::SeparadorDecimal());
}

}  // namespace ventanacotizacion
