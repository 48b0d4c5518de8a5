#include "anim/AnimSend.h"

#include "app/AppState.h"
#include "app/Services.h"
#include "link/ModePanel.h"
#include "platform/Dialogs.h"
#include "protocol/AnimSendPlan.h"
#include "protocol/DownloadRunner.h"
#include "widgets/Controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

AnimSend::AnimSend(AppState& state, Services& services, OrvexSerial& serial, ModePanel& panel,
                   std::function<bool()> hasFile, QObject* parent)
    : QObject(parent), m_state(state), m_services(services), m_serial(serial), m_panel(panel),
      m_hasFile(std::move(hasFile))
{
    if (QPushButton* button = m_panel.downloadButton()) {
        button->setToolTip(QStringLiteral(
            "Sends the frames as the file held them at the last Reload File, not the cells on "
            "the screen: save and reload the file to send what you have drawn since"));
        connect(button, &QPushButton::clicked, this, &AnimSend::sendAnimation);
    }
}

void AnimSend::sendAnimation()
{
    if (m_state.LinkBusy)
        return;
    // No animation file on this screen: nothing to send, and the button stays. The
    // confirmation line says why, or a newcomer is left pressing a button that does nothing.
    if (m_hasFile && !m_hasFile()) {
        setConfirmation(NothingLoadedText);
        return;
    }
    const QCheckBox* all = m_panel.sendAllBox();
    const QLineEdit* rate = m_panel.rateBox();
    const QCheckBox* sync = m_panel.syncBox();
    const AnimSendPlan plan =
        planAnimSend(m_state.AnimColumnBytes, m_state.SelectedDisplay, all && all->isChecked(),
                     rate ? rate->text() : QString(), sync && sync->isChecked());
    if (plan.outcome == AnimSendPlan::Outcome::Unsendable) {
        // An earlier "Animation sent" beside the refusal would say this one went.
        setConfirmation(QString());
        m_services.dialogs.beep();
        m_services.dialogs.message(Icon::Exclamation,
                                   QStringLiteral("This animation cannot be sent to the "
                                                  "displays:\r\n") +
                                       plan.problem + QStringLiteral("\r\nNothing was sent."),
                                   Buttons::Ok);
        return;
    }

    // The pause comes after the address, before the first frame byte.
    const DownloadResult result =
        DownloadRunner::run(m_serial, plan.bytes, animSendStep, DownloadRunner::Kind::Download);
    if (!result.complete()) {
        // A failure was reported by the link; a stop says how far it got. The screen stays
        // as it was, but for an earlier send's confirmation.
        setConfirmation(QString());
        DownloadReport::tell(m_services.dialogs, result, int(plan.bytes.size()));
        return;
    }

    // Every download needs a fresh Program Mode.
    m_state.Panel.sendAnimateShown = false;
    m_state.Panel.picLabel = plan.addressedNumber;
    m_panel.showState(m_state.Panel);
    setConfirmation(QStringLiteral("Animation sent"));
    // A chain that did not answer is not reported as a success without a word.
    DownloadReport::tell(m_services.dialogs, result, int(plan.bytes.size()));
}

void AnimSend::setConfirmation(const QString& text)
{
    QLabel* confirm = m_panel.SendConfirm();
    if (!confirm)
        return;
    Controls::setCaption(confirm, text);
    confirm->setVisible(!text.isEmpty());
}

QPushButton* AnimSend::makeButton(QWidget* panel)
{
    return Controls::button(panel, QStringLiteral("SendAnimate"), QStringLiteral("Send Animate"),
                            Rgb::Yellow);
}
