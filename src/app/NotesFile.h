#pragma once

#include <QString>

struct Services;

// The notes file that the directory screen's NOTES opens, in the start-up folder.
namespace NotesFile {

QString name();

// Gives a start-up folder without the notes file a copy of the installed one, so that NOTES
// works in any folder an installed program is started from; a file of that name already
// there is never replaced. True when the folder holds the file afterwards.
bool provide(const Services& services);

} // namespace NotesFile
