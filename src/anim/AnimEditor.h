#pragma once

#include "editor/FrameTools.h"
#include "protocol/AnimFile.h"

#include <QWidget>

class Dialogs;
class FrameToolBar;
class GridHistory;
class PictureImport;
class LedGrid;
class QBoxLayout;
class QLabel;
class QPushButton;
struct AppState;

// The animation screen's frames: the cells Column1(0..279) in eight areas with their
// captions AniFrame(0..7), "  Clear   Workings", and the reminder Label7 with DataChanged.
// The document lives in the cells; every routine that reads a frame reads them.
class AnimEditor : public QWidget
{
    Q_OBJECT
public:
    AnimEditor(AppState& state, QWidget* parent = nullptr);

    LedGrid& grid() const { return *m_grid; }
    // The undo and redo of the cells on this screen.
    GridHistory& history() const { return *m_history; }
    QPushButton* clearButton() const { return m_clear; }
    QLabel* reminder() const { return m_reminder; }
    // The right end of the "  Clear   Workings" row, under the Test Frame: where the screen
    // puts the on-screen test's buttons.
    QBoxLayout* testArea() const { return m_testArea; }
    // Pictures brought into one frame, or an animated picture's first images into Frames 1
    // to 7: the button "Import Picture" beside "  Clear   Workings", drop and paste on the
    // cells. Built once, by the screen that has the dialogs.
    PictureImport& addPictureImport(Dialogs& dialogs);
    PictureImport* pictures() const { return m_pictures; }

    // Frame columns 0 to 34 as the cells show them.
    AnimColumns frames() const;
    void setFrameColumn(int frameColumn, const ColumnDots& dots);

    // Gives each Test Frame cell the state of the same cell of frame f (0 to 6).
    void showInTestFrame(int frame);
    void clearTestFrame();

    // The cell click: DataChanged set, Label7 shown, then the cell toggled.
    void cellClick(int index);
    // "  Clear   Workings": every cell unlit, the Test Frame included; nothing else changes.
    void clearWorkings();

    // A frame tool on frame f (0 to 6), and frame `from` copied over frame `to`: each one
    // undoable step that sets DataChanged; the other frames and the Test Frame stay.
    void applyFrameTool(FrameTool tool, int frame);
    void copyFrame(int from, int to);
    // An edit of this screen: DataChanged 1 and Label7 shown.
    void markEdited();

    // The editor's edits are written (Save File): DataChanged 0 and Label7 hidden.
    void markSaved();
    void setReminderShown(bool shown);

signals:
    // An edit of the frames: the document holds changes from here until it is written.
    void edited();

private:
    AppState& m_state;
    LedGrid* m_grid = nullptr;
    GridHistory* m_history = nullptr;
    QPushButton* m_clear = nullptr;
    QLabel* m_reminder = nullptr;
    QBoxLayout* m_testArea = nullptr;
    QBoxLayout* m_clearRow = nullptr;
    FrameToolBar* m_tools = nullptr;
    PictureImport* m_pictures = nullptr;
};
