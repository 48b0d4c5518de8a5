#pragma once

#include <QString>

// Starts the system text editor on one file and returns at once; the path is one argument,
// never passed through a shell.
class TextEditorLauncher
{
public:
    virtual ~TextEditorLauncher() = default;
    // False, with the platform's reason in errorText, when no editor could be started.
    virtual bool open(const QString& path, QString* errorText) = 0;
};

// notepad.exe on Windows; elsewhere the desktop's handler for text files, then xdg-open.
class SystemTextEditor : public TextEditorLauncher
{
public:
    bool open(const QString& path, QString* errorText) override;
};
