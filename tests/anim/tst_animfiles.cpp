#include "AnimFixture.h"

#include "files/DirScreenNames.h"
#include "files/FolderList.h"
#include "screens/LumoraDir.h"

class TestAnimFiles : public QObject
{
    Q_OBJECT

    static QByteArray allLines(const char* codeAndBits)
    {
        QByteArray out;
        for (int j = 0; j < 35; ++j)
            out += QByteArray(codeAndBits) + QByteArray::number(j) + "\r\n";
        return out;
    }

private slots:
    // Save File always writes the 35 lines and clears the reminder.
    void saveWritesTheFrames_data()
    {
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("all lit, as at start") << false << allLines("255\t; 11111111; ");
        QTest::newRow("all unlit") << true << allLines("128\t; 10000000; ");
    }
    void saveWritesTheFrames()
    {
        QFETCH(bool, cleared);
        QFETCH(QByteArray, file);
        AnimFixture f;
        f.choose("LEDAnimSave.txt");
        f.click(279); // a Test Frame cell marks the data changed though it is never saved
        if (cleared)
            f.press("ClearIt");
        else
            f.click(279);
        f.press("SaveIt");
        QCOMPARE(f.readFile("LEDAnimSave.txt"), file);
        QCOMPARE(f.state().DataChanged, 0);
        QVERIFY(!f.shown("Label7"));
    }

    // What Save File writes, Reload File brings back to Frames 1 to 7; the Test Frame is not
    // stored and keeps what it showed; AnimColumnBytes holds the frames, top row bit 0.
    void saveThenReload()
    {
        AnimFixture f;
        f.choose("LEDAnimTrip.txt");
        f.press("ClearIt");
        QList<int> drawn;
        for (int i = 0; i < 245; i += 3)
            drawn << i;
        drawn << 0 << 6 << 244; // 0 and 6 were drawn already: a second click unlights them
        for (int i : drawn)
            f.click(i);
        QList<bool> before;
        for (int i = 0; i < 245; ++i)
            before << f.lit(i);
        f.press("SaveIt");
        f.press("ClearIt");
        f.click(250);
        f.press("LoadIt");
        QCOMPARE(f.caption("SelectedFile"), QStringLiteral("LEDAnimTrip.txt"));
        for (int i = 0; i < 245; ++i)
            QCOMPARE(f.lit(i), before.at(i));
        for (int i = 245; i < 280; ++i)
            QCOMPARE(f.lit(i), i == 250);
        for (int j = 0; j < 35; ++j)
            QCOMPARE(f.state().AnimColumnBytes[std::size_t(j)], animationByte(f.frameColumn(j)));
        QCOMPARE(int(f.state().AnimColumnBytes[0]), 8); // only row 3 of frame column 0 lit
        QCOMPARE(f.errorNumber(), QString());
    }

    // A file sets only the frame columns it has; the rest keep what they showed and are
    // sent blank.
    void shortAndLongFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("columnsSet");
        QTest::newRow("ten lines: frames 1 and 2") << animLines(10, "1000000") << 10;
        QTest::newRow("one line") << animLines(1, "1000000") << 1;
        QTest::newRow("empty file") << QByteArray() << 0;
        // Lines past the 35th would fall on the Test Frame, which is never stored.
        QTest::newRow("forty lines") << animLines(40, "1000000") << 35;
        QTest::newRow("a thousand lines") << animLines(1000, "1000000") << 35;
        QTest::newRow("lone LF endings") << animLines(3, "1000000").replace("\r\n", "\n") << 3;
    }
    void shortAndLongFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, columnsSet);
        AnimFixture f;
        f.writeFile("LEDAnimShort.txt", file);
        f.state().AnimColumnBytes.fill(9);
        f.load("LEDAnimShort.txt");
        QCOMPARE(f.caption("SelectedFile"), QStringLiteral("LEDAnimShort.txt"));
        const ColumnDots topOnly{true, false, false, false, false, false, false};
        const ColumnDots allLit{true, true, true, true, true, true, true};
        for (int j = 0; j < 35; ++j) {
            QCOMPARE(f.frameColumn(j), j < columnsSet ? topOnly : allLit);
            QCOMPARE(int(f.state().AnimColumnBytes[std::size_t(j)]), j < columnsSet ? 1 : 0);
        }
        QCOMPARE(f.area(Frames::TestFrame), QList<bool>(35, true));
        QCOMPARE(f.state().DataChanged, 0);
    }

    // Reload File leaves DataChanged and the reminder as they were.
    void reloadKeepsTheReminder_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("right after an edit") << true;
        QTest::newRow("nothing changed") << false;
    }
    void reloadKeepsTheReminder()
    {
        QFETCH(bool, edited);
        AnimFixture f;
        f.writeFile("LEDAnimKeep.txt", animLines(35, "0000000"));
        if (edited)
            f.click(3);
        f.load("LEDAnimKeep.txt");
        QVERIFY(!f.lit(3));
        QCOMPARE(f.state().DataChanged, edited ? 1 : 0);
        QCOMPARE(f.shown("Label7"), edited);
    }

    void reloadClearsSendConfirm()
    {
        AnimFixture f;
        f.writeFile("LEDAnimC.txt", animLines(35, "0000000"));
        f.child<QLabel>("SendConfirm")->setText(QStringLiteral("Rate sent"));
        f.child<QLabel>("SendConfirm")->show();
        f.load("LEDAnimC.txt");
        QCOMPARE(f.caption("SendConfirm"), QString());
        QVERIFY(!f.shown("SendConfirm"));
    }

    // Failures to write or read go to the error screen with the file's path; nothing is
    // half written and the program goes on.
    void saveFailure()
    {
        AnimFixture f;
        f.choose("gone/LEDAnimX.txt");
        f.click(0);
        f.press("SaveIt");
        QCOMPARE(f.errorNumber(), QStringLiteral("Error number 76"));
        QCOMPARE(f.errorAction(), f.path("gone/LEDAnimX.txt"));
        QCOMPARE(f.state().DataChanged, 1);
        QVERIFY(f.shown("Label7"));
        QCOMPARE(f.state().ActionText, QString());
    }
    void reloadFailure()
    {
        AnimFixture f;
        f.state().AnimColumnBytes.fill(3);
        f.load("LEDAnimMissing.txt");
        QCOMPARE(f.errorNumber(), QStringLiteral("Error number 53"));
        QCOMPARE(f.errorAction(), f.path("LEDAnimMissing.txt"));
        QCOMPARE(f.area(0), QList<bool>(35, true));
        QCOMPARE(f.state().AnimColumnBytes, AnimBytes{});
    }

    // The animation screen's Reload File asks first about a file that is not an animation
    // file; No keeps the frames, the bytes to send and the file label.
    void aFileThatIsNotAMessageFileIsAskedAbout()
    {
        AnimFixture f;
        f.writeFile("LEDAnimGood.txt", animLines(35, "1000000"));
        f.load("LEDAnimGood.txt");
        const AnimBytes before = f.state().AnimColumnBytes;
        f.writeFile("LEDAnimOdd.txt", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        f.dialogs.answers = {Answer::No};
        f.load("LEDAnimOdd.txt");
        QCOMPARE(f.dialogs.boxes.size(), 1);
        QVERIFY(f.dialogs.lastText().contains(QStringLiteral("control code 26")));
        QCOMPARE(f.dialogs.boxes.last().buttons, Buttons::YesNo);
        QCOMPARE(f.state().AnimColumnBytes, before);
        QCOMPARE(f.caption("SelectedFile"), QStringLiteral("LEDAnimGood.txt"));
        const ColumnDots topOnly{true, false, false, false, false, false, false};
        QCOMPARE(f.frameColumn(0), topOnly);
    }

    // Save File over a file that exists replaces it whole.
    void saveReplaces()
    {
        AnimFixture f;
        f.writeFile("LEDAnimOld.txt", QByteArray(5000, 'x'));
        f.choose("LEDAnimOld.txt");
        f.press("SaveIt");
        QCOMPARE(f.readFile("LEDAnimOld.txt"), allLines("255\t; 11111111; "));
    }

    void noFileSelected()
    {
        AnimFixture f;
        for (const char* button : {"SaveIt", "LoadIt", "ViewIt"}) {
            f.dialogs.clear();
            f.press(QLatin1String(button));
            QCOMPARE(f.dialogs.events, QStringList({"beep", "box"}));
            QCOMPARE(f.dialogs.lastText(),
                     QStringLiteral("No File Selected Yet\r\nSelect one via DIR button"));
        }
        QCOMPARE(f.caption("SelectedFile"), QStringLiteral("No file selected yet"));
    }

    // Rename File saves the frames under the new name and goes on with that file.
    void renameSavesUnderTheNewName()
    {
        AnimFixture f;
        f.writeFile("LEDAnimFirst.txt", animLines(35, "0000000"));
        f.load("LEDAnimFirst.txt");
        // Rename File saves into the folder that the directory screen's file list shows.
        emit findControl<FolderList>(f.app->dir(), DirScreenNames::Folders)
            ->folderChosen(f.folder());
        f.click(0);
        f.press("RenameIt");
        auto* text4 = f.child<QLineEdit>("Text4");
        QVERIFY(f.shown("Text4"));
        QCOMPARE(text4->text(), QStringLiteral("LEDAnimFirst.txt"));
        text4->setText(QStringLiteral("LEDAnimSecond.txt"));
        f.press("RenameIt");
        QCOMPARE(f.caption("SelectedFile"), QStringLiteral("LEDAnimSecond.txt"));
        QCOMPARE(f.readFile("LEDAnimSecond.txt").left(18), QByteArray("192\t; 11000000; 0\r"));
        QCOMPARE(f.readFile("LEDAnimFirst.txt"), animLines(35, "0000000"));
        QCOMPARE(f.state().DataChanged, 0);
    }
};

QTEST_MAIN(TestAnimFiles)
#include "tst_animfiles.moc"
