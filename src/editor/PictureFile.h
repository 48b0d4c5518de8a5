#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

// A picture brought in from a file or the clipboard, read with the toolkit's image readers
// in bounded memory and time: a picture is decoded at most KeptSide pixels each way by the
// readers that can (PNG, JPEG), and whole by the others, which then may take at most
// MostDecodedBytes (also the readers' allocation limit while it is read); a picture of more
// than MostPixels is refused before it is decoded. What is kept is at most MostFrames images.
struct PictureRead
{
    QList<QImage> frames; // the first images, empty when the picture could not be read
    int frameCount = 0;   // how many images the picture holds, as far as is known
    QSize size;           // the picture's own size in pixels
    QString problem;      // why nothing was read, as the user is told; empty when read

    bool ok() const { return !frames.isEmpty(); }
};

namespace PictureFile {

constexpr int MostFrames = 7;
constexpr int KeptSide = 1024;
constexpr qint64 MostDecodedBytes = qint64(64) << 20;
// 8192 x 8192: decoding one at a smaller size still takes about half a second.
constexpr qint64 MostPixels = qint64(8192) * 8192;

// The formats the toolkit reads on this machine, in lower case ("bmp", "gif", "jpeg", ...).
QStringList formats();
// The file dialog's filter for them: "Pictures (*.bmp *.gif ...)".
QString dialogFilter();

// Reads the picture file at `path`; `name` in its messages is the file's name.
PictureRead read(const QString& path);
// Reads a picture from an open device (a file, or bytes pasted), named `name` in messages.
PictureRead read(QIODevice& device, const QString& name);
// A picture already in memory (pasted): kept at most KeptSide pixels each way.
PictureRead fromImage(const QImage& image);

} // namespace PictureFile
