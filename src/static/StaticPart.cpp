/*
 * Builds the static screen's editor, its file buttons and its sender, and ties them together. A
 * click on the panel's download button goes straight to the sender, which takes the text from the
 * shared state and asks the editor whether a file is shown.
 */
#include "static/StaticPart.h"

#include "editor/EditorFiles.h"
#include "editor/EditorWindow.h"
#include "link/ModePanel.h"
#include "static/StaticEditor.h"
#include "static/StaticSend.h"

#include <QBoxLayout>
#include <QPushButton>

StaticPart::StaticPart(EditorContext& context, StaticEditor& editor, EditorFiles& files,
                       StaticSend& send)
    : EditorPart(context.screen, context.state,
                 {&context.serial, context.panel.downloadButton(), nullptr, &files}),
      m_editor(editor), m_files(files), m_send(send)
{}

SaveResult StaticPart::save()
{
    m_files.saveFile();
    return SaveResult::NotWritten;
}

std::unique_ptr<StaticPart> buildStatic(EditorContext& context)
{
    EditorWindow& window = context.window;
    QLabel* confirm = context.panel.SendConfirm();
    auto* editor =
        new StaticEditor(context.state, context.services, *context.boxGrid, confirm, &window);
    auto* files = new EditorFiles(context, *editor, QStringLiteral("File Name:"), true, &window);
    // The buttons need the editor when they are made, so the editor learns of them afterwards.
    // Until then its pointer is null, which noFileShown takes as no file.
    editor->setFiles(files);
    // Text3 runs across the screen above the boxes; the file buttons follow them.
    window.editorArea()->insertWidget(0, editor);
    window.editorArea()->addWidget(files);

    auto* send =
        new StaticSend(context.state, context.services, *editor, context.serial, confirm, &window);
    // Without a download button the part is still built, with no click to start the send.
    if (QPushButton* button = context.panel.downloadButton()) {
        button->setToolTip(QStringLiteral("Sends the text of the static file as read at the last "
                                          "Reload File, one character per display. What is "
                                          "typed into the boxes or the text line is not sent."));
        QObject::connect(button, &QPushButton::clicked, send, &StaticSend::sendStaticText);
    }
    // The part only refers to the three objects; their Qt parents delete them, so it must not use
    // them once the window is gone.
    return std::make_unique<StaticPart>(context, *editor, *files, *send);
}
