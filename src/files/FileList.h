#pragma once

#include "platform/FileErrors.h"

#include <QListWidget>

// The file list File1: the files of one folder whose names match a pattern ("*" and "?",
// case ignored), hidden and system files left out, in natural order.
class FileList : public QListWidget
{
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    QString folder() const { return m_folder; }
    void setFolder(const QString& folder) { m_folder = folder; }
    QString pattern() const { return m_pattern; }
    void setPattern(const QString& pattern) { m_pattern = pattern; }

    // Reads the folder again. False, with the error, when the folder has gone or cannot be
    // read; the list is then empty.
    bool refresh(AppError* error);

    // Shows names read by listFiles, and how many could not be listed.
    void showNames(const QStringList& names, int unreadable);

    QStringList fileNames() const;

    // How many files of the folder matched the pattern but could not be listed, because
    // their names are not valid text in the system's encoding; counted at each refresh.
    int unreadableNames() const { return m_unreadable; }

signals:
    void unreadableNamesChanged(int count);
    void fileClicked(const QString& name);
    void fileDoubleClicked(const QString& name);

protected:
    // Enter chooses the current file as a double-click does; moving to a file with the keys
    // shows its details as a click does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setUnreadable(int count);
    // The one size of every row: that of the widest name, so no name is cut.
    void fitItemSize(const QStringList& names);

    QString m_folder;
    QString m_pattern = QStringLiteral("*");
    int m_unreadable = 0;
};

// What the directory screen says under the file list about the names of files and folders
// that the lists could not read; empty when there are none.
QString unreadableNamesText(int files, int folders = 0);

// The refresh of a file list without the list: the names of the folder's files that match
// the pattern, in natural order, and how many matched but could not be listed. False, with
// the error and no names, when the folder has gone or cannot be read.
bool listFiles(const QString& folder, const QString& pattern, QStringList* names, int* undecodable,
               AppError* error);

// The names of the folder's files that match the pattern, in natural order. `undecodable`,
// when given, gets the number of matching files left out because their names are not valid
// text in the system's encoding.
QStringList matchingFiles(const QString& folder, const QString& pattern,
                          int* undecodable = nullptr);
