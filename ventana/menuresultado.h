// The result box's menu and the main window's shortcuts for it: "Copiar" (Ctrl+C),
// "Agregar a la cotización" (Ctrl+G), "Ver cotización" (Ctrl+T), "Nueva cotización" (Ctrl+N),
// "Libro de cotizaciones" (Ctrl+B), "Largo para un peso" (Ctrl+L) and "Perfiles" (Ctrl+P), each
// entry showing its key.
// The menu opens with a right click on the box, and with the context-menu key while the pointer
// is over it; elsewhere that key keeps its usual menu. Ctrl+C in an entry with selected text
// stays the entry's own copy.
#pragma once

#include <QAction>
#include <QObject>
#include <functional>

class QLabel;
class QWidget;

namespace ventana {

class MenuResultado : public QObject {
    Q_OBJECT

public:
    // What the entries do; the window owns it.
    struct Acciones {
        std::function<void()> copiar;
        std::function<void()> agregar;
        std::function<void()> ver;
        std::function<void()> nueva;
        std::function<void()> libro;
        std::function<void()> largo;
        std::function<void()> perfiles;
    };

    // The menu of `resultado` in `ventana`; each entry runs its action.
    MenuResultado(QWidget& ventana, QLabel& resultado, Acciones acciones);
    ~MenuResultado() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Abre(const QPoint& lugar);
    bool PunteroSobreElResultado() const;

    QWidget& ventana;
    QLabel& resultado;
    QAction copiar;
    QAction agregar;
    QAction ver;
    QAction nueva;
    QAction libro;
    QAction largo;
    QAction perfiles;
};

}  // namespace ventana
