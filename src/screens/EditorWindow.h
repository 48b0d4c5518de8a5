#pragma once

#include <QWidget>

class QGridLayout;

// What the three editor windows share: caption, background and the closing hook that ends
// the program (after the unsaved-changes prompt).
class EditorWindow : public QWidget
{
    Q_OBJECT
public:
    EditorWindow(const QString& name, const QString& caption, QWidget* parent = nullptr);

    QGridLayout* grid() const { return m_grid; }

signals:
    // The user closes the window; the receiver decides whether the program ends.
    void closeRequested(bool* accept);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QGridLayout* m_grid;
};
