#include "SendProcess.h"
#include "support/ChainSimFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// "name:b1,b2,..." of each decoded record.
QStringList decoded(const QList<QJsonObject>& records)
{
    QStringList out;
    for (const QJsonObject& r : records) {
        QStringList bytes;
        for (int b : ChainSim::bytes(r))
            bytes << QString::number(b);
        out << ChainSim::summary(r) + (bytes.isEmpty() ? QString() : u':' + bytes.join(u','));
    }
    return out;
}

QString joined(std::initializer_list<int> bytes)
{
    QStringList out;
    for (int b : bytes)
        out << QString::number(b);
    return out.join(u',');
}

// What lumora-send plans for the actions: its dry run's byte lines, each as "b1,b2,...".
QStringList dryRunBytes(const QStringList& actions, const QString& folder)
{
    const SendRun r = runLumoraSend(QStringList{"--dry-run"} + actions, folder);
    QStringList out;
    for (const QByteArray& line : r.out.split('\n'))
        if (!line.isEmpty() && !line.startsWith(' '))
            out << QString::fromLatin1(line).replace(u' ', u',');
    return out;
}

int lineOpens(ChainSim& chain)
{
    int n = 0;
    for (const QJsonObject& r : chain.records())
        n += r.value(QStringLiteral("event")) == QLatin1String("line") &&
             r.value(QStringLiteral("open")).toBool();
    return n;
}

QByteArray animFile()
{
    QByteArray out;
    for (int j = 0; j < 35; ++j)
        out += (j % 5 == 0 ? "255\t; 11111111; " : "128\t; 10000000; ") + QByteArray::number(j) +
               "\r\n";
    return out;
}

} // namespace

// lumora-send through the real Qt Serial Port path to the chain simulator on a
// pseudo-terminal: each download, a sequence of actions, the exit statuses of an unanswering
// chain, a stop and a port that cannot be opened, with nothing half sent.
class TestSendE2E : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    ChainSim m_chain;

    QString folder() const { return m_dir.path(); }
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(m_dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile demo(QStringLiteral(LUMORA_SOURCE_DIR "/docs/demo/LEDGraphHello.txt"));
        QVERIFY(demo.copy(m_dir.filePath("LEDGraphHello.txt")));
        write("LEDAnimFive.txt", animFile());
        write("Static.txt", "HELLO \xA3\r\nWORLD\r\n");
        // COM1 is the simulator's line: LumoraPorts.sys in the folder names it.
        QVERIFY2(m_chain.start(folder()), qPrintable(m_chain.error()));
    }

    void init() { m_chain.takeDecoded(); }

    // Each download reaches the chain as lumora-send planned it, through COM1 of the
    // folder's port map, and standard error has one line for it.
    void download_data()
    {
        QTest::addColumn<QStringList>("action");
        QTest::addColumn<QString>("command");
        using S = QStringList;
        QTest::newRow("moving") << S{"moving", "LEDGraphHello.txt"} << "moving-download";
        QTest::newRow("anim to display 5")
            << S{"anim", "LEDAnimFive.txt", "--display", "5", "--rate", "20"}
            << "animation-download";
        QTest::newRow("anim to all, sync")
            << S{"anim", "LEDAnimFive.txt", "--all", "--sync"} << "animation-download";
        QTest::newRow("static") << S{"static", "Static.txt", "--columns", "8"} << "static-download";
    }
    void download()
    {
        QFETCH(QStringList, action);
        QFETCH(QString, command);
        const QStringList planned = dryRunBytes(action, folder());
        QCOMPARE(planned.size(), 1);
        const int opens = lineOpens(m_chain);
        const SendRun r = runLumoraSend(action, folder());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(r.errLines().size(), 1);
        QVERIFY2(r.err.contains(QRegularExpression(
                     QStringLiteral(
                         "^%1: (\\d+) of \\1 bytes sent to COM1 \\(.*chain-pty\\), \\1 answered: ")
                         .arg(QRegularExpression::escape(action.mid(0, 2).join(u' '))))),
                 qPrintable(r.err));
        QCOMPARE(decoded(m_chain.waitDecoded(1)), QStringList{command + u':' + planned.first()});
        QVERIFY(m_chain.waitLineClosed());
        QCOMPARE(lineOpens(m_chain), opens + 1);
        QCOMPARE(m_chain.state().value(QStringLiteral("faults")).toInt(), 0);
    }

    // The example: actions in order, each an exchange of its own.
    void sequence()
    {
        const int opens = lineOpens(m_chain);
        const SendRun r =
            runLumoraSend({"--port", m_chain.link(), "program", "moving", "LEDGraphHello.txt",
                           "run", "moving-mode", "scroll-rate", "45"},
                          folder());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.errLines().size(), 5);
        const QStringList planned = dryRunBytes({"moving", "LEDGraphHello.txt"}, folder());
        QCOMPARE(decoded(m_chain.waitDecoded(5)),
                 QStringList({"mode:20", "moving-download:" + planned.value(0), "mode:20",
                              "moving-mode:13", "scroll-rate:" + joined({12, 45})}));
        QVERIFY(m_chain.waitState([](const QJsonObject& s) {
            return s.value(QStringLiteral("moving")).toString() == QLatin1String("started") &&
                   !s.value(QStringLiteral("lineOpen")).toBool();
        }));
        // Each exchange opens and closes the line, though the simulator may take a close
        // and the next open, a moment later, for one.
        QVERIFY(lineOpens(m_chain) > opens);
        QCOMPARE(m_chain.state().value(QStringLiteral("scrollRate")).toInt(), 45);
    }

    // --quiet keeps standard error empty when all goes well.
    void quiet()
    {
        const SendRun r = runLumoraSend({"--quiet", "show-sync"}, folder());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        QCOMPARE(decoded(m_chain.waitDecoded(1)), QStringList{"show-sync:23"});
    }

    // A reader of the progress that goes away does not end the run half way.
    void progressReaderGone()
    {
        const QString status = QDir(folder()).filePath("status");
        QProcess sh;
        sh.setWorkingDirectory(folder());
        sh.setProcessEnvironment(withoutDisplay());
        sh.start(QStringLiteral("sh"), {"-c", "(\"$0\" \"$@\" 2>&1; echo $? > status) | true",
                                        LUMORA_SEND, "program", "run", "program", "run"});
        QVERIFY(sh.waitForFinished(10000));
        QFile f(status);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().trimmed(), QByteArray("0"));
        QCOMPARE(decoded(m_chain.waitDecoded(4)),
                 QStringList({"mode:20", "mode:20", "mode:20", "mode:20"}));
        QVERIFY(m_chain.waitLineClosed());
    }

    // A refused file after good actions sends nothing at all: every action is planned first.
    void nothingHalfSent()
    {
        const int opens = lineOpens(m_chain);
        const SendRun r = runLumoraSend({"program", "moving", "Missing.txt", "run"}, folder());
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(QLatin1String("Missing.txt")), qPrintable(r.err));
        QTest::qWait(200);
        QCOMPARE(lineOpens(m_chain), opens);
        QCOMPARE(m_chain.takeDecoded(), QList<QJsonObject>());
    }

    // Devices that are no serial line, or that another program holds: status 2, one line
    // naming the device, nothing sent.
    void portRefused_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("a regular file") << m_dir.filePath("Static.txt");
        QTest::newRow("/dev/null") << "/dev/null";
        QTest::newRow("a folder") << m_dir.path();
        QTest::newRow("no such device") << "/dev/ttyLumoraNone";
    }
    void portRefused()
    {
        QFETCH(QString, device);
        const QByteArray before = QFile::exists(device) && QFileInfo(device).isFile()
                                      ? [&] {
                                            QFile f(device);
                                            f.open(QIODevice::ReadOnly);
                                            return f.readAll();
                                        }()
                                      : QByteArray();
        const SendRun r = runLumoraSend({"--port", device, "program", "run"}, folder());
        QCOMPARE(r.status, 2);
        QCOMPARE(r.errLines().size(), 1);
        QVERIFY2(r.err.startsWith(QLatin1String("lumora-send: ")) && r.err.contains(device),
                 qPrintable(r.err));
        QCOMPARE(r.out, QByteArray());
        if (!before.isEmpty()) {
            QFile f(device);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), before);
        }
    }

    // --port with a name of the current folder, as a shell user types it, is that file (a
    // bare name found nowhere there is the device of that name in /dev).
    void portNamedFromTheFolder_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("chain-pty") << "chain-pty";
        QTest::newRow("./chain-pty") << "./chain-pty";
    }
    void portNamedFromTheFolder()
    {
        QFETCH(QString, device);
        const SendRun r = runLumoraSend({"--port", device, "program"}, folder());
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QCOMPARE(decoded(m_chain.waitDecoded(1)), QStringList{"mode:20"});
        const SendRun none = runLumoraSend({"--port", "ttyLumoraNone", "program"}, folder());
        QCOMPARE(none.status, 2);
        QVERIFY2(none.err.contains(QLatin1String("/dev/ttyLumoraNone")), qPrintable(none.err));
    }

    void portHeldByAnotherProgram()
    {
        QSerialPort holder(m_chain.link());
        QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));
        const int opens = lineOpens(m_chain);
        const SendRun r = runLumoraSend({"program"}, folder());
        holder.close();
        QCOMPARE(r.status, 2);
        QCOMPARE(r.errLines().size(), 1);
        QVERIFY2(r.err.contains(QLatin1String("chain-pty")), qPrintable(r.err));
        // The device is open to us: not a matter of the dialout group.
        QVERIFY2(r.err.contains(QLatin1String("another program is using it")) &&
                     !r.err.contains(QLatin1String("dialout")),
                 qPrintable(r.err));
        QTest::qWait(100);
        QCOMPARE(m_chain.takeDecoded(), QList<QJsonObject>());
        QVERIFY(lineOpens(m_chain) <= opens + 1); // the holder's own open, if it was seen
    }
};

// A chain that does not answer, and SIGINT or SIGTERM: each its own simulator.
class TestSendE2EFaults : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile f(m_dir.filePath("Static.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(128, 'S'));
    }

    // Every byte goes out all the same; status 4 says how many got no answer.
    void unanswered()
    {
        ChainSim chain;
        QVERIFY2(chain.start(m_dir.path(), {"--drop-every", "3"}), qPrintable(chain.error()));
        const SendRun r = runLumoraSend(
            {"static", "Static.txt", "--displays", "9", "--columns", "8", "run"}, m_dir.path());
        QCOMPARE(r.status, 4);
        // 3, 10, 30 and 8 characters: every third of the 11 answers is left out.
        QVERIFY2(r.err.contains(QLatin1String("11 of 11 bytes sent")), qPrintable(r.err));
        QVERIFY2(r.err.contains(QLatin1String("3 without an answer")), qPrintable(r.err));
        QVERIFY2(r.errLines().last().contains(QLatin1String("of the 12 answered bytes")),
                 qPrintable(r.err));
        // The action after it still ran, as the windows go on when the chain is silent.
        QCOMPARE(decoded(chain.waitDecoded(2)).value(1), QStringLiteral("mode:20"));
    }

    // The download ends after the byte in flight, the port is closed, the actions after it
    // do not run, and standard error says how far it got.
    void stopped_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
    }
    void stopped()
    {
        QFETCH(int, signal);
        ChainSim chain;
        // 40 ms an answer: 131 bytes take over 5 s.
        QVERIFY2(chain.start(m_dir.path(), {"--delay", "40"}), qPrintable(chain.error()));
        QProcess p;
        p.setProgram(QStringLiteral(LUMORA_SEND));
        p.setArguments({"static", "Static.txt", "--displays", "128", "--columns", "16", "run"});
        p.setWorkingDirectory(m_dir.path());
        p.setProcessEnvironment(withoutDisplay());
        p.start();
        QVERIFY(p.waitForStarted());
        // Some bytes into the download: the line is open and a few answers have come.
        QVERIFY(chain.waitState(
            [](const QJsonObject& s) { return s.value(QStringLiteral("lineOpen")).toBool(); }));
        QTest::qWait(300);
        ::kill(pid_t(p.processId()), signal);
        QVERIFY(p.waitForFinished(5000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 3);
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        const QRegularExpression told(
            QStringLiteral("stopped after (\\d+) of 131 bytes; the port is closed"));
        const QRegularExpressionMatch m = told.match(err);
        QVERIFY2(m.hasMatch(), qPrintable(err));
        const int sent = m.captured(1).toInt();
        QVERIFY2(sent > 0 && sent < 131, qPrintable(err));
        // The chain got exactly those bytes, then the close: the download cut short, and no
        // run-mode byte after it.
        QVERIFY(chain.waitLineClosed());
        const QList<QJsonObject> records = chain.waitDecoded(1);
        QCOMPARE(decoded(records).value(0).section(u':', 0, 1), QStringLiteral("fault:cut-short"));
        QCOMPARE(records.value(0).value(QStringLiteral("received")).toInt(), sent);
        QTest::qWait(200);
        QCOMPARE(chain.takeDecoded(), QList<QJsonObject>());
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        TestSendE2E t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestSendE2EFaults t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}
#include "tst_sende2e.moc"
