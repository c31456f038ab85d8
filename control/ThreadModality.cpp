/*
 * Disables the calling thread's enabled top-level windows, then on destruction enables the same
 * ones and gives the focus back.
 */
#include "control/ThreadModality.h"

#include "control/Errors.h"

namespace wendmoor {
namespace {

struct EnabledWindows {
  std::vector<HWND> windows;
  HRESULT outcome = S_OK;
};

BOOL CALLBACK CollectIfEnabled(HWND window, LPARAM context) {
  auto& found = *reinterpret_cast<EnabledWindows*>(context);
  // A window already disabled is left out, so the destructor does not enable it.
  if (IsWindowEnabled(window)) found.outcome = Guard([&] { found.windows.push_back(window); });
  return SUCCEEDED(found.outcome);
}

}  // namespace

ThreadModality::ThreadModality() {
  EnabledWindows found;
  EnumThreadWindows(GetCurrentThreadId(), CollectIfEnabled, reinterpret_cast<LPARAM>(&found));
  // Throws before any window is disabled, so nothing needs undoing.
  Check(found.outcome);
  disabled_.swap(found.windows);
  for (HWND window : disabled_) EnableWindow(window, FALSE);
}

ThreadModality::~ThreadModality() {
  for (HWND window : disabled_) EnableWindow(window, TRUE);
  if (IsWindow(focus_)) SetFocus(focus_);
}

}  // namespace wendmoor
