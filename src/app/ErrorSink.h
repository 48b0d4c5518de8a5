#pragma once

#include "platform/FileErrors.h"

struct AppState;

// Where the reporting convention ends: shows the error screen and fills it (waitresponse)
// from the error and AppState::ActionText, which it then empties.
class ErrorSink
{
public:
    virtual ~ErrorSink() = default;
    virtual void report(const AppError& error) = 0;
};
