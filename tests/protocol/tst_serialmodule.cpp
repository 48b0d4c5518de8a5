// Run from a copy of this program outside the build folder (see CMakeLists.txt): the
// serial module is then looked for where an installed program looks, beside its library
// folder. LUMORA_MODULE_THERE says whether the test put the module there.
#include "protocol/QtSerialBackend.h"
#include "protocol/SerialPortList.h"

#include <QtTest>

class SerialModuleTest : public QObject
{
    Q_OBJECT
private slots:
    void theLineSaysWhetherItsSupportLoaded()
    {
        const bool there = qEnvironmentVariable("LUMORA_MODULE_THERE") == QStringLiteral("1");
        QtSerialBackendFactory factory;
        auto line = factory.create();
        QString error;
        // /dev/null is no serial line, so it never opens; what matters is who refuses it.
        QVERIFY(!line->open(QStringLiteral("/dev/null"), SerialLineSettings{}, &error));
        const QString missing = QStringLiteral("The serial port support could not be loaded (");
        if (there)
            QVERIFY2(!error.startsWith(missing), qPrintable(error));
        else
            QVERIFY2(error.startsWith(missing) && error.contains(QStringLiteral("lumora_qtserial")),
                     qPrintable(error));
        // Nothing written, nothing read, and closing a line that never opened is harmless.
        QVERIFY(!line->write('\x04', &error));
        QVERIFY(line->read(1, 10).isEmpty());
        line->close();
    }

    void thePortListIsEmptyWithoutItsSupport()
    {
        if (qEnvironmentVariable("LUMORA_MODULE_THERE") == QStringLiteral("1"))
            QSKIP("the machine's own ports are listed");
        QVERIFY(QtSerialPortList().availablePorts().isEmpty());
    }
};

QTEST_GUILESS_MAIN(SerialModuleTest)
#include "tst_serialmodule.moc"
