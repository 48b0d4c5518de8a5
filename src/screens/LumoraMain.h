#pragma once

#include "editor/EditorWindow.h"

// The main screen: the moving-message editor, its mode panel and the program's controls.
class LumoraMain : public EditorWindow
{
    Q_OBJECT
public:
    explicit LumoraMain(QWidget* parent = nullptr);
};
