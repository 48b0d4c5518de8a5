#pragma once

#include <QLabel>
#include <QWidget>

class QHBoxLayout;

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
class ProgressStrip : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressStrip(QWidget* parent = nullptr);

    QLabel* line() const { return m_line; }
    // Puts a control on the strip's right. It keeps its place while hidden, and it must not
    // be taller than a push button.
    void addControl(QWidget* control);

private:
    QHBoxLayout* m_row;
    ProgressLabel* m_line;
};
