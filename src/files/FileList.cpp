#include "files/FileList.h"

#include "files/FileNames.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

QStringList matchingFiles(const QString& folder, const QString& pattern)
{
    QStringList names;
    // No Hidden and no System in the filter: hidden files and devices, sockets and broken
    // links stay out. The iterator takes the file type from the directory entry, so a large
    // folder is listed without asking the file system about every file.
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (FileNames::wildcardMatch(pattern, name))
            names.append(name);
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return FileNames::naturalLess(a, b); });
    return names;
}

FileList::FileList(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("File1"));
    setAccessibleName(QStringLiteral("Message files"));
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit fileClicked(item->text()); });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit fileDoubleClicked(item->text()); });
}

bool FileList::refresh(AppError* error)
{
    clear();
    const QFileInfo info(m_folder);
    AppError failure;
    if (m_folder.isEmpty() || !info.isDir()) {
        failure = errorFromErrno(info.exists() ? ENOTDIR : ENOENT);
        failure.number = ErrorNumber::PathNotFound; // a folder, not a file, is missing
    } else if (!QDir(m_folder).isReadable()) {
        failure = errorFromErrno(EACCES);
    }
    if (failure.isSet()) {
        if (error)
            *error = failure;
        return false;
    }
    addItems(matchingFiles(m_folder, m_pattern));
    return true;
}

QStringList FileList::fileNames() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out.append(item(i)->text());
    return out;
}
