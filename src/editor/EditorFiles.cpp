/*
 * Builds the row of file buttons that an editor shows and runs what they do on the editor's
 * selected file. The selected path and name live in AppState under this screen's index, so they
 * are looked up at each press rather than kept here. Reading and writing the contents is left to
 * the EditorDocument; this code settles whether there is a file, asks the user where needed and
 * keeps the file label current. Two free functions wrap a file read and a file write so that an
 * error is reported on the way out.
 */
#include "editor/EditorFiles.h"

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/ReportedStep.h"
#include "app/Services.h"
#include "editor/EditorContext.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/TextEditor.h"
#include "platform/TextIO.h"
#include "protocol/MessageFileCheck.h"
#include "widgets/Controls.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QPushButton>

// These captions are also compared as state: renameFile() tells its two presses apart by the
// button's text, and fileShown() tests the label against NoFileCaption. Change a text only here,
// so that setting and comparing stay equal.
static const QString RenameCaption = QStringLiteral("Rename File ");
static const QString SaveNewCaption = QStringLiteral("Save New File");
static const QString NoFileCaption = QStringLiteral("No file selected yet");

bool readLinesReported(AppState& state, Services& services, const QString& path, QStringList* lines)
{
    // The step knows the path and the error sink before the read starts. Both ways out go through
    // it, so an added early return must end in failed() or done() as well.
    ReportedStep step(state, services.errors, path);
    AppError error;
    if (!readFileLines(path, lines, &error))
        return step.failed(error);
    return step.done();
}

// The counterpart of readLinesReported() for writing: the caller supplies the finished bytes,
// already encoded, and has only the result to test.
bool writeFileReported(AppState& state, Services& services, const QString& path,
                       const QByteArray& bytes)
{
    ReportedStep step(state, services.errors, path);
    AppError error;
    if (!writeFileAtomic(path, bytes, &error))
        return step.failed(error);
    return step.done();
}

EditorFiles::EditorFiles(EditorContext& context, EditorDocument& document, const QString& label14,
                         bool label14Bold, QWidget* parent)
    : QWidget(parent), m_screen(context.screen), m_state(context.state),
      m_services(context.services), m_document(document), m_directory(context.directory)
{
    setObjectName(QStringLiteral("EditorFiles"));
    m_saveIt =
        Controls::button(this, QStringLiteral("SaveIt"), QStringLiteral("Save File"), Rgb::Magenta);
    auto* loadIt =
        Controls::button(this, QStringLiteral("LoadIt"), QStringLiteral("Reload File"), Rgb::Cyan);
    m_renameIt = Controls::button(this, QStringLiteral("RenameIt"), RenameCaption, Rgb::Green);
    auto* viewIt =
        Controls::button(this, QStringLiteral("ViewIt"), QStringLiteral("View File"), Rgb::Green);
    auto* saveAs = Controls::button(this, QStringLiteral("SaveAs"),
                                    QStringLiteral("Creating new file "), Rgb::Cyan);
    auto* label14Label = Controls::label(this, QStringLiteral("Label14"), label14, Rgb::Yellow);
    m_selectedFile =
        Controls::label(this, QStringLiteral("SelectedFile"), NoFileCaption, Rgb::Yellow);
    QFont bold = m_selectedFile->font();
    bold.setBold(true);
    m_selectedFile->setFont(bold);
    if (label14Bold)
        label14Label->setFont(bold);
    // File names come from the disk and the user: never read them as markup.
    m_selectedFile->setTextFormat(Qt::PlainText);
    // A long file name is cut at the label's end rather than widening the label, which
    // squeezed "File Loaded:" and the file buttons; pointing at it shows the whole name.
    m_selectedFile->setSizePolicy(QSizePolicy::Ignored,
                                  m_selectedFile->sizePolicy().verticalPolicy());
    // Routes the label's events through eventFilter(), which supplies the tooltip for a name that
    // is cut off.
    m_selectedFile->installEventFilter(this);
    m_newNameCaption =
        Controls::label(this, QStringLiteral("Label22"), QStringLiteral("New Name"), Rgb::Cyan);
    m_newNameBox =
        Controls::textBox(this, QStringLiteral("Text4"), QString(), QStringLiteral("New name"));
    m_newNameCaption->setBuddy(m_newNameBox);
    // The new-name row keeps its room while hidden, so the window does not jump.
    for (QWidget* w :
         {static_cast<QWidget*>(m_newNameCaption), static_cast<QWidget*>(m_newNameBox)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
        w->hide();
    }

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_saveIt, 0, 0);
    layout->addWidget(loadIt, 0, 1);
    layout->addWidget(m_renameIt, 0, 2);
    layout->addWidget(viewIt, 0, 3);
    layout->addWidget(saveAs, 0, 4);
    layout->addWidget(label14Label, 1, 0);
    layout->addWidget(m_selectedFile, 1, 1, 1, 4);
    layout->addWidget(m_newNameCaption, 2, 0);
    layout->addWidget(m_newNameBox, 2, 1, 1, 4);

    connect(m_saveIt, &QPushButton::clicked, this, [this] { saveFile(); });
    connect(loadIt, &QPushButton::clicked, this, [this] { reloadFile(); });
    connect(m_renameIt, &QPushButton::clicked, this, &EditorFiles::renameFile);
    connect(viewIt, &QPushButton::clicked, this, &EditorFiles::viewFile);
    connect(saveAs, &QPushButton::clicked, this, &EditorFiles::creatingNewFile);

    // The directory screen reloads this editor when a file is chosen for its screen.
    m_directory.setClient(m_screen, this);
}

QString EditorFiles::selectedPath() const
{
    return m_state.SelectedPath[m_screen];
}

bool EditorFiles::fileShown() const
{
    return m_selectedFile->text() != NoFileCaption;
}

// Tells the user as well as testing: with no file selected it beeps and shows the message itself,
// so a caller that gets false just leaves.
bool EditorFiles::requireFile()
{
    if (selectedPath() != NoFileSelectedYet)
        return true;
    m_services.dialogs.beep();
    m_services.dialogs.message(Icon::Information,
                               QStringLiteral("No File Selected Yet\r\nSelect one via DIR button"),
                               Buttons::Ok);
    return false;
}

void EditorFiles::setReminderShown(bool shown)
{
    m_document.setReminderShown(shown);
}

SaveResult EditorFiles::saveFile()
{
    if (!requireFile())
        return SaveResult::NoFile;
    return m_document.save(selectedPath());
}

// Makes no test for a selected file, so the caller has to know that there is one; otherwise the
// no-file text would be tried as a path.
bool EditorFiles::readSelected(QStringList* lines)
{
    return readLinesReported(m_state, m_services, selectedPath(), lines);
}

bool EditorFiles::reloadFile()
{
    // The order matters here: the question about a doubtful file comes before reloadStarting(), so
    // declining it leaves the document unaware of the press. With no file selected the question is
    // skipped, but reloadStarting(false) still runs before the no-file message.
    const bool selected = selectedPath() != NoFileSelectedYet;
    // A file that does not look like a message file is loaded only when the user says so;
    // declined, the screen keeps its document and its file.
    m_reloadDeclined =
        selected && !MessageFileCheck::confirmLoad(m_services.dialogs, selectedPath());
    if (m_reloadDeclined)
        return false;
    m_document.reloadStarting(selected);
    if (!selected) {
        // Called for its message alone; the result is already known to be false.
        requireFile();
        return false;
    }
    // The label changes before the document loads, as EditorDocument::reload() expects, and it
    // keeps the new name even when the load then fails.
    Controls::setCaption(m_selectedFile, m_state.SelectedName[m_screen]);
    return m_document.reload(selectedPath());
}

// Works in two presses of the same button. The first opens the name box, filled with the current
// name, and turns the caption into "Save New File"; the second checks the name, points the screen
// at the new path and saves the document there. The file under the old name is not touched by this
// code.
void EditorFiles::renameFile()
{
    if (!requireFile())
        return;
    if (m_renameIt->text() != SaveNewCaption) {
        m_newNameBox->setText(m_state.SelectedName[m_screen]);
        m_newNameBox->show();
        m_newNameCaption->show();
        Controls::setCaption(m_renameIt, SaveNewCaption);
        return;
    }
    // Each refusal from here on returns with the box still open and the caption unchanged, so the
    // user can correct the name or open a folder and press again.
    const QString name = m_newNameBox->text();
    if (name.isEmpty()) {
        m_services.dialogs.message(
            Icon::Exclamation,
            QStringLiteral("You must enter a file name into the allocated text box"), Buttons::Ok);
        return;
    }
    QString reason;
    if (!Paths::isPlainFileName(name, &reason)) {
        m_services.dialogs.message(Icon::Exclamation, reason, Buttons::Ok);
        return;
    }
    // The new file goes into the folder that the directory screen lists, which need not be the
    // folder of the file selected until now.
    const QString folder = m_directory.fileListFolder();
    if (folder.isEmpty()) {
        m_services.dialogs.message(
            Icon::Exclamation,
            QStringLiteral("No folder is shown in the directory screen yet. Open it with DIR, "
                           "choose the folder, then rename again."),
            Buttons::Ok);
        return;
    }
    // Must be set before saveFile(), which takes its target from this entry. With folder F and
    // name N the document is written to F joined with N.
    m_state.SelectedPath[m_screen] = Paths::join(folder, name);
    Controls::setCaption(m_selectedFile, name);
    m_newNameBox->hide();
    m_newNameCaption->hide();
    saveFile();
    Controls::setCaption(m_renameIt, RenameCaption);
}

void EditorFiles::viewFile()
{
    // Runs even when no file is selected, as EditorDocument promises its editors.
    m_document.viewStarting();
    if (!requireFile())
        return;
    const QString path = selectedPath();
    m_state.ActionText = path;
    QString why;
    // Tested ahead of the editor so that a missing file is reported as FileNotFound and not as an
    // editor that did not start.
    if (!QFileInfo::exists(path)) {
        m_services.errors.report({ErrorNumber::FileNotFound, QStringLiteral("File not found")});
        return;
    }
    if (!m_services.editor.open(path, &why)) {
        m_services.errors.report({ErrorNumber::EditorNotStarted, why});
        return;
    }
    // Reached only once the editor has opened; both error returns above leave the path in
    // ActionText.
    m_state.ActionText.clear();
}

// Creates nothing itself: it only tells the user the steps, which go through the directory screen.
void EditorFiles::creatingNewFile()
{
    m_services.dialogs.message(
        Icon::Information,
        QStringLiteral("Open DIR and create a blank file, save it as a blank.\r\n"
                       "Then load into this screen via the Load button\r\n"
                       "and create graphics and/or text, then save via Save button"),
        Buttons::Ok);
}

// Shows the full name only when it does not fit: a name 300 pixels wide in a label with 200 pixels
// of room gets a tooltip, one of 150 does not. The width is measured at each request, so resizing
// the window or loading another file needs no update here.
bool EditorFiles::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_selectedFile && event->type() == QEvent::ToolTip) {
        const QString name = m_selectedFile->text();
        if (m_selectedFile->fontMetrics().horizontalAdvance(name) >
            m_selectedFile->contentsRect().width())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), name, m_selectedFile);
        else
            QToolTip::hideText();
        // The tooltip request is finished here in both cases, so the label's own handling does not
        // run after it. Other events go on to the base class.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
