/*
 * A thin EditorWindow subclass that adds only its own constructor.
 */
#pragma once

#include "editor/EditorWindow.h"

// The animation screen.
class LumoraAnim : public EditorWindow
{
    Q_OBJECT
public:
    explicit LumoraAnim(QWidget* parent = nullptr);
};
