#pragma once

#include <QWidget>

class AnimEditor;
class QComboBox;

// Tools of our own under the animation screen's frames: undo and redo of the cells, and for
// the frame chosen in FrameChoice (Frame 1 to Frame 7) clear, shift by one, invert, mirror
// and copy to the frame chosen in CopyTarget. Each tool is one undoable step; the other
// frames and the Test Frame are left as they are.
class FrameToolBar : public QWidget
{
    Q_OBJECT
public:
    FrameToolBar(AnimEditor& editor, QWidget* parent);

    // The frame the tools act on, 0 to 6; a click or the focus cell in a frame chooses it.
    int frame() const;

private:
    AnimEditor& m_editor;
    QComboBox* m_frame;
    QComboBox* m_target;
};
