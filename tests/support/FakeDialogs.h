#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QStringList>

#include <functional>

// Records every beep and message box, and answers as a scripted user would.
class FakeDialogs : public Dialogs
{
public:
    struct Box
    {
        Icon icon;
        QString text;
        Buttons buttons;
    };

    void beep() override
    {
        events.append(QStringLiteral("beep"));
        ++beeps;
    }
    Answer message(Icon icon, const QString& text, Buttons buttons) override
    {
        boxes.append({icon, text, buttons});
        events.append(QStringLiteral("box"));
        if (onBox)
            onBox(boxes.last());
        if (!answers.isEmpty())
            return answers.takeFirst();
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }

    // The file dialog: records what it was opened with and answers with the next of
    // `chosenFiles` (empty, as a Cancel, when none is left).
    QString chooseFile(const QString& title, const QString& folder, const QString& filter) override
    {
        fileDialogs.append({title, folder, filter});
        events.append(QStringLiteral("file dialog"));
        return chosenFiles.isEmpty() ? QString() : chosenFiles.takeFirst();
    }

    QStringList texts() const
    {
        QStringList t;
        for (const Box& b : boxes)
            t.append(b.text);
        return t;
    }
    QString lastText() const { return boxes.isEmpty() ? QString() : boxes.last().text; }
    void clear()
    {
        boxes.clear();
        events.clear();
        beeps = 0;
    }

    QList<Box> boxes;
    QStringList events;             // "beep" and "box" in the order they came
    QList<Answer> answers;          // the user's next answers, first first
    QList<QStringList> fileDialogs; // title, folder and filter of each file dialog opened
    QStringList chosenFiles;        // the files the user chooses next, first first
    // What the scripted user does while a box is open (puts a disk in, say).
    std::function<void(const Box&)> onBox;
    int beeps = 0;
};
