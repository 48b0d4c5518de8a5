#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// File names as the file system holds them: bytes, which Qt reads as text in the system's
// encoding (UTF-8 here). A name that is not valid in that encoding cannot be turned into a
// QString and back: Qt's folder listings leave such names out, and a path decoded from one
// names no file. These helpers find such names so that the user can be told.
namespace RawNames {

// Whether the bytes decode to a name that encodes back to the same bytes.
bool decodes(const QByteArray& raw);
// The same, and the name when they do.
bool decode(const QByteArray& raw, QString* name);

// The name for showing to the user: valid UTF-8 as its characters, every other byte as
// "\xHH" (two upper-case hexadecimal digits).
QString shown(const QByteArray& raw);

enum class Kind { File, Folder };

// Calls `each` with the name, as the file system holds it, of every non-hidden entry of the
// folder that is a file (a regular file, or a link to one) or a folder (or a link to one), as
// `kind` asks and whose name passes `named` (all names when it is empty; it is asked first, so
// the file system is asked about no other entry); the bytes are valid only during the call.
// Nothing when the folder cannot be read. One pass over the directory entries: the entry's
// type saves asking the file system about every entry of a large folder. Unix only:
// elsewhere names always decode and Qt's listings serve.
void forEachEntry(const QString& folder, Kind kind,
                  const std::function<void(const QByteArray& name)>& each,
                  const std::function<bool(const QByteArray& name)>& named = {});

// The same pass for both kinds at once: `each` gets every non-hidden file and folder, with its
// kind; the other entries are left out.
void forEachEntry(const QString& folder,
                  const std::function<void(const QByteArray& name, Kind kind)>& each);

// The number of non-hidden files (regular files, or links to them) in the folder whose names
// do not decode and whose name, decoded with each undecodable byte as U+FFFD, passes
// `counts` (all of them when `counts` is empty). 0 when the folder cannot be read.
int undecodableFiles(const QString& folder, const std::function<bool(const QString&)>& counts);
// The same for the non-hidden folders (or links to folders) in the folder.
int undecodableFolders(const QString& folder);

// The working folder as the system holds it; empty when it cannot be read.
QByteArray currentFolder();

} // namespace RawNames
