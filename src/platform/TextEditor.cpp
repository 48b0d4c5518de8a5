#include "platform/TextEditor.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

bool SystemTextEditor::open(const QString& path, QString* errorText)
{
    if (!QFileInfo::exists(path)) {
        if (errorText)
            *errorText = QStringLiteral("File not found: ") + path;
        return false;
    }
#ifdef Q_OS_WIN
    if (QProcess::startDetached(QStringLiteral("notepad.exe"), {path}))
        return true;
#else
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    if (QProcess::startDetached(QStringLiteral("xdg-open"), {path}))
        return true;
#endif
    if (errorText) {
        *errorText = QStringLiteral("No text editor could be started for ") + path;
#if defined(Q_OS_LINUX)
        // Outside a desktop session xdg-open is what finds the editor, and a bare system
        // lacks it; say what to install rather than leave the user guessing.
        *errorText += QStringLiteral(". Install the package xdg-utils, and a text editor "
                                     "such as mousepad, then try again.");
#endif
    }
    return false;
}
