// Inside the control a failure is an exception. Guard turns it into an HRESULT at the boundary.
#pragma once

#include <windows.h>

#include <type_traits>

namespace wendmoor {

struct ComError {
  HRESULT code;
};

inline void Check(HRESULT result) {
  if (FAILED(result)) throw ComError{result};
}

// Passes on the result of a Windows call that fails with zero or null.
template <class T>
T CheckWin32(T result) {
  if (result) return result;
  const DWORD error = GetLastError();  // GDI often sets none.
  throw ComError{error ? HRESULT_FROM_WIN32(error) : E_FAIL};
}

// What a caller's pointer points to; E_POINTER if it is null.
template <class T>
T& Required(T* pointer) {
  if (!pointer) throw ComError{E_POINTER};
  return *pointer;
}

// The same for an out-parameter, which is cleared so that a later failure leaves it valid.
template <class T>
T& Out(T* pointer) {
  return Required(pointer) = T{};
}

// The whole of a method that has nothing to hand out.
template <class T>
HRESULT Refuse(T** pointer, HRESULT reason) {
  if (!pointer) return E_POINTER;
  *pointer = nullptr;
  return reason;
}

// The control has no icon, thumbnail or print view of itself.
inline void CheckAspect(DWORD aspect) {
  if (aspect != DVASPECT_CONTENT) throw ComError{DV_E_DVASPECT};
}

// Sets the thread's error information from the exception in flight, and returns its HRESULT.
HRESULT ReportCurrentException() noexcept;

// Runs the body of a COM method. A body that returns nothing succeeds with S_OK.
template <class Body>
HRESULT Guard(const Body& body) noexcept {
  try {
    if constexpr (std::is_void_v<decltype(body())>) {
      body();
      return S_OK;
    } else {
      return body();
    }
  } catch (...) {
    return ReportCurrentException();
  }
}

}  // namespace wendmoor
