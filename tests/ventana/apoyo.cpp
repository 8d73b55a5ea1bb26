/*
 * Drives a real main window through the focus changes, keys and clicks a user would make. A
 * VentanaDePrueba first enters a temporary folder holding the catalogues, then builds the form
 * there. A modal box keeps the test's own call waiting, so a timer in Respondedor looks for it,
 * notes it and answers it from inside the box's event loop. Answers must therefore be queued
 * before the step that opens the box, and the boxes seen are taken afterwards for comparison.
 */
#include "apoyo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace prueba {

// The last row ends after its second field, which gives the tests a material without the later
// columns. In the nickel row \xED is one byte, and the q after it ends the escape because it is no
// hexadecimal digit.
const QByteArray MaterialesDePrueba =
    "Material\tPeso especifico\tUNS\tW.Nr.\r\n"
    "Aluminio 6061\t2700\tA96061\t3.3211\r\n"
    "Acero Inoxidable 304\t7850\tS30400\t1.4301\r\n"
    "N\xEDquel 200\t8890\tN02200\t2.4066\r\n"
    "Cobre\t8960\r\n";

// The diameter is the figure in parentheses times 1000: 0.840 gives 840. Rows of one size repeat
// the number in the first column, and empty fields keep their tabs so that the wall stays in the
// seventh column.
const QByteArray CaniosDePrueba =
    "Grupo\tNominal\tDiametro\tParte 1\tParte 2\tParte 3\tPared\r\n"
    "0\t1/2p (0.840p)\t840\tSch.\t40\tSTD\t277\r\n"
    "0\t1/2p (0.840p)\t840\tSch.\t80\tXS\t373\r\n"
    "1\t1p (1.315p)\t1315\tSch.\t40\tSTD\t338\r\n"
    "1\t1p (1.315p)\t1315\tSch.\t80\tXS\t455\r\n"
    "1\t1p (1.315p)\t1315\t\t\tXXS\t909\r\n"
    "2\t9p (0.1p)\t100\tSch.\t40\t\t9000\r\n";

namespace {

void Escribe(const QString& ruta, const QByteArray& contenido) {
    QFile archivo(ruta);
    // A short write counts as a failure too; qFatal ends the whole run rather than let tests go on
    // with a truncated catalogue.
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(contenido) != contenido.size()) {
        qFatal("Cannot write the test file %s", qPrintable(ruta));
    }
}

}  // namespace

CarpetaDeTrabajo::CarpetaDeTrabajo(const QByteArray& materiales, const QByteArray& canios)
    : anterior(QDir::currentPath()) {
    if (!materiales.isEmpty()) {
        Escribe(carpeta.filePath(QStringLiteral("Inicio.txt")), materiales);
    }
    if (!canios.isEmpty()) {
        Escribe(carpeta.filePath(QStringLiteral("Inicio2.txt")), canios);
    }
    Escribe(carpeta.filePath(QStringLiteral("licencia.txt")), "Condiciones de uso\r\n");
    QDir::setCurrent(carpeta.path());
}

CarpetaDeTrabajo::~CarpetaDeTrabajo() {
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time QTemporaryDir deletes it; Windows refuses to remove a current directory.
    QDir::setCurrent(anterior);
}

Respondedor::Respondedor() {
    connect(&sondeo, &QTimer::timeout, this, &Respondedor::Revisa);
    sondeo.start(10);
}

void Respondedor::Revisa() {
    QWidget* modal = QApplication::activeModalWidget();
    // No box, or one not shown yet, is left for a later tick, 10 ms on.
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    auto* caja = qobject_cast<QMessageBox*>(modal);
    if (caja == nullptr) {
        RevisaDialogo(*qobject_cast<QDialog*>(modal));
        return;
    }
    // Noted before answering, since the answer closes the box.
    vistas.append({caja->windowTitle(), caja->text(), caja->standardButtons()});
    // Each box uses up one answer: with only Cancelar queued, the first box gets Cancel and the
    // second Escape.
    const Respuesta respuesta = respuestas.isEmpty() ? Respuesta::Escape : respuestas.takeFirst();
    switch (respuesta) {
        case Respuesta::Aceptar:
            caja->button(QMessageBox::Ok)->click();
            break;
        case Respuesta::Cancelar:
            caja->button(QMessageBox::Cancel)->click();
            break;
        case Respuesta::Enter:
            QTest::keyClick(caja, Qt::Key_Return);
            break;
        case Respuesta::Escape:
            QTest::keyClick(caja, Qt::Key_Escape);
            break;
        case Respuesta::Cerrar:
            caja->close();
            break;
        case Respuesta::Descartar:
            // This button is found by its role, so the lookup depends neither on its caption nor
            // on a standard button code.
            for (QAbstractButton* boton : caja->buttons()) {
                if (caja->buttonRole(boton) == QMessageBox::DestructiveRole) {
                    boton->click();
                }
            }
            break;
    }
}

void Respondedor::RevisaDialogo(QDialog& dialogo) {
    // Only the caption is filled in, which makes the entry equal to DialogoInformacion().
    vistas.append({dialogo.windowTitle(), {}, {}});
    // The test's own steps may run the event loop: no second look at the same dialog meanwhile.
    sondeo.stop();
    if (alAbrirDialogo) {
        alAbrirDialogo(dialogo);
    } else {
        QTest::keyClick(&dialogo, Qt::Key_Return);
    }
    // Without an argument the timer keeps the interval set in the constructor.
    sondeo.start();
}

// Tests compare these values field by field, so caption, text and button set must match the
// window's exactly, accents included.
CajaVista CajaNumeroInvalido() {
    return {QStringLiteral("Número Inválido"),
            QStringLiteral("Ha ingresado algún número inválido. Por favor corríjalo."),
            QMessageBox::Ok};
}

CajaVista CajaGeometriaInvalida() {
    return {QStringLiteral("Datos inválidos"),
            QStringLiteral("El diámetro interior o el espesor no son válidos para el diámetro "
                           "exterior ingresado. Por favor corríjalo."),
            QMessageBox::Ok};
}

CajaVista DialogoInformacion() {
    return {QStringLiteral("Información"), {}, {}};
}

CajaVista CajaEntradaInvalida() {
    return {QStringLiteral("El valor ingresado NO es un número válido"),
            QStringLiteral("Presione ACEPTAR/OK para correjirlo manualmente ó CANCELAR/CANCEL "
                           "para ponerlo en cero."),
            QMessageBox::Ok | QMessageBox::Cancel};
}

// Members are built in declaration order: cajas is already polling and the working folder is
// already set when the form's constructor runs. Destruction goes the other way, so the form goes
// before its folder.
VentanaDePrueba::VentanaDePrueba(const QByteArray& materiales, const QByteArray& canios)
    : carpeta(materiales, canios), form(std::make_unique<ventana::TForm1>()) {}

VentanaDePrueba::~VentanaDePrueba() {
    // A test that expects boxes must call TomaVistas itself before this point, because whatever is
    // still listed fails it.
    for (const CajaVista& caja : cajas.TomaVistas()) {
        QTest::qFail(qPrintable("Unexpected message box: " + caja.texto), __FILE__, __LINE__);
    }
}

bool VentanaDePrueba::Muestra() {
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form.get());
}

FilaMedida VentanaDePrueba::Medida(int ranura) {
    // Rows count from 0 but control names from 1: ranura 2 gives LabelMedida3, EditMedida3 and
    // ComboUnidad3.
    const QByteArray sufijo = QByteArray::number(ranura + 1);
    return {Hijo<QLabel>("LabelMedida" + sufijo), Hijo<QLineEdit>("EditMedida" + sufijo),
            Hijo<QComboBox>("ComboUnidad" + sufijo)};
}

QStringList Entradas(const QComboBox& lista) {
    QStringList entradas;
    for (int fila = 0; fila < lista.count(); ++fila) {
        entradas.append(lista.itemText(fila));
    }
    return entradas;
}

void Elige(QComboBox& lista, int fila) {
    lista.showPopup();
    QAbstractItemView* vista = lista.view();
    // This only moves the highlight in the popup; the Enter key below makes the choice, so the
    // list reacts as it does to a user's pick.
    vista->setCurrentIndex(lista.model()->index(fila, lista.modelColumn()));
    QTest::keyClick(vista, Qt::Key_Return);
    // Without a window manager the window does not become active again by itself.
    lista.window()->activateWindow();
    if (!QTest::qWaitForWindowActive(lista.window())) {
        qFatal("The window did not become active again");
    }
}

void Escribe(QLineEdit& entrada, const QString& texto) {
    entrada.setFocus();
    // Selecting everything lets the first typed character replace the old text. An empty text
    // types nothing, hence the Delete key.
    QTest::keyClick(&entrada, Qt::Key_A, Qt::ControlModifier);
    if (texto.isEmpty()) {
        QTest::keyClick(&entrada, Qt::Key_Delete);
    } else {
        QTest::keyClicks(&entrada, texto);
    }
}

// Leaves the second row alone. The section is about 78.54 mm2, so 1000 mm make 78.54 cm3, and
// times 7.85 that is 616.5 g.
void IngresaBarra(VentanaDePrueba& v) {
    Escribe(v.Hijo<QLineEdit>("EditMedida1"), QStringLiteral("10"));
    Escribe(v.Hijo<QLineEdit>("EditMedida3"), QStringLiteral("1000"));
}

void Teclea(VentanaDePrueba& v, Qt::Key tecla, Qt::KeyboardModifiers modificadores) {
    // The key goes to the native window, not to a chosen control, so the form must have been shown
    // first; before that windowHandle() may be null.
    QTest::keyClick(v.form->windowHandle(), tecla, modificadores);
}

}  // namespace prueba
