/*
 * Checks how the moving editor saves, reloads, renames and views its message files, mostly by
 * comparing exact bytes on disk. Each test works on a new fixture that holds the editor, a folder
 * for files, and recorders for dialogs, errors and opened files. The usual path is to select a
 * file, fill the document through the controls, click a button, then look at the file, the
 * recorded boxes and DataChanged. A finished save or load leaves DataChanged at 0, while a failed
 * or refused one leaves it raised.
 */
#include "MovingFixture.h"
#include "support/GridCells.h"

#include "editor/EditorFiles.h"
#include "moving/MovingGrid.h"
#include "moving/SaveBlock.h"
#include "widgets/Controls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

static const QString NoFileText =
    QStringLiteral("No File Selected Yet\r\nSelect one via DIR button");

class TestMovingFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<MovingFixture> f;

    // Looked up as a plain QWidget, so the same helper serves whatever kind of control has the
    // name.
    void click(const QString& name) { QTest::mouseClick(f->child<QWidget>(name), Qt::LeftButton); }
    void clickCell(int column, int row)
    {
        ::clickCell(f->moving->grid(), Grid::cellIndex(column, row));
    }
    // Moves e steps from where the slider stands, so it gives Save End e only when it starts at 0.
    // The marker stays hidden, since a key press does not run the Save End handling.
    void setEnd(int e)
    {
        // By the keyboard: Save End moves without its click handling.
        for (int i = 0; i < e; ++i)
            QTest::keyClick(f->child<QSlider>("Slider2"), Qt::Key_Right);
    }
    // An empty text sends no keys, so the call then just empties the box. Otherwise the text
    // arrives one character at a time, as from a user.
    void type(const QString& box, const QString& text)
    {
        auto* t = f->child<QLineEdit>(box);
        t->clear();
        QTest::keyClicks(t, text);
    }
    QString caption(const QString& name) { return f->child<QLabel>(name)->text(); }
    // Asks for the label's own hidden state, which does not depend on whether the window is on
    // screen.
    bool reminderShown() { return !f->child<QWidget>("Label7")->isHidden(); }

private slots:
    // The fixture is made anew for each data row, so files written by one row are not carried over
    // through it to the next.
    void init() { f = std::make_unique<MovingFixture>(); }
    void cleanup() { f.reset(); }

    void startCaptions()
    {
        const QList<std::tuple<QString, QString, QColor>> controls{
            {"SaveIt", "Save File", Rgb::Magenta},       {"LoadIt", "Reload File", Rgb::Cyan},
            {"RenameIt", "Rename File ", Rgb::Green},    {"ViewIt", "View File", Rgb::Green},
            {"SaveAs", "Creating new file ", Rgb::Cyan},
        };
        for (const auto& [name, text, colour] : controls) {
            QCOMPARE(f->child<QPushButton>(name)->text(), text);
            QCOMPARE(Controls::colourOf(f->child<QWidget>(name)), colour);
        }
        QCOMPARE(caption("Label14"), QStringLiteral("File Loaded:"));
        QCOMPARE(caption("SelectedFile"), QStringLiteral("No file selected yet"));
        QVERIFY(f->child<QLabel>("SelectedFile")->font().bold());
        QCOMPARE(caption("Label22"), QStringLiteral("New Name"));
        QVERIFY(f->child<QWidget>("Label22")->isHidden());
        QVERIFY(f->child<QWidget>("Text4")->isHidden());
    }

    void savedFileBytes()
    {
        f->select("LEDGraphTest.txt");
        clickCell(0, 0);
        clickCell(0, 6);
        for (int r = 0; r < 7; ++r)
            clickCell(1, r);
        setEnd(7);
        type("Text1", "Hi");
        type("Text2", QStringLiteral("\u00A35"));
        type("Text3", "7");
        click("SaveIt");
        // The header is total bytes and rate, each padded to three digits: 2 for Hi, 10 columns
        // and 2 for the post-text make 014. Column 0 has rows 0 and 6 lit, 128 + 64 + 1 = 193;
        // column 1 has all seven, 255. A column line holds the code, its binary form and its
        // index.
        QByteArray expected("014,007\r\nHi\r\n193\t; 11000001; 0\r\n255\t; 11111111; 1\r\n");
        // Save End 7 covers eight columns, which are filled up to two blocks of five. The last two
        // lines are therefore written although they lie beyond Save End.
        for (int i = 2; i < 10; ++i)
            expected += "128\t; 10000000; " + QByteArray::number(i) + "\r\n";
        // The literal is split because a hex escape takes in every hex digit that follows: \xA35
        // would be read as one number and not as the pound byte and a 5.
        expected += "\xA3"
                    "5\r\n";
        QCOMPARE(f->readFile("LEDGraphTest.txt"), expected);
        QCOMPARE(caption("Label1"), QStringLiteral("Graphic Bytes = 10"));
        QCOMPARE(caption("TotalBytes"), QStringLiteral("Total Bytes Used = 14"));
        QCOMPARE(f->state.DataChanged, 0);
        QVERIFY(!reminderShown());
        QVERIFY(f->dialogs.boxes.isEmpty());
        QVERIFY(f->errors.reports.isEmpty());
        QCOMPARE(f->state.ActionText, QString());
    }

    void emptyRateAndEmptyTexts()
    {
        f->select("LEDGraphEmpty.txt");
        type("Text3", "");
        setEnd(3);
        click("SaveIt");
        // An empty rate box is written as 025, not as the 30 the box starts with. The empty texts
        // still get their own lines, before and after the columns.
        QByteArray expected("005,025\r\n\r\n");
        for (int i = 0; i < 5; ++i)
            expected += "128\t; 10000000; " + QByteArray::number(i) + "\r\n";
        expected += "\r\n";
        QCOMPARE(f->readFile("LEDGraphEmpty.txt"), expected);
    }

    void saveStartAboveZeroWritesTheMarkedBlock()
    {
        // Save Start 33, Save End 39: two blocks from column 33, the three past column 39
        // written as blank columns; the header counts every column line written.
        f->select("LEDGraphEdge.txt");
        f->moving->grid().setColumn(33, dotsOfCode(255));
        f->moving->grid().setColumn(39, dotsOfCode(193));
        // Column 32 is lit just left of the block to catch a start that is one too early; the code
        // 193 would then not be at index 6 as required below.
        f->moving->grid().setColumn(32, dotsOfCode(255));
        f->child<QSlider>("Slider2")->setValue(39);
        // Save Start is set last because its change handling reads both sliders and places the
        // marker; setting Save End by program does not.
        f->child<QSlider>("Slider1")->setValue(33);
        QCOMPARE(f->moving->saveBlock().marker()->x(), 33 * LedGrid::Pitch);
        QCOMPARE(f->moving->saveBlock().marker()->width(), LedGrid::widthOf(10));
        click("SaveIt");
        const QByteArray file = f->readFile("LEDGraphEdge.txt");
        QVERIFY(file.startsWith("010,030\r\n\r\n255\t; 11111111; 0\r\n"));
        QVERIFY(file.contains("193\t; 11000001; 6\r\n"));
        QVERIFY(file.endsWith("128\t; 10000000; 9\r\n\r\n"));
        // The mark of tab, semicolon and blank occurs once in a column line and nowhere else in
        // this file, so counting it counts the columns.
        QCOMPARE(file.count("\t; "), 10);
    }

    void saveEndLeftHiddenStillSavesTheColumns()
    {
        // Save End moved by the keyboard leaves the marker hidden; the file must still hold
        // the columns that its header counts.
        f->select("LEDGraphKeys.txt");
        f->moving->grid().setColumn(0, dotsOfCode(255));
        setEnd(4);
        QVERIFY(!f->moving->saveBlock().markerShown());
        click("SaveIt");
        const QByteArray file = f->readFile("LEDGraphKeys.txt");
        QVERIFY(file.startsWith("005,030\r\n\r\n255\t; 11111111; 0\r\n"));
        QCOMPARE(file.count("\t; "), 5);
    }

    void nothingToSave()
    {
        f->select("LEDGraphNone.txt");
        f->writeFile("LEDGraphNone.txt", "old");
        // One lit cell is not enough to save: both save sliders are at 0 and both texts are empty.
        // The click is there to show the marker and raise the flag.
        clickCell(2, 2);
        QVERIFY(reminderShown());
        click("SaveIt");
        // The recount still ran before the refusal, and it counted one block because the click had
        // brought the marker up.
        QCOMPARE(caption("Label1"), QStringLiteral("Graphic Bytes = 5"));
        QCOMPARE(f->dialogs.events, QStringList({"beep", "box"}));
        QCOMPARE(f->dialogs.lastText(), QStringLiteral("Nothing to save!"));
        QCOMPARE(f->dialogs.boxes.last().icon, Icon::Exclamation);
        QCOMPARE(f->readFile("LEDGraphNone.txt"), QByteArray("old"));
        // Refusing to save an empty message clears the flag and the reminder as a save does,
        // though the file keeps its old content.
        QCOMPARE(f->state.DataChanged, 0);
        QVERIFY(!reminderShown());
    }

    void noFileMessage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("save") << "SaveIt";
        QTest::newRow("reload") << "LoadIt";
        QTest::newRow("rename") << "RenameIt";
        QTest::newRow("view") << "ViewIt";
    }
    void noFileMessage()
    {
        QFETCH(QString, button);
        type("Text1", "keep?");
        // Set by hand to make the starting value plain; the check below then shows that a click
        // without a file leaves it alone.
        f->state.DataChanged = 1;
        click(button);
        QCOMPARE(f->dialogs.events, QStringList({"beep", "box"}));
        QCOMPARE(f->dialogs.lastText(), NoFileText);
        QCOMPARE(f->dialogs.boxes.last().icon, Icon::Information);
        QCOMPARE(f->state.DataChanged, 1);
        // Only Reload File has emptied the text lines first.
        QCOMPARE(f->moving->preText().isEmpty(), button == "LoadIt");
        // Rename File must not go on to its second state, where it asks for a name, when there is
        // no file to start from.
        QCOMPARE(f->child<QPushButton>("RenameIt")->text(), QStringLiteral("Rename File "));
        QVERIFY(f->editor.opened.isEmpty());
    }

    void roundTrip()
    {
        f->select("LEDGraphTrip.txt");
        // The first seven form a diagonal from column 0, row 0 to column 6, row 6. Cell 100 is 14
        // * 7 + 2, in column 14, the last column of the saved block.
        const QList<int> lit{0, 8, 16, 24, 32, 40, 48, 69, 75, 100};
        for (int i : lit)
            ::clickCell(f->moving->grid(), i);
        // Thirteen columns, rounded up to 15, so column 14 is written although Save End is only
        // 12.
        setEnd(12);
        type("Text1", "Pre text");
        type("Text2", "after");
        type("Text3", "45");
        click("SaveIt");
        click("ClearIt");
        // Clearing keeps the rate, so it is changed by hand. Only then does finding 45 after the
        // reload prove that it came from the file.
        type("Text3", "99");
        QCOMPARE(f->moving->grid().codeOf(0), std::uint8_t(128));

        f->state.SelectedName[Screen::Main] = QStringLiteral("LEDGraphTrip.txt");
        click("LoadIt");
        for (int i = 0; i < Grid::Cells; ++i)
            QCOMPARE(f->moving->grid().isLit(i), lit.contains(i));
        QCOMPARE(f->moving->preText(), QStringLiteral("Pre text"));
        QCOMPARE(f->moving->postText(), QStringLiteral("after"));
        QCOMPARE(f->moving->rateText(), QStringLiteral("45"));
        QCOMPARE(caption("SelectedFile"), QStringLiteral("LEDGraphTrip.txt"));
        // 15 columns read: Save End 13, the marker three blocks wide.
        QCOMPARE(f->moving->saveBlock().saveStart(), 0);
        // After a reload Save End is the number of column lines less 2, here 15 - 2 = 13, and not
        // the 12 that was set before saving.
        QCOMPARE(f->moving->saveBlock().saveEnd(), 13);
        QVERIFY(f->moving->saveBlock().markerShown());
        QCOMPARE(f->moving->saveBlock().marker()->width(), LedGrid::widthOf(15));
        // 8 bytes for the pre-text, 15 columns and 5 bytes for the post-text.
        QCOMPARE(caption("TotalBytes"), QStringLiteral("Total Bytes Used = 28"));
        QCOMPARE(f->state.DataChanged, 0);
        QVERIFY(!reminderShown());

        // Saved again unchanged, the file keeps its bytes.
        const QByteArray first = f->readFile("LEDGraphTrip.txt");
        // Save End is now 13 instead of 12, but 14 columns round up to the same 15, so the file
        // does not grow when it is loaded and saved repeatedly.
        click("SaveIt");
        QCOMPARE(f->readFile("LEDGraphTrip.txt"), first);
    }

    void reload_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("pre");
        QTest::addColumn<QString>("post");
        QTest::addColumn<QString>("rate");
        // The rows follow one rule: column lines less 2, but never below 0 nor above 39. Ten lines
        // give 8, one line gives 0, and 45 lines give 39.
        QTest::addColumn<int>("saveEnd");
        QTest::addColumn<int>("litColumn0"); // code of column 0 after the reload
        QTest::newRow("ten columns: Save End 8")
            << QByteArray("010,030\r\n\r\n" + QByteArray("255\t; 11111111; 0\r\n").repeated(10) +
                          "\r\n")
            << ""
            << ""
            << "30" << 8 << 255;
        // The text boxes are filled by the order of the texts that are not empty, not by their
        // line in the file, so abc ends up in the first box.
        QTest::newRow("empty pre-text line: post-text goes to the pre-text box")
            << QByteArray("003,030\r\n\r\nabc\r\n") << "abc"
            << ""
            << "30" << 0 << 128;
        // The first line is taken as a header only if it looks like one. Here it becomes the
        // pre-text, and the rate keeps the 30 it had.
        QTest::newRow("no header: first line is content")
            << QByteArray("Hello\r\n193\t; 11000001; 0\r\nBye\r\n") << "Hello"
            << "Bye"
            << "30" << 0 << 193;
        QTest::newRow("lone LF endings") << QByteArray("002,040\nA\n129\t; 10000001; 0\nB\n") << "A"
                                         << "B"
                                         << "40" << 0 << 129;
        QTest::newRow("a later text line replaces the post-text")
            << QByteArray("001,012\r\nA\r\nB\r\nC\r\n") << "A"
            << "C"
            << "12" << 0 << 128;
        QTest::newRow("header rate read as a plain number") << QByteArray("001,007\r\nA\r\n") << "A"
                                                            << ""
                                                            << "7" << 0 << 128;
        // QLineEdit cuts text at 32767 characters by default, so a line of 40000 shows whether the
        // box was given more room.
        QTest::newRow("a pre-text past the text box's usual limit is kept whole")
            << QByteArray("001,030\r\n" + QByteArray(40000, 'x') + "\r\n") << QString(40000, u'x')
            << ""
            << "30" << 0 << 128;
        QTest::newRow("one column line keeps Save End at 0")
            << QByteArray("006,030\r\n\r\n255\t; 11111111; 0\r\n\r\n") << ""
            << ""
            << "30" << 0 << 255;
        QTest::newRow("forty-five column lines stay inside the grid")
            << QByteArray("045,030\r\n\r\n" + QByteArray("193\t; 11000001; 0\r\n").repeated(45) +
                          "\r\n")
            << ""
            << ""
            << "30" << 39 << 193;
    }
    void reload()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, pre);
        QFETCH(QString, post);
        QFETCH(QString, rate);
        QFETCH(int, saveEnd);
        QFETCH(int, litColumn0);
        // Leaves an old text and a raised flag behind, so the rows with an empty post-text prove
        // that reloading empties the box, and the final 0 proves that it clears the flag.
        type("Text2", "old post");
        f->writeFile("LEDGraphR.txt", file);
        f->select("LEDGraphR.txt");
        click("LoadIt");
        QCOMPARE(f->moving->preText(), pre);
        QCOMPARE(f->moving->postText(), post);
        QCOMPARE(f->moving->rateText(), rate);
        QCOMPARE(f->moving->saveBlock().saveStart(), 0);
        QCOMPARE(f->moving->saveBlock().saveEnd(), saveEnd);
        QCOMPARE(int(f->moving->grid().codeOf(0)), litColumn0);
        QCOMPARE(f->state.DataChanged, 0);
        QVERIFY(f->errors.reports.isEmpty());
    }

    // A file far larger than any message, or holding bytes no message holds, is loaded only
    // when the user says Yes; No keeps the document as it was.
    void notAMessageFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("question"); // part of it; empty: nothing is asked
        QByteArray binary;
        // A fixed seed gives the same 4096 bytes on every run, so a failure can be repeated. The
        // unsigned type makes the multiplication wrap in a defined way.
        quint32 x = 12345;
        for (int i = 0; i < 4096; ++i) {
            x = x * 1103515245u + 12345u;
            // The top byte is taken because the low bits of such a generator repeat after a short
            // cycle.
            binary.append(char(x >> 24));
        }
        // 9 bytes of header with its line end, 70000 letters and 2 bytes of line end make the
        // 70011 that the question must name.
        QTest::newRow("a 70,011-byte file")
            << QByteArray("001,030\r\n" + QByteArray(70000, 'x') + "\r\n")
            << "This file is 70011 bytes long";
        QTest::newRow("NUL in the pre-text")
            << QByteArray("003,030\r\nA") + '\0' + "B\r\n"
            << "Line 2 of this file holds the control code 0 at character 2";
        // The literal is split after \x1b so that the zeros of the binary text are not read as
        // part of the escape. The code expected in the question is 0x1b = 27.
        QTest::newRow("escape in a column line") << QByteArray("001,030\r\nA\r\n193\t; 1\x1b"
                                                               "000001; 0\r\n")
                                                 << "control code 27";
        QTest::newRow("random bytes") << binary << "control code";
        // Header and first characters take 12 bytes and the line end 2, so the filling is 65536 -
        // 14. This is the largest size shown to load without a question, and tab and pound sign
        // raise none either.
        QTest::newRow("tab, pound sign, 64 KiB exactly: a message file")
            << QByteArray("002,030\r\nA\t\xA3") + QByteArray(65536 - 14, 'y') + "\r\n"
            << "";
    }
    void notAMessageFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, question);
        // No comes first, then Yes on the same fixture. Text, flag and recorded boxes are
        // therefore set again at the top of each pass.
        for (Answer answer : {Answer::No, Answer::Yes}) {
            f->dialogs.clear();
            f->moving->setPreText(QStringLiteral("KEEP"));
            f->moving->setDataChanged(true);
            f->writeFile("LEDGraphOdd.txt", file);
            f->select("LEDGraphOdd.txt");
            // The answer has to be in place before the click, because the box is answered while
            // the click is being handled. It is set after clear so that it is still there.
            f->dialogs.answers = {answer};
            click("LoadIt");
            if (question.isEmpty()) {
                QCOMPARE(f->dialogs.boxes.size(), 0);
                QCOMPARE(f->state.DataChanged, 0);
                // With no question there is no answer to vary, so a second pass would only repeat
                // the first.
                break;
            }
            // Only the first box is the question; the check leaves room for further messages once
            // the user has said Yes.
            QVERIFY(f->dialogs.boxes.size() >= 1);
            const FakeDialogs::Box& box = f->dialogs.boxes.first();
            QVERIFY2(box.text.contains(question), qPrintable(box.text));
            QVERIFY(box.text.startsWith(f->path("LEDGraphOdd.txt") + "\r\n"));
            QVERIFY(box.text.endsWith(QStringLiteral("Load it anyway?\r\n(No keeps what the "
                                                     "screen shows now.)")));
            QCOMPARE(box.buttons, Buttons::YesNo);
            QCOMPARE(box.icon, Icon::Exclamation);
            QCOMPARE(f->dialogs.events.first(), QStringLiteral("beep"));
            // Answering No is reported through reloadDeclined and not as an error, so the error
            // list stays empty for both answers.
            QCOMPARE(f->part->files().reloadDeclined(), answer == Answer::No);
            if (answer == Answer::No) {
                QCOMPARE(f->moving->preText(), QStringLiteral("KEEP"));
                QCOMPARE(f->state.DataChanged, 1);
            } else {
                QVERIFY(f->moving->preText() != QStringLiteral("KEEP"));
                QCOMPARE(f->state.DataChanged, 0);
            }
            QVERIFY(f->errors.reports.isEmpty());
        }
    }

    void reloadOfMoreThanFortyColumnsSaysSo()
    {
        f->writeFile("LEDGraphBig.txt", "045,030\r\n\r\n" +
                                            QByteArray("193\t; 11000001; 0\r\n").repeated(45) +
                                            "\r\n");
        f->select("LEDGraphBig.txt");
        click("LoadIt");
        QCOMPARE(f->dialogs.boxes.size(), 1);
        QVERIFY(f->dialogs.lastText().contains(QStringLiteral("45 graphics columns")));
        // The fortieth line fills the last column, 39. The other five have no column to go to,
        // which is what the message is about.
        QCOMPARE(int(f->moving->grid().codeOf(39)), 193);
    }

    void reloadOfAnEmptyFileOnlyEmptiesTheTexts()
    {
        f->moving->grid().setColumn(4, dotsOfCode(255));
        f->child<QSlider>("Slider2")->setValue(9);
        type("Text1", "a");
        type("Text2", "b");
        f->writeFile("LEDGraphZero.txt", QByteArray());
        f->select("LEDGraphZero.txt");
        click("LoadIt");
        QCOMPARE(f->moving->preText(), QString());
        QCOMPARE(f->moving->postText(), QString());
        // Save End, the grid and the rate keep their values because an empty file ends the reload
        // before any of them is set.
        QCOMPARE(f->moving->saveBlock().saveEnd(), 9);
        QCOMPARE(int(f->moving->grid().codeOf(4)), 255);
        QCOMPARE(f->moving->rateText(), QStringLiteral("30"));
        // Ended early: DataChanged is what emptying the boxes left.
        QCOMPARE(f->state.DataChanged, 1);
    }

    void reloadFailureKeepsTheDocument()
    {
        type("Text1", "mine");
        // No file of this name was written, so reading fails. The number 53 is what this suite
        // expects for a missing file, and viewFile relies on it too.
        f->select("LEDGraphGone.txt");
        click("LoadIt");
        QCOMPARE(f->errors.reports.size(), 1);
        QCOMPARE(f->errors.reports.at(0).error.number, 53);
        QCOMPARE(f->errors.reports.at(0).actionText, f->path("LEDGraphGone.txt"));
        // The text survives a file that cannot be read, unlike a click with no file selected,
        // which empties the text lines first.
        QCOMPARE(f->moving->preText(), QStringLiteral("mine"));
        QCOMPARE(f->state.DataChanged, 1);
        // The path is kept in the report, while the shared ActionText is empty again afterwards,
        // so it cannot be attached to a later error.
        QCOMPARE(f->state.ActionText, QString());
    }

    void saveFailureIsReportedAndKeepsTheDocument()
    {
        // The path is set directly so that it can point into a folder the test does not create.
        // The error number differs from that of a missing file.
        f->state.SelectedPath[Screen::Main] = f->path("gone/LEDGraphX.txt");
        type("Text1", "mine");
        setEnd(5);
        click("SaveIt");
        QCOMPARE(f->errors.reports.size(), 1);
        QCOMPARE(f->errors.reports.at(0).error.number, 76);
        QCOMPARE(f->errors.reports.at(0).actionText, f->path("gone/LEDGraphX.txt"));
        QCOMPARE(f->moving->preText(), QStringLiteral("mine"));
        QCOMPARE(f->state.DataChanged, 1);
        QVERIFY(reminderShown());
    }

    void unsavableTextIsNotSaved_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("euro sign in the post-text")
            << "Text2" << QStringLiteral("5 \u20AC")
            << QStringLiteral("The post-text holds the character \"\u20AC\"");
        QTest::newRow("pasted line break in the pre-text")
            << "Text1"
            << "two\nlines" << QStringLiteral("The pre-text holds a line break");
    }
    void unsavableTextIsNotSaved()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        f->select("LEDGraphBad.txt");
        f->writeFile("LEDGraphBad.txt", "old");
        // Gives the document columns to write, so that the text is the sole reason for the
        // refusal.
        setEnd(5);
        // Set as a paste would: nothing is filtered while typing.
        f->child<QLineEdit>(box)->setText(text);
        click("SaveIt");
        // The text is checked before the file is opened for writing; otherwise the old content
        // would already be gone.
        QCOMPARE(f->readFile("LEDGraphBad.txt"), QByteArray("old"));
        QCOMPARE(f->dialogs.boxes.size(), 1);
        QCOMPARE(f->dialogs.boxes.at(0).icon, Icon::Exclamation);
        QVERIFY(f->dialogs.lastText().startsWith(message));
        QVERIFY(f->dialogs.lastText().endsWith(
            QStringLiteral("Change it, then save again. The file was not changed.")));
        QCOMPARE(f->child<QLineEdit>(box)->text(), text);
        QCOMPARE(f->state.DataChanged, 1);
    }

    // The file cannot tell such a text line from a column line; it is saved as typed, and the
    // user is told how it will read back.
    void textThatReadsBackAsAColumnIsSavedWithAWarning()
    {
        f->select("LEDGraphBalloons.txt");
        setEnd(3);
        // A column line also begins with its code, so a reload would take the leading 200 as a
        // column and not as text.
        f->child<QLineEdit>("Text1")->setText(QStringLiteral("200 balloons"));
        click("SaveIt");
        QVERIFY(f->readFile("LEDGraphBalloons.txt").contains("\r\n200 balloons\r\n"));
        QCOMPARE(f->dialogs.boxes.size(), 1);
        QCOMPARE(f->dialogs.boxes.at(0).icon, Icon::Exclamation);
        QVERIFY(f->dialogs.lastText().startsWith(
            QStringLiteral("The pre-text begins with the number 200. When this file is reloaded")));
        // The warning does not stop the save: the file is written and the flag is cleared, unlike
        // the refusals tested above.
        QCOMPARE(f->state.DataChanged, 0);
    }

    void renameTwoStates()
    {
        f->select("LEDGraphOld.txt");
        f->writeFile("LEDGraphOld.txt", "old");
        setEnd(5);
        auto* rename = f->child<QPushButton>("RenameIt");
        auto* text4 = f->child<QLineEdit>("Text4");
        // The first click only opens the name box with the current name in it. Nothing is written
        // until the same button is clicked again under its second caption.
        click("RenameIt");
        QCOMPARE(rename->text(), QStringLiteral("Save New File"));
        QVERIFY(!text4->isHidden());
        QVERIFY(!f->child<QWidget>("Label22")->isHidden());
        QCOMPARE(text4->text(), QStringLiteral("LEDGraphOld.txt"));

        text4->clear();
        click("RenameIt");
        QCOMPARE(f->dialogs.lastText(),
                 QStringLiteral("You must enter a file name into the allocated text box"));
        QCOMPARE(f->dialogs.boxes.last().icon, Icon::Exclamation);
        // A refused name leaves the button in its second state, so the user can type another name
        // straight away.
        QCOMPARE(rename->text(), QStringLiteral("Save New File"));

        QTest::keyClicks(text4, "LEDGraphNew.txt");
        click("RenameIt");
        QCOMPARE(f->state.SelectedPath[Screen::Main], f->path("LEDGraphNew.txt"));
        QCOMPARE(caption("SelectedFile"), QStringLiteral("LEDGraphNew.txt"));
        // Save End 5 covers six columns, written as ten, and there is no text, hence 010.
        QVERIFY(f->readFile("LEDGraphNew.txt").startsWith("010,030\r\n"));
        // Despite the caption, the document is written to a second file and the first one stays as
        // it was.
        QCOMPARE(f->readFile("LEDGraphOld.txt"), QByteArray("old"));
        QCOMPARE(rename->text(), QStringLiteral("Rename File "));
        QVERIFY(text4->isHidden());
        // SelectedName is kept, so the next first click proposes the directory screen's name.
        click("RenameIt");
        QCOMPARE(text4->text(), QStringLiteral("LEDGraphOld.txt"));
    }

    void fileNameIsShownAsItIs()
    {
        // A name that looks like markup is still shown character for character.
        f->writeFile("LEDGraphTag.txt", "001,030\r\nA\r\n");
        f->select("LEDGraphTag.txt");
        const QString name = QStringLiteral("LEDGraph<i>Tag</i>.txt");
        // The shown name and the path are separate: the file is read through the path, so this
        // name need not exist on disk.
        f->state.SelectedName[Screen::Main] = name;
        click("LoadIt");
        auto* label = f->child<QLabel>("SelectedFile");
        QCOMPARE(label->text(), name);
        // text() returns the raw string even when a label draws it as markup. Only the width tells
        // them apart, since drawn markup would leave out the tags and be narrower.
        QVERIFY(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(name));
    }

    void renameRefusesAPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("slash") << "../LEDGraphEscape.txt";
        QTest::newRow("backslash") << "sub\\LEDGraphX.txt";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("blanks only") << "   ";
    }
    void renameRefusesAPath()
    {
        QFETCH(QString, name);
        f->select("LEDGraphOld.txt");
        // With columns to save, an accepted name would create a file, so finding none at the end
        // proves the refusal.
        setEnd(5);
        click("RenameIt");
        auto* text4 = f->child<QLineEdit>("Text4");
        text4->setText(name);
        click("RenameIt");
        QCOMPARE(f->dialogs.boxes.size(), 1);
        QCOMPARE(f->dialogs.boxes.at(0).icon, Icon::Exclamation);
        QCOMPARE(f->state.SelectedPath[Screen::Main], f->path("LEDGraphOld.txt"));
        QCOMPARE(f->child<QPushButton>("RenameIt")->text(), QStringLiteral("Save New File"));
        QDir parent(f->dir.path());
        parent.cdUp();
        // The first row would land in the parent folder, which the listing of the fixture's own
        // folder cannot show, so it is looked for separately.
        QVERIFY(!QFile::exists(parent.filePath("LEDGraphEscape.txt")));
        QCOMPARE(QDir(f->dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    }

    void renameWithNothingToSaveCreatesNoFile()
    {
        f->select("LEDGraphOld.txt");
        click("RenameIt");
        f->child<QLineEdit>("Text4")->setText("LEDGraphNew.txt");
        click("RenameIt");
        // The new path is taken over before the save is tried, so it stays selected even though no
        // file comes of it.
        QCOMPARE(f->state.SelectedPath[Screen::Main], f->path("LEDGraphNew.txt"));
        QCOMPARE(f->dialogs.lastText(), QStringLiteral("Nothing to save!"));
        QVERIFY(!QFile::exists(f->path("LEDGraphNew.txt")));
    }

    void viewFile()
    {
        f->writeFile("LEDGraph my file.txt", "x");
        f->select("LEDGraph my file.txt");
        click("ViewIt");
        // A name with blanks must reach the editor as one whole path, not split into several.
        QCOMPARE(f->editor.opened, QStringList{f->path("LEDGraph my file.txt")});
        QVERIFY(f->errors.reports.isEmpty());
        QCOMPARE(f->state.ActionText, QString());

        // The file still exists, so this failure is that of the editor and not of the file.
        f->editor.fail = true;
        click("ViewIt");
        QCOMPARE(f->errors.reports.size(), 1);
        QCOMPARE(f->errors.reports.at(0).actionText, f->path("LEDGraph my file.txt"));

        f->select("LEDGraphMissing.txt");
        click("ViewIt");
        QCOMPARE(f->errors.reports.size(), 2);
        // The editor is still set to fail here, so the number shows that the missing file is what
        // gets reported.
        QCOMPARE(f->errors.reports.at(1).error.number, 53);
    }

    void creatingNewFile()
    {
        click("SaveAs");
        QCOMPARE(f->dialogs.boxes.size(), 1);
        QCOMPARE(f->dialogs.boxes.at(0).icon, Icon::Information);
        QCOMPARE(f->dialogs.lastText(),
                 QStringLiteral("Open DIR and create a blank file, save it as a blank.\r\n"
                                "Then load into this screen via the Load button\r\n"
                                "and create graphics and/or text, then save via Save button"));
    }

    void insertSliderClickFocusesSave()
    {
        // A widget can have the keyboard focus only in an active window, so the window is
        // activated before the click.
        f->window.activateWindow();
        auto* s3 = f->child<QSlider>("Slider3");
        QTest::mouseClick(s3, Qt::LeftButton, {}, QPoint(s3->width() - 2, s3->height() / 2));
        // Activation is answered by the window system at its own pace, so the check is repeated
        // for a while instead of being made once.
        QTRY_VERIFY(f->child<QWidget>("SaveIt")->hasFocus());
    }
};

QTEST_MAIN(TestMovingFiles)
#include "tst_movingfiles.moc"
