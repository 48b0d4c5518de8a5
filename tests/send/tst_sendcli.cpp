#include "SendProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Moving = "002,030\r\nAB\r\n";
const QByteArray Static = "HELLO\r\n";

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// lumora-send as a script meets it, without a port: its help and version, the dry run, and
// the one-line errors and exit statuses of bad input. Nothing here needs a display.
class TestSendCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    SendRun run(const QStringList& args) { return runLumoraSend(args, m_dir.path()); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        write(m_dir.filePath("LEDGraphTwo.txt"), Moving);
        write(m_dir.filePath("Static.txt"), Static);
        write(m_dir.filePath("Control.txt"), "002,030\r\nA\x01\r\n");
        write(m_dir.filePath("Large.txt"), QByteArray(64 * 1024 + 1, 'A'));
        write(m_dir.filePath("NoHeader.txt"), "Hello\r\n");
        write(m_dir.filePath("TooLong.txt"), "254,030\r\nA\r\n");
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("Folder")));
        // 1 TiB that takes no room: refused by its size, it must never be read.
        QFile huge(m_dir.filePath("Huge.txt"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(qint64(1) << 40));
    }

    void version()
    {
        const SendRun r = run({"--version"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QByteArray("lumora-send " LUMORA_VERSION "\n"));
        QCOMPARE(r.err, QString());
    }

    void help()
    {
        const SendRun r = run({"--help"});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.startsWith("Usage: lumora-send "));
        QCOMPARE(r.err, QString());
    }

    // Standard output carries the bytes and the chain's reading, and nothing else.
    void dryRun()
    {
        const SendRun r =
            run({"--dry-run", "program", "moving", "LEDGraphTwo.txt", "run", "scroll-rate", "40"});
        QCOMPARE(r.status, 0);
        QCOMPARE(QString::fromUtf8(r.out),
                 QStringLiteral("20\n  mode (program or run mode)\n"
                                "4 4 30 65 66\n"
                                "  moving-download: 2 message bytes at scroll rate 30: \"AB\"\n"
                                "20\n  mode (program or run mode)\n"
                                "12 40\n  scroll-rate 40\n"));
        QCOMPARE(r.err, QString());
    }

    void refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("named"); // what the one error line names
        using S = QStringList;
        QTest::newRow("unknown action") << S{"program", "prog"} << "\"prog\"";
        QTest::newRow("missing argument") << S{"scroll-rate"} << "scroll-rate needs R";
        QTest::newRow("missing file") << S{"program", "moving", "Nope.txt"} << "Nope.txt";
        QTest::newRow("a folder for a file") << S{"static", "Folder"} << "Folder is a folder";
#if defined(Q_OS_LINUX)
        // Opens, even for root, and fails to read: its first page is not mapped.
        QTest::newRow("a file whose read fails")
            << S{"static", "/proc/self/mem"} << "cannot read /proc/self/mem: Input/output error";
#endif
        QTest::newRow("control codes: not a message file")
            << S{"moving", "Control.txt"} << "Control.txt";
        QTest::newRow("far too large: not a message file")
            << S{"static", "Large.txt"} << "Large.txt";
        QTest::newRow("far too large to read: refused unread")
            << S{"static", "Huge.txt"} << "Huge.txt This file is 1099511627776 bytes long";
        QTest::newRow("a moving file without its header")
            << S{"moving", "NoHeader.txt"} << "does not have data length";
        QTest::newRow("a header total the length byte cannot hold")
            << S{"moving", "TooLong.txt"} << "TooLong.txt";
        QTest::newRow("a rate that does not fit")
            << S{"anim", "Static.txt", "--all", "--rate", "300"} << "300";
        QTest::newRow("the last action refused refuses the run")
            << S{"program", "run", "moving", "Nope.txt"} << "Nope.txt";
    }
    // Exit status 1, one line on standard error naming what was refused, nothing on
    // standard output, also in a dry run.
    void refused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, named);
        for (const bool dry : {false, true}) {
            const SendRun r = run(dry ? QStringList{"--dry-run"} + args : args);
            QCOMPARE(r.status, 1);
            QCOMPARE(r.errLines().size(), 1);
            QVERIFY2(r.err.startsWith(QLatin1String("lumora-send: ")), qPrintable(r.err));
            QVERIFY2(r.err.contains(named), qPrintable(r.err));
            QCOMPARE(r.out, QByteArray());
        }
    }

    void unreadableFile()
    {
        if (::geteuid() == 0)
            QSKIP("root reads a file whatever its permissions (the read error is a row of "
                  "refused)");
        const QString path = m_dir.filePath("Locked.txt");
        write(path, Moving);
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        const SendRun r = run({"moving", "Locked.txt"});
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(QLatin1String("cannot read Locked.txt")), qPrintable(r.err));
    }

    // What the windows ask about is sent when the user says so.
    void forceSendsAFileThatLooksForeign()
    {
        const SendRun r = run({"--dry-run", "--force", "moving", "Control.txt"});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.startsWith("4 4 30 65 1\n"), r.out.constData());
    }

    // One port a line, four fields between three tabs, on standard output alone.
    void listPorts()
    {
        const SendRun r = run({"--list-ports"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        for (const QByteArray& line : r.out.split('\n'))
            if (!line.isEmpty())
                QCOMPARE(line.count('\t'), 3);
    }

    // A signal while a file is read (here a pipe that nobody writes, whose opening waits)
    // ends the program at once: nothing was sent, and it says so with the status of a stop.
    void stoppedWhileReadingAFile_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
    }
    void stoppedWhileReadingAFile()
    {
        QFETCH(int, signal);
        const QString fifo = m_dir.filePath("Pipe.txt");
        QFile::remove(fifo);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QProcess p;
        p.setProgram(QStringLiteral(LUMORA_SEND));
        p.setArguments({"static", "Pipe.txt"});
        p.setWorkingDirectory(m_dir.path());
        p.setProcessEnvironment(withoutDisplay());
        p.start();
        QVERIFY(p.waitForStarted());
        QTest::qWait(300);
        ::kill(pid_t(p.processId()), signal);
        const bool ended = p.waitForFinished(5000);
        QFile::remove(fifo);
        QVERIFY(ended);
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 3);
        QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()),
                 QStringLiteral("lumora-send: stopped before anything was sent\n"));
        QCOMPARE(p.readAllStandardOutput(), QByteArray());
    }

    // What standard output cannot take is no success: a dry run to a full disk.
    void standardOutputFull_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("--dry-run") << QStringList{"--dry-run", "program", "run"};
        QTest::newRow("--list-ports") << QStringList{"--list-ports"};
        QTest::newRow("--help") << QStringList{"--help"};
    }
    void standardOutputFull()
    {
        QFETCH(QStringList, args);
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        if (args.first() == QLatin1String("--list-ports") &&
            runLumoraSend(args, m_dir.path()).out.isEmpty())
            QSKIP("no serial port listed here: --list-ports writes nothing");
        QProcess p;
        p.setProgram(QStringLiteral(LUMORA_SEND));
        p.setArguments(args);
        p.setWorkingDirectory(m_dir.path());
        p.setProcessEnvironment(withoutDisplay());
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
        p.start();
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(QString::fromLocal8Bit(p.readAllStandardError())
                    .startsWith(QLatin1String("lumora-send: cannot write standard output: ")));
    }

    void quietPrintsErrorsOnly()
    {
        const SendRun r = run({"--quiet", "moving", "Nope.txt"});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.errLines().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSendCli)
#include "tst_sendcli.moc"
