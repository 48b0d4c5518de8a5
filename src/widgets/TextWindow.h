#pragma once

#include "platform/PlainText.h"
#include "platform/TextEditor.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class Dialogs;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// Lumora's own plain text window on one file, for a system without a text editor it can
// start: the file's text, Save (Ctrl+S), and a line saying how the file is kept. Saving
// writes the whole file atomically in the form it was read in (encoding, line ends), so a
// failed save leaves the file as it was.
class TextWindow : public QWidget
{
    Q_OBJECT
public:
    // Reads the file; null, with the reason in `why`, when it is no plain file or cannot be
    // read.
    static TextWindow* open(const QString& path, PlainText::Reading reading, Dialogs& dialogs,
                            QString* why);

    QString path() const { return m_path; }
    const PlainText& form() const { return m_form; }
    QPlainTextEdit* textEdit() const { return m_text; }
    // True when the text differs from what was read or last saved.
    bool holdsChanges() const;
    // Writes the text; false when nothing was written (the user has been told why).
    bool save();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TextWindow(const QString& path, const PlainText& form, Dialogs& dialogs);
    void showState();

    QString m_path;
    PlainText m_form;
    Dialogs& m_dialogs;
    QPlainTextEdit* m_text;
    QPushButton* m_save;
    QLabel* m_status;
};

// The system text editor when one can be started, Lumora's own text window when none can
// (none found at once, or the desktop's launcher telling later that it found none). A file
// that neither can open is reported as before: at once, or through the late failure.
class FallbackTextEditor : public TextEditorLauncher
{
public:
    // `readAsLatin1(name)`: whether the readers of a file of that name take it as Latin-1
    // whatever it holds.
    FallbackTextEditor(TextEditorLauncher& system, Dialogs& dialogs,
                       std::function<bool(const QString& name)> readAsLatin1);
    ~FallbackTextEditor() override;

    bool open(const QString& path, QString* errorText) override;
    void setLateFailure(LateFailure failure) override;

    // The program is ending: each own window still holding changes asks whether to save
    // them, then all close.
    void closeAll();
    // The own window open on `path`, if any (tests look at it).
    TextWindow* windowFor(const QString& path) const;

private:
    bool openOwn(const QString& path, QString* why);

    TextEditorLauncher& m_system;
    Dialogs& m_dialogs;
    std::function<bool(const QString&)> m_readAsLatin1;
    LateFailure m_late;
    std::vector<QPointer<TextWindow>> m_windows;
};
