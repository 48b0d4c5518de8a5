#pragma once

#include <QByteArray>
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

// The launcher's output as it comes, in pieces of any size: its last line that is not blank,
// trimmed and cut to a short quote, for the report that names what the launcher missed. A
// line split between two pieces is still one line; a line without end is held at its first
// and last few thousand bytes, which is all that its short quote shows.
class LauncherOutput
{
public:
    void add(const QByteArray& piece);
    QString lastLine() const;

private:
    static constexpr qsizetype Held = 4096;
    QByteArray m_pending; // the line not yet ended
    QString m_last;       // the last ended line that was not blank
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
