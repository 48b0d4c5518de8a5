#pragma once

// What the directory screen and the DIR buttons need of the editor they serve. Each editor
// (moving-message, animation, static) implements it; the screens register one per number.
class DirectoryClient
{
public:
    virtual ~DirectoryClient() = default;
    // The editor's Reload File: loads SelectedPath[its screen], shows SelectedName[its screen]
    // as its file name, and returns when done.
    virtual void reloadFile() = 0;
    // True when the last reloadFile loaded nothing because the user declined a file that did
    // not look like a message file; the directory screen then puts back the file chosen
    // before and stays open.
    virtual bool reloadDeclined() const { return false; }
    // The reminder "Don't forget to save this file!" (the editor's Label7).
    virtual void setReminderShown(bool shown) = 0;
};
