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

// Reads a whole file; on failure returns false with the error filled.
bool readFileBytes(const QString& path, QByteArray* bytes, AppError* error);

// Reads a whole file into lines; on failure returns false with the error filled.
bool readFileLines(const QString& path, QStringList* lines, AppError* error);

// Writes the bytes whole to a temporary file and renames it over the old one, so a failure
// part-way never leaves a truncated file. False, with the error filled, on any failure.
bool writeFileAtomic(const QString& path, const QByteArray& bytes, AppError* error);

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

// True when every character of the text has a Latin-1 code, so it can reach the displays.
bool fitsLatin1(QStringView text);
