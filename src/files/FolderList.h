#pragma once

#include <QListWidget>

// The folder list Dir1: the folders from the drive root down to the current one, then the
// current folder's subfolders. A double-click or Enter on a folder asks to go there.
class FolderList : public QListWidget
{
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    QString path() const { return m_path; }
    // Shows the folder; the caller has checked that it is one.
    void setPath(const QString& folder);
    // The same with its sub-folders already read (subfolderNames, listFolder).
    void showFolder(const QString& folder, const QStringList& subfolders, int unreadable);
    // Subfolders that could not be listed: their names are not valid text in the system's
    // encoding. Counted at each setPath.
    int unreadableNames() const { return m_unreadable; }

signals:
    void folderChosen(const QString& folder);
    void unreadableNamesChanged(int count);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(QListWidgetItem* item);
    // The folders from the drive root down to this one, in place of what was shown.
    void showChain(const QString& folder);
    void showSubfolders(const QStringList& subfolders, int unreadable);

    QString m_path;
    int m_unreadable = 0;
};
