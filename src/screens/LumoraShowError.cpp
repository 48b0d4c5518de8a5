#include "screens/LumoraShowError.h"

#include "app/AppState.h"
#include "app/Vantor.h"
#include "platform/Dialogs.h"
#include "platform/TextIO.h"
#include "screens/ErrorScreenNames.h"
#include "widgets/Controls.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The width the screen keeps; the height follows from the texts it is given.
constexpr int ScreenWidth = 560;
// The most characters a filled label shows: room for a deep path with a long file name.
constexpr qsizetype ShownMost = 2 * QuoteMost;

// A label for the texts that a report fills in: wrapped at blanks where it can and anywhere
// else, so a long path without blanks breaks over lines instead of running off the window,
// and tall enough for every line at the width it is given. text() stays the text as given.
class MessageLabel : public QLabel
{
public:
    explicit MessageLabel(QWidget* parent) : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override
    {
        const QMargins m = contentsMargins();
        return textHeight(w - m.left() - m.right()) + m.top() + m.bottom();
    }
    QSize sizeHint() const override
    {
        const int w = qMin(fontMetrics().horizontalAdvance(text()) + 2, ScreenWidth - 60);
        return {w, heightForWidth(w)};
    }
    QSize minimumSizeHint() const override
    {
        return {fontMetrics().averageCharWidth() * 10, fontMetrics().height()};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = contentsRect();
        QTextLayout layout(text(), font());
        layOut(layout, r.width());
        p.setPen(palette().color(QPalette::WindowText));
        layout.draw(&p, r.topLeft());
        if (hasFocus()) {
            p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    int textHeight(int width) const
    {
        if (text().isEmpty())
            return fontMetrics().height();
        QTextLayout layout(text(), font());
        return int(std::ceil(layOut(layout, width)));
    }
    // Breaks the text into lines of `width`, placed as the label's alignment says; returns
    // the height they take.
    qreal layOut(QTextLayout& layout, int width) const
    {
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(qMax(1, width));
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        return y;
    }
};

QLabel* messageLabel(QWidget* parent, const QString& name)
{
    auto* l = new MessageLabel(parent);
    l->setObjectName(name);
    return l;
}

} // namespace

static QFrame* redBox(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::Box);
    return f;
}

LumoraShowError::LumoraShowError(AppState& state, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      m_state(state), m_dialogs(dialogs)
{
    setObjectName(ErrorScreenNames::Window);
    setWindowTitle(QStringLiteral("Orvex Lumora Error Message"));
    Controls::setColour(this, Rgb::Grey);

    QFont heading = font();
    heading.setPointSizeF(9.75);

    auto* upper = redBox(this);
    upper->setObjectName(ErrorScreenNames::UpperBox);
    upper->setStyleSheet(QStringLiteral("QFrame#UpperBox { border: 2px solid #FF0000; }"));
    auto* label4 =
        Controls::label(upper, ErrorScreenNames::SystemHeading, QStringLiteral("SYSTEM MESSAGE"));
    label4->setFont(heading);
    m_description = messageLabel(upper, ErrorScreenNames::Description);
    m_errorNumber = Controls::label(upper, ErrorScreenNames::ErrorNumber, QString());
    auto* ul = new QVBoxLayout(upper);
    ul->addWidget(label4);
    ul->addWidget(m_description);
    ul->addWidget(m_errorNumber);

    auto* lower = redBox(this);
    lower->setObjectName(ErrorScreenNames::LowerBox);
    lower->setStyleSheet(QStringLiteral("QFrame#LowerBox { border: 2px solid #FF0000; }"));
    auto* label5 =
        Controls::label(lower, ErrorScreenNames::VantorHeading, QStringLiteral("VANTOR MESSAGE"));
    label5->setFont(heading);
    m_actionLine = messageLabel(lower, ErrorScreenNames::ActionLine);
    m_actionLine->setAlignment(Qt::AlignCenter);
    m_actionLine->installEventFilter(this);
    // Reached with Tab; Enter or Space shows the full path, as a double-click does.
    m_actionLine->setFocusPolicy(Qt::StrongFocus);
    m_vantorLine = messageLabel(lower, ErrorScreenNames::VantorLine);
    m_vantorLine->setAlignment(Qt::AlignCenter);
    auto* ll = new QVBoxLayout(lower);
    ll->addWidget(label5);
    ll->addWidget(m_actionLine);
    ll->addWidget(m_vantorLine);

    auto* label8 =
        Controls::label(this, ErrorScreenNames::FullNameNote,
                        QStringLiteral("If you cannot see a full file name, double click on it"));
    auto* label6 = Controls::label(this, ErrorScreenNames::ContinueNote,
                                   QStringLiteral("Click OK to continue"));
    auto* exit = Controls::button(this, ErrorScreenNames::Ok, QStringLiteral("OK"), Rgb::Green);
    m_exit = exit;
    connect(exit, &QPushButton::clicked, this, &LumoraShowError::exitClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(upper);
    layout->addWidget(lower);
    layout->addWidget(label8);
    layout->addWidget(label6);
    layout->addWidget(exit, 0, Qt::AlignHCenter);
    // Sized when a report fills it (waitresponse), not here: measuring its texts would load
    // its fonts before the main screen's first paint, for a screen that may never show.
    setFixedWidth(ScreenWidth);
}

void LumoraShowError::report(const AppError& error)
{
    // Filled first, so the window is sized and centred for the texts it shows.
    waitresponse(error);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    // Enter answers OK, as it did while OK was the screen's only control to take the focus.
    m_exit->setFocus(Qt::OtherFocusReason);
}

void LumoraShowError::fitToText()
{
    // The boxes' sizes as the window's layout keeps them are renewed only when a box hears of
    // its labels' new texts, which comes later, as an event: without this the window would
    // take the size of the report before and cut a longer text to the lines the last one had.
    for (QFrame* box : findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        box->updateGeometry();
    layout()->invalidate();
    layout()->activate();
    setFixedSize(ScreenWidth, layout()->totalHeightForWidth(ScreenWidth));
}

void LumoraShowError::waitresponse(const AppError& error)
{
    m_dialogs.beep();
    // Both texts may carry what was read from outside (a line of a file, a folder's name):
    // shown as short quotes, so a huge one neither fills the screen nor freezes its layout.
    // The full path of the file stays one double-click on Label7 away.
    Controls::setCaption(m_description, shortQuote(error.description, ShownMost));
    Controls::setCaption(m_errorNumber,
                         QStringLiteral("Error number ") + QString::number(error.number));
    Controls::setCaption(m_actionLine, shortQuote(m_state.ActionText, ShownMost));
    ++m_reports;
    Controls::setCaption(m_vantorLine, error.hint.isEmpty()
                                           ? vantorMessage(error.number, m_state.ActionText)
                                           : error.hint);
    m_state.ActionText.clear();
    fitToText();
    // Files are opened and closed within each handler, so none is left open here.
}

bool LumoraShowError::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_actionLine && event->type() == QEvent::MouseButtonDblClick) {
        showFullPath();
        return true;
    }
    if (watched == m_actionLine && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            showFullPath();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LumoraShowError::showFullPath()
{
    m_dialogs.beep();
    m_dialogs.message(Icon::Information, QStringLiteral("Full path name = \r\r") +
                                             m_state.SelectedPath[m_state.ActiveScreen]);
}
