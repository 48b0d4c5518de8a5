#include "files/DirectoryClient.h"
