// The directory screen as the user meets it: from a double-click on a folder's row in the
// folder list to that folder's file list painted, the window shown in the program's font,
// beside QDir::entryList with the same name filter, files only, sorted by name ignoring case,
// timed in the same run. Folders of 1,000, 10,000 and 100,000 matching moving-message files
// (and a tenth as many other files, and twelve sub-folders). Each pair runs both sides,
// the order alternating from pair to pair; the figures are medians [min .. max] and the
// ratio of the medians. The parts of the double-click are timed beside it, in the same
// pairs: dirshow on the shown screen to its next paint (the earlier rounds' figure) and the
// listing alone (matchingFiles).
//
// Usage: bench_dirshow_click [PAIRS] [FILES ...]
//        bench_dirshow_click --once FILES   one double-click and one listing, for callgrind:
//        valgrind --tool=callgrind --toggle-collect='doubleClickToPaint*' ...
#include "app/AppState.h"
#include "PaintCounter.h"
#include "app/Services.h"
#include "files/DirectoryScreen.h"
#include "files/FileList.h"
#include "files/FolderList.h"
#include "widgets/Controls.h"
#include "screens/LumoraDir.h"
#include "support/FakeServices.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using bench::PaintCounter;

QString folderName(int files)
{
    return QStringLiteral("Files%1").arg(files);
}

// A folder of `files` matching names in several shapes and cases, a tenth as many others,
// and twelve sub-folders.
void fill(const QString& path, int files)
{
    QDir().mkpath(path);
    const auto make = [&](const QString& name) {
        QFile f(path + u'/' + name);
        if (f.open(QIODevice::WriteOnly))
            f.write("x\r\n");
    };
    static const char* const words[] = {"Clock", "wave", "Sale", "Welcome", "OPEN", "x"};
    for (int i = 0; i < files; ++i) {
        const QString word = QString::fromLatin1(words[i % 6]);
        make(i % 7 == 0 ? QStringLiteral("ledgraph%1%2.TXT").arg(word).arg(i)
                        : QStringLiteral("LEDGraph%1%2.txt").arg(word).arg(i));
    }
    for (int i = 0; i < files / 10; ++i)
        make(i % 2 ? QStringLiteral("LEDAnim%1.txt").arg(i) : QStringLiteral("photo%1.jpg").arg(i));
    for (int i = 0; i < 12; ++i)
        QDir(path).mkdir(QStringLiteral("Folder%1").arg(i));
}

struct Bench : FakeServices
{
    explicit Bench(const std::vector<int>& sizes)
    {
        root = dir.path() + QStringLiteral("/root");
        for (int n : sizes)
            fill(root + u'/' + folderName(n), n);
        state.DefaultDrive = state.DefaultPath = QStringLiteral("/");
        state.FilePattern = QStringLiteral("*.TXT");
        state.ActiveScreen = Screen::Main;
        window = std::make_unique<LumoraDir>(state, services);
        files = window->findChild<FileList*>(QStringLiteral("File1"));
        folders = window->findChild<FolderList*>(QStringLiteral("Dir1"));
        files->viewport()->installEventFilter(&counter);
        window->screen().setFolder(root, nullptr);
        window->screen().dirshow(nullptr);
        window->show();
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // Turns the event loop until the file list has been painted again.
    bool waitPainted(int before)
    {
        for (int i = 0; i < 1000 && counter.paints == before; ++i)
            QCoreApplication::processEvents();
        return counter.paints != before;
    }

    // Back in the folder that holds the big ones, outside the clock.
    void goBack()
    {
        window->screen().setFolder(root, nullptr);
        settle();
    }

    QPoint rowOf(const QString& name)
    {
        for (int i = 0; i < folders->count(); ++i)
            if (folders->item(i)->text().trimmed() == name) {
                folders->scrollToItem(folders->item(i));
                return folders->visualItemRect(folders->item(i)).center();
            }
        std::fprintf(stderr, "no row %s in the folder list\n", qPrintable(name));
        std::exit(1);
    }

    QString root;
    std::unique_ptr<LumoraDir> window;
    FileList* files = nullptr;
    FolderList* folders = nullptr;
    PaintCounter counter;
};

// The timed parts, kept out of line so that callgrind can count each alone.
[[gnu::noinline]] bool doubleClickToPaint(Bench& b, const QPoint& at)
{
    const int before = b.counter.paints;
    // A double-click is a click and then the second press, as the user makes it.
    QTest::mouseClick(b.folders->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(b.folders->viewport(), Qt::LeftButton, {}, at);
    return b.waitPainted(before);
}

[[gnu::noinline]] int qdirListing(const QString& path)
{
    return int(QDir(path)
                   .entryList({QStringLiteral("LEDGraph*.TXT")}, QDir::Files,
                              QDir::Name | QDir::IgnoreCase)
                   .size());
}

[[gnu::noinline]] bool dirshowToPaint(Bench& b)
{
    const int before = b.counter.paints;
    b.window->screen().dirshow(nullptr);
    return b.waitPainted(before);
}

[[gnu::noinline]] int listingAlone(const QString& path)
{
    return int(matchingFiles(path, QStringLiteral("LEDGraph*.TXT")).size());
}

struct Series
{
    std::vector<double> ms;
    void add(qint64 ns) { ms.push_back(double(ns) / 1e6); }
    double median() const
    {
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        const size_t n = s.size();
        return n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
    }
    QString shown() const
    {
        return QString::asprintf("%8.2f [%.2f .. %.2f]", median(),
                                 *std::min_element(ms.begin(), ms.end()),
                                 *std::max_element(ms.begin(), ms.end()));
    }
};

void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Controls::useProgramFont();

    const QStringList args = app.arguments().mid(1);
    const bool once = !args.isEmpty() && args.first() == QStringLiteral("--once");
    int pairs = 21;
    std::vector<int> sizes;
    for (qsizetype i = once ? 1 : 0; i < args.size(); ++i) {
        if (i == 0 && !once)
            pairs = args[i].toInt();
        else
            sizes.push_back(args[i].toInt());
    }
    if (sizes.empty())
        sizes = {1000, 10000, 100000};
    if (pairs < 1)
        fail("PAIRS must be at least 1");

    Bench b(sizes);
    if (once) {
        const int n = sizes.front();
        const QString path = b.root + u'/' + folderName(n);
        // One warm-up of each, then one of each counted.
        for (int k = 0; k < 2; ++k) {
            if (!doubleClickToPaint(b, b.rowOf(folderName(n))))
                fail("the file list was not painted");
            b.goBack();
            qdirListing(path);
        }
        std::printf("%d files: listed %d\n", n, qdirListing(path));
        return 0;
    }

    std::printf("Directory screen, %d pairs each, milliseconds: median [min .. max]; ratio of "
                "medians to QDir\n",
                pairs);
    for (int n : sizes) {
        const QString name = folderName(n);
        const QString path = b.root + u'/' + name;
        Series click, qdir, shown, alone;
        QElapsedTimer t;
        // One pair not counted: the first listing of a folder reads it from the disk.
        for (int k = -1; k < pairs; ++k) {
            const bool qdirFirst = k % 2 == 0;
            qint64 clickNs = 0, qdirNs = 0;
            const auto runQDir = [&] {
                t.start();
                const int listed = qdirListing(path);
                qdirNs = t.nsecsElapsed();
                if (listed != n)
                    fail("QDir listed another number of files");
            };
            const auto runClick = [&] {
                const QPoint at = b.rowOf(name);
                t.start();
                if (!doubleClickToPaint(b, at))
                    fail("the file list was not painted");
                clickNs = t.nsecsElapsed();
                if (b.files->count() != n || b.folders->path() != QDir::toNativeSeparators(path))
                    fail("the double-click did not list the folder");
            };
            if (qdirFirst) {
                runQDir();
                runClick();
            } else {
                runClick();
                runQDir();
            }
            // The parts, in the folder now shown.
            t.start();
            if (!dirshowToPaint(b))
                fail("the file list was not painted");
            const qint64 shownNs = t.nsecsElapsed();
            t.start();
            listingAlone(path);
            const qint64 aloneNs = t.nsecsElapsed();
            b.goBack();
            if (k < 0)
                continue;
            click.add(clickNs);
            qdir.add(qdirNs);
            shown.add(shownNs);
            alone.add(aloneNs);
        }
        const double base = qdir.median();
        std::printf("  %6d matching files:\n", n);
        std::printf("    %-44s %-28s ratio %.2f\n",
                    "double-click on the folder to its list painted", qPrintable(click.shown()),
                    click.median() / base);
        std::printf("    %-44s %-28s ratio %.2f\n", "  of it: dirshow, shown, to its next paint",
                    qPrintable(shown.shown()), shown.median() / base);
        std::printf("    %-44s %-28s ratio %.2f\n", "  of it: the listing alone (matchingFiles)",
                    qPrintable(alone.shown()), alone.median() / base);
        std::printf("    %-44s %-28s\n", "QDir, same name filter, sorted",
                    qPrintable(qdir.shown()));
        std::fflush(stdout);
    }
    if (!b.errors.reports.isEmpty())
        fail("the screen reported an error");
    return 0;
}
