#include "platform/RawNames.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <memory>
#endif

namespace RawNames {

bool decodes(const QByteArray& raw)
{
    for (char c : raw)
        if (static_cast<unsigned char>(c) >= 0x80)
            return QFile::encodeName(QFile::decodeName(raw)) == raw;
    return true; // plain ASCII, the usual case, needs no decoding to tell
}

bool decode(const QByteArray& raw, QString* name)
{
    for (char c : raw)
        if (static_cast<unsigned char>(c) >= 0x80) {
            *name = QFile::decodeName(raw);
            return QFile::encodeName(*name) == raw;
        }
    *name = QString::fromLatin1(raw); // plain ASCII reads the same in every encoding we meet
    return true;
}

// The length of the valid UTF-8 sequence at i, or 0 when the byte there begins none.
static int utf8SequenceAt(const QByteArray& raw, qsizetype i)
{
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(raw.at(k)); };
    const unsigned char b = byte(i);
    int len = 0;
    unsigned min = 0;
    unsigned cp = 0;
    if (b < 0x80)
        return 1;
    if ((b & 0xE0) == 0xC0) {
        len = 2, min = 0x80, cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3, min = 0x800, cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        len = 4, min = 0x10000, cp = b & 0x07;
    } else {
        return 0;
    }
    if (i + len > raw.size())
        return 0;
    for (int k = 1; k < len; ++k) {
        const unsigned char c = byte(i + k);
        if ((c & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

QString shown(const QByteArray& raw)
{
    if (decodes(raw))
        return QFile::decodeName(raw);
    QString out;
    for (qsizetype i = 0; i < raw.size();) {
        const int len = utf8SequenceAt(raw, i);
        if (len > 0) {
            out += QString::fromUtf8(raw.mid(i, len));
            i += len;
        } else {
            out += QString::asprintf("\\x%02X", unsigned(static_cast<unsigned char>(raw.at(i))));
            ++i;
        }
    }
    return out;
}

#ifdef Q_OS_UNIX
// The kind of a directory entry: from its type where the folder's entry gives one, asking the
// file system only for links (the kind of what they lead to) and entries of unknown type.
// False for anything but a file or a folder.
static bool kindOf(const QByteArray& path, const dirent* e, const QByteArray& name, Kind* kind)
{
    if (e->d_type == DT_REG || e->d_type == DT_DIR) {
        *kind = e->d_type == DT_REG ? Kind::File : Kind::Folder;
        return true;
    }
    if (e->d_type != DT_LNK && e->d_type != DT_UNKNOWN)
        return false;
    struct stat st
    {
    };
    const QByteArray full = path + '/' + name;
    if (::stat(full.constData(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)))
        return false;
    *kind = S_ISREG(st.st_mode) ? Kind::File : Kind::Folder;
    return true;
}

// Every non-hidden entry of the folder whose name passes `named` (all when it is empty), with
// the entry; nothing when the folder cannot be read.
static void forEachVisible(const QString& folder,
                           const std::function<void(const QByteArray& path, const dirent* e,
                                                    const QByteArray& name)>& each,
                           const std::function<bool(const QByteArray&)>& named = {})
{
    const QByteArray path = QFile::encodeName(folder);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(path.constData()), ::closedir);
    if (!dir)
        return;
    while (const dirent* e = ::readdir(dir.get())) {
        if (e->d_name[0] == '.')
            continue;
        const QByteArray name =
            QByteArray::fromRawData(e->d_name, qsizetype(std::strlen(e->d_name)));
        if (named && !named(name))
            continue;
        each(path, e, name);
    }
}
#endif

void forEachEntry(const QString& folder, Kind kind,
                  const std::function<void(const QByteArray&)>& each,
                  const std::function<bool(const QByteArray&)>& named)
{
#ifdef Q_OS_UNIX
    forEachVisible(
        folder,
        [&](const QByteArray& path, const dirent* e, const QByteArray& name) {
            Kind k{};
            if (kindOf(path, e, name, &k) && k == kind)
                each(name);
        },
        named);
#else
    Q_UNUSED(folder);
    Q_UNUSED(kind);
    Q_UNUSED(each);
    Q_UNUSED(named);
#endif
}

void forEachEntry(const QString& folder, const std::function<void(const QByteArray&, Kind)>& each)
{
#ifdef Q_OS_UNIX
    forEachVisible(folder, [&](const QByteArray& path, const dirent* e, const QByteArray& name) {
        Kind k{};
        if (kindOf(path, e, name, &k))
            each(name, k);
    });
#else
    Q_UNUSED(folder);
    Q_UNUSED(each);
#endif
}

static int undecodable(const QString& folder, Kind kind,
                       const std::function<bool(const QString&)>& counts)
{
    // Names are UTF-16 outside Unix and always decode: nothing is counted there.
    int n = 0;
    forEachEntry(
        folder, kind,
        [&](const QByteArray& name) {
            if (!counts || counts(QString::fromUtf8(name)))
                ++n;
        },
        [](const QByteArray& name) { return !decodes(name); });
    return n;
}

int undecodableFiles(const QString& folder, const std::function<bool(const QString&)>& counts)
{
    return undecodable(folder, Kind::File, counts);
}

int undecodableFolders(const QString& folder)
{
    return undecodable(folder, Kind::Folder, {});
}

QByteArray currentFolder()
{
#ifdef Q_OS_UNIX
    char buf[PATH_MAX];
    if (::getcwd(buf, sizeof buf))
        return QByteArray(buf);
#endif
    return QByteArray();
}

} // namespace RawNames
