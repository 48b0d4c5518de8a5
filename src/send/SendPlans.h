#pragma once

#include "protocol/Commands.h"
#include "send/SendCommandLine.h"

#include <QList>
#include <QString>

#include <functional>

// One exchange an action makes: the port opened, these bytes, the port closed.
struct PlannedExchange
{
    QString label; // the action as typed: "moving LEDGraphHello.txt"
    QList<WireByte> bytes;
    // The download's own step after each byte (index from 0), as its button runs it: Send
    // Animate's pause after the address. Empty for none.
    std::function<void(int index)> step;
    // What the window confirms once every byte has gone out.
    QString confirmation;
};

struct SendPlanning
{
    bool ok = false;
    QString error; // one line naming the action and its file or value, when not ok
    QList<PlannedExchange> exchanges;
};

// What the static download takes from the settings file of `folder` as the program reads
// it at start-up: the display count and the grid columns.
struct StaticLayout
{
    double displayCount;
    int gridColumns;
};
StaticLayout settingsLayout(const QString& folder);

// Plans every action before anything is sent, with the same plan functions as the windows'
// buttons: a file that cannot be read or sent, or a value that does not fit, refuses the
// whole run, so nothing is half sent. `force` sends files that do not look like message files.
SendPlanning planActions(const QList<SendAction>& actions, const QString& folder, bool force);
