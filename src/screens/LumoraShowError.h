#pragma once

#include "app/ErrorSink.h"

#include <QWidget>

class QLabel;
class QPushButton;
struct AppState;
class Dialogs;

// The error screen: the platform's description and number beside the step that failed and
// the system's own hint. Modeless; each report fills it again and brings it forward.
class LumoraShowError : public QWidget, public ErrorSink
{
    Q_OBJECT
public:
    LumoraShowError(AppState& state, Dialogs& dialogs, QWidget* parent = nullptr);

    // Shows the screen and fills it (waitresponse).
    void report(const AppError& error) override;

    // Fills the labels from the error and ActionText, then empties ActionText.
    void waitresponse(const AppError& error);

    // How many reports have filled the screen in this run.
    int reportCount() const { return m_reports; }

signals:
    // OK: the directory screen is hidden and the main screen brought forward.
    void exitClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFullPath();
    // Gives the window the height its filled labels need at its fixed width.
    void fitToText();

    AppState& m_state;
    Dialogs& m_dialogs;
    QLabel* m_description = nullptr;
    QLabel* m_errorNumber = nullptr;
    QLabel* m_actionLine = nullptr;
    QLabel* m_vantorLine = nullptr;
    int m_reports = 0;
    QPushButton* m_exit = nullptr;
};
