// The three getters as the control ships them. The control compiles them with its own options, for
// size, inside its own module, so a host calls them and never has them inline. The benchmark's
// build gives this file those options and nothing else, so that a host's side times them as they
// ship, not as the host's own code is optimised.
#pragma once

#include "core/ZipLookup.h"

namespace wendmoor::shipped {

TextView City(const ZipLookup& lookup);
TextView State(const ZipLookup& lookup);
DecimalText AreaCode(const ZipLookup& lookup);

}  // namespace wendmoor::shipped
