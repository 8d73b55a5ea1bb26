#include "ventana/salidaentrada.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace ventana {

SalidaDeEntrada::SalidaDeEntrada(QObject* padre) : QObject(padre) {
    qApp->installEventFilter(this);
}

void SalidaDeEntrada::Vigila(QLineEdit* entrada, std::function<void()> alSalir) {
    manejadores.insert(entrada, std::move(alSalir));
}

bool SalidaDeEntrada::eventFilter(QObject* destino, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress && descartaClic) {
        descartaClic = false;
        return true;
    }
    if (evento->type() != QEvent::FocusOut) {
        return false;
    }
    const auto manejador = manejadores.find(destino);
    if (manejador == manejadores.end()) {
        return false;
    }
    const std::function<void()> alSalir = manejador.value();  // safe through a nested loop
    return AtiendeSalida(static_cast<QWidget*>(destino), alSalir,
                         static_cast<QFocusEvent*>(evento)->reason());
}

bool SalidaDeEntrada::AtiendeSalida(QWidget* entrada, const std::function<void()>& alSalir,
                                    Qt::FocusReason razon) {
    if (razon != Qt::TabFocusReason && razon != Qt::BacktabFocusReason &&
        razon != Qt::MouseFocusReason) {
        return false;
    }
    alSalir();
    if (entrada->window()->focusWidget() != entrada) {
        return false;
    }
    // The focus is back in the entry: it never really left, so it must not see this focus-out.
    if (razon == Qt::MouseFocusReason) {
        // The press that moved the focus is still being delivered; drop it, and forget it at
        // the next turn of the event loop should it never come.
        descartaClic = true;
        QTimer::singleShot(0, this, [this] { descartaClic = false; });
    }
    return true;
}

}  // namespace ventana
