/*
 * Lets the user pick which device COM1 and COM2 open and keeps the picks in a map file in the
 * startup folder. Opening lists the ports, reads the file into m_map and fills both choice boxes
 * from the two; Refresh takes the same path, so picks not yet saved give way to what the file
 * says. Saving lays the two picks over m_map and writes the result, which is why open() has to run
 * before save(). Failures are shown in the note and also passed to a ReportedStep.
 */
#include "link/PortsWindow.h"

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/ReportedStep.h"
#include "app/Services.h"
#include "link/PortsWindowNames.h"
#include "platform/FileErrors.h"
#include "platform/Paths.h"
#include "platform/PortNames.h"
#include "platform/TextIO.h"
#include "widgets/Controls.h"

#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Four hex digits padded with zeros, so 0x403 reads "0403". A port without an id gives an empty
// cell, while an id of 0 still shows as "0000".
QString usbId(const std::optional<quint16>& id)
{
    return id ? QStringLiteral("%1").arg(*id, 4, 16, QLatin1Char('0')) : QString();
}

} // namespace

// Only builds the controls; the table and both choices stay empty until open() fills them. The
// state, services and port list are held by reference, so they must outlive the window.
PortsWindow::PortsWindow(AppState& state, Services& services, const SerialPortList& ports,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), m_state(state), m_services(services), m_ports(ports)
{
    setObjectName(PortsWindowNames::Window);
    setWindowTitle(QStringLiteral("Lumora Serial Ports"));

    m_table = new QTableWidget(0, 6, this);
    m_table->setObjectName(PortsWindowNames::PortTable);
    m_table->setAccessibleName(QStringLiteral("Serial ports of this machine"));
    // fillTable() fills the columns by position, so a change of order here needs the same change
    // there.
    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("Device"), QStringLiteral("Description"), QStringLiteral("Manufacturer"),
         QStringLiteral("Serial number"), QStringLiteral("USB vendor"),
         QStringLiteral("USB product")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The arrows move between the rows; Tab goes on to the next control.
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    m_com1 = new QComboBox(this);
    m_com1->setObjectName(PortsWindowNames::Com1Device);
    Controls::nameByRole(m_com1, QStringLiteral("COM1 opens"));
    m_com2 = new QComboBox(this);
    m_com2->setObjectName(PortsWindowNames::Com2Device);
    Controls::nameByRole(m_com2, QStringLiteral("COM2 opens"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Com1 opens:"), m_com1);
    form->addRow(QStringLiteral("Com2 opens:"), m_com2);

    m_note = Controls::label(this, PortsWindowNames::Note, QString());
    m_note->setWordWrap(true);
    m_save = Controls::button(this, PortsWindowNames::Save, QStringLiteral("Save"), Rgb::Green);
    m_refresh =
        Controls::button(this, PortsWindowNames::Refresh, QStringLiteral("Refresh"), Rgb::Cyan);
    m_close = Controls::button(this, PortsWindowNames::Close, QStringLiteral("Close"));
    // The result can be dropped here because save() puts the outcome in the note itself.
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    connect(m_refresh, &QPushButton::clicked, this, &PortsWindow::open);
    // Closing only hides the window, so its place on the screen is kept for the next open().
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_refresh);
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addLayout(form);
    layout->addWidget(m_note);
    layout->addLayout(buttons);
    // Tab reads the buttons' row from left to right.
    setTabOrder(m_com2, m_refresh);
    setTabOrder(m_refresh, m_save);
    setTabOrder(m_save, m_close);
    resize(640, 320);
}

QString PortsWindow::mapPath() const
{
    return Paths::join(m_services.startupFolder, PortNames::MapFileName);
}

void PortsWindow::open()
{
    const QList<SerialPortEntry> ports = m_ports.availablePorts();
    fillTable(ports);

    // Emptied first, so entries from an earlier reading do not live on when the file has since
    // gone. A missing file is no error: both ports then show as not mapped.
    m_map.clear();
    QString problem;
    const QString path = mapPath();
    if (nameExists(path)) {
        QByteArray bytes;
        AppError error;
        ReportedStep step(m_state, m_services.errors, Paths::native(path));
        if (!readFileBytes(path, &bytes, &error)) {
            problem = error.description;
            step.failed(error);
        } else if (!PortNames::parseMap(PortNames::mapFileLines(bytes), &m_map, &problem)) {
            // The parser hands back only a text, so it is wrapped in an AppError to be reported
            // like a failed read.
            step.failed(AppError{ErrorNumber::BadFileName, problem});
        } else {
            step.done();
        }
    }
    // Has to follow the reading above, since fillChoice() looks up the mapped device in m_map.
    fillChoice(m_com1, 1, ports);
    fillChoice(m_com2, 2, ports);

    QString text =
        ports.isEmpty() ? QStringLiteral("No serial ports were found on this machine.") : QString();
    // Both messages can apply at once; the second then follows the first after a space.
    if (!problem.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) +
                QStringLiteral("%1 could not be read, so it is left as it is until you save: %2")
                    .arg(Paths::native(path), shortQuote(problem));
    Controls::setCaption(m_note, text);

    // Opened over the screen it came from; left where the user put it once it has been shown.
    const bool first = !m_placed;
    show();
    if (first) {
        // Centre over centre: with the parent's middle at (500, 400) and a window of 640 by 320,
        // whose own middle is (319, 159), the corner goes to (181, 241).
        if (QWidget* from = parentWidget())
            move(from->frameGeometry().center() - rect().center());
        m_placed = true;
    }
    // On Refresh the window is already visible and show() changes nothing, so it is brought to the
    // front separately.
    raise();
    activateWindow();
}

void PortsWindow::fillTable(const QList<SerialPortEntry>& ports)
{
    // A shorter list drops the surplus rows with their items; setItem() below hands each new item
    // to the table, which deletes the one it replaces.
    m_table->setRowCount(int(ports.size()));
    for (int r = 0; r < ports.size(); ++r) {
        const SerialPortEntry& p = ports.at(r);
        const QStringList cells{p.device,       p.description,     p.manufacturer,
                                p.serialNumber, usbId(p.vendorId), usbId(p.productId)};
        for (int c = 0; c < cells.size(); ++c)
            m_table->setItem(r, c, new QTableWidgetItem(PortNames::shownCell(cells.at(c))));
    }
}

void PortsWindow::fillChoice(QComboBox* box, int comPort, const QList<SerialPortEntry>& ports)
{
    // The first entry carries empty data, which save() reads as "no mapping". It becomes current
    // as soon as it is added, so the early return below leaves it selected.
    box->clear();
    box->addItem(QStringLiteral("%1 (not mapped)").arg(PortNames::platformName(comPort)),
                 QString());
    for (const SerialPortEntry& p : ports)
        box->addItem(PortNames::choiceText(p.device, p.description), p.device);
    const QString mapped = m_map.value(comPort);
    if (mapped.isEmpty())
        return;
    // Searched by data, because the visible text also carries the description.
    int at = box->findData(mapped);
    if (at < 0) {
        // A device the file names that is not on the list (unplugged, or a simulator's link)
        // stays choosable, so saving the other port does not drop it.
        box->addItem(
            QStringLiteral("%1 (in %2)").arg(PortNames::shownCell(mapped), PortNames::MapFileName),
            mapped);
        at = box->count() - 1;
    }
    box->setCurrentIndex(at);
}

bool PortsWindow::save()
{
    // Works on a copy, so a failed write leaves m_map as it was. If the file held ports 1 and 5
    // and the user unmaps COM1 and picks a device for COM2, the copy ends up with 2 and 5.
    QMap<int, QString> map = m_map;
    for (int n : {1, 2}) {
        const QString device = choice(n)->currentData().toString();
        if (device.isEmpty())
            map.remove(n);
        else
            map.insert(n, device);
    }
    const QString path = mapPath();
    ReportedStep step(m_state, m_services.errors, Paths::native(path));
    AppError error;
    bool ok = true;
    if (map.isEmpty()) {
        // Nothing mapped: the ports are the platform's own, which is what no file means.
        if (nameExists(path) && !QFile::remove(path)) {
            // QFile::remove() returns only a bool here, so the error text is made by hand.
            error = AppError{ErrorNumber::PathFileAccess,
                             QStringLiteral("%1 could not be removed").arg(Paths::native(path))};
            ok = false;
        }
    } else {
        ok = writeFileAtomic(path, PortNames::mapFileBytes(map), &error);
    }
    if (!ok) {
        Controls::setCaption(m_note, QStringLiteral("Not saved: ") + shortQuote(error.description));
        return step.failed(error);
    }
    step.done();
    // Taken over only after the disk step succeeded, so m_map keeps matching the file.
    m_map = map;
    QStringList said;
    for (int n : {1, 2})
        said << QStringLiteral("COM%1 opens %2")
                    .arg(n)
                    .arg(PortNames::shownCell(PortNames::deviceName(n, map)));
    // Both texts go in with one arg() call, so a "%2" inside the path is not mistaken for a place
    // marker.
    Controls::setCaption(m_note, QStringLiteral("Saved to %1: %2.")
                                     .arg(Paths::native(path), said.join(QStringLiteral(", "))));
    return true;
}
