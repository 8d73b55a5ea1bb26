// The focus-left event of the main window's entries: a handler runs when the keyboard focus
// leaves its entry for another control of the same window, by Tab, Shift+Tab or a click. Focus
// moves made by the program, by a message box or by another window do not count.
//
// A handler that gives the focus back to its entry (its message box was shown) keeps the entry
// as it was, and when the focus had left by a click, that click is dropped: the control clicked
// neither acts on the text just refused nor stays pressed behind the message box.
#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QLineEdit;
class QWidget;

namespace ventana {

class SalidaDeEntrada : public QObject {
    Q_OBJECT

public:
    // Installs itself on the application, to drop a click; it goes with its parent.
    explicit SalidaDeEntrada(QObject* padre);

    void Vigila(QLineEdit* entrada, std::function<void()> alSalir);

protected:
    bool eventFilter(QObject* destino, QEvent* evento) override;

private:
    bool AtiendeSalida(QWidget* entrada, const std::function<void()>& alSalir,
                       Qt::FocusReason razon);

    QHash<QObject*, std::function<void()>> manejadores;
    bool descartaClic = false;
};

}  // namespace ventana
