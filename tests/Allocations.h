// The calls of the global operator new in this program, counted by replacing it. A program that
// links this in can tell whether some stretch of its own code allocated.
#pragma once

#include <cstddef>

namespace wendmoor::test {

// How many times any form of the global operator new has been called so far.
std::size_t Allocations();

}  // namespace wendmoor::test
