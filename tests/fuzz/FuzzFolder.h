#pragma once

// A scratch folder for the targets that work on real files: on the memory file system when
// there is one, so that the syncs of the kept files' writer cost nothing, made once per run
// and emptied by each input that uses it.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

// Removes everything in the folder, leaving the folder; by the names' bytes, since Qt's
// listings leave out the names that are not valid text.
inline void emptyRaw(const QByteArray& path)
{
    DIR* dir = ::opendir(path.constData());
    if (!dir)
        return;
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray full = path + '/' + name;
        struct stat st;
        if (::lstat(full.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
            emptyRaw(full);
            ::rmdir(full.constData());
        } else {
            ::unlink(full.constData());
        }
    }
    ::closedir(dir);
}

inline void emptyFolder(const QString& path)
{
    emptyRaw(QFile::encodeName(path));
}

// The folder, emptied by its names' bytes before it goes at the end of the run.
struct FuzzScratch
{
    QTemporaryDir dir{QDir(QStringLiteral("/dev/shm")).exists()
                          ? QStringLiteral("/dev/shm/lumora-fuzz-XXXXXX")
                          : QDir::tempPath() + QStringLiteral("/lumora-fuzz-XXXXXX")};
    ~FuzzScratch() { emptyFolder(dir.path()); }
};

inline QTemporaryDir& fuzzFolder()
{
    static FuzzScratch scratch;
    return scratch.dir;
}
