#include "screens/Lumora.h"

// The moving-message editor on the main screen.
void Lumora::bindMoving() {}
