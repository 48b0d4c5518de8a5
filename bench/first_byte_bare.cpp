// The yardstick of lumora-send's start: a Qt Core program that opens the port with Qt Serial
// Port and writes one byte, then waits for its reply, as lumora-send's first command does.
// Usage: bench_first_byte_bare DEVICE
#include <QCoreApplication>
#include <QSerialPort>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 1;
    QSerialPort port(QString::fromLocal8Bit(argv[1]));
    port.setBaudRate(9600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    if (!port.open(QIODevice::ReadWrite))
        return 2;
    port.write("\x14", 1);
    port.waitForBytesWritten(500);
    port.waitForReadyRead(500);
    return 0;
}
