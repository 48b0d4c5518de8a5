/*
 * Shows a folder as an indented list: its ancestors from the root down, the folder itself as the
 * current row, then its sub-folders. setPath reads the sub-folders itself and showFolder is given
 * them, but both fill the list through showChain and then showSubfolders. That order matters,
 * because the second takes its indent and parent path from what the first left. Choosing a row
 * only emits folderChosen; the list does not move there by itself.
 */
#include "files/FolderList.h"

#include "files/DirScreenNames.h"
#include "files/FolderEntries.h"
#include "files/PlainRows.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

static constexpr int PathRole = Qt::UserRole;

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    setObjectName(DirScreenNames::Folders);
    setItemDelegate(new PlainRows(this));
    setAccessibleName(QStringLiteral("Folders"));
    connect(this, &QListWidget::itemDoubleClicked, this, &FolderList::choose);
}

void FolderList::setPath(const QString& folder)
{
    showChain(folder);
    int unreadable = 0;
    const QStringList subfolders = subfolderNames(folder, &unreadable);
    showSubfolders(subfolders, unreadable);
}

void FolderList::showChain(const QString& folder)
{
    m_path = folder;
    clear();
    // The chain of folders that leads here, root first, each one step further in.
    QStringList chain;
    // Each pass puts the parent in front until a path is its own parent: /home/docs gives /,
    // /home, /home/docs.
    QString probe = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    for (;;) {
        chain.prepend(probe);
        const QString parent = QFileInfo(probe).path();
        if (parent == probe || probe.isEmpty())
            break;
        probe = parent;
    }
    int depth = 0;
    for (const QString& p : chain) {
        const QString name = QFileInfo(p).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') +
                                         (name.isEmpty() ? Paths::native(p) : name));
        item->setData(PathRole, Paths::native(p));
        addItem(item);
        ++depth;
    }
    // Done before the sub-folders are added, while the last row is still the folder itself.
    setCurrentRow(count() - 1);
}

void FolderList::showFolder(const QString& folder, const QStringList& subfolders, int unreadable)
{
    showChain(folder);
    showSubfolders(subfolders, unreadable);
}

void FolderList::showSubfolders(const QStringList& subfolders, int unreadable)
{
    // Below the chain, one step further in.
    const QString indent(2 * count(), u' ');
    // The indent was taken before this loop adds rows: under a chain of three it is six spaces for
    // each name.
    for (const QString& name : subfolders) {
        auto* item = new QListWidgetItem(indent + name);
        item->setData(PathRole, Paths::join(m_path, name));
        addItem(item);
    }
    // The new count is stored before the signal, so a receiver that calls unreadableNames() sees
    // it.
    if (unreadable != m_unreadable) {
        m_unreadable = unreadable;
        emit unreadableNamesChanged(unreadable);
    }
}

void FolderList::keyPressEvent(QKeyEvent* event)
{
    // Enter here opens the folder; it must not reach the screen's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        choose(currentItem());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void FolderList::choose(QListWidgetItem* item)
{
    // Enter in a list without a current row arrives here with null.
    if (!item)
        return;
    emit folderChosen(item->data(PathRole).toString());
}
