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

signals:
    void folderChosen(const QString& folder);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(QListWidgetItem* item);

    QString m_path;
};
