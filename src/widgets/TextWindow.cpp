/*
 * Opens a text file in the system's editor and, when that fails, in a window of Lumora's own.
 * FallbackTextEditor tries the system launcher first; whether that fails at once or reports a
 * failure later, both ways meet in openOwn, which raises the window already open on the file or
 * makes a new one. TextWindow decodes the bytes into text plus a form, and save encodes the text
 * through that same form. The windows delete themselves when closed, so the editor holds them by
 * QPointer and checks for null.
 */
#include "widgets/TextWindow.h"

#include "platform/Dialogs.h"
#include "platform/TextIO.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TextWindow* TextWindow::open(const QString& path, PlainText::Reading reading, Dialogs& dialogs,
                             QString* why)
{
    const QFileInfo info(path);
    // A pipe or a device would be read without end; a folder holds no text.
    if (info.exists() && !info.isFile()) {
        if (why)
            *why = path + QStringLiteral(" is not a plain file, so no text window can show it");
        return nullptr;
    }
    QByteArray bytes;
    AppError error;
    if (!readFileBytes(path, &bytes, &error)) {
        if (why)
            *why = path + QStringLiteral(" could not be read: ") + error.description;
        return nullptr;
    }
    return new TextWindow(path, PlainText::fromBytes(bytes, reading), dialogs);
}

TextWindow::TextWindow(const QString& path, const PlainText& form, Dialogs& dialogs)
    : m_path(path), m_form(form), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("TextWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The toolkit shows [*] as an asterisk while the window is marked modified and hides it
    // otherwise; showState sets that mark.
    setWindowTitle(QFileInfo(path).fileName() + QStringLiteral("[*] - Lumora text window"));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("TextWindowText"));
    m_text->setAccessibleName(QStringLiteral("text of ") + QFileInfo(path).fileName());
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setPlainText(form.text);
    m_text->document()->setModified(false);
    m_save = new QPushButton(QStringLiteral("Save"), this);
    m_save->setObjectName(QStringLiteral("TextWindowSave"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("TextWindowStatus"));
    m_status->setWordWrap(true);
    auto* path_ = new QLabel(QDir::toNativeSeparators(path), this);
    path_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* foot = new QHBoxLayout;
    foot->addWidget(m_status, 1);
    foot->addWidget(m_save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(path_);
    layout->addWidget(m_text, 1);
    layout->addLayout(foot);

    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    auto* saveKey = new QShortcut(QKeySequence::Save, this);
    connect(saveKey, &QShortcut::activated, this, [this] { save(); });
    // Fires when the modified flag flips, not at each key, and so keeps title and status line in
    // step with it.
    connect(m_text->document(), &QTextDocument::modificationChanged, this, [this] { showState(); });
    resize(640, 480);
    showState();
}

bool TextWindow::holdsChanges() const
{
    // Undoing back to the last saved text clears the flag too, so such a window closes without a
    // question.
    return m_text->document()->isModified();
}

void TextWindow::showState()
{
    setWindowModified(holdsChanges());
    m_status->setText(
        QStringLiteral("Lumora's own text window: no system text editor could be started. "
                       "Save writes %1 with %2 line ends%3.")
            .arg(m_form.encodingName(), m_form.lineEndName(),
                 holdsChanges() ? QStringLiteral("; not saved yet") : QString()));
}

bool TextWindow::save()
{
    // Encoding comes before any writing, so a character the form cannot hold stops the save while
    // the file is still untouched.
    QByteArray bytes;
    QString unfit;
    if (!m_form.toBytes(m_text->toPlainText(), &bytes, &unfit)) {
        m_dialogs.beep();
        m_dialogs.message(
            Icon::Exclamation,
            QDir::toNativeSeparators(m_path) +
                QStringLiteral(" is a Latin-1 file, which cannot hold ") + unfit +
                QStringLiteral("\r\nNothing was saved: change those characters, then save "
                               "again."));
        return false;
    }
    AppError error;
    if (!writeFileAtomic(m_path, bytes, &error)) {
        m_dialogs.beep();
        m_dialogs.message(Icon::Stop, QDir::toNativeSeparators(m_path) +
                                          QStringLiteral(" could not be saved: ") +
                                          error.description +
                                          QStringLiteral("\r\nThe file is as it was before."));
        return false;
    }
    // Marks this text as the saved one; the signal that follows takes the asterisk and "not saved
    // yet" away.
    m_text->document()->setModified(false);
    return true;
}

void TextWindow::closeEvent(QCloseEvent* event)
{
    if (!holdsChanges()) {
        event->accept();
        return;
    }
    switch (m_dialogs.message(Icon::Exclamation,
                              QStringLiteral("Save the changes to ") +
                                  QDir::toNativeSeparators(m_path) + QStringLiteral("?"),
                              Buttons::YesNoCancel)) {
    case Answer::Yes:
        // A failed save keeps the window open, since closing would delete it together with the
        // text.
        if (save())
            event->accept();
        else
            event->ignore();
        break;
    case Answer::No:
        event->accept();
        break;
    default:
        event->ignore();
        break;
    }
}

FallbackTextEditor::FallbackTextEditor(TextEditorLauncher& system, Dialogs& dialogs,
                                       std::function<bool(const QString&)> readAsLatin1)
    : m_system(system), m_dialogs(dialogs), m_readAsLatin1(std::move(readAsLatin1))
{
    // The launcher can report a failure after open has already returned true, so the own window is
    // tried from here as well. The handler captures this, which is why the destructor takes it
    // back and the launcher must outlive this object.
    m_system.setLateFailure([this](const QString& path, const QString& why) {
        QString own;
        if (openOwn(path, &own))
            return;
        if (m_late)
            m_late(path, why + QStringLiteral(" ") + own);
    });
}

FallbackTextEditor::~FallbackTextEditor()
{
    m_system.setLateFailure({});
    // Deleting skips closeEvent, so no question is asked and unsaved text goes with the window;
    // closeAll is the way that asks first.
    for (const QPointer<TextWindow>& w : m_windows)
        delete w.data();
}

bool FallbackTextEditor::open(const QString& path, QString* errorText)
{
    QString systemWhy;
    if (m_system.open(path, &systemWhy))
        return true;
    QString own;
    if (openOwn(path, &own))
        return true;
    if (errorText)
        *errorText = systemWhy + QStringLiteral(" ") + own;
    return false;
}

void FallbackTextEditor::setLateFailure(LateFailure failure)
{
    // Kept here rather than passed on: the launcher holds the handler from the constructor, which
    // calls this one when the own window fails too.
    m_late = std::move(failure);
}

TextWindow* FallbackTextEditor::windowFor(const QString& path) const
{
    // Absolute paths let a relative and a full path to one file find the same window.
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (const QPointer<TextWindow>& w : m_windows)
        if (w && QFileInfo(w->path()).absoluteFilePath() == wanted)
            return w.data();
    return nullptr;
}

bool FallbackTextEditor::openOwn(const QString& path, QString* why)
{
    // Windows the user has closed leave null pointers behind; they are dropped so the list does
    // not grow.
    std::erase_if(m_windows, [](const QPointer<TextWindow>& w) { return w.isNull(); });
    if (TextWindow* shown = windowFor(path)) {
        // The file is not read again, so unsaved changes in the window survive a second open.
        shown->showNormal();
        shown->raise();
        shown->activateWindow();
        return true;
    }
    const bool latin1 = m_readAsLatin1 && m_readAsLatin1(QFileInfo(path).fileName());
    TextWindow* w = TextWindow::open(
        path, latin1 ? PlainText::Reading::Latin1 : PlainText::Reading::Utf8WhenValid, m_dialogs,
        why);
    if (!w)
        return false;
    m_windows.emplace_back(w);
    w->show();
    w->raise();
    w->activateWindow();
    return true;
}

void FallbackTextEditor::closeAll()
{
    for (const QPointer<TextWindow>& w : m_windows) {
        if (!w)
            continue;
        // Asks again after a failed save: Yes with a failing save repeats the question, Yes with a
        // good save ends the loop, and so does No, which gives the changes up. There is no Cancel,
        // as the program is ending.
        while (w->holdsChanges() &&
               m_dialogs.message(Icon::Exclamation,
                                 QStringLiteral("Lumora is ending. Save the changes to ") +
                                     QDir::toNativeSeparators(w->path()) + QStringLiteral("?"),
                                 Buttons::YesNo) == Answer::Yes &&
               !w->save()) {
        }
        // Not close(), whose closeEvent would ask about the given-up changes a second time.
        delete w.data();
    }
    m_windows.clear();
}
