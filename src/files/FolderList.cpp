#include "files/FolderList.h"

#include "files/FileNames.h"
#include "platform/Paths.h"
#include "platform/RawNames.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

#include <algorithm>

static constexpr int PathRole = Qt::UserRole;

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("Dir1"));
    setAccessibleName(QStringLiteral("Folders"));
    connect(this, &QListWidget::itemDoubleClicked, this, &FolderList::choose);
}

void FolderList::setPath(const QString& folder)
{
    m_path = folder;
    clear();

    // The chain of folders that leads here, root first, each one step further in.
    QStringList chain;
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
    setCurrentRow(count() - 1);

    // Only what opens as a folder: QDir lets a link to a device (a simulator's
    // pseudo-terminal) through its folder filter, and double-clicking one fails.
    QStringList subfolders;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries)
        if (entry.isDir())
            subfolders << entry.fileName();
    std::sort(subfolders.begin(), subfolders.end(),
              [](const QString& a, const QString& b) { return FileNames::naturalLess(a, b); });
    for (const QString& name : subfolders) {
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + name);
        item->setData(PathRole, Paths::join(folder, name));
        addItem(item);
    }
    // QDir leaves out names that are not valid text; the screen says how many.
    const int unreadable = RawNames::undecodableFolders(folder);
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
    if (!item)
        return;
    emit folderChosen(item->data(PathRole).toString());
}
