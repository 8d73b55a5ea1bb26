// The start-up benchmark's baselines: a bare QMainWindow of the width and height given as
// arguments, shown by a plain QApplication, the least any Qt Widgets program does to show a
// window of that size; given a text as well, the same window showing it in a label, the least a
// window that shows any text does, loading fonts and drawing glyphs.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <string>

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    if (argc != 3 && argc != 4) {
        return 2;
    }
    QMainWindow ventana;
    ventana.resize(std::stoi(argv[1]), std::stoi(argv[2]));
    if (argc == 4) {
        ventana.setCentralWidget(new QLabel(QString::fromLocal8Bit(argv[3])));
    }
    ventana.show();
    return QApplication::exec();
}
