/*
 * Checks settings numbers, the bytes of the settings file and the first-run marker, and the
 * reading of settings lines as plain functions, without a window or a file on disk. Writing and
 * reading are tested apart: values go in and exact text comes out, then lists of lines go in and a
 * SettingsRead comes out. Each table function fills the rows, and Qt Test runs the function of the
 * same name once per row.
 */
#include "app/AppState.h"
#include "app/SettingsFiles.h"

#include <QTest>

class TestSettingsFiles : public QObject
{
    Q_OBJECT
private slots:
    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("columns") << 16.0 << " 16 ";
        QTest::newRow("displays") << 128.0 << " 128 ";
        QTest::newRow("fraction") << 12.5 << " 12.5 ";
        QTest::newRow("zero") << 0.0 << " 0 ";
        // The minus sign takes the place of the leading blank that the other numbers have; the
        // trailing blank stays.
        QTest::newRow("negative") << -5.0 << "-5 ";
        // Read back, the number is the same: the settings written at every start keep it.
        QTest::newRow("a third") << 37.0 / 3 << " 12.333333333333334 ";
    }
    void numbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(settingsNumber(value), text);
    }

    void fileBytesAndMarker()
    {
        AppState s;
        s.DefaultPath = QStringLiteral("/");
        QCOMPARE(settingsFileBytes(s, QString()), QByteArray("/\r\n 16 \r\n 128 \r\n\r\n 1 \r\n"));
        // Day 27 cannot be a month, so this date proves that the month is written first.
        QCOMPARE(markerBytes(QDateTime(QDate(2006, 5, 27), QTime(14, 3, 9))),
                 QByteArray("Lumora first loaded 05-27-2006 14:03:09\r\n"));
        QCOMPARE(markerBytes(QDateTime(QDate(2026, 12, 1), QTime(0, 0, 0))),
                 QByteArray("Lumora first loaded 12-01-2026 00:00:00\r\n"));
    }

    // What a settings file may hold, and what the start-up takes from it.
    void parse_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("linesRead");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("displays");
        QTest::addColumn<int>("port");
        auto L = [](std::initializer_list<const char*> l) {
            QStringList out;
            for (const char* s : l)
                out << QString::fromLatin1(s);
            return out;
        };
        QTest::newRow("fresh") << L({"/", " 16 ", " 128 ", "", " 1 "}) << 5 << true << 16 << 128.0
                               << 1;
        QTest::newRow("com2 24 cols")
            << L({"/", " 24 ", " 40 ", "/x", " 2 "}) << 5 << true << 24 << 40.0 << 2;
        QTest::newRow("too short") << L({"/", " 16 ", " 128 "}) << 3 << false << 16 << 128.0 << 0;
        // A port that is no number is not counted as read: linesRead stops at 4, complete is false
        // and the port stays 0, just as if the line were absent.
        QTest::newRow("port not a number")
            << L({"/", " 16 ", " 128 ", "", "x"}) << 4 << false << 16 << 128.0 << 0;
        // Parsing does not judge the port: 3 comes back with complete true, and it is the start-up
        // that replaces it with 1.
        QTest::newRow("port 3 is read")
            << L({"/", " 16 ", " 128 ", "", " 3 "}) << 5 << true << 16 << 128.0 << 3;
        QTest::newRow("zero columns")
            << L({"/", " 0 ", " 128 ", "", " 1 "}) << 5 << true << 16 << 128.0 << 1;
        QTest::newRow("odd columns")
            << L({"/", " 7 ", " 128 ", "", " 1 "}) << 5 << true << 16 << 128.0 << 1;
        QTest::newRow("text columns")
            << L({"/", "abc", " 128 ", "", " 1 "}) << 5 << true << 16 << 128.0 << 1;
        QTest::newRow("valid 8 columns")
            << L({"/", " 8 ", " 128 ", "", " 1 "}) << 5 << true << 8 << 128.0 << 1;
        // Display counts out of range go two ways: 500 falls back to 128, while -3 is raised to 0.
        // Neither makes the read incomplete.
        QTest::newRow("too many displays")
            << L({"/", " 16 ", " 500 ", "", " 1 "}) << 5 << true << 16 << 128.0 << 1;
        QTest::newRow("negative displays")
            << L({"/", " 16 ", "-3 ", "", " 1 "}) << 5 << true << 16 << 0.0 << 1;
        QTest::newRow("fraction displays")
            << L({"/", " 12 ", " 12.5 ", "", " 1 "}) << 5 << true << 12 << 12.5 << 1;
        QTest::newRow("text displays")
            << L({"/", " 12 ", "many", "", " 1 "}) << 5 << true << 12 << 128.0 << 1;
    }
    void parse()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, linesRead);
        QFETCH(bool, complete);
        QFETCH(int, columns);
        QFETCH(double, displays);
        QFETCH(int, port);
        const SettingsRead r = parseSettings(lines);
        QCOMPARE(r.linesRead, linesRead);
        QCOMPARE(r.complete, complete);
        QCOMPARE(r.gridColumns, columns);
        QCOMPARE(r.displayCount, displays);
        QCOMPARE(r.comPort, port);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
