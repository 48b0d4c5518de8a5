#pragma once

#include "editor/EditorContext.h"
#include "editor/EditorPart.h"

#include <memory>

class AnimDocument;
class AnimEditor;
class AnimSend;
class AnimTest;
class EditorFiles;

// The animation editor on the animation screen, as buildAnim() makes it.
class AnimPart : public EditorPart
{
public:
    AnimPart(EditorContext& context, AnimEditor& editor, EditorFiles& files,
             std::unique_ptr<AnimDocument> document, AnimTest& test, AnimSend& send);
    ~AnimPart() override;

    SaveResult save() override;
    bool holdsChanges() const override;

    AnimEditor& editor() const { return m_editor; }
    EditorFiles& files() const { return m_files; }
    AnimTest& test() const { return m_test; }
    AnimSend& send() const { return m_send; }

private:
    AnimEditor& m_editor;
    EditorFiles& m_files;
    std::unique_ptr<AnimDocument> m_document;
    AnimTest& m_test;
    AnimSend& m_send;
};

// Builds the animation editor in the animation screen's editor area, above the display-box
// grid: the frames, the file buttons (the directory screen's client for this screen), the
// test, the legend beside the column options, and Send Animate on the panel's download
// button.
std::unique_ptr<AnimPart> buildAnim(EditorContext& context);
