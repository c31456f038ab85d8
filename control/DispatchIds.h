// The dispatch ids that both the type library and the code name.
#pragma once

#define DISPID_LOADZIPCODE 0x60030004
#define DISPID_STATEABBREVIATED 0x68030000
