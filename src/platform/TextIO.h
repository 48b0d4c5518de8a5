#pragma once

#include "platform/FileErrors.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

// Splits bytes into lines; CR LF, lone CR and lone LF all end a line, and a last line
// without an ending still counts. A file that ends in a line ending has no extra empty line.
QList<QByteArray> splitLines(const QByteArray& bytes);

// Splits bytes as above, each line decoded as Latin-1.
QStringList latin1Lines(const QByteArray& bytes);

// Reads the whole device and splits it as above, each line decoded as Latin-1.
QStringList readLatin1Lines(QIODevice* device);

// Reads a whole file; on failure returns false with the error filled. The file is opened
// without waiting (a pipe in its place never blocks the program), and anything but a
// regular file is refused with a report that says what the name is.
bool readFileBytes(const QString& path, QByteArray* bytes, AppError* error);

// Opens the file for reading as readFileBytes does, to prove that it can be read, and closes
// it again; its length goes to *size when given.
bool probeFile(const QString& path, qint64* size, AppError* error);

// Whether a name stands in the folder at all, as a file, a folder, a pipe or a link (also a
// looping or dangling one): such a name is read and its failure reported, never skipped.
bool nameExists(const QString& path);

// Reads a whole file into lines; on failure returns false with the error filled.
bool readFileLines(const QString& path, QStringList* lines, AppError* error);

// Writes the bytes whole to a temporary file beside the file, syncs it to the disk, renames
// it over the old one and syncs the folder, so neither a full disk nor a power cut leaves a
// truncated or empty file. Every write, the sync and the rename are checked; on any failure
// the temporary file goes, the old file stays byte for byte, and the error is filled. A link
// is written through to its file; a name that holds something other than a regular file (a
// pipe, a folder, a device) is refused, not replaced.
bool writeFileAtomic(const QString& path, const QByteArray& bytes, AppError* error);

// Whether new files can be made in the folder (false on a read-only medium, or without the
// permission).
bool folderWritable(const QString& folder);

// The writer's seam for tests: with a fault set, writeFileAtomic's data writes fail with
// `error` (ENOSPC: a full disk) once `afterBytes` bytes of a file have been written.
struct WriteFault
{
    qint64 afterBytes = -1; // below 0: no fault
    int error = 0;
};
void setWriteFault(const WriteFault& fault);

// Whether the file already holds exactly these bytes (false when it cannot be read).
bool fileHolds(const QString& path, const QByteArray& bytes);

// The decimal number that a text begins with (blanks before it skipped, a sign and a
// fraction taken), 0 when it begins with none.
double leadingNumber(QStringView text);
double leadingNumber(const QByteArray& text);

// Round to the nearest whole number, a half going to the even neighbour.
long long roundHalfEven(double value);

// The number's digits with "0" added on the left, cut to the last three characters.
QString threeDigitForm(long long number);

// True when the bytes are valid UTF-8 throughout (an empty text is).
bool isUtf8(const QByteArray& bytes);

// At most `most` characters of a text read from outside, for showing it: a longer text keeps
// its beginning and its end, joined by an ellipsis, so a huge line can neither fill a report
// nor take seconds to lay out. Shorter texts come back unchanged.
constexpr qsizetype QuoteMost = 300;
QString shortQuote(QStringView text, qsizetype most = QuoteMost);

// True when every character of the text has a Latin-1 code, so it can reach the displays.
bool fitsLatin1(QStringView text);
