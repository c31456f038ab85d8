// The calls of the global operator new in this program, counted by replacing it. A program that
// links this in can tell whether some stretch of its own code allocated, and how much memory
// what it built holds.
#pragma once

#include <cstddef>

namespace wendmoor::test {

// How many times any form of the global operator new has been called so far.
std::size_t Allocations();

// The bytes that the global operator new has handed out and that are not yet deleted, each block
// as large as the C library made it, which does not count the library's own bookkeeping.
std::size_t LiveBytes();

}  // namespace wendmoor::test
