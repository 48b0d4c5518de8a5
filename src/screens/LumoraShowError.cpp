#include "screens/LumoraShowError.h"

#include "app/AppState.h"
#include "app/Vantor.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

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
    setObjectName(QStringLiteral("LumoraShowError"));
    setWindowTitle(QStringLiteral("Orvex Lumora Error Message"));
    Controls::setColour(this, Rgb::Grey);

    QFont heading = font();
    heading.setPointSizeF(9.75);

    auto* upper = redBox(this);
    upper->setObjectName(QStringLiteral("UpperBox"));
    upper->setStyleSheet(QStringLiteral("QFrame#UpperBox { border: 2px solid #FF0000; }"));
    auto* label4 =
        Controls::label(upper, QStringLiteral("Label4"), QStringLiteral("SYSTEM MESSAGE"));
    label4->setFont(heading);
    m_label2 = Controls::label(upper, QStringLiteral("Label2"), QString());
    m_label2->setWordWrap(true);
    m_label3 = Controls::label(upper, QStringLiteral("Label3"), QString());
    auto* ul = new QVBoxLayout(upper);
    ul->addWidget(label4);
    ul->addWidget(m_label2);
    ul->addWidget(m_label3);

    auto* lower = redBox(this);
    lower->setObjectName(QStringLiteral("LowerBox"));
    lower->setStyleSheet(QStringLiteral("QFrame#LowerBox { border: 2px solid #FF0000; }"));
    auto* label5 =
        Controls::label(lower, QStringLiteral("Label5"), QStringLiteral("VANTOR MESSAGE"));
    label5->setFont(heading);
    m_label7 = Controls::label(lower, QStringLiteral("Label7"), QString());
    m_label7->setAlignment(Qt::AlignCenter);
    m_label7->setWordWrap(true);
    m_label7->installEventFilter(this);
    m_label1 = Controls::label(lower, QStringLiteral("Label1"), QString());
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setWordWrap(true);
    auto* ll = new QVBoxLayout(lower);
    ll->addWidget(label5);
    ll->addWidget(m_label7);
    ll->addWidget(m_label1);

    auto* label8 =
        Controls::label(this, QStringLiteral("Label8"),
                        QStringLiteral("If you cannot see a full file name, double click on it"));
    auto* label6 =
        Controls::label(this, QStringLiteral("Label6"), QStringLiteral("Click OK to continue"));
    auto* exit = Controls::button(this, QStringLiteral("Exit"), QStringLiteral("OK"), Rgb::Green);
    connect(exit, &QPushButton::clicked, this, &LumoraShowError::exitClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(upper);
    layout->addWidget(lower);
    layout->addWidget(label8);
    layout->addWidget(label6);
    layout->addWidget(exit, 0, Qt::AlignHCenter);
    setMinimumWidth(460);
}

void LumoraShowError::report(const AppError& error)
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        adjustSize();
        move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
    waitresponse(error);
}

void LumoraShowError::waitresponse(const AppError& error)
{
    m_dialogs.beep();
    Controls::setCaption(m_label2, error.description);
    Controls::setCaption(m_label3, QStringLiteral("Error number ") + QString::number(error.number));
    Controls::setCaption(m_label7, m_state.ActionText);
    Controls::setCaption(m_label1, vantorMessage(error.number, m_state.ActionText));
    m_state.ActionText.clear();
    // Files are opened and closed within each handler, so none is left open here.
}

bool LumoraShowError::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_label7 && event->type() == QEvent::MouseButtonDblClick) {
        showFullPath();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LumoraShowError::showFullPath()
{
    m_dialogs.beep();
    const int screen =
        m_state.ActiveScreen >= 1 && m_state.ActiveScreen <= 3 ? m_state.ActiveScreen : 1;
    m_dialogs.message(Icon::Information,
                      QStringLiteral("Full path name = \r\r") + m_state.SelectedPath[screen]);
}
