#include "support/FindControl.h"
#include "support/Fixture.h"
#include "support/GridCells.h"
#include "support/QuietOffscreen.h"

#include "app/AppState.h"
#include "files/DirectoryScreen.h"
#include "link/PortsWindow.h"
#include "link/PortsWindowNames.h"
#include "platform/TextIO.h"
#include "screens/ErrorScreenNames.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraShowError.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cerrno>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// The files the program keeps (settings, history, first-run marker, port map, message files)
// on a disk that fills up, in a folder that cannot be written, and under names that hold
// something other than a file. A full or read-only disk is a small tmpfs mounted in the test's
// own mount namespace, which goes with the process.
namespace {

// Whether this process has a mount namespace of its own (entered in main, before any thread).
bool g_privateMounts = false;
QString g_noMountsWhy;

void enterPrivateMounts()
{
    if (::geteuid() != 0) {
        g_noMountsWhy = QStringLiteral("a small file system of its own needs root");
        return;
    }
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        g_noMountsWhy = QStringLiteral("no mount namespace of its own: %1")
                            .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    g_privateMounts = true;
}

// A tmpfs of 64 KiB on a fresh folder, unmounted when done.
struct SmallDisk
{
    QTemporaryDir base;
    QString at;
    bool mounted = false;

    SmallDisk()
    {
        at = base.filePath(QStringLiteral("disk"));
        QDir().mkpath(at);
        mounted = g_privateMounts && ::mount("tmpfs", QFile::encodeName(at).constData(), "tmpfs", 0,
                                             "size=64k,mode=0755") == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            ::umount2(QFile::encodeName(at).constData(), MNT_DETACH);
    }
    bool readOnly()
    {
        return ::mount("tmpfs", QFile::encodeName(at).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                       "size=64k") == 0;
    }
};

// Writes a filler file until the disk takes no byte more.
void fill(const QString& folder)
{
    QFile filler(QDir(folder).filePath(QStringLiteral(".filler")));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    // The last pages: one byte at a time until none goes.
    filler.close();
    const int fd = ::open(QFile::encodeName(filler.fileName()).constData(), O_WRONLY | O_APPEND);
    QVERIFY(fd >= 0);
    while (::write(fd, "f", 1) == 1) {
    }
    ::close(fd);
}

QStringList namesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    names.removeAll(QStringLiteral(".filler"));
    return names;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QString label(LumoraFixture& f, const char* name)
{
    return findControl<QLabel>(f.app->errorScreen(), QString::fromLatin1(name))->text();
}

int reports(LumoraFixture& f)
{
    return f.app->built(Lumora::Window::Error) ? f.app->errorScreen().reportCount() : 0;
}

// How the disk is full: for real on the tmpfs, or through the writer's seam (which needs
// no root) before the first byte or after some.
enum class Full { BeforeOnDisk, BeforeBySeam, DuringBySeam };

// Clears the writer's seam when a test ends, also a failed one.
struct SeamGuard
{
    ~SeamGuard() { setWriteFault({}); }
};

void makeFull(Full how, const QString& folder)
{
    switch (how) {
    case Full::BeforeOnDisk:
        fill(folder);
        break;
    case Full::BeforeBySeam:
        setWriteFault({0, ENOSPC});
        break;
    case Full::DuringBySeam:
        setWriteFault({5, ENOSPC});
        break;
    }
}

const QByteArray GoodSettings = "/\r\n 16 \r\n 128 \r\n\r\n 1 \r\n";
const QByteArray GoodMarker = "Lumora first loaded 01-02-2003 04:05:06\r\n";

} // namespace

Q_DECLARE_METATYPE(Full)

class TestKeptFiles : public QObject
{
    Q_OBJECT

    static void addFullRows(const char* what)
    {
        QTest::newRow(qPrintable(QStringLiteral("%1, full before, tmpfs").arg(what)))
            << Full::BeforeOnDisk;
        QTest::newRow(qPrintable(QStringLiteral("%1, full before, seam").arg(what)))
            << Full::BeforeBySeam;
        QTest::newRow(qPrintable(QStringLiteral("%1, full during, seam").arg(what)))
            << Full::DuringBySeam;
    }

private slots:
    void initTestCase() { quietOffscreen(); }

    // The writer itself: the old file stays byte for byte and no temporary file is left,
    // whether the disk is full before the first byte or runs out in the middle.
    void writerKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("onDisk");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("faultAfter"); // the seam's limit; -1 none
        QTest::newRow("full before, tmpfs") << true << 10 << -1;
        QTest::newRow("full during, tmpfs") << true << 256 * 1024 << -1;
        QTest::newRow("full before, seam") << false << 10 << 0;
        QTest::newRow("full during, seam") << false << 10 << 5;
    }
    void writerKeepsTheOldFile()
    {
        QFETCH(bool, onDisk);
        QFETCH(int, length);
        QFETCH(int, faultAfter);
        SeamGuard guard;
        SmallDisk disk;
        QTemporaryDir plain;
        if (onDisk && !disk.mounted)
            QSKIP(qPrintable(g_noMountsWhy));
        const QString folder = onDisk ? disk.at : plain.path();
        const QString path = QDir(folder).filePath(QStringLiteral("LumoraSettings.sys"));
        put(path, "old bytes\r\n");
        if (onDisk && length < 4096)
            fill(folder);
        if (faultAfter >= 0)
            setWriteFault({faultAfter, ENOSPC});

        AppError e;
        QVERIFY(!writeFileAtomic(path, QByteArray(length, 'n'), &e));
        QCOMPARE(e.number, ErrorNumber::DiskFull);
        QCOMPARE(e.description, QString::fromLocal8Bit(std::strerror(ENOSPC)));
        QCOMPARE(bytesOf(path), QByteArray("old bytes\r\n"));
        QCOMPARE(namesIn(folder), QStringList{QStringLiteral("LumoraSettings.sys")});
    }

    // A name as long as the file system allows (255 bytes) still has a temporary name
    // beside it; a longer one is refused with the system's reason.
    void longNamesAreSavedOrRefused_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("saved");
        QTest::newRow("249") << 249 << true;
        QTest::newRow("255") << 255 << true;
        QTest::newRow("256") << 256 << false;
    }
    void longNamesAreSavedOrRefused()
    {
        QFETCH(int, length);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString name =
            QStringLiteral("LEDAnim") + QString(length - 11, u'w') + QStringLiteral(".txt");
        QCOMPARE(name.size(), length);
        const QString path = dir.filePath(name);
        AppError e;
        QCOMPARE(writeFileAtomic(path, "frames\r\n", &e), saved);
        if (saved) {
            QCOMPARE(bytesOf(path), QByteArray("frames\r\n"));
        } else {
            QCOMPARE(e.number, ErrorNumber::BadFileName);
            QCOMPARE(e.description, QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)));
        }
        QCOMPARE(namesIn(dir.path()), saved ? QStringList{name} : QStringList{});
    }

    // Each kept file, written by the handler that writes it, on a full disk: the old bytes
    // stay, and the user is told once.
    void keptFilesOnAFullDisk_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Full>("how");
        for (const char* file : {"LumoraSettings.sys", "LumoraHistory.sys", "LumoraClear.sys",
                                 "LumoraPorts.sys", "LEDAnimWave.txt"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, full before, tmpfs").arg(file)))
                << QString::fromLatin1(file) << Full::BeforeOnDisk;
            QTest::newRow(qPrintable(QStringLiteral("%1, full before, seam").arg(file)))
                << QString::fromLatin1(file) << Full::BeforeBySeam;
            QTest::newRow(qPrintable(QStringLiteral("%1, full during, seam").arg(file)))
                << QString::fromLatin1(file) << Full::DuringBySeam;
        }
    }
    void keptFilesOnAFullDisk()
    {
        QFETCH(QString, file);
        QFETCH(Full, how);
        SeamGuard guard;
        SmallDisk disk;
        QTemporaryDir plain;
        if (how == Full::BeforeOnDisk && !disk.mounted)
            QSKIP(qPrintable(g_noMountsWhy));
        const QString folder = how == Full::BeforeOnDisk ? disk.at : plain.path();
        const auto at = [&](const QString& name) { return QDir(folder).filePath(name); };

        const bool marker = file == QStringLiteral("LumoraClear.sys");
        put(at(QStringLiteral("LumoraClear.sys")), GoodMarker);
        // For the marker's row a settings file of two lines: the start-up then runs its
        // first-run handling, which writes the marker, the settings and the history.
        const QByteArray settings = marker ? QByteArray("/\r\n 16 \r\n") : GoodSettings;
        put(at(QStringLiteral("LumoraSettings.sys")), settings);
        const QByteArray history = QFile::encodeName(folder) + "\r\n/nowhere\r\n";
        put(at(QStringLiteral("LumoraHistory.sys")), history);
        const QByteArray map = "COM1=/dev/ttyS5\r\n";
        put(at(QStringLiteral("LumoraPorts.sys")), map);
        const QByteArray frames = "old frames\r\n";
        put(at(QStringLiteral("LEDAnimWave.txt")), frames);
        const QMap<QString, QByteArray> before{{QStringLiteral("LumoraClear.sys"), GoodMarker},
                                               {QStringLiteral("LumoraSettings.sys"), settings},
                                               {QStringLiteral("LumoraHistory.sys"), history},
                                               {QStringLiteral("LumoraPorts.sys"), map},
                                               {QStringLiteral("LEDAnimWave.txt"), frames}};

        LumoraFixture f;
        f.startupFolder = folder;
        SerialPortEntry usb;
        usb.device = QStringLiteral("/dev/ttyUSB0");
        f.ports.ports = {usb};
        if (marker) {
            makeFull(how, folder);
            QVERIFY(f.start());
        } else {
            QVERIFY(f.start());
            QCOMPARE(reports(f), 0);
            makeFull(how, folder);
            if (file == QStringLiteral("LumoraSettings.sys")) {
                QTest::mouseClick(findControl<QRadioButton>(f.app->main(), QStringLiteral("Com_1")),
                                  Qt::LeftButton);
                QCOMPARE(f.app->state().ComPort, std::int16_t(2));
            } else if (file == QStringLiteral("LumoraHistory.sys")) {
                f.app->directory().leave();
            } else if (file == QStringLiteral("LumoraPorts.sys")) {
                PortsWindow& ports = f.app->ports();
                ports.open();
                ports.choice(1)->setCurrentIndex(ports.choice(1)->findData(usb.device));
                QTest::mouseClick(
                    findControl<QPushButton>(ports, QLatin1String(PortsWindowNames::Save)),
                    Qt::LeftButton);
            } else {
                AppState& s = f.app->state();
                s.SelectedPath[Screen::Animation] = at(file);
                s.SelectedName[Screen::Animation] = file;
                LumoraAnim& anim = f.app->anim();
                clickCell(gridOf(anim), 0);
                QCOMPARE(s.DataChanged, 1);
                QTest::mouseClick(findControl<QPushButton>(anim, QStringLiteral("SaveIt")),
                                  Qt::LeftButton);
                // The document still counts as unsaved.
                QCOMPARE(s.DataChanged, 1);
                QVERIFY(findControl<QLabel>(anim, QStringLiteral("Label7"))->isVisibleTo(&anim));
            }
        }
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(bytesOf(at(it.key())), it.value());
        QCOMPARE(namesIn(folder), before.keys());
        QCOMPARE(reports(f), 1);
        QCOMPARE(label(f, ErrorScreenNames::ErrorNumber), QStringLiteral("Error number 61"));
        QVERIFY2(label(f, ErrorScreenNames::Description)
                     .startsWith(QString::fromLocal8Bit(std::strerror(ENOSPC))),
                 qPrintable(label(f, ErrorScreenNames::Description)));
        if (marker) {
            // The start-up's own files fail alike: told once, with the folder.
            QCOMPARE(label(f, ErrorScreenNames::ActionLine), QDir::toNativeSeparators(folder));
            QVERIFY(label(f, ErrorScreenNames::Description).contains(QStringLiteral("is full")));
        }
    }

    // A kept file replaced by a pipe, a folder or a looping link: the start-up neither waits
    // for the pipe nor takes the name for a file, and says once what the name holds. The name
    // is left as it was.
    void startupWithOddKeptFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("step"); // the report's Label7; empty: the file's path
        QTest::addColumn<QString>("why");  // the report's Label2 holds this
        const QString history =
            QStringLiteral("Cannot find LumoraHistory.sys file, or its data is corrupted");
        const QString loop = QString::fromLocal8Bit(std::strerror(ELOOP));
        for (const char* file : {"LumoraClear.sys", "LumoraSettings.sys", "LumoraHistory.sys"}) {
            const QString name = QString::fromLatin1(file);
            const QString step = name == QStringLiteral("LumoraHistory.sys") ? history : QString();
            QTest::newRow(qPrintable(name + QStringLiteral(", pipe")))
                << name << "pipe" << step << "is a pipe, not a file";
            QTest::newRow(qPrintable(name + QStringLiteral(", folder")))
                << name << "folder" << step << "is a folder, not a file";
            QTest::newRow(qPrintable(name + QStringLiteral(", link loop")))
                << name << "loop" << step << loop;
        }
    }
    void startupWithOddKeptFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(QString, step);
        QFETCH(QString, why);
        LumoraFixture f;
        f.writeFile(QStringLiteral("LumoraClear.sys"), GoodMarker);
        f.writeFile(QStringLiteral("LumoraSettings.sys"), GoodSettings);
        f.writeFile(QStringLiteral("LumoraHistory.sys"), f.folder().toLatin1() + "\r\n");
        const QString path = f.path(file);
        QFile::remove(path);
        const QByteArray name = QFile::encodeName(path);
        if (kind == QStringLiteral("pipe"))
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        else if (kind == QStringLiteral("folder"))
            QVERIFY(QDir().mkdir(path));
        else
            QCOMPARE(::symlink(QFile::encodeName(file).constData(), name.constData()), 0);

        QVERIFY(f.start());
        QCOMPARE(reports(f), 1);
        QCOMPARE(label(f, ErrorScreenNames::ActionLine), step.isEmpty() ? path : step);
        QVERIFY2(label(f, ErrorScreenNames::Description).contains(why),
                 qPrintable(label(f, ErrorScreenNames::Description)));
        // The report stays in front of the main screen the start-up ends with, waiting for
        // its OK, instead of hiding behind it unread.
        QVERIFY(f.app->errorScreen().isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &f.app->errorScreen());
        struct stat st;
        QCOMPARE(::lstat(name.constData(), &st), 0);
        if (kind == QStringLiteral("pipe"))
            QVERIFY(S_ISFIFO(st.st_mode));
        else if (kind == QStringLiteral("folder"))
            QVERIFY(S_ISDIR(st.st_mode));
        else
            QVERIFY(S_ISLNK(st.st_mode));
    }

    // The port map is read at every command: one that cannot be read is reported, never
    // taken for no map (which would open the platform's port and confirm the command).
    void anUnreadablePortMapIsReported_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("pipe") << "pipe"
                              << "is a pipe, not a file";
        QTest::newRow("folder") << "folder"
                                << "is a folder, not a file";
        QTest::newRow("link loop") << "loop" << QString::fromLocal8Bit(std::strerror(ELOOP));
    }
    void anUnreadablePortMapIsReported()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        LumoraFixture f;
        QVERIFY(f.start());
        const QString path = f.path(QStringLiteral("LumoraPorts.sys"));
        const QByteArray name = QFile::encodeName(path);
        if (kind == QStringLiteral("pipe"))
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        else if (kind == QStringLiteral("folder"))
            QVERIFY(QDir().mkdir(path));
        else
            QCOMPARE(::symlink("LumoraPorts.sys", name.constData()), 0);
        QTest::mouseClick(findControl<QPushButton>(f.app->main(), QStringLiteral("ProgramMode")),
                          Qt::LeftButton);
        QCOMPARE(f.serial.log, QStringList{});
        QCOMPARE(reports(f), 1);
        QCOMPARE(label(f, ErrorScreenNames::ActionLine), QDir::toNativeSeparators(path));
        QVERIFY2(label(f, ErrorScreenNames::Description).contains(why),
                 qPrintable(label(f, ErrorScreenNames::Description)));
        QVERIFY(!findControl<QLabel>(f.app->main(), QStringLiteral("SendConfirm"))
                     ->text()
                     .contains(QStringLiteral("Program Mode")));
    }

    // A start-up folder that cannot be written: the marker, the settings and the history all
    // fail, and the user is told once, with the folder and the system's number.
    void aReadOnlyStartupFolderIsToldOnce()
    {
        SmallDisk disk;
        QTemporaryDir plain;
        const bool onDisk = disk.mounted;
        if (onDisk)
            QVERIFY(disk.readOnly());
        else if (::geteuid() == 0)
            QSKIP(qPrintable(g_noMountsWhy)); // root writes into any folder it may not
        else
            QVERIFY(QFile::setPermissions(plain.path(), QFile::ReadOwner | QFile::ExeOwner));
        const QString folder = onDisk ? disk.at : plain.path();
        LumoraFixture f;
        f.startupFolder = folder;
        QVERIFY(f.start());
        QCOMPARE(reports(f), 1);
        QCOMPARE(label(f, ErrorScreenNames::ErrorNumber),
                 QStringLiteral("Error number %1").arg(onDisk ? 75 : 70));
        QCOMPARE(label(f, ErrorScreenNames::ActionLine), QDir::toNativeSeparators(folder));
        QVERIFY2(
            label(f, ErrorScreenNames::Description).contains(QStringLiteral("cannot be written")),
            qPrintable(label(f, ErrorScreenNames::Description)));
        QCOMPARE(namesIn(folder), QStringList{});
        if (!onDisk)
            QFile::setPermissions(plain.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // One long line in a file read from outside: the report quotes at most a few hundred
    // characters of it, its beginning and its end joined by an ellipsis.
    void longLinesAreQuotedShort_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line"); // which line is long, from 1
        QTest::addColumn<bool>("startupReports");
        QTest::newRow("port map") << "LumoraPorts.sys" << 1 << false;
        QTest::newRow("settings, line 4") << "LumoraSettings.sys" << 4 << true;
        QTest::newRow("history") << "LumoraHistory.sys" << 1 << false;
        QTest::newRow("message file name") << "LEDGraph" << 0 << false;
    }
    void longLinesAreQuotedShort()
    {
        QFETCH(QString, file);
        QFETCH(int, line);
        QFETCH(bool, startupReports);
        LumoraFixture f;
        const QString longText = QStringLiteral("/") + QString(256 * 1024, u'd');
        QByteArrayList settings{"/", " 16 ", " 128 ", "", " 1 "};
        if (file == QStringLiteral("LumoraSettings.sys"))
            settings[line - 1] = longText.toLatin1();
        f.writeFile(QStringLiteral("LumoraClear.sys"), GoodMarker);
        f.writeFile(QStringLiteral("LumoraSettings.sys"), settings.join("\r\n") + "\r\n");
        f.writeFile(QStringLiteral("LumoraHistory.sys"), file == QStringLiteral("LumoraHistory.sys")
                                                             ? longText.toLatin1() + "\r\n"
                                                             : f.folder().toLatin1() + "\r\n");
        if (file == QStringLiteral("LumoraPorts.sys"))
            f.writeFile(file, longText.toLatin1() + "\r\n");
        QVERIFY(f.start());
        QCOMPARE(reports(f), startupReports ? 1 : 0);
        if (file == QStringLiteral("LumoraPorts.sys")) {
            QTest::mouseClick(
                findControl<QPushButton>(f.app->main(), QStringLiteral("ProgramMode")),
                Qt::LeftButton);
            QCOMPARE(reports(f), 1);
        } else if (file == QStringLiteral("LumoraHistory.sys")) {
            // The entry is kept whole; choosing it fails, and says so briefly.
            QCOMPARE(f.app->state().FolderHistory[0], longText);
            QCOMPARE(f.app->directory().historyEntryCount(), 1);
            f.app->directory().historyChosen(longText);
            QCOMPARE(reports(f), 1);
        } else if (file == QStringLiteral("LEDGraph")) {
            // A message file name as long as the disk allows, in a deep folder, chosen while
            // a pipe stands in its place.
            QString deep = f.folder();
            for (int i = 0; i < 12; ++i) {
                deep += u'/' + QString(200, QChar(u'a' + i));
                QVERIFY(QDir().mkpath(deep));
            }
            const QString name =
                QStringLiteral("LEDGraph") + QString(243, u'n') + QStringLiteral(".txt");
            QCOMPARE(::mkfifo(QFile::encodeName(deep + u'/' + name).constData(), 0644), 0);
            f.app->directory().folderChosenByUser(deep);
            QCOMPARE(f.app->directory().fileListFolder(), deep);
            QVERIFY(!f.app->directory().showFileDetails(name));
            QCOMPARE(reports(f), 1);
        }
        for (const char* which : {ErrorScreenNames::Description, ErrorScreenNames::ActionLine}) {
            const QString shown = label(f, which);
            QVERIFY2(shown.size() <= 2 * QuoteMost, which);
        }
        const QString cut =
            label(f, ErrorScreenNames::Description) + label(f, ErrorScreenNames::ActionLine);
        QVERIFY2(cut.contains(QChar(0x2026)), qPrintable(cut.left(200)));
    }
};

int main(int argc, char** argv)
{
    // Before the application starts any thread: a mount namespace is the process's own only
    // while it has one thread.
    enterPrivateMounts();
    QApplication app(argc, argv);
    TestKeptFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keptfiles.moc"
