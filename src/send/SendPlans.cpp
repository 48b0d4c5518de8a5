/*
 * Turns the typed actions into lists of wire bytes without opening a port, so a bad value or file
 * is found before a transmission starts. planActions walks the actions in order and hands each to
 * the planner for its kind, which fills one PlannedExchange with bytes, a confirmation and, for an
 * animation, a step callback. The three downloads first pass their file through readMessageFile,
 * where force matters; static ones also need a layout from the settings folder. Each helper
 * reports failure by returning false with a one-line error text, and the first failure ends the
 * planning.
 */
#include "send/SendPlans.h"

#include "app/AppState.h"
#include "app/SettingsFiles.h"
#include "platform/Paths.h"
#include "platform/TextIO.h"
#include "protocol/AnimFile.h"
#include "protocol/AnimSendPlan.h"
#include "protocol/MessageFileCheck.h"
#include "protocol/MovingSendPlan.h"
#include "protocol/StaticFile.h"
#include "protocol/StaticSendPlan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A text of the windows' message boxes on one line: their line breaks become blanks.
QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\r\n"), QStringLiteral(" "));
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Folds each run of whitespace to one blank and trims both ends, so an empty line inside a
    // message leaves no double gap.
    return text.simplified();
}

// Pairs a typed word with the protocol command it stands for. The word must match exactly, upper
// and lower case included.
struct CommandWord
{
    const char* word;
    Command command;
};

// "sync" has a single row for both on and off: the value byte planCommand adds tells them apart.
const CommandWord CommandWords[] = {
    {"program", Command::ProgramMode},
    {"run", Command::RunMode},
    {"moving-mode", Command::MovingMode},
    {"anim-mode", Command::AnimationMode},
    {"static-mode", Command::StaticMode},
    {"stop-moving", Command::StopMoving},
    {"stop-anim", Command::StopAnimate},
    {"stop-static", Command::StopStatic},
    {"clear-flags", Command::ClearFlags},
    {"setup-ids", Command::SetupPic},
    {"check-ids", Command::CheckID},
    {"show-sync", Command::ShowSync},
    {"sync", Command::SyncOn},
    {"scroll-rate", Command::SendScrollRate},
    {"anim-rate", Command::SendRate},
};

// Reads a download's file, as Reload File reads it, and asks the windows' question about a
// file that does not look like a message file: here an error unless forced.
bool readMessageFile(const SendAction& a, bool force, QByteArray* bytes, QString* error)
{
    // Force skips only the size and content questions. A folder, a file that does not open and a
    // read that breaks off are refused either way.
    const QString path = a.argument;
    const QFileInfo info(path);
    if (info.isDir()) {
        *error = QStringLiteral("%1 is a folder, not a message file").arg(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // A regular file's size is asked before anything is read, so a file far too large is
    // refused without being read into memory; a pipe has no size to ask about beforehand,
    // so no more is read than the question needs.
    const bool regular = info.isFile();
    const qint64 most = MessageFileCheck::MostBytes;
    QString question;
    // When this raises a question the file is never read and bytes stays as the caller passed it;
    // the content check further down is then skipped too.
    if (!force && regular)
        question = MessageFileCheck::sizeQuestion(path, info.size());
    // One byte beyond the limit is enough to tell a pipe that holds too much from one that exactly
    // fills it, and keeps an endless pipe from filling memory. With force, everything is read to
    // the end.
    if (question.isEmpty()) {
        *bytes = regular || force ? file.readAll() : file.read(most + 1);
        // readAll and read hand back whatever they got before a fault, so only error() shows that
        // the bytes are cut short.
        if (file.error() != QFileDevice::NoError) {
            *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
            return false;
        }
        if (force)
            return true;
        if (!regular)
            question = MessageFileCheck::sizeQuestion(path, bytes->size());
    }
    if (question.isEmpty())
        question = MessageFileCheck::contentQuestion(path, MessageFileCheck::firstForeign(*bytes));
    if (question.isEmpty())
        return true;
    // The windows ask "Load it anyway?"; a script has no one to answer.
    question.replace(QStringLiteral("Load it anyway?"), QStringLiteral("--force sends it anyway."));
    // Drops the windows' explanation of the No button, which has no counterpart on a command line.
    // If the phrase is absent, indexOf gives -1 and the text stays whole.
    const qsizetype no = question.indexOf(QStringLiteral("(No keeps"));
    if (no > 0)
        question.truncate(no);
    *error = oneLine(question);
    return false;
}

// Finds the word in CommandWords and builds the command's bytes with one value: 1 or 0 for sync,
// the rate for the two rate commands, and 0 for the rest.
bool planCommand(const SendAction& a, PlannedExchange* x, QString* error)
{
    for (const CommandWord& w : CommandWords) {
        if (a.word != QLatin1String(w.word))
            continue;
        std::uint8_t value = 0;
        if (w.command == Command::SyncOn) {
            value = a.sync ? 1 : 0;
        } else if (w.command == Command::SendScrollRate || w.command == Command::SendRate) {
            const RateValue rate = rateValue(a.argument);
            // This test must come before the cast to a byte below, which would silently turn 300
            // into 44. The 'g' format with 15 digits shows such a rate as 300, without trailing
            // zeros.
            if (!rate.fits) {
                // The rate commands' own words.
                *error = QStringLiteral("The %1 %2 does not fit in one byte: the displays take "
                                        "0 to 255. Nothing was sent.")
                             .arg(w.command == Command::SendScrollRate
                                      ? QStringLiteral("scroll rate")
                                      : QStringLiteral("animation rate"),
                                  QString::number(rate.number, 'g', 15));
                return false;
            }
            value = std::uint8_t(rate.value);
        }
        x->bytes = commandBytes(w.command, value);
        x->confirmation = commandInfo(w.command).confirmation;
        return true;
    }
    *error = QStringLiteral("no such command");
    return false;
}

// Plans a moving message download. Both refusals return before x->bytes is touched, so a refused
// file leaves no partial exchange.
bool planMoving(const SendAction& a, bool force, PlannedExchange* x, QString* error)
{
    QByteArray bytes;
    if (!readMessageFile(a, force, &bytes, error))
        return false;
    const MovingSendPlan plan = planMovingSend(latin1Lines(bytes));
    switch (plan.outcome) {
    case MovingSendPlan::Outcome::NoHeader:
        // The window sends the command byte before it finds this out; a script sends nothing.
        *error = oneLine(
            QStringLiteral("This file does not have data length or message scroll speed "
                           "embedded.\r\r\nIt must be loaded into the screen first, saved and "
                           "then sent"));
        return false;
    case MovingSendPlan::Outcome::Unsendable:
        *error = oneLine(QStringLiteral("This file cannot be sent to the displays:\r\n") +
                         a.argument + QStringLiteral("\r\n") + plan.problem +
                         QStringLiteral("\r\nNothing was sent."));
        return false;
    case MovingSendPlan::Outcome::Ready:
        break;
    }
    // The command byte goes first and the plan's bytes follow in order, so a plan of 3 bytes makes
    // an exchange of 4. The cast keeps codes above 127 intact where char is signed.
    x->bytes = QList<WireByte>{{MovingDownloadCommand, true}};
    for (char b : plan.bytes)
        x->bytes.append({std::uint8_t(b), true});
    // The window's final message, shortened to a line.
    x->confirmation = QStringLiteral("Finished sending; if necessary, switch the unit's PSU off "
                                     "and on again to fully activate the new message");
    return true;
}

// Plans an animation from the file's frames and the action's display, rate and sync choices.
bool planAnim(const SendAction& a, bool force, PlannedExchange* x, QString* error)
{
    QByteArray bytes;
    if (!readMessageFile(a, force, &bytes, error))
        return false;
    const AnimFileRead frames = readAnimFile(latin1Lines(bytes));
    const AnimSendPlan plan = planAnimSend(frames.bytes, a.display, a.all, a.rate, a.sync);
    if (plan.outcome == AnimSendPlan::Outcome::Unsendable) {
        *error = oneLine(QStringLiteral("This animation cannot be sent to the displays:\r\n") +
                         plan.problem + QStringLiteral("\r\nNothing was sent."));
        return false;
    }
    x->bytes = plan.bytes;
    // The sending line calls this after each byte with that byte's index, counted from 0, once the
    // progress has been told.
    x->step = animSendStep;
    x->confirmation = QStringLiteral("Animation sent");
    return true;
}

bool planStatic(const SendAction& a, const StaticLayout& settings, bool force, PlannedExchange* x,
                QString* error)
{
    QByteArray bytes;
    if (!readMessageFile(a, force, &bytes, error))
        return false;
    // Count and columns fall back separately: an action that gives only the display count still
    // takes its columns from the settings.
    const double count = a.displays ? double(*a.displays) : settings.displayCount;
    const int columns = a.columns ? *a.columns : settings.gridColumns;
    const StaticSendPlan plan = planStaticSend(StaticFile::textOf(bytes), count, columns);
    // unsendableAt counts from 0 and the message from 1, so a bad first character is reported as
    // character 1.
    if (!plan.sendable) {
        *error = QStringLiteral("%1: the static text holds the character \"%2\" (character "
                                "%3), which the displays cannot show: only characters of the "
                                "Latin-1 set (codes up to 255) can be sent. Nothing was sent.")
                     .arg(a.argument, QString(plan.unsendable))
                     .arg(plan.unsendableAt + 1);
        return false;
    }
    for (char b : plan.bytes)
        x->bytes.append({std::uint8_t(b), true});
    x->confirmation = QStringLiteral("Static message sent");
    return true;
}

} // namespace

// Gives the display count and grid columns that apply when a static action names none. It has no
// failure result: a missing marker or an unreadable settings file yields the defaults.
StaticLayout settingsLayout(const QString& folder)
{
    StaticLayout layout{double(MaxDisplays), DefaultGridColumns};
    // Without the first-run marker the program starts afresh and writes the start values
    // over the settings file before it reads it.
    if (!QFileInfo::exists(Paths::join(folder, MarkerFileName)))
        return layout;
    QStringList lines;
    AppError error;
    if (!readFileLines(Paths::join(folder, SettingsFileName), &lines, &error))
        return layout;
    // A short file counts as far as it goes: with two lines read, the columns come from the file
    // and the display count stays at MaxDisplays.
    const SettingsRead r = parseSettings(lines);
    if (r.linesRead >= 2)
        layout.gridColumns = r.gridColumns;
    if (r.linesRead >= 3)
        layout.displayCount = r.displayCount;
    return layout;
}

// Plans every action or stops at the first that fails. Exchanges planned before the failure stay
// in the result, so callers must look at ok before using them; an empty action list succeeds with
// no exchanges.
SendPlanning planActions(const QList<SendAction>& actions, const QString& folder, bool force)
{
    SendPlanning out;
    std::optional<StaticLayout> settings;
    for (const SendAction& a : actions) {
        PlannedExchange x;
        x.label = a.label();
        QString error;
        bool ok = false;
        switch (a.kind) {
        case SendAction::Kind::Command:
            ok = planCommand(a, &x, &error);
            break;
        case SendAction::Kind::Moving:
            ok = planMoving(a, force, &x, &error);
            break;
        case SendAction::Kind::Anim:
            ok = planAnim(a, force, &x, &error);
            break;
        case SendAction::Kind::Static:
            // The settings are read at the first static action and kept for later ones, so all
            // static actions of a run see the same layout and other runs never touch the file.
            if (!settings)
                settings = settingsLayout(folder);
            ok = planStatic(a, *settings, force, &x, &error);
            break;
        }
        if (!ok) {
            out.error = a.word + QStringLiteral(": ") + error;
            return out;
        }
        out.exchanges << x;
    }
    out.ok = true;
    return out;
}
