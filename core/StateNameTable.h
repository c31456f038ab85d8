#pragma once

#include "core/Text.h"

namespace wendmoor {

// SpellOutState(u"NY") is u"New York". The states, the District of Columbia and eight territories
// and freely associated states have a name; any other text, the military mail codes AA, AE and
// AP included, gives the empty text.
TextView SpellOutState(TextView code);

}  // namespace wendmoor
