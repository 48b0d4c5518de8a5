// The first baseline for the start-up benchmark: a bare Qt Widgets program with one empty
// window, ended at its first paint.
#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    bench::exitAtFirstPaint(&window);
    window.show();
    return app.exec();
}
