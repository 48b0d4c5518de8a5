#pragma once

#include <QObject>
#include <QString>

#include <functional>

class ModePanel;
class OrvexSerial;
class QPushButton;
class QWidget;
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

    void sendAnimation();

    // The download button SendAnimate, "Send Animate", on the animation screen's mode panel.
    static QPushButton* makeButton(QWidget* panel);

    // SendConfirm after Send Animate with no animation file loaded on the screen: the frames
    // sent are those of the file as last loaded. One line, as the panel never changes size.
    static inline const QString NothingLoadedText =
        QStringLiteral("No file loaded: Reload File first");

private:
    // SendConfirm shows text; empty: emptied and hidden.
    void setConfirmation(const QString& text);

    AppState& m_state;
    Services& m_services;
    OrvexSerial& m_serial;
    ModePanel& m_panel;
    std::function<bool()> m_hasFile;
};
