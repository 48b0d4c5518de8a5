#include "static/StaticSend.h"

#include "app/AppState.h"
#include "app/Services.h"
#include "platform/Dialogs.h"
#include "protocol/DownloadRunner.h"
#include "protocol/StaticSendPlan.h"
#include "static/StaticEditor.h"
#include "widgets/Controls.h"

#include <QLabel>

StaticSend::StaticSend(AppState& state, Services& services, StaticEditor& editor,
                       OrvexSerial& serial, QLabel* sendConfirm, QObject* parent)
    : QObject(parent), m_state(state), m_services(services), m_editor(editor), m_serial(serial),
      m_sendConfirm(sendConfirm)
{}

void StaticSend::sendStaticText()
{
    // With no file loaded on this screen the click ends silently.
    if (m_state.LinkBusy || m_editor.noFileShown())
        return;
    const StaticSendPlan plan =
        planStaticSend(m_state.StaticText, m_state.DisplayCount, m_state.GridColumns);
    if (!plan.sendable) {
        m_services.dialogs.beep();
        m_services.dialogs.message(
            Icon::Exclamation,
            QStringLiteral("The static text holds the character \"%1\" (character %2), which "
                           "the displays cannot show: only characters of the Latin-1 set "
                           "(codes up to 255) can be sent.\r\n"
                           "Change it in the file (View File), reload the file, then send "
                           "again. Nothing was sent.")
                .arg(QString(plan.unsendable))
                .arg(plan.unsendableAt + 1),
            Buttons::Ok);
        return;
    }
    const QList<WireByte> bytes = DownloadRunner::answered(plan.bytes);
    const DownloadResult result =
        DownloadRunner::run(m_serial, bytes, {}, DownloadRunner::Kind::Download);
    if (!result.complete()) {
        // A port failure has been reported by the link; a stop says how far it got. The
        // chain did not get the whole text.
        DownloadReport::tell(m_services.dialogs, result, int(bytes.size()));
        return;
    }
    if (m_sendConfirm) {
        Controls::setCaption(m_sendConfirm, QStringLiteral("Static message sent"));
        m_sendConfirm->show();
    }
    // Bytes that the chain left unanswered are told after the confirmation.
    DownloadReport::tell(m_services.dialogs, result, int(bytes.size()));
}

QPushButton* StaticSend::makeButton(QWidget* panel)
{
    return Controls::button(panel, QStringLiteral("SendText"), QStringLiteral("Send Text "),
                            Rgb::Yellow);
}
