#pragma once

#include "protocol/ColumnCode.h"

#include <QList>
#include <QWidget>

#include <cstdint>
#include <optional>

struct AppState;
struct Services;
class GridHistory;
class LedGrid;
class PictureImport;
class QLabel;
class QLineEdit;
class QPushButton;
class SaveBlock;

// The moving message as the main screen holds it: the LED grid, the pre-text, the
// post-text, the scroll rate, the save block and the byte counts, with the handlers that
// keep DataChanged and the reminder Label7 in step with every edit.
class MovingEditor : public QWidget
{
    Q_OBJECT
public:
    MovingEditor(AppState& state, Services& services, QWidget* parent = nullptr);

    LedGrid& grid() const { return *m_grid; }
    SaveBlock& saveBlock() const { return *m_saveBlock; }
    // The undo and redo of the grid's cells on this screen.
    GridHistory& history() const { return *m_history; }
    // Pictures brought into the grid: the whole grid or the columns from the insert/delete
    // column to the right edge.
    PictureImport& pictures() const { return *m_pictures; }

    QString preText() const;
    QString postText() const;
    // Setting a text line runs its change handling when the text changes.
    void setPreText(const QString& text);
    void setPostText(const QString& text);
    QString rateText() const;
    // The scroll rate box Text3, which Send Scroll Rate reads.
    QLineEdit* rateBox() const { return m_rateBox; }
    void setRateText(const QString& text);

    // What RecountBytes counted: whether the save block is used, its graphics columns g
    // and the total t.
    struct Recount
    {
        bool useBlock = false;
        int graphicColumns = 1;
        int total = 0;
    };
    // Recounts the graphics columns and the total, refreshes Label1 and TotalBytes, and
    // keeps the total for the header line and for the caption shown after sending.
    Recount RecountBytes();
    // The total of the last recount; none until the first.
    std::optional<int> lastTotal() const { return m_lastTotal; }

    // The graphics codes of the save block's columns: graphicColumns of them from Save
    // Start, a column past the grid's right edge as a blank column.
    QList<std::uint8_t> saveBlockCodes(int graphicColumns) const;

    // Sets DataChanged and shows or hides the reminder with it.
    void setDataChanged(bool changed);

    void setReminderShown(bool shown);
    void setGraphicCaption(const QString& caption);
    // The note of the last Write Text describes the grid it wrote on; a grid replaced by
    // Clear Workings or a Reload File hides it (its room stays).
    void forgetWriteNote();

    // The control that takes the focus after a click on the insert/delete slider (SaveIt).
    void setSaveFocusTarget(QWidget* target) { m_saveFocus = target; }

    // "  Clear   Workings" and "Text Note".
    void clearWorkings();
    void textNote();

    // Writes the text of GridText into the grid in the chain's letters from the insert/delete
    // column, cut at the grid's right edge; WriteTextNote says where it went, or where it was
    // cut.
    void writeText();

    // Multi-line text of the character note, exactly as the message box shows it.
    static QString textNoteText();

signals:
    // An edit of the message (cells, text lines, rate, save block, columns): the document
    // holds changes from here until it is written.
    void edited();

private:
    void textLineChanged(QLineEdit* box, QLabel* lengthLabel);
    void showRunningEstimate();
    void markEdited();
    void applyPicture(const std::vector<bool>& cells);

    AppState& m_state;
    Services& m_services;
    LedGrid* m_grid;
    SaveBlock* m_saveBlock;
    GridHistory* m_history;
    PictureImport* m_pictures;
    QLineEdit* m_gridText;
    QLabel* m_writeNote;
    QLineEdit* m_preText;
    QLineEdit* m_postText;
    QLineEdit* m_rateBox;
    QLabel* m_preLength;
    QLabel* m_postLength;
    QLabel* m_columnBytes;
    QLabel* m_totalBytes;
    QLabel* m_reminder;
    QWidget* m_saveFocus = nullptr;
    std::optional<int> m_lastTotal;
};
