#pragma once

#include "editor/EditorDocument.h"

#include <QMetaObject>

#include <functional>

class AnimEditor;
class QLabel;
struct AppState;
struct Services;

// The animation file behind the shared file buttons: Save File writes the 35 frame columns
// from the cells; Reload File sets the cells of the columns the file has and makes
// AnimColumnBytes, what Send Animate sends, from it.
class AnimDocument : public EditorDocument
{
public:
    AnimDocument(AppState& state, Services& services, AnimEditor& editor,
                 std::function<QLabel*()> sendConfirm);
    ~AnimDocument() override;

    // Always writes, atomically: the old file stays whole when the write fails.
    SaveResult save(const QString& path) override;
    // Leaves DataChanged, Label7 and whether the document holds changes as they were.
    bool reload(const QString& path) override;
    void reloadStarting(bool fileSelected) override;
    void viewStarting() override;
    void setReminderShown(bool shown) override;

private:
    void clearSendConfirm();

    AppState& m_state;
    Services& m_services;
    AnimEditor& m_editor;
    std::function<QLabel*()> m_sendConfirm;
    QMetaObject::Connection m_edits;
};
