#include "platform/TextEditor.h"

#include <QTemporaryDir>
#include <QTest>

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
