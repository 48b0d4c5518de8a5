#pragma once

#include "files/DirectoryClient.h"

#include <QString>

// The directory screen as an editor sees it: the folder of its file list, and the client it
// registered, with the screen it registered for.
struct FakeDirectory : DirectoryHost
{
    explicit FakeDirectory(const QString& f = QString()) : folder(f) {}
    void setClient(int screen, DirectoryClient* c) override
    {
        clientScreen = screen;
        client = c;
    }
    QString fileListFolder() const override { return folder; }
    QString folder;
    int clientScreen = 0;
    DirectoryClient* client = nullptr;
};
