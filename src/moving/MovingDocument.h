#pragma once

#include "editor/EditorDocument.h"

#include <QMetaObject>

struct AppState;
struct Services;
class EditorFiles;
class MovingEditor;

// The moving message as its file buttons save and reload it: the header line, the
// pre-text, one column line per column of the save block and the post-text.
class MovingDocument : public EditorDocument
{
public:
    MovingDocument(AppState& state, Services& services, MovingEditor& editor);
    ~MovingDocument() override;

    SaveResult save(const QString& path) override;
    bool reload(const QString& path) override;
    void reloadStarting(bool fileSelected) override;
    void setReminderShown(bool shown) override;

private:
    bool checkSavable(const QString& text, const QString& what);
    bool checkTotalFits(int total);
    void warnIfReadAsColumn(const QString& text, const QString& what);
    // After a save: the lit columns outside first..last (the columns written), if any.
    void warnIfLeftOut(int first, int last);

    AppState& m_state;
    Services& m_services;
    MovingEditor& m_editor;
    QMetaObject::Connection m_edits;
};
