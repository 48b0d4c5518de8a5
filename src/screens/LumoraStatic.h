#pragma once

#include "screens/EditorWindow.h"

class QLabel;

// The static screen.
class LumoraStatic : public EditorWindow
{
    Q_OBJECT
public:
    explicit LumoraStatic(QWidget* parent = nullptr);

    QLabel* label7() const { return m_label7; }

private:
    QLabel* m_label7 = nullptr;
};
