/*
 * Carries the moving-message document between the MovingEditor and the disk file named in
 * SelectedPath[ScreenMain]. Saving recounts the bytes, checks the texts and the total, gathers the
 * editor's values into a MovingFile::Content and writes it atomically; reloading goes the other
 * way, from lines through MovingFile::parse() into the editor. Renaming sets a new path and then
 * runs the save. The path must therefore be set before any of these steps, and ActionText holds it
 * while a file is being worked on, until the step succeeds.
 */
#include "moving/MovingFiles.h"

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/Services.h"
#include "editor/MessageFileCheck.h"
#include "moving/LedGrid.h"
#include "moving/MovingEditor.h"
#include "moving/MovingFile.h"
#include "moving/SaveBlock.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/TextEditor.h"
#include "platform/TextIO.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The rename button's caption is also renameFile()'s state: its text is compared with
// SaveNewCaption to tell the second click from the first, so a caption change must use these two
// constants.
static const QString RenameCaption = QStringLiteral("Rename File ");
static const QString SaveNewCaption = QStringLiteral("Save New File");

// The references are kept for the widget's life, so state, services and editor must outlive it.
// The child widgets are owned by their Qt parent and need no delete.
MovingFiles::MovingFiles(AppState& state, Services& services, MovingEditor& editor,
                         std::function<QString()> fileListFolder, QWidget* parent)
    : QWidget(parent), m_state(state), m_services(services), m_editor(editor),
      m_fileListFolder(std::move(fileListFolder))
{
    setObjectName(QStringLiteral("MovingFiles"));
    m_saveIt =
        Controls::button(this, QStringLiteral("SaveIt"), QStringLiteral("Save File"), Rgb::Magenta);
    auto* loadIt =
        Controls::button(this, QStringLiteral("LoadIt"), QStringLiteral("Reload File"), Rgb::Cyan);
    m_renameIt = Controls::button(this, QStringLiteral("RenameIt"), RenameCaption, Rgb::Green);
    auto* viewIt =
        Controls::button(this, QStringLiteral("ViewIt"), QStringLiteral("View File"), Rgb::Green);
    auto* saveAs = Controls::button(this, QStringLiteral("SaveAs"),
                                    QStringLiteral("Creating new file "), Rgb::Cyan);
    auto* label14 = Controls::label(this, QStringLiteral("Label14"), QStringLiteral("File Loaded:"),
                                    Rgb::Yellow);
    m_selectedFile = Controls::label(this, QStringLiteral("SelectedFile"),
                                     QStringLiteral("No file selected yet"), Rgb::Yellow);
    QFont bold = m_selectedFile->font();
    bold.setBold(true);
    m_selectedFile->setFont(bold);
    // File names come from the disk and the user: never read them as markup.
    m_selectedFile->setTextFormat(Qt::PlainText);
    m_label22 =
        Controls::label(this, QStringLiteral("Label22"), QStringLiteral("New Name"), Rgb::Cyan);
    m_text4 = Controls::textBox(this, QStringLiteral("Text4"));
    // The main screen keeps one size; the new-name row keeps its room while hidden.
    for (QWidget* w : {static_cast<QWidget*>(m_label22), static_cast<QWidget*>(m_text4)}) {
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
    layout->addWidget(label14, 1, 0);
    layout->addWidget(m_selectedFile, 1, 1, 1, 4);
    layout->addWidget(m_label22, 2, 0);
    layout->addWidget(m_text4, 2, 1, 1, 4);

    m_editor.setSaveFocusTarget(m_saveIt);
    connect(m_saveIt, &QPushButton::clicked, this, [this] { saveFile(); });
    connect(loadIt, &QPushButton::clicked, this, &MovingFiles::reloadFile);
    connect(m_renameIt, &QPushButton::clicked, this, &MovingFiles::renameFile);
    connect(viewIt, &QPushButton::clicked, this, &MovingFiles::viewFile);
    connect(saveAs, &QPushButton::clicked, this, &MovingFiles::creatingNewFile);
}

bool MovingFiles::requireFile()
{
    if (m_state.SelectedPath[ScreenMain] != NoFileSelectedYet)
        return true;
    m_services.dialogs.beep();
    m_services.dialogs.message(Icon::Information,
                               QStringLiteral("No File Selected Yet\r\nSelect one via DIR button"),
                               Buttons::Ok);
    return false;
}

void MovingFiles::setReminderShown(bool shown)
{
    m_editor.setReminderShown(shown);
}

// firstUnsavable() gives a null QChar when the whole text can be stored, otherwise the first
// offending character. A false result makes saveFile() stop before it writes.
bool MovingFiles::checkSavable(const QString& text, const QString& what)
{
    const QChar bad = MovingFile::firstUnsavable(text);
    if (bad.isNull())
        return true;
    const QString problem =
        bad == u'\r' || bad == u'\n'
            ? QStringLiteral("The %1 holds a line break, which one line of the file cannot keep: "
                             "it would split the text into two lines.\r\n")
                  .arg(what)
            : QStringLiteral("The %1 holds the character \"%2\", which the displays cannot show: "
                             "only characters of the Latin-1 set (codes up to 255) can be saved "
                             "and sent.\r\n")
                  .arg(what, QString(bad));
    m_services.dialogs.beep();
    m_services.dialogs.message(
        Icon::Exclamation,
        problem + QStringLiteral("Change it, then save again. The file was not changed."),
        Buttons::Ok);
    return false;
}

bool MovingFiles::checkTotalFits(int total)
{
    // The header keeps the total in three digits; a longer total would be cut and the file
    // would read back, and be sent, as a shorter message than it holds.
    if (MovingFile::headerHoldsTotal(total))
        return true;
    m_services.dialogs.beep();
    m_services.dialogs.message(
        Icon::Exclamation,
        QStringLiteral("This message holds %1 bytes, more than the file's header line can "
                       "count (at most %2), so the file would read back as a message of %3 "
                       "bytes.\r\nThe chain takes at most 126 bytes: shorten the pre-text or "
                       "the post-text, then save again. The file was not changed.")
            .arg(total)
            .arg(MovingFile::MaxHeaderTotal)
            .arg(leadingNumber(threeDigitForm(total))),
        Buttons::Ok);
    return false;
}

void MovingFiles::warnIfReadAsColumn(const QString& text, const QString& what)
{
    // The file tells a column line by a leading number of 128 or more, so such a text line
    // comes back as graphics; the user must know before relying on the file.
    const double n = leadingNumber(QStringView(text).left(3));
    if (n < 128)
        return;
    m_services.dialogs.beep();
    m_services.dialogs.message(
        Icon::Exclamation,
        QStringLiteral("The %1 begins with the number %2. When this file is reloaded or sent, "
                       "a line that begins with a number of 128 or more is taken as a graphics "
                       "column, not as text.\r\nStart the %1 with another character to keep it "
                       "as text.")
            .arg(what)
            .arg(n),
        Buttons::Ok);
}

// The order matters: RecountBytes() supplies the total and the column count used further down, and
// the checks end before writeFileAtomic() is called. Refused and Failed return without reaching
// setDataChanged(false), so the user's edits stay marked as unsaved.
MovingFiles::SaveResult MovingFiles::saveFile()
{
    if (!requireFile())
        return SaveResult::NoFile;
    const MovingEditor::Recount r = m_editor.RecountBytes();
    SaveResult result = SaveResult::NothingToSave;
    const SaveBlock& block = m_editor.saveBlock();
    // The two ends must differ: Save Start 5 with Save End 6 goes on to the save, 5 with 5 counts
    // as nothing to save.
    if (block.saveEnd() > block.saveStart()) {
        if (!checkSavable(m_editor.preText(), QStringLiteral("pre-text")) ||
            !checkSavable(m_editor.postText(), QStringLiteral("post-text")) ||
            !checkTotalFits(r.total))
            return SaveResult::Refused;
        MovingFile::Content c;
        c.total = r.total;
        c.rate = MovingFile::rateForHeader(m_editor.rateText());
        c.preText = m_editor.preText();
        // The column count and the total come from the same recount, which keeps the header's
        // count in step with the codes written.
        if (r.useBlock)
            c.columns = m_editor.saveBlockCodes(r.graphicColumns);
        c.postText = m_editor.postText();
        const QString path = m_state.SelectedPath[ScreenMain];
        // Set before the write so that the path is at hand for an error report, and cleared only
        // once the write has succeeded.
        m_state.ActionText = path;
        AppError error;
        if (!writeFileAtomic(path, MovingFile::write(c), &error)) {
            // The file on disk is as it was, and so is the document: it stays unsaved.
            m_services.errors.report(error);
            return SaveResult::Failed;
        }
        m_state.ActionText.clear();
        result = SaveResult::Saved;
        // Given after the write because it does not stop the save: result stays Saved, and the
        // user learns how such a line will read back.
        warnIfReadAsColumn(c.preText, QStringLiteral("pre-text"));
        warnIfReadAsColumn(c.postText, QStringLiteral("post-text"));
    } else {
        m_services.dialogs.beep();
        m_services.dialogs.message(Icon::Exclamation, QStringLiteral("Nothing to save!"),
                                   Buttons::Ok);
    }
    m_editor.setDataChanged(false);
    return result;
}

// ActionText keeps the path when the read fails and is emptied on success, as in saveFile().
// SelectedPath is not tested for NoFileSelectedYet here, so a caller has to do that first.
bool MovingFiles::readSelected(QStringList* lines)
{
    m_state.ActionText = m_state.SelectedPath[ScreenMain];
    AppError error;
    if (!readFileLines(m_state.ActionText, lines, &error)) {
        m_services.errors.report(error);
        return false;
    }
    m_state.ActionText.clear();
    return true;
}

// With a file selected, nothing in the editor is altered until the second confirm() has passed, so
// a declined question or a failed read leaves the document as it was. After that the texts, rate,
// grid and save block are filled from the parsed lines.
void MovingFiles::reloadFile()
{
    // Reset on entry so that reloadDeclined() speaks of the latest call only. It turns true when
    // the user declines a question, not when the read fails.
    m_reloadDeclined = false;
    if (m_state.SelectedPath[ScreenMain] == NoFileSelectedYet) {
        m_editor.setPreText(QString());
        m_editor.setPostText(QString());
        requireFile();
        return;
    }
    // A file that does not look like a message file is loaded only when the user says so;
    // declined, the screen keeps its document and its file.
    const QString path = m_state.SelectedPath[ScreenMain];
    // The size is asked about before the read, so a huge file can be turned down without loading
    // it.
    if (!MessageFileCheck::confirm(m_services.dialogs,
                                   MessageFileCheck::sizeQuestion(path, QFileInfo(path).size()))) {
        m_reloadDeclined = true;
        return;
    }
    const QString shownBefore = m_selectedFile->text();
    Controls::setCaption(m_selectedFile, m_state.SelectedName[ScreenMain]);
    // Read before anything is emptied, so a failed reload keeps the document.
    QStringList lines;
    if (!readSelected(&lines))
        return;
    if (!MessageFileCheck::confirm(
            m_services.dialogs,
            MessageFileCheck::contentQuestion(path, MessageFileCheck::firstForeign(lines)))) {
        Controls::setCaption(m_selectedFile, shownBefore);
        m_reloadDeclined = true;
        return;
    }
    // Both boxes must be empty before the loop below, which chooses the box for a text line by
    // whether the pre-text is still empty.
    m_editor.setPreText(QString());
    m_editor.setPostText(QString());
    if (lines.isEmpty())
        return;

    const MovingFile::Parsed file = MovingFile::parse(lines, MovingFile::HeaderRule::Reload);
    // A file without a header leaves the rate as it is. Precision 15 replaces QString's default of
    // 6 digits, which would turn 1234567 into 1.23457e+06.
    if (file.hasHeader)
        m_editor.setRateText(QString::number(MovingFile::headerRate(file.header), 'g', 15));
    int columns = 0;
    // Column lines fill the grid in file order, wherever text lines stand between them. The first
    // non-empty text line becomes the pre-text, a later one the post-text.
    for (const MovingFile::Line& line : file.lines) {
        if (line.isColumn) {
            // The grid has 40 columns; later column lines are counted but not shown.
            if (columns < Grid::Columns)
                m_editor.grid().setColumn(columns, dotsOfColumnLine(line.text));
            ++columns;
        } else if (!m_editor.preText().isEmpty()) {
            m_editor.setPostText(line.text);
        } else {
            m_editor.setPreText(line.text);
        }
    }
    SaveBlock& block = m_editor.saveBlock();
    block.setSaveStart(0);
    // Save End stays within 0 to 39 for files of fewer than two or more than 41 columns.
    block.setSaveEnd(qBound(0, columns - 2, Grid::Columns - 1));
    // setSaveStart(0) fires no change signal when the slider is already at 0, so the marker is
    // refreshed by this call. It has to follow setSaveEnd(), since it reads both ends.
    block.saveStartChange();
    m_editor.RecountBytes();
    // Comes after the steps that fill the editor, so that none of them leaves a freshly loaded
    // document marked as changed.
    m_editor.setDataChanged(false);
    if (columns > Grid::Columns) {
        m_services.dialogs.beep();
        m_services.dialogs.message(
            Icon::Exclamation,
            QStringLiteral("This file holds %1 graphics columns, but the grid has %2: only the "
                           "first %2 are shown, and saving now would keep only those.")
                .arg(columns)
                .arg(Grid::Columns),
            Buttons::Ok);
    }
}

// Takes two clicks. The first opens the name row filled with the present name; the second checks
// the entry, points SelectedPath at the new name and saves the document there, leaving the file
// under the old name on disk. A rejected name or a missing folder returns with the row still open,
// so the next click tries again.
void MovingFiles::renameFile()
{
    if (!requireFile())
        return;
    if (m_renameIt->text() != SaveNewCaption) {
        m_text4->setText(m_state.SelectedName[ScreenMain]);
        m_text4->show();
        m_label22->show();
        Controls::setCaption(m_renameIt, SaveNewCaption);
        return;
    }
    const QString name = m_text4->text();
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
    // Calling an empty std::function would throw, so a missing one is treated as no folder.
    const QString folder = m_fileListFolder ? m_fileListFolder() : QString();
    if (folder.isEmpty()) {
        m_services.dialogs.message(
            Icon::Exclamation,
            QStringLiteral("No folder is shown in the directory screen yet. Open it with DIR, "
                           "choose the folder, then rename again."),
            Buttons::Ok);
        return;
    }
    // saveFile() takes its target from SelectedPath, so the new path has to be in place before the
    // call.
    m_state.SelectedPath[ScreenMain] = Paths::join(folder, name);
    Controls::setCaption(m_selectedFile, name);
    m_text4->hide();
    m_label22->hide();
    saveFile();
    // Runs whatever saveFile() returned, so the next click starts again with the first step.
    Controls::setCaption(m_renameIt, RenameCaption);
}

void MovingFiles::viewFile()
{
    if (!requireFile())
        return;
    const QString path = m_state.SelectedPath[ScreenMain];
    m_state.ActionText = path;
    QString why;
    // Tested first so that a missing file gets its own error number instead of the reason the
    // editor puts into why.
    if (!QFileInfo::exists(path)) {
        m_services.errors.report({ErrorNumber::FileNotFound, QStringLiteral("File not found")});
        return;
    }
    if (!m_services.editor.open(path, &why)) {
        m_services.errors.report({ErrorNumber::BadFileName, why});
        return;
    }
    m_state.ActionText.clear();
}

void MovingFiles::creatingNewFile()
{
    m_services.dialogs.message(
        Icon::Information,
        QStringLiteral("Open DIR and create a blank file, save it as a blank.\r\n"
                       "Then load into this screen via the Load button\r\n"
                       "and create graphics and/or text, then save via Save button"),
        Buttons::Ok);
}
