#pragma once

#include "app/Screen.h"
#include "editor/EditorDocument.h"
#include "files/DirectoryClient.h"

#include <QStringList>
#include <QWidget>

struct AppState;
struct EditorContext;
struct Services;
class QLabel;
class QLineEdit;
class QPushButton;

// The file buttons of one editor: Save File, Reload File, Rename File (two states, with
// Label22 and the new-name box Text4), View File and "Creating new file ", with Label14 and
// the file label SelectedFile. They work on the editor's own SelectedPath entry; what Save
// and Reload do with the file is the editor's document. It is the directory screen's client
// for its screen, registered when it is built.
class EditorFiles : public QWidget, public DirectoryClient
{
    Q_OBJECT
public:
    // label14: the caption before the file label ("File Loaded:" on the main screen,
    // "File Name:", bold, on the others).
    EditorFiles(EditorContext& context, EditorDocument& document, const QString& label14,
                bool label14Bold, QWidget* parent = nullptr);

    SaveResult saveFile();
    bool reloadFile() override;
    bool reloadDeclined() const override { return m_reloadDeclined; }
    void setReminderShown(bool shown) override;
    void renameFile();
    void viewFile();
    void creatingNewFile();

    // True while a file is selected for this screen; otherwise shows the no-file message.
    bool requireFile();
    // Reads the selected file's lines; a failure is reported on the error screen with the
    // file's path, and false returned.
    bool readSelected(QStringList* lines);

    Screen screen() const { return m_screen; }
    QString selectedPath() const;
    QPushButton* saveButton() const { return m_saveIt; }
    QLabel* fileLabel() const { return m_selectedFile; }
    // False while the file label reads "No file selected yet": no file has been loaded on
    // this screen, nor a name given by Rename File.
    bool fileShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Screen m_screen;
    AppState& m_state;
    Services& m_services;
    EditorDocument& m_document;
    DirectoryHost& m_directory;
    QPushButton* m_saveIt;
    QPushButton* m_renameIt;
    QLabel* m_selectedFile;
    QLabel* m_newNameCaption;
    QLineEdit* m_newNameBox;
    bool m_reloadDeclined = false;
};

// Reads a file's lines for a handler: ActionText names the file while it is read, and a
// failure is reported on the error screen (false returned).
bool readLinesReported(AppState& state, Services& services, const QString& path,
                       QStringList* lines);
// Writes a document's file atomically for a handler, in the same way: ActionText names the
// file while it is written, and a failure is reported (false returned; the old file stays).
bool writeFileReported(AppState& state, Services& services, const QString& path,
                       const QByteArray& bytes);
