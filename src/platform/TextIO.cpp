#include "platform/TextIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>
#include <cmath>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

QList<QByteArray> splitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes.at(i);
        if (c == '\r' || c == '\n') {
            lines.append(bytes.mid(start, i - start));
            if (c == '\r' && i + 1 < n && bytes.at(i + 1) == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(bytes.mid(start));
    return lines;
}

QStringList latin1Lines(const QByteArray& bytes)
{
    QStringList out;
    for (const QByteArray& line : splitLines(bytes))
        out.append(QString::fromLatin1(line));
    return out;
}

QStringList readLatin1Lines(QIODevice* device)
{
    return latin1Lines(device->readAll());
}

#ifdef Q_OS_UNIX

namespace {

WriteFault g_fault;

// What stands in a file's place, for a report that says why it cannot be used.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    return QStringLiteral("not a regular file");
}

AppError notAFile(const QString& path, mode_t mode)
{
    return {ErrorNumber::BadFileName,
            QStringLiteral("%1 is %2, not a file").arg(QFileInfo(path).fileName(), kindOf(mode))};
}

// A file opened for reading without waiting: a pipe's open would otherwise block until a
// writer comes. Only a regular file is kept open.
int openRegular(const QString& path, struct stat* st, AppError* error)
{
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int err = errno;
        if (error) {
            *error = errorFromErrno(err);
            // A missing folder on the way is 76, as the other file reports tell it.
            if (err == ENOENT && !QFileInfo(path).absoluteDir().exists())
                error->number = ErrorNumber::PathNotFound;
        }
        return -1;
    }
    if (::fstat(fd, st) != 0) {
        if (error)
            *error = errorFromErrno(errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st->st_mode)) {
        if (error)
            *error = notAFile(path, st->st_mode);
        ::close(fd);
        return -1;
    }
    return fd;
}

bool readAllFrom(int fd, QByteArray* bytes, AppError* error)
{
    bytes->clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (error)
                *error = errorFromErrno(errno);
            return false;
        }
        if (n == 0)
            return true;
        bytes->append(buffer, n);
    }
}

bool writeAll(int fd, const QByteArray& bytes, AppError* error)
{
    qint64 done = 0;
    const qint64 total = bytes.size();
    while (done < total) {
        qint64 most = total - done;
        if (g_fault.afterBytes >= 0) {
            const qint64 room = g_fault.afterBytes - done;
            if (room <= 0) {
                *error = errorFromErrno(g_fault.error);
                return false;
            }
            most = qMin(most, room);
        }
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(most));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing is a full disk as well.
            *error = errorFromErrno(n < 0 ? errno : ENOSPC);
            return false;
        }
        done += n;
    }
    return true;
}

bool syncFolder(const QString& folder, AppError* error)
{
    const int dfd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) {
        *error = errorFromErrno(errno);
        return false;
    }
    const bool synced = ::fsync(dfd) == 0 || errno == EINVAL || errno == ENOTSUP;
    const int err = errno;
    ::close(dfd);
    if (!synced)
        *error = errorFromErrno(err);
    return synced;
}

bool writeAtomic(const QString& givenPath, const QByteArray& bytes, AppError* error)
{
    QString path = givenPath;
    struct stat st;
    bool exists = false;
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            // The link stays; its file is replaced. A looping or dangling link fails here
            // with the system's reason.
            if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
                *error = errorFromErrno(errno);
                return false;
            }
            path = QFileInfo(path).canonicalFilePath();
        }
        if (!S_ISREG(st.st_mode)) {
            *error = notAFile(givenPath, st.st_mode);
            return false;
        }
        exists = true;
    } else if (errno != ENOENT) {
        *error = errorFromErrno(errno);
        return false;
    }

    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        *error = errorFromErrno(ENOENT);
        error->number = ErrorNumber::PathNotFound;
        return false;
    }
    // A short temporary name, so that a name of up to the file system's longest still has
    // one beside it; hidden, so the file lists never show one left by a crash.
    int fd = -1;
    QString temp;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = folder + QStringLiteral("/.lumora-") +
               QString::number(QRandomGenerator::global()->generate() | 0x10000000u, 36);
        fd = ::open(QFile::encodeName(temp).constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0 && (errno != EEXIST || attempt > 50)) {
            *error = errorFromErrno(errno);
            return false;
        }
    }
    const QByteArray tempName = QFile::encodeName(temp);
    const auto fail = [&](const AppError& e) {
        *error = e;
        if (fd >= 0)
            ::close(fd);
        ::unlink(tempName.constData());
        return false;
    };
    if (exists)
        (void)::fchmod(fd, st.st_mode & 07777);
    AppError e;
    if (!writeAll(fd, bytes, &e))
        return fail(e);
    if (::fsync(fd) != 0)
        return fail(errorFromErrno(errno));
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail(errorFromErrno(errno));
    if (::rename(tempName.constData(), QFile::encodeName(path).constData()) != 0)
        return fail(errorFromErrno(errno));
    // The new name must reach the disk too, or a power cut could bring back the old file or
    // none at all.
    return syncFolder(folder, error);
}

} // namespace

void setWriteFault(const WriteFault& fault)
{
    g_fault = fault;
}

bool readFileBytes(const QString& path, QByteArray* bytes, AppError* error)
{
    struct stat st;
    const int fd = openRegular(path, &st, error);
    if (fd < 0)
        return false;
    const bool read = readAllFrom(fd, bytes, error);
    ::close(fd);
    return read;
}

bool probeFile(const QString& path, qint64* size, AppError* error)
{
    struct stat st;
    const int fd = openRegular(path, &st, error);
    if (fd < 0)
        return false;
    if (size)
        *size = qint64(st.st_size);
    ::close(fd);
    return true;
}

bool folderWritable(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

bool nameExists(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool writeFileAtomic(const QString& path, const QByteArray& bytes, AppError* error)
{
    AppError e;
    if (writeAtomic(path, bytes, &e))
        return true;
    if (error)
        *error = e;
    return false;
}

bool fileHolds(const QString& path, const QByteArray& bytes)
{
    struct stat st;
    const int fd = openRegular(path, &st, nullptr);
    if (fd < 0)
        return false;
    // The size first, so that a large file in the name's place is never read whole.
    QByteArray held;
    const bool same =
        qint64(st.st_size) == bytes.size() && readAllFrom(fd, &held, nullptr) && held == bytes;
    ::close(fd);
    return same;
}

#else // Windows: no pipes in a folder; QSaveFile replaces the file, its flush checked.

void setWriteFault(const WriteFault&) {}

bool readFileBytes(const QString& path, QByteArray* bytes, AppError* error)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = fileError(file);
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = fileError(file);
        return false;
    }
    return true;
}

bool probeFile(const QString& path, qint64* size, AppError* error)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = fileError(file);
        return false;
    }
    if (size)
        *size = file.size();
    return true;
}

bool folderWritable(const QString& folder)
{
    return QFileInfo(folder).isWritable();
}

bool nameExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool writeFileAtomic(const QString& path, const QByteArray& bytes, AppError* error)
{
    QSaveFile file(path);
    // Unbuffered, so that a write the system takes only in part (a full disk, a size limit)
    // shows in the count written: through the buffer, the commit took it for a success and
    // put the cut file in the old one's place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = fileError(file);
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError || !file.commit()) {
        if (error)
            *error = fileError(file);
        file.cancelWriting();
        return false;
    }
    return true;
}

bool fileHolds(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() == bytes.size() && file.readAll() == bytes;
}

#endif

bool readFileLines(const QString& path, QStringList* lines, AppError* error)
{
    QByteArray bytes;
    if (!readFileBytes(path, &bytes, error))
        return false;
    *lines = latin1Lines(bytes);
    return true;
}

template <typename Str> static double leadingNumberOf(const Str& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto at = [&](qsizetype k) { return char(text[k]); };
    while (i < n && (at(i) == ' ' || at(i) == '\t'))
        ++i;
    bool negative = false;
    if (i < n && (at(i) == '-' || at(i) == '+')) {
        negative = at(i) == '-';
        ++i;
    }
    double value = 0;
    bool any = false;
    while (i < n && at(i) >= '0' && at(i) <= '9') {
        value = value * 10 + (at(i) - '0');
        any = true;
        ++i;
    }
    if (i < n && at(i) == '.') {
        ++i;
        double scale = 0.1;
        while (i < n && at(i) >= '0' && at(i) <= '9') {
            value += (at(i) - '0') * scale;
            scale /= 10;
            any = true;
            ++i;
        }
    }
    if (!any)
        return 0;
    return negative ? -value : value;
}

double leadingNumber(QStringView text)
{
    // Characters beyond Latin-1 are never digits; narrowing them is harmless here.
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text)
        bytes.append(c.unicode() < 128 ? char(c.unicode()) : 'x');
    return leadingNumberOf(bytes);
}

double leadingNumber(const QByteArray& text)
{
    return leadingNumberOf(text);
}

long long roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = std::nearbyint(value); // the default rounding mode is to nearest, ties even
    // Values past the range would be undefined to convert; callers reject them as too large.
    if (r >= 9.0e18)
        return 9'000'000'000'000'000'000LL;
    if (r <= -9.0e18)
        return -9'000'000'000'000'000'000LL;
    return static_cast<long long>(r);
}

QString threeDigitForm(long long number)
{
    const QString digits = QStringLiteral("00") + QString::number(number);
    return digits.right(3);
}

bool isUtf8(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(bytes); // the decoder works when its result is taken
    return !utf8.hasError();
}

QString shortQuote(QStringView text, qsizetype most)
{
    if (text.size() <= most)
        return text.toString();
    const QChar ellipsis(0x2026);
    qsizetype head = qMax<qsizetype>(0, (most - 1) / 2);
    qsizetype tail = qMax<qsizetype>(0, most - 1 - head);
    // Never cut between the two halves of a character outside the basic plane.
    if (head > 0 && text.at(head - 1).isHighSurrogate())
        --head;
    if (tail > 0 && text.at(text.size() - tail).isLowSurrogate())
        --tail;
    return text.left(head).toString() + ellipsis + text.right(tail).toString();
}

bool fitsLatin1(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}
