// A host that gets things wrong. What it passes is checked all the way down before anything reads
// through it, and no mistake of its crashes the control, changes the instance or leaks memory.
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/control/Container.h"

// NOLINTBEGIN(readability-named-parameter)
namespace wendmoor::test {
namespace {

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
    return InvokeWith(*control.Get(), kLoadZipCode, DISPATCH_METHOD, argument);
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
  ValueObject chicago(Giving(L"60601"));
  ValueObject valueless;
  IDispatch* held = &chicago;
  const struct {
    std::string_view what;
    VARIANT argument;
    HRESULT outcome;
    std::string_view answer;  // After "10021".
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
      {"an object as another interface", Of(VT_UNKNOWN, [&](VARIANT& v) { v.punkVal = &chicago; }),
       DISP_E_TYPEMISMATCH, "New York|New York|0"},
      {"a decimal", Of(VT_DECIMAL, [](VARIANT& v) { v.decVal.Lo32 = 60601; }), S_OK,
       "Chicago|Illinois|0"},
      {"a decimal of more places than any has",
       Of(VT_DECIMAL,
          [](VARIANT& v) {
            v.decVal.scale = 29;
            v.decVal.Lo32 = 60601;
          }),
       E_INVALIDARG, "New York|New York|0"},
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

// The ways in which the control converts a Variant from outside: each converts `object` and gives
// what it changed.
const struct {
  const char* what;
  std::function<HRESULT(const ComPtr<_Wendmoor>& control, IDispatch& object)> convert;
  const char* converted;  // Answer, then StateAbbreviated, of a control that held "10021" and 7.
} kConversions[] = {
    {"LoadZipCode",
     [](const ComPtr<_Wendmoor>& control, IDispatch& object) {
       return InvokeWith(*control.Get(), kLoadZipCode, DISPATCH_METHOD,
                         Of(VT_DISPATCH, [&](VARIANT& v) { v.pdispVal = &object; }));
     },
     "Chicago|Illinois|0|7"},
    {"the put of StateAbbreviated",
     [](const ComPtr<_Wendmoor>& control, IDispatch& object) {
       return InvokeWith(*control.Get(), kStateAbbreviated, DISPATCH_PROPERTYPUT,
                         Of(VT_DISPATCH, [&](VARIANT& v) { v.pdispVal = &object; }));
     },
     "New York|NY|0|-1"},
    {"a bag's entry",
     [](const ComPtr<_Wendmoor>& control, IDispatch& object) {
       Bag bag;
       Variant entry;
       entry.vt = VT_DISPATCH;
       entry.pdispVal = &object;
       object.AddRef();
       bag.Write(L"StateAbbreviated", &entry);
       return QueryFor<IPersistPropertyBag>(control)->Load(&bag, nullptr);
     },
     "New York|NY|0|-1"},
};

// Gives `object` as a value, with a reference for the caller.
HRESULT GiveObject(VARIANT& result, IDispatch& object) {
  object.AddRef();
  result = Of(VT_DISPATCH, [&](VARIANT& v) { v.pdispVal = &object; });
  return S_OK;
}

// An array that does not say what it holds: its elements are both texts and Variants.
SAFEARRAY* Unfreeable() {
  static SAFEARRAY array = {.cDims = 1,
                            .fFeatures = FADF_BSTR | FADF_VARIANT,
                            .cbElements = sizeof(BSTR),
                            .cLocks = 0,
                            .pvData = nullptr,
                            .rgsabound = {{.cElements = 1, .lLbound = 0}}};
  return &array;
}

TEST_CASE_FIXTURE(Hostile,
                  "an object's value is checked as any Variant from outside, and fetched "
                  "at most a few deep") {
  ValueObject chicago(Giving(L"60601"));
  // A reference to a text, through a null pointer.
  static VARIANT null_text = Of(VT_BSTR | VT_BYREF, [](VARIANT& v) { v.pbstrVal = nullptr; });
  const struct {
    const char* what;
    std::function<HRESULT(VARIANT& result, IDispatch& self)> value;
    HRESULT outcome;
  } values[] = {
      {"a text", [](VARIANT& result, IDispatch&) { return Giving(L"60601")(result); }, S_OK},
      {"an object whose value is a text",
       [&](VARIANT& result, IDispatch&) { return GiveObject(result, chicago); }, S_OK},
      {"a reference to a null text",
       [](VARIANT& result, IDispatch&) {
         result = Of(VT_VARIANT | VT_BYREF, [](VARIANT& v) { v.pvarVal = &null_text; });
         return S_OK;
       },
       E_INVALIDARG},
      {"the object itself",
       [](VARIANT& result, IDispatch& self) { return GiveObject(result, self); },
       DISP_E_TYPEMISMATCH},
      {"an array that cannot be freed",
       [](VARIANT& result, IDispatch&) {
         result = Of(VT_ARRAY | VT_BSTR, [](VARIANT& v) { v.parray = Unfreeable(); });
         return S_OK;
       },
       E_INVALIDARG},
      {"an error", [](VARIANT&, IDispatch&) { return E_FAIL; }, DISP_E_TYPEMISMATCH},
  };
  for (const auto& way : kConversions) {
    for (const auto& row : values) {
      CAPTURE(std::string(way.what));
      CAPTURE(std::string(row.what));
      ValueObject object;
      object.value = [&](VARIANT& result) { return row.value(result, object); };
      const auto converting = Create();
      REQUIRE(Load(converting, "10021") == S_OK);
      REQUIRE(converting->put_StateAbbreviated(7) == S_OK);
      const std::string before = Answer(converting) + '|' + std::to_string(Abbreviated(converting));
      CHECK(way.convert(converting, object) == row.outcome);
      const std::string after = Answer(converting) + '|' + std::to_string(Abbreviated(converting));
      CHECK(after == (row.outcome == S_OK ? way.converted : before));
    }
  }
  CHECK(Unfreeable()->fFeatures == (FADF_BSTR | FADF_VARIANT));  // Left as it was given.
}

// A description of records that counts its references and does nothing else.
struct RecordInfo : Counted<IRecordInfo> {
  STDMETHODIMP RecordInit(PVOID) override { return E_NOTIMPL; }
  STDMETHODIMP RecordClear(PVOID) override { return E_NOTIMPL; }
  STDMETHODIMP RecordCopy(PVOID, PVOID) override { return E_NOTIMPL; }
  STDMETHODIMP GetGuid(GUID*) override { return E_NOTIMPL; }
  STDMETHODIMP GetName(BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP GetSize(ULONG*) override { return E_NOTIMPL; }
  STDMETHODIMP GetTypeInfo(ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetField(PVOID, LPCOLESTR, VARIANT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetFieldNoCopy(PVOID, LPCOLESTR, VARIANT*, PVOID*) override { return E_NOTIMPL; }
  STDMETHODIMP PutField(ULONG, PVOID, LPCOLESTR, VARIANT*) override { return E_NOTIMPL; }
  STDMETHODIMP PutFieldNoCopy(ULONG, PVOID, LPCOLESTR, VARIANT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetFieldNames(ULONG*, BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP_(BOOL) IsMatchingType(IRecordInfo*) override { return FALSE; }
  STDMETHODIMP_(PVOID) RecordCreate() override { return nullptr; }
  STDMETHODIMP RecordCreateCopy(PVOID, PVOID*) override { return E_NOTIMPL; }
  STDMETHODIMP RecordDestroy(PVOID) override { return E_NOTIMPL; }
};

// A descriptor as a host may fill it in, with room for two dimensions, and for the description of
// its records just ahead of it, where the platform looks for one.
struct Descriptor {
  Descriptor(USHORT features, ULONG element_size, ULONG count, void* data)
      : array{.cDims = 1,
              .fFeatures = features,
              .cbElements = element_size,
              .cLocks = 0,
              .pvData = data,
              .rgsabound = {{.cElements = count, .lLbound = 0}}} {}

  IRecordInfo* record_info = nullptr;
  SAFEARRAY array;
  SAFEARRAYBOUND second_bound = {};
};

TEST_CASE_FIXTURE(Hostile, "an array reaches no platform routine unless its descriptor is sound") {
  RecordInfo records;
  wchar_t code[] = L"60601";
  const auto bytes = [&](USHORT features = 0) {
    return Descriptor(features, 1, sizeof code - sizeof code[0], code);
  };
  Descriptor two_dimensions = bytes();
  two_dimensions.array.cDims = 2;
  two_dimensions.second_bound.cElements = 1;
  Descriptor two_kinds = bytes(FADF_RECORD | FADF_BSTR);
  two_kinds.record_info = &records;
  BSTR texts[] = {nullptr};
  const char* const unchanged = "New York|New York|0|0";
  const struct {
    const char* what;
    Descriptor descriptor;
    VARTYPE type;
    HRESULT outcome;  // Of LoadZipCode; no array converts to a Boolean.
    std::string_view after;
  } cases[] = {
      {"bytes that spell a code", bytes(), VT_UI1, S_OK, "Chicago|Illinois|0|0"},
      {"bytes that spell a code, with their type", bytes(FADF_HAVEVARTYPE), VT_UI1, S_OK,
       "Chicago|Illinois|0|0"},
      {"no bytes", Descriptor(0, 1, 0, nullptr), VT_UI1, S_OK, "||0|0"},
      {"bytes without their data", Descriptor(0, 1, 10, nullptr), VT_UI1, E_INVALIDARG, unchanged},
      {"bytes of two bytes each", Descriptor(0, 2, 5, code), VT_UI1, E_INVALIDARG, unchanged},
      {"bytes in two dimensions", two_dimensions, VT_UI1, E_INVALIDARG, unchanged},
      {"bytes that are records and texts too", two_kinds, VT_UI1, E_INVALIDARG, unchanged},
      {"records without their description", Descriptor(FADF_RECORD, 4, 1, code), VT_RECORD,
       DISP_E_TYPEMISMATCH, unchanged},
      {"records that do not say so, without data", Descriptor(0, 4, 1, nullptr), VT_RECORD,
       DISP_E_TYPEMISMATCH, unchanged},
      {"texts", Descriptor(FADF_BSTR, sizeof(BSTR), 1, texts), VT_BSTR, DISP_E_TYPEMISMATCH,
       unchanged},
  };
  for (const auto& row : cases) {
    for (const VARTYPE reference : {VARTYPE{0}, VARTYPE{VT_BYREF}}) {
      CAPTURE(std::string(row.what));
      CAPTURE(reference);
      Descriptor given = row.descriptor;
      SAFEARRAY* pointer = &given.array;
      VARIANT argument = {};
      argument.vt = VT_ARRAY | row.type | reference;
      if (reference) {
        argument.pparray = &pointer;
      } else {
        argument.parray = pointer;
      }
      REQUIRE(Load(control, "10021") == S_OK);
      CHECK(LoadByDispatch(argument) == row.outcome);
      CHECK(Everything() == row.after);
      CHECK(InvokeWith(*control.Get(), kStateAbbreviated, DISPATCH_PROPERTYPUT, argument) ==
            DISP_E_TYPEMISMATCH);
      CHECK(Abbreviated(control) == 0);
      CHECK(std::memcmp(&given, &row.descriptor, sizeof given) == 0);
      CHECK(records.references == 0);
    }
  }
}

// Arguments as a careless or hostile host builds them: any type, by value or by reference, in
// chains of references to Variants that may loop or end in a null pointer, arrays whose
// descriptors lie, and objects whose values are made alike, and which may release the control as
// their value is fetched.
class ArgumentMaker {
 public:
  ArgumentMaker(std::mt19937& random, std::function<void()> release)
      : random_(random), release_(std::move(release)) {
    made_.value = [this](VARIANT& result) { return MadeValue(result); };
    for (VARIANT*& value : made_values_) value = &(Node() = Make(3));
  }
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
    for (const Array& array : arrays_) {
      bytes.append(reinterpret_cast<const char*>(&array), sizeof array);
    }
    return bytes + std::to_string(records_.references);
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
                                       VT_DISPATCH,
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
                                       VT_ARRAY | VT_VARIANT,
                                       VT_ARRAY | VT_UI1,
                                       VT_ARRAY | VT_UI1,
                                       VT_ARRAY | VT_RECORD,
                                       VT_ARRAY | VT_BSTR};
  static constexpr LONG kNumbers[] = {10021, 60601, 501, -10021};
  static constexpr const wchar_t* kTexts[] = {L"10021",       L" 60601 ",     L"12abc", L"",
                                              L"99999999999", L"-5",          L"00501", L"ab",
                                              L"1e3",         L"\u0661\u0660"};

  // A descriptor with data that holds all that the descriptor can claim.
  struct Array {
    Descriptor descriptor{0, 0, 0, nullptr};
    BYTE data[256] = {};
  };

  VARIANT& Node() { return nodes_.emplace_back(); }

  SAFEARRAY* MakeArray() {
    static constexpr USHORT kFeatures[] = {0,
                                           FADF_HAVEVARTYPE,
                                           FADF_RECORD,
                                           FADF_BSTR,
                                           FADF_VARIANT,
                                           FADF_UNKNOWN,
                                           FADF_HAVEIID,
                                           FADF_STATIC};
    static constexpr ULONG kSizes[] = {0, 1, 1, 2, 4, 16};
    Array& array = arrays_.emplace_back();
    SAFEARRAY& descriptor = array.descriptor.array;
    for (int feature = 0; feature < 3; ++feature) descriptor.fFeatures |= Pick(kFeatures);
    descriptor.cDims = static_cast<USHORT>(random_() % 3);
    descriptor.cbElements = Pick(kSizes);
    descriptor.rgsabound[0].cElements = random_() % 5;
    array.descriptor.second_bound.cElements = random_() % 5;
    if (!Chance(3)) descriptor.pvData = array.data;
    if (Chance(2)) array.descriptor.record_info = &records_;
    constexpr USHORT kPointers = FADF_BSTR | FADF_VARIANT | FADF_UNKNOWN | FADF_DISPATCH;
    if (!(descriptor.fFeatures & kPointers) && Chance(2)) std::memcpy(array.data, L"60601", 10);
    return &descriptor;
  }

  // Each fetch may give a new text, one of the values made up front, or the object itself, and
  // may first release the control.
  HRESULT MadeValue(VARIANT& result) {
    if (Chance(8)) release_();
    if (Chance(8)) return E_FAIL;
    if (Chance(4)) return Giving(Pick(kTexts))(result);
    if (Chance(8)) return GiveObject(result, made_);
    result.vt = VT_VARIANT | VT_BYREF;
    result.pvarVal = made_values_[random_() % std::size(made_values_)];
    return S_OK;
  }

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
      case VT_UNKNOWN: value.pdispVal = Chance(3) ? nullptr : Chance(2) ? &made_ : &chicago_; break;
      case VT_ARRAY | VT_UI1:
      case VT_ARRAY | VT_RECORD:
      case VT_ARRAY | VT_BSTR: value.parray = Chance(8) ? nullptr : MakeArray(); break;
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
  std::function<void()> release_;
  std::deque<VARIANT> nodes_;  // Addresses that stay put.
  std::deque<Array> arrays_;
  std::vector<BSTR> texts_;
  RecordInfo records_;
  ValueObject chicago_{Giving(L"60601")};
  ValueObject made_;
  VARIANT* made_values_[3] = {};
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
  const DISPID converting[] = {kLoadZipCode, kStateAbbreviated};
  std::string before = Everything();
  int releases = 0;

  for (int call = 0; call < 4000; ++call) {
    CAPTURE(call);
    ArgumentMaker maker(random, [&] {
      if (!control) return;
      control.Reset();
      CHECK(!CanUnload());  // Not while the call runs.
    });
    // Half the calls are well formed but for their argument, which then always gets converted.
    const bool well_formed = maker.Chance(2);
    const DISPID id = well_formed ? maker.Pick(converting) : maker.Pick(ids);
    const WORD flags = !well_formed              ? maker.Pick(all_flags)
                       : id == kStateAbbreviated ? DISPATCH_PROPERTYPUT
                                                 : DISPATCH_METHOD;
    // The About box would wait for a user: it is only ever given a surplus argument.
    const UINT count =
        well_formed ? 1 : std::uniform_int_distribution<UINT>(id == DISPID_ABOUTBOX, 3)(random);
    std::vector<VARIANT> values;
    for (UINT index = 0; index < count; ++index) values.push_back(maker.Make());
    std::vector<DISPID> named;
    for (UINT index = 0; index < count + maker.Chance(10); ++index)
      named.push_back(well_formed ? DISPID_PROPERTYPUT : maker.Pick(names));
    const UINT named_count = well_formed
                                 ? flags == DISPATCH_PROPERTYPUT
                                 : std::uniform_int_distribution<UINT>(0, named.size())(random);

    DISPPARAMS arguments = {!well_formed && maker.Chance(10) ? nullptr : values.data(),
                            !well_formed && maker.Chance(10) ? nullptr : named.data(), count,
                            named_count};
    Variant result;
    EXCEPINFO exception = {};
    UINT bad_argument = 0;
    const auto snapshot = [&] {
      return maker.Snapshot() + std::string(reinterpret_cast<const char*>(values.data()),
                                            values.size() * sizeof(VARIANT));
    };
    const std::string given = snapshot();
    const HRESULT outcome = control->Invoke(
        id, IID_NULL, 0, flags, !well_formed && maker.Chance(20) ? nullptr : &arguments,
        maker.Chance(4) ? nullptr : &result, maker.Chance(4) ? nullptr : &exception,
        maker.Chance(4) ? nullptr : &bad_argument);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);

    CHECK_MESSAGE(kStandard.contains(outcome), std::hex, outcome);
    CHECK(snapshot() == given);
    if (!control) {  // Released by the host's own code: the calls go on with a new instance.
      CHECK(CanUnload());
      ++releases;
      control = Create();
      before = Everything();
      continue;
    }
    const std::string after = Everything();
    if (FAILED(outcome)) CHECK(after == before);
    before = after;
  }
  CHECK(windows.opened == 0);
  CHECK(releases > 0);
  CHECK(Load(control, "10021") == S_OK);
  CHECK(Answer(control).starts_with("New York|"));
}

}  // namespace
}  // namespace wendmoor::test
// NOLINTEND(readability-named-parameter)
