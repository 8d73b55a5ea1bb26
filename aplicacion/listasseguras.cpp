#include "aplicacion/listasseguras.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace aplicacion {
namespace {

// Lives as a child of the window whose controls it watches. An event it leaves unaccepted goes
// on to the control's parents, as Qt does with what a control does not take.
class FiltroDeListas : public QObject {
public:
    explicit FiltroDeListas(QWidget& ventana) : QObject(&ventana) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // A list one types into has its own entry, which sees the events first.
        const auto* control = static_cast<QWidget*>(objeto);
        if (auto* lista = qobject_cast<QComboBox*>(control->parentWidget());
            lista && static_cast<const QWidget*>(lista->lineEdit()) == control) {
            control = lista;
        }
        const bool pasa = (evento->type() == QEvent::Wheel && !control->hasFocus()) ||
                          (evento->type() == QEvent::KeyPress &&
                           CambiaDePagina(*static_cast<QKeyEvent*>(evento)));
        if (pasa) {
            evento->ignore();
        }
        return pasa;
    }

private:
    static bool CambiaDePagina(const QKeyEvent& tecla) {
        return tecla.modifiers() == Qt::ControlModifier &&
               (tecla.key() == Qt::Key_PageUp || tecla.key() == Qt::Key_PageDown);
    }
};

}  // namespace

void ListasSeguras(QWidget& ventana) {
    auto* filtro = new FiltroDeListas(ventana);
    for (QComboBox* lista : ventana.findChildren<QComboBox*>()) {
        lista->installEventFilter(filtro);
        if (lista->lineEdit()) {
            lista->lineEdit()->installEventFilter(filtro);
        }
    }
    for (QAbstractSpinBox* caja : ventana.findChildren<QAbstractSpinBox*>()) {
        caja->installEventFilter(filtro);
    }
}

}  // namespace aplicacion
