#include "files/FileList.h"

#include "files/DirScreenNames.h"
#include "files/FileNames.h"
#include "files/FolderEntries.h"
#include "files/PlainRows.h"
#include "platform/RawNames.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

QStringList matchingFiles(const QString& folder, const QString& pattern, int* undecodable)
{
    QStringList names;
    int unreadable = 0;
#ifdef Q_OS_UNIX
    // One pass over the folder's files (no hidden ones, no devices, sockets or broken links):
    // the names that match, and the count of those whose names are not valid text (listed
    // they could not be, but the user is told).
    RawNames::forEachEntry(folder, RawNames::Kind::File, [&](const QByteArray& raw) {
        QString name;
        if (!RawNames::decode(raw, &name)) {
            if (FileNames::wildcardMatch(pattern, QString::fromUtf8(raw)))
                ++unreadable;
            return;
        }
        if (FileNames::wildcardMatch(pattern, name))
            names.append(std::move(name));
    });
#else
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (FileNames::wildcardMatch(pattern, name))
            names.append(name);
    }
#endif
    FileNames::sortNatural(names);
    if (undecodable)
        *undecodable = unreadable;
    return names;
}

FileList::FileList(QWidget* parent) : QListWidget(parent)
{
    // Every row has one size, so a large folder is laid out without asking each item for
    // its size; fitItemSize makes that size hold the widest name.
    setUniformItemSizes(true);
    setItemDelegate(new PlainRows(this));
    setObjectName(DirScreenNames::Files);
    setAccessibleName(QStringLiteral("Message files"));
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit fileClicked(item->text()); });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit fileDoubleClicked(item->text()); });
}

void FileList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Taken here, so it does not reach the screen's default button (Make File).
        event->accept();
        if (QListWidgetItem* item = currentItem())
            emit fileDoubleClicked(item->text());
        return;
    }
    QListWidgetItem* before = currentItem();
    QListWidget::keyPressEvent(event);
    QListWidgetItem* after = currentItem();
    if (after && after != before)
        emit fileClicked(after->text());
}

bool listFiles(const QString& folder, const QString& pattern, QStringList* names, int* undecodable,
               AppError* error)
{
    names->clear();
    *undecodable = 0;
    if (!canListFolder(folder, error))
        return false;
    // Names that are not valid text cannot be listed; they are counted, so the user learns
    // that the list is not the whole folder.
    *names = matchingFiles(folder, pattern, undecodable);
    return true;
}

bool FileList::refresh(AppError* error)
{
    QStringList names;
    int undecodable = 0;
    const bool listed = listFiles(m_folder, m_pattern, &names, &undecodable, error);
    showNames(names, undecodable);
    return listed;
}

void FileList::showNames(const QStringList& names, int unreadable)
{
    clear();
    addItems(names);
    fitItemSize(names);
    setUnreadable(unreadable);
}

void FileList::setUnreadable(int count)
{
    const bool changed = count != m_unreadable;
    m_unreadable = count;
    if (changed)
        emit unreadableNamesChanged(count);
}

QString unreadableNamesText(int files, int folders)
{
    const int total = std::max(files, 0) + std::max(folders, 0);
    if (total == 0)
        return QString();
    QStringList what;
    if (files > 0)
        what << (files == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(files));
    if (folders > 0)
        what << (folders == 1 ? QStringLiteral("1 folder")
                              : QStringLiteral("%1 folders").arg(folders));
    const bool one = total == 1;
    return what.join(QStringLiteral(" and ")) +
           (one ? QStringLiteral(" here is not listed: its name is not valid UTF-8 text, so it "
                                 "cannot be read. Rename it to use it.")
                : QStringLiteral(" here are not listed: their names are not valid UTF-8 text, so "
                                 "they cannot be read. Rename them to use them."));
}

// The index of the widest of the names in the font. A font that places text at its glyphs'
// advances, without shaping, gives a name of characters that need no shaping the width of
// its characters' advances added up: such names are compared by that sum, and only the widest
// of them is laid out. Other names, and every name in a font that shapes, are measured whole.
static qsizetype widestName(const QStringList& names, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const bool atAdvances = font.styleStrategy() & QFont::PreferNoShaping;
    // Latin, printable, no combining marks and no soft hyphen: nothing that shaping would change.
    const auto plain = [](char16_t u) {
        return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u < 0x300 && u != 0xAD);
    };
    std::array<qreal, 0x300> advance;
    advance.fill(-1);
    qsizetype widest = -1, widestPlain = -1;
    qreal widestWidth = -1, widestPlainWidth = -1;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names.at(i);
        bool summed = atAdvances;
        qreal sum = 0;
        for (qsizetype k = 0; summed && k < name.size(); ++k) {
            const QChar c = name.at(k);
            if (!plain(c.unicode())) {
                summed = false;
                break;
            }
            qreal& a = advance[c.unicode()];
            if (a < 0)
                a = metrics.horizontalAdvance(c);
            sum += a;
        }
        if (summed) {
            if (sum > widestPlainWidth) {
                widestPlainWidth = sum;
                widestPlain = i;
            }
            continue;
        }
        const qreal width = metrics.horizontalAdvance(name);
        if (width > widestWidth) {
            widestWidth = width;
            widest = i;
        }
    }
    if (widestPlain >= 0 && metrics.horizontalAdvance(names.at(widestPlain)) > widestWidth)
        widest = widestPlain;
    return widest;
}

void FileList::fitItemSize(const QStringList& names)
{
    if (names.isEmpty())
        return;
    const qsizetype widest = widestName(names, font());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QSize size = itemDelegate()->sizeHint(option, indexFromItem(item(int(widest))));
    // The list takes the uniform size from one of its items; each end carries the widest.
    item(0)->setSizeHint(size);
    item(count() - 1)->setSizeHint(size);
}

QStringList FileList::fileNames() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out.append(item(i)->text());
    return out;
}
