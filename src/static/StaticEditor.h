#pragma once

#include "editor/EditorDocument.h"

#include <QWidget>

struct AppState;
struct Services;
class DisplayBoxGrid;
class EditorFiles;
class QLabel;
class QLineEdit;

// The static screen's document: StaticText (in AppState), shown whole in the one-line Text3
// and spread over the display boxes by FillStaticBoxes. The screen is a view of the static
// text file last reloaded: nothing reads what is typed into Text3 or the boxes. As the file
// buttons' document, Save File writes nothing and Reload File reads StaticText.
class StaticEditor : public QWidget, public EditorDocument
{
    Q_OBJECT
public:
    // sendConfirm: the screen's SendConfirm; the file buttons are set with setFiles once they
    // exist.
    StaticEditor(AppState& state, Services& services, DisplayBoxGrid& grid, QLabel* sendConfirm,
                 QWidget* parent = nullptr);

    void setFiles(const EditorFiles* files) { m_files = files; }
    // True while the file label reads "No file selected yet" (EditorFiles::fileShown): no
    // static text file has been loaded on this screen, nor a name given by Rename File.
    bool noFileShown() const;

    QLineEdit* textLine() const { return m_textLine; }
    QLabel* reminder() const { return m_reminder; }

    // Writes StaticText into the boxes; rows after the text's keep what they showed.
    void fillStaticBoxes();
    // Empties SendConfirm's caption and hides it.
    void clearSendConfirm();

    // The file buttons' document.
    SaveResult save(const QString& path) override;
    bool reload(const QString& path) override;
    void reloadStarting(bool fileSelected) override;
    void viewStarting() override;
    void setReminderShown(bool shown) override;

private:
    void columnsChanged();

    AppState& m_state;
    Services& m_services;
    DisplayBoxGrid& m_grid;
    QLabel* m_sendConfirm;
    const EditorFiles* m_files = nullptr;
    QLineEdit* m_textLine;
    QLabel* m_reminder;
};
