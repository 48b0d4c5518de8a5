#include "files/FileNames.h"

#include <QVarLengthArray>

#include <algorithm>
#include <vector>

namespace FileNames {

QString listingPrefix(Screen screen)
{
    static const PerScreen<QString> prefixes{QStringLiteral("LEDGraph"), QStringLiteral("LEDAnim"),
                                             QStringLiteral("LEDStatic")};
    return prefixes[screen];
}

QString newFilePrefix(Screen screen)
{
    static const PerScreen<QString> prefixes{
        QStringLiteral("LEDgraphic"), QStringLiteral("LEDAnim"), QStringLiteral("LEDStatic")};
    return prefixes[screen];
}

bool readAsLatin1(const QString& fileName)
{
    return fileName.startsWith(listingPrefix(Screen::Main), Qt::CaseInsensitive) ||
           fileName.startsWith(listingPrefix(Screen::Animation), Qt::CaseInsensitive);
}

QString listingPattern(Screen screen, bool filterOn, const QString& filterText,
                       const QString& filePattern)
{
    return listingPrefix(screen) + (filterOn ? filterText : QString()) + filePattern;
}

// One key per character for "case ignored", the same on both sides of every comparison: the
// lower case of the upper case, so that a capital typed in a filter finds the names whose
// letter only upper-cases to it ("I" finds dotless "ı" and dotted "İ" alike, "S" the long s).
static char32_t folded(char32_t c)
{
    if (c < 0x80) // the usual case, without the tables' look-ups: the same keys
        return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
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

// Appends the name's key (naturalKey) to `out`.
static void appendNaturalKey(QStringView name, QString& out)
{
    // Each character folded; each run of digits as the digit '0' (digits against any other
    // character compare as any digit would), the count of its digits without the leading
    // zeros, those digits, and the count of the leading zeros: so a longer value is greater,
    // equal lengths compare digit by digit, and of equal values the one with fewer leading
    // zeros comes first. A run takes at most three more characters than it has digits.
    const qsizetype start = out.size();
    out.resize(start + 4 * name.size());
    char16_t* to = reinterpret_cast<char16_t*>(out.data()) + start;
    char16_t* const begin = to;
    const QChar* c = name.data();
    const QChar* const end = c + name.size();
    while (c < end) {
        if (!isDigit(*c)) {
            // The key of a unit of the basic plane is one too (for every character the
            // toolkit knows), so keys compare as the units' keys do.
            *to++ = char16_t(folded(*c++));
            continue;
        }
        const QChar* run = c;
        while (run < end && isDigit(*run))
            ++run;
        const QChar* first = c;
        while (first + 1 < run && *first == u'0')
            ++first;
        *to++ = u'0';
        *to++ = char16_t(run - first);
        for (const QChar* d = first; d < run; ++d)
            *to++ = d->unicode();
        *to++ = char16_t(first - c);
        c = run;
    }
    out.resize(start + (to - begin));
}

QString naturalKey(QStringView name)
{
    QString key;
    appendNaturalKey(name, key);
    return key;
}

bool naturalLess(QStringView a, QStringView b)
{
    const int c = QStringView(naturalKey(a)).compare(naturalKey(b));
    if (c != 0)
        return c < 0;
    return a.compare(b) < 0;
}

void sortNatural(QStringList& names)
{
    // Every name's key made once, all into one buffer, instead of at every comparison.
    struct Key
    {
        qsizetype start;
        qsizetype length;
        qsizetype name;
    };
    qsizetype total = 0;
    for (const QString& n : names)
        total += n.size();
    QString keys;
    keys.reserve(total * 2);
    std::vector<Key> order;
    order.reserve(std::size_t(names.size()));
    for (qsizetype k = 0; k < names.size(); ++k) {
        const qsizetype start = keys.size();
        appendNaturalKey(names.at(k), keys);
        order.push_back({start, keys.size() - start, k});
    }
    const QStringView all(keys);
    std::sort(order.begin(), order.end(), [&](const Key& x, const Key& y) {
        const int c = all.sliced(x.start, x.length).compare(all.sliced(y.start, y.length));
        if (c != 0)
            return c < 0;
        return names.at(x.name).compare(names.at(y.name)) < 0;
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Key& k : order)
        sorted.append(std::move(names[k.name]));
    names = std::move(sorted);
}

QString newFileName(Screen screen, const QString& typed)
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
