#pragma once

#include "platform/FileErrors.h"

#include <QByteArray>
#include <QString>

// Static text files: plain text written with the system text editor and never by the
// program. The text is every line joined without its line end, of which the displays get
// the first 128 characters.
namespace StaticFile {

constexpr int MaxCharacters = 128;

// The static text of a file's bytes: the lines joined (CR LF, lone CR and lone LF end a
// line; tabs and every other character stay), cut to the first 128 characters. Bytes that
// are valid UTF-8 (what the system text editor writes on Linux and macOS) are read as
// UTF-8, any others as Latin-1, so a pound sign typed in either form is the one character
// 163.
QString textOf(const QByteArray& bytes);

struct Read
{
    bool empty = false; // the file has length 0: the boxes keep what they showed
    QString text;
};

// Reads the file at `path`. False, with the error filled, when it cannot be opened or read.
bool read(const QString& path, Read* out, AppError* error);

} // namespace StaticFile
