#pragma once

#include "app/Screen.h"

#include <QString>

// What the directory screen and the DIR buttons need of the editor they serve. Each editor
// (moving-message, animation, static) implements it; the screens register one per number.
class DirectoryClient
{
public:
    virtual ~DirectoryClient() = default;
    // The editor's Reload File: loads SelectedPath[its screen], shows SelectedName[its screen]
    // as its file name, and returns when done. False when the file was not loaded; the
    // editor has then said why, and the directory screen stays open for another choice.
    virtual bool reloadFile() = 0;
    // True when the last reloadFile loaded nothing because the user declined a file that did
    // not look like a message file; the directory screen then also puts back the file chosen
    // before, so the editor goes on with the file its document came from.
    virtual bool reloadDeclined() const { return false; }
    // The reminder "Don't forget to save this file!" (the editor's Label7).
    virtual void setReminderShown(bool shown) = 0;
};

// What an editor needs of the directory screen: to be its client for the editor's screen
// number, and the folder that its file list shows (where Rename File saves).
class DirectoryHost
{
public:
    virtual ~DirectoryHost() = default;
    virtual void setClient(Screen screen, DirectoryClient* client) = 0;
    virtual QString fileListFolder() const = 0;
};
