#pragma once

#include <QObject>

#include <functional>

struct AppState;
struct Services;
class MovingEditor;
class MovingFiles;
class OrvexSerial;

// Send Moving: downloads the selected moving-message file (never the screen) to the chain
// through the main screen's serial component, then shows on the screen what was sent.
class MovingSend : public QObject
{
    Q_OBJECT
public:
    // serial gives the main screen's OrvexSerial1 at click time.
    MovingSend(AppState& state, Services& services, MovingEditor& editor, MovingFiles& files,
               std::function<OrvexSerial*()> serial, QObject* parent = nullptr);

    // The Click of SendMessage.
    void SendMessageClick();

private:
    bool confirmUnsaved();
    void finishedMessage();

    AppState& m_state;
    Services& m_services;
    MovingEditor& m_editor;
    MovingFiles& m_files;
    std::function<OrvexSerial*()> m_serial;
};
