// The registry entries of the class, its two interfaces and its type library.
#pragma once

namespace wendmoor {

// Writes them all, or throws and leaves none.
void Register();

// Removes all that it can, and throws if any remains.
void Unregister();

}  // namespace wendmoor
