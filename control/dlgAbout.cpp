/*
 * Shows one modal About dialog at a time for the whole process. ShowModal builds the dialog
 * object, whose address Windows hands to Procedure with WM_INITDIALOG; Procedure keeps it in the
 * window and passes each later message to Handle. Load dresses and arranges the window before it
 * appears. Closing and failure both end in Unload, which records an outcome that ShowModal checks
 * once the dialog is gone.
 */
#include "control/dlgAbout.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <atomic>
#include <iterator>
#include <string>

#include "Product.h"
#include "control/Module.h"
#include "control/Resource.h"
#include "control/Twips.h"

namespace wendmoor {
namespace {

// In twips. The dialog's resource has the texts and styles; its units vary with the font.
struct Place {
  int id;
  float left;
  float top;
  TwipSize size;
};
// The client area, without the frame: 409 by 296 pixels at 15 twips to the pixel.
constexpr TwipSize kInnerSize = {6135, 4440};
constexpr Place kLabels[] = {
    {IDC_LABEL4, 120, 120, {5895, 255}},  {IDC_LABEL1, 120, 360, {5895, 255}},
    {IDC_LABEL2, 120, 1440, {6015, 615}}, {IDC_LABEL10, 1920, 1890, {2295, 255}},
    {IDC_LABEL3, 120, 2160, {5895, 255}},
};
constexpr float kButtonTop = 3960;
constexpr TwipSize kButtonSize = {1935, 375};

constexpr Font kBoldFont = {.name = L"MS Sans Serif", .points = 8.25, .bold = true};
constexpr Font kLinkFont = {kBoldFont.name, kBoldFont.points, /*bold=*/true, /*underlined=*/true};
constexpr COLORREF kLinkColor = RGB(0, 0, 255);

// Shared by all apartments.
constinit std::atomic<bool> is_open = false;
// Set by Load and cleared by ShowModal, so that a second caller can bring the open dialog forward.
constinit std::atomic<HWND> open_window = nullptr;

HICON LoadAboutIcon(int pixels) {
  return static_cast<HICON>(CheckWin32(
      LoadImageW(ModuleHandle(), MAKEINTRESOURCEW(IDI_ABOUT), IMAGE_ICON, pixels, pixels, 0)));
}

LRESULT Send(HWND window, UINT message, WPARAM wparam, const void* pointer) {
  return SendMessageW(window, message, wparam, reinterpret_cast<LPARAM>(pointer));
}

void Move(HWND dialog, const Place& place) {
  CheckWin32(MoveWindow(GetDlgItem(dialog, place.id), ToPixels(place.left), ToPixels(place.top),
                        ToPixels(place.size.width), ToPixels(place.size.height), FALSE));
}

// The length of -1 makes `size` count the terminating null: three characters of one byte each give
// 4. The string is therefore made one shorter, and the second call writes its null over the
// string's own.
std::string ToAnsi(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string ansi(CheckWin32(size) - 1, '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, ansi.data(), size, nullptr, nullptr);
  return ansi;
}

// A folder whose name the ANSI code page cannot spell goes by its short name.
std::string AnsiModuleFolder() {
  std::wstring folder = ModulePath();
  // Keeps the last backslash: C:\A\b.ocx becomes C:\A\.
  folder.resize(folder.rfind(L'\\') + 1);
  std::string ansi = ToAnsi(folder.c_str());
  // A character that the code page lacks is replaced in the conversion, so the resulting path
  // normally names nothing.
  if (GetFileAttributesA(ansi.c_str()) != INVALID_FILE_ATTRIBUTES) return ansi;
  wchar_t short_name[MAX_PATH] = {};
  GetShortPathNameW(folder.c_str(), short_name, MAX_PATH);
  return ToAnsi(short_name);
}

}  // namespace

void dlgAbout::ShowModal() {
  // The exchange lets just one caller through, whichever thread it is on; the others return
  // without waiting for the dialog to close.
  if (is_open.exchange(true)) {
    SetForegroundWindow(open_window);
    return;
  }
  // The dialog object dies with this lambda, so its fonts and icons outlast the window but are
  // gone before another dialog may open.
  const HRESULT outcome = Guard([] {
    dlgAbout dialog;
    // -1 means that no dialog could be made. Unload ends one with 0, and its real result travels
    // in outcome_.
    CheckWin32(DialogBoxParamW(ModuleHandle(), MAKEINTRESOURCEW(IDD_ABOUT), nullptr, Procedure,
                               reinterpret_cast<LPARAM>(&dialog)) != -1);
    return dialog.outcome_;
  });
  // Cleared before is_open, or it could wipe the handle of a dialog that another apartment opens
  // in between.
  open_window = nullptr;
  is_open = false;
  Check(outcome);
}

// The other windows are disabled before the dialog's own exists, so the dialog itself still takes
// input. ThreadModality cannot be copied, hence the construction in place.
dlgAbout::dlgAbout()
    : bold_font_(MakeFont(kBoldFont)),
      link_font_(MakeFont(kLinkFont)),
      large_icon_(LoadAboutIcon(32)),
      small_icon_(LoadAboutIcon(16)),
      modality_(std::in_place) {}

INT_PTR dlgAbout::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(window, DWLP_USER, lparam);
  // Null for messages that arrive before WM_INITDIALOG, such as WM_SETFONT; those get the default
  // handling.
  auto* dialog = reinterpret_cast<dlgAbout*>(GetWindowLongPtrW(window, DWLP_USER));
  if (!dialog) return FALSE;

  // An exception cannot pass through Windows: it closes the dialog, and ShowModal throws it anew.
  dialog->window_ = window;
  INT_PTR result = FALSE;
  const HRESULT outcome = Guard([&] { result = dialog->Handle(message, wparam, lparam); });
  if (FAILED(outcome)) dialog->Unload(outcome);
  return result;
}

INT_PTR dlgAbout::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG: Load(); return TRUE;  // Focus on the first control that takes it.
    case WM_COMMAND:
      // The notification code is not looked at, since Esc and the close box send IDCANCEL without
      // a button's click.
      if (LOWORD(wparam) == IDC_COMMAND1) Command1_Click();
      // The whole of wparam is compared, the code in its high word. STN_CLICKED is 0, so a click
      // arrives as plain 110.
      if (wparam == MAKEWPARAM(IDC_LABEL10, STN_CLICKED)) Label10_Click();
      return TRUE;
    case WM_CTLCOLORSTATIC: {
      if (lparam != reinterpret_cast<LPARAM>(Control(IDC_LABEL10))) return FALSE;
      // The default handling comes first because it sets the text colour too. It returns the
      // background brush, which a dialog procedure returns for this message in place of TRUE.
      const LRESULT background = DefWindowProcW(window_, message, wparam, lparam);
      SetTextColor(reinterpret_cast<HDC>(wparam), kLinkColor);
      return background;
    }
    default: return FALSE;
  }
}

// A throw from any step reaches Procedure, which unloads the dialog with that failure.
void dlgAbout::Load() {
  open_window = window_;
  Send(window_, WM_SETICON, ICON_BIG, large_icon_.get());
  Send(window_, WM_SETICON, ICON_SMALL, small_icon_.get());
  SetWindowFont(Control(IDC_LABEL4), bold_font_.get(), FALSE);
  SetWindowFont(Control(IDC_LABEL1), bold_font_.get(), FALSE);
  SetWindowFont(Control(IDC_LABEL10), link_font_.get(), FALSE);
  AddTooltip();
  AppendVersion();
  Arrange();
}

void dlgAbout::Unload(HRESULT outcome) {
  outcome_ = outcome;
  modality_.reset();  // First, or Windows finds no window of the host's to activate.
  // Only marks the dialog to end; DialogBoxParamW returns after the current message has been
  // handled.
  EndDialog(window_, 0);
}

void dlgAbout::AppendVersion() {
  wchar_t title[128] = {};
  GetWindowTextW(window_, title, std::size(title));
  // The empty wide literal widens the version beside it, as adjacent literals join into one.
  CheckWin32(SetWindowTextW(window_, (std::wstring(title) + L"" WENDMOOR_SHORT_VERSION).c_str()));
}

void dlgAbout::Arrange() {
  RECT outer = {0, 0, ToPixels(kInnerSize.width), ToPixels(kInnerSize.height)};
  // Grows the client rectangle by the frame, which moves its left and top below zero; hence the
  // subtractions.
  CheckWin32(AdjustWindowRectEx(&outer, GetWindowStyle(window_), FALSE, GetWindowExStyle(window_)));
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  CheckWin32(MoveWindow(window_, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                        (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, FALSE));

  for (const Place& label : kLabels) Move(window_, label);
  // Centred on the outer width, which puts it a border's width right of the middle.
  const float left = static_cast<float>(width) * TwipsPerPixel() / 2 - kButtonSize.width / 2;
  // With an outer width of 415 pixels at 15 twips each, left is 3112.5 - 967.5 = 2145 twips, or
  // pixel 143.
  Move(window_, {IDC_COMMAND1, left, kButtonTop, kButtonSize});
}

void dlgAbout::AddTooltip() {
  const INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_BAR_CLASSES};
  // Registers the tooltip's window class, without which the creation below would fail.
  CheckWin32(InitCommonControlsEx(&classes));
  // The dialog owns it, and so destroys it.
  HWND tooltip =
      CheckWin32(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                                 0, 0, 0, 0, window_, nullptr, ModuleHandle(), nullptr));
  wchar_t text[] = L"URL Link - Click here for " WENDMOOR_WEB_ADDRESS;
  TTTOOLINFOW tool = {};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;  // A host without a manifest has the older controls.
  // The first flag says that uId is a window, the label; the second lets the tooltip watch the
  // label's mouse messages itself, with no relaying from Handle.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(Control(IDC_LABEL10));
  tool.lpszText = text;
  CheckWin32(Send(tooltip, TTM_ADDTOOLW, 0, &tool));
}

// S_OK lets the Check in ShowModal pass, so closing the dialog counts as success.
void dlgAbout::Command1_Click() { Unload(S_OK); }

// Nothing is shown when the address cannot be opened.
void dlgAbout::Label10_Click() {
  // The module's folder becomes the working directory of whatever is started.
  ShellExecuteA(window_, "Open", WENDMOOR_WEB_ADDRESS, "", AnsiModuleFolder().c_str(),
                SW_SHOWNORMAL);
}

}  // namespace wendmoor
