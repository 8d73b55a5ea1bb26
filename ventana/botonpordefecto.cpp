#include "ventana/botonpordefecto.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace ventana {
namespace {

// The key event when `evento` carries Return or keypad Enter, whatever the modifiers.
const QKeyEvent* TeclaEnter(const QEvent* evento) {
    const auto tipo = evento->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease &&
        tipo != QEvent::ShortcutOverride) {
        return nullptr;
    }
    const auto* tecla = static_cast<const QKeyEvent*>(evento);
    return tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter ? tecla : nullptr;
}

bool ConModificador(const QKeyEvent& tecla) {
    return tecla.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

}  // namespace

BotonPorDefecto::BotonPorDefecto(QWidget* ventana, QPushButton* boton)
    : QObject(ventana), ventana(ventana), boton(boton) {
    Marca(boton);
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* foco) { SigueAlFoco(foco); });
}

bool BotonPorDefecto::eventFilter(QObject* destino, QEvent* evento) {
    const QKeyEvent* tecla = TeclaEnter(evento);
    if (!tecla) {
        return false;
    }
    if (ConModificador(*tecla)) {
        // Presses nothing, also on the button drawn as default, which Qt would press.
        auto* pulsable = qobject_cast<QPushButton*>(destino);
        return evento->type() == QEvent::KeyPress && pulsable && pulsable->window() == ventana;
    }
    switch (evento->type()) {
        case QEvent::ShortcutOverride:
            // An open list closes on this event already; its key press must do nothing more.
            if (QApplication::activePopupWidget()) {
                enterDeLista = true;
            }
            return false;
        case QEvent::KeyRelease:
            enterDeLista = false;
            return false;
        default:
            return AtiendeEnter(destino);
    }
}

bool BotonPorDefecto::AtiendeEnter(QObject* destino) {
    auto* control = qobject_cast<QWidget*>(destino);
    if (QApplication::activePopupWidget() || !control || control->window() != ventana) {
        return false;
    }
    if (enterDeLista) {
        return true;
    }
    if (auto* pulsado = qobject_cast<QPushButton*>(control)) {
        pulsado->click();
        return true;
    }
    if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control)) {
        return false;
    }
    if (boton->isEnabled()) {
        boton->click();
    }
    return true;
}

void BotonPorDefecto::SigueAlFoco(QWidget* foco) {
    // Focus in another window (a message box, the information dialog) leaves the mark as it is.
    if (!foco || foco->window() != ventana) {
        return;
    }
    auto* enfocado = qobject_cast<QPushButton*>(foco);
    Marca(enfocado ? enfocado : boton);
}

void BotonPorDefecto::Marca(QPushButton* pulsable) {
    if (marcado) {
        marcado->setDefault(false);
    }
    pulsable->setDefault(true);
    marcado = pulsable;
}

}  // namespace ventana
