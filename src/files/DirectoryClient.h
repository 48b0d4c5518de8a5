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
    // The reminder "Don't forget to save this file!" (the editor's Label7).
    virtual void setReminderShown(bool shown) = 0;
};
