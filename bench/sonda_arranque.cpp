// The start-up benchmark's stopwatch, loaded into the program it measures with LD_PRELOAD, so the
// program itself is the one that ships. Once the main window has been painted for the first time,
// it writes to standard output the moment (CLOCK_MONOTONIC, in nanoseconds) and the window's
// width and height, and ends the program at once.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMetaObject>
#include <cstdio>
#include <ctime>

namespace {

void InformaYTermina(const QWidget& ventana) {
    timespec ahora{};
    clock_gettime(CLOCK_MONOTONIC, &ahora);
    std::printf("%lld %d %d\n",
                static_cast<long long>(ahora.tv_sec) * 1'000'000'000 + ahora.tv_nsec,
                ventana.width(), ventana.height());
    std::fflush(stdout);
    _exit(0);
}

// Watches every event of the application for the first paint of a main window's widget.
class PrimerPintado : public QObject {
public:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::Paint || visto || !objeto->isWidgetType()) {
            return false;
        }
        const QWidget* ventana = static_cast<QWidget*>(objeto)->window();
        if (qobject_cast<const QMainWindow*>(ventana)) {
            visto = true;
            // Queued, so that it runs once the whole window has been painted and shown.
            QMetaObject::invokeMethod(
                this, [ventana] { InformaYTermina(*ventana); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool visto = false;
};

void InstalaSonda() {
    QCoreApplication::instance()->installEventFilter(new PrimerPintado);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstalaSonda)
