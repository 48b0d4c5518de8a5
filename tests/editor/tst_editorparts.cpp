/*
 * Tests the parts an editor screen is put together from: the LED grid, the byte a character is
 * sent as, and the row of file buttons. The grid and the byte functions are tested alone. The file
 * buttons run in a real window on fake services, with a document that logs what it is asked and
 * answers as the test has set it. Button clicks and directory calls both reach that document, and
 * the selected path in the shared state decides whether they get that far.
 */
#include "support/FakeDirectory.h"
#include "support/FakeServices.h"
#include "support/FindControl.h"
#include "support/GridCells.h"

#include "anim/AnimSend.h"
#include "app/AppState.h"
#include "app/Services.h"
#include "editor/EditorContext.h"
#include "editor/EditorFiles.h"
#include "editor/EditorWindow.h"
#include "editor/LedGrid.h"
#include "files/DirectoryClient.h"
#include "link/ModePanel.h"
#include "protocol/DisplayByte.h"
#include "protocol/OrvexSerial.h"
#include "widgets/Controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(LedGridShape)

namespace {

// Records what the file buttons ask of the document, and answers as told.
class RecordingDocument : public EditorDocument
{
public:
    SaveResult save(const QString& path) override
    {
        log << QStringLiteral("save ") + path;
        return saveResult;
    }
    bool reload(const QString& path) override
    {
        log << QStringLiteral("reload ") + path;
        return loads;
    }
    void reloadStarting(bool fileSelected) override
    {
        log << QStringLiteral("reload starting, file %1").arg(fileSelected ? "yes" : "no");
    }
    void viewStarting() override { log << QStringLiteral("view starting"); }
    void setReminderShown(bool shown) override
    {
        log << QStringLiteral("reminder %1").arg(shown ? "shown" : "hidden");
    }
    QStringList log;
    SaveResult saveResult = SaveResult::Saved;
    bool loads = true;
};

// One editor's file buttons on the animation screen's number, on fakes.
struct FilesFixture : FakeServices
{
    FakeDirectory directory;
    EditorWindow window{QStringLiteral("LumoraAnim"), QStringLiteral("Lumora Animation 03JUN06")};
    OrvexSerial* serialComponent = new OrvexSerial(state, services, &window);
    ModePanel* panel = new ModePanel(Screen::Animation, &AnimSend::makeButton, &window);
    EditorContext context{Screen::Animation, state,    services, window, *panel,
                          *serialComponent,  directory};
    RecordingDocument document;
    EditorFiles* files =
        new EditorFiles(context, document, QStringLiteral("File Name:"), true, &window);

    FilesFixture()
    {
        // The buttons need a place in the visible window, as the tests click them and ask whether
        // fields are visible.
        window.editorArea()->addWidget(files);
        directory.folder = dir.path();
        window.show();
    }
    // Sets the state directly, as if a file had been chosen; it neither creates the file nor
    // touches the label that shows its name.
    void select(const QString& name)
    {
        state.SelectedPath[Screen::Animation] = dir.filePath(name);
        state.SelectedName[Screen::Animation] = name;
    }
    template <typename T> T* child(const char* name)
    {
        return findControl<T>(window, QLatin1String(name));
    }
    void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
};

const QString NoFileMessage = QStringLiteral("No File Selected Yet\r\nSelect one via DIR button");

} // namespace

class TestEditorParts : public QObject
{
    Q_OBJECT
private slots:
    void gridShape_data()
    {
        QTest::addColumn<LedGridShape>("shape");
        QTest::addColumn<int>("cells");
        QTest::addColumn<bool>("lit");
        QTest::addColumn<int>("column5Left");
        // The main screen: 40 columns side by side, all unlit.
        QTest::newRow("moving message")
            << LedGridShape{40, 0, 0, false} << 280 << false << 5 * LedGrid::Pitch;
        // The animation screen: seven frames and the Test Frame of five columns, all lit;
        // column 5 is the first of Frame 2, one frame gap to the right.
        QTest::newRow("animation frames")
            << LedGridShape{40, 5, 10, true} << 280 << true << 5 * LedGrid::Pitch + 10;
    }

    void gridShape()
    {
        QFETCH(LedGridShape, shape);
        QFETCH(int, cells);
        QFETCH(bool, lit);
        QFETCH(int, column5Left);
        LedGrid grid(shape);
        QCOMPARE(grid.cellCount(), cells);
        QCOMPARE(grid.objectName(), QStringLiteral("Column1"));
        QCOMPARE(grid.columnX(5), column5Left);
        // The width ends with the last cell and not with a full pitch, so no empty strip follows
        // it.
        QCOMPARE(grid.width(), grid.columnX(shape.columns - 1) + LedGrid::CellSize);
        // grab() paints the widget into an image without showing it. The pixels are compared as
        // well as the stored state, so a cell that is painted wrongly is noticed.
        const QImage painted = grid.grab().toImage();
        for (int i = 0; i < cells; ++i) {
            const QRect cell = grid.cellRect(i);
            QCOMPARE(grid.isLit(i), lit);
            QCOMPARE(grid.colourOf(i), lit ? Rgb::Lit : Rgb::Unlit);
            QCOMPARE(painted.pixelColor(cell.center()), lit ? Rgb::Lit : Rgb::Unlit);
            // Cell 35f + 7c + r is row r of column c of frame area f.
            QCOMPARE(cell.x(), grid.columnX(i / 7));
            QCOMPARE(cell.y(), (i % 7) * LedGrid::Pitch);
            QCOMPARE(cell.size(), QSize(LedGrid::CellSize, LedGrid::CellSize));
            // Position to index must undo index to position, or a click would reach another cell.
            QCOMPARE(grid.cellAt(cell.center()), i);
        }
        // Cell 36: Frame 2, its left column, the second row.
        QCOMPARE(grid.cellRect(36).x(), grid.columnX(5));
        QCOMPARE(grid.cellRect(36).y(), LedGrid::Pitch);
    }

    void aClickOnACellReportsItsIndex()
    {
        LedGrid grid(LedGridShape{40, 5, 10, true});
        grid.show();
        QSignalSpy clicked(&grid, &LedGrid::cellClicked);
        // The last cell: 279 = 39 * 7 + 6, so column 39, row 6.
        clickCell(grid, 279);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 279);
        // What the click does is the editor's handler; the grid changes nothing itself.
        QVERIFY(grid.isLit(279));
        grid.toggle(279);
        QVERIFY(!grid.isLit(279));
        QCOMPARE(grid.colourOf(279), Rgb::Unlit);
        // The stored colour and the painted one are checked apart, since a toggle must also
        // repaint the cell.
        QCOMPARE(paintedColour(grid, 279), Rgb::Unlit);
        // The accessible name counts from zero, as the index does.
        QCOMPARE(accessibleCellName(grid, 279), QStringLiteral("column 39, row 6, unlit"));
    }

    // The byte is the Latin-1 code, with one exception: the pound sign goes out as 126, the same
    // byte as the tilde. The last row has no byte, so its -1 is a filler that is not compared.
    void displayByte_data()
    {
        QTest::addColumn<QChar>("character");
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("byte");
        QTest::newRow("letter") << QChar(u'A') << true << 65;
        QTest::newRow("pound sign sent as 126") << QChar(char16_t(163)) << true << 126;
        QTest::newRow("tilde") << QChar(u'~') << true << 126;
        QTest::newRow("Latin-1 letter") << QChar(char16_t(233)) << true << 233;
        QTest::newRow("last Latin-1 code") << QChar(char16_t(255)) << true << 255;
        QTest::newRow("euro sign, beyond Latin-1") << QChar(char16_t(0x20AC)) << false << -1;
    }

    void displayByte()
    {
        QFETCH(QChar, character);
        QFETCH(bool, held);
        QFETCH(int, byte);
        QCOMPARE(hasDisplayByte(character), held);
        if (held)
            QCOMPARE(int(::displayByte(character)), byte);
        const QString text = QStringLiteral("ab") + character;
        // "ab" has bytes, so the search must pass over it and find the last character. A null
        // QChar means that nothing was found.
        QCOMPARE(firstWithoutDisplayByte(text), held ? QChar() : character);
    }

    void filesWorkOnTheirOwnScreen()
    {
        FilesFixture f;
        // Building the file buttons is enough to register them with the directory as the client of
        // this screen.
        QCOMPARE(f.directory.clientScreen, std::optional(Screen::Animation));
        QCOMPARE(f.directory.client, static_cast<DirectoryClient*>(f.files));
        QCOMPARE(f.child<QLabel>("Label14")->text(), QStringLiteral("File Name:"));
        QVERIFY(f.child<QLabel>("Label14")->font().bold());
        QCOMPARE(f.child<QLabel>("SelectedFile")->text(), QStringLiteral("No file selected yet"));

        // A file chosen for another screen is not this screen's file.
        f.state.SelectedPath[Screen::Main] = f.dir.filePath(QStringLiteral("LEDGraphA.txt"));
        for (const char* button : {"SaveIt", "LoadIt", "RenameIt", "ViewIt"}) {
            // Clearing first makes each button answer for itself: one message and one beep.
            f.dialogs.clear();
            f.click(button);
            QCOMPARE(f.dialogs.texts(), QStringList{NoFileMessage});
            QCOMPARE(f.dialogs.beeps, 1);
        }
        // Load and view tell the document that they are starting even without a file, whereas save
        // and rename stop before it hears of them. The absence of "save" and "reload" shows that
        // no work was tried.
        QCOMPARE(f.document.log, (QStringList{"reload starting, file no", "view starting"}));
        QVERIFY(f.editor.opened.isEmpty());

        f.document.log.clear();
        f.select(QStringLiteral("LEDAnimWave.txt"));
        const QString path = f.dir.filePath(QStringLiteral("LEDAnimWave.txt"));
        f.click("SaveIt");
        f.click("LoadIt");
        // The notice comes before the reload itself, so the document can get ready while its old
        // contents are still there.
        QCOMPARE(f.document.log,
                 (QStringList{"save " + path, "reload starting, file yes", "reload " + path}));
        QCOMPARE(f.child<QLabel>("SelectedFile")->text(), QStringLiteral("LEDAnimWave.txt"));
    }

    void reloadTellsTheDirectoryWhetherItLoaded()
    {
        FilesFixture f;
        f.select(QStringLiteral("LEDAnimWave.txt"));
        // Called as the directory would call it, not by a button. True needs both a selected path
        // and a document that loads it, and the next two checks take these away one after the
        // other.
        QVERIFY(f.directory.client->reloadFile());
        f.document.loads = false;
        QVERIFY(!f.directory.client->reloadFile());
        f.state.SelectedPath[Screen::Animation] = NoFileSelectedYet;
        QVERIFY(!f.directory.client->reloadFile());
        f.directory.client->setReminderShown(false);
        QCOMPARE(f.document.log.last(), QStringLiteral("reminder hidden"));
    }

    void renameSavesUnderTheNewName()
    {
        FilesFixture f;
        f.select(QStringLiteral("LEDAnimWave.txt"));
        auto* rename = f.child<QPushButton>("RenameIt");
        auto* text4 = f.child<QLineEdit>("Text4");
        // Renaming takes two clicks on one button: the first opens the name field, filled with the
        // present name, and the second saves. The caption shows which of the two comes next.
        f.click("RenameIt");
        QCOMPARE(rename->text(), QStringLiteral("Save New File"));
        QCOMPARE(text4->text(), QStringLiteral("LEDAnimWave.txt"));
        QVERIFY(text4->isVisible());
        QVERIFY(f.child<QLabel>("Label22")->isVisible());

        text4->clear();
        // An empty name is refused and the field stays open, so the user can try again.
        f.click("RenameIt");
        QCOMPARE(f.dialogs.texts().last(),
                 QStringLiteral("You must enter a file name into the allocated text box"));
        QCOMPARE(rename->text(), QStringLiteral("Save New File"));

        text4->setText(QStringLiteral("LEDAnimNew.txt"));
        f.click("RenameIt");
        // The new name is put in the folder of the old file.
        const QString renamed = f.dir.filePath(QStringLiteral("LEDAnimNew.txt"));
        QCOMPARE(f.state.SelectedPath[Screen::Animation], renamed);
        QCOMPARE(f.state.SelectedName[Screen::Animation], QStringLiteral("LEDAnimWave.txt"));
        // One save in the log means that the opening click and the refused one did not reach the
        // document.
        QCOMPARE(f.document.log, QStringList{"save " + renamed});
        QCOMPARE(f.child<QLabel>("SelectedFile")->text(), QStringLiteral("LEDAnimNew.txt"));
        QCOMPARE(rename->text(), QStringLiteral("Rename File "));
        QVERIFY(!text4->isVisible());
        // The path belongs to a screen, so renaming here must leave the main screen's selection
        // alone.
        QCOMPARE(f.state.SelectedPath[Screen::Main], NoFileSelectedYet);
    }

    void viewOpensTheSelectedFile()
    {
        FilesFixture f;
        f.select(QStringLiteral("LEDAnimWave.txt"));
        // Opening for writing creates an empty file, so the selected path names something that
        // exists.
        QFile file(f.state.SelectedPath[Screen::Animation]);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        f.click("ViewIt");
        QCOMPARE(f.editor.opened, QStringList{f.state.SelectedPath[Screen::Animation]});
        QVERIFY(f.errors.reports.isEmpty());
        // After a view that worked, no action text is left behind for a later error to pick up.
        QVERIFY(f.state.ActionText.isEmpty());

        f.editor.fail = true;
        f.click("ViewIt");
        // The failed start is the one report; the view before it added none. It carries the path,
        // so the message can name the file.
        QCOMPARE(f.errors.reports.size(), 1);
        QCOMPARE(f.errors.reports[0].error.number, ErrorNumber::EditorNotStarted);
        QCOMPARE(f.errors.reports[0].actionText, f.state.SelectedPath[Screen::Animation]);
    }
};

// The grid and the window are widgets and need the QApplication this macro sets up.
QTEST_MAIN(TestEditorParts)
#include "tst_editorparts.moc"
