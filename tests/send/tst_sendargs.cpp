/*
 * Table tests of parseSendArguments, which turns lumora-send's argument list into either an
 * invocation or a one-line error. Accepted rows are compared through actionsOf, which flattens the
 * parsed actions into strings, so order, arguments and options are checked in one comparison.
 * Refused rows compare the exact error text. The last tests cover the flags that stand without an
 * action, and hold sendActionWords against the help text and the manual page. Nothing is sent and
 * no port is opened here.
 */
#include "send/SendCommandLine.h"

#include <QTest>

namespace {

// "word argument" per action, with the anim and static options that were read.
QStringList actionsOf(const SendInvocation& inv)
{
    QStringList out;
    for (const SendAction& a : inv.actions) {
        QString s = a.label();
        // With --all the display number is left out: "all" takes its place. For example, display
        // 5, rate 20 and sync give " [5 rate=20 sync]". The rate goes in as text, and the
        // multi-argument arg() fills all places in one pass, so a percent sign in a value is not
        // taken for a place marker.
        if (a.kind == SendAction::Kind::Anim)
            s += QStringLiteral(" [%1 rate=%2%3]")
                     .arg(a.all ? QStringLiteral("all") : QString::number(a.display), a.rate,
                          a.sync ? QStringLiteral(" sync") : QString());
        // Both options are optional values, and "-" stands for one that was not given. That keeps
        // "not given" apart from an explicit 0: "--displays 0 --columns 24" reads [0/24], no
        // options read [-/-].
        if (a.kind == SendAction::Kind::Static)
            s += QStringLiteral(" [%1/%2]")
                     .arg(a.displays ? QString::number(*a.displays) : QStringLiteral("-"),
                          a.columns ? QString::number(*a.columns) : QStringLiteral("-"));
        out << s;
    }
    return out;
}

} // namespace

// lumora-send's command line: what it takes, and the one-line error for what it refuses.
class TestSendArgs : public QObject
{
    Q_OBJECT
private slots:
    // The rows leave out the program name, which accepted() puts in front. The column names must
    // match the QFETCH names there.
    void accepted_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("port"); // device, or "COMn"
        QTest::addColumn<QStringList>("actions");
        using S = QStringList;
        QTest::newRow("the example: actions in order")
            << S{"--port", "/dev/ttyUSB0", "program", "moving", "LEDGraphHello.txt",
                 "run",    "moving-mode"}
            << "/dev/ttyUSB0" << S{"program", "moving LEDGraphHello.txt", "run", "moving-mode"};
        // COM1 is expected in the rows below wherever neither --port nor --com is given.
        QTest::newRow("no port: COM1") << S{"stop-anim"} << "COM1" << S{"stop-anim"};
        QTest::newRow("--com 2") << S{"--com", "2", "show-sync"} << "COM2" << S{"show-sync"};
        QTest::newRow("--port=DEVICE")
            << S{"--port=/dev/ttyS3", "check-ids"} << "/dev/ttyS3" << S{"check-ids"};
        QTest::newRow("commands with arguments")
            << S{"sync", "on", "scroll-rate", "30", "anim-rate", "2.5", "sync", "off"} << "COM1"
            << S{"sync on", "scroll-rate 30", "anim-rate 2.5", "sync off"};
        QTest::newRow("a negative rate is an argument, refused later as the window refuses it")
            << S{"scroll-rate", "-5"} << "COM1" << S{"scroll-rate -5"};
        QTest::newRow("anim: options after the file")
            << S{"anim", "a.txt", "--display", "5", "--rate", "20", "--sync"} << "COM1"
            << S{"anim a.txt [5 rate=20 sync]"};
        // --all takes no value, so the word after it is still free to be the file. The rate of 10
        // is what an anim without --rate gets.
        QTest::newRow("anim: options before the file, --all, default rate")
            << S{"anim", "--all", "a.txt", "run"} << "COM1" << S{"anim a.txt [all rate=10]", "run"};
        QTest::newRow("anim: --display=N")
            << S{"anim", "a.txt", "--display=128"} << "COM1" << S{"anim a.txt [128 rate=10]"};
        // Options belong to the action they follow: the second anim starts from the defaults again
        // and does not inherit display 1, nor does its sync reach back to the first.
        QTest::newRow("two anims keep their own options")
            << S{"anim", "a.txt", "--display", "1", "anim", "b.txt", "--all", "--sync"} << "COM1"
            << S{"anim a.txt [1 rate=10]", "anim b.txt [all rate=10 sync]"};
        QTest::newRow("static without options, then with")
            << S{"static", "s.txt", "static", "t.txt", "--displays", "0", "--columns", "24"}
            << "COM1" << S{"static s.txt [-/-]", "static t.txt [0/24]"};
        // An action that needs an argument takes the next word whatever it spells, so the first
        // "run" is the file and only the second is an action.
        QTest::newRow("a file named like an action is the file")
            << S{"moving", "run", "run"} << "COM1" << S{"moving run", "run"};
    }
    void accepted()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, port);
        QFETCH(QStringList, actions);
        // The parser expects the program name as the first element, as in argv.
        const SendCommandLine line = parseSendArguments(QStringList{"lumora-send"} + args);
        QVERIFY2(line.ok, qPrintable(line.error));
        const SendInvocation& inv = line.invocation;
        // An empty device means that the port is given by comPort. Both forms are folded into one
        // string, so that a single column can expect either "/dev/ttyS3" or "COM2".
        QCOMPARE(inv.device.isEmpty() ? QStringLiteral("COM%1").arg(inv.comPort) : inv.device,
                 port);
        QCOMPARE(actionsOf(inv), actions);
    }

    void refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        using S = QStringList;
        QTest::newRow("nothing") << S{} << "no action given (lumora-send --help lists them)";
        QTest::newRow("unknown action")
            << S{"program", "prog"} << "unknown action \"prog\" (lumora-send --help lists them)";
        // This text and "Missing value after" are worded as QCommandLineParser words them, so
        // these rows depend on Qt's messages. An error inside an action carries the action's word
        // in front, as in the next row.
        QTest::newRow("unknown option") << S{"--bogus", "run"} << "Unknown option 'bogus'.";
        QTest::newRow("unknown option of an action")
            << S{"program", "--bogus"} << "program: Unknown option 'bogus'.";
        // Once an action has begun, the words after it are read as actions, so a port option there
        // gets its own message instead of passing for an unknown action.
        QTest::newRow("the program's options come first")
            << S{"program", "--port", "/dev/ttyS0"} << "--port goes before the actions";
        QTest::newRow("--port and --com") << S{"--port", "/dev/ttyS0", "--com", "1", "run"}
                                          << "--port and --com exclude each other";
        QTest::newRow("--com 3") << S{"--com", "3", "run"} << "--com takes 1 or 2, not \"3\"";
        QTest::newRow("--port without a device") << S{"--port"} << "Missing value after '--port'.";
        QTest::newRow("missing file") << S{"program", "moving"} << "moving needs FILE";
        QTest::newRow("missing rate") << S{"scroll-rate"} << "scroll-rate needs R";
        QTest::newRow("a rate that is no number")
            << S{"anim-rate", "fast"} << "anim-rate: the rate \"fast\" is not a number";
        // The rate boxes read these as 1 and 0: a script meant something else.
        QTest::newRow("a rate with an exponent")
            << S{"scroll-rate", "1e2"} << "scroll-rate: the rate \"1e2\" is not a number";
        QTest::newRow("a rate that is nan")
            << S{"anim-rate", "nan"} << "anim-rate: the rate \"nan\" is not a number";
        QTest::newRow("anim rate inf") << S{"anim", "a.txt", "--all", "--rate", "inf"}
                                       << "anim: the rate \"inf\" is not a number";
        // An empty argument is present, unlike the missing one of the "missing file" row, and so
        // has a message of its own.
        QTest::newRow("an empty file name")
            << S{"moving", ""} << "moving needs FILE, not an empty name";
        QTest::newRow("sync needs on or off")
            << S{"sync", "maybe"} << "sync: takes on or off, not \"maybe\"";
        QTest::newRow("anim without a display")
            << S{"anim", "a.txt"} << "anim: needs --display N or --all";
        QTest::newRow("anim with both") << S{"anim", "a.txt", "--all", "--display", "2"}
                                        << "anim: --display and --all exclude each other";
        // Display numbers start at 1, so 0 is just below the range, and 129 in the next row is
        // just above it. That row also takes the value through the "=" form.
        QTest::newRow("anim display 0")
            << S{"anim", "a.txt", "--display", "0"}
            << "anim: --display takes a display number from 1 to 128, not \"0\"";
        QTest::newRow("anim display 129")
            << S{"anim", "a.txt", "--display=129"}
            << "anim: --display takes a display number from 1 to 128, not \"129\"";
        QTest::newRow("anim --display without N")
            << S{"anim", "a.txt", "--display"} << "anim: Missing value after '--display'.";
        QTest::newRow("anim rate no number")
            << S{"anim", "a.txt", "--all", "--rate", "x"} << "anim: the rate \"x\" is not a number";
        QTest::newRow("static columns 13")
            << S{"static", "s.txt", "--columns", "13"}
            << "static: --columns takes 8, 12, 16, 20 or 24, not \"13\"";
        // This is a count, not a display number, so 0 is allowed here and is taken by a row of
        // accepted_data.
        QTest::newRow("static displays 129")
            << S{"static", "s.txt", "--displays", "129"}
            << "static: --displays takes a count from 0 to 128, not \"129\"";
        // --all is known to anim only. Each action accepts its own options and refuses those of
        // the others.
        QTest::newRow("an option of another action")
            << S{"moving", "m.txt", "--all"} << "moving: Unknown option 'all'.";
        QTest::newRow("--list-ports with actions")
            << S{"--list-ports", "run"} << "--list-ports takes no actions";
    }
    void refused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        const SendCommandLine line = parseSendArguments(QStringList{"lumora-send"} + args);
        QVERIFY(!line.ok);
        QCOMPARE(line.error, error);
        // The comparison above already fixes the text. This also fails a row whose expected error
        // itself runs over more than one line.
        QVERIFY(!line.error.contains(QLatin1Char('\n')));
    }

    void helpAndVersionNeedNothingElse()
    {
        // An empty command line is refused for lack of an action, but these flags are complete by
        // themselves.
        for (const char* flag : {"--help", "-h", "--version", "-v"}) {
            const SendCommandLine line = parseSendArguments({"lumora-send", flag});
            QVERIFY2(line.ok, flag);
            QVERIFY(line.invocation.help || line.invocation.version);
        }
        const SendCommandLine ports = parseSendArguments({"lumora-send", "--list-ports"});
        QVERIFY(ports.ok && ports.invocation.listPorts);
    }

    // Every action the program takes is in its help and its manual page.
    void everyActionDocumented()
    {
        // Read from the source tree through a path fixed at build time, so the result does not
        // depend on the working directory or on an installed page.
        QFile manual(QStringLiteral(LUMORA_SOURCE_DIR "/packaging/lumora-send.1"));
        QVERIFY(manual.open(QIODevice::ReadOnly));
        // Manual page source may write a hyphen as "\-". It is turned back into a plain one, or a
        // word such as "moving-mode" would not be found.
        const QString page =
            QString::fromUtf8(manual.readAll()).replace(QLatin1String("\\-"), QLatin1String("-"));
        const QString help = sendHelpText();
        for (const QString& word : sendActionWords()) {
            // The two spaces ask for the word where an indented entry would begin, so a mention
            // within a sentence does not count.
            QVERIFY2(help.contains(QStringLiteral("  ") + word), qPrintable(word));
            // The word is escaped so that it is matched literally, and the \b on both sides keeps
            // it from matching inside a longer run of letters.
            QVERIFY2(page.contains(QRegularExpression(
                         QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)))),
                     qPrintable(word));
        }
    }
};

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestSendArgs)
#include "tst_sendargs.moc"
