#pragma once

#include <QByteArray>
#include <QString>

class Dialogs;

// Whether a file about to be loaded into an editor, or sent by lumora-send, looks like a
// message file. Message files are small: the chain takes at most 126 bytes of message, and
// the largest file that any of the editors writes is about 2 KB. A file far larger, or one
// that holds bytes that no message holds, is most likely something else, and loading it
// would make the editor slow or fill it with rubbish; the user is asked first (lumora-send
// refuses it unless forced).
namespace MessageFileCheck {

// Files larger than this are far larger than any message file.
constexpr qint64 MostBytes = 64 * 1024;

// Where a file first holds a byte that no message file holds: a control code other than TAB,
// CR and LF. Line and column from 1, lines ended as the readers end them; line 0 when there
// is none.
struct Foreign
{
    int line = 0;
    int column = 0;
    int code = 0;
};
Foreign firstForeign(const QByteArray& bytes);

// The question asked before loading a file of this size; empty when the size is usual.
QString sizeQuestion(const QString& path, qint64 size);
// The question asked before loading lines that hold a foreign byte; empty when none do.
QString contentQuestion(const QString& path, const Foreign& foreign);

// Asks the question (exclamation icon, Yes and No) after a beep; true when the user answers
// Yes. An empty question asks nothing and returns true.
bool confirm(Dialogs& dialogs, const QString& question);

// Before a Reload File: asks about a file that is too large, else about one that holds a
// foreign byte; true when the file may be loaded (also when it cannot be read: the reload
// then reports that itself).
bool confirmLoad(Dialogs& dialogs, const QString& path);

} // namespace MessageFileCheck
