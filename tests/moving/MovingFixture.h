#pragma once

#include "support/FakeDirectory.h"
#include "support/FakeServices.h"
#include "support/FindControl.h"

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/Services.h"
#include "editor/EditorContext.h"
#include "editor/EditorWindow.h"
#include "files/DirectoryClient.h"
#include "link/ModePanel.h"
#include "moving/MovingEditor.h"
#include "moving/MovingPart.h"
#include "moving/MovingSend.h"
#include "protocol/OrvexSerial.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

// The main screen's moving-message editor, built by the program's own buildMoving() on
// fakes in a window of its own, with a temporary folder as the folder of the directory
// screen's file list.
struct MovingFixture : FakeServices
{
    FakeDirectory directory{dir.path()};
    EditorWindow window{QStringLiteral("LumoraMain"), QStringLiteral("Lumora Graphics and Text")};
    // The main screen's serial component and panel, as the display link builds them.
    OrvexSerial* serialComponent = new OrvexSerial(state, services, &window);
    ModePanel* panel = new ModePanel(Screen::Main, &MovingSend::makeButton, &window);
    EditorContext context{Screen::Main,     state,    services, window, *panel,
                          *serialComponent, directory};
    std::unique_ptr<MovingPart> part = buildMoving(context);
    MovingEditor* moving = &part->editor();
    QPushButton* sendMessage = part->downloadButton();

    MovingFixture()
    {
        window.panelArea()->insertWidget(0, panel);
        serialComponent->setObserver(&panel->exchange());
        // Send Moving shows in the program-mode group.
        PanelState programMode;
        programMode.mode = PanelMode::Program;
        panel->showState(programMode);
        window.show();
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    // Chooses the file for the main screen, as a double-click on the directory screen does.
    void select(const QString& name)
    {
        state.SelectedPath[Screen::Main] = path(name);
        state.SelectedName[Screen::Main] = name;
    }
    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    QByteArray readFile(const QString& name) const
    {
        QFile f(path(name));
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return f.readAll();
    }
    template <typename T> T* child(const QString& name) { return findControl<T>(window, name); }
};
