#pragma once

#include <QObject>

struct AppState;
struct Services;
class MovingEditor;
class EditorFiles;
class OrvexSerial;
class QPushButton;
class QWidget;

// Send Moving: downloads the selected moving-message file (never the screen) to the chain
// through the main screen's serial component, then shows on the screen what was sent.
class MovingSend : public QObject
{
    Q_OBJECT
public:
    // serial: the main screen's OrvexSerial1.
    MovingSend(AppState& state, Services& services, MovingEditor& editor, EditorFiles& files,
               OrvexSerial& serial, QObject* parent = nullptr);

    // The Click of SendMessage.
    void sendMovingMessage();

    // The download button SendMessage, "Send Moving", on the main screen's mode panel.
    static QPushButton* makeButton(QWidget* panel);

private:
    bool confirmUnsaved();
    void finishedMessage();

    AppState& m_state;
    Services& m_services;
    MovingEditor& m_editor;
    EditorFiles& m_files;
    OrvexSerial& m_serial;
};
