#include "control/Errors.h"

#include <olectl.h>

#include <iterator>
#include <new>

#include "control/ComObject.h"
#include "control/Module.h"
#include "core/Conversion.h"

namespace wendmoor {
namespace {

// Basic hosts show a control's error by its number: 13 here, as CTL_E_OVERFLOW is 6.
constexpr HRESULT kTypeMismatch = STD_CTL_SCODE(13);

// Without a description of ours, the system's text for the code serves.
HRESULT Report(HRESULT code, const char* description = nullptr) {
  wchar_t text[256] = {};
  if (description) {
    MultiByteToWideChar(CP_UTF8, 0, description, -1, text, std::size(text) - 1);
  } else {
    FormatMessageW(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
        nullptr, code, 0, text, std::size(text), nullptr);
  }

  ComPtr<ICreateErrorInfo> draft;
  ComPtr<IErrorInfo> info;
  if (SUCCEEDED(CreateErrorInfo(&draft))) {
    draft->SetSource(const_cast<wchar_t*>(kProgId));
    draft->SetDescription(text);
    draft.As(&info);
  }
  SetErrorInfo(0, info.Get());  // Even if null: an older error must not pass for this one.
  return code;
}

}  // namespace

HRESULT ReportCurrentException() noexcept {
  try {
    throw;
  } catch (const ComError& error) {
    return Report(error.code);
  } catch (const ConversionError& error) {
    const bool overflow = error.kind() == ConversionError::Kind::kOverflow;
    return Report(overflow ? CTL_E_OVERFLOW : kTypeMismatch, error.what());
  } catch (const std::bad_alloc&) {
    return Report(E_OUTOFMEMORY);
  } catch (...) {
    return Report(E_UNEXPECTED);
  }
}

}  // namespace wendmoor
