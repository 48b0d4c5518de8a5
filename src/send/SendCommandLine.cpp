/*
 * Turns lumora-send's argument list into a SendCommandLine and builds its help text; nothing here
 * opens a port or a file. One table of action words and the option lists drive both.
 * QCommandLineParser first reads the program's options up to the first action; parseSendArguments
 * then cuts the remaining words into actions and hands each to completeAction, which runs a second
 * parser over that action's own options. The first problem found ends the parse with a message in
 * error, so a caller must look at ok before using the invocation.
 */
#include "send/SendCommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

// How many arguments an action takes after its name, and which options.
struct ActionWord
{
    const char* word;
    SendAction::Kind kind;
    const char* argument; // the argument's name in messages and help; null for none
    const char* help;
};

// Built on the first call and not changed afterwards, so the pointers findWord hands out stay
// valid. The order here is the order in the help text and in sendActionWords. completeAction
// compares with sync, scroll-rate and anim-rate by spelling, so a renamed word must change there
// too.
const QList<ActionWord>& actionWords()
{
    using K = SendAction::Kind;
    static const QList<ActionWord> words{
        {"program", K::Command, nullptr, "Program Mode (the byte 20)"},
        {"run", K::Command, nullptr, "Run Mode (the byte 20)"},
        {"moving-mode", K::Command, nullptr, "Moving Mode"},
        {"anim-mode", K::Command, nullptr, "Animate Mode"},
        {"static-mode", K::Command, nullptr, "Static Mode"},
        {"stop-moving", K::Command, nullptr, "Stop Moving"},
        {"stop-anim", K::Command, nullptr, "Stop Animate"},
        {"stop-static", K::Command, nullptr, "Stop Static"},
        {"clear-flags", K::Command, nullptr, "Clear Flags"},
        {"setup-ids", K::Command, nullptr, "Setup PIC IDs"},
        {"check-ids", K::Command, nullptr, "Check PIC IDs"},
        {"show-sync", K::Command, nullptr, "Show Sync"},
        {"sync", K::Command, "on|off", "The sync setting (Send beside the Sync box)"},
        {"scroll-rate", K::Command, "R", "Send Scroll Rate with the rate R"},
        {"anim-rate", K::Command, "R", "Send Rate (the animation rate) with the rate R"},
        {"moving", K::Moving, "FILE", "Send Moving: the moving-message file FILE"},
        {"anim", K::Anim, "FILE",
         "Send Animate: the animation file FILE, to --display N or --all, with --rate R "
         "(10) and --sync"},
        {"static", K::Static, "FILE",
         "Send Text: the static text file FILE, laid out for --displays N and --columns C "
         "(from LumoraSettings.sys here, else 128 and 16)"},
    };
    return words;
}

// Null when the word is no action. The match is exact, case included: run is found, Run is not.
const ActionWord* findWord(const QString& word)
{
    for (const ActionWord& w : actionWords())
        if (word == QLatin1String(w.word))
            return &w;
    return nullptr;
}

// One spelling serves the option definitions and the isSet and value lookups; if they differed, a
// given option would read as not set. The first six belong to the program, the rest to actions.
const QString Port = QStringLiteral("port"), Com = QStringLiteral("com"),
              DryRun = QStringLiteral("dry-run"), Quiet = QStringLiteral("quiet"),
              Force = QStringLiteral("force"), ListPorts = QStringLiteral("list-ports"),
              Display = QStringLiteral("display"), All = QStringLiteral("all"),
              Rate = QStringLiteral("rate"), Sync = QStringLiteral("sync"),
              Displays = QStringLiteral("displays"), Columns = QStringLiteral("columns");

// Feeds the parser, the help text and isProgramOption, so an option added here reaches all three,
// but parseSendArguments must still read it. A value name makes an option expect a value; without
// one it is a plain switch.
QList<QCommandLineOption> programOptions()
{
    return {
        {Port, QStringLiteral("Send through the serial device DEVICE, e.g. /dev/ttyUSB0."),
         QStringLiteral("DEVICE")},
        {Com,
         QStringLiteral("Send through COM1 or COM2 as Lumora opens it: the device that "
                        "LumoraPorts.sys in this folder names, else the platform's first or "
                        "second serial port. Without --port or --com: --com 1."),
         QStringLiteral("1|2")},
        {DryRun, QStringLiteral("Open no port: print each exchange's bytes, and under them "
                                "what the chain makes of them.")},
        {Quiet, QStringLiteral("Print errors only.")},
        {Force, QStringLiteral("Send a file that does not look like a message file (too large, "
                               "or holding control codes).")},
        {ListPorts, QStringLiteral("Print this machine's serial ports: device, description, "
                                   "manufacturer and serial number, a tab between them.")},
        {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Print this help.")},
        {{QStringLiteral("v"), QStringLiteral("version")},
         QStringLiteral("Print the version, the same as lumora's.")},
    };
}

// The descriptions are empty because the help text does not print these options; the action's help
// in the table tells of them. Other kinds get an empty list, so an option given to them fails in
// completeAction's parser.
QList<QCommandLineOption> actionOptions(SendAction::Kind kind)
{
    switch (kind) {
    case SendAction::Kind::Anim:
        return {{Display, QString(), QStringLiteral("N")},
                {All, QString()},
                {Rate, QString(), QStringLiteral("R")},
                {Sync, QString()}};
    case SendAction::Kind::Static:
        return {{Displays, QString(), QStringLiteral("N")},
                {Columns, QString(), QStringLiteral("C")}};
    default:
        return {};
    }
}

bool hasOption(const QList<QCommandLineOption>& options, const QString& name)
{
    for (const QCommandLineOption& o : options)
        if (o.names().contains(name))
            return true;
    return false;
}

// A name not in the list counts as taking no value, so the token after it is not swallowed with
// it.
bool takesValue(const QList<QCommandLineOption>& options, const QString& name)
{
    for (const QCommandLineOption& o : options)
        if (o.names().contains(name))
            return !o.valueName().isEmpty();
    return false;
}

// Short and long names both match, such as h and help.
bool isProgramOption(const QString& name)
{
    for (const QCommandLineOption& o : programOptions())
        if (o.names().contains(name))
            return true;
    return false;
}

// "--display=5" -> "display"; "-x" -> "x".
QString optionName(const QString& token)
{
    QString name = token.mid(token.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype eq = name.indexOf(QLatin1Char('='));
    return eq < 0 ? name : name.left(eq);
}

bool looksLikeOption(const QString& token)
{
    if (token.size() < 2 || !token.startsWith(QLatin1Char('-')))
        return false;
    bool number = false;
    token.toDouble(&number);
    return !number; // "-5" is a (negative) rate, not an option
}

// Writes to out only on success, so a refused text leaves the caller's value alone. Both bounds
// are allowed and surrounding blanks ignored; 5x and 5.0 fail in toInt.
bool wholeNumber(const QString& text, int low, int high, int* out)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < low || v > high)
        return false;
    *out = v;
    return true;
}

// A rate as the rate boxes read it: blanks, a sign, digits with at most one point. Nothing
// may follow it: the boxes read "1e2" as 1 and "nan" or "inf" as 0, which a script that
// typed them did not mean.
bool isNumber(const QString& text)
{
    // Accepts 5, -5, +2.5, 5. and .5, but not an empty text or a lone point.
    static const QRegularExpression plain(
        QStringLiteral("^[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)$"));
    return plain.match(text.trimmed()).hasMatch();
}

// Checks an action's argument and reads its options; the error names the action.
bool completeAction(SendAction& a, const QStringList& optionTokens, QString* error)
{
    const auto fail = [&](const QString& why) {
        *error = a.word + QStringLiteral(": ") + why;
        return false;
    };
    // The caller has made sure an argument is there; here its content is checked where it is not a
    // file name.
    if (a.word == QLatin1String("sync")) {
        if (a.argument != QLatin1String("on") && a.argument != QLatin1String("off"))
            return fail(QStringLiteral("takes on or off, not \"%1\"").arg(a.argument));
        a.sync = a.argument == QLatin1String("on");
    } else if (a.word == QLatin1String("scroll-rate") || a.word == QLatin1String("anim-rate")) {
        // A rate box would read a text without a number as 0; a script's typo must not.
        if (!isNumber(a.argument))
            return fail(QStringLiteral("the rate \"%1\" is not a number").arg(a.argument));
    }

    const QList<QCommandLineOption> options = actionOptions(a.kind);
    QCommandLineParser p;
    p.addOptions(options);
    // parse skips the first entry as the program's name, so the action's word fills that place.
    if (!p.parse(QStringList{a.word} + optionTokens))
        return fail(p.errorText());
    // A bare -- among the tokens makes those after it positional; they are refused rather than
    // dropped.
    if (!p.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected \"%1\"").arg(p.positionalArguments().first()));

    if (a.kind == SendAction::Kind::Anim) {
        a.all = p.isSet(All);
        // Equal means both or neither: with both given the two sides are true, with neither they
        // are false. Exactly one of the options gets through.
        if (p.isSet(Display) == a.all)
            return fail(a.all ? QStringLiteral("--display and --all exclude each other")
                              : QStringLiteral("needs --display N or --all"));
        if (p.isSet(Display) && !wholeNumber(p.value(Display), 1, 128, &a.display))
            return fail(QStringLiteral("--display takes a display number from 1 to 128, not "
                                       "\"%1\"")
                            .arg(p.value(Display)));
        if (p.isSet(Rate)) {
            a.rate = p.value(Rate);
            if (!isNumber(a.rate))
                return fail(QStringLiteral("the rate \"%1\" is not a number").arg(a.rate));
        }
        a.sync = p.isSet(Sync);
    } else if (a.kind == SendAction::Kind::Static) {
        // displays and columns are assigned only when their option was given and valid; otherwise
        // they keep their initial values.
        int v = 0;
        if (p.isSet(Displays)) {
            if (!wholeNumber(p.value(Displays), 0, 128, &v))
                return fail(QStringLiteral("--displays takes a count from 0 to 128, not \"%1\"")
                                .arg(p.value(Displays)));
            a.displays = v;
        }
        if (p.isSet(Columns)) {
            // The range alone would let 10 through, but 10 % 4 is 2, so it is refused. wholeNumber
            // comes first because v holds the number only once it succeeds.
            if (!wholeNumber(p.value(Columns), 8, 24, &v) || v % 4 != 0)
                return fail(QStringLiteral("--columns takes 8, 12, 16, 20 or 24, not \"%1\"")
                                .arg(p.value(Columns)));
            a.columns = v;
        }
    }
    return true;
}

} // namespace

QStringList sendActionWords()
{
    QStringList out;
    for (const ActionWord& w : actionWords())
        out << QLatin1String(w.word);
    return out;
}

// The list must start with the program's name, since parse skips the first entry. ok becomes true
// at three returns: help or version, --list-ports without actions, and a complete list of actions.
// After a failure the invocation may already hold options and earlier actions, so it must not be
// run.
SendCommandLine parseSendArguments(const QStringList& arguments)
{
    SendCommandLine out;
    SendInvocation& inv = out.invocation;
    const auto fail = [&](const QString& why) {
        out.error = why;
        return out;
    };

    QCommandLineParser p;
    p.addOptions(programOptions());
    // The program's options come before the first action; what follows belongs to the
    // actions, whose options (--display, --rate, ...) are read per action below.
    p.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!p.parse(arguments))
        return fail(p.errorText());

    inv.help = p.isSet(QStringLiteral("help"));
    inv.version = p.isSet(QStringLiteral("version"));
    // Comes before the checks below, so --help works even beside both --port and --com. An unknown
    // option has already failed in parse.
    if (inv.help || inv.version) {
        out.ok = true;
        return out;
    }
    inv.dryRun = p.isSet(DryRun);
    inv.quiet = p.isSet(Quiet);
    inv.force = p.isSet(Force);
    inv.listPorts = p.isSet(ListPorts);
    if (p.isSet(Port) && p.isSet(Com))
        return fail(QStringLiteral("--port and --com exclude each other"));
    if (p.isSet(Port)) {
        inv.device = p.value(Port);
        // --port= counts as set, with an empty value.
        if (inv.device.isEmpty())
            return fail(QStringLiteral("--port needs a DEVICE"));
    }
    if (p.isSet(Com) && !wholeNumber(p.value(Com), 1, 2, &inv.comPort))
        return fail(QStringLiteral("--com takes 1 or 2, not \"%1\"").arg(p.value(Com)));

    const QStringList rest = p.positionalArguments();
    if (inv.listPorts) {
        if (!rest.isEmpty())
            return fail(QStringLiteral("--list-ports takes no actions"));
        out.ok = true;
        return out;
    }
    if (rest.isEmpty())
        return fail(QStringLiteral("no action given (lumora-send --help lists them)"));

    // In "anim A.txt --display 5 run", anim is the word, A.txt its argument and 5 the value of
    // --display; run comes when no argument is wanted, so it ends the inner loop and becomes the
    // next word.
    for (qsizetype i = 0; i < rest.size();) {
        const QString word = rest.at(i++);
        const ActionWord* w = findWord(word);
        if (!w) {
            // The inner loop consumes option-like tokens, so only the first word can look like an
            // option here, as after a bare --.
            if (looksLikeOption(word) && isProgramOption(optionName(word)))
                return fail(QStringLiteral("%1 goes before the actions").arg(word));
            return fail(
                QStringLiteral("unknown action \"%1\" (lumora-send --help lists them)").arg(word));
        }
        SendAction a;
        a.kind = w->kind;
        a.word = word;
        const QList<QCommandLineOption> options = actionOptions(a.kind);
        QStringList optionTokens;
        bool needsArgument = w->argument != nullptr;
        // The action's argument and its options, in either order; the next word that is no
        // option starts the next action.
        while (i < rest.size()) {
            const QString& token = rest.at(i);
            if (looksLikeOption(token)) {
                const QString name = optionName(token);
                if (isProgramOption(name) && !hasOption(options, name))
                    return fail(QStringLiteral("%1 goes before the actions").arg(token));
                optionTokens << token;
                ++i;
                // The value is taken even if it looks like an option, as QCommandLineParser does.
                // After = it is already in the token; at the end of the list nothing is added, and
                // the action's parser reports the missing value.
                if (takesValue(options, name) && !token.contains(QLatin1Char('=')) &&
                    i < rest.size())
                    optionTokens << rest.at(i++);
                continue;
            }
            // While an argument is wanted, the next word is taken whatever it says: in "moving
            // run", run is the file name, not an action.
            if (!needsArgument)
                break;
            if (token.isEmpty())
                return fail(QStringLiteral("%1 needs %2, not an empty name")
                                .arg(word, QLatin1String(w->argument)));
            a.argument = token;
            needsArgument = false;
            ++i;
        }
        if (needsArgument)
            return fail(QStringLiteral("%1 needs %2").arg(word, QLatin1String(w->argument)));
        QString error;
        if (!completeAction(a, optionTokens, &error))
            return fail(error);
        inv.actions << a;
    }
    out.ok = true;
    return out;
}

// A help entry: the left column, the text beside it (under it when the left is long),
// wrapped to the width of a terminal.
static QString entry(const QString& left, const QString& text)
{
    constexpr int Indent = 22, Width = 79;
    const QString pad(Indent, QLatin1Char(' '));
    QString out;
    QString line = QStringLiteral("  ") + left;
    // Two blanks must stay between the columns: 2 + 18 + 2 = 22, so a left part of 18 characters
    // still shares the line with its text, and one of 19 gets a line of its own.
    if (line.size() + 2 > Indent) {
        out = line + QLatin1Char('\n');
        line = pad;
    } else {
        line = line.leftJustified(Indent);
    }
    bool first = true;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The blank before the word counts: a line of 70 takes a word of 8 (79) but not of 9 (80).
        // The first word on a line is placed whatever its length, so a very long one overruns the
        // width.
        if (!first && line.size() + 1 + word.size() > Width) {
            out += line + QLatin1Char('\n');
            line = pad;
            first = true;
        }
        line += (first ? QString() : QStringLiteral(" ")) + word;
        first = false;
    }
    return out + line + QLatin1Char('\n');
}

QString sendHelpText()
{
    QString s = QStringLiteral(
        "Usage: lumora-send [--port DEVICE | --com 1|2] [--dry-run] [--quiet] [--force]\n"
        "                   ACTION [ACTION ...]\n"
        "       lumora-send --list-ports\n\n"
        "Sends to the LED display chain what Lumora's buttons send, one exchange per\n"
        "action, in the order given.\n\nOptions:\n");
    for (const QCommandLineOption& o : programOptions()) {
        QStringList names;
        // One letter gets one dash and longer names two, so h and help become "-h, --help".
        for (const QString& n : o.names())
            names << (n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n;
        QString left = names.join(QStringLiteral(", "));
        if (!o.valueName().isEmpty())
            left += QLatin1Char(' ') + o.valueName();
        s += entry(left, o.description());
    }
    s += QStringLiteral("\nActions:\n");
    for (const ActionWord& w : actionWords()) {
        QString left = QLatin1String(w.word);
        if (w.argument)
            left += QLatin1Char(' ') + QLatin1String(w.argument);
        s += entry(left, QLatin1String(w.help));
    }
    s += QStringLiteral(
        "\nExit status:\n"
        "  0  every byte answered\n"
        "  1  bad arguments, or a file or value refused: nothing sent\n"
        "  2  the port could not be opened, or failed\n"
        "  3  stopped by SIGINT or SIGTERM after the byte in flight\n"
        "  4  some answered bytes got no answer\n\n"
        "Example:\n"
        "  lumora-send --port /dev/ttyUSB0 program moving LEDGraphHello.txt run moving-mode\n");
    return s;
}
