#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What assistive technology sees of an LED cell: a check box named "column 3, row 2, lit",
// checked while lit, whose toggle (or press) action acts as a click on the cell.
QAccessibleInterface* ledCellAccessible(const QString& className, QObject* object);
// Registers ledCellAccessible with Qt's accessibility once.
void installLedCellAccessible();
