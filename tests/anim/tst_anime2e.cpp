#include "support/ChainSimFixture.h"
#include "support/FindControl.h"
#include "support/GridCells.h"

#include "platform/TextIO.h"
#include "protocol/AnimFile.h"
#include "screens/LumoraAnim.h"
#include "widgets/Controls.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Frames drawn on the animation screen, saved, reloaded and sent over the program's real
// serial line to the chain simulator, which decodes the download.
class TestAnimE2E : public QObject
{
    Q_OBJECT

    template <typename T> T* child(ChainSimFixture& f, const QString& name)
    {
        return findControl<T>(f.app->anim(), name);
    }
    void press(ChainSimFixture& f, const QString& name)
    {
        QTest::mouseClick(child<QPushButton>(f, name), Qt::LeftButton);
    }

private slots:
    void drawnFramesReachTheDisplay_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("answering at once") << QStringList{};
        QTest::newRow("at 9600 baud") << QStringList{QStringLiteral("--throttle")};
    }
    void drawnFramesReachTheDisplay()
    {
        QFETCH(QStringList, options);
        ChainSimFixture f;
        QVERIFY2(f.start(options), qPrintable(f.chain.error()));
        f.app->anim().show();
        f.app->state().SelectedPath[Screen::Animation] = f.path(QStringLiteral("LEDAnimE2E.txt"));
        f.app->state().SelectedName[Screen::Animation] = QStringLiteral("LEDAnimE2E.txt");

        // A diagonal that walks through the frames, and the corners of Frame 7.
        press(f, "ClearIt");
        QList<int> drawn;
        for (int frame = 0; frame < 7; ++frame)
            drawn << 35 * frame + 7 * (frame % 5) + frame;
        drawn << 210 << 216 << 238 << 244;
        for (int i : drawn)
            clickCell(gridOf(f.app->anim()), i);
        press(f, "SaveIt");
        press(f, "LoadIt");
        QTest::mouseDClick(child<QWidget>(f, Controls::arrayName("Text1", 4)), Qt::LeftButton);
        child<QLineEdit>(f, "Text3")->setText(QStringLiteral("25"));

        press(f, "ProgramMode");
        // The mode command, and the line closed after it (not a close left from before).
        QCOMPARE(ChainSim::summary(f.chain.waitDecoded(1).value(0)), QStringLiteral("mode"));
        QVERIFY(f.chain.waitLineClosed());
        press(f, "SendAnimate");

        const QList<QJsonObject> got = f.chain.waitDecoded(1, 10000);
        QCOMPARE(got.size(), 1);
        QCOMPARE(ChainSim::summary(got[0]), QStringLiteral("animation-download"));
        QVERIFY(f.chain.waitLineClosed());

        // What the file holds, read back as the program reads it.
        const AnimFileRead file =
            readAnimFile(QString::fromLatin1(f.readFile(QStringLiteral("LEDAnimE2E.txt")))
                             .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
        QCOMPARE(file.columns.size(), 35);
        QJsonArray expected;
        for (std::uint8_t b : file.bytes)
            expected.append(int(b));
        const QJsonObject anim = f.chain.state()
                                     .value(QStringLiteral("animations"))
                                     .toObject()
                                     .value(QStringLiteral("5"))
                                     .toObject();
        QCOMPARE(anim.value(QStringLiteral("columns")).toArray(), expected);
        QCOMPARE(anim.value(QStringLiteral("rate")).toInt(), 25);
        QCOMPARE(anim.value(QStringLiteral("syncByte")).toInt(), 8);
        QCOMPARE(int(file.bytes[0]), 1);       // Frame 1: the top left cell
        QCOMPARE(int(file.bytes[30]), 1 | 64); // Frame 7's left column: top and bottom
        QCOMPARE(f.chain.state().value(QStringLiteral("faults")).toInt(), 0);
        QCOMPARE(f.chain.state().value(QStringLiteral("answersSent")).toInt(), 1 + 39);
        QCOMPARE(child<QLabel>(f, "Label9")->text(), QStringLiteral("PIC 5"));
        QCOMPARE(child<QLabel>(f, "SendConfirm")->text(), QStringLiteral("Animation sent"));
    }
};

QTEST_MAIN(TestAnimE2E)
#include "tst_anime2e.moc"
