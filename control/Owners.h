// Owners for what Windows hands out, so that no other code frees anything by hand.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <memory>
#include <type_traits>

namespace wendmoor {

using Microsoft::WRL::ComPtr;

template <auto Free>
struct FreeWith {
  void operator()(auto* handle) const { Free(handle); }
};

// Owned<HKEY, RegCloseKey> closes its key.
template <class Handle, auto Free>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, FreeWith<Free>>;

}  // namespace wendmoor
