#include "files/FileNames.h"

#include <QVarLengthArray>

#include <algorithm>

namespace FileNames {

QString listingPrefix(int screen)
{
    switch (screen) {
    case 1:
        return QStringLiteral("LEDGraph");
    case 2:
        return QStringLiteral("LEDAnim");
    case 3:
        return QStringLiteral("LEDStatic");
    default:
        return QString();
    }
}

QString newFilePrefix(int screen)
{
    switch (screen) {
    case 1:
        return QStringLiteral("LEDgraphic");
    case 2:
        return QStringLiteral("LEDAnim");
    case 3:
        return QStringLiteral("LEDStatic");
    default:
        return QString();
    }
}

bool readAsLatin1(const QString& fileName)
{
    return fileName.startsWith(listingPrefix(1), Qt::CaseInsensitive) ||
           fileName.startsWith(listingPrefix(2), Qt::CaseInsensitive);
}

QString listingPattern(int screen, bool filterOn, const QString& filterText,
                       const QString& filePattern)
{
    return listingPrefix(screen) + (filterOn ? filterText : QString()) + filePattern;
}

// One key per character for "case ignored", the same on both sides of every comparison: the
// lower case of the upper case, so that a capital typed in a filter finds the names whose
// letter only upper-cases to it ("I" finds dotless "ı" and dotted "İ" alike, "S" the long s).
static char32_t folded(char32_t c)
{
    // Dotted capital I lower-cases to "i" and a combining dot, two characters: "i" is its key.
    if (c == 0x130)
        return U'i';
    return QChar::toLower(QChar::toUpper(c));
}

static char32_t folded(QChar c)
{
    return folded(char32_t(c.unicode()));
}

bool wildcardMatch(QStringView patternText, QStringView nameText)
{
    // Whole characters, so that "?" is one character and letters beyond the basic plane
    // compare by their case too.
    using Chars = QVarLengthArray<char32_t, 128>;
    const auto keys = [](QStringView text, bool pattern) {
        Chars out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            char32_t c = text[i].unicode();
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text[i], text[i + 1]);
                ++i;
            }
            out.append(pattern && (c == U'*' || c == U'?') ? c : folded(c));
        }
        return out;
    };
    const Chars pattern = keys(patternText, true);
    const Chars name = keys(nameText, false);
    // Greedy match with one back-track point: the last "*" seen and where it began to eat.
    qsizetype p = 0, n = 0;
    qsizetype star = -1, starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == U'*') {
            star = p++;
            starName = n;
        } else if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == U'*')
        ++p;
    return p == pattern.size();
}

static bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// <0, 0, >0 in natural order with case ignored.
static int naturalCompare(QStringView a, QStringView b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && isDigit(a[ei]))
                ++ei;
            while (ej < b.size() && isDigit(b[ej]))
                ++ej;
            // Leading zeros do not change the value.
            qsizetype si = i, sj = j;
            while (si + 1 < ei && a[si] == u'0')
                ++si;
            while (sj + 1 < ej && b[sj] == u'0')
                ++sj;
            const qsizetype li = ei - si, lj = ej - sj;
            if (li != lj)
                return li < lj ? -1 : 1;
            const int c = a.sliced(si, li).compare(b.sliced(sj, lj));
            if (c != 0)
                return c;
            // Same value: the run with fewer leading zeros first.
            if (ei - i != ej - j)
                return (ei - i) < (ej - j) ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        const char32_t ca = folded(a[i]), cb = folded(b[j]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

bool naturalLess(QStringView a, QStringView b)
{
    const int c = naturalCompare(a, b);
    if (c != 0)
        return c < 0;
    return a.compare(b) < 0;
}

QString newFileName(int screen, const QString& typed)
{
    const QString prefix = newFilePrefix(screen);
    QString name;
    if (typed.left(prefix.size()).toLower() == prefix.toLower()) {
        name = typed;
    } else {
        qsizetype k = 0;
        while (k < typed.size() && typed.at(k) == u' ')
            ++k;
        name = prefix + typed.mid(k);
    }
    if (name.right(4).toLower() != QStringLiteral(".txt"))
        name += QStringLiteral(".txt");
    return name;
}

long long shownBytes(long long fileLength)
{
    return std::max(0LL, fileLength - 2);
}

} // namespace FileNames
