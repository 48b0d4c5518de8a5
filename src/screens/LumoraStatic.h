#pragma once

#include "screens/EditorWindow.h"

// The static screen.
class LumoraStatic : public EditorWindow
{
    Q_OBJECT
public:
    explicit LumoraStatic(QWidget* parent = nullptr);
};
