#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <ftw.h>

// A temporary folder that goes whole when the test is done, names that are no valid text in
// the file system's encoding included: QTemporaryDir removes only the names it can decode, so
// a folder holding raw names was left behind in /tmp after every run.
class TempDir : public QTemporaryDir
{
public:
    TempDir() = default;
    ~TempDir()
    {
        if (!isValid())
            return;
        const QByteArray native = QFile::encodeName(path());
        // Deepest first, links themselves rather than what they name.
        ::nftw(
            native.constData(),
            [](const char* name, const struct stat*, int, struct FTW*) {
                std::remove(name);
                return 0;
            },
            16, FTW_DEPTH | FTW_PHYS);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};
