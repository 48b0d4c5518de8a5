/*
 * Lays out one row of undo, redo, frame tool and copy buttons and turns their clicks into calls on
 * the editor, which changes the cells. The two combo boxes hold the row's state: an item's index
 * is the frame number, so a click acts on whatever is chosen at that moment. Focus moves in the
 * grid drawing set the first box, so the tools follow the cell in use.
 */
#include "anim/FrameToolBar.h"

#include "anim/AnimEditor.h"
#include "editor/FrameTools.h"
#include "editor/GridDrawing.h"
#include "editor/GridHistory.h"
#include "editor/LedGrid.h"
#include "protocol/AnimFrames.h"
#include "widgets/Controls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Items go in frame order, so currentIndex() is the frame number itself: "Frame 1" is 0 and "Frame
// 7" is 6. Sorting or inserting items would send the tools to the wrong frame.
QComboBox* frameBox(QWidget* parent, const QString& name, const QString& accessibleName)
{
    auto* box = Controls::comboBox(parent, name, accessibleName);
    for (int f = 0; f < Frames::Count; ++f)
        box->addItem(QStringLiteral("Frame %1").arg(f + 1));
    return box;
}

// As narrow as its caption allows: the toolkit's least button width, taken by a row of ten
// short captions, made the animation screen wider than a 1280 pixel screen.
void narrow(QPushButton* button)
{
    // Measured once from the present caption and font, so call it after the caption is set; a
    // longer caption later would not widen the button.
    const QFontMetrics metrics = button->fontMetrics();
    button->setFixedWidth(metrics.horizontalAdvance(button->text()) +
                          3 * metrics.averageCharWidth());
}

} // namespace

// The editor must already have its history and grid, because the constructor dereferences both.
FrameToolBar::FrameToolBar(AnimEditor& editor, QWidget* parent)
    : QWidget(parent), m_editor(editor),
      m_frame(frameBox(this, QStringLiteral("FrameChoice"), QStringLiteral("frame to edit"))),
      m_target(frameBox(this, QStringLiteral("CopyTarget"), QStringLiteral("copy to frame")))
{
    setObjectName(QStringLiteral("FrameTools"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    GridHistory& history = editor.history();
    for (QPushButton* b : {history.makeUndoButton(this), history.makeRedoButton(this)}) {
        narrow(b);
        row->addWidget(b);
    }
    row->addSpacing(8);
    row->addWidget(m_frame);

    struct Tool
    {
        const char* name;
        const char* caption;
        const char* tip;
        FrameTool tool;
    };
    // The order here is the order of the buttons in the row.
    const Tool tools[] = {
        {"ClearFrame", "Clear Frame", "Unlights the chosen frame", FrameTool::Clear},
        {"ShiftUp", "Up", "Moves the chosen frame up by one row; the top row falls off",
         FrameTool::ShiftUp},
        {"ShiftDown", "Down", "Moves the chosen frame down by one row; the bottom row falls off",
         FrameTool::ShiftDown},
        {"ShiftLeft", "Left",
         "Moves the chosen frame left by one column; the left column falls off",
         FrameTool::ShiftLeft},
        {"ShiftRight", "Right",
         "Moves the chosen frame right by one column; the right column falls off",
         FrameTool::ShiftRight},
        {"InvertFrame", "Invert", "Lights the unlit cells of the chosen frame and unlights the lit",
         FrameTool::Invert},
        {"MirrorFrame", "Mirror", "Mirrors the chosen frame left to right",
         FrameTool::MirrorLeftRight},
    };
    for (const Tool& t : tools) {
        auto* b =
            Controls::button(this, QLatin1String(t.name), QLatin1String(t.caption), Rgb::Green);
        b->setToolTip(QLatin1String(t.tip));
        // Captured by value: the table is gone when the constructor returns, long before a click.
        const FrameTool tool = t.tool;
        connect(b, &QPushButton::clicked, this,
                [this, tool] { m_editor.applyFrameTool(tool, frame()); });
        narrow(b);
        row->addWidget(b);
    }
    row->addSpacing(8);
    auto* copy =
        Controls::button(this, QStringLiteral("CopyFrame"), QStringLiteral("Copy to"), Rgb::Green);
    copy->setToolTip(QStringLiteral("Copies the chosen frame over the frame chosen beside"));
    connect(copy, &QPushButton::clicked, this,
            [this] { m_editor.copyFrame(frame(), m_target->currentIndex()); });
    narrow(copy);
    row->addWidget(copy);
    row->addWidget(m_target);
    row->addStretch(1);

    // A click or the keyboard's focus cell in Frame 1 to 7 chooses that frame for the tools.
    connect(&editor.grid().drawing(), &GridDrawing::focusCellChanged, this, [this](int index) {
        // Whole division gives the frame: with 280 cells in eight areas of 35, cell 40 gives 1,
        // "Frame 2". Cells from 245 on give 7, the Test Frame, which has no item, so the choice
        // stays.
        const int f = index / Frames::CellsPerFrame;
        if (f < Frames::Count)
            m_frame->setCurrentIndex(f);
    });
}

int FrameToolBar::frame() const
{
    return m_frame->currentIndex();
}
