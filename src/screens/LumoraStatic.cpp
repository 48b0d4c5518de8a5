/*
 * Gives the static editor window its object name and title.
 */
#include "screens/LumoraStatic.h"

LumoraStatic::LumoraStatic(QWidget* parent)
    : EditorWindow(QStringLiteral("LumoraStatic"), QStringLiteral("Lumora Static Characters"),
                   parent)
{}
