#pragma once

#include "platform/FileErrors.h"

#include <QString>
#include <QStringList>

// What one pass over a folder gives the directory screen's two lists: the files whose names
// match the file list's pattern and the sub-folders, each in natural order, and how many of
// each could not be listed because their names are not valid text in the system's encoding.
struct FolderEntries
{
    QStringList files;
    int unreadableFiles = 0;
    QStringList folders;
    int unreadableFolders = 0;
};

// True when the folder is there and can be read; else false with the error the lists report.
bool canListFolder(const QString& folder, AppError* error);

// Reads the folder once for both lists. False, with the error and no names, when the folder
// has gone or cannot be read.
bool listFolder(const QString& folder, const QString& pattern, FolderEntries* entries,
                AppError* error);

// The sub-folders alone (what opens as a folder: a folder or a link to one), in natural
// order, and how many could not be listed.
QStringList subfolderNames(const QString& folder, int* unreadable);
