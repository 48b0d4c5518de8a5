#include "support/ChainSimFixture.h"
#include "support/FindControl.h"

#include "ChainView.h"
#include "editor/DisplayBox.h"
#include "files/DirScreenNames.h"
#include "files/FileList.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraStatic.h"
#include "widgets/Controls.h"

#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// A static text file chosen on the directory screen for the static screen and sent over the
// program's real serial line to the chain simulator, laid out with the same columns: display
// by display, what the simulator decoded is what the boxes show.
class TestStaticE2E : public QObject
{
    Q_OBJECT

    template <typename T> T* child(ChainSimFixture& f, const QString& name)
    {
        return findControl<T>(f.app->statics(), name);
    }

    static void chooseOnTheDirectoryScreen(ChainSimFixture& f, const QString& name)
    {
        QTest::mouseClick(findControl<QPushButton>(f.app->statics(), "LumoraDirectory"),
                          Qt::LeftButton);
        AppError error;
        QVERIFY(f.directory().setFolder(f.folder(), &error));
        auto* list = findControl<FileList>(f.app->dir(), DirScreenNames::Files);
        QListWidgetItem* item = nullptr;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().trimmed() == name)
                item = list->item(i);
        QVERIFY2(item, qPrintable(name));
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

private slots:
    void chosenFileReachesTheDisplays_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("simOptions");
        QTest::addColumn<int>("shown");
        QTest::newRow("8 columns, answering at once") << 1 << 8 << QStringList{} << 128;
        QTest::newRow("12 columns, at 9600 baud")
            << 2 << 12 << QStringList{QStringLiteral("--throttle")} << 120;
        QTest::newRow("24 columns") << 5 << 24 << QStringList{} << 120;
    }
    void chosenFileReachesTheDisplays()
    {
        QFETCH(int, option);
        QFETCH(int, columns);
        QFETCH(QStringList, simOptions);
        QFETCH(int, shown);
        ChainSimFixture f;
        QVERIFY2(f.start(simOptions +
                         QStringList{QStringLiteral("--columns"), QString::number(columns)}),
                 qPrintable(f.chain.error()));
        // Two lines, LF ends as the system text editor writes them, a UTF-8 pound sign.
        QByteArray file;
        for (int i = 0; i < 70; ++i)
            file += char('A' + i % 26);
        file += "\n\xC2\xA3";
        for (int i = 0; i < 70; ++i)
            file += char('a' + i % 26);
        file += "\n";
        f.writeFile(QStringLiteral("LEDStaticE2E.txt"), file);

        QTest::mouseClick(findControl<QPushButton>(f.app->main(), "StaticScreen"), Qt::LeftButton);
        QTest::mouseClick(child<QRadioButton>(f, Controls::arrayName("Option1", option)),
                          Qt::LeftButton);
        chooseOnTheDirectoryScreen(f, QStringLiteral("LEDStaticE2E.txt"));
        QCOMPARE(child<QLabel>(f, "SelectedFile")->text(), QStringLiteral("LEDStaticE2E.txt"));
        QCOMPARE(f.app->state().StaticText.size(), 128);

        QTest::mouseClick(child<QPushButton>(f, "ProgramMode"), Qt::LeftButton);
        // The mode command, and the line closed after it (not a close left from before).
        QCOMPARE(ChainSim::summary(f.chain.waitDecoded(1).value(0)), QStringLiteral("mode"));
        QVERIFY(f.chain.waitLineClosed());
        QTest::mouseClick(child<QPushButton>(f, "SendText"), Qt::LeftButton);
        const QList<QJsonObject> got = f.chain.waitDecoded(1, 10000);
        QCOMPARE(got.size(), 1);
        QCOMPARE(ChainSim::summary(got[0]), QStringLiteral("static-download"));
        QVERIFY(f.chain.waitLineClosed());
        QCOMPARE(child<QLabel>(f, "SendConfirm")->text(), QStringLiteral("Static message sent"));

        const QJsonObject chain = f.chain.state();
        QCOMPARE(chain.value(QStringLiteral("faults")).toInt(), 0);
        const QJsonObject statics = chain.value(QStringLiteral("staticText")).toObject();
        QCOMPARE(statics.value(QStringLiteral("length")).toInt(), shown + 2);
        QCOMPARE(statics.value(QStringLiteral("fixed")).toInt(), 30);
        const QJsonArray chars = statics.value(QStringLiteral("chars")).toArray();
        QCOMPARE(chars.size(), shown);
        QCOMPARE(chain.value(QStringLiteral("answersSent")).toInt(), 1 + 3 + shown);

        // Each character goes to the display the simulator gives it; that display's box shows
        // the same character (the pound sign as the 126 that the displays show for it).
        for (int i = 0; i < shown; ++i) {
            const int display = staticDisplayOf(i, columns);
            const QString boxText =
                child<DisplayBox>(f, Controls::arrayName("Text1", display - 1))->text();
            QCOMPARE(boxText.size(), 1);
            const int expected = boxText.at(0).unicode() == 163 ? 126 : boxText.at(0).unicode();
            QCOMPARE(chars.at(i).toInt(), expected);
        }
    }
};

QTEST_MAIN(TestStaticE2E)
#include "tst_statice2e.moc"
