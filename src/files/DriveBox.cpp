#include "files/DriveBox.h"

#include "files/DirScreenNames.h"
#include "widgets/Controls.h"
#include "platform/Drives.h"

DriveBox::DriveBox(DriveList& drives, QWidget* parent) : QComboBox(parent), m_drives(drives)
{
    setObjectName(DirScreenNames::Drives);
    Controls::nameByRole(this, QStringLiteral("Drive"));
    reloadRoots();
    connect(this, &QComboBox::activated, this, &DriveBox::chosen);
}

void DriveBox::reloadRoots()
{
    const QSignalBlocker block(this);
    clear();
    addItems(m_drives.roots());
    if (!m_drive.isEmpty() && findText(m_drive) < 0)
        addItem(m_drive);
    setCurrentIndex(findText(m_drive));
}

void DriveBox::setDrive(const QString& root)
{
    const QSignalBlocker block(this);
    m_drive = root;
    if (findText(root) < 0)
        addItem(root);
    setCurrentIndex(findText(root));
}

void DriveBox::showPopup()
{
    reloadRoots();
    QComboBox::showPopup();
}

void DriveBox::chosen(int index)
{
    const QString root = itemText(index);
    if (root.isEmpty() || root == m_drive)
        return;
    emit driveChosen(root);
}
