/*
 * Puts the program's notices and questions into modal QMessageBox windows and turns the pressed
 * button back into an Answer, so callers deal in Icon, Buttons and Answer without the toolkit's
 * types. A message text passes through displayText on its way into the box, while the caller's own
 * string stays as it was. No state is kept between calls.
 */
#include "widgets/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

void QtDialogs::beep()
{
    QApplication::beep();
}

QString QtDialogs::displayText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            // The partner is the other character, so CR LF is one break but LF LF stays two. In
            // "a\r\n\r\nb" breaks are added at 1 and 3, while 2 and 4 are skipped.
            const QChar pair = c == u'\r' ? u'\n' : u'\r';
            if (i + 1 < text.size() && text.at(i + 1) == pair)
                ++i;
            out += u'\n';
        } else {
            out += c;
        }
    }
    return out;
}

Answer QtDialogs::message(Icon icon, const QString& text, Buttons buttons)
{
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Lumora"));
    box.setText(displayText(text));
    switch (icon) {
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Stop:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        // No is the default: Enter or Esc does not take the risky way.
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::RetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        // An Ok press lands here as well, having no case above. Otherwise a result not listed
        // above counts as No or Cancel, so never as Yes or Retry.
        return buttons == Buttons::Ok      ? Answer::Ok
               : buttons == Buttons::YesNo ? Answer::No
                                           : Answer::Cancel;
    }
}

QString QtDialogs::chooseFile(const QString& title, const QString& folder, const QString& filter)
{
    // Gives a null string when the user cancels.
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
}
