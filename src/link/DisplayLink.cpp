#include "link/DisplayLink.h"

#include "app/AppState.h"
#include "app/Services.h"
#include "protocol/DownloadRunner.h"
#include "link/ModePanel.h"
#include "link/ScreenExchange.h"
#include "protocol/OrvexSerial.h"
#include "protocol/PanelModel.h"
#include "widgets/Controls.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

DisplayLink::DisplayLink(AppState& state, Services& services, QWidget* main, QObject* parent)
    : QObject(parent), m_state(state), m_services(services)
{
    attach(ScreenMain, main);
}

void DisplayLink::attach(int screen, QWidget* window)
{
    if (screen < ScreenMain || screen > ScreenStatic || m_panels[screen])
        return;
    auto* serial = new OrvexSerial(m_state, m_services, window);
    auto* panel = new ModePanel(screen, window);
    m_serials[screen] = serial;
    m_panels[screen] = panel;
    serial->setObserver(&panel->exchange());
    switch (screen) {
    case ScreenMain:
        connect(panel, &ModePanel::commandClicked, this, [this](Command c) { runMainCommand(c); });
        break;
    case ScreenAnim:
        connect(panel, &ModePanel::commandClicked, this, [this](Command c) {
            if (c == Command::SyncOn)
                SyncOnClick();
            else if (c == Command::SendRate)
                SendRateClick();
            else
                runAnimCommand(c);
        });
        connect(panel, &ModePanel::syncClicked, this, &DisplayLink::SyncClick);
        break;
    default:
        connect(panel, &ModePanel::commandClicked, this, &DisplayLink::runStaticCommand);
        break;
    }
    panel->showState(m_state.Panel);
    if (m_confirmCleared[screen])
        Controls::clearCaption(panel->SendConfirm());
}

bool DisplayLink::built(int screen) const
{
    return screen >= ScreenMain && screen <= ScreenStatic && m_panels[screen];
}

void DisplayLink::ensure(int screen)
{
    if (!built(screen) && m_build)
        m_build(screen);
}

OrvexSerial& DisplayLink::serial(int screen)
{
    ensure(screen);
    return *m_serials.at(static_cast<std::size_t>(screen));
}

ModePanel& DisplayLink::panel(int screen)
{
    ensure(screen);
    return *m_panels.at(static_cast<std::size_t>(screen));
}

QLabel* DisplayLink::confirmOf(int screen)
{
    return panel(screen).SendConfirm();
}

void DisplayLink::clearConfirmation(int screen)
{
    if (built(screen))
        Controls::clearCaption(m_panels[screen]->SendConfirm());
    else if (screen >= ScreenMain && screen <= ScreenStatic)
        m_confirmCleared[screen] = true;
}

void DisplayLink::showPicLabel(int display)
{
    m_state.Panel.picLabel = display;
    showPanels();
}

void DisplayLink::showPanels()
{
    for (int screen = ScreenMain; screen <= ScreenStatic; ++screen)
        if (m_panels[screen])
            m_panels[screen]->showState(m_state.Panel);
}

bool DisplayLink::sendShort(OrvexSerial& serial, Command command, std::uint8_t value)
{
    return DownloadRunner::run(serial, commandBytes(command, value)).complete();
}

bool DisplayLink::readRate(QStringView text, const QString& what, std::uint8_t* value)
{
    const RateValue rate = rateValue(text);
    if (!rate.fits) {
        m_services.dialogs.beep();
        m_services.dialogs.message(
            Icon::Exclamation,
            QStringLiteral("The %1 %2 does not fit in one byte: the displays take 0 to 255.\r\n"
                           "Nothing was sent.")
                .arg(what, QString::number(rate.number, 'g', 15)));
        return false;
    }
    *value = static_cast<std::uint8_t>(rate.value);
    return true;
}

bool DisplayLink::runMainCommand(Command command)
{
    if (m_state.LinkBusy)
        return false;
    std::uint8_t value = 0;
    if (command == Command::SendScrollRate) {
        const QString text = m_scrollRate ? m_scrollRate->text() : QString();
        if (!readRate(text, QStringLiteral("scroll rate"), &value))
            return false;
    }
    const PanelState before = m_state.Panel;
    if (isModeCommand(command)) {
        m_state.Panel = PanelModel::after(m_state.Panel, command);
        showPanels();
    }
    if (!sendShort(serial(ScreenMain), command, value)) {
        // The chain never got the command, so the panel goes back to what the chain has.
        if (isModeCommand(command)) {
            m_state.Panel = before;
            showPanels();
        }
        return false;
    }
    Controls::setCaption(confirmOf(ScreenMain), commandInfo(command).confirmation);
    return true;
}

void DisplayLink::runAnimCommand(Command command)
{
    if (!runMainCommand(command))
        return;
    QString text;
    switch (command) {
    case Command::SetupPic:
        text = QStringLiteral("PIC IDs set up");
        break;
    case Command::StopAnimate:
        text = QStringLiteral("Animate mode stopped");
        break;
    case Command::ClearFlags:
    case Command::MovingMode:
    case Command::AnimationMode:
    case Command::StaticMode:
    case Command::StopMoving:
    case Command::StopStatic:
        text = commandInfo(command).confirmation;
        break;
    default:
        // Show Sync, Program Mode, Run Mode and Check PIC IDs confirm on the main screen only.
        return;
    }
    QLabel* confirm = confirmOf(ScreenAnim);
    Controls::setCaption(confirm, text);
    confirm->show();
}

void DisplayLink::runStaticCommand(Command command)
{
    if (!runMainCommand(command))
        return;
    QLabel* confirm = confirmOf(ScreenStatic);
    switch (command) {
    case Command::ClearFlags:
    case Command::MovingMode:
    case Command::AnimationMode:
    case Command::StaticMode:
        Controls::setCaption(confirm, commandInfo(command).confirmation);
        confirm->show();
        break;
    case Command::StopMoving:
    case Command::StopStatic:
        // The stops set the caption and leave the label shown or hidden as it was.
        Controls::setCaption(confirm, commandInfo(command).confirmation);
        break;
    case Command::StopAnimate:
        Controls::setCaption(confirm, QStringLiteral("Animate mode stopped"));
        break;
    default:
        break;
    }
}

void DisplayLink::SyncOnClick()
{
    const bool ticked = panel(ScreenAnim).syncBox()->isChecked();
    if (!sendShort(serial(ScreenAnim), Command::SyncOn, ticked ? 1 : 0))
        return;
    QLabel* confirm = confirmOf(ScreenAnim);
    Controls::setCaption(confirm, commandInfo(Command::SyncOn).confirmation);
    confirm->show();
}

void DisplayLink::SendRateClick()
{
    std::uint8_t value = 0;
    if (!readRate(panel(ScreenAnim).rateBox()->text(), QStringLiteral("animation rate"), &value))
        return;
    if (!sendShort(serial(ScreenAnim), Command::SendRate, value))
        return;
    QLabel* confirm = confirmOf(ScreenAnim);
    Controls::setCaption(confirm, commandInfo(Command::SendRate).confirmation);
    confirm->show();
}

void DisplayLink::SyncClick()
{
    confirmOf(ScreenAnim)->hide();
}
