// The baseline for the start-up benchmark: a bare Qt Widgets program with one empty window.
#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    QTimer::singleShot(0, &app, [] { std::_Exit(0); });
    return app.exec();
}
