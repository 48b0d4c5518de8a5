#pragma once

#include "protocol/SerialPortList.h"

#include <QMap>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
struct AppState;
struct Services;

// The serial ports of this machine, and which of them COM1 and COM2 open: the user picks
// them here instead of editing "LumoraPorts.sys" by hand. Save writes the map file whole
// (a temporary file renamed over the old one), in the form the serial component reads.
class PortsWindow : public QWidget
{
    Q_OBJECT
public:
    PortsWindow(AppState& state, Services& services, const SerialPortList& ports,
                QWidget* parent = nullptr);

    // Lists the ports again, reads the map file and shows the window in front. A map file
    // that cannot be read or understood is reported on the error screen and left as it is
    // until the user saves.
    void open();
    // Writes the map file from the two choices (and any other ports' lines it held).
    // False, reported on the error screen, when the file cannot be written.
    bool save();

    QTableWidget* table() const { return m_table; }
    // The choice for COM1 (n = 1) or COM2 (n = 2); an entry's data is the device, empty
    // for the platform's own port.
    QComboBox* choice(int n) const { return n == 1 ? m_com1 : m_com2; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* refreshButton() const { return m_refresh; }
    QLabel* note() const { return m_note; }

private:
    void fillTable(const QList<SerialPortEntry>& ports);
    void fillChoice(QComboBox* box, int comPort, const QList<SerialPortEntry>& ports);
    QString mapPath() const;

    AppState& m_state;
    Services& m_services;
    const SerialPortList& m_ports;
    QTableWidget* m_table;
    QComboBox* m_com1;
    QComboBox* m_com2;
    QPushButton* m_save;
    QPushButton* m_refresh;
    bool m_placed = false;
    QPushButton* m_close;
    QLabel* m_note;
    // What the map file held when it was read; ports other than 1 and 2 are written back.
    QMap<int, QString> m_map;
};
