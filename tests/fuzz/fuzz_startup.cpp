// The start-up as the program runs it, on a start-up folder that holds the fuzzer's settings
// file, history file and first-run marker (each there or not): the readers of both files as
// the start-up calls them, and what it leaves for the screens and the next start.
#include "FuzzCheck.h"
#include "FuzzFolder.h"

#include "app/AppState.h"
#include "app/Services.h"
#include "app/SettingsFiles.h"
#include "app/Startup.h"
#include "platform/TextIO.h"
#include "support/FakeDialogs.h"
#include "support/FakePlatform.h"
#include "support/RecordingErrors.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

// The screens as the start-up sees them: the port button writes the settings, as the main
// screen's does; a folder can be set when it is one.
class Screens : public StartupScreens
{
public:
    Screens(AppState& state, Services& services) : m_state(state), m_services(services) {}
    void clearMainGrid() override {}
    void showPicLabel(int) override {}
    void chooseComPort(int index) override
    {
        chosen.append(index);
        m_state.ComPort = std::int16_t(index + 1);
        SaveDefaults(m_state, m_services, text);
    }
    void setDisplayCountBoxes(double) override {}
    QString historyText() const override { return text; }
    void setHistoryText(const QString& t) override { text = t; }
    void addHistoryEntry(const QString& folder) override { entries.append(folder); }
    bool setDirDrive(const QString&, AppError*) override { return true; }
    bool setDirFolder(const QString& path, AppError* error) override
    {
        if (QFileInfo(path).isDir())
            return true;
        *error = {ErrorNumber::PathNotFound, QStringLiteral("Path not found")};
        return false;
    }
    QString text;
    QStringList entries;
    QList<int> chosen;

private:
    AppState& m_state;
    Services& m_services;
};

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Names with a NUL in them make Qt warn at every look-up; the warnings say nothing here.
    static const QtMessageHandler quiet =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    (void)quiet;
    FuzzInput in(data, size);
    const std::uint8_t which = in.byte();
    const QByteArray settings = in.bytes(600);
    const QByteArray history = in.rest();

    const QString folder = fuzzFolder().path();
    emptyFolder(folder);
    const auto at = [&](const QString& name) { return folder + u'/' + name; };
    if (which & 1)
        put(at(MarkerFileName), "Lumora first loaded 05-27-2006 14:03:09\r\n");
    if (which & 2)
        put(at(SettingsFileName), settings);
    if (which & 4)
        put(at(HistoryFileName), history);

    AppState state;
    RecordingErrors errors(state);
    FakeDialogs dialogs;
    FakeClock clock;
    FakeEditor editor;
    FakeSerialFactory serial;
    FakeDrives drives;
    Services services{dialogs, clock, editor, errors, serial, drives, folder};
    Screens screens(state, services);
    Startup startup(state, services, screens);
    const Startup::Outcome outcome = startup.run();

    // The folder is there: never the fatal message, and at most one report.
    FUZZ_CHECK(outcome != Startup::Outcome::Fatal);
    FUZZ_CHECK(errors.reports.size() <= 1);
    FUZZ_CHECK((outcome == Startup::Outcome::Reported) == (errors.reports.size() == 1));
    for (const RecordingErrors::Report& r : errors.reports) {
        FUZZ_CHECK(r.error.isSet());
        FUZZ_CHECK(!r.actionText.isEmpty());
    }
    // What the screens get is always usable.
    FUZZ_CHECK(state.ComPort == 1 || state.ComPort == 2);
    FUZZ_CHECK(screens.chosen == QList<int>{state.ComPort - 1});
    FUZZ_CHECK(isGridColumns(state.GridColumns));
    FUZZ_CHECK(std::isfinite(state.DisplayCount) && state.DisplayCount >= 0 &&
               state.DisplayCount <= MaxDisplays);
    FUZZ_CHECK(state.FolderHistory.size() <= AppState::HistoryCapacity);
    FUZZ_CHECK(screens.entries.size() == state.FolderHistory.size());
    for (qsizetype i = 0; i < state.FolderHistory.size(); ++i) {
        FUZZ_CHECK(!state.FolderHistory[i].isEmpty());
        FUZZ_CHECK(i == 0 || state.FolderHistory[i] != state.FolderHistory[i - 1]);
    }
    // A first run greets the user, and only a first run writes a new history file.
    if (!(which & 1))
        FUZZ_CHECK(startup.firstRun());
    if (outcome == Startup::Outcome::Completed)
        FUZZ_CHECK(dialogs.boxes.size() == (startup.firstRun() ? 1 : 0));

    // The next start finds a marker and a settings file that it reads whole, as this one
    // left them.
    FUZZ_CHECK(probeFile(at(MarkerFileName), nullptr, nullptr));
    QStringList lines;
    FUZZ_CHECK(readFileLines(at(SettingsFileName), &lines, nullptr));
    const SettingsRead back = parseSettings(lines);
    FUZZ_CHECK(back.complete);
    FUZZ_CHECK(back.comPort == state.ComPort);
    FUZZ_CHECK(back.gridColumns == state.GridColumns);
    FUZZ_CHECK(back.displayCount == state.DisplayCount);
    FUZZ_CHECK(back.defaultPath == state.DefaultPath);
    // No temporary file is left beside them.
    for (const QString& name : QDir(folder).entryList(QDir::Hidden | QDir::Files))
        FUZZ_CHECK(!name.startsWith(u'.'));
    return 0;
}
