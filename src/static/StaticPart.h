#pragma once

#include "editor/EditorContext.h"
#include "editor/EditorPart.h"

#include <memory>

class EditorFiles;
class StaticEditor;
class StaticSend;

// The static text editor on the static screen, as buildStatic() makes it.
class StaticPart : public EditorPart
{
public:
    StaticPart(EditorContext& context, StaticEditor& editor, EditorFiles& files, StaticSend& send);

    // Save File as the exit prompt's Yes runs it: it writes nothing, so it never keeps the
    // window from closing (with no file it still shows the no-file message).
    SaveResult save() override;

    StaticEditor& editor() const { return m_editor; }
    EditorFiles& files() const { return m_files; }
    StaticSend& send() const { return m_send; }

private:
    StaticEditor& m_editor;
    EditorFiles& m_files;
    StaticSend& m_send;
};

// Builds the static editor on the static screen: Text3 over the display-box grid, the file
// buttons (the directory screen's client for the static screen) and Send Text on the
// panel's download button.
std::unique_ptr<StaticPart> buildStatic(EditorContext& context);
