#pragma once

#include "support/FakeServices.h"

// AppState and Services on fakes, in a fresh start-up folder, for the serial layer alone.
using LinkFixture = FakeServices;
