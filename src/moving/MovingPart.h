#pragma once

#include "editor/EditorContext.h"
#include "editor/EditorPart.h"

#include <memory>

class EditorFiles;
class MovingDocument;
class MovingEditor;
class MovingSend;

// The moving-message editor on the main screen, as buildMoving() makes it.
class MovingPart : public EditorPart
{
public:
    MovingPart(EditorContext& context, MovingEditor& editor, EditorFiles& files,
               std::unique_ptr<MovingDocument> document, MovingSend& send);
    ~MovingPart() override;

    SaveResult save() override;
    bool holdsChanges() const override;

    MovingEditor& editor() const { return m_editor; }
    EditorFiles& files() const { return m_files; }
    MovingSend& send() const { return m_send; }

private:
    MovingEditor& m_editor;
    EditorFiles& m_files;
    std::unique_ptr<MovingDocument> m_document;
    MovingSend& m_send;
};

// Builds the moving-message editor in the main screen's editor area: grid, text lines, save
// block, file buttons (the directory screen's client for the main screen) and Send Moving
// on the panel's download button.
std::unique_ptr<MovingPart> buildMoving(EditorContext& context);
