#pragma once

#include "screens/EditorWindow.h"

class QLabel;

// The animation screen.
class LumoraAnim : public EditorWindow
{
    Q_OBJECT
public:
    explicit LumoraAnim(QWidget* parent = nullptr);

    QLabel* label7() const { return m_label7; }

private:
    QLabel* m_label7 = nullptr;
};
