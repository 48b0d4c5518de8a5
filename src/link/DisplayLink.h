#pragma once

#include "protocol/Commands.h"

#include <QObject>

#include <array>
#include <functional>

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
    // main: the main screen, which comes to own its panel and serial component. Those of
    // the animation and static screens are built with their windows (attach).
    DisplayLink(AppState& state, Services& services, QWidget* main, QObject* parent = nullptr);

    // Builds the serial component and the panel of the animation or static screen in its
    // window; the panel shows AppState::Panel and what the start-up gave it.
    void attach(int screen, QWidget* window);
    // How a screen whose panel or serial component is asked for before its window exists
    // gets built; the builder attaches it.
    void setScreenBuilder(std::function<void(int screen)> build) { m_build = std::move(build); }
    bool built(int screen) const;

    // screen: ScreenMain, ScreenAnim or ScreenStatic. Builds the screen when it is not yet.
    OrvexSerial& serial(int screen);
    ModePanel& panel(int screen);

    // The screen's SendConfirm emptied and hidden; on a screen not built yet, once it is.
    void clearConfirmation(int screen);
    // The animation screen's Label9: "PIC " and the display.
    void showPicLabel(int display);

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
    QLabel* confirmOf(int screen);
    void ensure(int screen);

    AppState& m_state;
    Services& m_services;
    QLineEdit* m_scrollRate = nullptr;
    std::array<ModePanel*, 4> m_panels{};
    std::array<OrvexSerial*, 4> m_serials{};
    std::function<void(int screen)> m_build;
    // SendConfirm cleared while its screen was not built yet.
    std::array<bool, 4> m_confirmCleared{};
};
