#include "files/NewFiles.h"

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/ReportedStep.h"
#include "app/Services.h"
#include "files/DirectoryScreen.h"
#include "files/FileNames.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/TextEditor.h"
#include "platform/TextIO.h"
#include "app/NotesFile.h"

#include <QFile>
#include <QFileInfo>

NewFiles::NewFiles(AppState& state, Services& services, DirectoryScreen& screen)
    : m_state(state), m_services(services), m_screen(screen)
{}

// The editor could not be started: the file is there, but nothing shows it.
static AppError editorError(const QString& why)
{
    return AppError{ErrorNumber::EditorNotStarted, why};
}

void NewFiles::makeFile()
{
    const QString typed = m_screen.typedName();
    if (typed.isEmpty())
        return;
    const Screen screen = m_state.ActiveScreen;
    const QString name = FileNames::newFileName(screen, typed);
    QString reason;
    // The file is made in the folder shown and nowhere else.
    if (!Paths::isPlainFileName(typed, &reason) || !Paths::isPlainFileName(name, &reason)) {
        m_services.dialogs.beep();
        m_services.dialogs.message(Icon::Exclamation,
                                   reason + QStringLiteral("\r\nNo file was made."));
        return;
    }
    const QString full = Paths::join(m_screen.fileListFolder(), name);
    ReportedStep step(m_state, m_services.errors, full);

    auto alreadyExists = [&] {
        m_services.dialogs.beep();
        m_services.dialogs.message(Icon::Stop, full + QStringLiteral(" already exists"));
        step.done();
    };
    const QFileInfo info(full);
    if (info.exists() || info.isSymLink()) {
        alreadyExists();
        return;
    }
    // NewOnly: a file that appears meanwhile is still never overwritten.
    QFile file(full);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (QFileInfo::exists(full)) {
            alreadyExists();
            return;
        }
        step.failed(fileError(file));
        return;
    }
    file.close();

    m_state.SelectedPath[screen] = full;
    // The editor shows SelectedName when it reloads: it must name the new file, not the old.
    m_state.SelectedName[screen] = name;
    m_state.SelectedBytes[screen] = QString::number(FileNames::shownBytes(0));
    AppError error;
    if (!m_screen.dirshow(&error)) {
        step.failed(error);
        return;
    }
    m_services.dialogs.message(Icon::Information,
                               m_state.SelectedPath[screen] + QStringLiteral(" created ok"));
    m_screen.hideScreen();
    QString why;
    if (!m_services.editor.open(full, &why)) {
        step.failed(editorError(why));
        return;
    }
    step.done();
}

void NewFiles::openNotes()
{
    ReportedStep step(m_state, m_services.errors, NotesFile::name());
    // A start-up folder without the notes gets the installed program's copy first.
    NotesFile::provide(m_services);
    const QString path = Paths::join(m_services.startupFolder, NotesFile::name());
    AppError error;
    if (!probeFile(path, nullptr, &error)) {
        step.failed(error);
        return;
    }
    QString why;
    if (!m_services.editor.open(path, &why)) {
        step.failed(editorError(why));
        return;
    }
    step.done();
}
