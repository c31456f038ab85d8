// A host that gets things wrong. What it passes is checked all the way down before anything reads
// through it, and no mistake of its crashes the control, changes the instance or leaks memory.
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/control/Container.h"

// NOLINTBEGIN(readability-named-parameter)
namespace wendmoor::test {
namespace {

// An object whose default value is a text, as a script's object may be.
struct TextObject : Counted<IDispatch> {
  explicit TextObject(const wchar_t* text) : value(text) {}

  STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                      UINT*) override {
    if (id != DISPID_VALUE || !value || !result) return DISP_E_MEMBERNOTFOUND;
    result->vt = VT_BSTR;
    result->bstrVal = SysAllocString(value);
    return S_OK;
  }

  const wchar_t* value;
};

// Counts the blocks of the task allocator, where BSTRs live, that are allocated while it watches
// and not yet freed. COM may hold it until the last of those blocks goes, so it outlives the tests.
struct MallocSpy final : IMallocSpy {
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    *object = iid == IID_IUnknown || iid == IID_IMallocSpy ? this : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return 1; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }

  STDMETHODIMP_(SIZE_T) PreAlloc(SIZE_T size) override { return size; }
  STDMETHODIMP_(void*) PostAlloc(void* block) override {
    live += block != nullptr;
    return block;
  }
  STDMETHODIMP_(void*) PreFree(void* block, BOOL spied) override {
    live -= spied && block;
    return block;
  }
  STDMETHODIMP_(void) PostFree(BOOL) override {}
  STDMETHODIMP_(SIZE_T) PreRealloc(void* block, SIZE_T size, void** passed, BOOL) override {
    *passed = block;
    return size;
  }
  STDMETHODIMP_(void*) PostRealloc(void* block, BOOL) override { return block; }
  STDMETHODIMP_(void*) PreGetSize(void* block, BOOL) override { return block; }
  STDMETHODIMP_(SIZE_T) PostGetSize(SIZE_T size, BOOL) override { return size; }
  STDMETHODIMP_(void*) PreDidAlloc(void* block, BOOL) override { return block; }
  STDMETHODIMP_(int) PostDidAlloc(void*, BOOL, int allocated) override { return allocated; }
  STDMETHODIMP_(void) PreHeapMinimize() override {}
  STDMETHODIMP_(void) PostHeapMinimize() override {}

  long live = 0;
};

MallocSpy spy;

// Closes every window that opens on this thread, and counts them.
class WindowWatch {
 public:
  WindowWatch() : hook_(SetWindowsHookExW(WH_CBT, Closing, nullptr, GetCurrentThreadId())) {
    REQUIRE(hook_);
    opened = 0;
  }
  WindowWatch(const WindowWatch&) = delete;
  ~WindowWatch() { UnhookWindowsHookEx(hook_); }

  static inline int opened = 0;

 private:
  static LRESULT CALLBACK Closing(int code, WPARAM window, LPARAM detail) {
    if (code == HCBT_ACTIVATE) {
      ++opened;
      PostMessageW(reinterpret_cast<HWND>(window), WM_CLOSE, 0, 0);
    }
    return CallNextHookEx(nullptr, code, window, detail);
  }

  HHOOK hook_;
};

class Hostile : public Host {
 protected:
  HRESULT LoadByDispatch(VARIANT argument) {
    DISPPARAMS arguments = {&argument, nullptr, 1, 0};
    return control->Invoke(kLoadZipCode, IID_NULL, 0, DISPATCH_METHOD, &arguments, nullptr, nullptr,
                           nullptr);
  }

  std::string Everything() { return Answer(control) + '|' + std::to_string(Abbreviated(control)); }

  ComPtr<_Wendmoor> control = Create();
};

VARIANT Of(VARTYPE type, auto set) {
  VARIANT value = {};
  set(value);
  value.vt = type;
  return value;
}

VARIANT Double(double number) {
  return Of(VT_R8, [&](VARIANT& v) { v.dblVal = number; });
}

TEST_CASE_FIXTURE(Hostile, "an argument is made text before the lookup, and nothing leaks") {
  TextObject chicago(L"60601");
  TextObject valueless(nullptr);
  IDispatch* held = &chicago;
  const struct {
    const char* what;
    VARIANT argument;
    HRESULT outcome;
    const char* answer;  // After "10021".
  } cases[] = {
      {"an object", Of(VT_DISPATCH, [&](VARIANT& v) { v.pdispVal = &chicago; }), S_OK,
       "Chicago|Illinois|0"},
      {"a variable that holds an object",
       Of(VT_DISPATCH | VT_BYREF, [&](VARIANT& v) { v.ppdispVal = &held; }), S_OK,
       "Chicago|Illinois|0"},
      {"a whole number as a double", Double(60601), S_OK, "Chicago|Illinois|0"},
      {"infinity", Double(std::numeric_limits<double>::infinity()), S_OK, "||0"},
      {"not a number", Double(std::numeric_limits<double>::quiet_NaN()), S_OK, "||0"},
      {"too large a number", Double(1e10), DISP_E_EXCEPTION, "New York|New York|0"},
      {"an object without a value", Of(VT_DISPATCH, [&](VARIANT& v) { v.pdispVal = &valueless; }),
       DISP_E_TYPEMISMATCH, "New York|New York|0"},
      {"Null", Of(VT_NULL, [](VARIANT&) {}), DISP_E_TYPEMISMATCH, "New York|New York|0"},
  };
  // Freed BSTRs would otherwise be kept for reuse, and look like a leak.
  Export<void WINAPI()>(GetModuleHandleW(L"oleaut32.dll"), "SetOaNoCache")();
  REQUIRE(LoadByDispatch(Double(10021)) == S_OK);  // Loads what the control keeps for later calls.
  REQUIRE(CoRegisterMallocSpy(&spy) == S_OK);
  for (const auto& row : cases) {
    CAPTURE(std::string(row.what));
    REQUIRE(Load(control, "10021") == S_OK);
    const long before = spy.live;
    CHECK(LoadByDispatch(row.argument) == row.outcome);
    CHECK(Answer(control) == row.answer);
    CHECK(spy.live == before);
  }
  CoRevokeMallocSpy();
}

// Arguments as a careless or hostile host builds them: any type, by value or by reference, in
// chains of references to Variants that may loop or end in a null pointer.
class ArgumentMaker {
 public:
  explicit ArgumentMaker(std::mt19937& random, IDispatch* object)
      : random_(random), object_(object) {}
  ArgumentMaker(const ArgumentMaker&) = delete;
  ~ArgumentMaker() {
    for (BSTR text : texts_) SysFreeString(text);
  }

  VARIANT Make(int depth = 0) {    // NOLINT(misc-no-recursion)
    if (depth < 6 && Chance(4)) {  // A reference to a Variant.
      VARIANT& target = Node();
      if (Chance(16)) {  // One that refers to itself.
        target.vt = VT_VARIANT | VT_BYREF;
        target.pvarVal = &target;
      } else {
        target = Make(depth + 1);
      }
      VARIANT reference = {};
      reference.vt = VT_VARIANT | VT_BYREF;
      reference.pvarVal = Chance(8) ? nullptr : &target;
      return reference;
    }
    const VARTYPE type = Pick(kTypes);
    VARIANT& value = Node();
    Fill(value, type);
    if (!Chance(3)) return value;
    VARIANT reference = {};
    reference.vt = type | VT_BYREF;
    reference.byref = Chance(6)            ? nullptr
                      : type == VT_DECIMAL ? static_cast<void*>(&value.decVal)
                                           : &value.llVal;
    return reference;
  }

  // Every byte the host has handed over, to see that the call changed none of them.
  std::string Snapshot() const {
    std::string bytes;
    for (const VARIANT& node : nodes_)
      bytes.append(reinterpret_cast<const char*>(&node), sizeof node);
    for (BSTR text : texts_) {
      bytes.append(reinterpret_cast<const char*>(text), SysStringByteLen(text));
    }
    return bytes;
  }

  bool Chance(int one_in) { return std::uniform_int_distribution(1, one_in)(random_) == 1; }

  template <class T, std::size_t N>
  T Pick(const T (&items)[N]) {
    return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random_)];
  }

 private:
  static constexpr VARTYPE kTypes[] = {VT_EMPTY,
                                       VT_NULL,
                                       VT_I2,
                                       VT_I4,
                                       VT_R4,
                                       VT_R8,
                                       VT_CY,
                                       VT_DATE,
                                       VT_BSTR,
                                       VT_BSTR,
                                       VT_BSTR,
                                       VT_DISPATCH,
                                       VT_ERROR,
                                       VT_BOOL,
                                       VT_UNKNOWN,
                                       VT_DECIMAL,
                                       VT_I1,
                                       VT_UI1,
                                       VT_UI2,
                                       VT_UI4,
                                       VT_I8,
                                       VT_UI8,
                                       VT_INT,
                                       VT_UINT,
                                       VT_RECORD,
                                       VT_VOID,
                                       VT_LPSTR,
                                       0x7F,
                                       VT_ARRAY | VT_I4,
                                       VT_ARRAY | VT_VARIANT};
  static constexpr LONG kNumbers[] = {10021, 60601, 501, -10021};
  static constexpr const wchar_t* kTexts[] = {L"10021",       L" 60601 ",     L"12abc", L"",
                                              L"99999999999", L"-5",          L"00501", L"ab",
                                              L"1e3",         L"\u0661\u0660"};

  VARIANT& Node() { return nodes_.emplace_back(); }

  void Fill(VARIANT& value, VARTYPE type) {
    const double doubles[] = {60601,
                              -0.0,
                              12.5,
                              1e300,
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::denorm_min()};
    value.llVal = static_cast<LONGLONG>(random_()) << 32 | random_();
    switch (type) {
      case VT_R4: value.fltVal = static_cast<float>(Pick(doubles)); break;
      case VT_R8:
      case VT_DATE: value.dblVal = Pick(doubles); break;
      case VT_I4:
        if (Chance(2)) value.lVal = Pick(kNumbers);
        break;
      case VT_BSTR:
        value.bstrVal = Chance(8) ? nullptr : texts_.emplace_back(SysAllocString(Pick(kTexts)));
        break;
      case VT_DISPATCH:
      case VT_UNKNOWN: value.pdispVal = Chance(3) ? nullptr : object_; break;
      case VT_RECORD:
      case VT_LPSTR:
      case VT_ARRAY | VT_I4:
      case VT_ARRAY | VT_VARIANT:
        value.llVal = 0;  // Only null pointers: no one can check a pointer that is not.
        value.pRecInfo = nullptr;
        break;
      case VT_DECIMAL: value.decVal.scale = static_cast<BYTE>(random_() % 30); break;
      default: break;
    }
    value.vt = type;
  }

  std::mt19937& random_;
  IDispatch* object_;
  std::deque<VARIANT> nodes_;  // Addresses that stay put.
  std::vector<BSTR> texts_;
};

const std::set<HRESULT> kStandard = {S_OK,
                                     E_INVALIDARG,
                                     E_POINTER,
                                     E_OUTOFMEMORY,
                                     DISP_E_BADPARAMCOUNT,
                                     DISP_E_MEMBERNOTFOUND,
                                     DISP_E_TYPEMISMATCH,
                                     DISP_E_EXCEPTION,
                                     DISP_E_OVERFLOW,
                                     DISP_E_PARAMNOTFOUND,
                                     DISP_E_BADVARTYPE,
                                     DISP_E_NONAMEDARGS,
                                     DISP_E_UNKNOWNINTERFACE};

TEST_CASE_FIXTURE(Hostile, "thousands of calls from a careless host crash and change nothing") {
  std::mt19937 random(20261230);
  TextObject object(L"60601");
  const WindowWatch windows;
  const DISPID ids[] = {kCity,
                        kAreaCode,
                        kState,
                        kLoadZipCode,
                        kLoadZipCode,
                        kStateAbbreviated,
                        kStateAbbreviated,
                        DISPID_ABOUTBOX,
                        DISPID_VALUE,
                        DISPID_UNKNOWN,
                        0x60000000,  // QueryInterface, which only the function table may call.
                        0x60010000,
                        12345};
  const WORD all_flags[] = {DISPATCH_METHOD,
                            DISPATCH_PROPERTYGET,
                            DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                            DISPATCH_PROPERTYPUT,
                            DISPATCH_PROPERTYPUTREF,
                            0,
                            0xFFFF};
  const DISPID names[] = {DISPID_PROPERTYPUT, DISPID_PROPERTYPUT, 0, 1, -1, 7};
  std::string before = Everything();

  for (int call = 0; call < 4000; ++call) {
    CAPTURE(call);
    ArgumentMaker maker(random, &object);
    const DISPID id = maker.Pick(ids);
    const WORD flags = maker.Pick(all_flags);
    // The About box would wait for a user: it is only ever given a surplus argument.
    const UINT count = std::uniform_int_distribution<UINT>(id == DISPID_ABOUTBOX, 3)(random);
    std::vector<VARIANT> values;
    for (UINT index = 0; index < count; ++index) values.push_back(maker.Make());
    std::vector<DISPID> named;
    for (UINT index = 0; index < count + maker.Chance(10); ++index)
      named.push_back(maker.Pick(names));
    const UINT named_count = std::uniform_int_distribution<UINT>(0, named.size())(random);

    DISPPARAMS arguments = {maker.Chance(10) ? nullptr : values.data(),
                            maker.Chance(10) ? nullptr : named.data(), count, named_count};
    Variant result;
    EXCEPINFO exception = {};
    UINT bad_argument = 0;
    const auto snapshot = [&] {
      return maker.Snapshot() + std::string(reinterpret_cast<const char*>(values.data()),
                                            values.size() * sizeof(VARIANT));
    };
    const std::string given = snapshot();
    const HRESULT outcome =
        control->Invoke(id, IID_NULL, 0, flags, maker.Chance(20) ? nullptr : &arguments,
                        maker.Chance(4) ? nullptr : &result, maker.Chance(4) ? nullptr : &exception,
                        maker.Chance(4) ? nullptr : &bad_argument);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);

    CHECK_MESSAGE(kStandard.contains(outcome), std::hex, outcome);
    CHECK(snapshot() == given);
    const std::string after = Everything();
    if (FAILED(outcome)) CHECK(after == before);
    before = after;
  }
  CHECK(windows.opened == 0);
  CHECK(Load(control, "10021") == S_OK);
  CHECK(Answer(control).starts_with("New York|"));
}

}  // namespace
}  // namespace wendmoor::test
// NOLINTEND(readability-named-parameter)
