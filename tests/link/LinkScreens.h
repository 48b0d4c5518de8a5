#pragma once

#include "support/Fixture.h"
#include "support/QuietOffscreen.h"

#include "screens/LumoraAnim.h"
#include "screens/LumoraMain.h"
#include "screens/LumoraStatic.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The three editor screens of a started program, by screen number.
inline QWidget* editorScreen(LumoraFixture& f, Screen screen)
{
    switch (screen) {
    case Screen::Main:
        return &f.app->main();
    case Screen::Animation:
        return &f.app->anim();
    default:
        return &f.app->statics();
    }
}

template <typename T = QWidget> T* control(LumoraFixture& f, Screen screen, const QString& name)
{
    return editorScreen(f, screen)->findChild<T*>(name);
}

// Clicks a button of a screen, shown and enabled as a user would find it.
inline bool clickOn(LumoraFixture& f, Screen screen, const QString& name)
{
    auto* b = control<QPushButton>(f, screen, name);
    if (!b || b->isHidden() || !b->isEnabled())
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

// The main screen's scroll-rate box; the moving-message editor provides it in the program.
inline QLineEdit* mainRateBox(LumoraFixture& f)
{
    auto* box = control<QLineEdit>(f, Screen::Main, QStringLiteral("Text3"));
    if (!box) {
        box = new QLineEdit(&f.app->main());
        box->setObjectName(QStringLiteral("Text3"));
    }
    return box;
}

// Starts the program with all three editor screens shown.
inline void startAll(LumoraFixture& f)
{
    QVERIFY(f.start());
    f.app->anim().show();
    f.app->statics().show();
}
