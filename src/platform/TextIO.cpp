#include "platform/TextIO.h"

#include <QFile>
#include <QIODevice>
#include <QSaveFile>
#include <QStringDecoder>

#include <cmath>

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

bool readFileBytes(const QString& path, QByteArray* bytes, AppError* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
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

bool readFileLines(const QString& path, QStringList* lines, AppError* error)
{
    QByteArray bytes;
    if (!readFileBytes(path, &bytes, error))
        return false;
    *lines = latin1Lines(bytes);
    return true;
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
    if (file.write(bytes) != bytes.size() || !file.commit()) {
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
    // The size first, so that a large file in the name's place is never read whole.
    return file.open(QIODevice::ReadOnly) && file.size() == bytes.size() && file.readAll() == bytes;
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

bool fitsLatin1(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}
