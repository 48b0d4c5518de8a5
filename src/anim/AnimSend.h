#pragma once

#include <QObject>

#include <functional>

class ModePanel;
class OrvexSerial;
struct AppState;
struct Services;

// Send Animate: downloads the frames read at the last Reload File (AppState::AnimColumnBytes),
// never the cells on the screen, to the selected display or to all, with the rate and sync
// setting of the panel.
class AnimSend : public QObject
{
    Q_OBJECT
public:
    // hasFile: false while the file label reads "No file selected yet".
    AnimSend(AppState& state, Services& services, OrvexSerial& serial, ModePanel& panel,
             std::function<bool()> hasFile, QObject* parent = nullptr);

    void SendAnimateClick();

private:
    AppState& m_state;
    Services& m_services;
    OrvexSerial& m_serial;
    ModePanel& m_panel;
    std::function<bool()> m_hasFile;
};
