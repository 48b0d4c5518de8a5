// The baseline of the start-up goal: one window showing one line of text, ended at its first
// paint, so the font database's first load (which any window with text pays) is on both
// sides.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Lumora"));
    bench::exitAtFirstPaint(&window);
    window.show();
    return app.exec();
}
