// An animation-sized download (39 answered bytes) over the real serial line to the chain
// simulator on a pseudo-terminal: answering at once, beside answering at the pace of a
// 9600 baud line (--throttle), in one run.
#include "protocol/QtSerialBackend.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

// The simulator with the given options, linked into a temporary folder.
struct Sim
{
    explicit Sim(const QStringList& options)
    {
        link = dir.filePath(QStringLiteral("chain-pty"));
        proc.start(QStringLiteral(LUMORA_CHAIN_SIM), QStringList{"--link", link} + options);
        for (int i = 0; i < 500 && !QFileInfo(link).isSymLink(); ++i)
            QThread::msleep(10);
        proc.setStandardOutputFile(QProcess::nullDevice());
    }
    ~Sim()
    {
        proc.terminate();
        proc.waitForFinished(3000);
    }
    QTemporaryDir dir;
    QString link;
    QProcess proc;
};

void download(benchmark::State& st, const QStringList& options)
{
    Sim sim(options);
    QtSerialBackendFactory factory;
    for (auto _ : st) {
        auto line = factory.create();
        QString error;
        if (!line->open(sim.link, SerialLineSettings{}, &error)) {
            st.SkipWithError(qPrintable(error));
            break;
        }
        line->write(7, &error);
        line->read(1, 500);
        for (int i = 0; i < 38; ++i) {
            line->write(char(0x80 | i), &error);
            benchmark::DoNotOptimize(line->read(1, 500));
        }
        line->close();
    }
}

void BM_DownloadPrompt(benchmark::State& st)
{
    download(st, {});
}
void BM_DownloadAt9600(benchmark::State& st)
{
    download(st, {QStringLiteral("--throttle")});
}

} // namespace

BENCHMARK(BM_DownloadPrompt)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_DownloadAt9600)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
