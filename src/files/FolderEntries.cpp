/*
 * Lists a folder's files and sub-folders by name, sorted naturally, with a count of the names that
 * could not be decoded. listFolder asks canListFolder first and stops on its error, while
 * subfolderNames reports no error and leaves that check to its caller. On Unix the names come as
 * raw bytes from RawNames and are decoded here; elsewhere Qt's own listing is used.
 */
#include "files/FolderEntries.h"

#include "files/FileList.h"
#include "files/FileNames.h"
#include "platform/RawNames.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

bool canListFolder(const QString& folder, AppError* error)
{
    const QFileInfo info(folder);
    AppError failure;
    // An empty path counts as missing; QDir would take it for the working directory.
    if (folder.isEmpty() || !info.isDir()) {
        failure = errorFromErrno(info.exists() ? ENOTDIR : ENOENT);
        failure.number = ErrorNumber::PathNotFound; // a folder, not a file, is missing
    } else if (!QDir(folder).isReadable()) {
        failure = errorFromErrno(EACCES);
    }
    // On success *error keeps whatever it held, so callers go by the return value.
    if (!failure.isSet())
        return true;
    if (error)
        *error = failure;
    return false;
}

bool listFolder(const QString& folder, const QString& pattern, FolderEntries* entries,
                AppError* error)
{
    *entries = FolderEntries{};
    if (!canListFolder(folder, error))
        return false;
#ifdef Q_OS_UNIX
    // A large folder's entries are read from the file system once for both lists.
    RawNames::forEachEntry(folder, [&](const QByteArray& raw, RawNames::Kind kind) {
        QString name;
        const bool decoded = RawNames::decode(raw, &name);
        if (kind == RawNames::Kind::Folder) {
            if (decoded)
                entries->folders.append(std::move(name));
            else
                ++entries->unreadableFolders;
        } else if (!decoded) {
            // The undecodable name is matched with replacement characters in place of its bad
            // bytes, so it is counted only when the pattern would have listed it: with *.txt, a
            // bad name ending in .dat adds nothing.
            if (FileNames::wildcardMatch(pattern, QString::fromUtf8(raw)))
                ++entries->unreadableFiles;
        } else if (FileNames::wildcardMatch(pattern, name)) {
            entries->files.append(std::move(name));
        }
    });
    FileNames::sortNatural(entries->files);
    FileNames::sortNatural(entries->folders);
#else
    entries->files = matchingFiles(folder, pattern, &entries->unreadableFiles);
    entries->folders = subfolderNames(folder, &entries->unreadableFolders);
#endif
    return true;
}

QStringList subfolderNames(const QString& folder, int* unreadable)
{
    QStringList names;
    *unreadable = 0;
#ifdef Q_OS_UNIX
    // From the entries' types, asking the file system only about links and entries of unknown
    // type: a link to a device (a simulator's pseudo-terminal) is no folder.
    RawNames::forEachEntry(folder, RawNames::Kind::Folder, [&](const QByteArray& raw) {
        QString name;
        if (RawNames::decode(raw, &name))
            names.append(std::move(name));
        else
            ++*unreadable;
    });
#else
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries)
        if (entry.isDir())
            names << entry.fileName();
#endif
    FileNames::sortNatural(names);
    return names;
}
