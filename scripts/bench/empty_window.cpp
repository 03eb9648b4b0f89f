// The floor of the start-up benchmark: a Qt Widgets program that shows one
// empty main window of the front end's size, with the front end's font.
#include <QApplication>
#include <QFont>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK JP"), 9));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("empty-floor"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
