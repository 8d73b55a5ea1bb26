// What the main window's tests share: the test catalogues in a working folder of their own, a
// started and shown window, user picks and typing, and the answering of message boxes.
#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "ventana/main.h"

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;

namespace prueba {

// Four materials in the catalogues' code page (windows-1252); row 1 weighs 7.85 g/cm3.
extern const QByteArray MaterialesDePrueba;
// Three nominal sizes: 1/2" with two schedules, 1" with three, and a size whose only row has a
// wall thicker than half its diameter.
extern const QByteArray CaniosDePrueba;

// A temporary folder made the working folder, with the catalogue files given and a one-line
// terms file for the information dialog; an empty argument leaves that catalogue out. The previous
// working folder comes back at the end.
class CarpetaDeTrabajo {
public:
    CarpetaDeTrabajo(const QByteArray& materiales, const QByteArray& canios);
    ~CarpetaDeTrabajo();

private:
    QTemporaryDir carpeta;
    QString anterior;
};

// A message box the test saw: its caption, text and buttons.
struct CajaVista {
    QString titulo;
    QString texto;
    QMessageBox::StandardButtons botones;
    bool operator==(const CajaVista&) const = default;
};

// How the test closes a box: its OK or Cancel button, the Enter or Escape key, the close box, or
// the button that lets the changes go ("No guardar").
enum class Respuesta { Aceptar, Cancelar, Enter, Escape, Cerrar, Descartar };

// Answers the message boxes that open while it lives and notes what each showed. A box beyond
// the answers given is closed with Escape, so a test never hangs on a box it did not expect.
// The information dialog is noted by its caption and closed with Enter, unless the test has
// something else to do with it.
class Respondedor : public QObject {
public:
    Respondedor();

    // The answers to the next boxes, in order.
    void Responde(QList<Respuesta> siguientes) { respuestas = std::move(siguientes); }

    // What to do with the information dialog when it opens, in place of closing it at once.
    void AlAbrirDialogo(std::function<void(QDialog&)> accion) {
        alAbrirDialogo = std::move(accion);
    }

    // The boxes seen since the last call, forgotten once taken.
    QList<CajaVista> TomaVistas() { return std::exchange(vistas, {}); }

private:
    void Revisa();
    void RevisaDialogo(QDialog& dialogo);

    QList<Respuesta> respuestas;
    QList<CajaVista> vistas;
    std::function<void(QDialog&)> alAbrirDialogo;
    QTimer sondeo;
};

// The three boxes of the window, as a test expects to see them.
CajaVista CajaNumeroInvalido();
CajaVista CajaGeometriaInvalida();
CajaVista CajaEntradaInvalida();
CajaVista DialogoInformacion();

// The three controls of one measure row: its caption, its entry and its unit list.
struct FilaMedida {
    QLabel& leyenda;
    QLineEdit& entrada;
    QComboBox& unidad;
};

// A main window started in a working folder with the given catalogues. Its message boxes go
// to `cajas`; a box the test has not taken by the end is reported as a failure.
struct VentanaDePrueba {
    explicit VentanaDePrueba(const QByteArray& materiales = MaterialesDePrueba,
                             const QByteArray& canios = CaniosDePrueba);
    ~VentanaDePrueba();

    // Shows the window and waits until it is active; false when it never becomes active.
    [[nodiscard]] bool Muestra();

    template <typename Control>
    Control& Hijo(QAnyStringView nombre) {
        auto* control = form->findChild<Control*>(nombre.toString());
        if (!control) {
            qFatal("The window has no control %s of the expected kind",
                   qPrintable(nombre.toString()));
        }
        return *control;
    }

    // Measure row `ranura`, 0 to 2 from the top.
    FilaMedida Medida(int ranura);

    Respondedor cajas;
    CarpetaDeTrabajo carpeta;
    std::unique_ptr<ventana::TForm1> form;
};

// The user opens the list, picks the entry at `fila` and confirms it with Enter.
void Elige(QComboBox& lista, int fila);

// The entries of a list, in order.
QStringList Entradas(const QComboBox& lista);

// The user puts the focus in the entry and replaces its text by typing.
void Escribe(QLineEdit& entrada, const QString& texto);

// The user types a round bar 10 mm across and 1000 mm long: 0.617 kg of the stainless steel
// (7.85) the window starts on.
void IngresaBarra(VentanaDePrueba& v);

// A key pressed in the window, which the focused control sees first.
void Teclea(VentanaDePrueba& v, Qt::Key tecla, Qt::KeyboardModifiers modificadores);

}  // namespace prueba
