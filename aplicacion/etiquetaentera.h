// A label whose whole text always shows on its one line, as a desktop calculator's display
// does: a text wider than the label is drawn in a smaller size of the label's font, only as much
// smaller as it needs. The text itself, and so what a screen reader reads, never changes.
#pragma once

#include <QFont>
#include <QLabel>

namespace aplicacion {

class EtiquetaEntera : public QLabel {
    Q_OBJECT

public:
    explicit EtiquetaEntera(QWidget* padre = nullptr);

    // The font the text is drawn in: the label's own, or the largest smaller pixel size of it
    // at which the text fits the label's width.
    QFont LetraVisible() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    bool Cabe(const QFont& letra) const;
};

}  // namespace aplicacion
