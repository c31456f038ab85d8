// Defines the identifiers that Wendlore.h declares. Those of Windows come first and stay declared.
#include <windows.h>

#include <initguid.h>

#include "Wendlore.h"
