// The host's code that a call of the control runs may turn on the control: release it, as a
// script's `Set ctl = Nothing` inside a default property would, start it again, or change what the
// control is in the middle of: its list of sinks, its site, an enumerator, a save. The control's
// own calls on a host's object, AddRef and Release among them, run such code too.
#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/control/Canvas.h"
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

VARIANT ObjectArgument(IDispatch& object) {
  VARIANT argument = {};
  argument.vt = VT_DISPATCH;
  argument.pdispVal = &object;
  return argument;
}

using Mischief = std::function<void()>;

// Runs `mischief` the first time that it is called, and never again.
Mischief Once(Mischief mischief) {
  return [mischief = std::move(mischief), done = false]() mutable {
    if (!std::exchange(done, true)) mischief();
  };
}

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
       PropertySink sink;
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

// A control with four property sinks, and what the host's code has done to its list since.
struct Advised {
  explicit Advised(const Host& host)
      : control(host.Create()), point(PointOf(control, IID_IPropertyNotifySink).Get()) {
    for (PropertySink& sink : sinks) cookies.push_back(Connect(control, sink));
  }

  void AdviseMore(int count) {
    for (int made = 0; made < count; ++made) {
      DWORD cookie = 0;
      REQUIRE(point->Advise(Unknown(later.emplace_back()), &cookie) == S_OK);
      later_cookies.push_back(cookie);
    }
  }

  void Unadvise(DWORD cookie) {
    const HRESULT result = point->Unadvise(cookie);
    if (result == S_OK) unadvised.push_back(cookie);
    CHECK((result == S_OK || result == CONNECT_E_NOCONNECTION));
  }

  void Close() {
    CHECK(QueryFor<IOleObject>(control)->Close(OLECLOSE_NOSAVE) == S_OK);
    closed = true;
  }

  // The list holds every sink advised and not unadvised since, once each, unless the control has
  // closed; and the control holds one reference to each sink listed, and none to any other.
  void CheckList() {
    Listing expected;
    const auto expect = [&](DWORD cookie, PropertySink& sink) {
      const bool listed = !closed && std::ranges::count(unadvised, cookie) == 0;
      if (listed) expected.emplace_back(cookie, Unknown(sink));
      CHECK(sink.references == (listed ? 1 : 0));
    };
    for (std::size_t index = 0; index < 4; ++index) expect(cookies[index], sinks[index]);
    for (std::size_t index = 0; index < later.size(); ++index) {
      expect(later_cookies[index], later[index]);
    }
    CHECK(std::set(unadvised.begin(), unadvised.end()).size() == unadvised.size());  // Once each.
    CHECK(Listed(*point) == expected);
  }

  PropertySink sinks[4];
  std::deque<PropertySink> later;
  ComPtr<_Wendmoor> control;
  IConnectionPoint* point;  // It lives as long as the control.
  std::vector<DWORD> cookies;
  std::vector<DWORD> later_cookies;
  std::vector<DWORD> unadvised;
  bool closed = false;
};

TEST_CASE_FIXTURE(Host, "a sink's AddRef may change the list while the control walks it") {
  using Sinks = std::vector<std::size_t>;  // Of the first four.
  const struct {
    const char* what;
    std::size_t hooked;  // The sink whose AddRef does it.
    std::function<void(Advised& scene)> mischief;
    Sinks told;
    Sinks enumerated;
  } kMischief[] = {
      {"unadvises a later sink",
       0,
       [](Advised& scene) { scene.Unadvise(scene.cookies[1]); },
       {0, 2, 3},
       {0, 2, 3}},
      {"unadvises an earlier sink",
       3,
       [](Advised& scene) { scene.Unadvise(scene.cookies[1]); },
       {0, 1, 2, 3},
       {0, 2, 3}},
      {"unadvises itself",
       0,
       [](Advised& scene) { scene.Unadvise(scene.cookies[0]); },
       {1, 2, 3},
       {1, 2, 3}},
      {"advises 64 more, which moves a list",
       0,
       [](Advised& scene) { scene.AdviseMore(64); },
       {0, 1, 2, 3},
       {0, 1, 2, 3}},
      {"closes the control", 0, [](Advised& scene) { scene.Close(); }, {}, {}},
      {"releases the control",
       0,
       [](Advised& scene) { scene.control.Reset(); },
       {0, 1, 2, 3},
       {0, 1, 2, 3}},
  };
  for (const auto& row : kMischief) {
    for (const bool enumerating : {false, true}) {
      CAPTURE(std::string(row.what));
      CAPTURE(enumerating);
      Advised scene(*this);
      scene.sinks[row.hooked].on_add_ref = Once([&] { row.mischief(scene); });
      if (enumerating) {
        Listing enumerated;
        for (const std::size_t index : row.enumerated) {
          enumerated.emplace_back(scene.cookies[index], Unknown(scene.sinks[index]));
        }
        ComPtr<IEnumConnections> connections;
        REQUIRE(scene.point->EnumConnections(&connections) == S_OK);
        CHECK(Enumerated(*connections.Get()) == enumerated);
      } else {
        CHECK(scene.control->put_StateAbbreviated(VARIANT_FALSE) == S_OK);
        for (std::size_t index = 0; index < 4; ++index) {
          CHECK(scene.sinks[index].changes.size() == std::ranges::count(row.told, index));
        }
        CHECK(std::ranges::all_of(scene.later, [](auto& sink) { return sink.changes.empty(); }));
      }
      if (scene.control) scene.CheckList();
    }
  }
}

TEST_CASE_FIXTURE(Host, "Unadvise may be re-entered from the AddRef or Release of its sink") {
  using Hook = std::function<void()> PropertySink::*;
  const struct {
    const char* what;
    std::function<void(Advised& scene)> mischief;
  } kMischief[] = {
      {"unadvises the sink before it", [](Advised& scene) { scene.Unadvise(scene.cookies[0]); }},
      {"unadvises itself", [](Advised& scene) { scene.Unadvise(scene.cookies[1]); }},
      {"advises another", [](Advised& scene) { scene.AdviseMore(1); }},
      {"closes the control", [](Advised& scene) { scene.Close(); }},
  };
  for (const Hook hook : {&PropertySink::on_add_ref, &PropertySink::on_release}) {
    for (const auto& row : kMischief) {
      CAPTURE(hook == &PropertySink::on_add_ref);
      CAPTURE(std::string(row.what));
      Advised scene(*this);
      scene.sinks[1].*hook = Once([&] { row.mischief(scene); });
      scene.Unadvise(scene.cookies[1]);
      CHECK(std::ranges::count(scene.unadvised, scene.cookies[1]) == 1);
      scene.CheckList();
    }
  }
}

TEST_CASE_FIXTURE(Host,
                  "an enumerator of connections lives through a sink's AddRef that frees it") {
  for (const bool cloning : {false, true}) {
    CAPTURE(cloning);
    PropertySink sinks[2];
    const auto control = Create();
    const Listing listed = {{Connect(control, sinks[0]), Unknown(sinks[0])},
                            {Connect(control, sinks[1]), Unknown(sinks[1])}};
    ComPtr<IEnumConnections> connections;
    REQUIRE(PointOf(control, IID_IPropertyNotifySink)->EnumConnections(&connections) == S_OK);
    IEnumConnections* raw = connections.Get();
    sinks[0].on_add_ref = Once([&] { connections.Reset(); });
    if (cloning) {
      ComPtr<IEnumConnections> clone;
      REQUIRE(raw->Clone(&clone) == S_OK);
      CHECK(Enumerated(*clone.Get()) == listed);
    } else {
      CONNECTDATA found[3] = {};
      ULONG count = 0;
      CHECK(raw->Next(3, found, &count) == S_FALSE);
      REQUIRE(count == 2);
      for (const ULONG index : {0U, 1U}) {
        CHECK(std::pair(found[index].dwCookie, found[index].pUnk) == listed[index]);
        found[index].pUnk->Release();
      }
    }
    CHECK(!connections);
  }
}

// Answers a query for `iid` with `answer` and `pointer`, as a host's object that breaks the rules
// might.
template <class Base>
struct Lying : Base {
  Lying(REFIID asked, HRESULT given, void* handed) : iid(asked), answer(given), pointer(handed) {}

  STDMETHODIMP QueryInterface(REFIID asked, void** object) override {
    if (asked != iid) return Base::QueryInterface(asked, object);
    *object = pointer;
    return answer;
  }

  IID iid;
  HRESULT answer;
  void* pointer;
};

TEST_CASE_FIXTURE(Host, "an interface that a host's object gives is used only if it is there") {
  const struct {
    HRESULT answer;
    void* pointer;
  } kLies[] = {{S_OK, nullptr}, {E_NOINTERFACE, Garbage()}};
  for (const auto& lie : kLies) {
    CAPTURE(lie.answer);
    Lying<PropertySink> sink(IID_IPropertyNotifySink, lie.answer, lie.pointer);
    Lying<Site> site(IID_IDispatch, lie.answer, lie.pointer);
    const auto control = Create();
    DWORD cookie = 7;
    CHECK(PointOf(control, IID_IPropertyNotifySink)->Advise(Unknown(sink), &cookie) ==
          CONNECT_E_CANNOTCONNECT);
    CHECK(cookie == 0);
    CHECK(control->put_StateAbbreviated(VARIANT_FALSE) == S_OK);

    // A site without ambient properties is running, and there the face is not drawn.
    REQUIRE(QueryFor<IOleObject>(control)->SetClientSite(&site) == S_OK);
    const Canvas canvas(121, 25);
    const RECTL bounds = {0, 0, 121, 25};
    CHECK(QueryFor<IViewObject>(control)->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr,
                                               canvas.dc(), &bounds, nullptr, nullptr, 0) == S_OK);
    CHECK(Describe(canvas.Painted()) == Describe({}));
  }
}

TEST_CASE_FIXTURE(Host, "a sink or a site that goes in its own AddRef is used as it stood") {
  const auto control = Create();
  const auto view = QueryFor<IViewObject2>(control);
  const auto object = QueryFor<IOleObject>(control);
  const auto unadvise = [&] { view->SetAdvise(DVASPECT_CONTENT, 0, nullptr); };
  AdviseSink sink;
  Site site;

  // Asked for, each is handed out as it stood, and the control keeps no reference to it.
  REQUIRE(view->SetAdvise(DVASPECT_CONTENT, ADVF_NODATA, &sink) == S_OK);
  sink.on_add_ref = Once(unadvise);
  DWORD aspects = 0;
  DWORD flags = 0;
  ComPtr<IAdviseSink> advised;
  CHECK(view->GetAdvise(&aspects, &flags, &advised) == S_OK);
  CHECK((advised.Get() == &sink && aspects == DVASPECT_CONTENT && flags == ADVF_NODATA));
  advised.Reset();
  CHECK(sink.references == 0);

  REQUIRE(object->SetClientSite(&site) == S_OK);
  site.on_add_ref = Once([&] { object->SetClientSite(nullptr); });
  ComPtr<IOleClientSite> given;
  CHECK((object->GetClientSite(&given) == S_OK && given.Get() == &site));
  given.Reset();
  CHECK(site.references == 0);

  // A dirty control that is closed asks the site that it had to save it.
  REQUIRE(object->SetClientSite(&site) == S_OK);
  REQUIRE(control->put_StateAbbreviated(VARIANT_FALSE) == S_OK);
  site.on_add_ref = Once([&] { object->SetClientSite(nullptr); });
  CHECK(object->Close(OLECLOSE_SAVEIFDIRTY) == S_OK);
  CHECK(site.saves == 1);
  CHECK(site.references == 0);

  // Told of a change, it is not told once it has gone.
  REQUIRE(view->SetAdvise(DVASPECT_CONTENT, 0, &sink) == S_OK);
  sink.on_add_ref = Once(unadvise);
  CHECK(QueryFor<IOleControl>(control)->OnAmbientPropertyChange(DISPID_AMBIENT_USERMODE) == S_OK);
  CHECK(sink.view_changes == 0);
  CHECK(sink.references == 0);
}

// The value that the control does not hold.
VARIANT_BOOL Opposite(const ComPtr<_Wendmoor>& control) {
  return Abbreviated(control) ? VARIANT_FALSE : VARIANT_TRUE;
}

// What the control's record in a stream holds for `abbreviated`.
std::string Record(VARIANT_BOOL abbreviated) {
  return abbreviated ? "WNDM\1\0\xFF\xFF"s : "WNDM\1\0\0\0"s;
}

TEST_CASE_FIXTURE(Host, "a change made while the control is saved leaves it dirty") {
  // Each turns the value over from inside the save. A start does so only on an instance that has
  // not started, and is refused on one that has.
  const struct {
    const char* what;
    bool starts;
    std::function<void(const ComPtr<_Wendmoor>& control)> change;
  } kChanges[] = {
      {"a put", false,
       [](const ComPtr<_Wendmoor>& control) { control->put_StateAbbreviated(Opposite(control)); }},
      {"InitNew", true,
       [](const ComPtr<_Wendmoor>& control) { QueryFor<IPersistStreamInit>(control)->InitNew(); }},
      {"a load from a stream", true,
       [](const ComPtr<_Wendmoor>& control) {
         Stream record(Record(Opposite(control)));
         QueryFor<IPersistStreamInit>(control)->Load(&record);
       }},
      {"a load from a bag", true,
       [](const ComPtr<_Wendmoor>& control) {
         Bag record;
         record.entries[kEntry] = Variant(VT_BOOL, Opposite(control));
         QueryFor<IPersistPropertyBag>(control)->Load(&record, nullptr);
       }},
  };
  for (const auto& row : kChanges) {
    for (const bool started : {true, false}) {
      for (const bool by_bag : {true, false}) {
        CAPTURE(std::string(row.what));
        CAPTURE(started);
        CAPTURE(by_bag);
        const auto control = Create();
        const auto by_stream = QueryFor<IPersistStreamInit>(control);
        if (started) REQUIRE(by_stream->InitNew() == S_OK);
        const VARIANT_BOOL before = Abbreviated(control);
        Bag bag;
        Stream stream;
        bag.on_call = stream.on_call = Once([&] { row.change(control); });
        CHECK((by_bag ? QueryFor<IPersistPropertyBag>(control)->Save(&bag, TRUE, TRUE)
                      : by_stream->Save(&stream, TRUE)) == S_OK);
        // What was saved is what the control held before the change.
        if (by_bag) {
          CHECK(bag.entries[kEntry].boolVal == before);
        } else {
          CHECK(stream.bytes == Record(before));
        }
        const bool changed = !row.starts || !started;
        CHECK((Abbreviated(control) != before) == changed);
        CHECK(IsDirty(control) == changed);

        Stream again;
        CHECK(by_stream->Save(&again, TRUE) == S_OK);
        CHECK(again.bytes == Record(Abbreviated(control)));
        CHECK(!IsDirty(control));
      }
    }
  }
}

}  // namespace
}  // namespace wendmoor::test
// NOLINTEND(readability-named-parameter)
