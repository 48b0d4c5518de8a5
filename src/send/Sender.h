#pragma once

#include "send/SendCommandLine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Where lumora-send's output goes: standard output (only --dry-run and --list-ports print
// there), standard error (progress and errors), and whether standard error is a terminal.
struct SendStreams
{
    std::function<void(const QByteArray&)> out;
    std::function<void(const QString&)> err;
    bool errIsTerminal = false;
    // The terminal's width in columns, asked at each redraw of the bar; none or 0: unknown.
    std::function<int()> errColumns;
};

// Runs lumora-send with its arguments (the program's name first) in `folder`, the folder
// whose LumoraPorts.sys and LumoraSettings.sys it reads.
SendStatus runSend(const QStringList& arguments, const QString& folder, SendStreams& streams);
