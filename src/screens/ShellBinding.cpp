#include "screens/Lumora.h"

// Port buttons, navigation between the editors, and leaving the program.
void Lumora::bindShell()
{
}
