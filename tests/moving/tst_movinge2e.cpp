#include "support/FindControl.h"
#include "support/ChainSimFixture.h"

#include "editor/ColumnCode.h"
#include "platform/Controls.h"
#include "screens/LumoraMain.h"

#include <QJsonArray>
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
        f.app->state().SelectedPath[ScreenMain] = f.path(QStringLiteral("LEDGraphE2E.txt"));
        f.app->state().SelectedName[ScreenMain] = QStringLiteral("LEDGraphE2E.txt");

        // Column 0: top and bottom lit; column 1: all lit; Save End 4 (one block).
        for (int i : {0, 6, 7, 8, 9, 10, 11, 12, 13})
            QTest::mouseClick(child<QWidget>(f, Controls::arrayName("Column1", i)), Qt::LeftButton);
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
        QVERIFY(f.chain.waitLineClosed());
        f.chain.takeDecoded();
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
};

QTEST_MAIN(TestMovingE2E)
#include "tst_movinge2e.moc"
