#pragma once
// What the directory benchmarks watch: the paints of a list.
#include <QEvent>
#include <QObject>

namespace bench {

// Counts the paints of the widget it is installed on.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace bench
