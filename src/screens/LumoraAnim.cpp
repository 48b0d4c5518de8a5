/*
 * Passes the base window its object name, caption and UnderPanel placement.
 */
#include "screens/LumoraAnim.h"

LumoraAnim::LumoraAnim(QWidget* parent)
    : EditorWindow(QStringLiteral("LumoraAnim"), QStringLiteral("Lumora Animation 03JUN06"), parent,
                   ControlsPlace::UnderPanel)
{}
