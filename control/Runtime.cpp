// The few failures that the C++ library raises itself, in the control's own terms.
//
// Linked statically, the library's versions of these bring in its exception classes with their
// strings, a printf and a demangler: about a fifth of the control. Only containers that the
// control sizes itself can fail this way, so each failure is reported as the host would see it.
#include <cstdlib>
#include <new>

#include "control/Errors.h"

// NOLINTBEGIN(bugprone-reserved-identifier): these are the library's own names.
namespace std {

void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_alloc(); }
void __throw_length_error(const char* /*what*/) { throw bad_alloc(); }
void __throw_logic_error(const char* /*what*/) { throw wendmoor::ComError{E_UNEXPECTED}; }
void __throw_out_of_range_fmt(const char* /*format*/, ...) {
  throw wendmoor::ComError{E_UNEXPECTED};
}

}  // namespace std

namespace __gnu_cxx {

// No exception leaves the control, so there is nothing to name before ending the process.
void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
// NOLINTEND(bugprone-reserved-identifier)
