#pragma once

#include "editor/PictureFile.h"
#include "editor/PicturePreview.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class Dialogs;
class LedGrid;
class QPushButton;

// Bringing a picture into an editor's grid: the "Import Picture" button with its file
// dialog, a picture file or picture dropped on the grid, and a picture pasted with Ctrl+V
// while the grid has the keyboard focus all open the preview window on it. The editor says
// where a picture may go and what Apply does to its cells (one step of its history, marked
// as an edit, as a click on a cell is).
class PictureImport : public QObject
{
    Q_OBJECT
public:
    // The places offered for the picture, and which is chosen first.
    struct Targets
    {
        QList<PictureTarget> targets;
        int chosen = 0;
    };
    using TargetsOf = std::function<Targets(const PictureRead& picture)>;
    using Apply = std::function<void(const std::vector<bool>& cells)>;

    PictureImport(Dialogs& dialogs, LedGrid& grid, TargetsOf targets, Apply apply, QObject* parent);

    // The button "Import Picture" (ImportPicture), which opens the file dialog.
    QPushButton* makeButton(QWidget* parent);

    // The file dialog, then the preview of the file chosen; nothing when none is.
    void chooseFile();
    // The preview of a picture file, or a message saying why it cannot be read.
    void openFile(const QString& path);
    void openPicture(const PictureRead& picture);
    // What Ctrl+V on the grid does: the clipboard's picture, or its picture file.
    void paste();

    // The preview window while it is open.
    PicturePreview* preview() const { return m_preview; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Dialogs& m_dialogs;
    LedGrid& m_grid;
    TargetsOf m_targets;
    Apply m_apply;
    QString m_folder;
    QPointer<PicturePreview> m_preview;
};
