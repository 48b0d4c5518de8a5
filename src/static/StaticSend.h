#pragma once

#include <QObject>

struct AppState;
struct Services;
class OrvexSerial;
class QLabel;
class QPushButton;
class QWidget;
class StaticEditor;

// Send Text: downloads StaticText, the text read at the last Reload File, to the chain
// through the static screen's serial component; never what is typed into the screen.
class StaticSend : public QObject
{
    Q_OBJECT
public:
    StaticSend(AppState& state, Services& services, StaticEditor& editor, OrvexSerial& serial,
               QLabel* sendConfirm, QObject* parent = nullptr);

    // The Click of SendText.
    void sendStaticText();

    // The download button SendText, "Send Text ", on the static screen's mode panel.
    static QPushButton* makeButton(QWidget* panel);

private:
    AppState& m_state;
    Services& m_services;
    StaticEditor& m_editor;
    OrvexSerial& m_serial;
    QLabel* m_sendConfirm;
};
