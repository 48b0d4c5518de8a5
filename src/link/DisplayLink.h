#pragma once

#include "app/Screen.h"
#include "protocol/Commands.h"

#include <QObject>

#include <array>
#include <functional>

class ModePanel;
class OrvexSerial;
class QLabel;
class QLineEdit;
class QPushButton;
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
    // downloadButtons: how each screen's editor makes its download button.
    using DownloadButtons = PerScreen<QPushButton* (*)(QWidget* panel)>;
    DisplayLink(AppState& state, Services& services, QWidget* main,
                const DownloadButtons& downloadButtons, QObject* parent = nullptr);

    // Builds the serial component and the panel of the animation or static screen in its
    // window; the panel shows AppState::Panel and what the start-up gave it.
    void attach(Screen screen, QWidget* window);
    // How a screen whose panel or serial component is asked for before its window exists
    // gets built; the builder attaches it.
    void setScreenBuilder(std::function<void(Screen screen)> build) { m_build = std::move(build); }
    bool built(Screen screen) const;

    // Builds the screen when it is not yet.
    OrvexSerial& serial(Screen screen);
    ModePanel& panel(Screen screen);

    // The screen's SendConfirm emptied and hidden; on a screen not built yet, once it is.
    void clearConfirmation(Screen screen);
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
    void sendSync();
    void sendAnimationRate();
    void syncBoxClicked();

    // The main screen's scroll rate box Text3, which Send Scroll Rate reads; it belongs to the
    // moving-message editor.
    void setScrollRateBox(QLineEdit* box) { m_scrollRate = box; }

    // Shows AppState::Panel on all three screens, main first. The animation download calls
    // this after clearing Panel.sendAnimateShown.
    void showPanels();

private:
    bool sendShort(OrvexSerial& serial, Command command, std::uint8_t value);
    bool readRate(QStringView text, const QString& what, std::uint8_t* value);
    QLabel* confirmOf(Screen screen);
    // The screen's SendConfirm as the command table says, once the command went out.
    void confirm(Screen screen, Command command);
    void ensure(Screen screen);

    AppState& m_state;
    Services& m_services;
    QLineEdit* m_scrollRate = nullptr;
    PerScreen<ModePanel*> m_panels{nullptr, nullptr, nullptr};
    PerScreen<OrvexSerial*> m_serials{nullptr, nullptr, nullptr};
    std::function<void(Screen screen)> m_build;
    DownloadButtons m_downloadButtons;
    // SendConfirm cleared while its screen was not built yet.
    PerScreen<bool> m_confirmCleared{false, false, false};
};
