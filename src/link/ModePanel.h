#pragma once

#include "app/AppState.h"
#include "link/ScreenExchange.h"
#include "protocol/Commands.h"

#include <QFrame>
#include <QMap>

#include <memory>

class QCheckBox;
class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class ProgressStrip;

// A framed box of the panel: a rounded rectangle, border #0000C0, width 2.
class RoundedFrame : public QFrame
{
    Q_OBJECT
public:
    // `role` is what assistive tools call the box.
    RoundedFrame(const QString& name, const QString& role, QWidget* parent = nullptr);
    QColor borderColour() const { return m_colour; }
    int borderWidth() const { return m_width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
    int m_width = 2;
};

// The mode control panel of one editor screen with the command controls beside it: the
// program-mode box, Show Sync, the run-mode box, the screen's rate controls, SendConfirm and
// the progress line. It shows a PanelState and emits the clicks; the handlers are elsewhere.
class ModePanel : public QWidget
{
    Q_OBJECT
public:
    // Makes a screen's download button as a child of the panel it is given; each editor
    // makes its own (MovingSend::makeButton, AnimSend::makeButton, StaticSend::makeButton),
    // and the panel places it first in its program-mode group.
    using DownloadButtonMaker = QPushButton* (*)(QWidget* panel);

    ModePanel(Screen screen, DownloadButtonMaker makeDownload, QWidget* parent = nullptr);
    ~ModePanel() override;

    Screen screen() const { return m_screen; }
    // Shows, hides, enables and colours the groups' controls as the state says.
    void showState(const PanelState& state);

    // The button of a command, null when this screen has none.
    QPushButton* button(Command command) const { return m_buttons.value(command); }
    QLabel* SendConfirm() const { return m_sendConfirm; }
    // The screen's download button, as its editor made it: SendMessage, SendAnimate or
    // SendText; null when none was made.
    QPushButton* downloadButton() const { return m_download; }
    // The animation screen's "Send to all" box SendAll2 and its PIC label Label9; null on
    // the other screens.
    QCheckBox* sendAllBox() const { return m_sendAll; }
    QLabel* picLabel() const { return m_picLabel; }
    QLabel* progress() const { return m_progress; }
    // The progress line's fixed place; a running exchange's controls go on its right.
    ProgressStrip* progressStrip() const { return m_progressStrip; }
    // "Stop" on the strip, shown while a download runs; a click ends it after the byte in
    // flight, as Esc does.
    QPushButton* stopButton() const { return m_stop; }
    // What the screen's serial line tells of its exchanges: the progress line, Stop and the
    // input held off meanwhile.
    ScreenExchange& exchange() const { return *m_exchange; }
    // The animation screen's rate box and Sync check box; null on the other screens.
    QLineEdit* rateBox() const { return m_rateBox; }
    QCheckBox* syncBox() const { return m_sync; }

    // The width the widest command confirmation takes in a font, margins left out.
    static int widestConfirmation(const QFont& font);

signals:
    void commandClicked(Command command);
    void syncClicked();

private:
    // A command button with the command's caption and the screen's suffix to it.
    QPushButton* addButton(Command command, const QColor& colour, const QString& suffix = {});

    Screen m_screen;
    QMap<Command, QPushButton*> m_buttons;
    QList<QWidget*> m_groupControls;
    QLabel* m_sendConfirm = nullptr;
    QPushButton* m_download = nullptr;
    QCheckBox* m_sendAll = nullptr;
    QLabel* m_picLabel = nullptr;
    QLabel* m_progress = nullptr;
    ProgressStrip* m_progressStrip = nullptr;
    QPushButton* m_stop = nullptr;
    std::unique_ptr<ScreenExchange> m_exchange;
    QLineEdit* m_rateBox = nullptr;
    QCheckBox* m_sync = nullptr;
};
