// A host whose objects call the control back from inside the control's own calls on them: their
// QueryInterface, AddRef and Release, a sink's notification, a bag's or a stream's read and write.
// Whatever they do, the control crashes nothing, its list of sinks says what Advise and Unadvise
// left, and it holds one reference for each connection and none once it has gone.
#include <array>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>

#include "tests/control/Canvas.h"
#include "tests/control/Container.h"

namespace wendmoor::test {
namespace {

const std::set<HRESULT> kAnswers = {S_OK,
                                    S_FALSE,
                                    E_FAIL,  // What the sinks may answer a notification with.
                                    E_UNEXPECTED,
                                    CONNECT_E_NOCONNECTION,
                                    CONNECT_E_CANNOTCONNECT};

void Answered(HRESULT result) { CHECK_MESSAGE(kAnswers.contains(result), std::hex, result); }

class Reentrant : public Host {
 protected:
  Reentrant() {
    for (PropertySink& sink : sinks_) {
      Arm(sink);
      sink.on_changed = [this] {
        MaybeCallBack();
        return Chance(8) ? E_FAIL : S_OK;
      };
    }
    for (AdviseSink& sink : view_sinks_) Arm(sink);
    for (Site& site : sites_) Arm(site);
    Start();
  }

  // One call of the control, picked at random, which its host objects may turn into several.
  void Step() {
    if (!control_) return;  // Released earlier in this step: nothing is left to call.
    switch (random_() % 12) {
      case 0: Advise(); break;
      case 1: Unadvise(); break;
      case 2:
        Answered(control_->put_StateAbbreviated(Chance(2) ? VARIANT_TRUE : VARIANT_FALSE));
        break;
      case 3: Enumerate(); break;
      case 4: UseEnumerator(); break;
      case 5: Advice(); break;
      case 6: SiteCall(); break;
      case 7: Draw(); break;
      case 8:
        Answered(QueryFor<IOleControl>(control_)->OnAmbientPropertyChange(DISPID_AMBIENT_USERMODE));
        break;
      case 9: Save(); break;
      case 10:
        if (Chance(4)) Close();
        break;
      default:
        if (Chance(4)) {
          control_.Reset();
          disturbed_ = true;
        }
        break;
    }
  }

  // Checks the list against what the calls answered. After a close or a release, any sink may
  // have gone, but none may be listed that is not advised.
  void CheckList() {
    const Quiet quiet(*this);
    const Listing listed = Listed(*PointOf(control_, IID_IPropertyNotifySink).Get());
    if (disturbed_) {
      for (const auto& [cookie, sink] : listed) {
        CHECK((model_.contains(cookie) && Unknown(*model_[cookie]) == sink));
      }
      model_.clear();
      for (const auto& [cookie, sink] : listed) model_[cookie] = Owner(sink);
    } else {
      Listing expected;
      for (const auto& [cookie, sink] : model_) expected.emplace_back(cookie, Unknown(*sink));
      CHECK(listed == expected);
    }
    disturbed_ = false;
  }

  // With no enumerator held, the control holds one reference for each connection of a sink, and
  // once it lets go of its view sink and its site, none to them.
  void CheckReferences() {
    const Quiet quiet(*this);
    enumerators_.clear();
    for (PropertySink& sink : sinks_) {
      CHECK(sink.references == std::ranges::count_if(model_, [&](const auto& connection) {
              return connection.second == &sink;
            }));
    }
    REQUIRE(QueryFor<IViewObject>(control_)->SetAdvise(DVASPECT_CONTENT, 0, nullptr) == S_OK);
    REQUIRE(QueryFor<IOleObject>(control_)->SetClientSite(nullptr) == S_OK);
    for (const AdviseSink& sink : view_sinks_) CHECK(sink.references == 0);
    for (const Site& site : sites_) CHECK(site.references == 0);
  }

  // A new instance, after a release.
  void Start() {
    const Quiet quiet(*this);
    model_.clear();
    disturbed_ = false;
    control_ = Create();
    REQUIRE(QueryFor<IPersistStreamInit>(control_)->InitNew() == S_OK);
  }

  void Finish() {
    const Quiet quiet(*this);
    enumerators_.clear();
    control_.Reset();
  }

  bool Chance(unsigned in) { return random_() % in == 0; }
  ComPtr<_Wendmoor>& control() { return control_; }

 private:
  // Host code that runs no calls of its own, while the test looks.
  class Quiet {
   public:
    explicit Quiet(Reentrant& host) : host_(host) { ++host_.quiet_; }
    Quiet(const Quiet&) = delete;
    ~Quiet() { --host_.quiet_; }

   private:
    Reentrant& host_;
  };

  template <class Object>
  void Arm(Object& object) {
    object.on_query = object.on_add_ref = object.on_release = [this] { MaybeCallBack(); };
  }

  void MaybeCallBack() {
    if (quiet_ > 0 || depth_ == 2 || !Chance(6)) return;
    ++depth_;
    Step();
    --depth_;
  }

  PropertySink* Owner(IUnknown* sink) {
    for (PropertySink& candidate : sinks_) {
      if (Unknown(candidate) == sink) return &candidate;
    }
    FAIL("a sink that is not the host's");
    return nullptr;
  }

  ComPtr<IConnectionPoint> Point() { return PointOf(control_, IID_IPropertyNotifySink); }

  void Advise() {
    PropertySink& sink = sinks_[random_() % sinks_.size()];
    DWORD cookie = 0;
    const HRESULT result = Point()->Advise(Unknown(sink), &cookie);
    Answered(result);
    if (result != S_OK) return;
    CHECK(!model_.contains(cookie));
    model_[cookie] = &sink;
  }

  void Unadvise() {
    DWORD cookie = Chance(2) ? 0 : MAXDWORD;  // No cookie of an instance that lives.
    if (!model_.empty() && !Chance(8)) {
      const auto index = static_cast<std::ptrdiff_t>(random_() % model_.size());
      cookie = std::next(model_.begin(), index)->first;
    }
    // The sink is released inside the call, and its code may unadvise the same cookie before
    // this call has answered.
    const auto pending = unadvising_.insert(cookie);
    const HRESULT result = Point()->Unadvise(cookie);
    unadvising_.erase(pending);
    Answered(result);
    if (result == S_OK) {
      CHECK(model_.erase(cookie) == 1);
    } else {
      CHECK((disturbed_ || !model_.contains(cookie) || unadvising_.contains(cookie)));
    }
  }

  void Enumerate() {
    ComPtr<IEnumConnections> connections;
    Answered(Point()->EnumConnections(&connections));
    if (connections && enumerators_.size() < 4) enumerators_.push_back(connections);
  }

  // Each enumerator may be the host's only reference to it, and any of these calls may let go of
  // that reference from inside.
  void UseEnumerator() {
    if (enumerators_.empty()) return;
    const std::size_t index = random_() % enumerators_.size();
    IEnumConnections* connections = enumerators_[index].Get();
    switch (random_() % 5) {
      case 0: {
        std::array<CONNECTDATA, 3> found = {};
        ULONG fetched = 0;
        Answered(connections->Next(1 + random_() % 3, found.data(), &fetched));
        for (ULONG handed = 0; handed < fetched; ++handed) {
          Owner(found[handed].pUnk);
          found[handed].pUnk->Release();
        }
        break;
      }
      case 1: Answered(connections->Skip(random_() % 3)); break;
      case 2: Answered(connections->Reset()); break;
      case 3: {
        ComPtr<IEnumConnections> clone;
        Answered(connections->Clone(&clone));
        if (clone && enumerators_.size() < 4) enumerators_.push_back(clone);
        break;
      }
      default: {
        // Taken off the list before it goes: its last Release runs the sinks' code.
        const ComPtr<IEnumConnections> gone(std::move(enumerators_[index]));
        enumerators_.erase(enumerators_.begin() + static_cast<std::ptrdiff_t>(index));
        break;
      }
    }
  }

  void Advice() {
    const auto view = QueryFor<IViewObject2>(control_);
    if (Chance(2)) {
      const DWORD flags[] = {0, ADVF_ONLYONCE, ADVF_PRIMEFIRST, ADVF_ONLYONCE | ADVF_PRIMEFIRST};
      AdviseSink* sink = Chance(4) ? nullptr : &view_sinks_[random_() % view_sinks_.size()];
      Answered(view->SetAdvise(DVASPECT_CONTENT, flags[random_() % 4], sink));
    } else {
      DWORD aspects = 7;
      ComPtr<IAdviseSink> sink;
      Answered(view->GetAdvise(&aspects, nullptr, &sink));
      CHECK(aspects == (sink ? DVASPECT_CONTENT : 0));
    }
  }

  void SiteCall() {
    const auto object = QueryFor<IOleObject>(control_);
    if (Chance(2)) {
      Site* site = Chance(4) ? nullptr : &sites_[random_() % sites_.size()];
      Answered(object->SetClientSite(site));
    } else {
      ComPtr<IOleClientSite> site;
      Answered(object->GetClientSite(&site));
    }
  }

  void Draw() {
    const RECTL bounds = {0, 0, 121, 25};
    Answered(QueryFor<IViewObject>(control_)->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr,
                                                   canvas_.dc(), &bounds, nullptr, nullptr, 0));
  }

  void Save() {
    const auto persist = QueryFor<IPersistStreamInit>(control_);
    if (Chance(2)) {
      Bag bag;
      bag.on_call = [this] { MaybeCallBack(); };
      Answered(QueryFor<IPersistPropertyBag>(persist)->Save(&bag, TRUE, TRUE));
    } else {
      Stream stream;
      stream.on_call = [this] { MaybeCallBack(); };
      Answered(persist->Save(&stream, Chance(2)));
    }
  }

  void Close() {
    disturbed_ = true;
    Answered(
        QueryFor<IOleObject>(control_)->Close(Chance(2) ? OLECLOSE_NOSAVE : OLECLOSE_SAVEIFDIRTY));
  }

  std::mt19937 random_{20261230};
  int quiet_ = 0;
  int depth_ = 0;
  bool disturbed_ = false;  // Closed or released since the list was last checked.
  Canvas canvas_{121, 25};
  // What the control is to hold. They outlive it, and every reference to them must be gone first.
  std::array<PropertySink, 5> sinks_;
  std::array<AdviseSink, 2> view_sinks_;
  std::array<Site, 2> sites_;
  std::map<DWORD, PropertySink*> model_;  // The connections that Advise and Unadvise left.
  std::multiset<DWORD> unadvising_;       // Cookies whose Unadvise has not answered yet.
  std::deque<ComPtr<IEnumConnections>> enumerators_;
  ComPtr<_Wendmoor> control_;
};

TEST_CASE_FIXTURE(Reentrant, "thousands of calls that call back from inside corrupt nothing") {
  int releases = 0;
  for (int step = 0; step < 30000; ++step) {
    CAPTURE(step);
    Step();
    if (!control()) {
      ++releases;
      Start();
      continue;
    }
    CheckList();
    if (Chance(8)) CheckReferences();
  }
  Finish();
  CHECK(releases > 0);
}

}  // namespace
}  // namespace wendmoor::test
