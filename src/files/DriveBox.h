#pragma once

#include <QComboBox>

class DriveList;

// The drive list Drive1: the drive roots of the machine. Setting the drive from code does
// not signal; a choice by the user emits driveChosen with the root chosen.
class DriveBox : public QComboBox
{
    Q_OBJECT
public:
    DriveBox(DriveList& drives, QWidget* parent = nullptr);

    QString drive() const { return m_drive; }
    // Shows the root, adding it to the list when the drive list did not offer it.
    void setDrive(const QString& root);
    // Reads the drive roots again (a medium may have come or gone).
    void reloadRoots();

    void showPopup() override;

signals:
    void driveChosen(const QString& root);

private:
    void chosen(int index);

    DriveList& m_drives;
    QString m_drive;
};
