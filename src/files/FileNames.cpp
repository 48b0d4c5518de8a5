#include "files/FileNames.h"

#include <algorithm>
#include <vector>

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

QString listingPattern(int screen, bool filterOn, const QString& filterText,
                       const QString& filePattern)
{
    return listingPrefix(screen) + (filterOn ? filterText : QString()) + filePattern;
}

// The one case folding of names: the name filter matches and the natural order compares
// names by it.
static char16_t folded(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80) // the usual case, without the table's look-up
        return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
    return c.toCaseFolded().unicode();
}

bool wildcardMatch(QStringView pattern, QStringView name)
{
    // Greedy match with one back-track point: the last "*" seen and where it began to eat.
    qsizetype p = 0, n = 0;
    qsizetype star = -1, starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            starName = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == u'?' || folded(pattern[p]) == folded(name[n]))) {
            ++p;
            ++n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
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
            *to++ = folded(*c++);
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
