#include "editor/GridHistory.h"

#include "widgets/Controls.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QUndoCommand>
#include <QUndoStack>

namespace {

// The cells before and after one change. The change has already been made when the step is
// pushed, so the first redo (QUndoStack runs it on push) does nothing.
class CellsStep : public QUndoCommand
{
public:
    CellsStep(const QString& what, GridHistory::Cells before, GridHistory::Cells after,
              const std::function<GridHistory::Cells()>& read,
              const std::function<void(const GridHistory::Cells&)>& write,
              const std::function<void()>& edited)
        : QUndoCommand(what), m_before(std::move(before)), m_after(std::move(after)), m_read(read),
          m_write(write), m_edited(edited)
    {}

    void undo() override { show(m_before, m_after); }
    void redo() override
    {
        if (m_pushed) {
            m_pushed = false;
            return;
        }
        show(m_after, m_before);
    }

private:
    // Only the cells this step changed go back: a cell changed since by something that is no
    // step (the animation test painting its Test Frame) keeps what it shows.
    void show(const GridHistory::Cells& cells, const GridHistory::Cells& other)
    {
        GridHistory::Cells now = m_read();
        for (std::size_t i = 0; i < now.size() && i < cells.size(); ++i)
            if (cells[i] != other[i])
                now[i] = cells[i];
        m_write(now);
        if (m_edited)
            m_edited();
    }

    GridHistory::Cells m_before;
    GridHistory::Cells m_after;
    std::function<GridHistory::Cells()> m_read;
    std::function<void(const GridHistory::Cells&)> m_write;
    std::function<void()> m_edited;
    bool m_pushed = true;
};

} // namespace

GridHistory::GridHistory(std::function<Cells()> read, std::function<void(const Cells&)> write,
                         std::function<void()> edited, QObject* parent)
    : QObject(parent), m_read(std::move(read)), m_write(std::move(write)),
      m_edited(std::move(edited)), m_stack(new QUndoStack(this))
{}

void GridHistory::begin(const QString& what)
{
    if (m_depth++ > 0)
        return;
    m_what = what;
    m_before = m_read();
}

void GridHistory::end()
{
    if (m_depth == 0 || --m_depth > 0)
        return;
    Cells after = m_read();
    if (after != m_before)
        m_stack->push(new CellsStep(m_what, std::move(m_before), std::move(after), m_read, m_write,
                                    m_edited));
    m_before.clear();
}

void GridHistory::record(const QString& what, const std::function<void()>& edit)
{
    begin(what);
    edit();
    end();
}

void GridHistory::addShortcuts(QWidget* window)
{
    auto* undo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), window);
    auto* redo = new QShortcut(window);
    redo->setKeys(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QShortcut* s : {undo, redo})
        s->setContext(Qt::WindowShortcut);
    // A text box keeps its own typing's undo; it takes Ctrl+Z itself, but not every
    // platform's box takes Ctrl+Y, so the keys are handed to it here.
    connect(undo, &QShortcut::activated, m_stack, [this] {
        if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            box->undo();
        else
            m_stack->undo();
    });
    connect(redo, &QShortcut::activated, m_stack, [this] {
        if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            box->redo();
        else
            m_stack->redo();
    });
}

QPushButton* GridHistory::makeUndoButton(QWidget* parent)
{
    auto* b = Controls::button(parent, QStringLiteral("UndoIt"), QStringLiteral("Undo"));
    b->setToolTip(QStringLiteral("Takes back the last change of the LED cells (Ctrl+Z)"));
    b->setEnabled(m_stack->canUndo());
    connect(m_stack, &QUndoStack::canUndoChanged, b, &QPushButton::setEnabled);
    connect(b, &QPushButton::clicked, m_stack, &QUndoStack::undo);
    return b;
}

QPushButton* GridHistory::makeRedoButton(QWidget* parent)
{
    auto* b = Controls::button(parent, QStringLiteral("RedoIt"), QStringLiteral("Redo"));
    b->setToolTip(
        QStringLiteral("Makes the last change taken back again (Ctrl+Shift+Z or Ctrl+Y)"));
    b->setEnabled(m_stack->canRedo());
    connect(m_stack, &QUndoStack::canRedoChanged, b, &QPushButton::setEnabled);
    connect(b, &QPushButton::clicked, m_stack, &QUndoStack::redo);
    return b;
}
