#pragma once

#include "app/Screen.h"
#include "editor/EditorDocument.h"

class DirectoryClient;
class OrvexSerial;
class QLineEdit;
class QPushButton;
struct AppState;

// One built editor as the rest of the program uses it: typed handles to the controls that
// other parts need, and the editor's Save File for leaving.
class EditorPart
{
public:
    struct Handles
    {
        OrvexSerial* serial = nullptr;         // the screen's OrvexSerial1
        QPushButton* downloadButton = nullptr; // Send Moving, Send Animate or Send Text
        QLineEdit* rateBox = nullptr;          // the rate the screen's rate command sends
        DirectoryClient* directoryClient = nullptr;
    };

    EditorPart(Screen screen, AppState& state, const Handles& handles)
        : m_screen(screen), m_state(state), m_handles(handles)
    {}
    virtual ~EditorPart() = default;
    EditorPart(const EditorPart&) = delete;
    EditorPart& operator=(const EditorPart&) = delete;

    Screen screen() const { return m_screen; }
    OrvexSerial* serial() const { return m_handles.serial; }
    QPushButton* downloadButton() const { return m_handles.downloadButton; }
    QLineEdit* rateBox() const { return m_handles.rateBox; }
    DirectoryClient* directoryClient() const { return m_handles.directoryClient; }

    // Whether this editor's document holds edits that its Save File has not written.
    virtual bool holdsChanges() const { return false; }
    // The editor's Save File, as the exit prompt's Yes runs it.
    virtual SaveResult save() { return SaveResult::NotWritten; }

protected:
    Screen m_screen;
    AppState& m_state;
    Handles m_handles;
};
