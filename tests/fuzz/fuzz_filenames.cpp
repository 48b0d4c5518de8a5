// File-name patterns and the order of the file list, and names as the file system holds them.
#include "FuzzCheck.h"

#include "files/FileNames.h"
#include "platform/Paths.h"
#include "platform/RawNames.h"

#include <QFile>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const QString pattern = QString::fromUtf8(in.bytes(24));
    const QString a = QString::fromUtf8(in.bytes(24));
    const QString b = QString::fromUtf8(in.bytes(24));
    const QString c = QString::fromUtf8(in.bytes(24));

    FileNames::wildcardMatch(pattern, a);
    FUZZ_CHECK(FileNames::wildcardMatch(u"*", a));
    if (!a.contains(u'*') && !a.contains(u'?')) {
        FUZZ_CHECK(FileNames::wildcardMatch(a, a));
        FUZZ_CHECK(FileNames::wildcardMatch(a.toUpper(), a) || a.toUpper().size() != a.size());
    }

    // The list's order is a strict weak order: never a < a, never both a < b and b < a, and
    // both less-than and "neither" carry over from a, b to b, c.
    const auto less = [](const QString& x, const QString& y) {
        return FileNames::naturalLess(x, y);
    };
    FUZZ_CHECK(!less(a, a));
    FUZZ_CHECK(!(less(a, b) && less(b, a)));
    if (less(a, b) && less(b, c))
        FUZZ_CHECK(less(a, c));
    const auto same = [&](const QString& x, const QString& y) {
        return !less(x, y) && !less(y, x);
    };
    if (same(a, b) && same(b, c))
        FUZZ_CHECK(same(a, c));
    QStringList list{a, b, c, pattern};
    std::sort(list.begin(), list.end(), less);
    for (qsizetype i = 1; i < list.size(); ++i)
        FUZZ_CHECK(!less(list.at(i), list.at(i - 1)));

    // A file that Make File names is one the file list of its screen shows, and it lies in
    // the folder shown.
    for (const Screen screen : AllScreens) {
        const QString name = FileNames::newFileName(screen, c);
        if (!Paths::isPlainFileName(c) || !Paths::isPlainFileName(name))
            continue;
        FUZZ_CHECK(FileNames::wildcardMatch(
            FileNames::listingPattern(screen, false, QString(), QStringLiteral("*.TXT")), name));
        FUZZ_CHECK(!name.contains(u'/'));
    }

    // A raw name is shown readably; one that decodes is shown as Qt decodes it.
    const QByteArray raw = in.rest();
    const QString shown = RawNames::shown(raw);
    if (RawNames::decodes(raw))
        FUZZ_CHECK(shown == QFile::decodeName(raw));
    else
        FUZZ_CHECK(shown.contains(QStringLiteral("\\x")));
    return 0;
}
