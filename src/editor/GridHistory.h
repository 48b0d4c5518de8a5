#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QPushButton;
class QUndoStack;
class QWidget;

// The undo and redo of one editor screen's cells: every change of the cells (a click, one
// whole drag, a column edit, a clear, a reload, a tool) is one step holding the cells before
// and after. Undo and redo only put cells back and count as an edit; they never touch files.
class GridHistory : public QObject
{
    Q_OBJECT
public:
    using Cells = std::vector<bool>;

    // read and write reach the screen's cells; edited runs after every undo and redo (it
    // sets DataChanged and shows the reminder, as any edit does).
    GridHistory(std::function<Cells()> read, std::function<void(const Cells&)> write,
                std::function<void()> edited, QObject* parent = nullptr);

    QUndoStack& stack() const { return *m_stack; }

    // Runs an edit of the cells as one step named `what`; no step when the cells stay as they
    // were. An edit run inside another (a reload inside a rename) joins the outer step.
    void record(const QString& what, const std::function<void()>& edit);

    // A step that spans several events (a drag): begin() before its first change, end() after
    // its last. record() between them joins the step.
    void begin(const QString& what);
    void end();
    bool recording() const { return m_depth > 0; }

    // begin() now and end() when the scope is left, however it is left.
    class Step
    {
    public:
        Step(GridHistory& history, const QString& what) : m_history(history)
        {
            m_history.begin(what);
        }
        ~Step() { m_history.end(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        GridHistory& m_history;
    };

    // Ctrl+Z undoes; Ctrl+Shift+Z and Ctrl+Y redo, while `window` (or a window holding it) is
    // active. Text boxes keep these keys for their own typing.
    void addShortcuts(QWidget* window);
    // "Undo" and "Redo" buttons, enabled only while there is a step to take back or again.
    QPushButton* makeUndoButton(QWidget* parent);
    QPushButton* makeRedoButton(QWidget* parent);

private:
    std::function<Cells()> m_read;
    std::function<void(const Cells&)> m_write;
    std::function<void()> m_edited;
    QUndoStack* m_stack;
    int m_depth = 0;
    QString m_what;
    Cells m_before;
};
