#pragma once

#include "app/Screen.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The naming rules of the directory screen: which files an editor lists, how a typed name
// becomes a new file's name, and the order a user expects to see names in.
namespace FileNames {

// The prefix that marks an editor's message files in the list: "LEDGraph", "LEDAnim",
// "LEDStatic" for the main, animation and static screens.
QString listingPrefix(Screen screen);

// The prefix that Make File gives a new file: "LEDgraphic", "LEDAnim", "LEDStatic".
QString newFilePrefix(Screen screen);

// True for the files whose readers take their bytes as Latin-1 whatever they hold (moving
// messages and animations, by their listing prefixes, case ignored); static text and other
// files are read as UTF-8 when their bytes are valid UTF-8.
bool readAsLatin1(const QString& fileName);

// The file list's pattern: the prefix, the filter text while the filter is on, and the
// ending (FilePattern), in that order.
QString listingPattern(Screen screen, bool filterOn, const QString& filterText,
                       const QString& filePattern);

// True when the name matches the pattern; "*" is any run of characters, "?" one
// character, every other character stands for itself, and case is ignored.
bool wildcardMatch(QStringView pattern, QStringView name);

// The key of the natural order below: names in that order have keys in the order of their
// characters' codes. Its case is folded as the name filter folds it.
QString naturalKey(QStringView name);

// Case-insensitive natural order: runs of digits compare by their value, so "File2"
// comes before "File10". Names equal but for case are ordered exactly, so the order is total.
bool naturalLess(QStringView a, QStringView b);

// Sorts the names in that order, each name folded once.
void sortNatural(QStringList& names);

// The name Make File gives the typed text: the new-file prefix is added unless the text
// already begins with it (case ignored), and ".txt" unless it already ends so.
QString newFileName(Screen screen, const QString& typed);

// The length shown as the chosen file's bytes: its length less the closing CR LF, never
// below 0 (an empty new file is 0 bytes, not -2).
long long shownBytes(long long fileLength);

} // namespace FileNames
