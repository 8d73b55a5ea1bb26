#include "ventana/botonpordefecto.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace ventana {
namespace {

bool EsEnter(const QEvent* evento) {
    const auto tipo = evento->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease &&
        tipo != QEvent::ShortcutOverride) {
        return false;
    }
    const auto* tecla = static_cast<const QKeyEvent*>(evento);
    const bool conModificador =
        tecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && !conModificador;
}

}  // namespace

BotonPorDefecto::BotonPorDefecto(QWidget* ventana, QPushButton* boton)
    : QObject(ventana), ventana(ventana), boton(boton) {
    qApp->installEventFilter(this);
}

bool BotonPorDefecto::eventFilter(QObject* destino, QEvent* evento) {
    if (!EsEnter(evento)) {
        return false;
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

}  // namespace ventana
