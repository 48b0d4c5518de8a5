#include "support/ChainSimFixture.h"
#include "support/FindControl.h"
#include "support/GridCells.h"

#include "link/DisplayLink.h"
#include "protocol/ColumnCode.h"
#include "screens/LumoraMain.h"
#include "widgets/Controls.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

// A moving message drawn on the main screen, saved, and sent over the program's real serial
// line to the chain simulator, which decodes the download.
class TestMovingE2E : public QObject
{
    Q_OBJECT

    template <typename T> T* child(ChainSimFixture& f, const QString& name)
    {
        return findControl<T>(f.app->main(), name);
    }

private slots:
    void savedMessageReachesTheChain_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("answering at once") << QStringList{};
        QTest::newRow("at 9600 baud") << QStringList{QStringLiteral("--throttle")};
    }
    void savedMessageReachesTheChain()
    {
        QFETCH(QStringList, options);
        ChainSimFixture f;
        QVERIFY2(f.start(options), qPrintable(f.chain.error()));
        f.app->state().SelectedPath[Screen::Main] = f.path(QStringLiteral("LEDGraphE2E.txt"));
        f.app->state().SelectedName[Screen::Main] = QStringLiteral("LEDGraphE2E.txt");

        // Column 0: top and bottom lit; column 1: all lit; Save End 4 (one block).
        for (int i : {0, 6, 7, 8, 9, 10, 11, 12, 13})
            clickCell(gridOf(f.app->main()), i);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(child<QSlider>(f, "Slider2"), Qt::Key_Right);
        QTest::keyClicks(child<QLineEdit>(f, "Text1"), QStringLiteral("Hi"));
        child<QLineEdit>(f, "Text2")->setText(QStringLiteral("\u00A31"));
        auto* rate = child<QLineEdit>(f, "Text3");
        rate->clear();
        QTest::keyClicks(rate, QStringLiteral("40"));
        QTest::mouseClick(child<QPushButton>(f, "SaveIt"), Qt::LeftButton);
        QCOMPARE(f.readFile(QStringLiteral("LEDGraphE2E.txt")).left(9), QByteArray("009,040\r\n"));

        QTest::mouseClick(child<QPushButton>(f, "ProgramMode"), Qt::LeftButton);
        // The mode command, and the line closed after it (not a close left from before).
        QCOMPARE(ChainSim::summary(f.chain.waitDecoded(1).value(0)), QStringLiteral("mode"));
        QVERIFY(f.chain.waitLineClosed());
        QTest::mouseClick(child<QPushButton>(f, "SendMessage"), Qt::LeftButton);

        const QList<QJsonObject> got = f.chain.waitDecoded(1, 10000);
        QCOMPARE(got.size(), 1);
        QCOMPARE(ChainSim::summary(got[0]), QStringLiteral("moving-download"));
        const QList<int> expected{4, 11, 40, 'H', 'i', 193, 255, 128, 128, 128, 126, '1'};
        QCOMPARE(ChainSim::bytes(got[0]), expected);
        QVERIFY(f.chain.waitLineClosed());
        const QJsonObject moving =
            f.chain.state().value(QStringLiteral("movingMessage")).toObject();
        QCOMPARE(moving.value(QStringLiteral("length")).toInt(), 11);
        QCOMPARE(moving.value(QStringLiteral("rate")).toInt(), 40);
        QCOMPARE(moving.value(QStringLiteral("message")).toArray().size(), 9);
        QCOMPARE(f.chain.state().value(QStringLiteral("faults")).toInt(), 0);
        QCOMPARE(f.chain.state().value(QStringLiteral("answersSent")).toInt(), 1 + 12);
        QVERIFY(f.dialogs.lastText().startsWith(QStringLiteral("Finished sending.")));
    }

    // Long messages through the real line: what is saved is what the chain is told, and a
    // message the length byte cannot announce never reaches the chain, which then takes the
    // next command as a command.
    void longMessageNeverGarblesTheChain_data()
    {
        QTest::addColumn<QByteArray>("file"); // written by hand when not empty
        QTest::addColumn<int>("pre");
        QTest::addColumn<int>("post");
        QTest::addColumn<int>("saveEnd");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("sent");
        QTest::newRow("126 bytes") << QByteArray() << 61 << 60 << 4 << true << true;
        QTest::newRow("253 bytes") << QByteArray() << 113 << 100 << 39 << true << true;
        QTest::newRow("254 bytes") << QByteArray() << 114 << 100 << 39 << true << false;
        QTest::newRow("1,005 bytes") << QByteArray() << 1000 << 0 << 4 << false << false;
        QTest::newRow("a header cut to 005 over 1,005 bytes")
            << QByteArray("005,030\r\n" + QByteArray(1000, 'A') + "\r\n" +
                          QByteArray("129\t; 10000001; 0\r\n").repeated(5) + "\r\n")
            << 0 << 0 << 0 << true << false;
    }
    void longMessageNeverGarblesTheChain()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, pre);
        QFETCH(int, post);
        QFETCH(int, saveEnd);
        QFETCH(bool, saved);
        QFETCH(bool, sent);
        ChainSimFixture f;
        QVERIFY2(f.start(), qPrintable(f.chain.error()));
        const QString name = QStringLiteral("LEDGraphLong.txt");
        f.app->state().SelectedPath[Screen::Main] = f.path(name);
        f.app->state().SelectedName[Screen::Main] = name;
        f.writeFile(name, file.isEmpty() ? QByteArray("001,030\r\nA\r\n") : file);
        if (file.isEmpty()) {
            child<QLineEdit>(f, "Text1")->setText(QString(pre, u'P'));
            child<QLineEdit>(f, "Text2")->setText(QString(post, u'Q'));
            child<QSlider>(f, "Slider2")->setValue(saveEnd);
            QTest::mouseClick(child<QPushButton>(f, "SaveIt"), Qt::LeftButton);
            QCOMPARE(f.app->state().DataChanged, saved ? 0 : 1);
        }

        QTest::mouseClick(child<QPushButton>(f, "ProgramMode"), Qt::LeftButton);
        // The mode command, and the line closed after it (not a close left from before).
        QCOMPARE(ChainSim::summary(f.chain.waitDecoded(1).value(0)), QStringLiteral("mode"));
        QVERIFY(f.chain.waitLineClosed());
        // A document that could not be saved is offered for saving again, and refused again.
        f.dialogs.answers = {Answer::Yes};
        QTest::mouseClick(child<QPushButton>(f, "SendMessage"), Qt::LeftButton);
        if (sent) {
            const QList<QJsonObject> got = f.chain.waitDecoded(1, 20000);
            QCOMPARE(got.size(), 1);
            QCOMPARE(ChainSim::summary(got[0]), QStringLiteral("moving-download"));
            const QList<int> bytes = ChainSim::bytes(got[0]);
            QCOMPARE(bytes.size(), 1 + 2 + pre + post + 5 * (saveEnd / 5 + 1));
            QCOMPARE(bytes.at(1), int(bytes.size()) - 1);
            QVERIFY(f.chain.waitLineClosed());
            QVERIFY(f.dialogs.lastText().startsWith(QStringLiteral("Finished sending.")));
        } else {
            QVERIFY(f.dialogs.lastText().endsWith(saved ? QStringLiteral("Nothing was sent.")
                                                        : QStringLiteral("The file was not "
                                                                         "changed.")));
        }
        // The next command reaches the chain as a command.
        QTest::mouseClick(child<QPushButton>(f, "RunMode"), Qt::LeftButton);
        const QList<QJsonObject> next = f.chain.waitDecoded(1);
        QCOMPARE(next.size(), 1);
        QCOMPARE(ChainSim::summary(next[0]), QStringLiteral("mode"));
        QCOMPARE(ChainSim::bytes(next[0]), QList<int>{20});
        QCOMPARE(f.chain.state().value(QStringLiteral("faults")).toInt(), 0);
    }

    // Esc during a download to a chain that never answers: nothing is sent after the byte
    // on its way, the port is closed, the report gives the counts, and the next command
    // reaches the chain.
    void escStopsADownloadToASilentChain()
    {
        ChainSimFixture f;
        QVERIFY2(
            f.start({QStringLiteral("--silent"), QStringLiteral("--gap"), QStringLiteral("800")}),
            qPrintable(f.chain.error()));
        const QString name = QStringLiteral("LEDGraphStop.txt");
        f.app->state().SelectedPath[Screen::Main] = f.path(name);
        f.app->state().SelectedName[Screen::Main] = name;
        f.writeFile(name, "020,030\r\n" + QByteArray(20, 'S') + "\r\n");
        QTest::mouseClick(child<QPushButton>(f, "ProgramMode"), Qt::LeftButton);
        // The mode command, and the line closed after it (not a close left from before).
        QCOMPARE(ChainSim::summary(f.chain.waitDecoded(1).value(0)), QStringLiteral("mode"));
        QVERIFY(f.chain.waitLineClosed());

        // Esc comes while the third or so byte waits for its answer.
        QTimer::singleShot(1200, f.app.get(),
                           [&] { QTest::keyClick(&f.app->main(), Qt::Key_Escape); });
        QTest::mouseClick(child<QPushButton>(f, "SendMessage"), Qt::LeftButton);
        const QString report = f.dialogs.lastText();
        const QRegularExpression counts(
            QStringLiteral("^Sending was stopped after (\\d+) of 23 bytes; the port is closed\\."
                           "\r\n(\\d+) of the (\\d+) bytes sent got no answer from the chain\\."));
        const QRegularExpressionMatch m = counts.match(report);
        QVERIFY2(m.hasMatch(), qPrintable(report));
        const int sent = m.captured(1).toInt();
        QVERIFY(sent >= 1 && sent < 23);
        QCOMPARE(m.captured(2).toInt(), sent);
        QCOMPARE(m.captured(3).toInt(), sent);
        QVERIFY(f.chain.waitLineClosed());
        // What the chain received is what the report says went out: it cuts the download
        // short after 800 ms of silence (the PC waits 500 ms for each answer).
        const QList<QJsonObject> got = f.chain.waitDecoded(1);
        QCOMPARE(got.size(), 1);
        QCOMPARE(ChainSim::summary(got[0]), QStringLiteral("fault:cut-short"));
        QCOMPARE(got[0].value(QStringLiteral("received")).toInt(), sent);

        QTest::mouseClick(child<QPushButton>(f, "RunMode"), Qt::LeftButton);
        const QList<QJsonObject> next = f.chain.waitDecoded(1);
        QCOMPARE(next.size(), 1);
        QCOMPARE(ChainSim::summary(next[0]), QStringLiteral("mode"));
        QCOMPARE(ChainSim::bytes(next[0]), QList<int>{20});
    }

    // Every byte still goes out to a chain that drops answers; the final report names how
    // many of how many went unanswered.
    void unansweredBytesAreCounted_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("unanswered");
        QTest::newRow("silent") << QStringList{QStringLiteral("--silent")} << 7;
        QTest::newRow("every third answer dropped")
            << QStringList{QStringLiteral("--drop-every"), QStringLiteral("3")} << 2;
    }
    void unansweredBytesAreCounted()
    {
        QFETCH(QStringList, options);
        QFETCH(int, unanswered);
        ChainSimFixture f;
        QVERIFY2(f.start(options), qPrintable(f.chain.error()));
        const QString name = QStringLiteral("LEDGraphQuiet.txt");
        f.app->state().SelectedPath[Screen::Main] = f.path(name);
        f.app->state().SelectedName[Screen::Main] = name;
        f.writeFile(name, "004,030\r\nABCD\r\n");
        const int answersBefore = f.chain.state().value(QStringLiteral("answersSent")).toInt();
        f.app->state().Panel.mode = PanelMode::Program;
        f.app->link().showPanels();
        QTest::mouseClick(child<QPushButton>(f, "SendMessage"), Qt::LeftButton);
        const QList<QJsonObject> got = f.chain.waitDecoded(1);
        QCOMPARE(got.size(), 1);
        QCOMPARE(ChainSim::bytes(got[0]), (QList<int>{4, 6, 30, 'A', 'B', 'C', 'D'}));
        QVERIFY(f.chain.waitLineClosed());
        QCOMPARE(f.chain.state().value(QStringLiteral("answersSent")).toInt() - answersBefore,
                 7 - unanswered);
        const QStringList texts = f.dialogs.texts();
        QCOMPARE(texts.size(), 2);
        // The count comes before "Finished sending".
        QVERIFY(texts.at(1).startsWith(QStringLiteral("Finished sending.")));
        QCOMPARE(texts.at(0),
                 QStringLiteral("%1 of the 7 bytes sent got no answer from the chain.\r\n"
                                "The chain may not have taken the message: check the displays "
                                "and the cable, and send it again if needed.")
                     .arg(unanswered));
    }
};

QTEST_MAIN(TestMovingE2E)
#include "tst_movinge2e.moc"
