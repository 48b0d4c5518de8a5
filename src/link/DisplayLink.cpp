/*
 * Connects the mode panels of three screens to the serial link and keeps them showing one shared
 * state, AppState::Panel. A click becomes a command, runMainCommand sends it through the main
 * screen's port, and the clicked screen then writes its own confirmation. The sync and rate
 * commands of the animation screen use that screen's port instead. Screens may be built late:
 * asking for a panel or port builds its screen, while refreshing or clearing skips unbuilt ones
 * and attach catches up.
 */
#include "link/DisplayLink.h"

#include "app/AppState.h"
#include "app/Services.h"
#include "link/ModePanel.h"
#include "link/ScreenExchange.h"
#include "platform/Dialogs.h"
#include "protocol/DownloadRunner.h"
#include "protocol/OrvexSerial.h"
#include "protocol/PanelModel.h"
#include "widgets/Controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

DisplayLink::DisplayLink(AppState& state, Services& services, QWidget* main,
                         const DownloadButtons& downloadButtons, QObject* parent)
    : QObject(parent), m_state(state), m_services(services), m_downloadButtons(downloadButtons)
{
    attach(Screen::Main, main);
}

void DisplayLink::attach(Screen screen, QWidget* window)
{
    // A second attach for the same screen changes nothing, so its signals are not connected twice.
    if (m_panels[screen])
        return;
    auto* serial = new OrvexSerial(m_state, m_services, window);
    auto* panel = new ModePanel(screen, m_downloadButtons[screen], window);
    m_serials[screen] = serial;
    m_panels[screen] = panel;
    serial->setObserver(&panel->exchange());
    switch (screen) {
    case Screen::Main:
        connect(panel, &ModePanel::commandClicked, this, [this](Command c) { runMainCommand(c); });
        break;
    case Screen::Animation:
        connect(panel, &ModePanel::commandClicked, this, [this](Command c) {
            if (c == Command::SyncOn)
                sendSync();
            else if (c == Command::SendRate)
                sendAnimationRate();
            else
                runAnimCommand(c);
        });
        connect(panel, &ModePanel::syncClicked, this, &DisplayLink::syncBoxClicked);
        break;
    default:
        connect(panel, &ModePanel::commandClicked, this, &DisplayLink::runStaticCommand);
        break;
    }
    // Mode changes made before this screen existed reached only the panels built by then, so the
    // current state is shown now.
    panel->showState(m_state.Panel);
    if (m_confirmCleared[screen])
        Controls::clearCaption(panel->SendConfirm());
}

bool DisplayLink::built(Screen screen) const
{
    return m_panels[screen] != nullptr;
}

void DisplayLink::ensure(Screen screen)
{
    // The builder must call attach before it returns, since serial and panel dereference the
    // pointers straight afterwards.
    if (!built(screen) && m_build)
        m_build(screen);
}

OrvexSerial& DisplayLink::serial(Screen screen)
{
    ensure(screen);
    return *m_serials[screen];
}

ModePanel& DisplayLink::panel(Screen screen)
{
    ensure(screen);
    return *m_panels[screen];
}

QLabel* DisplayLink::confirmOf(Screen screen)
{
    return panel(screen).SendConfirm();
}

void DisplayLink::clearConfirmation(Screen screen)
{
    // Goes by built() and not confirmOf, which would build the whole screen just to empty a label.
    if (built(screen))
        Controls::clearCaption(m_panels[screen]->SendConfirm());
    else
        m_confirmCleared[screen] = true;
}

void DisplayLink::showPicLabel(int display)
{
    m_state.Panel.picLabel = display;
    showPanels();
}

void DisplayLink::showPanels()
{
    for (const Screen screen : AllScreens)
        if (m_panels[screen])
            m_panels[screen]->showState(m_state.Panel);
}

// True when the whole command went out. A missing reply does not make it false, but a busy link, a
// failed port or Esc does.
bool DisplayLink::sendShort(OrvexSerial& serial, Command command, std::uint8_t value)
{
    return DownloadRunner::run(serial, commandBytes(command, value)).complete();
}

bool DisplayLink::readRate(QStringView text, const QString& what, std::uint8_t* value)
{
    const RateValue rate = rateValue(text);
    if (!rate.fits) {
        // Fifteen digits keep large numbers plain in the message: 1234567 stays so, where Qt's
        // default of six would give 1.23457e+06. *value is not written in this case.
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
    // Tested before the panel changes, so a click during an exchange leaves the shown mode alone.
    if (m_state.LinkBusy)
        return false;
    std::uint8_t value = 0;
    if (command == Command::SendScrollRate) {
        const QString text = m_scrollRate ? m_scrollRate->text() : QString();
        if (!readRate(text, QStringLiteral("scroll rate"), &value))
            return false;
    }
    // The panel shows the new mode while the bytes go out; this copy is what a failed send returns
    // to.
    const PanelState before = m_state.Panel;
    if (isModeCommand(command)) {
        m_state.Panel = PanelModel::after(m_state.Panel, command);
        showPanels();
    }
    if (!sendShort(serial(Screen::Main), command, value)) {
        // The chain never got the command, so the panel goes back to what the chain has.
        if (isModeCommand(command)) {
            m_state.Panel = before;
            showPanels();
        }
        return false;
    }
    confirm(Screen::Main, command);
    return true;
}

void DisplayLink::confirm(Screen screen, Command command)
{
    const CommandInfo& info = commandInfo(command);
    // Untouched returns before confirmOf, so it builds no screen. Only Shown makes the label
    // visible; any other line changes the caption alone.
    const ScreenConfirmation::Line line = info.confirmations[screen].line;
    if (line == ScreenConfirmation::Line::Untouched)
        return;
    QLabel* label = confirmOf(screen);
    Controls::setCaption(label, info.confirmationOn(screen));
    if (line == ScreenConfirmation::Line::Shown)
        label->show();
}

void DisplayLink::runAnimCommand(Command command)
{
    // By now the main screen has its confirmation; a command that failed there leaves this
    // screen's label as it was.
    if (runMainCommand(command))
        confirm(Screen::Animation, command);
}

void DisplayLink::runStaticCommand(Command command)
{
    if (runMainCommand(command))
        confirm(Screen::Static, command);
}

void DisplayLink::sendSync()
{
    // One command serves both states: the value byte is 1 for a ticked box and 0 for a cleared
    // one. With the link busy, sendShort gives false and no confirmation is written.
    const bool ticked = panel(Screen::Animation).syncBox()->isChecked();
    if (sendShort(serial(Screen::Animation), Command::SyncOn, ticked ? 1 : 0))
        confirm(Screen::Animation, Command::SyncOn);
}

void DisplayLink::sendAnimationRate()
{
    std::uint8_t value = 0;
    // The rate is checked before the port is opened, so one that does not fit sends nothing.
    if (!readRate(panel(Screen::Animation).rateBox()->text(), QStringLiteral("animation rate"),
                  &value))
        return;
    if (sendShort(serial(Screen::Animation), Command::SendRate, value))
        confirm(Screen::Animation, Command::SendRate);
}

void DisplayLink::syncBoxClicked()
{
    // A click on the box sends nothing, so the confirmation of an earlier send is taken away.
    confirmOf(Screen::Animation)->hide();
}
