#include "screens/Lumora.h"

// The directory screen, the editors' DIR buttons, new files and notes.
void Lumora::bindFiles() {}
