// The floor of the start-up benchmark: a Qt Widgets program that shows one
// empty main window of the front end's size, with the front end's font.
// Its status bar holds one line of text: a window that draws no text never
// loads its font, and the font's set-up (the font configuration, the face,
// the first shaping) is part of any window that shows words.
#include <QApplication>
#include <QFont>
#include <QMainWindow>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK JP"), 9));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("empty-floor"));
    window.statusBar()->showMessage(QStringLiteral("ネビラ"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
