#pragma once

#include "app/Screen.h"
#include "editor/EditorPart.h"

#include <memory>

class DirectoryHost;
class DisplayBoxGrid;
class EditorWindow;
class ModePanel;
class OrvexSerial;
struct AppState;
struct Services;

// What an editor is built from: the program's state and services, its window, the display
// link's panel and serial component on that window, the directory screen it uses, and the
// screen's display-box grid (the animation and static screens; null on the main screen).
struct EditorContext
{
    Screen screen; // Screen::Main, Screen::Animation or Screen::Static
    AppState& state;
    Services& services;
    EditorWindow& window;
    ModePanel& panel;
    OrvexSerial& serial;
    DirectoryHost& directory;
    DisplayBoxGrid* boxGrid = nullptr;
};

// Builds one editor in its window and hands out its part. The program and the tests build
// every editor through such a function.
using EditorBuilder = std::unique_ptr<EditorPart> (*)(EditorContext& context);
