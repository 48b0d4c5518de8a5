#pragma once

#include "link/SerialBackend.h"

// The real serial line, on QSerialPort.
class QtSerialBackendFactory : public SerialBackendFactory
{
public:
    std::unique_ptr<SerialBackend> create() override;
};
