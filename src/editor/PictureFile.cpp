#include "editor/PictureFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace PictureFile {

namespace {

QImage kept(const QImage& image)
{
    if (image.width() <= KeptSide && image.height() <= KeptSide)
        return image;
    return image.scaled(KeptSide, KeptSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString kinds()
{
    return formats().join(QStringLiteral(", ")).toUpper();
}

// The reader's allocation limit for one read: what the toolkit will decode at most, as a
// guard behind the size check (a picture whose header gives a false size).
class AllocationLimit
{
public:
    AllocationLimit() : m_before(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(int(MostDecodedBytes >> 20));
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(m_before); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    int m_before;
};

} // namespace

QStringList formats()
{
    QStringList out;
    for (const QByteArray& f : QImageReader::supportedImageFormats())
        out << QString::fromLatin1(f).toLower();
    out.removeDuplicates();
    out.sort();
    return out;
}

QString dialogFilter()
{
    QStringList patterns;
    for (const QString& f : formats())
        patterns << QStringLiteral("*.") + f;
    return QStringLiteral("Pictures (%1)").arg(patterns.join(u' '));
}

PictureRead read(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // A named pipe or a device is not opened: opening a pipe waits for a program to write
    // into it, which would freeze every window, and a device may never end. (A folder is
    // told by the open below.)
    if (info.exists() && !info.isFile() && !info.isDir()) {
        PictureRead r;
        r.problem = QStringLiteral("\"%1\" is not an ordinary file (it is a pipe or a device), "
                                   "so Lumora does not read it as a picture.")
                        .arg(name);
        return r;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        PictureRead r;
        r.problem = QStringLiteral("\"%1\" could not be opened: %2").arg(name, file.errorString());
        return r;
    }
    return read(file, name);
}

PictureRead read(QIODevice& device, const QString& name)
{
    PictureRead r;
    AllocationLimit limit;
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) {
        r.problem =
            QStringLiteral("\"%1\" is not a picture that Lumora can read. It reads these kinds "
                           "of picture: %2.")
                .arg(name, kinds());
        return r;
    }
    r.size = reader.size();
    if (r.size.isValid() && r.size.isEmpty()) {
        r.problem = QStringLiteral("\"%1\" holds no picture: it is %2 x %3 pixels.")
                        .arg(name)
                        .arg(r.size.width())
                        .arg(r.size.height());
        return r;
    }
    const qint64 pixels = r.size.isValid() ? qint64(r.size.width()) * r.size.height() : 0;
    const bool wholeOverLimit = pixels * 4 > MostDecodedBytes;
    const QString tooLarge =
        QStringLiteral("\"%1\" is %2 x %3 pixels: too large to bring in. Make it smaller in a "
                       "picture editor first.")
            .arg(name)
            .arg(r.size.width())
            .arg(r.size.height());
    if (pixels > MostPixels ||
        (wholeOverLimit && !reader.supportsOption(QImageIOHandler::ScaledSize))) {
        r.problem = tooLarge;
        return r;
    }
    if (r.size.isValid() && (r.size.width() > KeptSide || r.size.height() > KeptSide))
        reader.setScaledSize(r.size.scaled(KeptSide, KeptSide, Qt::KeepAspectRatio));
    r.frameCount = std::max(reader.imageCount(), 1);
    for (int i = 0; i < MostFrames; ++i) {
        QImage image;
        if (!reader.read(&image) || image.isNull()) {
            // A reader that decodes the whole picture before making it smaller is stopped by
            // the allocation limit: the picture is too large for it, not damaged.
            if (i == 0)
                r.problem = wholeOverLimit ? tooLarge
                                         : QStringLiteral("\"%1\" could not be read: the picture "
                                                          "is damaged or cut short (%2).")
                                               .arg(name, reader.errorString());
            break;
        }
        r.frames << kept(image);
        if (r.frameCount <= 1 && !reader.supportsAnimation())
            break;
    }
    if (r.ok() && r.frameCount <= int(r.frames.size()))
        r.frameCount = int(r.frames.size());
    if (!r.size.isValid() && r.ok())
        r.size = r.frames.first().size();
    return r;
}

PictureRead fromImage(const QImage& image)
{
    PictureRead r;
    if (image.isNull() || image.size().isEmpty()) {
        r.problem = QStringLiteral("The clipboard holds no picture.");
        return r;
    }
    r.size = image.size();
    r.frameCount = 1;
    r.frames << kept(image);
    return r;
}

} // namespace PictureFile
