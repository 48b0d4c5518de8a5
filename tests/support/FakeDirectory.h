#pragma once

#include "files/DirectoryClient.h"

#include <QString>

#include <optional>

// The directory screen as an editor sees it: the folder of its file list, and the client it
// registered, with the screen it registered for.
struct FakeDirectory : DirectoryHost
{
    explicit FakeDirectory(const QString& f = QString()) : folder(f) {}
    void setClient(Screen screen, DirectoryClient* c) override
    {
        clientScreen = screen;
        client = c;
    }
    QString fileListFolder() const override { return folder; }
    QString folder;
    std::optional<Screen> clientScreen;
    DirectoryClient* client = nullptr;
};
