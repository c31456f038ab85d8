// Owners for GDI's objects and state.
#pragma once

#include <windows.h>

#include "control/Errors.h"
#include "control/Owners.h"

namespace wendmoor {

template <class Handle>
using GdiObject = Owned<Handle, DeleteObject>;
using MemoryDc = Owned<HDC, DeleteDC>;

inline MemoryDc MakeMemoryDc() { return MemoryDc(CheckWin32(CreateCompatibleDC(nullptr))); }

struct Font {
  const wchar_t* name;
  float points;
  bool bold = false;
  bool underlined = false;
};

// At the screen's resolution.
GdiObject<HFONT> MakeFont(const Font& font);

// Leaves a device context as it was found.
class SavedDc {
 public:
  explicit SavedDc(HDC dc) : dc_(dc) { CheckWin32(SaveDC(dc)); }
  SavedDc(const SavedDc&) = delete;
  SavedDc& operator=(const SavedDc&) = delete;
  ~SavedDc() { RestoreDC(dc_, -1); }

 private:
  HDC dc_;
};

}  // namespace wendmoor
