/*
 * Lets the user draw the animation's frames and a test frame on one LED grid, with undo, frame
 * tools and picture import around it. The grid holds the cells; tools and imports hand it a whole
 * new set, while clicks and column loads change it in place. User actions open a history step
 * before touching the grid, so that Undo has the earlier cells to return to. Edits pass through
 * markEdited, which sets the shared DataChanged, shows the reminder and signals the document;
 * markSaved resets the first two.
 */
#include "anim/AnimEditor.h"

#include "anim/FrameToolBar.h"
#include "app/AppState.h"
#include "editor/GridDrawing.h"
#include "editor/GridHistory.h"
#include "editor/LedGrid.h"
#include "editor/PictureImport.h"
#include "widgets/Controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

// Room between two frame areas, so the eight frames read as separate pictures.
static constexpr int FrameGap = 10;

AnimEditor::AnimEditor(AppState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("AnimEditor"));
    LedGridShape shape;
    shape.columns = Frames::Areas * Frames::Width;
    shape.frameColumns = Frames::Width;
    shape.frameGap = FrameGap;
    shape.startLit = true;
    shape.areaName = [](int area) {
        return area == Frames::TestFrame ? QStringLiteral("test frame")
                                         : QStringLiteral("frame %1").arg(area + 1);
    };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The captions stand over their areas, each as wide as one frame.
    auto* captions = new QWidget(this);
    // The grid has to exist before the captions are sized and placed, because the row's width and
    // each caption's position are read from it.
    m_grid = new LedGrid(shape, this);
    Controls::nameByRole(m_grid, QStringLiteral("frames and test frame"));
    captions->setFixedSize(m_grid->width(), 18);
    for (int f = 0; f < Frames::Areas; ++f) {
        const QString caption = f == Frames::TestFrame ? QStringLiteral("Test Frame")
                                                       : QStringLiteral("Frame %1").arg(f + 1);
        QLabel* l = Controls::label(captions, Controls::arrayName(QStringLiteral("AniFrame"), f),
                                    caption, Rgb::Cyan);
        l->setAlignment(Qt::AlignCenter);
        // Over its area and half the gaps beside it, within the row: no two captions share
        // a pixel and the outer two are not cut.
        const int area = m_grid->columnX(Frames::Width * f);
        const int left = qMax(0, area - FrameGap / 2);
        const int right =
            qMin(captions->width(), area + LedGrid::widthOf(Frames::Width) + FrameGap / 2);
        l->setGeometry(left, 0, right - left, 18);
    }
    layout->addWidget(captions);
    layout->addWidget(m_grid);
    connect(m_grid, &LedGrid::cellClicked, this, &AnimEditor::cellClick);
    // The history knows the grid only through these callbacks, which read and write the whole
    // grid, test frame included.
    m_history = new GridHistory([this] { return m_grid->cells(); },
                                [this](const std::vector<bool>& cells) { m_grid->setCells(cells); },
                                [this] { markEdited(); }, this);
    m_history->addShortcuts(this);
    // A drag is many clicks, and one step to undo.
    connect(&m_grid->drawing(), &GridDrawing::strokeStarted, this,
            [this] { m_history->begin(QStringLiteral("Drag")); });
    // Each click of the drag opens its own step in cellClick, inside the one begun at the stroke's
    // start, so begin and end must stay paired.
    connect(&m_grid->drawing(), &GridDrawing::strokeFinished, this, [this] { m_history->end(); });

    auto* row = new QHBoxLayout;
    m_clear = Controls::button(this, QStringLiteral("ClearIt"),
                               QStringLiteral("  Clear   Workings"), Rgb::Yellow);
    connect(m_clear, &QPushButton::clicked, this, &AnimEditor::clearWorkings);
    row->addWidget(m_clear);
    m_reminder = Controls::label(this, QStringLiteral("Label7"),
                                 QStringLiteral("Don't forget to save this file!"), Rgb::Yellow);
    m_reminder->hide();
    row->addWidget(m_reminder);
    row->addStretch(1);
    m_testArea = new QHBoxLayout;
    row->addLayout(m_testArea);
    layout->addLayout(row);
    // Kept so that addPictureImport can put its button into this row later.
    m_clearRow = row;
    m_tools = new FrameToolBar(*this, this);
    layout->addWidget(m_tools);
}

AnimColumns AnimEditor::frames() const
{
    AnimColumns columns{};
    // Stops before the test frame's columns, so what is drawn there never reaches the file.
    for (int j = 0; j < Frames::FrameColumns; ++j)
        columns[static_cast<std::size_t>(j)] = m_grid->column(j);
    return columns;
}

void AnimEditor::setFrameColumn(int frameColumn, const ColumnDots& dots)
{
    // Opens no history step and marks no edit; a caller that loads several columns wraps them in
    // one step, as AnimDocument::reload does.
    m_grid->setColumn(frameColumn, dots);
}

void AnimEditor::showInTestFrame(int frame)
{
    // Cells are numbered frame by frame, so the same offset i names the same dot in both areas.
    // The frame is not checked here: it must be from 0 to Frames::Count - 1. No edit is marked, as
    // the test frame is not part of what frames() returns.
    for (int i = 0; i < Frames::CellsPerFrame; ++i)
        m_grid->setLit(Frames::TestFirstCell + i, m_grid->isLit(Frames::CellsPerFrame * frame + i));
}

void AnimEditor::clearTestFrame()
{
    for (int i = 0; i < Frames::CellsPerFrame; ++i)
        m_grid->setLit(Frames::TestFirstCell + i, false);
}

void AnimEditor::cellClick(int index)
{
    GridHistory::Step step(*m_history, QStringLiteral("Click"));
    markEdited();
    // A cell is lit or unlit; whatever is not unlit unlights.
    m_grid->toggle(index);
}

void AnimEditor::markEdited()
{
    // Set before the signal goes out, so that its listeners already find the new state.
    m_state.DataChanged = 1;
    setReminderShown(true);
    emit edited();
}

void AnimEditor::clearWorkings()
{
    GridHistory::Step step(*m_history, QStringLiteral("Clear Workings"));
    m_grid->clearAll();
}

void AnimEditor::applyFrameTool(FrameTool tool, int frame)
{
    // Turns the test frame away too: with seven frames, index 6 is Frame 7 and index 7 is refused.
    if (frame < 0 || frame >= Frames::Count)
        return;
    // Indexed by the tool's value, so the order must follow FrameTool, and a new tool needs its
    // name here or the lookup runs past the end. Value 3, for example, gives "Shift Left".
    static const char* const names[] = {"Clear Frame", "Shift Up", "Shift Down", "Shift Left",
                                        "Shift Right", "Invert",   "Mirror"};
    GridHistory::Step step(*m_history, QLatin1String(names[static_cast<int>(tool)]));
    std::vector<bool> cells = m_grid->cells();
    // The leading :: picks the free function, which the member of the same name would otherwise
    // hide. It works on a copy of the cells, and the grid changes once, in setCells.
    setFrame(cells, frame, ::applyFrameTool(tool, frameOf(cells, frame)));
    m_grid->setCells(cells);
    markEdited();
}

void AnimEditor::copyFrame(int from, int to)
{
    // Leaving before the step is opened keeps a copy onto itself from marking the file as changed.
    if (from == to || from < 0 || to < 0 || from >= Frames::Count || to >= Frames::Count)
        return;
    GridHistory::Step step(*m_history, QStringLiteral("Copy Frame"));
    std::vector<bool> cells = m_grid->cells();
    ::copyFrame(cells, from, to);
    m_grid->setCells(cells);
    markEdited();
}

PictureImport& AnimEditor::addPictureImport(Dialogs& dialogs)
{
    // Made once: a later call returns the same import, ignores its argument and adds no second
    // button.
    if (m_pictures)
        return *m_pictures;
    auto targets = [this](const PictureRead& picture) {
        PictureImport::Targets t;
        for (int f = 0; f < Frames::Count; ++f)
            t.targets.append(
                {QStringLiteral("Frame %1").arg(f + 1), Frames::Width * f, Frames::Width});
        // Read when the targets are asked for, so the tool bar's frame at that moment is the one
        // offered first.
        t.chosen = m_tools->frame();
        // An animated picture goes into the frames one image each, unless the user picks one
        // frame for its first image.
        if (picture.frames.size() > 1) {
            t.targets.append({QStringLiteral("Frames 1 to 7, one image each"), 0, Frames::Width,
                              true, Frames::Count});
            // The entry just added is the last: seven single frames take indexes 0 to 6, so this
            // chooses 7.
            t.chosen = int(t.targets.size()) - 1;
        }
        return t;
    };
    m_pictures = new PictureImport(
        dialogs, *m_grid, targets,
        [this](const std::vector<bool>& cells) {
            GridHistory::Step step(*m_history, QStringLiteral("Import Picture"));
            m_grid->setCells(cells);
            markEdited();
        },
        this);
    // Index 1 places the button between Clear Workings and the reminder.
    m_clearRow->insertWidget(1, m_pictures->makeButton(this));
    return *m_pictures;
}

void AnimEditor::markSaved()
{
    // Call this only once the file is written; AnimDocument::save skips it on failure, so the
    // reminder stays up.
    m_state.DataChanged = 0;
    setReminderShown(false);
}

void AnimEditor::setReminderShown(bool shown)
{
    m_reminder->setVisible(shown);
}
