// dirshow on a folder of 10,000 files of which 1,000 are moving-message files, beside a
// plain QDir listing of the same folder.
#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/Services.h"
#include "files/DirectoryScreen.h"
#include "files/FileList.h"
#include "support/FakeDialogs.h"
#include "support/FakePlatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class NoErrors : public ErrorSink
{
public:
    void report(const AppError&) override { ++count; }
    int count = 0;
};

struct BigFolder
{
    BigFolder()
    {
        for (int i = 0; i < 10000; ++i) {
            const QString name = i % 10 == 0  ? QStringLiteral("LEDGraph%1.txt").arg(i)
                                 : i % 2 == 0 ? QStringLiteral("LEDAnim%1.txt").arg(i)
                                              : QStringLiteral("photo%1.jpg").arg(i);
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::WriteOnly))
                f.write("x\r\n");
        }
        state.DefaultDrive = state.DefaultPath = QStringLiteral("/");
        state.FilePattern = QStringLiteral("*.TXT");
        screen = std::make_unique<DirectoryScreen>(state, services);
        screen->setFolder(dir.path(), nullptr);
    }

    QTemporaryDir dir;
    AppState state;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeEditor editor;
    NoErrors errors;
    FakeSerialFactory serial;
    FakeDrives drives;
    Services services{dialogs, clock, editor, errors, serial, drives, dir.path()};
    std::unique_ptr<DirectoryScreen> screen;
};

BigFolder& folder()
{
    static BigFolder f;
    return f;
}

void BM_dirshow(benchmark::State& st)
{
    BigFolder& f = folder();
    for (auto _ : st) {
        const bool ok = f.screen->dirshow(nullptr);
        benchmark::DoNotOptimize(ok);
    }
    st.counters["listed"] = double(f.screen->findChild<FileList*>("File1")->count());
}

void BM_matchingFiles(benchmark::State& st)
{
    BigFolder& f = folder();
    for (auto _ : st)
        benchmark::DoNotOptimize(matchingFiles(f.dir.path(), QStringLiteral("LEDGraph*.TXT")));
}

void BM_QDirListing(benchmark::State& st)
{
    BigFolder& f = folder();
    for (auto _ : st)
        benchmark::DoNotOptimize(QDir(f.dir.path()).entryList(QDir::Files));
}

void BM_QDirListingUnsorted(benchmark::State& st)
{
    BigFolder& f = folder();
    for (auto _ : st)
        benchmark::DoNotOptimize(QDir(f.dir.path()).entryList(QDir::Files, QDir::Unsorted));
}

void BM_QDirNameFilter(benchmark::State& st)
{
    BigFolder& f = folder();
    for (auto _ : st)
        benchmark::DoNotOptimize(
            QDir(f.dir.path()).entryList({QStringLiteral("LEDGraph*.TXT")}, QDir::Files));
}

} // namespace

BENCHMARK(BM_dirshow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_matchingFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QDirListing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QDirListingUnsorted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QDirNameFilter)->Unit(benchmark::kMillisecond);
