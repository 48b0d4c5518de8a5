#include "widgets/TextWindow.h"
#include "support/FakeDialogs.h"
#include "support/FakePlatform.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QKeyEvent>
#include <QLabel>
#include <QApplication>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A machine where no system text editor can be started, and Lumora's own window instead.
struct NoEditor
{
    FakeEditor system;
    FakeDialogs dialogs;
    FallbackTextEditor editor{system, dialogs, [](const QString& name) {
                                  return name.startsWith(QStringLiteral("LEDGraph"));
                              }};
    QStringList late;
    NoEditor()
    {
        system.fail = true;
        editor.setLateFailure(
            [this](const QString& path, const QString& why) { late << path << why; });
    }
};

// Types at the end of the given line (from 0), as a user would.
void typeAtEndOfLine(QPlainTextEdit* edit, int line, const QString& text)
{
    QTextCursor c(edit->document()->findBlockByNumber(line));
    c.movePosition(QTextCursor::EndOfBlock);
    edit->setTextCursor(c);
    edit->setFocus();
    // One key event per character, with its text, as a keyboard layout gives it (QTest's
    // key clicks know only the keys of a US keyboard).
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

void clickSave(TextWindow* w)
{
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("TextWindowSave")), Qt::LeftButton);
}

} // namespace

class TestTextWindow : public QObject
{
    Q_OBJECT
private slots:
    // Open, edit and save: the file keeps its encoding as the program's readers take it and
    // its line ends, and only the typed text changes.
    void savesTheFileInTheFormItWasRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("form");
        QTest::newRow("UTF-8 static text, CR LF")
            << "LEDStaticHello.txt"
            << QByteArray("Gr\xc3\xbc\xc3\x9f"
                          "e\r\nzwei\r\n")
            << QStringLiteral("Grüße\nzwei\n") << 0 << QStringLiteral(" £")
            << QByteArray("Gr\xc3\xbc\xc3\x9f"
                          "e \xc2\xa3\r\nzwei\r\n")
            << "UTF-8 with CR LF";
        QTest::newRow("Latin-1 static text, LF")
            << "LEDStaticCafe.txt" << QByteArray("caf\xe9\nzwei") << QStringLiteral("café\nzwei")
            << 1 << QStringLiteral("£") << QByteArray("caf\xe9\nzwei\xa3") << "Latin-1 with LF";
        QTest::newRow("moving message, Latin-1 whatever it holds")
            << "LEDGraphA.txt" << QByteArray("010,025\r\n\xc2\xa3\r\n\r\n")
            << QStringLiteral("010,025\nÂ£\n\n") << 1 << QStringLiteral("é")
            << QByteArray("010,025\r\n\xc2\xa3\xe9\r\n\r\n") << "Latin-1 with CR LF";
        QTest::newRow("UTF-8 with a byte order mark, lone CR")
            << "NotesLumoraDIR.TXT"
            << QByteArray("\xef\xbb\xbf"
                          "A\rB\r")
            << QStringLiteral("A\nB\n") << 0 << QStringLiteral("ä")
            << QByteArray("\xef\xbb\xbf"
                          "A\xc3\xa4\rB\r")
            << "UTF-8 with CR";
        QTest::newRow("empty new static file")
            << "LEDStaticNew.txt" << QByteArray() << QString() << 0 << QStringLiteral("£1")
            << QByteArray("\xc2\xa3"
                          "1")
            << "UTF-8 with CR LF";
    }
    void savesTheFileInTheFormItWasRead()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, before);
        QFETCH(QString, shown);
        QFETCH(int, line);
        QFETCH(QString, typed);
        QFETCH(QByteArray, after);
        QFETCH(QString, form);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        writeBytes(path, before);
        NoEditor machine;
        QString why;
        QVERIFY2(machine.editor.open(path, &why), qPrintable(why));
        QCOMPARE(machine.system.opened, QStringList{path}); // the system's editor was tried first
        TextWindow* w = machine.editor.windowFor(path);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->textEdit()->toPlainText(), shown);
        QVERIFY(!w->holdsChanges());
        QVERIFY(w->findChild<QLabel*>(QStringLiteral("TextWindowStatus"))->text().contains(form));

        typeAtEndOfLine(w->textEdit(), line, typed);
        QVERIFY(w->holdsChanges());
        QCOMPARE(bytesOf(path), before); // nothing written before Save
        clickSave(w);
        QCOMPARE(bytesOf(path), after);
        QVERIFY(!w->holdsChanges());
        QVERIFY2(machine.dialogs.boxes.isEmpty(), qPrintable(machine.dialogs.lastText()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
    }

    // A Latin-1 file cannot hold every character: saving one it cannot hold says which and
    // writes nothing, rather than a changed character.
    void aCharacterLatin1CannotHoldIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("LEDGraphEuro.txt"));
        const QByteArray before("005,025\r\nPrice \xa3"
                                "5\r\n\r\n");
        writeBytes(path, before);
        NoEditor machine;
        QVERIFY(machine.editor.open(path, nullptr));
        TextWindow* w = machine.editor.windowFor(path);
        typeAtEndOfLine(w->textEdit(), 1, QStringLiteral(" or 6 €"));
        clickSave(w);
        QCOMPARE(bytesOf(path), before);
        QCOMPARE(machine.dialogs.boxes.size(), 1);
        QCOMPARE(machine.dialogs.boxes[0].icon, Icon::Exclamation);
        QVERIFY2(machine.dialogs.lastText().contains(QStringLiteral("cannot hold €")),
                 qPrintable(machine.dialogs.lastText()));
        QVERIFY(w->holdsChanges());
    }

    // A save the system refuses part-way (the file may grow no larger than a limit) leaves
    // the file exactly as it was, no temporary file behind, and the text still unsaved.
    void aFailedSaveKeepsTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("LEDStaticLong.txt"));
        const QByteArray before("short text\n");
        writeBytes(path, before);
        NoEditor machine;
        QVERIFY(machine.editor.open(path, nullptr));
        TextWindow* w = machine.editor.windowFor(path);
        w->textEdit()->appendPlainText(QString(5000, u'x'));
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        clickSave(w);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(bytesOf(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("LEDStaticLong.txt")});
        QCOMPARE(machine.dialogs.boxes.size(), 1);
        QCOMPARE(machine.dialogs.boxes[0].icon, Icon::Stop);
        QVERIFY2(machine.dialogs.lastText().contains(QStringLiteral(" could not be saved: ")),
                 qPrintable(machine.dialogs.lastText()));
        QVERIFY(
            machine.dialogs.lastText().endsWith(QStringLiteral("The file is as it was before.")));
        QVERIFY(w->holdsChanges());
        // With room again the same text saves.
        clickSave(w);
        QCOMPARE(bytesOf(path).size(), before.size() + 5001);
    }

    // Closing a window with changes asks: Cancel keeps it open, No drops the changes, Yes
    // saves; at the program's end each window still holding changes asks once.
    void closingAsksAboutChanges()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("LEDStaticA.txt"));
        const QString b = dir.filePath(QStringLiteral("LEDStaticB.txt"));
        writeBytes(a, "A\n");
        writeBytes(b, "B\n");
        NoEditor machine;
        QVERIFY(machine.editor.open(a, nullptr));
        QPointer<TextWindow> wa = machine.editor.windowFor(a);
        typeAtEndOfLine(wa->textEdit(), 0, QStringLiteral("1"));
        machine.dialogs.answers = {Answer::Cancel};
        QVERIFY(!wa->close());
        QVERIFY(wa && wa->isVisible());
        machine.dialogs.answers = {Answer::Yes};
        QVERIFY(wa->close());
        QTRY_VERIFY(wa.isNull());
        QCOMPARE(bytesOf(a), QByteArray("A1\n"));
        QCOMPARE(machine.dialogs.boxes.size(), 2);
        QVERIFY(machine.dialogs.boxes[0].text.startsWith(QStringLiteral("Save the changes to ")));

        QVERIFY(machine.editor.open(a, nullptr));
        QVERIFY(machine.editor.open(b, nullptr));
        typeAtEndOfLine(machine.editor.windowFor(a)->textEdit(), 0, QStringLiteral("2"));
        typeAtEndOfLine(machine.editor.windowFor(b)->textEdit(), 0, QStringLiteral("2"));
        machine.dialogs.clear();
        machine.dialogs.answers = {Answer::No, Answer::Yes};
        machine.editor.closeAll();
        QCOMPARE(machine.dialogs.boxes.size(), 2);
        QCOMPARE(bytesOf(a), QByteArray("A1\n"));
        QCOMPARE(bytesOf(b), QByteArray("B2\n"));
        QVERIFY(!machine.editor.windowFor(a) && !machine.editor.windowFor(b));
    }

    // Opening a file again shows its window again rather than a second one.
    void oneWindowPerFile()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("LEDStaticA.txt"));
        writeBytes(a, "A\n");
        NoEditor machine;
        QVERIFY(machine.editor.open(a, nullptr));
        TextWindow* first = machine.editor.windowFor(a);
        typeAtEndOfLine(first->textEdit(), 0, QStringLiteral("x"));
        QVERIFY(machine.editor.open(a, nullptr));
        QCOMPARE(machine.editor.windowFor(a), first);
        QCOMPARE(first->textEdit()->toPlainText(), QStringLiteral("Ax\n"));
        const QWidgetList shown = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(
                     shown.begin(), shown.end(),
                     [](QWidget* w) { return qobject_cast<TextWindow*>(w) && w->isVisible(); }),
                 1);
    }

    // A file no window can show stays an error: said at once when the system's editor failed
    // at once, or through the late failure when the desktop's launcher said so later.
    void aFileThatCannotBeOpenedIsStillReported()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("LEDStaticPipe.txt"));
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        NoEditor machine;
        QString why;
        QVERIFY(!machine.editor.open(pipe, &why));
        QVERIFY2(why.startsWith(QStringLiteral("No text editor could be started")),
                 qPrintable(why));
        QVERIFY2(why.contains(QStringLiteral("is not a plain file")), qPrintable(why));
        QVERIFY(!machine.editor.windowFor(pipe));

        // The desktop's launcher started, then found no editor: the own window opens, and
        // nothing is reported, unless the file cannot be shown either.
        const QString text = dir.filePath(QStringLiteral("LEDStaticText.txt"));
        writeBytes(text, "T\n");
        machine.system.fail = false;
        QVERIFY(machine.editor.open(text, nullptr));
        QVERIFY(!machine.editor.windowFor(text));
        QVERIFY(machine.system.lateFailure);
        machine.system.lateFailure(text, QStringLiteral("xdg-open found no editor."));
        QVERIFY(machine.editor.windowFor(text));
        QVERIFY(machine.late.isEmpty());
        QVERIFY(machine.editor.open(pipe, nullptr));
        machine.system.lateFailure(pipe, QStringLiteral("xdg-open found no editor."));
        QCOMPARE(machine.late.size(), 2);
        QCOMPARE(machine.late[0], pipe);
        QVERIFY2(machine.late[1].startsWith(QStringLiteral("xdg-open found no editor.")),
                 qPrintable(machine.late[1]));
        QVERIFY(machine.late[1].contains(QStringLiteral("is not a plain file")));
    }
};

QTEST_MAIN(TestTextWindow)
#include "tst_textwindow.moc"
