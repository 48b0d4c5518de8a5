#pragma once

#include <QByteArray>
#include <QString>

// A text file as a plain text window edits it: the text with "\n" between lines, and the
// form of the file's bytes, so that saving gives back a file of the same kind, read the
// same way by the program's readers.
struct PlainText
{
    enum class Encoding { Utf8, Latin1 };

    QString text;
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false;  // UTF-8 that began with one keeps it
    QByteArray lineEnd = "\r\n"; // the file's first line end; CR LF for a file without one

    // How the program's readers take a file: as Latin-1 whatever it holds (moving messages,
    // animations), or as UTF-8 when the whole file is valid UTF-8 and else as Latin-1 (static
    // text, notes).
    enum class Reading { Latin1, Utf8WhenValid };

    // The file's bytes read as its readers read them; CR LF, lone CR and lone LF all end
    // lines.
    static PlainText fromBytes(const QByteArray& bytes, Reading reading);

    // The bytes of `edited` in this form: every line end is the file's, the encoding and a
    // byte order mark kept. False, with the characters it cannot hold in `unfit`, for a
    // Latin-1 file given characters beyond Latin-1.
    bool toBytes(const QString& edited, QByteArray* bytes, QString* unfit) const;

    // "UTF-8" or "Latin-1", and "CR LF", "LF" or "CR": how a save writes the file.
    QString encodingName() const;
    QString lineEndName() const;
};
