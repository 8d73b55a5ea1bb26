// The main window's default button, as a dialog has one. Qt gives default buttons to dialogs
// only, so one application-wide filter on the Enter key stands in:
// - Enter without Shift, Ctrl or Alt in an entry or a list presses the default button (when it
//   is enabled) and the focus stays where it is;
// - on a button, Enter presses that button;
// - the Enter that closes an open list only closes it;
// - other windows keep their own Enter.
// The button Enter would press is drawn with the style's default-button frame, as in a dialog:
// the focused button, or the default button while the focus is in any other control.
#pragma once

#include <QObject>
#include <QPointer>

class QPushButton;
class QWidget;

namespace ventana {

class BotonPorDefecto : public QObject {
    Q_OBJECT

public:
    // Installs itself on the application; a child of `ventana`, it goes with the window.
    BotonPorDefecto(QWidget* ventana, QPushButton* boton);

protected:
    bool eventFilter(QObject* destino, QEvent* evento) override;

private:
    bool AtiendeEnter(QObject* destino);
    void SigueAlFoco(QWidget* foco);
    void Marca(QPushButton* pulsable);

    QWidget* ventana;
    QPushButton* boton;
    QPointer<QPushButton> marcado;  // the button drawn as the one Enter presses
    // Set while the Enter that closed a list's popup is on its way, until its key comes up.
    bool enterDeLista = false;
};

}  // namespace ventana
