#pragma once

class LedGrid;
class QAccessibleInterface;
class QObject;
class QString;

// What assistive technology sees of an LED grid: a widget whose children are its cells, each
// a check box named "column 3, row 2, lit", checked while lit, whose toggle (or press) action
// acts as a click on the cell. A cell's interface is made the first time a tool asks for it;
// its name and state are read from the grid each time they are asked.
QAccessibleInterface* ledGridAccessible(const QString& className, QObject* object);
// Registers ledGridAccessible with Qt's accessibility once.
void installLedGridAccessible();
// The cell's interface if a tool has asked for it, else nullptr; makes none.
QAccessibleInterface* ledCellIfMade(const LedGrid& grid, int index);
