#include "LinkScreens.h"

#include "link/PortsWindow.h"
#include "support/FindControl.h"
#include "screens/ErrorScreenNames.h"
#include "screens/LumoraShowError.h"

#include <QComboBox>
#include <QDir>
#include <QTableWidget>

namespace {

SerialPortEntry usbAdapter()
{
    SerialPortEntry p;
    p.device = QStringLiteral("/dev/ttyUSB0");
    p.description = QStringLiteral("USB-Serial Controller");
    p.manufacturer = QStringLiteral("Prolific Technology Inc.");
    p.serialNumber = QStringLiteral("A1B2C3");
    p.vendorId = 0x067b;
    p.productId = 0x2303;
    return p;
}

SerialPortEntry builtIn()
{
    SerialPortEntry p;
    p.device = QStringLiteral("/dev/ttyS1");
    p.description = QStringLiteral("ttyS1");
    return p;
}

QString errorLabel(LumoraFixture& f, const char* name)
{
    return findControl<QLabel>(f.app->errorScreen(), QString::fromLatin1(name))->text();
}

// Reports on the error screen so far: each one beeps once, and nothing else here beeps.
int reports(LumoraFixture& f)
{
    return int(f.dialogs.events.count(QStringLiteral("beep")));
}

// Opens the window with the main screen's Ports button, as the user does.
PortsWindow& openPorts(LumoraFixture& f)
{
    QTest::mouseClick(findControl<QPushButton>(f.app->main(), QStringLiteral("Ports")),
                      Qt::LeftButton);
    return f.app->ports();
}

void choose(PortsWindow& w, int com, const QString& device)
{
    const int at = w.choice(com)->findData(device);
    QVERIFY2(at >= 0, qPrintable(device));
    w.choice(com)->setCurrentIndex(at);
}

// The names in the start-up folder: a save leaves no temporary file behind.
QStringList folderNames(LumoraFixture& f)
{
    return QDir(f.folder())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestPortsWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { quietOffscreen(); }

    // Every port the machine has, with what the system says of it.
    void listsThePorts()
    {
        LumoraFixture f;
        f.ports.ports = {usbAdapter(), builtIn()};
        QVERIFY(f.start());
        PortsWindow& w = openPorts(f);
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowTitle(), QStringLiteral("Lumora Serial Ports"));
        QTableWidget* t = w.table();
        QCOMPARE(t->rowCount(), 2);
        QStringList row0, row1;
        for (int c = 0; c < t->columnCount(); ++c) {
            row0 << t->item(0, c)->text();
            row1 << t->item(1, c)->text();
        }
        QCOMPARE(row0, (QStringList{"/dev/ttyUSB0", "USB-Serial Controller",
                                    "Prolific Technology Inc.", "A1B2C3", "067b", "2303"}));
        QCOMPARE(row1, (QStringList{"/dev/ttyS1", "ttyS1", "", "", "", ""}));
        QStringList com1;
        for (int i = 0; i < w.choice(1)->count(); ++i)
            com1 << w.choice(1)->itemText(i);
        QCOMPARE(com1, (QStringList{"/dev/ttyS0 (not mapped)",
                                    "/dev/ttyUSB0 - USB-Serial Controller", "/dev/ttyS1 - ttyS1"}));
        QCOMPARE(w.choice(2)->currentText(), QStringLiteral("/dev/ttyS1 (not mapped)"));
        QCOMPARE(w.note()->text(), QString());

        f.ports.ports.clear();
        QTest::mouseClick(w.refreshButton(), Qt::LeftButton);
        QCOMPARE(w.table()->rowCount(), 0);
        QCOMPARE(w.note()->text(), QStringLiteral("No serial ports were found on this machine."));
    }

    // Save writes the map in the form the serial component reads, and the next command goes
    // to the chosen device.
    void saveWritesTheMap_data()
    {
        QTest::addColumn<QByteArray>("before"); // the file's bytes before, or empty for none
        QTest::addColumn<QString>("com1");
        QTest::addColumn<QString>("com2");
        QTest::addColumn<QByteArray>("after"); // empty: no file
        QTest::newRow("COM1 on the adapter") << QByteArray() << "/dev/ttyUSB0"
                                             << "" << QByteArray("COM1=/dev/ttyUSB0\r\n");
        QTest::newRow("both mapped")
            << QByteArray() << "/dev/ttyUSB0"
            << "/dev/ttyS1" << QByteArray("COM1=/dev/ttyUSB0\r\nCOM2=/dev/ttyS1\r\n");
        QTest::newRow("other ports' lines are kept")
            << QByteArray("COM3=/dev/ttyACM0\nCOM2=/tmp/demo/chain-pty\n") << "/dev/ttyUSB0"
            << "/tmp/demo/chain-pty"
            << QByteArray("COM1=/dev/ttyUSB0\r\nCOM2=/tmp/demo/chain-pty\r\nCOM3=/dev/ttyACM0\r\n");
        // The device's name is written as the file system spells it and read back so: the
        // port opens as itself.
        QTest::newRow("a device name beyond ASCII")
            << QByteArray() << QString::fromUtf8("/tmp/k\u00fche-pty") << ""
            << QByteArray("COM1=/tmp/k\xc3\xbche-pty\r\n");
        QTest::newRow("nothing mapped removes the file")
            << QByteArray("COM1=/dev/ttyUSB0\r\n") << ""
            << "" << QByteArray();
    }
    void saveWritesTheMap()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, com1);
        QFETCH(QString, com2);
        QFETCH(QByteArray, after);
        LumoraFixture f;
        SerialPortEntry simulator;
        simulator.device = QString::fromUtf8("/tmp/k\u00fche-pty");
        f.ports.ports = {usbAdapter(), builtIn(), simulator};
        if (!before.isEmpty())
            f.writeFile(QStringLiteral("LumoraPorts.sys"), before);
        QVERIFY(f.start());
        const QStringList namesBefore = folderNames(f);
        PortsWindow& w = openPorts(f);
        // A device the file names stays chosen, listed or not.
        if (before.contains("chain-pty"))
            QCOMPARE(w.choice(2)->currentData().toString(), QStringLiteral("/tmp/demo/chain-pty"));
        choose(w, 1, com1);
        choose(w, 2, com2);
        QTest::mouseClick(w.saveButton(), Qt::LeftButton);
        QCOMPARE(reports(f), 0);
        QCOMPARE(f.readFile(QStringLiteral("LumoraPorts.sys")),
                 after.isEmpty() ? QByteArray("<missing>") : after);
        QStringList expected = namesBefore;
        expected.removeAll(QStringLiteral("LumoraPorts.sys"));
        if (!after.isEmpty())
            expected << QStringLiteral("LumoraPorts.sys");
        expected.sort();
        QCOMPARE(folderNames(f), expected);
        QVERIFY(w.note()->text().startsWith(QStringLiteral("Saved to ")));

        f.serial.clear();
        QVERIFY(clickOn(f, Screen::Main, QStringLiteral("ProgramMode")));
        const QString opened = com1.isEmpty() ? QStringLiteral("/dev/ttyS0") : com1;
        QCOMPARE(f.serial.log.first(), QStringLiteral("open %1 9600 8").arg(opened));
    }

    // A map file that cannot be understood is reported, and left as it is until Save.
    void badFileIsReported()
    {
        LumoraFixture f;
        f.ports.ports = {usbAdapter()};
        const QByteArray bad("COM1 /dev/ttyUSB0\r\n");
        f.writeFile(QStringLiteral("LumoraPorts.sys"), bad);
        QVERIFY(f.start());
        PortsWindow& w = openPorts(f);
        QVERIFY(f.app->errorScreen().isVisible());
        QCOMPARE(errorLabel(f, ErrorScreenNames::ErrorNumber), QStringLiteral("Error number 52"));
        QVERIFY2(errorLabel(f, ErrorScreenNames::Description)
                     .startsWith(QStringLiteral(
                         "Line 1 of LumoraPorts.sys (\"COM1 /dev/ttyUSB0\") has no \"=\"")),
                 qPrintable(errorLabel(f, ErrorScreenNames::Description)));
        QCOMPARE(errorLabel(f, ErrorScreenNames::ActionLine),
                 QDir::toNativeSeparators(f.path("LumoraPorts.sys")));
        QVERIFY(w.note()->text().contains(QStringLiteral("left as it is until you save")));
        QCOMPARE(w.choice(1)->currentIndex(), 0);
        QCOMPARE(f.readFile(QStringLiteral("LumoraPorts.sys")), bad);

        choose(w, 1, QStringLiteral("/dev/ttyUSB0"));
        QTest::mouseClick(w.saveButton(), Qt::LeftButton);
        QCOMPARE(f.readFile(QStringLiteral("LumoraPorts.sys")),
                 QByteArray("COM1=/dev/ttyUSB0\r\n"));
    }

    // A map that cannot be written is reported; nothing is left half written or lying about.
    void failedSaveLeavesNothingHalfWritten()
    {
        LumoraFixture f;
        f.ports.ports = {usbAdapter()};
        QVERIFY(f.start());
        // In the way of the file: a folder of that name, which no rename can replace.
        QVERIFY(QDir(f.folder()).mkdir(QStringLiteral("LumoraPorts.sys")));
        const QStringList namesBefore = folderNames(f);
        PortsWindow& w = openPorts(f);
        QCOMPARE(reports(f), 1); // it cannot be read either
        choose(w, 1, QStringLiteral("/dev/ttyUSB0"));
        QVERIFY(!w.save());
        QCOMPARE(reports(f), 2);
        QCOMPARE(errorLabel(f, ErrorScreenNames::ActionLine),
                 QDir::toNativeSeparators(f.path("LumoraPorts.sys")));
        QVERIFY(w.note()->text().startsWith(QStringLiteral("Not saved: ")));
        QCOMPARE(folderNames(f), namesBefore);
        QVERIFY(QFileInfo(f.path("LumoraPorts.sys")).isDir());
    }

    // A port the user may not open says how to get it, beside the platform's text.
    void permissionDeniedSaysHowToGetAccess()
    {
        LumoraFixture f;
        f.serial.failOpen = true;
        f.serial.openDeniesPermission = true;
        f.serial.openError = QStringLiteral("Permission denied");
        QVERIFY(f.start());
        QVERIFY(clickOn(f, Screen::Main, QStringLiteral("ProgramMode")));
        const QString text = errorLabel(f, ErrorScreenNames::Description);
        QVERIFY2(text.startsWith(QStringLiteral("COM1 (/dev/ttyS0): Permission denied. ")),
                 qPrintable(text));
#if defined(Q_OS_LINUX)
        QVERIFY2(text.endsWith(QStringLiteral(
                     "You are not allowed to use /dev/ttyS0. On Debian, add yourself to the "
                     "dialout group (sudo adduser $USER dialout), then log out and in again.")),
                 qPrintable(text));
#endif
        // Any other failure to open keeps the platform's text alone.
        f.serial.openDeniesPermission = false;
        f.serial.openError = QStringLiteral("No such file or directory");
        QVERIFY(clickOn(f, Screen::Main, QStringLiteral("ProgramMode")));
        QCOMPARE(errorLabel(f, ErrorScreenNames::Description),
                 QStringLiteral("COM1 (/dev/ttyS0): No such file or directory"));
    }
};

QTEST_MAIN(TestPortsWindow)
#include "tst_portswindow.moc"
