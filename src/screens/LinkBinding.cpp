#include "screens/Lumora.h"

// The serial component of each editor, the command buttons and the mirrored mode panel.
void Lumora::bindLink() {}
