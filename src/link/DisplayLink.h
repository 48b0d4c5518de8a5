#pragma once

#include "link/Commands.h"

#include <QObject>

#include <array>

class ModePanel;
class OrvexSerial;
class QLabel;
class QLineEdit;
class QWidget;
struct AppState;
struct Services;

// The display link of the three editor screens: each screen's OrvexSerial1, its mode panel
// and command controls, and the handlers of the commands. The main screen's handlers send
// through the main screen's OrvexSerial1; the other screens' panel buttons run them and then
// write their own confirmation. The panel's state is AppState::Panel, shown by all three.
class DisplayLink : public QObject
{
    Q_OBJECT
public:
    // windows: the main, animation and static screens, which come to own the panels and
    // serial components.
    DisplayLink(AppState& state, Services& services, QWidget* main, QWidget* anim, QWidget* statics,
                QObject* parent = nullptr);

    // screen: ScreenMain, ScreenAnim or ScreenStatic.
    OrvexSerial& serial(int screen) const;
    ModePanel& panel(int screen) const;

    // The main screen's handler of a command: changes the panel for the mode commands, sends
    // the bytes and writes the main screen's SendConfirm. False when nothing was confirmed
    // (a rate that does not fit, a failed port, or an exchange already running).
    bool runMainCommand(Command command);

    // The animation and static screens' panel buttons: the main screen's handler, then the
    // screen's own confirmation.
    void runAnimCommand(Command command);
    void runStaticCommand(Command command);

    // The animation screen's own commands, through its OrvexSerial1.
    void SyncOnClick();
    void SendRateClick();
    void SyncClick();

    // The main screen's scroll rate box Text3, which Send Scroll Rate reads; it belongs to the
    // moving-message editor.
    void setScrollRateBox(QLineEdit* box) { m_scrollRate = box; }

    // Shows AppState::Panel on all three screens, main first. The animation download calls
    // this after clearing Panel.sendAnimateShown.
    void showPanels();

private:
    bool sendShort(OrvexSerial& serial, Command command, std::uint8_t value);
    bool readRate(QStringView text, const QString& what, std::uint8_t* value);
    QLabel* confirmOf(int screen) const;

    AppState& m_state;
    Services& m_services;
    QLineEdit* m_scrollRate = nullptr;
    std::array<ModePanel*, 4> m_panels{};
    std::array<OrvexSerial*, 4> m_serials{};
};
