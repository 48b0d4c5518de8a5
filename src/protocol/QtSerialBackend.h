#pragma once

#include "platform/SerialBackend.h"

// The real serial line, on QSerialPort.
class QtSerialBackendFactory : public SerialBackendFactory
{
public:
    std::unique_ptr<SerialBackend> create() override;
};
