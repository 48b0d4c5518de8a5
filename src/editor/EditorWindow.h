#pragma once

#include <QWidget>

class QBoxLayout;

// What the three editor windows share: caption, background, the areas that the subsystems'
// parts are placed in, and the closing hook that ends the program.
class EditorWindow : public QWidget
{
    Q_OBJECT
public:
    // Where the program's own controls stand: in a row below the editor and the panel, or
    // at the bottom of the panel's column, beside a tall editor, so they take no height.
    enum class ControlsPlace { Below, UnderPanel };

    EditorWindow(const QString& name, const QString& caption, QWidget* parent = nullptr,
                 ControlsPlace place = ControlsPlace::Below);

    // The editor's document: grid, text lines, display boxes, file buttons.
    QBoxLayout* editorArea() const { return m_editor; }
    // The mode control panel and the command buttons beside it.
    QBoxLayout* panelArea() const { return m_panel; }
    // The program's own controls: port choice, navigation, DIR, leaving.
    QBoxLayout* controlsArea() const { return m_controls; }

signals:
    // The user closes the window; the receiver clears *accept to keep it open.
    void closeRequested(bool* accept);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Tab goes through the editor's controls, then the panel's, then the program's own, each
    // area in the order it reads on the screen: row by row, left to right. Set at the first
    // Tab or Shift+Tab in the shown window, when every part is placed.
    void orderTabs();

    bool m_tabsOrdered = false;
    QBoxLayout* m_editor;
    QBoxLayout* m_panel;
    QBoxLayout* m_controls;
};
