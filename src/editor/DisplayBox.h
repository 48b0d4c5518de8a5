#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// One display box Text1(k): a small box that shows a short text (the display's number, or
// the character the display is to show) in its colour, takes what the user types, and
// reports a double-click. It paints itself instead of being a full line edit: each editor
// screen builds 128 of them at every start-up, and nothing ever reads what is typed.
class DisplayBox : public QWidget
{
    Q_OBJECT
public:
    DisplayBox(int index, QWidget* parent);

    int index() const { return m_index; }
    QString text() const { return m_text; }
    void setText(const QString& text);
    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);
    // Whether the box marks the chosen display: black, and "selected" to assistive tools;
    // otherwise cyan.
    bool isMarked() const { return m_marked; }
    void setMarked(bool marked);
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return m_alignment; }

    QSize sizeHint() const override;

signals:
    // A double-click, or Enter while the box has the keyboard focus: the display is chosen.
    void doubleClicked(int index);
    // An arrow key while the box has the keyboard focus: the grid moves the focus to the
    // neighbouring box on the screen.
    void arrowPressed(int index, Qt::Key key);
    // The box took the keyboard focus.
    void focused(int index);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_index;
    QString m_text;
    QColor m_colour;
    bool m_marked = false;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};
