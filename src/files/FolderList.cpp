#include "files/FolderList.h"

#include "files/FileNames.h"
#include "platform/Paths.h"
#include "platform/RawNames.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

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

    // Only what opens as a folder (a link to a device, a simulator's pseudo-terminal, is no
    // folder), in one pass over the entries, whose type saves asking about each; names that
    // are not valid text cannot be listed, and the screen says how many.
    QStringList subfolders;
    int unreadable = 0;
#ifdef Q_OS_UNIX
    RawNames::forEachEntry(folder, RawNames::Kind::Folder, [&](const QByteArray& raw) {
        QString name;
        if (RawNames::decode(raw, &name))
            subfolders.append(std::move(name));
        else
            ++unreadable;
    });
#else
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries)
        if (entry.isDir())
            subfolders << entry.fileName();
#endif
    FileNames::sortNatural(subfolders);
    for (const QString& name : subfolders) {
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + name);
        item->setData(PathRole, Paths::join(folder, name));
        addItem(item);
    }
    if (unreadable != m_unreadable) {
        m_unreadable = unreadable;
        emit unreadableNamesChanged(unreadable);
    }
    // Laid out now, so that the window is painted once with the scroll bars it needs.
    if (isVisible())
        executeDelayedItemsLayout();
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
