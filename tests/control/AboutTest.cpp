// The About dialog, driven by a second thread that plays the user with real keys and clicks.
#include <windows.h>

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <string>

#include "Product.h"
#include "tests/control/Canvas.h"
#include "tests/control/Host.h"

namespace wendmoor::test {
namespace {

// WithDialog finds the dialog by this exact title, so a changed caption makes the tests time out.
constexpr wchar_t kTitle[] = L"Wend Moor Ultra ActiveX Control (SP3) v1.10";

// Polls for at least 30 seconds (1500 waits of 20 ms) before it gives up, and returns as soon as
// the condition holds.
bool Eventually(const std::function<bool()>& condition) {
  for (int tries = 0; tries < 1500; ++tries) {
    if (condition()) return true;
    Sleep(20);
  }
  return false;
}

// The key goes to whichever window has the input focus, not to a window named here, so the dialog
// must be in the foreground first.
void Press(BYTE key) {
  keybd_event(key, 0, 0, 0);
  keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
}

RECT ScreenRect(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return rect;
}

// Each event names the point, since a late report from the display may move the cursor back.
void Click(int x, int y) {
  SetCursorPos(x, y);
  for (const DWORD button : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
    // Absolute mouse positions run over 65536 steps across the primary screen, whatever its size:
    // x = 960 on a screen 1920 wide becomes 32768.
    mouse_event(button | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                MulDiv(x, 0x10000, GetSystemMetrics(SM_CXSCREEN)),
                MulDiv(y, 0x10000, GetSystemMetrics(SM_CYSCREEN)), 0, 0);
  }
}

// Near the top edge, where the link lies over the label above it.
void Click(HWND window) { Click(ScreenRect(window).left + 20, ScreenRect(window).top + 5); }

// Finds a direct child by its whole text, in which a mnemonic's ampersand counts: the button is
// L"E&xit". A missing child ends the test case.
HWND Child(HWND dialog, const wchar_t* text) {
  HWND child = FindWindowExW(dialog, nullptr, nullptr, text);
  REQUIRE_MESSAGE(child, Narrow(text));
  return child;
}

HWND Link(HWND dialog) { return Child(dialog, L"" WENDMOOR_WEB_ADDRESS); }

// Calls `show` while `user` works the dialog, which `user` must close. The threads never assert at
// the same time: this one is inside `show` meanwhile.
void WithDialog(const std::function<HRESULT()>& show, const std::function<void(HWND)>& user) {
  std::function<void()> play = [&] {
    HWND dialog = nullptr;
    try {
      // Keys and clicks reach the dialog only once it is visible and in the foreground, so `user`
      // must not start earlier.
      REQUIRE(Eventually([&] {
        dialog = FindWindowW(nullptr, kTitle);
        return dialog && IsWindowVisible(dialog) && GetForegroundWindow() == dialog;
      }));
      user(dialog);
      REQUIRE(Eventually([&] { return !IsWindow(dialog); }));
    } catch (...) {  // Reported already.
      // A failed REQUIRE throws, and an exception that left the thread would end the program.
      // Closing the dialog lets `show` return, which would otherwise wait for a user who has gone.
      PostMessageW(FindWindowW(WC_DIALOG, nullptr), WM_CLOSE, 0, 0);
    }
  };
  const auto start = [](void* body) WINAPI -> DWORD {
    (*static_cast<std::function<void()>*>(body))();
    return 0;
  };
  // Started before `show`, which blocks until the dialog is closed.
  const Owned<HANDLE, CloseHandle> thread(CreateThread(nullptr, 0, start, &play, 0, nullptr));
  const HRESULT outcome = show();
  // The thread works on `play` and `user` by reference, so this function must not return before
  // the thread has ended.
  WaitForSingleObject(thread.get(), INFINITE);
  CHECK(outcome == S_OK);
}

class About : public Host {
 protected:
  About() : Host(ControlInAwkwardFolder()) {}

  void Show(const std::function<void(HWND)>& user) {
    WithDialog([&] { return control->ShowAboutDialog(); }, user);
  }

  // Members are destroyed in reverse order, so the control is released before the form goes.
  const Window form = MakeWindow();
  ComPtr<_Wendmoor> control = Create();
};

struct Label {
  const wchar_t* text;
  RECT place;  // In pixels, at 15 twips to the pixel.
  LONG weight;
  bool underlined;
};

// Looking the child up by its text already checks the text. Its place is then compared in the
// dialog's client coordinates, so the frame's thickness does not matter.
void CheckChild(HWND dialog, const Label& label) {
  CAPTURE(Narrow(label.text));
  HWND child = Child(dialog, label.text);
  RECT place = ScreenRect(child);
  MapWindowRect(nullptr, dialog, &place);
  CHECK(Describe(place) == Describe(label.place));

  LOGFONTW font = {};
  GetObjectW(GetWindowFont(child), sizeof font, &font);
  CHECK(Narrow(font.lfFaceName) == "MS Sans Serif");
  // A negative height is that of the characters without their internal leading: 8 points at 96
  // dots per inch are 8 * 96 / 72, rounded to 11 pixels.
  CHECK(font.lfHeight == -11);
  CHECK((font.lfWeight == FW_BOLD) == (label.weight == FW_BOLD));
  CHECK((font.lfUnderline != 0) == label.underlined);

  // Label2 has room for three lines, but the link covers the third.
  const Canvas canvas(1, 1);
  // The text is measured in the child's own font. A new device context would measure in the system
  // font.
  SelectObject(canvas.dc(), GetWindowFont(child));
  // DT_CALCRECT wraps at the width it is given and moves the bottom edge to fit. It moves the
  // right edge out only for a word wider than the room, which the first check below catches.
  RECT needed = place;
  DrawTextW(canvas.dc(), label.text, -1, &needed, DT_CALCRECT | DT_WORDBREAK);
  CHECK(needed.right <= place.right);
  // For the label at 96 to 137 the limit is min(137, 96 + 30) = 126, just where the link begins.
  // For labels 17 pixels high, their own bottom edge is the limit.
  CHECK(needed.bottom <= std::min(place.bottom, place.top + 30));
}

LONG IconWidth(HWND dialog, WPARAM which) {
  ICONINFO icon = {};
  REQUIRE(GetIconInfo(reinterpret_cast<HICON>(SendMessageW(dialog, WM_GETICON, which, 0)), &icon));
  // GetIconInfo makes new bitmaps that the caller must delete. The icon itself still belongs to
  // the dialog.
  const Owned<HBITMAP, DeleteObject> bitmaps[] = {{icon.hbmColor, {}}, {icon.hbmMask, {}}};
  BITMAP bitmap = {};
  GetObjectW(icon.hbmColor, sizeof bitmap, &bitmap);
  return bitmap.bmWidth;
}

TEST_CASE_FIXTURE(About, "the dialog has its frame, and every text in its place and font") {
  SetCursorPos(0, 0);
  Show([](HWND dialog) {
    RECT inner = {};
    GetClientRect(dialog, &inner);
    CHECK(Describe(inner) == Describe({0, 0, 409, 296}));
    const RECT outer = ScreenRect(dialog);
    // In a centred window the left and right edges add up to the screen's width. An odd remainder
    // leaves them one off: 415 wide on 1024 gives 304 + 719 = 1023.
    CHECK(std::abs(outer.left + outer.right - GetSystemMetrics(SM_CXSCREEN)) <= 1);
    CHECK(std::abs(outer.top + outer.bottom - GetSystemMetrics(SM_CYSCREEN)) <= 1);
    // Within the bits of an ordinary frame only the caption and the system menu may be set: no
    // sizing border, no minimize or maximize box.
    CHECK((GetWindowStyle(dialog) & WS_OVERLAPPEDWINDOW) == (WS_CAPTION | WS_SYSMENU));
    CHECK(GetWindow(dialog, GW_OWNER) == nullptr);
    CHECK((IconWidth(dialog, ICON_BIG) == 32 && IconWidth(dialog, ICON_SMALL) == 16));

    const LONG width = outer.right - outer.left;
    // The button is centred by the outer width, borders included: a window 415 wide puts it at
    // (415 - 128) / 2 = 143.
    const LONG button = (width - 128) / 2;
    const Label labels[] = {
        {L"" WENDMOOR_PRODUCT_LINE, {8, 8, 401, 25}, FW_BOLD, false},
        {L"" WENDMOOR_AUTHOR_LINE, {8, 24, 401, 41}, FW_BOLD, false},
        {L"If you would like to download the newest version,  order online via secure server or "
         L"sign our guestbook, please visit us at:",
         {8, 96, 409, 137},
         FW_NORMAL,
         false},
        {L"" WENDMOOR_WEB_ADDRESS, {128, 126, 281, 143}, FW_BOLD, true},
        {L"" WENDMOOR_CONTACT_LINE, {8, 144, 401, 161}, FW_NORMAL, false},
        {L"E&xit", {button, 264, button + 129, 289}, FW_NORMAL, false},
    };
    for (const Label& label : labels) CheckChild(dialog, label);

    // Focus is kept per thread, and this code runs on the user's thread, where GetFocus would not
    // see the dialog's.
    GUITHREADINFO input = {};
    input.cbSize = sizeof input;
    GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &input);
    CHECK(input.hwndFocus == Child(dialog, L"E&xit"));

    RedrawWindow(dialog, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const Canvas picture(width, outer.bottom - outer.top);
    RECT link = ScreenRect(Link(dialog));
    // GetWindowDC has its origin at the corner of the frame, so the link's place is taken relative
    // to that corner as well.
    OffsetRect(&link, -outer.left, -outer.top);
    HDC shown = GetWindowDC(dialog);
    // Each try copies the window afresh, until blue shows below the top of the link.
    CHECK(Eventually([&] {
      BitBlt(picture.dc(), 0, 0, width, outer.bottom - outer.top, shown, 0, 0, SRCCOPY);
      return picture.BoundsOf(RGB(0, 0, 255)).bottom > link.top;
    }));
    ReleaseDC(dialog, shown);
    picture.Save(L"about.bmp");
    Press(VK_ESCAPE);
  });
}

TEST_CASE_FIXTURE(About, "each way out closes it, and the host's windows wait until then") {
  // Disabled before the dialog opens, so closing the dialog must not enable it.
  const Window disabled = MakeWindow(WS_DISABLED);
  // Enter, Escape, the button's mnemonic without Alt, a click on the button, and a click 12 pixels
  // in from the top right corner of the frame, on the close box.
  const std::function<void(HWND)> ways_out[] = {
      [](HWND /*dialog*/) { Press(VK_RETURN); },
      [](HWND /*dialog*/) { Press(VK_ESCAPE); },
      [](HWND /*dialog*/) { Press('X'); },
      [](HWND dialog) { Click(Child(dialog, L"E&xit")); },
      [](HWND dialog) { Click(ScreenRect(dialog).right - 12, ScreenRect(dialog).top + 12); },
  };
  int gdi_objects = 0;
  for (const auto& leave : ways_out) {
    CAPTURE(&leave - ways_out);
    SetFocus(form.get());
    // Counted anew on each pass, so the check after the loop compares across the last pass alone,
    // and objects that an earlier pass left cached do not upset it.
    gdi_objects = CountGdiObjects();
    Show([&](HWND dialog) {
      CHECK(!IsWindowEnabled(form.get()));
      leave(dialog);
    });
    // Back on the thread that owns the form, so GetFocus can see whether the focus has returned to
    // it.
    CHECK((IsWindowEnabled(form.get()) && GetFocus() == form.get()));
    CHECK(!IsWindowEnabled(disabled.get()));
  }
  CHECK(CountGdiObjects() == gdi_objects);
}

TEST_CASE_FIXTURE(About,
                  "while it is open, the host may ask for it again and release the control") {
  // Static, because a timer procedure is a plain function pointer and its lambda can capture
  // nothing.
  static std::function<void()> on_timer;
  // These start with the values that the checks at the end reject, so a timer that never ran
  // cannot pass.
  HRESULT again = E_FAIL;
  std::atomic<bool> done = false;
  bool can_unload = true;
  on_timer = [&] {
    // A timer repeats until it is killed, and this work must be done once only.
    KillTimer(form.get(), 1);
    again = control->ShowAboutDialog();
    // Drops the fixture's reference while the outer Invoke on the same control has yet to return.
    control.Reset();
    can_unload = CanUnload();
    // Set last: the user's thread waits for it before it closes the dialog.
    done = true;
  };
  // Opens the dialog through its dispatch number. The timer is set first, but its message is
  // delivered only when the dialog's own message loop runs, so on_timer finds the dialog open.
  const auto by_id = [&] {
    SetTimer(form.get(), 1, 0, [](HWND, UINT, UINT_PTR, DWORD) WINAPI { on_timer(); });
    DISPPARAMS none = {};
    return control->Invoke(DISPID_ABOUTBOX, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr,
                           nullptr);
  };
  WithDialog(by_id, [&](HWND dialog) {
    REQUIRE(Eventually([&] { return done.load(); }));
    CHECK(FindWindowW(nullptr, kTitle) == dialog);
    CHECK(!IsWindowEnabled(form.get()));
    Press(VK_ESCAPE);
  });
  CHECK(again == S_OK);
  // With the dialog still open, the library had to refuse to be unloaded, though the fixture had
  // let go of the control.
  CHECK(!can_unload);
}

// Gives this process a list of file and address types of its own, empty at first.
class PrivateHandlers {
 public:
  // Clears what an interrupted run may have left, then maps HKEY_CLASSES_ROOT to the empty key for
  // this process alone. The system holds its own reference to the key, so the handle can be
  // closed.
  PrivateHandlers() {
    RegDeleteTreeW(HKEY_CURRENT_USER, kPath);
    HKEY key = nullptr;
    REQUIRE(RegCreateKeyW(HKEY_CURRENT_USER, kPath, &key) == ERROR_SUCCESS);
    RegOverridePredefKey(HKEY_CLASSES_ROOT, key);
    RegCloseKey(key);
  }
  ~PrivateHandlers() {
    // The null key restores the normal mapping, before the key that stood in for it is deleted.
    RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, kPath);
  }

  static void Add(const std::wstring& scheme, const std::wstring& command) {
    const std::wstring key = scheme + LR"(\shell\open\command)";
    REQUIRE(RegSetValueW(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, command.c_str(), 0) ==
            ERROR_SUCCESS);
  }

 private:
  static constexpr wchar_t kPath[] = L"Software\\WendmoorTests";
};

// A file that does not exist yet gives the empty text, which lets a caller poll for it. The two
// bytes left unread stay zero and end the text after at most 1023 characters.
std::string ReadUtf16(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  wchar_t text[1024] = {};
  file.read(reinterpret_cast<char*>(text), sizeof text - 2);
  return Narrow(text);
}

TEST_CASE_FIXTURE(About, "the link has a tooltip, opens the address and leaves the dialog open") {
  const std::wstring address = L"" WENDMOOR_WEB_ADDRESS;
  const std::filesystem::path report = std::filesystem::temp_directory_path() / L"link.txt";
  // With an old report gone, a text found there later must come from this run.
  std::filesystem::remove(report);
  const PrivateHandlers handlers;

  Show([&](HWND dialog) {
    HWND tooltip = nullptr;
    const RECT link = ScreenRect(Link(dialog));
    const POINT over = {link.left + 40, link.top + 8};
    // From off the link, so that the tooltip sees the pointer arrive even where an earlier test
    // left it on the same spot.
    SetCursorPos(0, 0);
    REQUIRE(Eventually([&] {
      // Put back where a late report from the display may have moved it.
      POINT cursor = {};
      if (GetCursorPos(&cursor) && (cursor.x != over.x || cursor.y != over.y)) {
        SetCursorPos(over.x, over.y);
      }
      // Until a tooltip exists this is null, which IsWindowVisible answers with false, so the wait
      // goes on.
      tooltip = FindWindowW(TOOLTIPS_CLASSW, nullptr);
      return IsWindowVisible(tooltip);
    }));
    wchar_t text[1024] = {};
    SendMessageW(tooltip, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    CHECK(Narrow(text) == "URL Link - Click here for " WENDMOOR_WEB_ADDRESS);

    // With nothing to open the address, no message appears.
    SendMessageW(Link(dialog), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    // The click was sent, not posted, so the link's window procedure has returned by now.
    CHECK(GetForegroundWindow() == dialog);

    // Registers a handler for the address's scheme, the part before the colon. The quotes keep
    // paths with spaces whole, and the shell puts the address in place of %1.
    PrivateHandlers::Add(address.substr(0, address.find(L':')),
                         L'"' + BuiltControl().replace_filename(L"link_handler.exe").native() +
                             L"\" \"" + report.native() + L"\" \"%1\"");
    Click(Link(dialog));
    REQUIRE(Eventually([&] { return !ReadUtf16(report).empty(); }));
    CHECK(ReadUtf16(report) == Narrow(address + L" in " + AwkwardFolder().native()));
    CHECK(IsWindowVisible(dialog));
    // Opening the link must leave the dialog open, so it is closed here, as WithDialog requires.
    PostMessageW(dialog, WM_CLOSE, 0, 0);
  });
}

}  // namespace
}  // namespace wendmoor::test
