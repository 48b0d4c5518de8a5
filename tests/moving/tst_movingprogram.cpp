/*
 * Starts the whole program in a fixture, clicks the controls of its main window and checks what
 * goes out on a recording serial port and what the editor's boxes show. The sending tests compare
 * the port's bytes; the others choose files on the directory screen, or call the directory client
 * directly, and read the boxes and labels afterwards. The main screen's selected path in the
 * shared state links choosing a file with sending or reloading it.
 */
#include "support/FindControl.h"
#include "support/Fixture.h"

#include "files/DirectoryClient.h"
#include "files/DirScreenNames.h"
#include "files/FileList.h"
#include "screens/LumoraDir.h"
#include "screens/LumoraMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// The moving-message editor inside the whole program: the display link's Send Moving and
// Send Scroll Rate buttons on the main screen work on the editor's file and rate box.
class TestMovingProgram : public QObject
{
    Q_OBJECT

    template <typename T> T* child(LumoraFixture& f, const QString& name)
    {
        return findControl<T>(f.app->main(), name);
    }

private slots:
    void sendMovingAfterProgramMode()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        f.writeFile("LEDGraphOne.txt", "002,030\r\nHi\r\n");
        // Setting the path directly stands in for a choice on the directory screen, which keeps
        // this test on the sending alone.
        f.app->state().SelectedPath[Screen::Main] = f.path("LEDGraphOne.txt");
        auto* sendMessage = child<QPushButton>(f, "SendMessage");
        QVERIFY(sendMessage->isHidden());
        QTest::mouseClick(child<QPushButton>(f, "ProgramMode"), Qt::LeftButton);
        QVERIFY(!sendMessage->isHidden());
        f.serial.clear();
        QTest::mouseClick(sendMessage, Qt::LeftButton);
        // Command 4, then the length 4, which counts itself, the rate byte and the two letters,
        // then the rate 30 as 0x1E. With the letters that makes five bytes, hence five receives.
        QCOMPARE(f.serial.bytes(), QByteArray("\x04\x04\x1E"
                                              "Hi"));
        QCOMPARE(f.serial.receives(), 5);
        QCOMPARE(f.serial.log.last(), QStringLiteral("close"));
        QVERIFY(f.dialogs.lastText().startsWith(QStringLiteral("Finished sending.")));
        QCOMPARE(child<QLineEdit>(f, "Text1")->text(), QStringLiteral("Hi"));
    }

    void sendScrollRateReadsTheEditorsRateBox()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        auto* rate = child<QLineEdit>(f, "Text3");
        rate->setText(QStringLiteral("45"));
        f.serial.clear();
        QTest::mouseClick(child<QPushButton>(f, "SendScrollRate"), Qt::LeftButton);
        // The text 45 goes out as the one byte 0x2D after command 12; the test selects no file for
        // it.
        QCOMPARE(f.serial.bytes(), QByteArray("\x0C\x2D"));
    }

    void aFileChosenOnTheDirectoryScreenIsReloaded()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        f.writeFile("LEDGraphPick.txt", "006,055\r\nPicked\r\n" +
                                            QByteArray("255\t; 11111111; 0\r\n").repeated(5) +
                                            "\r\n");
        QTest::mouseClick(child<QPushButton>(f, "LumoraDirectory"), Qt::LeftButton);
        AppError error;
        QVERIFY(f.directory().setFolder(f.folder(), &error));
        auto* list = f.app->dir().findChild<FileList*>(DirScreenNames::Files);
        QVERIFY(list);
        QListWidgetItem* item = nullptr;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().trimmed() == QStringLiteral("LEDGraphPick.txt"))
                item = list->item(i);
        QVERIFY(item);
        // visualItemRect gives viewport coordinates, so the clicks have to go to the viewport and
        // not to the list widget itself.
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(child<QLineEdit>(f, "Text1")->text(), QStringLiteral("Picked"));
        QCOMPARE(child<QLineEdit>(f, "Text3")->text(), QStringLiteral("55"));
        QCOMPARE(child<QLabel>(f, "SelectedFile")->text(), QStringLiteral("LEDGraphPick.txt"));
        // Loading fills the same boxes a user types into, yet it must not leave the data marked as
        // changed.
        QCOMPARE(f.app->state().DataChanged, 0);
        QVERIFY(child<QWidget>(f, "Label7")->isHidden());
    }

    // Declining a file that is not a message file keeps the editor on its file: a later Save
    // File cannot write the document over the declined file. The screen stays open.
    void decliningAFileOnTheDirectoryScreenKeepsTheEditorsFile()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        f.writeFile("LEDGraphPick.txt", "006,055\r\nPicked\r\n");
        // The explicit length keeps the zero bytes, at which a plain char pointer would end the
        // array. The literal is split after \x7f because the E that follows is a hex digit and
        // would join the escape.
        const QByteArray junk("\x7f"
                              "ELF\x02\x01\x01\0\0\0\r\n",
                              13);
        f.writeFile("LEDGraphJunk.txt", junk);
        // Opens the directory screen, points it at the fixture's folder and double-clicks the
        // named row. It works for a first and a second choice because it looks the list and the
        // row up afresh on each call.
        auto pick = [&](const QString& name) {
            QTest::mouseClick(child<QPushButton>(f, "LumoraDirectory"), Qt::LeftButton);
            AppError error;
            QVERIFY(f.directory().setFolder(f.folder(), &error));
            auto* list = f.app->dir().findChild<FileList*>(DirScreenNames::Files);
            QListWidgetItem* item = nullptr;
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->text().trimmed() == name)
                    item = list->item(i);
            QVERIFY(item);
            const QPoint at = list->visualItemRect(item).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        };
        pick(QStringLiteral("LEDGraphPick.txt"));
        const QString pickedPath = f.app->state().SelectedPath[Screen::Main];
        QVERIFY(!f.app->dir().isVisible());

        // Queued before the second choice, so No answers the question about the junk file. The
        // single box counted below also shows that the first choice asked nothing.
        f.dialogs.answers = {Answer::No};
        pick(QStringLiteral("LEDGraphJunk.txt"));
        QCOMPARE(f.dialogs.boxes.size(), 1);
        QVERIFY(f.dialogs.lastText().contains(QStringLiteral("control code 2")));
        QVERIFY(f.app->dir().isVisible());
        QCOMPARE(f.app->state().SelectedPath[Screen::Main], pickedPath);
        QCOMPARE(f.app->state().SelectedName[Screen::Main], QStringLiteral("LEDGraphPick.txt"));
        QCOMPARE(child<QLabel>(f, "SelectedFile")->text(), QStringLiteral("LEDGraphPick.txt"));
        QCOMPARE(child<QLineEdit>(f, "Text1")->text(), QStringLiteral("Picked"));
        QCOMPARE(f.app->state().DataChanged, 0);
        QCOMPARE(f.readFile("LEDGraphJunk.txt"), junk);
    }

    void reloadThroughTheDirectoryClient()
    {
        LumoraFixture f;
        QVERIFY(f.start());
        f.writeFile("LEDGraphDir.txt", "001,040\r\nX\r\n");
        f.app->state().SelectedPath[Screen::Main] = f.path("LEDGraphDir.txt");
        // The reload takes its file from the state, so path and name are both set by hand; the
        // label is checked against the name.
        f.app->state().SelectedName[Screen::Main] = QStringLiteral("LEDGraphDir.txt");
        f.app->movingDirectoryClient().reloadFile();
        QCOMPARE(child<QLineEdit>(f, "Text1")->text(), QStringLiteral("X"));
        QCOMPARE(child<QLineEdit>(f, "Text3")->text(), QStringLiteral("40"));
        QCOMPARE(child<QLabel>(f, "SelectedFile")->text(), QStringLiteral("LEDGraphDir.txt"));
        f.app->movingDirectoryClient().setReminderShown(true);
        QVERIFY(!child<QWidget>(f, "Label7")->isHidden());
    }
};

QTEST_MAIN(TestMovingProgram)
#include "tst_movingprogram.moc"
