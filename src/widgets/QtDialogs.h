#pragma once

#include "platform/Dialogs.h"

// The real message boxes: QMessageBox, with CR, CR LF and LF shown as line breaks.
class QtDialogs : public Dialogs
{
public:
    void beep() override;
    Answer message(Icon icon, const QString& text, Buttons buttons) override;
    QString chooseFile(const QString& title, const QString& folder, const QString& filter) override;

    // CR LF, LF CR, lone CR and lone LF each become one line break, for display only.
    static QString displayText(const QString& text);
};
