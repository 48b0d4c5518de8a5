#pragma once

#include <QObject>
#include <QString>

// The control of that design name under root; a test that names a control the screen does
// not have stops at once with the name, rather than crashing on a null pointer later.
template <typename T> T* findControl(const QObject& root, const QString& name)
{
    T* c = root.findChild<T*>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}
