#include "AnimFixture.h"

#include "editor/DisplayBox.h"
#include "editor/DisplayBoxGrid.h"
#include "protocol/AnimSendPlan.h"
#include "screens/LumoraStatic.h"

#include <QAccessible>
#include <QCheckBox>

// The display chosen by a double-click on either screen's boxes: what both screens mark, what
// assistive tools read as selected, and what the next Send Animate addresses.
class TestChosenDisplay : public QObject
{
    Q_OBJECT

    // Both screens show all 128 boxes (8 columns), the static screen opened as the user
    // opens it.
    static void bothScreens(AnimFixture& f)
    {
        QTest::mouseClick(f.child<QWidget>(Controls::arrayName("Option1", 1)), Qt::LeftButton);
        f.press("StaticScreen");
        QVERIFY(f.app->statics().isVisible());
    }

    static DisplayBoxGrid& gridOn(AnimFixture& f, const QString& screen)
    {
        return screen == "static" ? f.app->staticGrid() : f.app->animGrid();
    }

    static void choose(AnimFixture& f, const QString& screen, int box)
    {
        QTest::mouseDClick(gridOn(f, screen).box(box), Qt::LeftButton);
    }

    // The boxes a grid shows black.
    static QList<int> blackBoxes(DisplayBoxGrid& grid)
    {
        QList<int> black;
        for (int k = 0; k < 128; ++k)
            if (Controls::colourOf(grid.box(k)) == Rgb::Black)
                black << k;
        return black;
    }

    static QList<int> selectedToAssistiveTools(DisplayBoxGrid& grid)
    {
        QList<int> selected;
        for (int k = 0; k < 128; ++k) {
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(grid.box(k));
            if (box && box->state().selected)
                selected << k;
        }
        return selected;
    }

    // Sends the animation of a loaded file; the address byte that went out.
    static int sendAnimate(AnimFixture& f)
    {
        if (f.caption("SelectedFile") != QStringLiteral("LEDAnimSend.txt")) {
            f.writeFile("LEDAnimSend.txt", animLines(35, "1000000"));
            f.load("LEDAnimSend.txt");
        }
        f.programMode();
        f.serial.clear();
        f.press("SendAnimate");
        const QByteArray bytes = f.serial.bytes();
        return bytes.size() == 39 ? int(std::uint8_t(bytes.at(1))) : -1;
    }

private slots:
    void chosenOnEachScreenInTurn_data()
    {
        QTest::addColumn<QStringList>("screens"); // where each double-click is
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<QList<int>>("animMarked");
        QTest::addColumn<QList<int>>("staticMarked");
        QTest::addColumn<int>("address");
        QTest::newRow("none chosen")
            << QStringList{} << QList<int>{} << QList<int>{0} << QList<int>{} << 129;
        QTest::newRow("animation 4, then static 9")
            << QStringList{"anim", "static"} << QList<int>{3, 8} << QList<int>{8} << QList<int>{8}
            << 137;
        QTest::newRow("static 9, then animation 4")
            << QStringList{"static", "anim"} << QList<int>{8, 3} << QList<int>{3} << QList<int>{3}
            << 132;
        QTest::newRow("static alone")
            << QStringList{"static"} << QList<int>{20} << QList<int>{20} << QList<int>{20} << 149;
        QTest::newRow("animation alone")
            << QStringList{"anim"} << QList<int>{99} << QList<int>{99} << QList<int>{99} << 228;
    }
    void chosenOnEachScreenInTurn()
    {
        QFETCH(QStringList, screens);
        QFETCH(QList<int>, boxes);
        QFETCH(QList<int>, animMarked);
        QFETCH(QList<int>, staticMarked);
        QFETCH(int, address);
        AnimFixture f;
        bothScreens(f);
        for (qsizetype i = 0; i < screens.size(); ++i)
            choose(f, screens.at(i), boxes.at(i));
        QCOMPARE(blackBoxes(f.app->animGrid()), animMarked);
        QCOMPARE(blackBoxes(f.app->staticGrid()), staticMarked);
        QCOMPARE(selectedToAssistiveTools(f.app->animGrid()), animMarked);
        QCOMPARE(selectedToAssistiveTools(f.app->staticGrid()), staticMarked);
        QCOMPARE(f.app->animGrid().markedBox(), animMarked.first());
        // Label9 names the display of the last send, not the one chosen.
        QCOMPARE(f.caption("Label9"), QStringLiteral("PIC 1"));
        QCOMPARE(sendAnimate(f), address);
        QCOMPARE(f.caption("Label9"), QStringLiteral("PIC %1").arg(address & 127));
        QCOMPARE(address & 127, animMarked.first() + 1);
    }

    // Displays 127 and 128 have no address of their own: the user is told once, on the
    // screen the display is chosen on, and nothing goes out until Send Animate, which sends
    // the bytes it always sent.
    void displaysWithoutAnAddressOfTheirOwn_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("display");
        QTest::addColumn<int>("address");
        for (const char* screen : {"anim", "static"}) {
            QTest::addRow("%s, display 126", screen) << screen << 126 << 254;
            QTest::addRow("%s, display 127", screen) << screen << 127 << 255;
            QTest::addRow("%s, display 128", screen) << screen << 128 << 128;
        }
    }
    void displaysWithoutAnAddressOfTheirOwn()
    {
        QFETCH(QString, screen);
        QFETCH(int, display);
        QFETCH(int, address);
        AnimFixture f;
        bothScreens(f);
        f.serial.clear();
        f.dialogs.clear();
        choose(f, screen, display - 1);
        // The same display chosen again: said once.
        choose(f, screen, display - 1);
        QVERIFY(f.serial.log.isEmpty());
        const QString note = sharedAddressNote(display);
        QCOMPARE(f.dialogs.texts(), note.isEmpty() ? QStringList{} : QStringList{note});
        if (!note.isEmpty()) {
            QCOMPARE(f.dialogs.boxes.first().icon, Icon::Information);
            QCOMPARE(f.dialogs.boxes.first().buttons, Buttons::Ok);
            QVERIFY(note.contains(QStringLiteral("\"Send to all\"")));
        }
        f.dialogs.clear();
        QCOMPARE(sendAnimate(f), address);
        QVERIFY(f.dialogs.texts().isEmpty());
        QCOMPARE(f.caption("Label9"), QStringLiteral("PIC %1").arg(address & 127));
        // Another display and back: said again, for the new choice.
        choose(f, screen, 4);
        choose(f, screen, display - 1);
        QCOMPARE(f.dialogs.texts(), note.isEmpty() ? QStringList{} : QStringList{note});
    }

    void theNotesSayWhatTheChainDoes()
    {
        QVERIFY(sharedAddressNote(1).isEmpty());
        QVERIFY(sharedAddressNote(126).isEmpty());
        QVERIFY(sharedAddressNote(127).contains(QStringLiteral("plays on every display")));
        QVERIFY(sharedAddressNote(128).contains(QStringLiteral("\"PIC 0\"")));
    }
};

QTEST_MAIN(TestChosenDisplay)
#include "tst_chosendisplay.moc"
