#include "anim/AnimPart.h"

#include "anim/AnimDocument.h"
#include "anim/AnimEditor.h"
#include "anim/AnimSend.h"
#include "anim/AnimTest.h"
#include "app/Services.h"
#include "editor/DisplayBoxGrid.h"
#include "editor/EditorFiles.h"
#include "editor/EditorWindow.h"
#include "link/ModePanel.h"
#include "widgets/Controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

AnimPart::AnimPart(EditorContext& context, AnimEditor& editor, EditorFiles& files,
                   std::unique_ptr<AnimDocument> document, AnimTest& test, AnimSend& send)
    : EditorPart(
          context.screen, context.state,
          {&context.serial, context.panel.downloadButton(), context.panel.rateBox(), &files}),
      m_editor(editor), m_files(files), m_document(std::move(document)), m_test(test), m_send(send)
{}

AnimPart::~AnimPart() = default;

SaveResult AnimPart::save()
{
    return m_files.saveFile();
}

bool AnimPart::holdsChanges() const
{
    return m_document->holdsChanges();
}

std::unique_ptr<AnimPart> buildAnim(EditorContext& context)
{
    EditorWindow& window = context.window;
    ModePanel& panel = context.panel;
    auto* editor = new AnimEditor(context.state, &window);
    editor->addPictureImport(context.services.dialogs);
    auto document = std::make_unique<AnimDocument>(context.state, context.services, *editor,
                                                   [&panel] { return panel.SendConfirm(); });
    auto* files = new EditorFiles(context, *document, QStringLiteral("File Name:"), true, &window);
    // Whether this screen has a file: the test shows frames and Send Animate sends only then.
    auto hasFile = [files] { return files->fileShown(); };

    auto* testRow = new QWidget(&window);
    auto* test = new AnimTest(*editor, panel.rateBox(), hasFile, testRow);
    auto* row = new QHBoxLayout(testRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(test->TestIt());
    row->addWidget(test->StopFlag());
    // Beside "  Clear   Workings", under the Test Frame that the test plays in: a row of its
    // own made the screen taller than a laptop's.
    editor->testArea()->addWidget(testRow);

    // Above the display-box grid, which the program places first.
    window.editorArea()->insertWidget(0, editor);
    window.editorArea()->insertWidget(1, files);

    if (DisplayBoxGrid* grid = context.boxGrid) {
        // The legend beside the column options: a black square and what it marks.
        QLabel* label5 = Controls::label(grid, QStringLiteral("Label5"), QString(), Rgb::Black);
        label5->setFixedSize(12, 12);
        label5->setAutoFillBackground(true);
        // Read before its caption: "black box", "= allocated animation LED".
        Controls::nameByRole(label5, QStringLiteral("black box"));
        grid->legendArea()->addWidget(label5);
        grid->legendArea()->addWidget(Controls::label(grid, QStringLiteral("Label8"),
                                                      QStringLiteral("= allocated animation LED"),
                                                      Rgb::Cyan));
        QPushButton* testIt = test->TestIt();
        QObject::connect(grid, &DisplayBoxGrid::displayChosen, testIt,
                         [testIt] { testIt->setFocus(Qt::OtherFocusReason); });
    }

    auto* send =
        new AnimSend(context.state, context.services, context.serial, panel, hasFile, &window);
    return std::make_unique<AnimPart>(context, *editor, *files, std::move(document), *test, *send);
}
