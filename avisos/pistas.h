// The application's current hint: the tooltip of the control under the mouse pointer, or of its
// nearest enclosing control that has one, taken each time the event loop has handled all input.
// Qt's status tips stay inside their own window; this one also follows a modal dialog's controls,
// so the main window can show it in its status bar through PistaCambiada.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace avisos {

// The long part of a hint: the text after the first "|", or the whole hint when it has none.
QString ParteLarga(const QString& pista);

// The tooltip of the control, or of the nearest enclosing control up to its window that has
// one; empty for no control.
QString PistaDe(const QWidget* control);

class PistaActual : public QObject {
    Q_OBJECT

public:
    explicit PistaActual(QObject* padre = nullptr);

    const QString& Pista() const { return pista; }

signals:
    // The long part of the new current hint; raised only when it differs from the last one.
    void PistaCambiada(const QString& pista);

private:
    void Actualiza();

    QString pista;
};

}  // namespace avisos
