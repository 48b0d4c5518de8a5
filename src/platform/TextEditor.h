#pragma once

#include <QString>

#include <functional>
#include <memory>

// Starts the system text editor on one file and returns at once; the path is one argument,
// never passed through a shell.
class TextEditorLauncher
{
public:
    virtual ~TextEditorLauncher() = default;
    // False, with the platform's reason in errorText, when no editor could be started.
    virtual bool open(const QString& path, QString* errorText) = 0;
    // Where a launcher that started but found no editor afterwards tells it, with the path and
    // the reason; the call comes later, from the event loop. Launchers that always know at
    // once never call it.
    using LateFailure = std::function<void(const QString& path, const QString& why)>;
    virtual void setLateFailure(LateFailure) {}
};

class EditorProcesses;

// notepad.exe on Windows; elsewhere xdg-open (Linux) or the desktop's handler for text files.
// xdg-open starts at once whether or not it then finds an editor, and says only by its exit
// code that it found none: that is told through setLateFailure.
class SystemTextEditor : public TextEditorLauncher
{
public:
    SystemTextEditor();
    ~SystemTextEditor() override;
    bool open(const QString& path, QString* errorText) override;
    void setLateFailure(LateFailure failure) override;

private:
    std::unique_ptr<EditorProcesses> m_processes;
};
