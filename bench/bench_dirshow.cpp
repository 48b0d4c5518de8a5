// The directory screen's refresh dirshow of folders of 1,000, 10,000 and 100,000 files, a
// tenth of them moving-message files: on the hidden screen, and on the screen shown and
// painted (dirshow until the file list's next paint has ended), beside the fair baseline, a
// QDir listing with the same name filter, sorted by name. Run by bench/dirshow.sh, which
// prints the medians, ranges and ratios.
#include "app/AppState.h"
#include "PaintCounter.h"
#include "app/Services.h"
#include "files/DirectoryScreen.h"
#include "files/FileList.h"
#include "screens/LumoraDir.h"
#include "support/FakeServices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

using bench::PaintCounter;

struct BigFolder : FakeServices
{
    explicit BigFolder(int files)
    {
        for (int i = 0; i < files; ++i) {
            const QString name = i % 10 == 0  ? QStringLiteral("LEDGraph%1.txt").arg(i)
                                 : i % 2 == 0 ? QStringLiteral("LEDAnim%1.txt").arg(i)
                                              : QStringLiteral("photo%1.jpg").arg(i);
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::WriteOnly))
                f.write("x\r\n");
        }
        state.DefaultDrive = state.DefaultPath = QStringLiteral("/");
        state.FilePattern = QStringLiteral("*.TXT");
        window = std::make_unique<LumoraDir>(state, services);
        window->screen().setFolder(dir.path(), nullptr);
        list = window->findChild<FileList*>(QStringLiteral("File1"));
        list->viewport()->installEventFilter(&counter);
    }

    std::unique_ptr<LumoraDir> window;
    FileList* list = nullptr;
    PaintCounter counter;
};

std::map<int, std::unique_ptr<BigFolder>>& folders()
{
    static std::map<int, std::unique_ptr<BigFolder>> all;
    return all;
}

BigFolder& folder(int files)
{
    auto& f = folders()[files];
    if (!f) {
        f = std::make_unique<BigFolder>(files);
        // The windows go while the application still runs; the folders go with them.
        static const bool once = (qAddPostRoutine([] { folders().clear(); }), true);
        Q_UNUSED(once);
    }
    return *f;
}

void BM_dirshowHidden(benchmark::State& st)
{
    BigFolder& f = folder(int(st.range(0)));
    f.window->hide();
    for (auto _ : st)
        benchmark::DoNotOptimize(f.window->screen().dirshow(nullptr));
    st.counters["listed"] = double(f.list->count());
}

void BM_dirshowShownPainted(benchmark::State& st)
{
    BigFolder& f = folder(int(st.range(0)));
    f.window->show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    for (auto _ : st) {
        const int before = f.counter.paints;
        benchmark::DoNotOptimize(f.window->screen().dirshow(nullptr));
        // The list lays out its items and paints them on the event loop's next passes.
        for (int i = 0; i < 100 && f.counter.paints == before; ++i)
            QCoreApplication::processEvents();
        if (f.counter.paints == before) {
            st.SkipWithError("the file list was not painted");
            break;
        }
    }
    st.counters["listed"] = double(f.list->count());
    f.window->hide();
}

void BM_QDirNameFilterSorted(benchmark::State& st)
{
    BigFolder& f = folder(int(st.range(0)));
    for (auto _ : st)
        benchmark::DoNotOptimize(QDir(f.dir.path())
                                     .entryList({QStringLiteral("LEDGraph*.TXT")}, QDir::Files,
                                                QDir::Name | QDir::IgnoreCase));
}

void BM_matchingFiles(benchmark::State& st)
{
    BigFolder& f = folder(int(st.range(0)));
    for (auto _ : st)
        benchmark::DoNotOptimize(matchingFiles(f.dir.path(), QStringLiteral("LEDGraph*.TXT")));
}

double least(const std::vector<double>& v)
{
    return *std::min_element(v.begin(), v.end());
}
double most(const std::vector<double>& v)
{
    return *std::max_element(v.begin(), v.end());
}

} // namespace

#define LUMORA_DIR_BENCH(fn)                                                                       \
    BENCHMARK(fn)                                                                                  \
        ->Arg(1000)                                                                                \
        ->Arg(10000)                                                                               \
        ->Arg(100000)                                                                              \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->ComputeStatistics("min", least)                                                          \
        ->ComputeStatistics("max", most)

LUMORA_DIR_BENCH(BM_dirshowHidden);
LUMORA_DIR_BENCH(BM_dirshowShownPainted);
LUMORA_DIR_BENCH(BM_QDirNameFilterSorted);
LUMORA_DIR_BENCH(BM_matchingFiles);
