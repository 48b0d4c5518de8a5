#include "platform/TextEditor.h"

#include "platform/TextIO.h"

#include <QFileInfo>
#include <QObject>
#include <QProcess>

#include <vector>

static QString shownLine(const QByteArray& line)
{
    return shortQuote(QString::fromLocal8Bit(line).trimmed());
}

void LauncherOutput::add(const QByteArray& piece)
{
    m_pending += piece;
    qsizetype start = 0;
    for (qsizetype end = m_pending.indexOf('\n'); end >= 0;
         start = end + 1, end = m_pending.indexOf('\n', start)) {
        const QString line = shownLine(m_pending.mid(start, end - start));
        if (!line.isEmpty())
            m_last = line;
    }
    m_pending.remove(0, start);
    if (m_pending.size() > 2 * Held)
        m_pending = m_pending.left(Held) + m_pending.right(Held);
}

QString LauncherOutput::lastLine() const
{
    const QString open = shownLine(m_pending);
    return open.isEmpty() ? m_last : open;
}

// The launchers still running, so that one that ends without having found an editor can
// still be told. A launcher that found one may run as long as the editor does.
class EditorProcesses
{
public:
    ~EditorProcesses()
    {
        // Ending the program ends only the launchers; an editor they started stays open.
        for (QProcess* p : m_running) {
            QObject::disconnect(p, nullptr, nullptr, nullptr);
            delete p;
        }
    }

    bool start(const QString& program, const QString& path)
    {
        auto* process = new QProcess;
        process->setProgram(program);
        process->setArguments({path});
        process->setProcessChannelMode(QProcess::MergedChannels);
        // Only the last line the launcher printed is kept: it names what it missed.
        auto output = std::make_shared<LauncherOutput>();
        QObject::connect(process, &QProcess::readyReadStandardOutput, process,
                         [process, output] { output->add(process->readAllStandardOutput()); });
        QObject::connect(
            process, &QProcess::finished, process,
            [this, process, path, program, output](int code, QProcess::ExitStatus status) {
                forget(process);
                if ((status != QProcess::NormalExit || code != 0) && m_failure)
                    m_failure(path, reason(program, path, code, output->lastLine()));
            });
        process->start();
        if (!process->waitForStarted()) {
            delete process;
            return false;
        }
        m_running.push_back(process);
        return true;
    }

    TextEditorLauncher::LateFailure m_failure;

private:
    void forget(QProcess* process)
    {
        std::erase(m_running, process);
        process->deleteLater();
    }

    static QString reason(const QString& program, const QString& path, int code,
                          const QString& lastLine)
    {
        QString why = QStringLiteral("No text editor could be started for ") + path +
                      QStringLiteral(": ") + program + QStringLiteral(" ended with code ") +
                      QString::number(code);
        if (!lastLine.isEmpty())
            why += QStringLiteral(" (") + lastLine + QStringLiteral(")");
        why += QStringLiteral(". Install a text editor such as mousepad and make it the one for "
                              "text files (xdg-mime default mousepad.desktop text/plain), then "
                              "try again.");
        return why;
    }

    std::vector<QProcess*> m_running;
};

SystemTextEditor::SystemTextEditor() : m_processes(std::make_unique<EditorProcesses>()) {}

SystemTextEditor::~SystemTextEditor() = default;

void SystemTextEditor::setLateFailure(LateFailure failure)
{
    m_processes->m_failure = std::move(failure);
}

bool SystemTextEditor::open(const QString& path, QString* errorText)
{
    if (!QFileInfo::exists(path)) {
        if (errorText)
            *errorText = QStringLiteral("File not found: ") + path;
        return false;
    }
#if defined(Q_OS_WIN)
    if (QProcess::startDetached(QStringLiteral("notepad.exe"), {path}))
        return true;
#elif defined(Q_OS_LINUX)
    // The desktop's own handler would start xdg-open too, but without a word when it then
    // finds no editor; started here, its exit code is heard.
    if (m_processes->start(QStringLiteral("xdg-open"), path))
        return true;
#elif defined(Q_OS_MACOS)
    // The desktop's text editor, as the Finder would open a text file.
    if (QProcess::startDetached(QStringLiteral("open"), {QStringLiteral("-t"), path}))
        return true;
#else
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
