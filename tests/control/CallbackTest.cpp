// The host's code that a call of the control runs may turn on the control: release it, as a
// script's `Set ctl = Nothing` inside a default property would, or start it again.
#include <functional>
#include <string>

#include "tests/control/Container.h"

// NOLINTBEGIN(readability-named-parameter)
namespace wendmoor::test {
namespace {

using namespace std::string_literals;

constexpr wchar_t kEntry[] = L"StateAbbreviated";

// One of the control's interfaces, without a reference of its own: the caller's is the only one.
template <class Interface>
Interface& Raw(IUnknown& control) {
  Interface* raw = nullptr;
  REQUIRE(control.QueryInterface(IID_PPV_ARGS(&raw)) == S_OK);
  raw->Release();
  return *raw;
}

// A property sink that runs `on_query` when the control asks it for its interface.
struct QueriedSink : PropertySink {
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    on_query();
    return PropertySink::QueryInterface(iid, object);
  }
  std::function<void()> on_query;
};

VARIANT ObjectArgument(IDispatch& object) {
  VARIANT argument = {};
  argument.vt = VT_DISPATCH;
  argument.pdispVal = &object;
  return argument;
}

using Mischief = std::function<void()>;

// Each makes one call of `control` whose host's code runs `mischief` at its first chance.
const struct {
  const char* what;
  std::function<HRESULT(IUnknown& control, const Mischief& mischief)> call;
} kCalls[] = {
    {"LoadZipCode, with an object whose value is fetched",
     [](IUnknown& control, const Mischief& mischief) {
       ValueObject object([&](VARIANT& result) {
         mischief();
         return Giving(L"60601")(result);
       });
       return InvokeWith(Raw<IDispatch>(control), kLoadZipCode, DISPATCH_METHOD,
                         ObjectArgument(object));
     }},
    {"the put of StateAbbreviated, with an object whose value is fetched",
     [](IUnknown& control, const Mischief& mischief) {
       ValueObject object([&](VARIANT& result) {
         mischief();
         result.vt = VT_BOOL;
         result.boolVal = VARIANT_FALSE;
         return S_OK;
       });
       return InvokeWith(Raw<IDispatch>(control), kStateAbbreviated, DISPATCH_PROPERTYPUT,
                         ObjectArgument(object));
     }},
    {"Advise, with a sink that is asked for its interface",
     [](IUnknown& control, const Mischief& mischief) {
       QueriedSink sink;
       sink.on_query = mischief;
       IConnectionPoint* point = nullptr;
       REQUIRE(Raw<IConnectionPointContainer>(control).FindConnectionPoint(IID_IPropertyNotifySink,
                                                                           &point) == S_OK);
       point->Release();  // It lives as long as the control.
       DWORD cookie = 0;
       return point->Advise(&sink, &cookie);
     }},
    {"loading from a bag, which is read",
     [](IUnknown& control, const Mischief& mischief) {
       Bag bag;
       bag.on_call = mischief;
       return Raw<IPersistPropertyBag>(control).Load(&bag, nullptr);
     }},
    {"saving to a bag, which is written",
     [](IUnknown& control, const Mischief& mischief) {
       Bag bag;
       bag.on_call = mischief;
       return Raw<IPersistPropertyBag>(control).Save(&bag, TRUE, TRUE);
     }},
    {"loading from a stream, which is read",
     [](IUnknown& control, const Mischief& mischief) {
       Stream stream("WNDM\1\0\0\0"s);
       stream.on_call = mischief;
       return Raw<IPersistStreamInit>(control).Load(&stream);
     }},
    {"saving to a stream, which is written",
     [](IUnknown& control, const Mischief& mischief) {
       Stream stream;
       stream.on_call = mischief;
       return Raw<IPersistStreamInit>(control).Save(&stream, TRUE);
     }},
};

TEST_CASE_FIXTURE(Host, "the host's code may release the control during any call that runs it") {
  for (const auto& row : kCalls) {
    CAPTURE(std::string(row.what));
    ComPtr<IUnknown> owner = QueryFor<IUnknown>(Create());
    IUnknown& control = *owner.Get();
    int released = 0;
    const HRESULT outcome = row.call(control, [&] {
      if (!owner) return;
      owner.Reset();
      ++released;
      CHECK(!CanUnload());  // The call is still running.
    });
    CHECK(released == 1);
    CHECK(outcome == S_OK);
    CHECK(CanUnload());  // The instance went once the call returned.
  }
}

TEST_CASE_FIXTURE(Host, "a start from inside a bag's or a stream's read is refused") {
  using Start = std::function<HRESULT(IUnknown & control)>;
  Bag saved;
  Variant spelled_out(VT_BOOL, VARIANT_FALSE);
  saved.Write(kEntry, &spelled_out);
  const Start starts[] = {
      [](IUnknown& control) { return Raw<IPersistPropertyBag>(control).InitNew(); },
      [](IUnknown& control) { return Raw<IPersistStreamInit>(control).InitNew(); },
      [&](IUnknown& control) { return Raw<IPersistPropertyBag>(control).Load(&saved, nullptr); },
      [](IUnknown& control) {
        Stream stream("WNDM\1\0\0\0"s);
        return Raw<IPersistStreamInit>(control).Load(&stream);
      },
  };
  for (const Start& inner : starts) {
    for (const bool by_bag : {true, false}) {
      CAPTURE(&inner - starts);
      CAPTURE(by_bag);
      const auto control = Create();
      IUnknown& raw = *QueryFor<IUnknown>(control).Get();
      Bag bag;
      Variant abbreviated(VT_BOOL, VARIANT_TRUE);
      bag.Write(kEntry, &abbreviated);
      Stream stream("WNDM\1\0\xFF\xFF"s);
      HRESULT inner_outcome = S_OK;
      bag.on_call = stream.on_call = [&] { inner_outcome = inner(raw); };
      const HRESULT outer_outcome = by_bag ? Raw<IPersistPropertyBag>(raw).Load(&bag, nullptr)
                                           : Raw<IPersistStreamInit>(raw).Load(&stream);
      CHECK(inner_outcome == E_UNEXPECTED);
      CHECK(outer_outcome == S_OK);
      CHECK(Abbreviated(control) == VARIANT_TRUE);  // What the outer start read.
    }
  }
}

}  // namespace
}  // namespace wendmoor::test
// NOLINTEND(readability-named-parameter)
