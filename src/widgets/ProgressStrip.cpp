#include "widgets/ProgressStrip.h"

#include "widgets/Controls.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

QSize ProgressLabel::sizeHint() const
{
    // Its width comes from the panel, never from the text.
    return {0, QLabel::sizeHint().height()};
}

QSize ProgressLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

void ProgressLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOption option;
    option.initFrom(this);
    if (autoFillBackground())
        p.fillRect(rect(), palette().brush(backgroundRole()));
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
    style()->drawItemText(&p, area, int(alignment()), option.palette, isEnabled(), shown,
                          foregroundRole());
}

ProgressStrip::ProgressStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ProgressStrip"));
    m_line = new ProgressLabel(this);
    m_line->setObjectName(QStringLiteral("LinkProgress"));
    // Read by its text ("12 of 39 bytes sent to COM1"), which its name would hide.
    m_line->setAccessibleDescription(QStringLiteral("progress of the exchange"));
    m_line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Controls::setColour(m_line, Rgb::Grey);
    m_line->hide();
    m_lineHeight = m_line->sizeHint().height();
    // One push button tall, whatever the strip holds.
    QPushButton probe;
    setFixedHeight(std::max(probe.sizeHint().height(), m_lineHeight));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    place();
}

void ProgressStrip::addControl(QWidget* control)
{
    const bool hidden =
        control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
    control->setParent(this);
    m_controls.append(control);
    if (!hidden)
        control->show();
    place();
    updateGeometry();
}

int ProgressStrip::spacing() const
{
    const int s = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
    return s >= 0 ? s
                  : style()->layoutSpacing(QSizePolicy::Label, QSizePolicy::PushButton,
                                           Qt::Horizontal, nullptr, this);
}

int ProgressStrip::controlsWidth() const
{
    int width = 0;
    for (const QWidget* c : m_controls)
        width += spacing() + hintOf(c).width();
    return width;
}

QSize ProgressStrip::hintOf(const QWidget* control)
{
    return control->sizeHint().expandedTo(control->minimumSize()).boundedTo(control->maximumSize());
}

QSize ProgressStrip::sizeHint() const
{
    return {controlsWidth(), height()};
}

QSize ProgressStrip::minimumSizeHint() const
{
    return sizeHint();
}

bool ProgressStrip::event(QEvent* event)
{
    // A control that changed its size hint, shown or hidden.
    switch (event->type()) {
    case QEvent::LayoutRequest:
        place();
        return true;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        m_lineHeight = m_line->sizeHint().height();
        place();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void ProgressStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void ProgressStrip::place()
{
    // Controls from the right edge, each as wide as it asks, and the line on the rest, each
    // centred in the strip's height. The line's fixed size makes a new text only repaint it.
    int right = width();
    for (qsizetype i = m_controls.size() - 1; i >= 0; --i) {
        QWidget* c = m_controls.at(i);
        const QSize hint = hintOf(c);
        const int h = std::min(hint.height(), height());
        right -= hint.width();
        c->setGeometry(right, (height() - h) / 2, hint.width(), h);
        right -= spacing();
    }
    const int h = std::min(m_lineHeight, height());
    const QSize line(std::max(0, right), h);
    if (m_line->size() != line)
        m_line->setFixedSize(line);
    m_line->move(0, (height() - h) / 2);
}
