#pragma once

#include <QString>

// What a Save File came to. Saved, NothingToSave and NotWritten leave nothing the user
// would lose; the others keep the document unsaved and have told the user why.
enum class SaveResult {
    NoFile,        // no file selected: the no-file message
    NothingToSave, // nothing to write (the moving message's empty save block)
    Saved,
    NotWritten, // this editor's Save File writes nothing by design (the static screen)
    Refused,    // the document holds something the file cannot keep (a character, a total
                // longer than the header counts); not written
    Failed,     // the write failed and was reported; the old file is untouched
};

// True when the program may go on as if the document were saved.
constexpr bool savedEnough(SaveResult r)
{
    return r == SaveResult::Saved || r == SaveResult::NothingToSave || r == SaveResult::NotWritten;
}

// The document of one editor as its file buttons see it: what Save File and Reload File do
// with the selected file, and whether it holds edits that no Save File has written. The
// buttons themselves (EditorFiles) are the same on every editor.
class EditorDocument
{
public:
    virtual ~EditorDocument() = default;

    // True from an edit until a Save File writes the document (or a Reload File replaces it,
    // where the document says so). AppState::DataChanged is what the screens show; it is
    // cleared by any editor's save and by every DIR button, so leaving asks this instead.
    bool holdsChanges() const { return m_holdsChanges; }
    void markEdited() { m_holdsChanges = true; }

    // Save File with a file selected; path is the editor's SelectedPath entry.
    virtual SaveResult save(const QString& path) = 0;
    // Reload File with a file selected, after the file label shows the file's name. False
    // when the file was not loaded; the document has reported why.
    virtual bool reload(const QString& path) = 0;

    // What Reload File does first, before it tests for a selected file.
    virtual void reloadStarting(bool fileSelected) { (void)fileSelected; }
    // What View File does first, before it tests for a selected file.
    virtual void viewStarting() {}

    // The unsaved-changes reminder "Don't forget to save this file!" (the editor's Label7).
    virtual void setReminderShown(bool shown) = 0;

protected:
    // The document now is what its file holds.
    void markWritten() { m_holdsChanges = false; }

private:
    bool m_holdsChanges = false;
};
