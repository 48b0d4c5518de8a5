#pragma once

#include "support/FindControl.h"
#include "support/FakeDialogs.h"
#include "support/FakePlatform.h"
#include "support/RecordingErrors.h"

#include "app/AppState.h"
#include "app/ErrorSink.h"
#include "app/Services.h"
#include "moving/MovingEditor.h"
#include "link/OrvexSerial.h"
#include "moving/MovingFiles.h"
#include "moving/MovingSend.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

// The main screen's moving-message editor and file buttons on fakes, in one window, with a
// temporary folder as the folder of the directory screen's file list.
struct MovingFixture
{
    QTemporaryDir dir;
    AppState state;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeEditor editor;
    RecordingErrors errors{state};
    FakeSerialFactory serial;
    FakeDrives drives;
    Services services{dialogs, clock, editor, errors, serial, drives, dir.path()};
    QString listFolder = dir.path();
    QWidget window;
    MovingEditor* moving = new MovingEditor(state, services, &window);
    MovingFiles* files = new MovingFiles(
        state, services, *moving, [this] { return listFolder; }, &window);
    // The main screen's serial component and its Send Moving button, as the display link
    // builds them.
    OrvexSerial* serialComponent = new OrvexSerial(state, services, &window);
    QPushButton* sendMessage = new QPushButton(QStringLiteral("Send Moving"), &window);
    MovingSend* send = new MovingSend(
        state, services, *moving, *files, [this] { return serialComponent; }, &window);

    MovingFixture()
    {
        window.setObjectName(QStringLiteral("LumoraMain"));
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(moving);
        layout->addWidget(files);
        layout->addWidget(sendMessage);
        sendMessage->setObjectName(QStringLiteral("SendMessage"));
        QObject::connect(sendMessage, &QPushButton::clicked, send, &MovingSend::SendMessageClick);
        window.show();
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    // Chooses the file for the main screen, as a double-click on the directory screen does.
    void select(const QString& name)
    {
        state.SelectedPath[ScreenMain] = path(name);
        state.SelectedName[ScreenMain] = name;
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
