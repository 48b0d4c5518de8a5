#include "app/Vantor.h"

QString vantorMessage(int errorNumber, const QString& actionText)
{
    // The test on the step's text wins over the number: every "Problem ..." step is one of
    // the start-up or drive steps, where a failure means the drive rather than the file.
    if (actionText.left(7).compare(QStringLiteral("PROBLEM"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Drive not ready or your disk is corrupted");
    switch (errorNumber) {
    case 6:
        return QStringLiteral("You appear to have found an excessively large number");
    case 48:
        return QStringLiteral("The text editor could not be started. Check that a text editor "
                              "is installed and can be run, then try again.");
    case 68:
    case 71:
        return QStringLiteral("Drive not ready");
    case 53:
        return QStringLiteral("File not found at stated location");
    case 57:
        return QStringLiteral("There may be something wrong with your disk");
    case 70:
    case 75:
        return QStringLiteral("Are you trying to write to a Read-Only disk?");
    case 76:
        return QStringLiteral(
            "File Path not found. If you are in Directory and the filter is On, click it Off");
    default:
        return QString();
    }
}
