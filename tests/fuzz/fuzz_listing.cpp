// The file and folder lists of the directory screen, on a folder that holds files and folders
// of the fuzzer's names (any bytes but "/" and NUL): what they list, and what they count as
// names they could not read.
#include "FuzzCheck.h"
#include "FuzzFolder.h"

#include "files/FileList.h"
#include "files/FileNames.h"
#include "platform/RawNames.h"

#include <QFile>
#include <QSet>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const QString folder = fuzzFolder().path();
    emptyFolder(folder);
    const QString pattern = QString::fromUtf8(in.bytes(16));

    // Up to six entries; names that the file system refuses or that repeat are skipped.
    QSet<QByteArray> files, folders;
    for (int i = 0; i < 6 && !in.atEnd(); ++i) {
        const bool isFolder = in.byte() & 1;
        QByteArray name = in.bytes(40);
        name.replace('/', '_');
        name.replace('\0', '_');
        if (name.isEmpty() || name == "." || name == ".." || files.contains(name) ||
            folders.contains(name))
            continue;
        const QByteArray path = QFile::encodeName(folder) + '/' + name;
        if (isFolder) {
            if (::mkdir(path.constData(), 0755) == 0)
                folders.insert(name);
        } else {
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd >= 0) {
                ::close(fd);
                files.insert(name);
            }
        }
    }

    // The file list: exactly the files, not hidden, whose names read as text and match the
    // pattern, in the list's order; the others that match are counted.
    int undecodable = -1;
    const QStringList listed = matchingFiles(folder, pattern, &undecodable);
    QStringList expected;
    int expectedUndecodable = 0;
    for (const QByteArray& name : files) {
        if (name.startsWith('.'))
            continue;
        const QString decoded = QFile::decodeName(name);
        if (!FileNames::wildcardMatch(pattern, decoded))
            continue;
        if (RawNames::decodes(name))
            expected.append(decoded);
        else
            ++expectedUndecodable;
    }
    FUZZ_CHECK(undecodable == expectedUndecodable);
    QStringList sortedListed = listed;
    sortedListed.sort();
    expected.sort();
    FUZZ_CHECK(sortedListed == expected);
    for (qsizetype i = 1; i < listed.size(); ++i)
        FUZZ_CHECK(!FileNames::naturalLess(listed.at(i), listed.at(i - 1)));
    FUZZ_CHECK(unreadableNamesText(undecodable).isEmpty() == (undecodable == 0));

    // The folder walk: every folder that is not hidden, each once, as the file system holds
    // its name; the undecodable ones counted.
    QSet<QByteArray> walked;
    RawNames::forEachEntry(folder, RawNames::Kind::Folder, [&](const QByteArray& name) {
        // The bytes are the walk's own until the call returns: kept as a copy.
        const QByteArray kept(name.constData(), name.size());
        FUZZ_CHECK(!walked.contains(kept));
        walked.insert(kept);
    });
    QSet<QByteArray> shownFolders;
    int undecodableFolders = 0;
    for (const QByteArray& name : folders) {
        if (name.startsWith('.'))
            continue;
        shownFolders.insert(name);
        if (!RawNames::decodes(name))
            ++undecodableFolders;
    }
    FUZZ_CHECK(walked == shownFolders);
    FUZZ_CHECK(RawNames::undecodableFolders(folder) == undecodableFolders);
    return 0;
}
