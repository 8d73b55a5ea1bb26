// The start-up benchmark's baseline: a bare QMainWindow of the width and height given as
// arguments, shown by a plain QApplication. The least any Qt Widgets program does to show a
// window of that size.
#include <QApplication>
#include <QMainWindow>
#include <string>

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    if (argc != 3) {
        return 2;
    }
    QMainWindow ventana;
    ventana.resize(std::stoi(argv[1]), std::stoi(argv[2]));
    ventana.show();
    return QApplication::exec();
}
