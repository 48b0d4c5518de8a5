#pragma once

#include <QString>

class Clock;
class Dialogs;
class ErrorSink;
class TextEditorLauncher;
class SerialBackendFactory;
class DriveList;

// The seams to the platform that every handler reaches through, and the start-up folder
// where the system's own files live. Tests build one of fakes.
struct Services
{
    Dialogs& dialogs;
    Clock& clock;
    TextEditorLauncher& editor;
    ErrorSink& errors;
    SerialBackendFactory& serial;
    DriveList& drives;
    QString startupFolder;
    // Where an installed program keeps the files it gives a start-up folder that lacks them
    // (the notes file); empty for a program run from its build folder.
    QString installedFiles = {};
};
