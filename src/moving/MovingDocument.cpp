#include "moving/MovingDocument.h"

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/Services.h"
#include "editor/EditorFiles.h"
#include "editor/GridHistory.h"
#include "moving/LeftOutColumns.h"
#include "moving/MovingEditor.h"
#include "moving/MovingGrid.h"
#include "moving/SaveBlock.h"
#include "platform/Dialogs.h"
#include "platform/TextIO.h"
#include "protocol/MovingFile.h"

MovingDocument::MovingDocument(AppState& state, Services& services, MovingEditor& editor)
    : m_state(state), m_services(services), m_editor(editor)
{
    m_edits = QObject::connect(&editor, &MovingEditor::edited, [this] { markEdited(); });
}

MovingDocument::~MovingDocument()
{
    QObject::disconnect(m_edits);
}

void MovingDocument::setReminderShown(bool shown)
{
    m_editor.setReminderShown(shown);
}

bool MovingDocument::checkSavable(const QString& text, const QString& what)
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

bool MovingDocument::checkTotalFits(int total)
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

void MovingDocument::warnIfReadAsColumn(const QString& text, const QString& what)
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

SaveResult MovingDocument::save(const QString& path)
{
    const MovingEditor::Recount r = m_editor.RecountBytes();
    SaveResult result = SaveResult::NothingToSave;
    const SaveBlock& block = m_editor.saveBlock();
    if (block.saveEnd() > block.saveStart()) {
        if (!checkSavable(m_editor.preText(), QStringLiteral("pre-text")) ||
            !checkSavable(m_editor.postText(), QStringLiteral("post-text")) ||
            !checkTotalFits(r.total))
            return SaveResult::Refused;
        MovingFile::Content c;
        c.total = r.total;
        c.rate = MovingFile::rateForHeader(m_editor.rateText());
        c.preText = m_editor.preText();
        if (r.useBlock)
            c.columns = m_editor.saveBlockCodes(r.graphicColumns);
        c.postText = m_editor.postText();
        // On failure the file on disk is as it was, and so is the document: it stays unsaved.
        if (!writeFileReported(m_state, m_services, path, MovingFile::write(c)))
            return SaveResult::Failed;
        result = SaveResult::Saved;
        markWritten();
        warnIfReadAsColumn(c.preText, QStringLiteral("pre-text"));
        warnIfReadAsColumn(c.postText, QStringLiteral("post-text"));
        const int first = block.saveStart();
        warnIfLeftOut(first, std::min(first + int(c.columns.size()), Grid::Columns) - 1);
    } else {
        // Nothing is written, so what the user drew is still unsaved for leaving, though
        // the screens show it as saved.
        m_services.dialogs.beep();
        m_services.dialogs.message(Icon::Exclamation, QStringLiteral("Nothing to save!"),
                                   Buttons::Ok);
    }
    m_editor.setDataChanged(false);
    return result;
}

void MovingDocument::reloadStarting(bool fileSelected)
{
    // With a file, the text lines are emptied only once it has been read, so a failed
    // reload keeps the document.
    if (fileSelected)
        return;
    m_editor.setPreText(QString());
    m_editor.setPostText(QString());
}

void MovingDocument::warnIfLeftOut(int first, int last)
{
    // The save block decides what is saved; a drawing outside it would be lost unseen.
    QList<int> lit;
    for (int c = 0; c < Grid::Columns; ++c)
        if (m_editor.grid().codeOf(c) != BlankColumnCode)
            lit.append(c);
    const QString text =
        LeftOutColumns::warning(LeftOutColumns::leftOut(lit, first, last), first, last);
    if (text.isEmpty())
        return;
    m_services.dialogs.beep();
    m_services.dialogs.message(Icon::Exclamation, text, Buttons::Ok);
}

bool MovingDocument::reload(const QString& path)
{
    // The cells a reload replaces can be had back with Undo.
    GridHistory::Step step(m_editor.history(), QStringLiteral("Reload File"));
    QStringList lines;
    if (!readLinesReported(m_state, m_services, path, &lines))
        return false;
    m_editor.forgetWriteNote();
    m_editor.setPreText(QString());
    m_editor.setPostText(QString());
    if (lines.isEmpty())
        return true;

    const MovingFile::Parsed file = MovingFile::parse(lines, MovingFile::HeaderRule::Reload);
    if (file.hasHeader)
        m_editor.setRateText(QString::number(MovingFile::headerRate(file.header), 'g', 15));
    int columns = 0;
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
    block.saveStartChange();
    m_editor.RecountBytes();
    m_editor.setDataChanged(false);
    // The document is the file again; the cells it replaced are one Undo away.
    markWritten();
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
    return true;
}
