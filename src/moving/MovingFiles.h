#pragma once

#include "files/DirectoryClient.h"

#include <QWidget>

#include <functional>

struct AppState;
struct Services;
class MovingEditor;
class QLabel;
class QLineEdit;
class QPushButton;

// The main screen's file buttons: Save File, Reload File, Rename File, View File and
// "Creating new file ", with the file label and the new-name box. They work on entry 1 of
// SelectedPath; the directory screen runs Reload File through DirectoryClient.
class MovingFiles : public QWidget, public DirectoryClient
{
    Q_OBJECT
public:
    // fileListFolder gives the folder shown in the directory screen's file list, where
    // Rename File saves.
    MovingFiles(AppState& state, Services& services, MovingEditor& editor,
                std::function<QString()> fileListFolder, QWidget* parent = nullptr);

    enum class SaveResult {
        NoFile,        // no file selected: the no-file message
        NothingToSave, // Save End not above Save Start: "Nothing to save!"
        Saved,
        Refused, // a text line holds a character the file cannot hold, or the total is
                 // longer than the header can count; not written
        Failed,  // the write failed and was reported; the old file is untouched
    };
    SaveResult saveFile();
    void reloadFile() override;
    bool reloadDeclined() const override { return m_reloadDeclined; }
    void setReminderShown(bool shown) override;
    void renameFile();
    void viewFile();
    void creatingNewFile();

    // True while a file is selected for the main screen; otherwise shows the no-file message.
    bool requireFile();

    // Reads the selected file's lines; a failure is reported on the error screen with the
    // file's path, and false returned.
    bool readSelected(QStringList* lines);

private:
    bool checkSavable(const QString& text, const QString& what);
    bool checkTotalFits(int total);
    void warnIfReadAsColumn(const QString& text, const QString& what);

    AppState& m_state;
    Services& m_services;
    MovingEditor& m_editor;
    std::function<QString()> m_fileListFolder;
    QPushButton* m_saveIt;
    QPushButton* m_renameIt;
    QLabel* m_selectedFile;
    QLabel* m_label22;
    QLineEdit* m_text4;
    bool m_reloadDeclined = false;
};
