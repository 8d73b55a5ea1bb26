#include "avisos/enlaces.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

#include "recursos/ajustes.h"

namespace avisos {
namespace {

void Abre(const QString& direccion) {
    // The result is ignored: a missing browser or mail program is not reported.
    QDesktopServices::openUrl(QUrl(direccion));
}

// Watches the mouse on the control it belongs to: a left press followed by a left release
// inside the control is a click.
class Clic : public QObject {
public:
    Clic(QWidget* control, std::function<void()> accion)
        : QObject(control), control(control), accion(std::move(accion)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != control) {
            return false;
        }
        if (evento->type() == QEvent::MouseButtonPress) {
            apretado = static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton;
        } else if (evento->type() == QEvent::MouseButtonRelease) {
            const auto* raton = static_cast<QMouseEvent*>(evento);
            const bool clic = apretado && raton->button() == Qt::LeftButton &&
                              control->rect().contains(raton->position().toPoint());
            apretado = false;
            if (clic) {
                accion();
            }
        }
        return false;
    }

private:
    QWidget* control;
    std::function<void()> accion;
    bool apretado = false;
};

}  // namespace

void IrAWeb() {
    Abre(QString::fromUtf8(ajustes::DireccionWeb));
}

void IrAMail() {
    Abre(QStringLiteral("mailto:") + QString::fromUtf8(ajustes::DireccionCorreo));
}

void AlHacerClic(QWidget* control, std::function<void()> accion) {
    new Clic(control, std::move(accion));
}

}  // namespace avisos
