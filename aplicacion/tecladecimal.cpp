#include "aplicacion/tecladecimal.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

#include "aplicacion/regional.h"

namespace aplicacion {
namespace {

// Lives as a child of its entry.
class FiltroTeclaDecimal : public QObject {
public:
    explicit FiltroTeclaDecimal(QLineEdit& entrada) : QObject(&entrada), entrada(entrada) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != &entrada || evento->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool decimalDelTeclado =
            tecla->modifiers() == Qt::KeypadModifier &&
            (tecla->key() == Qt::Key_Period || tecla->key() == Qt::Key_Comma);
        if (!decimalDelTeclado) {
            return false;
        }
        entrada.insert(QString(QChar(SeparadorDecimal())));
        return true;
    }

private:
    QLineEdit& entrada;
};

}  // namespace

void TeclaDecimalRegional(QLineEdit& entrada) {
    entrada.installEventFilter(new FiltroTeclaDecimal(entrada));
}

}  // namespace aplicacion
