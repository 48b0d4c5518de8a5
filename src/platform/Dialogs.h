#pragma once

#include <QString>

// The icons and button sets of the system's message boxes.
enum class Icon { Information, Exclamation, Stop };
enum class Buttons { Ok, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Yes, No, Cancel, Retry };

// Message boxes and the beep. Handlers pass the exact texts, with their carriage returns
// and line feeds; tests inject a fake that records them and answers as a user would.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    virtual void beep() = 0;
    virtual Answer message(Icon icon, const QString& text, Buttons buttons = Buttons::Ok) = 0;
    // The file dialog for opening one file: the path chosen, empty when the user cancels.
    // `filter` is the dialog's ("Pictures (*.png *.gif)"); `folder` where it opens.
    virtual QString chooseFile(const QString& title, const QString& folder,
                               const QString& filter) = 0;
};
