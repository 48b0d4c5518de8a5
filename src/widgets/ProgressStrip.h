#pragma once

#include <QLabel>
#include <QList>
#include <QWidget>

// The progress line, drawn elided in the middle when its text is wider than its place, so
// a long device path never widens the panel; text() stays whole.
class ProgressLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The fixed place of the progress line `LinkProgress` on an editor screen, with room on its
// right for controls that belong to a running exchange (a Stop button). Its size never
// changes: neither showing, hiding or re-texting the line nor showing or hiding a control
// lays out its window again, so a send never resizes a window.
//
// The strip places its children itself, each at a fixed size, instead of through a layout:
// a label in a layout asks its window to lay out again at every new text, which a send
// would pay several times a second while the chain waits.
class ProgressStrip : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressStrip(QWidget* parent = nullptr);

    QLabel* line() const { return m_line; }
    // Puts a control on the strip's right. It keeps its place while hidden, and it must not
    // be taller than a push button.
    void addControl(QWidget* control);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int spacing() const;
    // The width the controls and the gaps before them take.
    int controlsWidth() const;
    static QSize hintOf(const QWidget* control);
    void place();

    ProgressLabel* m_line;
    int m_lineHeight = 0;
    QList<QWidget*> m_controls;
};
