#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What lumora-send's exit status says.
enum class SendStatus {
    Done = 0,       // every action ran and every answered byte was answered
    Refused = 1,    // bad arguments, or a file or value refused: nothing was sent
    PortFailed = 2, // the port could not be opened (or failed part-way)
    Stopped = 3,    // SIGINT or SIGTERM ended the run after the byte in flight
    Unanswered = 4, // everything went out, but some answered bytes got no answer
};

// One action of the command line, as typed.
struct SendAction
{
    enum class Kind { Command, Moving, Anim, Static };
    Kind kind = Kind::Command;
    QString word; // the action's name as given: "program", "scroll-rate", "moving"
    // The argument of "sync" (on or off), "scroll-rate" and "anim-rate" (the rate as a rate
    // box would hold it), or the file of a download.
    QString argument;

    // anim: the display, or every display; the Rate box's text and the Sync box.
    int display = 0;
    bool all = false;
    QString rate = QStringLiteral("10");
    bool sync = false;
    // static: the display count and grid columns, when given.
    std::optional<int> displays;
    std::optional<int> columns;

    // How the action reads in a message: "moving LEDGraphHello.txt", "scroll-rate 30".
    QString label() const { return argument.isEmpty() ? word : word + QLatin1Char(' ') + argument; }
};

struct SendInvocation
{
    QString device;  // --port, when given
    int comPort = 1; // --com, or 1
    bool dryRun = false;
    bool quiet = false;
    bool force = false;
    bool listPorts = false;
    bool help = false;
    bool version = false;
    QList<SendAction> actions;
};

struct SendCommandLine
{
    bool ok = false;
    QString error; // one line, without the program's name, when not ok
    SendInvocation invocation;
};

// Reads lumora-send's arguments (the program's name first). The options before the first
// action are the program's; each action takes its own arguments and options after it.
SendCommandLine parseSendArguments(const QStringList& arguments);

// The text --help prints.
QString sendHelpText();

// The action words that exist, in the order the help lists them.
QStringList sendActionWords();
