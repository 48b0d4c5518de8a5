/*
 * A picture can arrive by file dialog, by a drop on the grid or by a paste, and each way ends in
 * openPicture, which either tells the user why it could not be read or opens a PicturePreview on
 * it. Files go through openFile first, while image data already in memory goes through
 * PictureFile::fromImage. Drops and the paste key are caught by an event filter on the grid.
 * Nothing here writes the grid's cells: the preview's applied signal leads to m_apply, which is
 * given the finished cells.
 */
#include "editor/PictureImport.h"

#include "editor/LedGrid.h"
#include "platform/Dialogs.h"
#include "widgets/Controls.h"

#include <QBuffer>
#include <QClipboard>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace {

// The first local file among the data's addresses, empty when there is none.
QString localFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    // Web addresses are passed over, and of several files only the first is taken.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

// Drag and drop events both ask this, so a drop is taken on the same terms as the drag before it.
// A file of any type counts; whether it can be read is found out in openFile.
bool holdsPicture(const QMimeData* data)
{
    return data && (data->hasImage() || !localFile(data).isEmpty());
}

} // namespace

PictureImport::PictureImport(Dialogs& dialogs, LedGrid& grid, TargetsOf targets, Apply apply,
                             QObject* parent)
    : QObject(parent), m_dialogs(dialogs), m_grid(grid), m_targets(std::move(targets)),
      m_apply(std::move(apply))
{
    m_grid.setAcceptDrops(true);
    // The grid and the dialogs are held by reference, so both must outlive this object.
    m_grid.installEventFilter(this);
}

QPushButton* PictureImport::makeButton(QWidget* parent)
{
    QPushButton* b = Controls::button(parent, QStringLiteral("ImportPicture"),
                                      QStringLiteral("Import Picture"), Rgb::Green);
    b->setToolTip(QStringLiteral("Brings a picture into the grid as lit and unlit cells; a "
                                 "picture can also be dropped on the grid or pasted into it"));
    connect(b, &QPushButton::clicked, this, &PictureImport::chooseFile);
    return b;
}

void PictureImport::chooseFile()
{
    const QString path = m_dialogs.chooseFile(QStringLiteral("Import Picture"), m_folder,
                                              PictureFile::dialogFilter());
    if (path.isEmpty())
        return;
    // Kept even when the file then cannot be read, so the next dialog opens in the same folder.
    m_folder = QFileInfo(path).absolutePath();
    openFile(path);
}

void PictureImport::openFile(const QString& path)
{
    // A large picture takes up to half a second to read.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const PictureRead picture = PictureFile::read(path);
    // The wait cursor goes before openPicture, which may put up a message or the preview.
    QGuiApplication::restoreOverrideCursor();
    openPicture(picture);
}

void PictureImport::openPicture(const PictureRead& picture)
{
    if (!picture.ok()) {
        m_dialogs.beep();
        m_dialogs.message(Icon::Exclamation, picture.problem, Buttons::Ok);
        return;
    }
    if (m_preview)
        m_preview->close();
    const Targets t = m_targets(picture);
    // The preview needs at least one target, as it clamps its choice to the list's range.
    if (t.targets.isEmpty())
        return;
    auto* preview = new PicturePreview(picture, m_grid.shape(), m_grid.cells(), t.targets, t.chosen,
                                       m_grid.window());
    m_preview = preview;
    // Apply starts from the grid's cells at that moment, not from the copy the preview was opened
    // with.
    connect(preview, &PicturePreview::applied, this,
            [this, preview] { m_apply(preview->applyTo(m_grid.cells())); });
    // Modal to its screen: the grid it writes into does not change while it is open.
    preview->open();
}

void PictureImport::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString file = localFile(data);
    // Image data is preferred to a file here; a drop prefers the file.
    if (data && data->hasImage()) {
        openPicture(PictureFile::fromImage(qvariant_cast<QImage>(data->imageData())));
    } else if (!file.isEmpty()) {
        openFile(file);
    } else {
        m_dialogs.beep();
        m_dialogs.message(Icon::Exclamation,
                          QStringLiteral("The clipboard holds no picture to bring in."),
                          Buttons::Ok);
    }
}

bool PictureImport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_grid)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Drag enter and drag move events both derive from QDropEvent, so one cast serves for
        // both.
        auto* drag = static_cast<QDropEvent*>(event);
        if (holdsPicture(drag->mimeData())) {
            drag->acceptProposedAction();
            return true;
        }
        return false;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QMimeData* data = drop->mimeData();
        if (!holdsPicture(data))
            return false;
        drop->acceptProposedAction();
        // Read after the drop has ended: the program the picture came from is not kept
        // waiting while the picture is read or a message is shown.
        const QString file = localFile(data);
        // The path or image is copied out now, since the drop's data may be gone when the queued
        // call runs.
        const QImage image = file.isEmpty() ? qvariant_cast<QImage>(data->imageData()) : QImage();
        QMetaObject::invokeMethod(
            this,
            [this, file, image] {
                if (!file.isEmpty())
                    openFile(file);
                else
                    openPicture(PictureFile::fromImage(image));
            },
            Qt::QueuedConnection);
        return true;
    }
    case QEvent::KeyPress:
        // Matches the platform's paste keys, not just Ctrl+V.
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            paste();
            return true;
        }
        return false;
    default:
        return false;
    }
}
