/*
 * A strip of fixed height with one line of text and, to its right, any controls added later. The
 * label asks for no width and shortens its text while painting, and hidden widgets keep their
 * place in the row, so neither a long text nor a hidden control shifts the layout around it.
 */
#include "link/ProgressStrip.h"

#include "platform/Controls.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

QSize ProgressLabel::sizeHint() const
{
    // Its width comes from the panel, never from the text.
    return {0, QLabel::sizeHint().height()};
}

// QLabel's own minimum would follow the text and could force the panel wider.
QSize ProgressLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

// Replaces QLabel's drawing so that a long text loses its middle and keeps both ends; text() still
// returns it whole.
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

ProgressStrip::ProgressStrip(QWidget* parent) : QWidget(parent), m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("ProgressStrip"));
    m_row->setContentsMargins(0, 0, 0, 0);
    m_line = new ProgressLabel(this);
    m_line->setObjectName(QStringLiteral("LinkProgress"));
    m_line->setAccessibleName(QStringLiteral("LinkProgress"));
    m_line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Controls::setColour(m_line, Rgb::Grey);
    // Ignored lets the row give the label whatever width is left over, together with its stretch
    // of 1 below.
    m_line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    QSizePolicy keep = m_line->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_line->setSizePolicy(keep);
    m_line->hide();
    m_row->addWidget(m_line, 1);
    // One push button tall, whatever the strip holds.
    QPushButton probe;
    setFixedHeight(std::max(probe.sizeHint().height(), m_line->sizeHint().height()));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ProgressStrip::addControl(QWidget* control)
{
    // Space is reserved even while the control is hidden, so showing it does not shorten the line.
    QSizePolicy keep = control->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    control->setSizePolicy(keep);
    m_row->addWidget(control, 0);
}
