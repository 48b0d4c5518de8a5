/*
 * Drives the moving editor inside the whole application and compares its captions, marker, grid
 * and byte counts with exact expected values. A new application is started for each test row, and
 * the helpers look controls up by name in its main window. Tests then act by mouse, by keyboard or
 * by program call, and read the result back from the widgets and from DataChanged. Which of these
 * three ways moves a slider decides whether its handling runs, so one cannot be swapped for
 * another without changing what a test proves.
 */
#include "support/FindControl.h"
#include "support/Fixture.h"
#include "support/GridCells.h"

#include "editor/LedGridAccessible.h"
#include "moving/BlanksLegend.h"
#include "moving/MovingEditor.h"
#include "moving/MovingGrid.h"
#include "moving/SaveBlockMath.h"
#include "screens/LumoraMain.h"
#include "widgets/Controls.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

// Source column of each grid column after an edit; -1 is a blank column.
using Layout = QList<int>;
// QTest::addColumn and QFETCH need a type known to the meta-type system; insertDelete carries its
// expected result in a column of this type.
Q_DECLARE_METATYPE(Layout)

static Layout columns(int from, int to)
{
    // Both ends are included, so columns(0, 38) gives 39 entries. If to is less than from, the
    // loop does not run and the list stays empty.
    Layout l;
    for (int c = from; c <= to; ++c)
        l.append(c);
    return l;
}
static Layout blank(int n = 1)
{
    // The parentheses matter: Layout(n, -1) is n entries of -1, while braces would make a list of
    // the two numbers n and -1.
    return Layout(n, -1);
}

class TestMovingEditor : public QObject
{
    Q_OBJECT

    LumoraFixture* f = nullptr;

    template <typename T> T* child(const QString& name)
    {
        // The lookup is made anew on each call, so no widget pointer is kept here that could
        // outlive the application deleted in cleanup.
        return findControl<T>(f->app->main(), name);
    }
    MovingEditor& editor() { return *child<MovingEditor>(QStringLiteral("MovingEditor")); }
    QString caption(const QString& name) { return child<QLabel>(name)->text(); }
    // isHidden tells whether the widget itself was hidden. isVisible would also be false while the
    // window around it is not on screen, and some tests here never show the window themselves.
    bool shown(const QString& name) { return !child<QWidget>(name)->isHidden(); }
    LedGrid& grid() { return gridOf(f->app->main()); }
    // The leading :: is needed because this member hides the free function of the same name, which
    // takes the grid as well.
    void clickCell(int index) { ::clickCell(grid(), index); }
    // A click on the track right of the thumb.
    void clickTrackRight(const QString& slider)
    {
        // Two pixels from the right end lies beyond the thumb unless the slider is near its
        // maximum. The slider answers with one page step: the tests below expect 1 for Slider1 and
        // Slider2, and 5 for Slider3.
        auto* s = child<QSlider>(slider);
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() - 2, s->height() / 2));
    }
    void keyRight(const QString& slider, int times)
    {
        // A key press moves the value by one. For Slider1 the handling runs at each step, while
        // Slider2 and Slider3 move silently, which several tests use to set a value without side
        // effects.
        for (int i = 0; i < times; ++i)
            QTest::keyClick(child<QSlider>(slider), Qt::Key_Right);
    }
    int dataChanged() { return f->app->state().DataChanged; }
    // Gives column c the code 129 + c, so each column can be traced after an edit.
    void fillTraceable()
    {
        // The codes run from 129 to 168. None is 128, the code of a blank column, so a blank made
        // by an edit cannot be mistaken for a column that was moved.
        for (int c = 0; c < Grid::Columns; ++c)
            editor().grid().setColumn(c, dotsOfCode(std::uint8_t(129 + c)));
    }
    Layout gridLayout()
    {
        Layout l;
        for (int c = 0; c < Grid::Columns; ++c) {
            // The reverse of fillTraceable: code 128 becomes -1 and code 141 becomes 12, the
            // column it came from. The result means something only if the grid was filled by that
            // method first.
            const int code = editor().grid().codeOf(c);
            l.append(code == 128 ? -1 : code - 129);
        }
        return l;
    }

private slots:
    void init()
    {
        // This runs before each data row as well as each plain test, so sliders, texts and
        // DataChanged start from their first values and no row depends on the one before it.
        f = new LumoraFixture;
        QVERIFY(f->start());
        f->dialogs.clear(); // the first run's welcome
    }
    void cleanup()
    {
        // The next init makes a new fixture without looking at the old pointer, so the old one
        // must be deleted here or it would leak along with its application.
        delete f;
        f = nullptr;
    }

    void startState_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("PreLength") << "PreLength"
                                   << "0 Bytes" << Rgb::Cyan;
        QTest::newRow("PostLength") << "PostLength"
                                    << "0 Bytes" << Rgb::Cyan;
        QTest::newRow("Label1") << "Label1"
                                << " Columns/ Bytes = 0" << Rgb::Cyan;
        QTest::newRow("TotalBytes") << "TotalBytes"
                                    << " Total Bytes Used = 0" << Rgb::Cyan;
        QTest::newRow("Label4") << "Label4"
                                << "  Bytes Max  = 126" << Rgb::Yellow;
        QTest::newRow("Label7") << "Label7"
                                << "Don't forget to save this file!" << Rgb::Yellow;
        QTest::newRow("Label15") << "Label15"
                                 << "If Graphics data is entered, saving is always in blocks of 5 "
                                    "columns with additonal blank columns if necessary"
                                 << Rgb::Cyan;
        QTest::newRow("Label6") << "Label6"
                                << "Rate " << Rgb::Cyan;
        QTest::newRow("Label2") << "Label2"
                                << "  Save  Start" << Rgb::Cyan;
        QTest::newRow("Label3") << "Label3"
                                << "  Save   End" << Rgb::Cyan;
        QTest::newRow("Label5") << "Label5"
                                << " Insert/ Delete " << Rgb::Cyan;
        QTest::newRow("Label20") << "Label20"
                                 << "Selected Block" << Rgb::Green;
        // QColor() is an invalid colour. This row therefore expects colourOf to report that no
        // colour of its own was given to the caption.
        QTest::newRow("Label17") << "Label17"
                                 << "Blanks" << QColor();
    }
    void startState()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QCOMPARE(caption(name), text);
        QCOMPARE(Controls::colourOf(child<QWidget>(name)), colour);
    }

    void startControls()
    {
        QCOMPARE(child<QLineEdit>("Text1")->text(), QString());
        QCOMPARE(child<QLineEdit>("Text2")->text(), QString());
        QCOMPARE(child<QLineEdit>("Text3")->text(), QStringLiteral("30"));
        QCOMPARE(child<QLineEdit>("Text3")->toolTip(),
                 QStringLiteral("Sets Scroll Rate   (5 to 120  Fastest to Slowest) "));
        QCOMPARE(child<QPushButton>("ClearIt")->text(), QStringLiteral("  Clear   Workings"));
        QCOMPARE(child<QPushButton>("ClearIt")->toolTip(),
                 QStringLiteral("Clears all Graphics & Text from screen"));
        QCOMPARE(Controls::colourOf(child<QWidget>("ClearIt")), Rgb::Yellow);
        QCOMPARE(child<QPushButton>("NoText")->text(), QStringLiteral("Text Note"));
        QCOMPARE(child<QPushButton>("InsertIt")->text(), QStringLiteral("Insert at Column 0"));
        QCOMPARE(child<QPushButton>("DeleteIt")->text(), QStringLiteral(" Delete at Column 0"));
        QVERIFY(!shown("Label7"));
        QVERIFY(!shown("Label20"));
        // The range 0 to 39 matches the 40 grid columns, so a slider's value serves directly as a
        // column index.
        for (const char* s : {"Slider1", "Slider2", "Slider3"}) {
            QCOMPARE(child<QSlider>(s)->minimum(), 0);
            QCOMPARE(child<QSlider>(s)->maximum(), 39);
            QCOMPARE(child<QSlider>(s)->value(), 0);
        }
        QCOMPARE(dataChanged(), 0);
        // The grid: one widget of 280 cells, all painted unlit; nothing is made for
        // assistive tools until one asks.
        QVERIFY(grid().findChildren<QWidget*>().isEmpty());
        QCOMPARE(grid().cellCount(), 280);
        for (int i = 0; i < grid().cellCount(); ++i)
            QVERIFY(!ledCellIfMade(grid(), i));
        // One grab serves all 280 cells (40 columns of 7). The pixels prove what is painted and
        // isLit proves what is stored; either could be wrong without the other.
        const QImage shown = grid().grab().toImage();
        for (int i = 0; i < grid().cellCount(); ++i) {
            QVERIFY(!grid().isLit(i));
            QCOMPARE(shown.pixelColor(cellCentre(grid(), i)), Rgb::Unlit);
        }
    }

    // The legend beside the grid: four columns in the unlit colour, broken by the window's
    // background exactly where the grid has its gaps between rows, so they look like four
    // blank grid columns; assistive tools find the caption and the four columns by name.
    void blanksLegendShowsFourBlankColumns()
    {
        auto* legend = child<BlanksLegend>(QStringLiteral("BlanksLegend"));
        QWidget* window = &f->app->main();
        // The window has to be on screen before anything is measured: the layout must have settled
        // for mapTo, and the accessible rectangles checked further down are in screen coordinates.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Four pitches less one gap, because no gap follows the last column. The height adds the
        // caption's strip, Top, to the full height of the grid.
        QCOMPARE(legend->size(),
                 QSize(4 * LedGrid::Pitch - LedGrid::Gap, BlanksLegend::Top + grid().height()));
        // Below the caption, the legend looks like the first four columns of an unlit grid.
        const QImage shown =
            window->grab(QRect(legend->mapTo(window, QPoint(0, 0)), legend->size())).toImage();
        // Both pictures are taken from the window and not from the widgets, so the gaps show
        // whatever the window paints behind them, and the two can be compared pixel by pixel.
        const QImage cells = window
                                 ->grab(QRect(grid().mapTo(window, QPoint(0, 0)),
                                              QSize(legend->width(), grid().height())))
                                 .toImage();
        const QColor background = window->palette().color(QPalette::Window);
        int unlit = 0;
        for (int y = 0; y < cells.height(); ++y)
            for (int x = 0; x < cells.width(); ++x) {
                const QColor c = shown.pixelColor(x, BlanksLegend::Top + y);
                QCOMPARE(c, cells.pixelColor(x, y));
                QVERIFY(c == Rgb::Unlit || c == background);
                unlit += c == Rgb::Unlit;
            }
        // The loop alone would also pass if legend and grid were both nothing but background. The
        // exact count, 4 columns of 7 square cells, shows that the cells are really there.
        QCOMPARE(unlit, 4 * 7 * LedGrid::CellSize * LedGrid::CellSize);
        QCOMPARE(caption("Label17"), QStringLiteral("Blanks"));
        QVERIFY(legend->caption()->geometry().bottom() < BlanksLegend::Top);

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(legend);
        QVERIFY(iface);
        // Child 0 is the caption and children 1 to 4 are the columns, so the index and the number
        // in the name agree. Index 5 must give null.
        QCOMPARE(iface->childCount(), 5);
        QCOMPARE(iface->child(0)->object(), legend->caption());
        for (int i = 1; i <= 4; ++i) {
            QAccessibleInterface* column = iface->child(i);
            QVERIFY(column);
            QCOMPARE(column, blankColumnAccessible(legend, i));
            QCOMPARE(column->text(QAccessible::Name), QStringLiteral("blank column %1").arg(i));
            QCOMPARE(column->role(), QAccessible::StaticText);
            QCOMPARE(column->backgroundColor(), Rgb::Unlit);
            QCOMPARE(column->parent(), iface);
            QCOMPARE(iface->indexOfChild(column), i);
            const QRect r = column->rect();
            QCOMPARE(r.size(), QSize(LedGrid::CellSize, grid().height()));
            // Finding a child by point and finding it by index must lead to the same object, as
            // assistive tools use both ways.
            QCOMPARE(iface->childAt(r.center().x(), r.center().y()), column);
        }
        QVERIFY(!iface->child(5));
    }

    void cellClickTogglesAndMarksChanged()
    {
        // Cell 23 is column 3, row 2.
        QCOMPARE(&grid(), &editor().grid());
        QCOMPARE(accessibleCellName(grid(), 23), QStringLiteral("column 3, row 2, unlit"));
        clickCell(23);
        QCOMPARE(grid().colourOf(23), Rgb::Lit);
        QCOMPARE(paintedColour(grid(), 23), Rgb::Lit);
        QCOMPARE(accessibleCellName(grid(), 23), QStringLiteral("column 3, row 2, lit"));
        QVERIFY(editor().grid().isLit(23));
        // Row 0 is worth 64 and the value halves with each row down to 1 for row 6. Row 2 is 64 /
        // 4 = 16, added to the 128 of a blank column.
        QCOMPARE(int(editor().grid().codeOf(3)), 128 + 16);
        QCOMPARE(dataChanged(), 1);
        QVERIFY(shown("Label7"));
        // The marker comes up as it was placed: one block under column 0.
        QVERIFY(shown("Label20"));
        QCOMPARE(child<QWidget>("Label20")->x(), 0);
        clickCell(23);
        QCOMPARE(grid().colourOf(23), Rgb::Unlit);
        QCOMPARE(paintedColour(grid(), 23), Rgb::Unlit);
        QCOMPARE(accessibleCellName(grid(), 23), QStringLiteral("column 3, row 2, unlit"));
        // The second click restores the cell but not the flag: DataChanged records that an edit
        // was made, not that the document differs from its start.
        QCOMPARE(dataChanged(), 1);
        QCOMPARE(accessibleCellName(grid(), 279), QStringLiteral("column 39, row 6, unlit"));
    }

    void insertDelete_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("v");
        QTest::addColumn<Layout>("after");
        // An insert pushes the columns from v onwards one place to the right, and the last one,
        // 39, drops off the grid. That is why the expected lists end at 38.
        QTest::newRow("insert at 0") << QStringList{"InsertIt"} << 0 << blank() + columns(0, 38);
        // At the last column nothing is left to push: column 39 is replaced by the blank, which
        // gives the same result as deleting at 39.
        QTest::newRow("insert at 39") << QStringList{"InsertIt"} << 39 << columns(0, 38) + blank();
        QTest::newRow("insert at 12")
            << QStringList{"InsertIt"} << 12 << columns(0, 11) + blank() + columns(12, 38);
        QTest::newRow("delete at 0") << QStringList{"DeleteIt"} << 0 << columns(1, 39) + blank();
        QTest::newRow("delete at 39") << QStringList{"DeleteIt"} << 39 << columns(0, 38) + blank();
        QTest::newRow("delete at 12")
            << QStringList{"DeleteIt"} << 12 << columns(0, 11) + columns(13, 39) + blank();
        // The delete removes the blank just inserted at 7 and closes the gap, but column 39 was
        // already lost, so a blank stands in its place. The pair is not a full undo.
        QTest::newRow("insert then delete at 7")
            << QStringList{"InsertIt", "DeleteIt"} << 7 << columns(0, 38) + blank();
        // The first insert moves 38 to 39 and drops 39; the second moves the first blank to 39 and
        // drops 38. Columns 0 to 37 remain, followed by two blanks.
        QTest::newRow("two inserts at 38")
            << QStringList{"InsertIt", "InsertIt"} << 38 << columns(0, 37) + blank(2);
    }
    void insertDelete()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, v);
        QFETCH(Layout, after);
        fillTraceable();
        // The program sets the slider, so the captions keep naming column 0; the buttons use
        // the slider's value all the same.
        child<QSlider>("Slider3")->setValue(v);
        // The buttons are clicked in list order, and the slider is not touched between them, so
        // both steps of a pair work on the same column v.
        for (const QString& b : steps)
            QTest::mouseClick(child<QPushButton>(b), Qt::LeftButton);
        QCOMPARE(gridLayout(), after);
        QCOMPARE(child<QPushButton>("InsertIt")->text(), QStringLiteral("Insert at Column 0"));
        QCOMPARE(dataChanged(), 1);
        QVERIFY(shown("Label7"));
        // Neither edit touches the sliders or the marker.
        QCOMPARE(child<QSlider>("Slider1")->value(), 0);
        QVERIFY(!shown("Label20"));
    }

    void markerFollowsSaveStart_data()
    {
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("e");
        QTest::newRow("0..4") << 0 << 4;
        QTest::newRow("0..5") << 0 << 5;
        QTest::newRow("0..39") << 0 << 39;
        QTest::newRow("3 with end 0") << 3 << 0;
        QTest::newRow("30..39, past the edge") << 30 << 39;
    }
    void markerFollowsSaveStart()
    {
        QFETCH(int, s);
        QFETCH(int, e);
        // Save End first, by the program (no handling), then Save Start by the keyboard,
        // one past s and back, so that its handling runs last at s.
        child<QSlider>("Slider2")->setValue(e);
        QVERIFY(!shown("Label20"));
        // Going one too far and back also makes the row with s = 0 work: without it the value
        // would never change and the handling would not run. The overshoot needs s to be below 39.
        keyRight("Slider1", s + 1);
        QTest::keyClick(child<QSlider>("Slider1"), Qt::Key_Left);
        // The expected values come from SaveBlockMath itself, so this checks that the widget
        // follows the calculation in visibility, place and width. It does not check the
        // arithmetic.
        const auto m = SaveBlockMath::marker(s, e);
        auto* marker = child<QWidget>("Label20");
        QCOMPARE(!marker->isHidden(), m.shown);
        QCOMPARE(marker->x(), m.leftColumn * LedGrid::Pitch);
        QCOMPARE(marker->width(), LedGrid::widthOf(m.widthColumns));
        QCOMPARE(dataChanged(), 1);
    }

    void bothSlidersAtZeroHideTheMarker()
    {
        // A cell click shows the marker even with both sliders at 0, whereas the Save Start
        // handling hides it for those same values. The test needs the click first to have
        // something to hide.
        clickCell(0);
        QVERIFY(shown("Label20"));
        keyRight("Slider1", 1);
        QVERIFY(shown("Label20"));
        QTest::keyClick(child<QSlider>("Slider1"), Qt::Key_Left);
        QVERIFY(!shown("Label20"));
    }

    void saveEndRunsOnlyOnMouseClick()
    {
        auto* slider2 = child<QSlider>("Slider2");
        keyRight("Slider2", 6);
        QCOMPARE(slider2->value(), 6);
        slider2->setValue(8);
        QVERIFY(!shown("Label20"));
        QCOMPARE(dataChanged(), 0);

        clickTrackRight("Slider2");
        QCOMPARE(slider2->value(), 9);
        QVERIFY(shown("Label20"));
        // The click takes Save End from 8 to 9. Columns 0 to 9 are ten columns, exactly two blocks
        // of five.
        QCOMPARE(child<QWidget>("Label20")->width(), LedGrid::widthOf(10));
        QCOMPARE(dataChanged(), 1);
        QVERIFY(shown("Label7"));

        // Widened by the click, not moved: Save Start placed it last.
        keyRight("Slider1", 2);
        QCOMPARE(child<QWidget>("Label20")->x(), 2 * LedGrid::Pitch);
        slider2->setValue(39);
        QCOMPARE(child<QWidget>("Label20")->width(), LedGrid::widthOf(10));
        clickTrackRight("Slider2"); // at 39 already: the value stays, the handling runs
        QCOMPARE(child<QWidget>("Label20")->x(), 2 * LedGrid::Pitch);
        // Columns 2 to 39 are 38 columns, rounded up to eight blocks, or 40. Starting at column 2,
        // the marker is therefore wider than the part of the grid that is left.
        QCOMPARE(child<QWidget>("Label20")->width(), LedGrid::widthOf(40));
    }

    void saveStartRunsOnEveryChange()
    {
        // The program's change runs it as the user's does.
        child<QSlider>("Slider1")->setValue(4);
        // Save End is still 0 here, behind Save Start, and the marker is shown all the same.
        QVERIFY(shown("Label20"));
        QCOMPARE(child<QWidget>("Label20")->x(), 4 * LedGrid::Pitch);
        QCOMPARE(dataChanged(), 1);
        clickTrackRight("Slider1");
        QCOMPARE(child<QSlider>("Slider1")->value(), 5);
        QCOMPARE(child<QWidget>("Label20")->x(), 5 * LedGrid::Pitch);
    }

    void insertSliderCaptionsFollowTheMouseOnly()
    {
        child<QLineEdit>("Text1")->setText(QStringLiteral("AB"));
        // Setting the text raised the flag, so it is reset here; otherwise the later checks could
        // not tell what the slider did.
        f->app->state().DataChanged = 0;
        keyRight("Slider3", 3);
        QCOMPARE(child<QPushButton>("InsertIt")->text(), QStringLiteral("Insert at Column 0"));
        QCOMPARE(child<QPushButton>("DeleteIt")->text(), QStringLiteral(" Delete at Column 0"));
        QCOMPARE(dataChanged(), 0);

        // The track click steps five columns; the leading blank of Delete does not come back.
        clickTrackRight("Slider3");
        QCOMPARE(child<QSlider>("Slider3")->value(), 8);
        QCOMPARE(child<QPushButton>("InsertIt")->text(), QStringLiteral("Insert at Column 8"));
        QCOMPARE(child<QPushButton>("DeleteIt")->text(), QStringLiteral("Delete at Column 8"));
        // Two bytes for AB and one for graphics: with both save sliders at 0 the estimate counts 0
        // - 0 + 1 = 1 column.
        QCOMPARE(caption("TotalBytes"), QStringLiteral("Total Bytes 3"));
        QCOMPARE(dataChanged(), 1);
        QVERIFY(shown("Label7"));
    }

    void insertSliderDragReleaseUpdatesCaptions()
    {
        auto* s3 = child<QSlider>("Slider3");
        s3->setValue(20);
        f->app->state().DataChanged = 0;
        // Press and release on the thumb itself: no step, but the release handling runs.
        QStyleOptionSlider opt;
        // The slider's own method for filling this option is protected, so the fields that decide
        // where the thumb lies are set by hand. A wrong range or value would put the click on the
        // track and step the slider.
        opt.initFrom(s3);
        opt.orientation = Qt::Horizontal;
        opt.minimum = s3->minimum();
        opt.maximum = s3->maximum();
        opt.sliderPosition = s3->value();
        opt.sliderValue = s3->value();
        const QRect handle =
            s3->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s3);
        QTest::mouseClick(s3, Qt::LeftButton, {}, handle.center());
        QCOMPARE(s3->value(), 20);
        QCOMPARE(child<QPushButton>("InsertIt")->text(), QStringLiteral("Insert at Column 20"));
        QCOMPARE(dataChanged(), 1);
    }

    void estimateAgainstRecount()
    {
        // Save End 7 by the keyboard: the estimate counts e - s + 1 columns as they stand,
        // the recount whole blocks of five.
        keyRight("Slider2", 7);
        QTest::keyClicks(child<QLineEdit>("Text1"), QStringLiteral("AB"));
        QCOMPARE(caption("PreLength"), QStringLiteral("2 Bytes"));
        // Columns 0 to 7 are 8 bytes, plus 2 for AB, giving 10. The three characters of xyz then
        // bring it to 13.
        QCOMPARE(caption("TotalBytes"), QStringLiteral("Total Bytes 10"));
        QTest::keyClicks(child<QLineEdit>("Text2"), QStringLiteral("xyz"));
        QCOMPARE(caption("PostLength"), QStringLiteral("3 Bytes"));
        QCOMPARE(caption("TotalBytes"), QStringLiteral("Total Bytes 13"));
        QCOMPARE(dataChanged(), 1);

        QVERIFY(!editor().lastTotal().has_value());
        // Eight columns round up to 10, and with 2 and 3 bytes of text the total is 15. Until this
        // call lastTotal is empty, because the estimates made while typing are not stored there.
        const MovingEditor::Recount r = editor().RecountBytes();
        QCOMPARE(r.graphicColumns, 10);
        QCOMPARE(r.total, 15);
        QCOMPARE(editor().lastTotal(), std::optional<int>(15));
        QCOMPARE(caption("Label1"), QStringLiteral("Graphic Bytes = 10"));
        QCOMPARE(caption("TotalBytes"), QStringLiteral("Total Bytes Used = 15"));
        // The recount runs the Save Start handling, which brings the marker up.
        QVERIFY(shown("Label20"));
        QCOMPARE(child<QWidget>("Label20")->width(), LedGrid::widthOf(10));
    }

    void estimateWithSlidersAtZero()
    {
        QTest::keyClicks(child<QLineEdit>("Text1"), QStringLiteral("Hello"));
        // Five characters plus the one column that is counted while both save sliders stand at 0.
        QCOMPARE(caption("TotalBytes"), QStringLiteral("Total Bytes 6"));
        // A pound sign is one byte.
        QTest::keyClicks(child<QLineEdit>("Text2"), QStringLiteral("\u00A3"));
        QCOMPARE(caption("PostLength"), QStringLiteral("1 Bytes"));
        QCOMPARE(caption("TotalBytes"), QStringLiteral("Total Bytes 7"));
    }

    void recountCounts()
    {
        // Hidden marker, no block: one graphics byte.
        MovingEditor::Recount r = editor().RecountBytes();
        QCOMPARE(r.graphicColumns, 1);
        QCOMPARE(r.total, 1);
        QCOMPARE(caption("Label1"), QStringLiteral("Graphic Bytes = 1"));
        // Shown by a cell click with both sliders at 0: one block.
        clickCell(5);
        r = editor().RecountBytes();
        // The columns are counted while the marker is still shown, and only then does the handling
        // hide it. With the order reversed the result here would be 1, as in the first recount.
        QCOMPARE(r.graphicColumns, 5);
        QCOMPARE(caption("Label1"), QStringLiteral("Graphic Bytes = 5"));
        // The handling inside the recount hid it again (s and e are 0).
        QVERIFY(!shown("Label20"));
        // Save Start above 0: k blocks from Save Start, as the marker shows them.
        child<QSlider>("Slider2")->setValue(39);
        child<QSlider>("Slider1")->setValue(33);
        r = editor().RecountBytes();
        // Columns 33 to 39 are seven, rounded up to ten. Save End was set first because only the
        // change of Save Start runs the handling that reads both.
        QCOMPARE(r.graphicColumns, 10);
        // Entry i stands for grid column 33 + i, so entries 7, 8 and 9 would be columns 40 to 42.
        const QList<std::uint8_t> codes = editor().saveBlockCodes(r.graphicColumns);
        QCOMPARE(codes.size(), 10);
        // Columns past 39 are blank columns.
        for (int i = 7; i < 10; ++i)
            QCOMPARE(int(codes.at(i)), 128);
    }

    void clearWorkings()
    {
        fillTraceable();
        child<QLineEdit>("Text1")->setText(QStringLiteral("pre"));
        child<QLineEdit>("Text2")->setText(QStringLiteral("post"));
        child<QLineEdit>("Text3")->setText(QStringLiteral("45"));
        child<QSlider>("Slider2")->setValue(12);
        child<QSlider>("Slider1")->setValue(6);
        child<QSlider>("Slider3")->setValue(9);
        // The set-up has raised the flag; clearing it here means that the 1 found at the end comes
        // from the button.
        f->app->state().DataChanged = 0;
        QTest::mouseClick(child<QPushButton>("ClearIt"), Qt::LeftButton);
        for (int i = 0; i < Grid::Cells; ++i)
            QVERIFY(!editor().grid().isLit(i));
        QCOMPARE(child<QSlider>("Slider1")->value(), 0);
        QCOMPARE(child<QSlider>("Slider2")->value(), 0);
        QCOMPARE(child<QLineEdit>("Text1")->text(), QString());
        QCOMPARE(child<QLineEdit>("Text2")->text(), QString());
        QVERIFY(!shown("Label20"));
        QCOMPARE(child<QWidget>("Label20")->x(), 0);
        QCOMPARE(child<QWidget>("Label20")->width(), LedGrid::widthOf(5));
        // After a clear the caption has no leading blank, unlike the text in startState_data, so
        // the two expected strings differ on purpose.
        QCOMPARE(caption("Label1"), QStringLiteral("Columns/ Bytes = 0"));
        QCOMPARE(caption("TotalBytes"), QStringLiteral("Total Bytes Used = 0"));
        QCOMPARE(caption("PreLength"), QStringLiteral("0 Bytes"));
        // Kept: the rate and the insert/delete column.
        QCOMPARE(child<QLineEdit>("Text3")->text(), QStringLiteral("45"));
        QCOMPARE(child<QSlider>("Slider3")->value(), 9);
        // Set again by the Save Start handling and the emptied text lines.
        QCOMPARE(dataChanged(), 1);
        QVERIFY(shown("Label7"));
    }

    void clearingAnEmptyDocumentKeepsDataChanged()
    {
        fillTraceable();
        child<QSlider>("Slider2")->setValue(20);
        QCOMPARE(dataChanged(), 0);
        QTest::mouseClick(child<QPushButton>("ClearIt"), Qt::LeftButton);
        // Cells were lit and Save End was moved, yet the flag stays 0. Save Start and both texts
        // already had their cleared values, so their change handling, which raises it, had nothing
        // to react to.
        QCOMPARE(dataChanged(), 0);
        QVERIFY(!shown("Label7"));
        QCOMPARE(child<QSlider>("Slider2")->value(), 0);
    }

    void textNote()
    {
        QTest::mouseClick(child<QPushButton>("NoText"), Qt::LeftButton);
        QCOMPARE(f->dialogs.boxes.size(), 1);
        QCOMPARE(f->dialogs.boxes.at(0).icon, Icon::Information);
        QCOMPARE(f->dialogs.boxes.at(0).buttons, Buttons::Ok);
        // The comparison is exact, including line breaks written as \n\r and the doubled \r before
        // the last sentence.
        QCOMPARE(f->dialogs.lastText(),
                 QStringLiteral("Only keyboard characters whose ASCII value is between\n\r"
                                " 1 and 127 can be handled by this program,\n\r"
                                "with the exception of the pound symbol (\u00A3 - ASCII 163),\n\r"
                                "which is converted by the program for ASCII 126.\n\r\r"
                                "Values from 128 upwards are used by the graphics codes."));
    }
};

// Supplies main with the application object that widgets need, and runs the private slots above as
// tests.
QTEST_MAIN(TestMovingEditor)
#include "tst_movingeditor.moc"
