/*
 * Puts a copy of the installed notes file into the start-up folder when that folder has none, and
 * tells whether the file is there afterwards.
 */
#include "app/NotesFile.h"

#include "app/Services.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>

namespace NotesFile {

QString name()
{
    return QStringLiteral("NotesLumoraDIR.TXT");
}

bool provide(const Services& services)
{
    const QString here = Paths::join(services.startupFolder, name());
    // exists() follows a link, so a dangling one counts as missing; it is left alone and gives
    // false.
    const QFileInfo info(here);
    if (info.exists() || info.isSymLink())
        return info.exists();
    if (services.installedFiles.isEmpty())
        return false;
    const QString installed = Paths::join(services.installedFiles, name());
    // QFile::copy refuses an existing target and fills a temporary file first.
    return QFileInfo(installed).isFile() && QFile::copy(installed, here);
}

} // namespace NotesFile
