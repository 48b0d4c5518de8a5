#include "files/DirectoryOpener.h"

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/Services.h"
#include "files/DirectoryClient.h"
#include "files/DirectoryScreen.h"
#include "platform/Dialogs.h"
#include "widgets/Controls.h"

#include <QLabel>

#include <algorithm>

DirectoryOpener::DirectoryOpener(AppState& state, Services& services, DirectoryScreen& screen)
    : m_state(state), m_services(services), m_screen(screen)
{}

void DirectoryOpener::open(Screen screen, QLabel* sendConfirm)
{
    Controls::clearCaption(sendConfirm);
    const Screen s = screen;
    m_state.ActiveScreen = screen;
    m_state.FilePattern = QStringLiteral("*.TXT");

    const QStringList history = m_state.FolderHistory.mid(0, AppState::HistoryCapacity);
    if (m_screen.historyEntryCount() > 0) {
        const QString usedLast = history.isEmpty() ? QString() : history.last();
        m_screen.setHistoryText(usedLast);
        m_state.ScreenFolder[s] = usedLast;
    } else {
        m_screen.clearHistoryEntries();
        for (const QString& folder : history)
            m_screen.addHistoryEntry(folder);
        m_screen.setHistoryText(history.isEmpty() ? QString() : history.first());
        m_screen.showGrey();
    }
    if (m_state.ScreenFolder[s].isEmpty())
        m_state.ScreenFolder[s] = m_state.DefaultDrive;
    m_state.ActionText = m_state.ScreenFolder[s];
    m_screen.showScreen();

    if (m_state.LastDirScreen != screen) {
        AppError error;
        if (m_state.DefaultDrive != m_state.ScreenFolder[s]) {
            while (!m_screen.setFolder(m_state.ScreenFolder[s], &error)) {
                if (!retryAfter(screen, error))
                    return;
                m_state.ActionText = m_state.ScreenFolder[s];
            }
        }
        m_screen.clearLabel1();
        // The step reads the folder shown; name it, as a failure here means that folder.
        m_state.ActionText = m_state.ScreenFolder[s];
        while (!m_screen.dirshow(&error)) {
            if (!retryAfter(screen, error))
                return;
        }
        m_state.LastDirScreen = screen;
    }
    m_state.DataChanged = 0;
    if (DirectoryClient* c = m_screen.client(screen))
        c->setReminderShown(false);
}

bool DirectoryOpener::retryAfter(Screen screen, const AppError& error)
{
    const Screen s = screen;
    switch (error.number) {
    case ErrorNumber::DeviceUnavailable:
    case ErrorNumber::DiskNotReady:
    case ErrorNumber::PathNotFound: {
        m_state.ActionText = m_state.ScreenFolder[s];
        const Answer a = m_services.dialogs.message(
            Icon::Exclamation, QStringLiteral("Drive not ready for\r") + m_state.ActionText,
            Buttons::RetryCancel);
        if (a == Answer::Retry)
            return true;
        m_state.ScreenFolder[s] = m_state.DefaultDrive;
        m_state.ActionText = m_state.DefaultDrive;
        return false;
    }
    default:
        m_services.errors.report(error);
        m_screen.hideScreen();
        return false;
    }
}
