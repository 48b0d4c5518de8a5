#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// lumora-send run as a user's script runs it: its own process, in `folder`, with no display
// of any kind in its environment.
struct SendRun
{
    int status = -1;
    QByteArray out;
    QString err;
    bool crashed = false;

    // The error lines lumora-send printed.
    QStringList errLines() const { return err.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

inline QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    return env;
}

inline SendRun runLumoraSend(const QStringList& args, const QString& folder, int timeoutMs = 30000)
{
    QProcess p;
    p.setProgram(QStringLiteral(LUMORA_SEND));
    p.setArguments(args);
    p.setWorkingDirectory(folder);
    p.setProcessEnvironment(withoutDisplay());
    p.start();
    SendRun run;
    if (!p.waitForStarted(5000))
        return run;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
    }
    run.crashed = p.exitStatus() != QProcess::NormalExit;
    run.status = run.crashed ? -1 : p.exitCode();
    run.out = p.readAllStandardOutput();
    run.err = QString::fromLocal8Bit(p.readAllStandardError());
    return run;
}
