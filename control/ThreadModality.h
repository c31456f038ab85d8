#pragma once

#include <windows.h>

#include <vector>

namespace wendmoor {

// For as long as it lives, the windows that this thread already had take no input. A dialog without
// an owner needs this, since Windows disables only a dialog's owner.
class ThreadModality {
 public:
  ThreadModality();
  ThreadModality(const ThreadModality&) = delete;
  ThreadModality& operator=(const ThreadModality&) = delete;
  ~ThreadModality();

 private:
  HWND focus_ = GetFocus();
  std::vector<HWND> disabled_;
};

}  // namespace wendmoor
