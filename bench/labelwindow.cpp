// An empty main window with one line of text, shown: the start of any window that writes text,
// the first font loaded included, against which the program's own start is also measured.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel("φ"));
    window.show();
    return app.exec();
}
