#include "moving/MovingSend.h"

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/Services.h"
#include "editor/EditorFiles.h"
#include "editor/GridHistory.h"
#include "moving/MovingEditor.h"
#include "moving/MovingGrid.h"
#include "moving/SaveBlock.h"
#include "platform/Dialogs.h"
#include "platform/TextIO.h"
#include "protocol/DownloadRunner.h"
#include "protocol/MovingSendPlan.h"
#include "protocol/OrvexSerial.h"
#include "widgets/Controls.h"

MovingSend::MovingSend(AppState& state, Services& services, MovingEditor& editor,
                       EditorFiles& files, OrvexSerial& serial, QObject* parent)
    : QObject(parent), m_state(state), m_services(services), m_editor(editor), m_files(files),
      m_serial(serial)
{}

bool MovingSend::confirmUnsaved()
{
    if (m_state.DataChanged != 1)
        return true;
    m_services.dialogs.beep();
    const Answer a = m_services.dialogs.message(
        Icon::Exclamation,
        QStringLiteral("You have not saved changes made to the data\r\r\n"
                       "Data is sent from the named disk file, not from the screen !\r\r\n"
                       "Do you wish to save now (Yes),\r\n"
                       "continue (No - which causes an over-write of changes),\r\n"
                       "or exit Send routine (Cancel)?"),
        Buttons::YesNoCancel);
    if (a == Answer::No)
        return true;
    if (a != Answer::Yes)
        return false;
    // A save that wrote nothing because there was nothing to save lets the send go on with
    // the file as it is; one that failed or was refused stops it, or the user's changes
    // would silently not be what reaches the displays.
    const SaveResult saved = m_files.saveFile();
    return saved == SaveResult::Saved || saved == SaveResult::NothingToSave;
}

void MovingSend::sendMovingMessage()
{
    if (m_state.LinkBusy || !m_files.requireFile())
        return;
    if (!confirmUnsaved())
        return;

    // The whole file is read and checked before the port opens, so a file that cannot be
    // sent sends nothing at all.
    const QString path = m_state.SelectedPath[Screen::Main];
    QStringList lines;
    if (!m_files.readSelected(&lines))
        return;
    const MovingSendPlan plan = planMovingSend(lines);
    if (plan.outcome == MovingSendPlan::Outcome::Unsendable) {
        m_services.dialogs.beep();
        m_services.dialogs.message(Icon::Exclamation,
                                   QStringLiteral("This file cannot be sent to the displays:\r\n") +
                                       path + QStringLiteral("\r\n") + plan.problem +
                                       QStringLiteral("\r\nNothing was sent."),
                                   Buttons::Ok);
        return;
    }

    if (plan.outcome == MovingSendPlan::Outcome::NoHeader) {
        if (!DownloadRunner::run(m_serial, {{MovingDownloadCommand, true}}).complete())
            return;
        m_services.dialogs.message(
            Icon::Exclamation,
            QStringLiteral("This file does not have data length or message scroll speed "
                           "embedded.\r\r\nIt must be loaded into the screen first, saved and "
                           "then sent"),
            Buttons::Ok);
        return;
    }
    QList<WireByte> bytes{{MovingDownloadCommand, true}};
    bytes += DownloadRunner::answered(plan.bytes);
    const DownloadResult sent =
        DownloadRunner::run(m_serial, bytes, {}, DownloadRunner::Kind::Download);
    if (!sent.complete()) {
        // A failure was reported by the link; a stop says how far it got. The screen keeps
        // what it showed.
        DownloadReport::tell(m_services.dialogs, sent, int(bytes.size()));
        return;
    }

    // The screen now shows what was sent: the rate, the file's columns over the first grid
    // columns, and its text lines in whichever text box is empty.
    m_editor.setRateText(QString::number(plan.rate));
    int column = 0;
    {
        // The cells the send painted over can be had back with Undo.
        GridHistory::Step step(m_editor.history(), QStringLiteral("Send Moving"));
        for (const ColumnDots& dots : plan.columns) {
            if (column < Grid::Columns)
                m_editor.grid().setColumn(column, dots);
            ++column;
        }
    }
    for (const QString& text : plan.texts) {
        if (m_editor.preText().isEmpty())
            m_editor.setPreText(text);
        else if (m_editor.postText().isEmpty())
            m_editor.setPostText(text);
    }
    const std::optional<int> total = m_editor.lastTotal();
    m_editor.setGraphicCaption(QStringLiteral("S Columns/ Bytes ") +
                               (total ? QString::number(*total) : QString()));
    m_editor.saveBlock().setSaveStart(0);
    m_editor.saveBlock().setSaveEnd(qBound(0, column - 1, Grid::Columns - 1));
    // A chain that did not answer is not reported as a success without a word, and the
    // user hears of it before "Finished sending", not after it.
    DownloadReport::tell(m_services.dialogs, sent, int(bytes.size()));
    finishedMessage();
}

void MovingSend::finishedMessage()
{
    m_services.dialogs.beep();
    m_services.dialogs.message(
        Icon::Exclamation,
        QStringLiteral("Finished sending. If necessary, switch off the unit's PSU,\r\n"
                       "wait a few seconds for the PSU and all PICs to be reset.\r\n"
                       "Then switch on again to fully activate new message.\r\r\n"
                       "(It may not be necessary - see published Orvex text)"),
        Buttons::Ok);
}

QPushButton* MovingSend::makeButton(QWidget* panel)
{
    return Controls::button(panel, QStringLiteral("SendMessage"), QStringLiteral("Send Moving"),
                            Rgb::Yellow);
}
