// Stands in for the browser and the mail program while it lives: every address the program asks
// the system to open is noted instead, so that no test really opens one.
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace prueba {

class Navegador : public QObject {
    Q_OBJECT

public:
    Navegador();
    ~Navegador() override;

    QList<QUrl> abiertas;

public slots:
    void Abre(const QUrl& direccion);
};

}  // namespace prueba
