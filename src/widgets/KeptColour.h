#pragma once

#include <QColor>

// A control of ours that keeps its design colour itself, for Controls::setColour and
// colourOf: the program's captions and command buttons, most of its coloured controls. Other
// controls keep it in a dynamic property, whose every read and write first searches all the
// property names of the control's class.
class KeptColour
{
public:
    QColor keptColour;

protected:
    ~KeptColour() = default;
};
