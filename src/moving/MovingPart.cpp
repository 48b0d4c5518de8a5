/*
 * Builds and wires the moving-message editor, then stands for it as an EditorPart: save() passes
 * on to EditorFiles, holdsChanges() to the MovingDocument. The part owns only the document; the
 * editor, file buttons and sender belong to the window, which must outlive the part.
 */
#include "moving/MovingPart.h"

#include "editor/EditorFiles.h"
#include "editor/EditorWindow.h"
#include "link/ModePanel.h"
#include "moving/MovingDocument.h"
#include "moving/MovingEditor.h"
#include "moving/MovingSend.h"

#include <QBoxLayout>
#include <QPushButton>

MovingPart::MovingPart(EditorContext& context, MovingEditor& editor, EditorFiles& files,
                       std::unique_ptr<MovingDocument> document, MovingSend& send)
    : EditorPart(context.screen, context.state,
                 {&context.serial, context.panel.downloadButton(), editor.rateBox(), &files}),
      m_editor(editor), m_files(files), m_document(std::move(document)), m_send(send)
{}

// Defined here, where MovingDocument is a complete type: the header only declares it, and
// unique_ptr cannot delete an incomplete type.
MovingPart::~MovingPart() = default;

SaveResult MovingPart::save()
{
    return m_files.saveFile();
}

bool MovingPart::holdsChanges() const
{
    return m_document->holdsChanges();
}

std::unique_ptr<MovingPart> buildMoving(EditorContext& context)
{
    EditorWindow& window = context.window;
    auto* editor = new MovingEditor(context.state, context.services, &window);
    auto document = std::make_unique<MovingDocument>(context.state, context.services, *editor);
    auto* files =
        new EditorFiles(context, *document, QStringLiteral("File Loaded:"), false, &window);
    window.editorArea()->addWidget(editor);
    window.editorArea()->addWidget(files);
    // A click on the insert/delete slider hands the focus to Save File.
    editor->setSaveFocusTarget(files->saveButton());

    auto* send =
        new MovingSend(context.state, context.services, *editor, *files, context.serial, &window);
    if (QPushButton* button = context.panel.downloadButton())
        QObject::connect(button, &QPushButton::clicked, send, &MovingSend::sendMovingMessage);
    // The document lives on the heap, so the reference given to files stays good when the pointer
    // moves into the part.
    return std::make_unique<MovingPart>(context, *editor, *files, std::move(document), *send);
}
