#include "protocol/QtSerialBackend.h"
#include "protocol/SerialPortList.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

// The module holding the real serial line and port list (lumora_qtserial), loaded once, the
// first time either is needed. Its place: the installed program's module folder, or, for a
// program run from the build folder, the build's.
class SerialModule
{
public:
    static SerialModule& instance()
    {
        static SerialModule module;
        return module;
    }

    QFunctionPointer entry(const char* name)
    {
        return m_library.isLoaded() ? m_library.resolve(name) : nullptr;
    }
    const QString& problem() const { return m_problem; }

private:
    SerialModule()
    {
        const QString program = QCoreApplication::applicationDirPath();
        QStringList folders{QDir(program).filePath(QStringLiteral(LUMORA_MODULES_FROM_PROGRAM))};
        const QString build = QDir::cleanPath(QStringLiteral(LUMORA_BUILD_FOLDER));
        if (QDir::cleanPath(program).startsWith(build + u'/') || QDir::cleanPath(program) == build)
            folders.prepend(QStringLiteral(LUMORA_BUILD_MODULES));
        for (const QString& folder : std::as_const(folders)) {
            m_library.setFileName(QDir(folder).filePath(QStringLiteral("lumora_qtserial")));
            if (m_library.load())
                return;
            m_problem = m_library.errorString();
        }
    }

    QLibrary m_library;
    QString m_problem;
};

// A line that cannot open, when the module is missing: every command then reports the port
// as unavailable, with the reason.
class MissingBackend : public SerialBackend
{
public:
    explicit MissingBackend(QString problem) : m_problem(std::move(problem)) {}
    bool open(const QString&, const SerialLineSettings&, QString* error) override
    {
        if (error)
            *error =
                QStringLiteral("The serial port support could not be loaded (%1)").arg(m_problem);
        return false;
    }
    bool write(char, QString* error) override
    {
        if (error)
            *error = m_problem;
        return false;
    }
    QByteArray read(int, int) override { return {}; }
    void close() override {}

private:
    QString m_problem;
};

} // namespace

std::unique_ptr<SerialBackend> QtSerialBackendFactory::create()
{
    using Make = SerialBackend* (*)();
    SerialModule& module = SerialModule::instance();
    if (auto make = reinterpret_cast<Make>(module.entry("lumoraSerialBackend")))
        return std::unique_ptr<SerialBackend>(make());
    return std::make_unique<MissingBackend>(module.problem());
}

QList<SerialPortEntry> QtSerialPortList::availablePorts() const
{
    using List = void (*)(QList<SerialPortEntry>*);
    QList<SerialPortEntry> ports;
    if (auto list = reinterpret_cast<List>(SerialModule::instance().entry("lumoraSerialPorts")))
        list(&ports);
    return ports;
}
