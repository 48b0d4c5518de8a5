/*
 * Clicks a command button while the fake serial port refuses to open or to take a write, then
 * checks that the error screen reports it once and that the same button works afterwards. Each
 * data row gives the screen, an optional first command, the button, and the expected log and error
 * texts. The test body snapshots controls, arms the failure, clicks, compares, disarms and clicks
 * again on one fixture, so anything the failed command left behind can upset the second click.
 */
#include "LinkScreens.h"

#include "screens/ErrorScreenNames.h"
#include "screens/LumoraShowError.h"

class TestPortFailure : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { quietOffscreen(); }
    void failureIsReportedOnceAndNextCommandOpens_data();
    void failureIsReportedOnceAndNextCommandOpens();
};

// A label that isn't found yields "<no NAME>" rather than a null dereference, so the comparison
// fails with the missing name in its message.
static QString errorLabel(LumoraFixture& f, const char* name)
{
    auto* l = f.app->errorScreen().findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

void TestPortFailure::failureIsReportedOnceAndNextCommandOpens_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("failOpen");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("action");
    // A refused open logs the open alone, with no close after it; a failed write must still be
    // followed by close.
    QTest::addColumn<QStringList>("wire");
    QTest::addColumn<QString>("unchanged"); // a control that must look as before the click

    const QString missing = QStringLiteral("COM1 (/dev/ttyS0): No such file or directory");
    const QString broken = QStringLiteral("COM1 (/dev/ttyS0): Input/output error");
    const QString opening = QStringLiteral("Opening serial port COM1 (/dev/ttyS0)");
    const QString sending = QStringLiteral("Sending to serial port COM1 (/dev/ttyS0)");
    const QString opened = QStringLiteral("open /dev/ttyS0 9600 8");
    QTest::newRow("missing port, program mode on the main screen")
        << Screen::Main << ""
        << "ProgramMode" << true << "Error number 68" << missing << opening << QStringList{opened}
        << "ClearFlags";
    QTest::newRow("missing port, moving mode on the static screen")
        << Screen::Static << "RunMode"
        << "MovingMode" << true << "Error number 68" << missing << opening << QStringList{opened}
        << "MovingMode";
    QTest::newRow("write fails, stop animate on the animation screen")
        << Screen::Animation << "RunMode"
        << "StopAnimate" << false << "Error number 57" << broken << sending
        << QStringList{opened, "Tfail 18", "close"} << "StopAnimate";
    // The first byte, "T 11", goes through and the second fails, so this row covers a command that
    // breaks off halfway.
    QTest::newRow("write fails on the rate's value byte")
        << Screen::Animation << ""
        << "SendRate" << false << "Error number 57" << broken << sending
        << QStringList{opened, "T 11", "Tfail 10", "close"} << "SendConfirm";
    QTest::newRow("missing port, sync on the animation screen")
        << Screen::Animation << ""
        << "SyncOn" << true << "Error number 68" << missing << opening << QStringList{opened}
        << "SendConfirm";
}

void TestPortFailure::failureIsReportedOnceAndNextCommandOpens()
{
    QFETCH(Screen, screen);
    QFETCH(QString, before);
    QFETCH(QString, button);
    QFETCH(bool, failOpen);
    QFETCH(QString, number);
    QFETCH(QString, description);
    QFETCH(QString, action);
    QFETCH(QStringList, wire);
    QFETCH(QString, unchanged);

    LumoraFixture f;
    startAll(f);
    // Runs before the failure is armed, so this command isn't the one that fails.
    if (!before.isEmpty())
        QVERIFY(clickOn(f, screen, before));
    // Drops what the start and the first command logged, so the log and beep count below belong to
    // the failing click alone.
    f.serial.clear();
    f.dialogs.clear();
    auto* mainConfirm = control<QLabel>(f, Screen::Main, "SendConfirm");
    const QString mainBefore = mainConfirm->text();
    // Taken after the first command, so the baseline includes whatever that command changed on the
    // screen.
    QWidget* kept = control(f, screen, unchanged);
    const bool keptHidden = kept->isHidden();
    const bool keptEnabled = kept->isEnabled();

    f.serial.failOpen = failOpen;
    // The index counts writes from 0: SendRate fails at 1, its second byte, and StopAnimate at 0,
    // its first. Rows that fail on open use -1, as does the retry below, for no failing write.
    f.serial.failWriteAt = failOpen ? -1 : (button == u"SendRate" ? 1 : 0);
    QVERIFY(clickOn(f, screen, button));

    QCOMPARE(f.serial.log, wire);
    QCOMPARE(f.dialogs.beeps, 1); // the error screen's, once
    QVERIFY(f.dialogs.boxes.isEmpty());
    QVERIFY(f.app->errorScreen().isVisible());
    QCOMPARE(errorLabel(f, ErrorScreenNames::ErrorNumber), number);
    QCOMPARE(errorLabel(f, ErrorScreenNames::Description), description);
    QCOMPARE(errorLabel(f, ErrorScreenNames::ActionLine), action);
    QVERIFY(f.app->state().ActionText.isEmpty());
    QVERIFY(!f.app->state().LinkBusy);
    // The command ended: no confirmation, and the panel shows what the chain has.
    QCOMPARE(mainConfirm->text(), mainBefore);
    QCOMPARE(kept->isHidden(), keptHidden);
    QCOMPARE(kept->isEnabled(), keptEnabled);

    f.serial.failOpen = false;
    f.serial.failWriteAt = -1;
    f.serial.clear();
    QVERIFY(clickOn(f, screen, button));
    // value(0) gives an empty string on an empty log, so this comparison fails and returns before
    // last(), which needs an entry.
    QCOMPARE(f.serial.log.value(0), QStringLiteral("open /dev/ttyS0 9600 8"));
    QCOMPARE(f.serial.log.last(), QStringLiteral("close"));
    QVERIFY(!f.serial.log.join(' ').contains(QStringLiteral("fail")));
    // The dialogs were not cleared before the retry, so 1 is still the first failure's beep and
    // the retry added none.
    QCOMPARE(f.dialogs.beeps, 1);
}

QTEST_MAIN(TestPortFailure)
#include "tst_portfailure.moc"
