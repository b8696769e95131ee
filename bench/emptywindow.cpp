// An empty main window, shown: what any program of the toolkit takes to start, against which
// the start of the program's own window is measured.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    return app.exec();
}
