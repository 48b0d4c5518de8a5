#pragma once

#include "support/FindControl.h"
#include "support/Fixture.h"
#include "support/GridCells.h"

#include "protocol/AnimFile.h"
#include "protocol/AnimFrames.h"
#include "screens/ErrorScreenNames.h"
#include "screens/LumoraAnim.h"
#include "screens/LumoraShowError.h"
#include "widgets/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The whole program on fakes, with the animation screen shown: the editor is built as the
// program builds it. Controls are reached by their design names, the cells through their
// grid Column1.
struct AnimFixture : LumoraFixture
{
    AnimFixture()
    {
        if (!start())
            qFatal("the program did not start");
        anim().show();
    }

    LumoraAnim& anim() { return app->anim(); }
    AppState& state() { return app->state(); }
    template <typename T> T* child(const QString& name) { return findControl<T>(anim(), name); }
    LedGrid& grid() { return gridOf(anim()); }
    bool lit(int index) { return grid().colourOf(index) == Rgb::Lit; }
    void click(int index) { clickCell(grid(), index); }
    // The cell's name as an assistive tool reads it.
    QString cellName(int index) { return accessibleCellName(grid(), index); }
    void press(const QString& button)
    {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    QString caption(const QString& name) { return child<QLabel>(name)->text(); }
    bool shown(const QString& name) { return !child<QWidget>(name)->isHidden(); }

    // Frame column j as the cells show it.
    ColumnDots frameColumn(int j)
    {
        ColumnDots dots{};
        for (int r = 0; r < 7; ++r)
            dots[std::size_t(r)] = lit(Frames::cellOfFrameColumn(j, r));
        return dots;
    }
    // Frame area f (0 to 7) as 35 cells.
    QList<bool> area(int f)
    {
        QList<bool> cells;
        for (int i = 0; i < Frames::CellsPerFrame; ++i)
            cells.append(lit(Frames::CellsPerFrame * f + i));
        return cells;
    }
    // Sets a cell by clicking it when it is not as wanted.
    void set(int index, bool wanted)
    {
        if (lit(index) != wanted)
            click(index);
    }

    // Chooses the file for the animation screen, as a double-click on the directory screen
    // does, without reloading it.
    void choose(const QString& name)
    {
        state().SelectedPath[Screen::Animation] = path(name);
        state().SelectedName[Screen::Animation] = name;
    }
    // Chooses the file and runs Reload File.
    void load(const QString& name)
    {
        choose(name);
        press("LoadIt");
    }
    void programMode() { press("ProgramMode"); }

    // What the error screen shows: its error number line and the ActionText line.
    QString errorNumber() { return errorLabel(ErrorScreenNames::ErrorNumber); }
    QString errorAction() { return errorLabel(ErrorScreenNames::ActionLine); }
    QString errorLabel(const char* name)
    {
        return app->errorScreen().isVisible()
                   ? findControl<QLabel>(app->errorScreen(), QLatin1String(name))->text()
                   : QString();
    }
};

// A file of n column lines, each from the seven row characters given.
inline QByteArray animLines(int n, const char* sevenRows)
{
    QByteArray out;
    for (int j = 0; j < n; ++j) {
        ColumnDots dots{};
        for (int r = 0; r < 7; ++r)
            dots[std::size_t(r)] = sevenRows[r] == '1';
        out += columnLine(graphicsCode(dots), j).toLatin1() + "\r\n";
    }
    return out;
}
