#include "platform/TextEditor.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A search path whose only xdg-open is a script: it prints `said`, writes a marker file
// (so a test knows it ran) and ends with `code`, as the real one does when it finds no editor.
void writeLauncher(const QTemporaryDir& dir, int code, const QByteArray& said)
{
    QFile script(dir.filePath(QStringLiteral("xdg-open")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho \"" + said + "\"\n: > \"" + dir.path().toLocal8Bit() +
                 "/ran\"\nexit " + QByteArray::number(code) + "\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}

} // namespace

// The real launcher on a system where nothing can open a text file.
class TestTextEditor : public QObject
{
    Q_OBJECT
private slots:
    void noLauncherSaysWhatToInstall()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("LEDGraphA.txt"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // An empty search path: neither xdg-open nor any desktop handler can be found.
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", dir.path().toLocal8Bit());
        SystemTextEditor editor;
        QString why;
        const bool opened = editor.open(file, &why);
        qputenv("PATH", oldPath);
        QVERIFY(!opened);
        QVERIFY2(why.startsWith(QStringLiteral("No text editor could be started for ") + file),
                 qPrintable(why));
#if defined(Q_OS_LINUX)
        QVERIFY2(why.contains(QStringLiteral("Install the package xdg-utils")), qPrintable(why));
#endif
    }

#if defined(Q_OS_LINUX)
    // xdg-open starts whether or not it finds an editor, and only its exit code says which:
    // with xdg-utils installed and no editor, View File did nothing at all.
    void aLauncherThatFindsNoEditorIsToldLater_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("told");
        QTest::newRow("no editor found") << 4 << true;
        QTest::newRow("no tool to run it") << 3 << true;
        QTest::newRow("editor opened") << 0 << false;
    }
    void aLauncherThatFindsNoEditorIsToldLater()
    {
        QFETCH(int, code);
        QFETCH(bool, told);
        QTemporaryDir dir;
        writeLauncher(dir, code, "xdg-open: x-terminal-emulator: not found");
        const QString file = dir.filePath(QStringLiteral("LEDAnimWave.txt"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", dir.path().toLocal8Bit() + ":/usr/bin:/bin");
        SystemTextEditor editor;
        QStringList heard;
        editor.setLateFailure(
            [&heard](const QString& path, const QString& why) { heard << path << why; });
        QString why;
        const bool started = editor.open(file, &why);
        qputenv("PATH", oldPath);
        QVERIFY(started);
        QVERIFY(why.isEmpty());
        QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("ran"))));
        if (told) {
            QTRY_COMPARE(heard.size(), 2);
            QCOMPARE(heard[0], file);
            QVERIFY2(heard[1].startsWith(QStringLiteral("No text editor could be started for ") +
                                         file + QStringLiteral(": xdg-open ended with code ") +
                                         QString::number(code) +
                                         QStringLiteral(" (xdg-open: x-terminal-emulator: "
                                                        "not found). Install a text editor")),
                     qPrintable(heard[1]));
        } else {
            QTest::qWait(300);
            QVERIFY(heard.isEmpty());
        }
    }
#endif

    void missingFileIsNamed()
    {
        SystemTextEditor editor;
        QString why;
        QVERIFY(!editor.open(QStringLiteral("/no/such/LEDGraphA.txt"), &why));
        QCOMPARE(why, QStringLiteral("File not found: /no/such/LEDGraphA.txt"));
    }
};

QTEST_MAIN(TestTextEditor)
#include "tst_texteditor.moc"
