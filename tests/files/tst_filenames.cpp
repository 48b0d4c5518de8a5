/*
 * Checks the rules for file names (wildcards, natural order, listing patterns, names for new
 * files, the size shown) and the history of visited folders, by calling FileNames and
 * FolderHistory directly with no window. Most checks are tables: a slot ending in _data fills the
 * rows, and Qt Test runs the slot of the same name once for each row. The history tests each build
 * their own AppState, and within one test the order of the add and assign calls decides which
 * entry is given up next.
 */
#include "app/AppState.h"
#include "files/FileNames.h"
#include "files/FolderHistory.h"

#include <QTest>

#include <algorithm>

class TestFileNames : public QObject
{
    Q_OBJECT
private slots:
    // Each row is a pattern, a name and whether they match. The pattern has to cover the whole
    // name, not just a part of it.
    void wildcard_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("match");
        QTest::newRow("prefix and ending") << "LEDGraph*.TXT"
                                           << "LEDGraphClock.txt" << true;
        QTest::newRow("case ignored") << "LEDGraph*.TXT"
                                      << "ledgraphclock.TxT" << true;
        QTest::newRow("other prefix") << "LEDGraph*.TXT"
                                      << "LEDAnimClock.txt" << false;
        // ".txt" does occur in this name, but the ".bak" behind it is left over, so there is no
        // match.
        QTest::newRow("other ending") << "LEDGraph*.TXT"
                                      << "LEDGraphClock.txt.bak" << false;
        // A star may stand for no characters at all: "LEDGraph", nothing, ".TXT".
        QTest::newRow("star eats nothing") << "LEDGraph*.TXT"
                                           << "LEDGraph.TXT" << true;
        QTest::newRow("star after ending") << "LEDGraph*"
                                           << "LEDGraph.txt.bak" << true;
        QTest::newRow("question one character") << "LEDAnim?.TXT"
                                                << "LEDAnimA.txt" << true;
        QTest::newRow("question not zero") << "LEDAnim?.TXT"
                                           << "LEDAnim.txt" << false;
        QTest::newRow("question not two") << "LEDAnim?.TXT"
                                          << "LEDAnimAB.txt" << false;
        // The first star takes "x". If the second one takes only "y", the pattern is used up with
        // "zab" still left, so the matcher has to go back and let that star take "yabz" before the
        // last "ab".
        QTest::newRow("back-track over repeats") << "*ab*ab"
                                                 << "xabyabzab" << true;
        QTest::newRow("brackets are plain") << "LEDGraph[1]*"
                                            << "LEDGraph[1]x.txt" << true;
        // In a shell pattern "[1]" is a set that matches "1", and this row would be true. Here the
        // name must hold the bracket itself.
        QTest::newRow("brackets not a set") << "LEDGraph[1]*"
                                            << "LEDGraph1x.txt" << false;
        QTest::newRow("semicolon is plain") << "LEDGraph;*"
                                            << "LEDGraph;a" << true;
        // An empty pattern does not mean "no filter": it fails on a name that has characters.
        QTest::newRow("empty pattern") << ""
                                       << "a" << false;
        QTest::newRow("non-ASCII case") << "LEDStaticÄ*"
                                        << "LEDStaticäpfel.txt" << true;
        // A filter typed in capitals finds the letters that upper-case to them, and the
        // other way round: the same key on both sides.
        QTest::newRow("dotless i under I")
            << "LEDGraphKIZ*" << QString::fromUtf8("LEDGraphkız.txt") << true;
        QTest::newRow("dotless i finds I")
            << QString::fromUtf8("LEDGraphkız*") << "LEDGRAPHKIZ.TXT" << true;
        QTest::newRow("dotted capital I under i")
            << "LEDStatici*" << QString::fromUtf8("LEDStaticİstanbul.txt") << true;
        QTest::newRow("dotted capital I under I")
            << "LEDStaticI*" << QString::fromUtf8("LEDStaticİstanbul.txt") << true;
        QTest::newRow("long s under S")
            << "LEDAnimS*" << QString::fromUtf8("LEDAnimſun.txt") << true;
        // U+10400 and U+10428 are the two cases of one letter, and each takes two UTF-16 units in
        // a QString. Changing case one QChar at a time would miss the pair.
        QTest::newRow("letter beyond the basic plane")
            << QString::fromUtf8("LEDAnim\U00010400*") << QString::fromUtf8("LEDAnim\U00010428.txt")
            << true;
        // The question mark must take both units of the letter. Taking one QChar would leave the
        // second half standing before ".txt", and the match would fail.
        QTest::newRow("question is one such letter")
            << "LEDAnim?.TXT" << QString::fromUtf8("LEDAnim\U00010428.txt") << true;
    }
    void wildcard()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        QFETCH(bool, match);
        QCOMPARE(FileNames::wildcardMatch(pattern, name), match);
    }

    // Runs of digits count as numbers, so 10 comes after 2. "ledgraph2" and "LEDGraph02" have
    // equal numbers, and the one with fewer zeros goes first although a capital L has the lower
    // code, so zeros are weighed before case. Names that differ only in case fall back to
    // character codes: "A" before "a".
    void naturalOrder()
    {
        QStringList names{"LEDGraph10.txt", "ledgraph2.txt",  "LEDGraph1.txt", "LEDGraphb.txt",
                          "LEDGrapha.txt",  "LEDGraph02.txt", "LEDGraphA.txt"};
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return FileNames::naturalLess(a, b); });
        const QStringList expected{"LEDGraph1.txt",  "ledgraph2.txt", "LEDGraph02.txt",
                                   "LEDGraph10.txt", "LEDGraphA.txt", "LEDGrapha.txt",
                                   "LEDGraphb.txt"};
        QCOMPARE(names, expected);
        // std::sort needs an order in which no name is less than itself; otherwise its behaviour
        // is undefined.
        QVERIFY(!FileNames::naturalLess(QStringLiteral("x"), QStringLiteral("x")));
        // Very long digit runs compare by length first, with no overflow.
        QVERIFY(FileNames::naturalLess(QStringLiteral("a99999999999999999999"),
                                       QStringLiteral("a100000000000000000000")));
    }

    // A list is sorted by keys made once per name: the same order as comparing the names
    // two at a time, wherever the first difference falls.
    void sortedByKeysAsCompared_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("values, not characters") << QStringList{"a10", "a9", "a100", "a09", "a1"}
                                                << QStringList{"a1", "a9", "a09", "a10", "a100"};
        // 123 and 124 differ only in their last digit, yet the numbers decide before the "b" and
        // "a" behind them. Plain character order would also put "x1234" ahead of "x123b", since
        // "4" is below "b".
        QTest::newRow("a difference inside a run of digits")
            << QStringList{"x123b", "x124a", "x12a", "x1234"}
            << QStringList{"x12a", "x123b", "x124a", "x1234"};
        // All three runs have the value 0, so the shorter run goes first, and "v" with no digits
        // at all goes before them.
        QTest::newRow("leading zeros only")
            << QStringList{"v000", "v0", "v00", "v"} << QStringList{"v", "v0", "v00", "v000"};
        // "a_" comes before "aZ" because letters count here as lower case: "_" is 0x5F, "Z" is
        // 0x5A, but "z" is 0x7A. "~" at 0x7E still follows.
        QTest::newRow("digits beside other characters")
            << QStringList{"a-1", "a1", "a.1", "a_", "aZ", "a~"}
            << QStringList{"a-1", "a.1", "a1", "a_", "aZ", "a~"};
        // Both cases of a letter stay together, and the character code then puts the capital
        // first. A sort by code alone would give A, B, a, b.
        QTest::newRow("case, then exact") << QStringList{"b", "B", "a", "A", "\u00e9", "\u00c9"}
                                          << QStringList{"A", "a", "B", "b", "\u00c9", "\u00e9"};
        QTest::newRow("a name that is the start of another")
            << QStringList{"LEDGraph1.txt", "LEDGraph1", "LEDGraph", ""}
            << QStringList{"", "LEDGraph", "LEDGraph1", "LEDGraph1.txt"};
        // Forty nines do not fit any built-in integer, so the length of the run has to decide: 40
        // digits come before 41, even though the longer run starts with a "1".
        QTest::newRow("runs longer than any number")
            << QStringList{"n" + QString(40, u'9'), "n1" + QString(40, u'0'), "n5"}
            << QStringList{"n5", "n" + QString(40, u'9'), "n1" + QString(40, u'0')};
    }
    void sortedByKeysAsCompared()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        QStringList compared = names;
        std::sort(compared.begin(), compared.end(),
                  [](const QString& a, const QString& b) { return FileNames::naturalLess(a, b); });
        QCOMPARE(compared, expected);
        // sortNatural works in place, so each of the two sorts starts from its own copy of the
        // unsorted names.
        QStringList sorted = names;
        FileNames::sortNatural(sorted);
        QCOMPARE(sorted, expected);
    }

    // A pattern is the screen's prefix, then the filter text if the filter is on, then the ending,
    // which brings its own star: "LEDAnim" + "Clock" + "*.TXT" gives "LEDAnimClock*.TXT".
    void patterns_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<bool>("filterOn");
        QTest::addColumn<QString>("filterText");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("main, filter on, empty") << Screen::Main << true << ""
                                                << "*.TXT"
                                                << "LEDGraph*.TXT";
        QTest::newRow("anim, filter on") << Screen::Animation << true << "Clock"
                                         << "*.TXT"
                                         << "LEDAnimClock*.TXT";
        // The text is still there but must be ignored while the filter is off.
        QTest::newRow("anim, filter off") << Screen::Animation << false << "Clock"
                                          << "*.TXT"
                                          << "LEDAnim*.TXT";
        QTest::newRow("static, after a drive change") << Screen::Static << true << ""
                                                      << "*"
                                                      << "LEDStatic*";
    }
    void patterns()
    {
        QFETCH(Screen, screen);
        QFETCH(bool, filterOn);
        QFETCH(QString, filterText);
        QFETCH(QString, ending);
        QFETCH(QString, pattern);
        QCOMPARE(FileNames::listingPattern(screen, filterOn, filterText, ending), pattern);
    }

    void newNames_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("main adds prefix and ending") << Screen::Main << "clock"
                                                     << "LEDgraphicclock.txt";
        QTest::newRow("main keeps its own in any case") << Screen::Main << "LEDGRAPHICclock.TXT"
                                                        << "LEDGRAPHICclock.TXT";
        // Files for this screen are listed by "LEDGraph" but made with "LEDgraphic". What was
        // typed has only the shorter prefix, so the longer one is put in front of it.
        QTest::newRow("listing prefix is not the new prefix") << Screen::Main << "LEDGraphclock"
                                                              << "LEDgraphicLEDGraphclock.txt";
        QTest::newRow("anim, prefix in lower case") << Screen::Animation << "ledanimwave"
                                                    << "ledanimwave.txt";
        QTest::newRow("anim adds prefix") << Screen::Animation << "wave"
                                          << "LEDAnimwave.txt";
        QTest::newRow("static") << Screen::Static << "hello"
                                << "LEDStatichello.txt";
        QTest::newRow("leading blanks dropped") << Screen::Static << "  hello"
                                                << "LEDStatichello.txt";
        // Only ".txt" counts as an ending that is already there; after any other one ".txt" is
        // still added.
        QTest::newRow("other ending kept") << Screen::Static << "hello.dat"
                                           << "LEDStatichello.dat.txt";
    }
    void newNames()
    {
        QFETCH(Screen, screen);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QCOMPARE(FileNames::newFileName(screen, typed), name);
        // A new file always shows in its editor's list while the filter text is empty.
        QVERIFY(
            FileNames::wildcardMatch(FileNames::listingPattern(screen, true, {}, "*.TXT"), name));
    }

    // Two bytes are taken off the size, and the result stops at 0 instead of going negative: 120
    // gives 118, 0 stays 0.
    void shownBytes()
    {
        QCOMPARE(FileNames::shownBytes(120), 118);
        QCOMPARE(FileNames::shownBytes(2), 0);
        QCOMPARE(FileNames::shownBytes(0), 0);
    }

    // Entries keep the order in which they were added. Adding "/B" again neither repeats it nor
    // moves it from index 0.
    void historyAdd()
    {
        AppState s;
        QCOMPARE(FolderHistory::add(s, "/B"), FolderHistory::Recorded::Added);
        QCOMPARE(FolderHistory::add(s, "/A"), FolderHistory::Recorded::Added);
        QCOMPARE(FolderHistory::add(s, "/B"), FolderHistory::Recorded::AlreadyThere);
        QCOMPARE(s.FolderHistory.size(), 2);
        QCOMPARE(s.FolderHistory[0], QStringLiteral("/B"));
        QCOMPARE(s.FolderHistory[1], QStringLiteral("/A"));
    }

    void historyFull()
    {
        AppState s;
        // Numbers are padded to two digits so that sorting by character code agrees with counting:
        // "/F02" before "/F10".
        for (int i = 1; i <= AppState::HistoryCapacity; ++i)
            FolderHistory::add(s, QStringLiteral("/F%1").arg(i, 2, 10, QChar(u'0')));
        QString dropped;
        QCOMPARE(FolderHistory::add(s, "/New", &dropped), FolderHistory::Recorded::Replaced);
        QCOMPARE(dropped, QStringLiteral("/F01"));
        QCOMPARE(s.FolderHistory.size(), AppState::HistoryCapacity);
        // The dropped entry leaves no gap: the others move up by one and the new folder takes the
        // last place.
        QCOMPARE(s.FolderHistory[0], QStringLiteral("/F02"));
        QCOMPARE(s.FolderHistory[AppState::HistoryCapacity - 1], QStringLiteral("/New"));
        QCOMPARE(FolderHistory::sortedUnique(s).size(), AppState::HistoryCapacity);
    }

    // The 21st folder gives up the entry used longest ago: entries read from the file go
    // first, in their order, and a folder used in this run stays, even after the history is
    // sorted for its file.
    void historyFullKeepsWhatWasJustUsed()
    {
        AppState s;
        QStringList fromFile;
        for (int i = 1; i <= AppState::HistoryCapacity; ++i)
            fromFile << QStringLiteral("/F%1").arg(i, 2, 10, QChar(u'0'));
        FolderHistory::assign(s, fromFile);
        // Using "/F01" again makes it recent without moving it, so the next one to go is "/F02"
        // and not the first in the list.
        QCOMPARE(FolderHistory::add(s, "/F01"), FolderHistory::Recorded::AlreadyThere);
        QString dropped;
        QCOMPARE(FolderHistory::add(s, "/A", &dropped), FolderHistory::Recorded::Replaced);
        QCOMPARE(dropped, QStringLiteral("/F02"));
        // Sorting moves "/A" to the front. Which folders were used must outlive assign, or "/A"
        // would be dropped next instead of "/F03".
        FolderHistory::assign(s, FolderHistory::sortedUnique(s));
        QCOMPARE(s.FolderHistory[0], QStringLiteral("/A"));
        QCOMPARE(FolderHistory::add(s, "/B", &dropped), FolderHistory::Recorded::Replaced);
        QCOMPARE(dropped, QStringLiteral("/F03"));
        // Every entry used in this run: the one used longest ago goes.
        for (int i = AppState::HistoryCapacity - 1; i >= 0; --i)
            FolderHistory::add(s, s.FolderHistory[i]);
        // The loop ran from the last index to the first, so the last entry was used first. Reading
        // both names after the loop works because adding a known folder does not move it. A rule
        // that went by position would drop entry 0, the very one used last.
        const QString usedFirst = s.FolderHistory[AppState::HistoryCapacity - 1];
        const QString usedLast = s.FolderHistory[0];
        FolderHistory::assign(s, FolderHistory::sortedUnique(s));
        QCOMPARE(FolderHistory::add(s, "/C", &dropped), FolderHistory::Recorded::Replaced);
        QCOMPARE(dropped, usedFirst);
        const QStringList kept = FolderHistory::sortedUnique(s);
        QCOMPARE(kept.size(), AppState::HistoryCapacity);
        QVERIFY(kept.contains(QStringLiteral("/C")));
        QVERIFY(kept.contains(usedLast));
        QVERIFY(!kept.contains(usedFirst));
    }

    void historyWritten_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("B A B") << QStringList{"C:\\B", "C:\\A", "C:\\B"}
                               << QStringList{"C:\\A", "C:\\B"};
        // "B" is 0x42, "a" is 0x61 and "b" is 0x62, so the capital goes first.
        QTest::newRow("by character code, not by case")
            << QStringList{"/b", "/B", "/a"} << QStringList{"/B", "/a", "/b"};
        QTest::newRow("empty entries dropped") << QStringList{"/x", "", "/x"} << QStringList{"/x"};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }
    void historyWritten()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, written);
        AppState s;
        // The list is set directly, not through add, so that it can hold the repeats and empty
        // entries that sortedUnique has to remove.
        s.FolderHistory = entries;
        QCOMPARE(FolderHistory::sortedUnique(s), written);
        FolderHistory::assign(s, written);
        QCOMPARE(s.FolderHistory.size(), written.size());
    }

    // Each folder ends with CR LF, the last one too. QChar(0xE9) becomes the single byte E9, not
    // the two bytes it would have in UTF-8. An empty history gives no bytes, not an empty line.
    void historyBytes()
    {
        QCOMPARE(
            FolderHistory::fileBytes({"/home/ann/LED", QStringLiteral("/srv/x") + QChar(0xE9)}),
            QByteArray("/home/ann/LED\r\n/srv/x\xe9\r\n"));
        QCOMPARE(FolderHistory::fileBytes({}), QByteArray());
    }
};

// Nothing here is a widget, so the guiless main is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestFileNames)
#include "tst_filenames.moc"
