#include "avisos/pistas.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QWidget>

namespace avisos {

QString ParteLarga(const QString& pista) {
    const qsizetype barra = pista.indexOf(u'|');
    return barra < 0 ? pista : pista.mid(barra + 1);
}

QString PistaDe(const QWidget* control) {
    for (; control != nullptr; control = control->parentWidget()) {
        if (!control->toolTip().isEmpty()) {
            return control->toolTip();
        }
        if (control->isWindow()) {
            break;
        }
    }
    return {};
}

PistaActual::PistaActual(QObject* padre) : QObject(padre) {
    // aboutToBlock comes when the loop has handled every pending event and is about to wait.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &PistaActual::Actualiza);
}

void PistaActual::Actualiza() {
    // A message box freezes the hint: it keeps what it was when the box opened.
    if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr) {
        return;
    }
    const QString nueva = ParteLarga(PistaDe(QApplication::widgetAt(QCursor::pos())));
    if (nueva != pista) {
        pista = nueva;
        emit PistaCambiada(pista);
    }
}

}  // namespace avisos
