/*
 * Forwards each call to the lookup's own getter and returns its result as it stands.
 */
#include "benchmarks/ShippedGetters.h"

namespace wendmoor::shipped {

TextView City(const ZipLookup& lookup) { return lookup.City(); }
TextView State(const ZipLookup& lookup) { return lookup.State(); }
DecimalText AreaCode(const ZipLookup& lookup) { return lookup.AreaCode(); }

}  // namespace wendmoor::shipped
