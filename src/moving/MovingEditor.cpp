/*
 * Builds the screen on which a moving message is drawn and typed, and keeps its cells, text lines,
 * save block, counts and reminder in step. Clicks, typing and slider moves arrive as signals;
 * handlers that change cells open a GridHistory::Step first, and markEdited then sets DataChanged,
 * shows the reminder and emits edited for the document. The total is shown in two ways: a running
 * estimate while the user types, and RecountBytes, whose result also decides how many columns a
 * save writes. Text set by the program takes the same path as typed text, so code that loads a
 * message has to clear the changed state afterwards.
 */
#include "moving/MovingEditor.h"

#include "app/AppState.h"
#include "app/Services.h"
#include "editor/GridDrawing.h"
#include "editor/GridHistory.h"
#include "editor/PictureImport.h"
#include "editor/TextColumns.h"
#include "moving/BlanksLegend.h"
#include "moving/MovingGrid.h"
#include "moving/SaveBlock.h"
#include "moving/SaveBlockMath.h"
#include "platform/Dialogs.h"
#include "widgets/Controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

// The signals are connected after the widgets are built and filled, so setting up the boxes does
// not mark the message as edited. Widgets and helpers get this editor as their parent, which is
// why plain pointers are enough; the state and services are held by reference and must outlive the
// editor.
MovingEditor::MovingEditor(AppState& state, Services& services, QWidget* parent)
    : QWidget(parent), m_state(state), m_services(services), m_grid(new LedGrid(Grid::Shape, this)),
      m_saveBlock(new SaveBlock(this))
{
    setObjectName(QStringLiteral("MovingEditor"));
    Controls::nameByRole(m_grid, QStringLiteral("LED grid, 40 columns"));

    m_preText =
        Controls::textBox(this, QStringLiteral("Text1"), QString(), QStringLiteral("Pre-Text"));
    m_postText =
        Controls::textBox(this, QStringLiteral("Text2"), QString(), QStringLiteral("Post-Text"));
    // The text lines take any length: a line box would otherwise cut a loaded or pasted
    // line at 32767 characters, and the next save would lose the rest.
    for (QLineEdit* box : {m_preText, m_postText})
        box->setMaxLength(std::numeric_limits<int>::max());
    // The range in the tooltip is advice to the user: no validator is set on the box here, so code
    // that reads rateText must cope with whatever was typed.
    m_rateBox = Controls::textBox(this, QStringLiteral("Text3"), QStringLiteral("30"),
                                  QStringLiteral("Scroll rate"));
    m_rateBox->setToolTip(QStringLiteral("Sets Scroll Rate   (5 to 120  Fastest to Slowest) "));
    m_rateBox->setFixedWidth(48);
    m_preLength =
        Controls::label(this, QStringLiteral("PreLength"), QStringLiteral("0 Bytes"), Rgb::Cyan);
    m_postLength =
        Controls::label(this, QStringLiteral("PostLength"), QStringLiteral("0 Bytes"), Rgb::Cyan);
    // The two counts read alike; a tool tells them apart by what they count.
    m_preLength->setAccessibleDescription(QStringLiteral("length of the pre-text"));
    m_postLength->setAccessibleDescription(QStringLiteral("length of the post-text"));
    m_columnBytes = Controls::label(this, QStringLiteral("Label1"),
                                    QStringLiteral(" Columns/ Bytes = 0"), Rgb::Cyan);
    m_totalBytes = Controls::label(this, QStringLiteral("TotalBytes"),
                                   QStringLiteral(" Total Bytes Used = 0"), Rgb::Cyan);
    // The counts change caption as they go; room for the longest keeps the fixed screen still.
    m_columnBytes->setMinimumWidth(
        m_columnBytes->fontMetrics().horizontalAdvance(QStringLiteral("S Columns/ Bytes 9999")) +
        8);
    m_totalBytes->setMinimumWidth(
        m_totalBytes->fontMetrics().horizontalAdvance(QStringLiteral(" Total Bytes Used = 9999")) +
        8);
    auto* label4 = Controls::label(this, QStringLiteral("Label4"),
                                   QStringLiteral("  Bytes Max  = 126"), Rgb::Yellow);
    m_reminder = Controls::label(this, QStringLiteral("Label7"),
                                 QStringLiteral("Don't forget to save this file!"), Rgb::Yellow);
    // The reminder comes and goes with every edit and send; it keeps its room meanwhile, so
    // the screen around it does not move.
    QSizePolicy keep = m_reminder->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_reminder->setSizePolicy(keep);
    m_reminder->hide();
    auto* label15 = Controls::label(
        this, QStringLiteral("Label15"),
        QStringLiteral("If Graphics data is entered, saving is always in blocks of 5 columns "
                       "with additonal blank columns if necessary"),
        Rgb::Cyan);
    label15->setWordWrap(true);
    auto* clear = Controls::button(this, QStringLiteral("ClearIt"),
                                   QStringLiteral("  Clear   Workings"), Rgb::Yellow);
    clear->setToolTip(QStringLiteral("Clears all Graphics & Text from screen"));
    auto* note =
        Controls::button(this, QStringLiteral("NoText"), QStringLiteral("Text Note"), Rgb::Green);

    // Grid, marker and sliders share one left edge, so each slider position stands under
    // its grid column.
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(8);
    top->setVerticalSpacing(2);
    top->addWidget(m_grid, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    top->addWidget(new BlanksLegend(this), 0, 1, Qt::AlignLeft | Qt::AlignBottom);
    top->addWidget(m_saveBlock, 1, 0, 1, 2, Qt::AlignLeft);

    auto* texts = new QGridLayout;
    auto* preLabel = Controls::label(this, QStringLiteral("Pre_text"), QStringLiteral("Pre-Text"));
    preLabel->setBuddy(m_preText);
    texts->addWidget(preLabel, 0, 0);
    texts->addWidget(m_preText, 0, 1);
    texts->addWidget(m_preLength, 0, 2);
    auto* postLabel =
        Controls::label(this, QStringLiteral("Post_Text"), QStringLiteral("Post-Text"));
    postLabel->setBuddy(m_postText);
    texts->addWidget(postLabel, 1, 0);
    texts->addWidget(m_postText, 1, 1);
    texts->addWidget(m_postLength, 1, 2);
    auto* rate = new QHBoxLayout;
    auto* rateLabel =
        Controls::label(this, QStringLiteral("Label6"), QStringLiteral("Rate "), Rgb::Cyan);
    rateLabel->setBuddy(m_rateBox);
    rate->addWidget(rateLabel);
    rate->addWidget(m_rateBox);
    rate->addStretch(1);
    texts->addLayout(rate, 2, 1);

    auto* counts = new QHBoxLayout;
    counts->addWidget(m_columnBytes);
    counts->addWidget(m_totalBytes);
    counts->addWidget(label4);
    counts->addStretch(1);
    counts->addWidget(m_reminder);

    auto* actions = new QHBoxLayout;
    actions->addWidget(clear);
    actions->addWidget(note);
    actions->addWidget(label15, 1);

    // Drawing tools of our own beside the design's controls: undo and redo of the cells, and
    // text written into the grid in the chain's letters.
    m_history = new GridHistory([this] { return m_grid->cells(); },
                                [this](const std::vector<bool>& cells) { m_grid->setCells(cells); },
                                [this] { markEdited(); }, this);
    // The history was given a reader and a writer for the cells and nothing else, so text lines
    // and slider positions are not part of what it can restore.
    m_history->addShortcuts(this);
    m_gridText = Controls::textBox(this, QStringLiteral("GridText"));
    m_gridText->setAccessibleName(QStringLiteral("Text to write into the grid"));
    m_gridText->setPlaceholderText(QStringLiteral("Text for the grid"));
    m_gridText->setMinimumWidth(m_gridText->fontMetrics().horizontalAdvance(QString(24, u'M')));
    auto* writeText = Controls::button(this, QStringLiteral("WriteText"),
                                       QStringLiteral("Write Text"), Rgb::Green);
    writeText->setToolTip(QStringLiteral("Writes the text into the grid in the displays' "
                                         "letters, from the Insert/ Delete column"));
    m_writeNote = Controls::label(this, QStringLiteral("WriteTextNote"), QString(), Rgb::Cyan);
    m_writeNote->setTextFormat(Qt::PlainText);
    m_writeNote->setWordWrap(true);
    // Shown from the first Write Text on; its room is kept so the screen stays still.
    QSizePolicy keepRoom = m_writeNote->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_writeNote->setSizePolicy(keepRoom);
    m_writeNote->hide();
    // The targets are worked out each time the function is called, so they follow the
    // insert/delete column as it stands then. With that column at 10, the second target reads
    // "Columns 10 to 39" and is 40 - 10 = 30 columns wide.
    m_pictures = new PictureImport(
        services.dialogs, *m_grid,
        [this](const PictureRead&) {
            const int v = m_saveBlock->insertColumn();
            return PictureImport::Targets{
                {{QStringLiteral("The whole grid (40 x 7)"), 0, Grid::Columns},
                 {QStringLiteral("Columns %1 to %2 (from the Insert/ Delete column)")
                      .arg(v)
                      .arg(Grid::Columns - 1),
                  v, Grid::Columns - v}},
                0};
        },
        [this](const std::vector<bool>& cells) { applyPicture(cells); }, this);
    auto* drawing = new QHBoxLayout;
    drawing->addWidget(m_history->makeUndoButton(this));
    drawing->addWidget(m_history->makeRedoButton(this));
    drawing->addSpacing(16);
    drawing->addWidget(m_gridText);
    drawing->addWidget(writeText);
    drawing->addWidget(m_pictures->makeButton(this));
    drawing->addWidget(m_writeNote, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addLayout(texts);
    layout->addLayout(counts);
    layout->addLayout(actions);
    layout->addLayout(drawing);

    // The step is opened before the cell is toggled and lasts to the end of the handler, so the
    // change falls inside it. The marker is shown because a drawn cell is saved through the save
    // block.
    connect(m_grid, &LedGrid::cellClicked, this, [this](int index) {
        GridHistory::Step step(*m_history, QStringLiteral("Click"));
        markEdited();
        m_saveBlock->showMarker();
        m_grid->toggle(index);
    });
    // A drag is many clicks, and one step to undo.
    connect(&m_grid->drawing(), &GridDrawing::strokeStarted, this,
            [this] { m_history->begin(QStringLiteral("Drag")); });
    // This is the counterpart of begin above; the two must stay paired for a drag to remain a step
    // of its own.
    connect(&m_grid->drawing(), &GridDrawing::strokeFinished, this, [this] { m_history->end(); });
    // textChanged also fires when the program sets a different text, unlike textEdited. Reload and
    // Clear Workings therefore refresh the length and the estimate through this handler too, and
    // mark the message as edited on the way.
    connect(m_preText, &QLineEdit::textChanged, this,
            [this] { textLineChanged(m_preText, m_preLength); });
    connect(m_postText, &QLineEdit::textChanged, this,
            [this] { textLineChanged(m_postText, m_postLength); });
    connect(m_saveBlock, &SaveBlock::edited, this, &MovingEditor::markEdited);
    // The focus target stays null until setSaveFocusTarget is called, hence the test. The estimate
    // is refreshed here as well, not only when a text line changes.
    connect(m_saveBlock, &SaveBlock::insertSliderClicked, this, [this] {
        showRunningEstimate();
        if (m_saveFocus)
            m_saveFocus->setFocus(Qt::OtherFocusReason);
        markEdited();
    });
    connect(m_saveBlock, &SaveBlock::insertSliderReleased, this, [this] {
        if (m_saveFocus)
            m_saveFocus->setFocus(Qt::OtherFocusReason);
        markEdited();
    });
    // Column 39 falls off the grid in an insert, and the step is what lets Undo bring it back.
    connect(m_saveBlock, &SaveBlock::insertRequested, this, [this](int v) {
        GridHistory::Step step(*m_history, QStringLiteral("Insert"));
        m_grid->insertColumn(v);
        markEdited();
    });
    connect(m_saveBlock, &SaveBlock::deleteRequested, this, [this](int v) {
        GridHistory::Step step(*m_history, QStringLiteral("Delete"));
        m_grid->deleteColumn(v);
        markEdited();
    });
    // The button and the Return key in the text box share one handler, so both give the same step
    // and the same note.
    connect(writeText, &QPushButton::clicked, this, &MovingEditor::writeText);
    connect(m_gridText, &QLineEdit::returnPressed, this, &MovingEditor::writeText);
    connect(clear, &QPushButton::clicked, this, &MovingEditor::clearWorkings);
    connect(note, &QPushButton::clicked, this, &MovingEditor::textNote);
}

QString MovingEditor::preText() const
{
    return m_preText->text();
}

QString MovingEditor::postText() const
{
    return m_postText->text();
}

void MovingEditor::setPreText(const QString& text)
{
    m_preText->setText(text);
}

void MovingEditor::setPostText(const QString& text)
{
    m_postText->setText(text);
}

QString MovingEditor::rateText() const
{
    return m_rateBox->text();
}

void MovingEditor::setRateText(const QString& text)
{
    m_rateBox->setText(text);
}

// Changes the label alone and leaves DataChanged as it is; setDataChanged is the one that moves
// both together.
void MovingEditor::setReminderShown(bool shown)
{
    m_reminder->setVisible(shown);
}

// Emits no signal, so clearing the flag does not tell the document that it was written.
// MovingDocument::save relies on this after "Nothing to save!": the screen shows the message as
// saved while the document still holds its changes.
void MovingEditor::setDataChanged(bool changed)
{
    m_state.DataChanged = changed ? 1 : 0;
    setReminderShown(changed);
}

// The flag is set before the signal goes out, so whoever handles edited already finds DataChanged
// at 1.
void MovingEditor::markEdited()
{
    setDataChanged(true);
    emit edited();
}

void MovingEditor::setGraphicCaption(const QString& caption)
{
    Controls::setCaption(m_columnBytes, caption);
}

// Only the caption changes here. The total kept for lastTotal stays that of the last RecountBytes,
// so the two can differ while the user is typing.
void MovingEditor::showRunningEstimate()
{
    const int n = SaveBlockMath::runningEstimate(m_saveBlock->saveStart(), m_saveBlock->saveEnd(),
                                                 int(m_preText->text().size()),
                                                 int(m_postText->text().size()));
    Controls::setCaption(m_totalBytes, QStringLiteral("Total Bytes ") + QString::number(n));
}

// size() counts UTF-16 units, which match bytes for Latin-1 text; the document refuses to save a
// text line with characters outside that set.
void MovingEditor::textLineChanged(QLineEdit* box, QLabel* lengthLabel)
{
    Controls::setCaption(lengthLabel,
                         QString::number(box->text().size()) + QStringLiteral(" Bytes"));
    showRunningEstimate();
    markEdited();
}

// Save and reload both call this, the first to learn what to write and the second to bring the
// captions in line with the loaded file. It reads the sliders and text lines afresh, so they must
// be set before the call.
MovingEditor::Recount MovingEditor::RecountBytes()
{
    const int s = m_saveBlock->saveStart();
    const int e = m_saveBlock->saveEnd();
    Recount r;
    // The save block is used while the marker shows it, and whenever Save End is above
    // Save Start: then Save File writes the block's columns, and the total must count them
    // even when the marker was left hidden (Save End moved by the keyboard, or set by a send).
    r.useBlock = m_saveBlock->markerShown() || e > s;
    // A used block is counted in whole blocks, even where its last columns are blank. Without one
    // the graphics count is 1, not 0: a hidden marker, both sliders at 0, a pre-text of 10 and a
    // post-text of 4 characters give a total of 1 + 10 + 4 = 15.
    r.graphicColumns = r.useBlock ? SaveBlockMath::BlockWidth * SaveBlockMath::blockCount(s, e) : 1;
    r.total = r.graphicColumns + int(m_preText->text().size()) + int(m_postText->text().size());
    m_lastTotal = r.total;
    setGraphicCaption(QStringLiteral("Graphic Bytes = ") + QString::number(r.graphicColumns));
    m_saveBlock->saveStartChange();
    Controls::setCaption(m_totalBytes,
                         QStringLiteral("Total Bytes Used = ") + QString::number(r.total));
    return r;
}

// The list has graphicColumns entries whatever the start, and the document works out the last
// written column from its size. From Save Start 37 with 5 columns, 37 to 39 come from the grid and
// the other two are blank; the test on c also keeps codeOf from being asked for a column beyond
// 39.
QList<std::uint8_t> MovingEditor::saveBlockCodes(int graphicColumns) const
{
    QList<std::uint8_t> codes;
    const int s = m_saveBlock->saveStart();
    for (int c = s; c < s + graphicColumns; ++c)
        codes.append(c < Grid::Columns ? m_grid->codeOf(c) : BlankColumnCode);
    return codes;
}

void MovingEditor::forgetWriteNote()
{
    m_writeNote->hide();
}

// The order matters at the end: emptying a text line runs textLineChanged, which writes the
// running estimate into the total caption, so the zero captions have to be set after the texts.
void MovingEditor::clearWorkings()
{
    forgetWriteNote();
    // Undo after this brings back the cells only; the emptied text lines and the sliders stay as
    // they are left here.
    GridHistory::Step step(*m_history, QStringLiteral("Clear Workings"));
    m_grid->clearAll();
    m_saveBlock->setSaveStart(0);
    m_saveBlock->setSaveEnd(0);
    m_preText->setText(QString());
    m_postText->setText(QString());
    m_saveBlock->resetMarker();
    setGraphicCaption(QStringLiteral("Columns/ Bytes = 0"));
    Controls::setCaption(m_totalBytes, QStringLiteral("Total Bytes Used = 0"));
}

// PictureImport calls this with the chosen picture. The cells go to setCells as they come, so a
// picture meant for only some of the columns must already be merged with the rest of the grid.
void MovingEditor::applyPicture(const std::vector<bool>& cells)
{
    GridHistory::Step step(*m_history, QStringLiteral("Import Picture"));
    markEdited();
    // Drawn cells are saved through the save block, as after a click.
    m_saveBlock->showMarker();
    m_grid->setCells(cells);
}

QString MovingEditor::textNoteText()
{
    // The separator is a line feed followed by a carriage return, in that order, and one more
    // carriage return stands before the last sentence. The message box shows the string as it is,
    // so changes to these characters show on screen.
    const QString sep = QStringLiteral("\n\r");
    return QStringLiteral("Only keyboard characters whose ASCII value is between") + sep +
           QStringLiteral(" 1 and 127 can be handled by this program,") + sep +
           QStringLiteral("with the exception of the pound symbol (\u00A3 - ASCII 163),") + sep +
           QStringLiteral("which is converted by the program for ASCII 126.") + sep +
           QStringLiteral("\r") +
           QStringLiteral("Values from 128 upwards are used by the graphics codes.");
}

void MovingEditor::textNote()
{
    m_services.dialogs.message(Icon::Information, textNoteText(), Buttons::Ok);
}

// An empty text only brings up the hint: no step is opened and nothing is marked as edited.
// Otherwise the text is turned into column codes first, the grid is changed within one step, and
// the note is then worded from the same result.
void MovingEditor::writeText()
{
    const QString text = m_gridText->text();
    if (text.isEmpty()) {
        Controls::setCaption(m_writeNote, QStringLiteral("Type the text to write first."));
        m_writeNote->show();
        return;
    }
    const int start = m_saveBlock->insertColumn();
    // The loop below has no bounds check of its own and relies on the codes ending at the grid's
    // right edge. Starting at column 30, at most 10 codes fit, for columns 30 to 39.
    const TextColumns t = textToColumns(text, start, Grid::Columns);
    {
        // The inner braces close the step as soon as the last column is set, before the note is
        // put together.
        GridHistory::Step step(*m_history, QStringLiteral("Write Text"));
        markEdited();
        // Drawn cells are saved through the save block, as after a click.
        m_saveBlock->showMarker();
        for (std::size_t i = 0; i < t.codes.size(); ++i)
            m_grid->setColumn(start + int(i), dotsOfCode(t.codes[i]));
    }
    // Six codes from column 30 end at 30 + 6 - 1 = 35.
    const int last = start + int(t.codes.size()) - 1;
    // mid drops the letters that fitted, so "HELLO" with three whole letters is quoted as "LO".
    // The typed text is filled in last because a "%1" inside it would otherwise be replaced by a
    // later arg.
    QString note =
        t.cut
            ? QStringLiteral("Cut at column %1: the grid ends there, so \"%2\" did not fit whole.")
                  .arg(Grid::Columns - 1)
                  .arg(text.mid(t.wholeLetters))
            : QStringLiteral("Written at columns %1 to %2.").arg(start).arg(last);
    // This is added to either note, cut or not. Its number is filled into its own literal before
    // the joining, so a percent sign in the quoted text is left alone.
    if (t.blankLetters > 0)
        note += QStringLiteral(" %1 of the characters have no letter on the displays and were "
                               "left blank.")
                    .arg(t.blankLetters);
    Controls::setCaption(m_writeNote, note);
    m_writeNote->show();
}
