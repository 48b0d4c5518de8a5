/*
 * Runs the chain simulator as a child process and turns its standard output, one JSON object per
 * line, into a growing list of records that tests wait on. start() comes first: it launches the
 * process, waits for its first record and writes the port map. The queries drain the pipe through
 * readOutput() before they look at the list, and two cursors into it, m_taken and m_closesSeen,
 * keep earlier results from being reported again. The waits poll in short slices and process Qt
 * events between them, so the program in the same process keeps running.
 */
#include "support/ChainSimFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

ChainSim::~ChainSim()
{
    if (m_proc.state() != QProcess::NotRunning) {
        m_proc.terminate();
        // An orderly exit gets 3 seconds before the kill; the second wait then collects the killed
        // process, and returns at once if it has already ended.
        if (!m_proc.waitForFinished(3000))
            m_proc.kill();
        m_proc.waitForFinished(1000);
    }
}

bool ChainSim::start(const QString& folder, const QStringList& options, const QString& mapLine)
{
    m_link = folder + QStringLiteral("/chain-pty");
    m_proc.setProgram(QStringLiteral(LUMORA_CHAIN_SIM));
    m_proc.setArguments(QStringList{QStringLiteral("--link"), m_link} + options);
    m_proc.setProcessChannelMode(QProcess::SeparateChannels);
    m_proc.start();
    if (!m_proc.waitForStarted(5000)) {
        m_error = QStringLiteral("chain-sim did not start: ") + m_proc.errorString();
        return false;
    }
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        const auto& r = records();
        if (!r.isEmpty() && r.first().value(QStringLiteral("event")) == QLatin1String("ready"))
            break;
        // A simulator that exits early, say on a bad option, ends the wait without using up the 5
        // seconds.
        if (m_proc.state() == QProcess::NotRunning)
            break;
        m_proc.waitForReadyRead(50);
    }
    // The loop ends alike on the ready record, an exit or the timeout, so the outcome is judged
    // here, by a record having come and the link being in place.
    if (m_records.isEmpty() || !QFileInfo(m_link).isSymLink()) {
        m_error = QStringLiteral("chain-sim gave no line: ") +
                  QString::fromLocal8Bit(m_proc.readAllStandardError());
        return false;
    }
    QFile map(folder + QStringLiteral("/LumoraPorts.sys"));
    if (!map.open(QIODevice::WriteOnly)) {
        m_error = map.errorString();
        return false;
    }
    // With the default mapLine and the folder /tmp/a this writes "COM1=/tmp/a/chain-pty" and a CR
    // LF.
    map.write(mapLine.arg(m_link).toLocal8Bit() + "\r\n");
    return true;
}

void ChainSim::readOutput()
{
    // A read can end in the middle of a line, so the unfinished tail stays in m_partial until its
    // newline arrives. Complete lines that are not JSON objects are dropped.
    m_partial += m_proc.readAllStandardOutput();
    qsizetype nl;
    while ((nl = m_partial.indexOf('\n')) >= 0) {
        const QByteArray line = m_partial.left(nl);
        m_partial.remove(0, nl + 1);
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        if (doc.isObject())
            m_records.append(doc.object());
    }
}

const QList<QJsonObject>& ChainSim::records()
{
    readOutput();
    return m_records;
}

QList<QJsonObject> ChainSim::takeDecoded()
{
    readOutput();
    QList<QJsonObject> out;
    // The cursor also passes records of other kinds: for ready, command, line, fault it returns
    // two records and leaves m_taken at 4.
    for (; m_taken < m_records.size(); ++m_taken) {
        const QString event = m_records[m_taken].value(QStringLiteral("event")).toString();
        if (event == QLatin1String("command") || event == QLatin1String("fault"))
            out.append(m_records[m_taken]);
    }
    return out;
}

QList<QJsonObject> ChainSim::waitDecoded(int count, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Counts the decoded records from m_taken on without moving it, so nothing is taken until the
    // wait is over.
    auto waiting = [&] {
        int n = 0;
        for (qsizetype i = m_taken; i < records().size(); ++i) {
            const QString event = m_records[i].value(QStringLiteral("event")).toString();
            n += event == QLatin1String("command") || event == QLatin1String("fault");
        }
        return n;
    };
    while (waiting() < count && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        m_proc.waitForReadyRead(20);
    }
    // After a timeout this returns what has come, which may be fewer than count.
    return takeDecoded();
}

QJsonObject ChainSim::state()
{
    const auto& r = records();
    return r.isEmpty() ? QJsonObject() : r.last().value(QStringLiteral("state")).toObject();
}

bool ChainSim::waitState(const std::function<bool(const QJsonObject&)>& holds, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // The predicate is tried before the deadline is checked, so it runs at least once even with a
    // timeout of 0.
    while (!holds(state())) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        m_proc.waitForReadyRead(20);
    }
    return true;
}

bool ChainSim::waitLineClosed(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const auto& r = records();
        // Only the newest line record counts, so a close followed by a reopening keeps waiting.
        // With m_closesSeen at 3, an open at index 3 and a close at 5, lastLine is 5 and the next
        // call begins at 6. A record without "open" is taken as open.
        qsizetype lastLine = -1;
        for (qsizetype i = m_closesSeen; i < r.size(); ++i)
            if (r[i].value(QStringLiteral("event")) == QLatin1String("line"))
                lastLine = i;
        if (lastLine >= 0 && !r[lastLine].value(QStringLiteral("open")).toBool(true)) {
            m_closesSeen = lastLine + 1;
            return true;
        }
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        m_proc.waitForReadyRead(20);
    }
}

QString ChainSim::summary(const QJsonObject& record)
{
    if (record.value(QStringLiteral("event")) == QLatin1String("fault"))
        return QStringLiteral("fault:") + record.value(QStringLiteral("fault")).toString();
    return record.value(QStringLiteral("name")).toString();
}

QList<int> ChainSim::bytes(const QJsonObject& record)
{
    QList<int> out;
    for (const QJsonValue& v : record.value(QStringLiteral("bytes")).toArray())
        out.append(v.toInt());
    return out;
}

ChainSimFixture::ChainSimFixture()
{
    // Must be set before start(), because the base picks its serial factory while building the
    // program.
    serialFactory = &line;
}

ChainSimFixture::~ChainSimFixture()
{
    // The program holds the line factory, which goes before the base's members.
    app.reset();
}

bool ChainSimFixture::start(const QStringList& simOptions)
{
    // The simulator goes first, as it writes LumoraPorts.sys into the folder the program starts
    // in; if it fails, the program is not built.
    return chain.start(folder(), simOptions) && LumoraFixture::start();
}
