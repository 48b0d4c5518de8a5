#pragma once

class DirectoryScreen;
struct AppState;
struct Services;

// Make File and NOTES of the directory screen.
class NewFiles
{
public:
    NewFiles(AppState& state, Services& services, DirectoryScreen& screen);

    // Makes the empty file named in Text3 in the folder shown, for the editor served, and
    // opens it in the text editor. An existing file is never touched.
    void makeFile();
    // Opens the notes file of the start-up folder in the text editor.
    void openNotes();

private:
    AppState& m_state;
    Services& m_services;
    DirectoryScreen& m_screen;
};
