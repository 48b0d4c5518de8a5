#pragma once

#include <QString>

// The error screen's hint for an error number and the ActionText of the failed step.
QString vantorMessage(int errorNumber, const QString& actionText);
