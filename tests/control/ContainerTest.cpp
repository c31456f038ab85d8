// The control's life in a container: siting, notifying, closing and being released.
#include "tests/control/Container.h"

#include "tests/control/Canvas.h"

namespace wendmoor::test {
namespace {

const std::vector<DISPID> kOneChange = {0x68030000};

// Everything that a container can hand the control to hold.
struct Form {
  void Place(const ComPtr<_Wendmoor>& control) {
    const auto object = QueryFor<IOleObject>(control);
    DWORD cookie = 0;
    REQUIRE(object->SetClientSite(static_cast<IOleClientSite*>(&site)) == S_OK);
    REQUIRE(object->Advise(&advise, &cookie) == S_OK);
    REQUIRE(QueryFor<IViewObject>(control)->SetAdvise(DVASPECT_CONTENT, 0, &advise) == S_OK);
    Connect(control, properties);
    Connect(control, events);
    REQUIRE(QueryFor<IPersistStreamInit>(control)->InitNew() == S_OK);
  }

  int References() const {
    return site.references + advise.references + properties.references + events.references;
  }

  Site site;
  AdviseSink advise;
  PropertySink properties;
  EventSink events;
};

TEST_CASE_FIXTURE(Host, "every interface leads to every other, and to one identity") {
  const IID iids[] = {IID__Wendmoor,
                      IID_IDispatch,
                      IID_ISupportErrorInfo,
                      IID_IProvideClassInfo,
                      IID_IProvideClassInfo2,
                      IID_IOleObject,
                      IID_IOleControl,
                      IID_IViewObject,
                      IID_IViewObject2,
                      IID_IPersist,
                      IID_IPersistPropertyBag,
                      IID_IPersistStreamInit,
                      IID_IConnectionPointContainer};
  const auto identity = QueryFor<IUnknown>(Create());
  ComPtr<IUnknown> from = identity;
  for (const IID& iid : iids) {
    ComPtr<IUnknown> to;
    REQUIRE(from->QueryInterface(iid, &to) == S_OK);
    CHECK(QueryFor<IUnknown>(to).Get() == identity.Get());
    from = to;
  }
}

TEST_CASE_FIXTURE(Host, "the control describes itself without being registered") {
  REQUIRE(Call("DllUnregisterServer") == S_OK);
  const auto object = QueryFor<IOleObject>(Create());
  DWORD status = 0;
  CHECK((object->GetMiscStatus(DVASPECT_CONTENT, &status) == S_OK && status == 0x20591));
  CHECK((object->GetMiscStatus(DVASPECT_ICON, &status) == S_OK && status == 0));
  GUID guid = {};
  CHECK((QueryFor<IPersist>(object)->GetClassID(&guid) == S_OK && guid == CLSID_Wendmoor));
  LPOLESTR name = nullptr;
  REQUIRE(object->GetUserType(USERCLASSTYPE_FULL, &name) == S_OK);
  CHECK(Narrow(Owned<LPOLESTR, CoTaskMemFree>(name).get()) == "Wendlore.Wendmoor");

  const auto provider = QueryFor<IProvideClassInfo2>(object);
  CHECK(provider->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &guid) == S_OK);
  CHECK((guid == DIID___Wendmoor));
  CHECK(provider->GetGUID(0, &guid) == E_INVALIDARG);
  ComPtr<ITypeInfo> info;
  REQUIRE(provider->GetClassInfo(&info) == S_OK);
  REQUIRE(info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr) == S_OK);
  CHECK(Take(name) == "Wendmoor");

  CHECK(object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, nullptr, nullptr) == S_OK);
  CHECK(object->DoVerb(3, nullptr, nullptr, 0, nullptr, nullptr) == OLEOBJ_S_INVALIDVERB);
  auto* verbs = Garbage<IEnumOLEVERB>();
  CHECK((object->EnumVerbs(&verbs) == OLEOBJ_E_NOVERBS && !verbs));
  auto* site = Garbage<IOleClientSite>();
  CHECK((object->GetClientSite(&site) == S_OK && !site));
}

TEST_CASE_FIXTURE(Host, "Close asks to be saved if need be, and lets go of the container") {
  const struct {
    bool changed;
    OLECLOSE option;
    int saves;
  } cases[] = {{false, OLECLOSE_SAVEIFDIRTY, 0},
               {true, OLECLOSE_SAVEIFDIRTY, 1},
               {true, OLECLOSE_NOSAVE, 0}};
  for (const auto& row : cases) {
    Form form;
    const auto control = Create();
    form.Place(control);
    CHECK(form.References() == 5);
    if (row.changed) control->put_StateAbbreviated(VARIANT_FALSE);
    CHECK(QueryFor<IOleObject>(control)->Close(row.option) == S_OK);
    CHECK(form.site.saves == row.saves);
    CHECK(form.advise.closes == 1);
    CHECK(form.References() == 0);
  }
}

TEST_CASE_FIXTURE(Host, "a site may call the control while the last Release lets go of it") {
  Form form;
  auto control = Create();
  form.Place(control);
  std::string answer;
  form.site.on_released = [&, dying = control.Get()] { answer = Answer(dying); };
  control.Reset();
  CHECK(answer == "||0");
}

TEST_CASE_FIXTURE(Host,
                  "setting the property notifies each sink once; starting and loading, none") {
  Form form;
  PropertySink second;
  const auto control = Create();
  Connect(control, second);
  form.Place(control);  // Starts it as new.
  CHECK(Load(control, "10021") == S_OK);
  CHECK(second.changes.empty());
  CHECK(!IsDirty(control));

  PropertySink watching;
  Bag bag;
  const auto loaded = Create();
  Connect(loaded, watching);
  CHECK(QueryFor<IPersistPropertyBag>(loaded)->Load(&bag, nullptr) == S_OK);
  CHECK(watching.changes.empty());

  HRESULT outcome = S_OK;
  SUBCASE("when all is well") {}
  SUBCASE("when the first sink fails") { outcome = E_ACCESSDENIED; }
  form.properties.on_changed = [&] {
    CHECK((IsDirty(control) && Abbreviated(control) == VARIANT_FALSE));
    return outcome;
  };
  CHECK(control->put_StateAbbreviated(VARIANT_FALSE) == outcome);
  CHECK(Abbreviated(control) == VARIANT_FALSE);
  CHECK(form.properties.changes == kOneChange);
  CHECK(second.changes == kOneChange);
  CHECK(form.events.invocations == 0);
}

TEST_CASE_FIXTURE(Host, "a sink may disconnect, close or release the control as it is notified") {
  PropertySink sinks[3];
  auto control = Create();
  DWORD cookies[3];
  for (int index = 0; index < 3; ++index) cookies[index] = Connect(control, sinks[index]);

  std::function<void()> mischief;
  std::vector<std::size_t> expected;
  SUBCASE("disconnect itself and the next") {
    expected = {1, 0, 1};
    mischief = [&] {
      for (const int index : {0, 1})
        PointOf(control, IID_IPropertyNotifySink)->Unadvise(cookies[index]);
    };
  }
  SUBCASE("close") {
    expected = {1, 0, 0};
    mischief = [&] { QueryFor<IOleObject>(control)->Close(OLECLOSE_NOSAVE); };
  }
  SUBCASE("release") {
    expected = {1, 1, 1};
    mischief = [&] { control.Reset(); };
  }
  sinks[0].on_changed = [&] {
    mischief();
    CHECK((!CanUnload() && sinks[0].references > 0));
    return S_OK;
  };
  CHECK(control->put_StateAbbreviated(VARIANT_TRUE) == S_OK);
  CHECK(std::vector{sinks[0].changes.size(), sinks[1].changes.size(), sinks[2].changes.size()} ==
        expected);
}

TEST_CASE_FIXTURE(Host, "connection points refuse what is not theirs") {
  EventSink events;
  const auto control = Create();
  const auto container = QueryFor<IConnectionPointContainer>(control);
  auto* none = Garbage<IConnectionPoint>();
  CHECK((container->FindConnectionPoint(IID_IStream, &none) == CONNECT_E_NOCONNECTION && !none));
  // Nor may it keep a reference for a point that it could not hand out: the host sees that the
  // library cannot unload.
  CHECK(container->FindConnectionPoint(IID_IPropertyNotifySink, nullptr) == E_POINTER);

  const auto point = PointOf(control, IID_IPropertyNotifySink);
  DWORD cookie = 7;
  CHECK((point->Advise(&events, &cookie) == CONNECT_E_CANNOTCONNECT && cookie == 0));
  CHECK(point->Advise(nullptr, &cookie) == E_POINTER);
  CHECK(point->Unadvise(Connect(control, events)) == CONNECT_E_NOCONNECTION);
  ComPtr<IConnectionPointContainer> back;
  CHECK((point->GetConnectionPointContainer(&back) == S_OK && back.Get() == container.Get()));
  CHECK(QueryFor<IUnknown>(point).Get() != QueryFor<IUnknown>(control).Get());
}

TEST_CASE_FIXTURE(Host, "the points can be enumerated after the control is released") {
  ComPtr<IEnumConnectionPoints> points;
  REQUIRE(QueryFor<IConnectionPointContainer>(Create())->EnumConnectionPoints(&points) == S_OK);
  ComPtr<IConnectionPoint> point;
  for (const IID& expected : {IID_IPropertyNotifySink, DIID___Wendmoor}) {
    IID iid = {};
    REQUIRE(points->Next(1, &point, nullptr) == S_OK);
    CHECK((point->GetConnectionInterface(&iid) == S_OK && iid == expected));
  }
  CHECK(points->Next(1, &point, nullptr) == S_FALSE);
}

TEST_CASE_FIXTURE(Host,
                  "an enumerator of connections is a snapshot that keeps the library loaded") {
  PropertySink sinks[2];
  auto control = Create();
  Connect(control, sinks[0]);
  const DWORD second = Connect(control, sinks[1]);
  ComPtr<IEnumConnections> connections;
  REQUIRE(PointOf(control, IID_IPropertyNotifySink)->EnumConnections(&connections) == S_OK);
  control.Reset();
  CHECK(!CanUnload());

  ComPtr<IEnumConnections> clone;
  CHECK(connections->Skip(1) == S_OK);
  REQUIRE(connections->Clone(&clone) == S_OK);
  CHECK(connections->Skip(ULONG_MAX) == S_FALSE);
  CHECK((connections->Reset() == S_OK && connections->Skip(2) == S_OK));

  CONNECTDATA found[3] = {};
  ULONG count = 0;
  CHECK(clone->Next(3, found, nullptr) == E_POINTER);
  CHECK(clone->Next(3, found, &count) == S_FALSE);
  REQUIRE((count == 1 && found[0].pUnk == &sinks[1] && found[0].dwCookie == second));
  found[0].pUnk->Release();
}

TEST_CASE_FIXTURE(Host, "the control lives in the container of atl.dll") {
  const Owned<HMODULE, FreeLibrary> atl(LoadLibraryW(L"atl.dll"));
  REQUIRE(atl);
  using CreateControl =
      HRESULT WINAPI(LPCOLESTR, HWND, IStream*, IUnknown**, IUnknown**, REFIID, IUnknown*);
  auto* create = Export<CreateControl>(atl.get(), "AtlAxCreateControlEx");
  REQUIRE(Call("DllRegisterServer") == S_OK);
  const Window window = MakeWindow();

  ComPtr<IUnknown> container;
  ComPtr<IUnknown> created;
  REQUIRE(create(L"Wendlore.Wendmoor", window.get(), nullptr, &container, &created, IID_NULL,
                 nullptr) == S_OK);
  const auto control = QueryFor<_Wendmoor>(created);
  ComPtr<IOleClientSite> site;
  CHECK((QueryFor<IOleObject>(control)->GetClientSite(&site) == S_OK && site));
  CHECK(Load(control, "00501") == S_OK);
  CHECK(Answer(control) == "Holtsville|NY|516");  // Abbreviated: the container started it as new.
  CHECK(RedrawWindow(window.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW));
  CHECK(Call("DllUnregisterServer") == S_OK);
}

TEST_CASE_FIXTURE(Host, "a thousand rounds leave no GDI object and no reference behind") {
  Form form;
  Bag bag;
  const Canvas canvas(121, 25);
  const auto round = [&] {
    const auto control = Create();
    form.Place(control);
    const RECT bounds = {0, 0, 121, 25};
    REQUIRE(OleDraw(control.Get(), DVASPECT_CONTENT, canvas.dc(), &bounds) == S_OK);
    REQUIRE(QueryFor<IPersistPropertyBag>(control)->Save(&bag, TRUE, TRUE) == S_OK);
  };
  round();  // The system makes a few objects of its own on first use.
  REQUIRE(canvas.At(0, 0) != Canvas::kBlank);

  const int before = CountGdiObjects();
  for (int count = 0; count < 1000; ++count) round();
  CHECK(CountGdiObjects() == before);
  CHECK(form.References() == 0);

  const Canvas one_more(1, 1);
  CHECK(CountGdiObjects() == before + 2);  // The count can see a leak.
}

}  // namespace
}  // namespace wendmoor::test
