/*
 * Puts the animation cells behind the shared file buttons: a save turns the editor's frames into
 * file bytes, and a reload turns the file's lines into cells and send bytes. The editor's edited
 * signal marks the document changed. Only a write that succeeds resets the editor's unsaved state.
 * Starting a reload or a view clears the send confirmation.
 */
#include "anim/AnimDocument.h"

#include "anim/AnimEditor.h"
#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/Services.h"
#include "editor/EditorFiles.h"
#include "editor/GridHistory.h"
#include "platform/TextIO.h"
#include "protocol/AnimFile.h"
#include "widgets/Controls.h"

#include <QLabel>

AnimDocument::AnimDocument(AppState& state, Services& services, AnimEditor& editor,
                           std::function<QLabel*()> sendConfirm)
    : m_state(state), m_services(services), m_editor(editor), m_sendConfirm(std::move(sendConfirm))
{
    m_edits = QObject::connect(&editor, &AnimEditor::edited, [this] { markEdited(); });
}

AnimDocument::~AnimDocument()
{
    // The connection names no receiver for Qt to watch, so an edit after this object is gone would
    // run the lambda on a dangling pointer.
    QObject::disconnect(m_edits);
}

SaveResult AnimDocument::save(const QString& path)
{
    if (!writeFileReported(m_state, m_services, path, animFileBytes(m_editor.frames())))
        return SaveResult::Failed;
    m_editor.markSaved();
    markWritten();
    return SaveResult::Saved;
}

bool AnimDocument::reload(const QString& path)
{
    // What the last file gave is gone once another is chosen, read or not.
    m_state.AnimColumnBytes.fill(0);
    QStringList lines;
    // A failed read leaves the cells untouched, but the send bytes are already zero by then.
    if (!readLinesReported(m_state, m_services, path, &lines))
        return false;
    const AnimFileRead read = readAnimFile(lines);
    {
        // The cells a reload replaces can be had back with Undo.
        GridHistory::Step step(m_editor.history(), QStringLiteral("Reload File"));
        for (qsizetype j = 0; j < read.columns.size(); ++j)
            m_editor.setFrameColumn(int(j), read.columns.at(j));
    }
    m_state.AnimColumnBytes = read.bytes;
    return true;
}

void AnimDocument::reloadStarting(bool)
{
    clearSendConfirm();
}

void AnimDocument::viewStarting()
{
    clearSendConfirm();
}

void AnimDocument::setReminderShown(bool shown)
{
    m_editor.setReminderShown(shown);
}

void AnimDocument::clearSendConfirm()
{
    Controls::clearCaption(m_sendConfirm ? m_sendConfirm() : nullptr);
}
