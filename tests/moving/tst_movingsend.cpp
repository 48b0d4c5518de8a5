/*
 * Drives the moving-message screen's send button against a recording serial port and checks the
 * bytes, the dialogs and what the screen shows afterwards. A typical test writes the selected
 * file, clicks through send() and compares the log with exchangeLog(), which spells out one
 * receive after each byte. A download is command 4, a length byte worth the data total plus 2, the
 * rate and then the data: text, columns, text. The data come from the file and not from the
 * screen, so unsaved edits bring up a prompt first. Further cases cover refused files, saving,
 * port failures, stopping and a silent chain.
 */
#include "MovingFixture.h"

#include "link/ScreenExchange.h"
#include "moving/MovingGrid.h"
#include "moving/SaveBlock.h"
#include "moving/SaveBlockMath.h"
#include "platform/TextIO.h"
#include "protocol/LengthByte.h"

#include <QLineEdit>
#include <QSlider>
#include <QTest>

// The whole text is compared, doubled carriage returns included, so a change of wording in the
// program has to be made here too. portFailures() also uses it to check that no success is
// claimed.
static const QString Finished =
    QStringLiteral("Finished sending. If necessary, switch off the unit's PSU,\r\n"
                   "wait a few seconds for the PSU and all PICs to be reset.\r\n"
                   "Then switch on again to fully activate new message.\r\r\n"
                   "(It may not be necessary - see published Orvex text)");

// The serial log of a download: open, each byte followed by one receive, close.
static QStringList exchangeLog(const QByteArray& bytes)
{
    QStringList log{QStringLiteral("open /dev/ttyS0 9600 8")};
    // The cast matters where char is signed: 0xC1 would otherwise be logged as -63 instead of 193.
    // For the single byte 4 the result is open, T 4, R, close.
    for (char b : bytes)
        log << QStringLiteral("T %1").arg(int(static_cast<unsigned char>(b))) << "R";
    log << "close";
    return log;
}

// Builds file lines for columns that share one code, each numbered from 0: a count of 2 gives two
// lines ending in "; 0" and "; 1", and a count of 0 gives nothing.
static QByteArray columnLines(const QByteArray& line, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += line + "; " + QByteArray::number(i) + "\r\n";
    return out;
}

class TestMovingSend : public QObject
{
    Q_OBJECT

    std::unique_ptr<MovingFixture> f;

    // mouseClick returns after the click has been handled, download included, so callers check the
    // results straight away without waiting.
    void send() { QTest::mouseClick(f->sendMessage, Qt::LeftButton); }
    QString caption(const QString& name) { return f->child<QLabel>(name)->text(); }

private slots:
    // Qt Test calls this before each data row as well, so rows share neither screen state nor
    // serial log. It only selects the path; writing the file is left to the tests.
    void init()
    {
        f = std::make_unique<MovingFixture>();
        f->select("LEDGraphSend.txt");
    }
    void cleanup() { f.reset(); }

    void byteStream_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("bytes");
        // Five letters, one column and six letters make the total 12, and the length byte is 14,
        // 0x0E. The literal breaks before FGHIJK since F would be read as part of the escape \xC1.
        QTest::newRow("total 12, rate 30")
            << QByteArray("012,030\r\nABCDE\r\n193\t; 11000001; 0\r\nFGHIJK\r\n")
            << QByteArray("\x04\x0E\x1E"
                          "ABCDE\xC1"
                          "FGHIJK");
        QTest::newRow("A and a pound sign") << QByteArray("002,030\r\nA\xA3\r\n\r\n")
                                            << QByteArray("\x04\x04\x1E"
                                                          "A~");
        // A line that starts with 200 is taken as a column even where the pre-text stands, so only
        // 0xC8 is sent and the total is 1 rather than the 12 characters of the line.
        QTest::newRow("text beginning 200 sends the one byte 200")
            << QByteArray("001,030\r\n200 balloons\r\n") << QByteArray("\x04\x03\x1E\xC8");
        // Code 128 is a blank column and still takes a byte: ten of them give the length 12, 0x0C,
        // after which comes the rate 25, 0x19.
        QTest::newRow("ten blank columns, empty texts")
            << QByteArray("010,025\r\n\r\n" + columnLines("128\t; 10000000", 10) + "\r\n")
            << QByteArray("\x04\x0C\x19") + QByteArray(10, '\x80');
        QTest::newRow("lone LF line ends")
            << QByteArray("001,005\nZ\n") << QByteArray("\x04\x03\x05Z");
    }
    void byteStream()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, bytes);
        f->writeFile("LEDGraphSend.txt", file);
        send();
        QCOMPARE(f->serial.log, exchangeLog(bytes));
        QCOMPARE(f->serial.receives(), int(bytes.size()));
        QCOMPARE(f->dialogs.events, QStringList({"beep", "box"}));
        QCOMPARE(f->dialogs.lastText(), Finished);
        QCOMPARE(f->dialogs.boxes.last().icon, Icon::Exclamation);
        QVERIFY(f->errors.reports.isEmpty());
        QVERIFY(!f->state.LinkBusy);
    }

    void screenShowsWhatWasSent()
    {
        f->writeFile("LEDGraphSend.txt",
                     "014,045\r\n\r\nPost\r\n" + columnLines("255\t; 11111111", 10));
        // Column 12 lies beyond the file's ten columns, so it must keep 193 after the send: the
        // file paints over columns 0 to 9 only.
        f->moving->grid().setColumn(12, dotsOfCode(193));
        f->child<QSlider>("Slider2")->setValue(30);
        f->child<QSlider>("Slider1")->setValue(4);
        f->moving->setDataChanged(false);
        send();
        QCOMPARE(f->moving->rateText(), QStringLiteral("45"));
        // The file's empty pre-text line goes nowhere; its post-text fills the pre-text box.
        QCOMPARE(f->moving->preText(), QStringLiteral("Post"));
        QCOMPARE(f->moving->postText(), QString());
        for (int c = 0; c < 10; ++c)
            QCOMPARE(int(f->moving->grid().codeOf(c)), 255);
        QCOMPARE(int(f->moving->grid().codeOf(12)), 193);
        // The save block follows the file, not the sliders set above: ten columns give 0 to 9.
        QCOMPARE(f->moving->saveBlock().saveStart(), 0);
        QCOMPARE(f->moving->saveBlock().saveEnd(), 9);
        // No recount since start: the caption ends empty.
        QCOMPARE(caption("Label1"), QStringLiteral("S Columns/ Bytes "));
        // Filling the pre-text box ran its change handling.
        QCOMPARE(f->state.DataChanged, 1);
    }

    // saveEnd is the column count less one, held between 0 and 39: no columns give 0, and 45 give
    // 39 just as 40 do.
    void columnCountsOutsideTheGrid_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("saveEnd");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("one") << 1 << 0;
        QTest::newRow("forty") << 40 << 39;
        QTest::newRow("forty-five") << 45 << 39;
    }
    void columnCountsOutsideTheGrid()
    {
        QFETCH(int, columns);
        QFETCH(int, saveEnd);
        f->writeFile("LEDGraphSend.txt", threeDigitForm(columns + 1).toLatin1() + ",030\r\nA\r\n" +
                                             columnLines("129\t; 10000001", columns) + "\r\n");
        send();
        // Every column line is sent; only the first 40 are painted.
        QCOMPARE(f->serial.bytes().count('\x81'), columns);
        QCOMPARE(f->moving->saveBlock().saveEnd(), saveEnd);
        QCOMPARE(int(f->moving->grid().codeOf(39)), columns >= 40 ? 129 : 128);
    }

    void labelShowsTheLastRecount()
    {
        f->writeFile("LEDGraphSend.txt", "001,030\r\nA\r\n");
        // The recount before the send is what puts the number into the caption;
        // screenShowsWhatWasSent() has none and finds it empty there.
        f->moving->RecountBytes();
        f->moving->setDataChanged(false);
        send();
        QCOMPARE(caption("Label1"), QStringLiteral("S Columns/ Bytes 1"));
    }

    // Without a usable header the port is opened and command 4 goes out before the send gives up
    // with a message. A total of 000 counts as no header.
    void noHeaderSendsOnlyTheCommand_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("text first") << QByteArray("Hello\r\n");
        QTest::newRow("total 0") << QByteArray("000,030\r\nA\r\n");
        QTest::newRow("empty file") << QByteArray();
    }
    void noHeaderSendsOnlyTheCommand()
    {
        QFETCH(QByteArray, file);
        f->writeFile("LEDGraphSend.txt", file);
        send();
        QCOMPARE(f->serial.log, exchangeLog("\x04"));
        QCOMPARE(f->dialogs.lastText(),
                 QStringLiteral("This file does not have data length or message scroll speed "
                                "embedded.\r\r\nIt must be loaded into the screen first, saved "
                                "and then sent"));
        QCOMPARE(f->dialogs.boxes.last().icon, Icon::Exclamation);
        QCOMPARE(f->moving->saveBlock().saveEnd(), 0);
    }

    // Each row breaks a limit and names the number the message must quote. A total of 254 would
    // need the length 256, one more than a byte holds; 253 still fits, as longMessage() shows.
    void unsendableFileSendsNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("names");
        QTest::newRow("total 254")
            << QByteArray("254,030\r\n" + QByteArray(254, 'A') + "\r\n") << "254";
        QTest::newRow("header says 254, file holds 1") << QByteArray("254,030\r\nA\r\n") << "254";
        // The header a three-digit total once cut: 1,005 bytes under the total 5.
        QTest::newRow("cut header") << QByteArray("005,030\r\n" + QByteArray(1000, 'A') + "\r\n" +
                                                  columnLines("129\t; 10000001", 5))
                                    << "1005";
        QTest::newRow("header says more than the file holds")
            << QByteArray("012,030\r\nAB\r\n") << "12";
        QTest::newRow("rate 256") << QByteArray("001,256\r\nA\r\n") << "256";
        QTest::newRow("line beginning 300") << QByteArray("004,030\r\nA\r\n300 fish\r\n") << "300";
    }
    void unsendableFileSendsNothing()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, names);
        f->writeFile("LEDGraphSend.txt", file);
        send();
        // An empty log means the port was never opened: the file is checked as a whole before the
        // exchange starts.
        QCOMPARE(f->serial.log, QStringList());
        QCOMPARE(f->dialogs.boxes.size(), 1);
        QVERIFY(f->dialogs.lastText().contains(names));
        QVERIFY(f->dialogs.lastText().endsWith(QStringLiteral("Nothing was sent.")));
        QCOMPARE(f->moving->rateText(), QStringLiteral("30"));
    }

    // Typed texts and a save block of some length, saved, then sent: Save File writes only a
    // header that holds the total, and the send puts on the wire exactly what its length
    // byte announces, or nothing.
    void longMessage_data()
    {
        // saveEnd 4 adds 5 columns and 39 adds 40, so 61 + 60 + 5 gives 126 and 113 + 100 + 40
        // gives 253. Saving ends at 999, the most that the header's three digits hold; sending
        // ends at 253.
        QTest::addColumn<int>("pre");
        QTest::addColumn<int>("post");
        QTest::addColumn<int>("saveEnd");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("sent");
        QTest::newRow("short") << 2 << 2 << 4 << true << true;
        QTest::newRow("126, the most the chain takes") << 61 << 60 << 4 << true << true;
        QTest::newRow("253 with forty columns") << 113 << 100 << 39 << true << true;
        QTest::newRow("254: saved, too long to send") << 114 << 100 << 39 << true << false;
        QTest::newRow("999: saved, too long to send") << 500 << 494 << 4 << true << false;
        QTest::newRow("1000: the header cannot count it") << 500 << 495 << 4 << false << false;
        QTest::newRow("1,005: typed into the pre-text") << 1000 << 0 << 4 << false << false;
        QTest::newRow("1,040 with forty columns") << 600 << 400 << 39 << false << false;
    }
    void longMessage()
    {
        QFETCH(int, pre);
        QFETCH(int, post);
        QFETCH(int, saveEnd);
        QFETCH(bool, saved);
        QFETCH(bool, sent);
        const QByteArray before("001,030\r\nA\r\n");
        f->writeFile("LEDGraphSend.txt", before);
        f->child<QLineEdit>("Text1")->setText(QString(pre, u'P'));
        f->child<QLineEdit>("Text2")->setText(QString(post, u'Q'));
        f->child<QSlider>("Slider2")->setValue(saveEnd);
        // Worked out apart from the screen, by the save block's own arithmetic: whole blocks of
        // columns plus both texts. The header, the messages and the wire are all checked against
        // it.
        const int total =
            SaveBlockMath::BlockWidth * SaveBlockMath::blockCount(0, saveEnd) + pre + post;
        QCOMPARE(f->state.DataChanged, 1);

        QTest::mouseClick(f->child<QPushButton>("SaveIt"), Qt::LeftButton);
        if (saved) {
            QCOMPARE(f->state.DataChanged, 0);
            const QByteArray file = f->readFile("LEDGraphSend.txt");
            QVERIFY(file.startsWith(threeDigitForm(total).toLatin1() + ",030\r\n"));
        } else {
            QCOMPARE(f->state.DataChanged, 1);
            QCOMPARE(f->readFile("LEDGraphSend.txt"), before);
            QCOMPARE(f->dialogs.boxes.size(), 1);
            QVERIFY(f->dialogs.lastText().contains(QString::number(total)));
            QVERIFY(f->dialogs.lastText().contains(QStringLiteral("The file was not changed.")));
            return;
        }

        // Drops boxes left by the save so that the counts below are the send's alone.
        f->dialogs.clear();
        send();
        const QByteArray wire = f->serial.bytes();
        if (!sent) {
            QCOMPARE(wire, QByteArray());
            QCOMPARE(f->dialogs.boxes.size(), 1);
            QVERIFY(f->dialogs.lastText().contains(QString::number(total)));
            QVERIFY(f->dialogs.lastText().endsWith(QStringLiteral("Nothing was sent.")));
            return;
        }
        QCOMPARE(f->dialogs.lastText(), Finished);
        // One command byte, the length and rate bytes, then the data: the row named short has 9
        // data bytes and 12 on the wire. The length byte leaves out the command, hence mid(1)
        // below.
        QCOMPARE(int(wire.size()), 1 + 2 + total);
        QCOMPARE(wire.at(0), '\x04');
        QVERIFY(LengthByte::announcesItsLength(wire.mid(1)));
    }

    void noFileSelected()
    {
        f->state.SelectedPath[Screen::Main] = NoFileSelectedYet;
        send();
        QCOMPARE(f->dialogs.events, QStringList({"beep", "box"}));
        QCOMPARE(f->dialogs.lastText(),
                 QStringLiteral("No File Selected Yet\r\nSelect one via DIR button"));
        QCOMPARE(f->dialogs.boxes.last().icon, Icon::Information);
        QVERIFY(f->serial.log.isEmpty());
    }

    void unsavedPrompt_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("pre");
        // The file holds "OLD" and one column of 255; the screen "NEW" and column 0 of 193.
        QTest::newRow("Cancel sends nothing") << int(Answer::Cancel) << QByteArray() << "NEW";
        // After Yes the file holds the screen's data: three letters and five columns, 193 and four
        // blanks, make 8 and so the length 10, 0x0A.
        QTest::newRow("Yes saves, then sends the screen") << int(Answer::Yes)
                                                          << QByteArray("\x04\x0A\x1E"
                                                                        "NEW\xC1\x80\x80\x80\x80")
                                                          << "NEW";
        QTest::newRow("No sends the file as it was") << int(Answer::No)
                                                     << QByteArray("\x04\x06\x1E"
                                                                   "OLD\xFF")
                                                     << "NEW";
    }
    void unsavedPrompt()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, pre);
        const QByteArray old("004,030\r\nOLD\r\n255\t; 11111111; 0\r\n\r\n");
        f->writeFile("LEDGraphSend.txt", old);
        QTest::keyClicks(f->child<QLineEdit>("Text1"), "NEW");
        f->moving->grid().setColumn(0, dotsOfCode(193));
        f->child<QSlider>("Slider2")->setValue(4);
        QCOMPARE(f->state.DataChanged, 1);
        f->dialogs.answers = {Answer(answer)};
        send();
        QCOMPARE(f->dialogs.boxes.at(0).text,
                 QStringLiteral("You have not saved changes made to the data\r\r\n"
                                "Data is sent from the named disk file, not from the screen !\r\r\n"
                                "Do you wish to save now (Yes),\r\n"
                                "continue (No - which causes an over-write of changes),\r\n"
                                "or exit Send routine (Cancel)?"));
        QCOMPARE(f->dialogs.boxes.at(0).icon, Icon::Exclamation);
        QCOMPARE(f->dialogs.boxes.at(0).buttons, Buttons::YesNoCancel);
        QCOMPARE(f->dialogs.events.first(), QStringLiteral("beep"));
        QCOMPARE(f->serial.bytes(), bytes);
        // The box still holds NEW even after No, although OLD was sent: the file's pre-text is not
        // copied to the screen, and its empty post-text leaves the box alone.
        QCOMPARE(f->moving->preText(), pre);
        if (Answer(answer) == Answer::Cancel) {
            QVERIFY(f->serial.log.isEmpty());
            QCOMPARE(f->readFile("LEDGraphSend.txt"), old);
            QCOMPARE(f->dialogs.boxes.size(), 1);
            QCOMPARE(int(f->moving->grid().codeOf(0)), 193);
        } else if (Answer(answer) == Answer::No) {
            // The file's column is painted over what the screen showed.
            QCOMPARE(int(f->moving->grid().codeOf(0)), 255);
            QCOMPARE(f->readFile("LEDGraphSend.txt"), old);
        }
    }

    void yesWithNothingToSaveSendsTheOldFile()
    {
        f->writeFile("LEDGraphSend.txt", "001,030\r\nA\r\n");
        // The flag is raised without any edit, so the prompt appears but the save finds nothing to
        // write; the send then goes on with the file as it stands.
        f->moving->setDataChanged(true);
        f->dialogs.answers = {Answer::Yes};
        send();
        QCOMPARE(f->dialogs.boxes.at(1).text, QStringLiteral("Nothing to save!"));
        QCOMPARE(f->serial.bytes(), QByteArray("\x04\x03\x1E"
                                               "A"));
    }

    void yesWithAnUnsavableTextStops()
    {
        f->writeFile("LEDGraphSend.txt", "001,030\r\nA\r\n");
        f->child<QSlider>("Slider2")->setValue(4);
        // The euro sign is a character the save refuses, so a second box follows the prompt and
        // the send stops instead of going on with the old file.
        f->child<QLineEdit>("Text1")->setText(QStringLiteral("\u20AC"));
        f->dialogs.answers = {Answer::Yes};
        send();
        QCOMPARE(f->dialogs.boxes.size(), 2);
        QVERIFY(f->serial.log.isEmpty());
        QCOMPARE(f->readFile("LEDGraphSend.txt"), QByteArray("001,030\r\nA\r\n"));
    }

    // A file that is not there goes to the error reporter with its path, and the port is not
    // opened.
    void missingFileIsReported()
    {
        f->select("LEDGraphGone.txt");
        send();
        QCOMPARE(f->errors.reports.size(), 1);
        QCOMPARE(f->errors.reports.at(0).error.number, 53);
        QCOMPARE(f->errors.reports.at(0).actionText, f->path("LEDGraphGone.txt"));
        QVERIFY(f->serial.log.isEmpty());
    }

    void portFailures_data()
    {
        QTest::addColumn<bool>("failOpen");
        QTest::addColumn<int>("failWriteAt");
        QTest::newRow("port will not open") << true << -1;
        // The index counts from 0: command 4 is 0, the length 8 is 1 and the rate is 2. In the row
        // above, -1 means no failing write.
        QTest::newRow("write fails at the rate byte") << false << 2;
    }
    void portFailures()
    {
        QFETCH(bool, failOpen);
        QFETCH(int, failWriteAt);
        f->writeFile("LEDGraphSend.txt", "006,045\r\nHello!\r\n");
        f->serial.failOpen = failOpen;
        f->serial.failWriteAt = failWriteAt;
        send();
        QCOMPARE(f->errors.reports.size(), 1);
        // A port that was opened must be closed after a failed write; one that never opened has
        // nothing to close.
        QVERIFY(f->serial.log.last() == "close" || failOpen);
        QVERIFY(!f->dialogs.texts().contains(Finished));
        // The rate box takes the file's 45 only after a whole download, so a failed one leaves it
        // at 30.
        QCOMPARE(f->moving->rateText(), QStringLiteral("30"));
        QCOMPARE(f->moving->preText(), QString());
        QVERIFY(!f->state.LinkBusy);
        // The next send opens the port anew.
        f->serial.failOpen = false;
        f->serial.failWriteAt = -1;
        f->serial.clear();
        send();
        QCOMPARE(f->serial.bytes(), QByteArray("\x04\x08\x2D"
                                               "Hello!"));
    }

    // Esc, or the Stop button beside the progress line, ends a download after the byte on
    // its way: its reply is still read, nothing more is sent, the port is closed, and the
    // user is told how many bytes went out. The next send starts afresh.
    void stoppingADownload_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("Esc") << false;
        QTest::newRow("Stop button") << true;
    }
    void stoppingADownload()
    {
        QFETCH(bool, button);
        const QByteArray file("006,045\r\nHello!\r\n");
        const QByteArray all("\x04\x08\x2D"
                             "Hello!");
        f->writeFile("LEDGraphSend.txt", file);
        QPushButton* stop = f->panel->stopButton();
        QVERIFY(stop->isHidden());
        bool stopShown = false;
        bool pressed = false;
        // Runs in the middle of the program's own download, which is how a click can land while
        // send() has not returned. The last log entry is not yet R, so the stop comes between the
        // fourth byte and its reply.
        f->serial.duringExchange = [&] {
            // Inside the write of the fourth byte.
            if (pressed || f->serial.bytes().size() != 4 || f->serial.log.last() == "R")
                return;
            pressed = true;
            stopShown = stop->isVisible();
            // Any other click is dropped: Save File would say "Nothing to save!".
            QTest::mouseClick(f->child<QPushButton>("SaveIt"), Qt::LeftButton);
            if (button)
                QTest::mouseClick(stop, Qt::LeftButton);
            else
                QTest::keyClick(&f->window, Qt::Key_Escape);
        };
        send();
        QVERIFY(pressed);
        QVERIFY(stopShown);
        // The fourth byte is followed by its R and then close: the stop lets the exchange under
        // way finish and drops the other five bytes.
        QCOMPARE(f->serial.log, exchangeLog(all.left(4)));
        QCOMPARE(f->dialogs.events, QStringList({"beep", "box"}));
        QCOMPARE(f->dialogs.lastText(),
                 QStringLiteral("Sending was stopped after 4 of 9 bytes; the port is closed.\r\n"
                                "The displays may hold part of the message, or may take the next "
                                "command as part of it: send it again."));
        QVERIFY(stop->isHidden());
        QVERIFY(!f->state.LinkBusy);
        // The screen does not claim what was not sent.
        QCOMPARE(f->moving->rateText(), QStringLiteral("30"));

        f->serial.duringExchange = nullptr;
        f->serial.clear();
        f->dialogs.clear();
        send();
        QCOMPARE(f->serial.log, exchangeLog(all));
        QCOMPARE(f->dialogs.lastText(), Finished);
    }

    // A chain that does not answer still gets every byte, and the user hears of it before the
    // final message.
    void unansweredBytesAreReportedBeforeTheFinalMessage()
    {
        f->writeFile("LEDGraphSend.txt", "002,030\r\nAB\r\n");
        // With no reply set, the bytes count as unanswered yet go on being sent; three leading
        // bytes and two letters make the 5 of 5.
        f->serial.reply.clear();
        send();
        QCOMPARE(f->serial.bytes(), QByteArray("\x04\x04\x1E"
                                               "AB"));
        QCOMPARE(f->dialogs.events, QStringList({"beep", "box", "beep", "box"}));
        QCOMPARE(f->dialogs.boxes.at(1).text, Finished);
        QCOMPARE(f->dialogs.boxes.at(0).text,
                 QStringLiteral("5 of the 5 bytes sent got no answer from the chain.\r\n"
                                "The chain may not have taken the message: check the displays "
                                "and the cable, and send it again if needed."));
        QCOMPARE(f->dialogs.boxes.at(0).icon, Icon::Exclamation);
    }

    void progressWhileSending()
    {
        QLabel progress;
        // Puts a label the test can read in place of the panel's progress line, with the panel's
        // own Stop button. The view uses the label, so the label is declared first and outlives
        // it.
        ScreenExchange view(&progress, f->panel->stopButton());
        f->serialComponent->setObserver(&view);
        f->writeFile("LEDGraphSend.txt", "002,030\r\nAB\r\n");
        send();
        // The line is hidden when the download ends but keeps its last text, which is how the
        // final count can still be read.
        QVERIFY(progress.isHidden());
        QVERIFY(progress.text().startsWith(QStringLiteral("5 of 5 bytes sent")));
    }
};

QTEST_MAIN(TestMovingSend)
#include "tst_movingsend.moc"
