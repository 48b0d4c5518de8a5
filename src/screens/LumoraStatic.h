/*
 * Declares the static editor's window, which adds nothing to EditorWindow.
 */
#pragma once

#include "editor/EditorWindow.h"

// The static screen.
class LumoraStatic : public EditorWindow
{
    Q_OBJECT
public:
    explicit LumoraStatic(QWidget* parent = nullptr);
};
