/*
 * Names and captions the main window, keeping EditorWindow's default controls placement.
 */
#include "screens/LumoraMain.h"

LumoraMain::LumoraMain(QWidget* parent)
    : EditorWindow(QStringLiteral("LumoraMain"), QStringLiteral("Lumora Graphics and Text 27MAY06"),
                   parent)
{}
