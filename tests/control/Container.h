// The container's side of the protocol: objects that live on a test's stack and record the calls.
#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/control/Host.h"

// NOLINTBEGIN(readability-named-parameter)
namespace wendmoor::test {

// When it goes, the control must have let go of it.
template <class... Interfaces>
class Counted : public Interfaces... {
 public:
  Counted() = default;
  Counted(const Counted&) = delete;
  virtual ~Counted() { CHECK(references == 0); }

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    if (on_query) on_query();
    const bool found = (Offer<Interfaces>(iid, object) || ...);
    if (!found) *object = nullptr;
    return found ? S_OK : E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override {
    ++references;
    if (on_add_ref) on_add_ref();
    return references;
  }
  STDMETHODIMP_(ULONG) Release() override {
    --references;
    if (on_release) on_release();
    if (references == 0 && on_released) on_released();
    return references;
  }

  int references = 0;
  std::function<void()> on_query;
  std::function<void()> on_add_ref;
  std::function<void()> on_release;
  std::function<void()> on_released;  // When the last reference goes.

 private:
  template <class Interface>
  bool Offer(REFIID iid, void** object) {
    if (iid != __uuidof(Interface) && iid != IID_IUnknown) return false;
    *object = static_cast<Interface*>(this);
    AddRef();
    return true;
  }
};

// Answers with the Boolean `properties` that it has, and counts the calls.
template <class... Interfaces>
struct Dispatcher : Counted<Interfaces...> {
  STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                      UINT*) override {
    ++invocations;
    if (!properties.contains(id)) return DISP_E_MEMBERNOTFOUND;
    *result = Variant(VT_BOOL, properties[id]);
    return S_OK;
  }

  std::map<DISPID, VARIANT_BOOL> properties;
  int invocations = 0;
};

using EventSink = Dispatcher<__Wendmoor>;

// A form designer's site, until its user mode is changed.
struct Site : Dispatcher<IOleClientSite, IDispatch> {
  Site() { properties[DISPID_AMBIENT_USERMODE] = VARIANT_FALSE; }

  STDMETHODIMP SaveObject() override {
    ++saves;
    return S_OK;
  }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  STDMETHODIMP GetContainer(IOleContainer**) override { return E_NOINTERFACE; }
  STDMETHODIMP ShowObject() override { return S_OK; }
  STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
  STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

  int saves = 0;
};

struct AdviseSink : Counted<IAdviseSink> {
  STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM*) override {}
  STDMETHODIMP_(void) OnViewChange(DWORD, LONG) override { ++view_changes; }
  STDMETHODIMP_(void) OnRename(IMoniker*) override {}
  STDMETHODIMP_(void) OnSave() override {}
  STDMETHODIMP_(void) OnClose() override { ++closes; }

  int view_changes = 0;
  int closes = 0;
};

struct PropertySink : Counted<IPropertyNotifySink> {
  STDMETHODIMP OnChanged(DISPID id) override {
    changes.push_back(id);
    return on_changed();
  }
  STDMETHODIMP OnRequestEdit(DISPID) override { return S_OK; }

  std::vector<DISPID> changes;
  std::function<HRESULT()> on_changed = [] { return S_OK; };
};

// An object whose default value is what `value` gives, as a script's object may have one; without
// `value` it has none.
struct ValueObject : Counted<IDispatch> {
  ValueObject() = default;
  explicit ValueObject(std::function<HRESULT(VARIANT&)> given) : value(std::move(given)) {}

  STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                      UINT*) override {
    if (id != DISPID_VALUE || !result || !value) return DISP_E_MEMBERNOTFOUND;
    return value(*result);
  }

  std::function<HRESULT(VARIANT&)> value;
};

// A value that gives `text`, a new copy each time.
inline std::function<HRESULT(VARIANT&)> Giving(const wchar_t* text) {
  return [text](VARIANT& result) {
    result.vt = VT_BSTR;
    result.bstrVal = SysAllocString(text);
    return S_OK;
  };
}

struct Bag : Counted<IPropertyBag> {
  STDMETHODIMP Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override {
    on_call();
    if (FAILED(failure)) return failure;
    return entries.contains(name) ? VariantCopy(value, &entries[name]) : E_INVALIDARG;
  }
  STDMETHODIMP Write(LPCOLESTR name, VARIANT* value) override {
    on_call();
    return FAILED(failure) ? failure : VariantCopy(&entries[name], value);
  }

  std::map<std::wstring, Variant> entries;
  HRESULT failure = S_OK;
  std::function<void()> on_call = [] {};
};

// A stream over `bytes` that reads from the start and writes at the end.
struct Stream : Counted<IStream> {
  explicit Stream(std::string given = {}) : bytes(std::move(given)) {}

  STDMETHODIMP Read(void* into, ULONG size, ULONG* read) override {
    on_call();
    const ULONG count = std::min<ULONG>(size, bytes.size() - position);
    std::memcpy(into, bytes.data() + position, count);
    position += count;
    if (read) *read = count;
    return count == size ? S_OK : S_FALSE;
  }
  STDMETHODIMP Write(const void* from, ULONG size, ULONG* written) override {
    on_call();
    bytes.append(static_cast<const char*>(from), size);
    if (written) *written = size;
    return S_OK;
  }
  STDMETHODIMP Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) override { return E_NOTIMPL; }
  STDMETHODIMP SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
  STDMETHODIMP CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override {
    return E_NOTIMPL;
  }
  STDMETHODIMP Commit(DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP Revert() override { return E_NOTIMPL; }
  STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP Clone(IStream**) override { return E_NOTIMPL; }

  std::string bytes;
  std::size_t position = 0;
  std::function<void()> on_call = [] {};
};

inline ComPtr<IConnectionPoint> PointOf(const ComPtr<_Wendmoor>& control, REFIID iid) {
  ComPtr<IConnectionPoint> point;
  REQUIRE(QueryFor<IConnectionPointContainer>(control)->FindConnectionPoint(iid, &point) == S_OK);
  return point;
}

template <class Interface>
DWORD Connect(const ComPtr<_Wendmoor>& control, Counted<Interface>& sink) {
  DWORD cookie = 0;
  REQUIRE(PointOf(control, __uuidof(Interface))->Advise(&sink, &cookie) == S_OK);
  REQUIRE(cookie != 0);
  return cookie;
}

inline IUnknown* Unknown(PropertySink& sink) { return static_cast<IPropertyNotifySink*>(&sink); }

// What an enumerator of connections hands out: each cookie with its sink.
using Listing = std::vector<std::pair<DWORD, IUnknown*>>;

inline Listing Enumerated(IEnumConnections& connections) {
  Listing listed;
  CONNECTDATA connection = {};
  while (connections.Next(1, &connection, nullptr) == S_OK) {
    listed.emplace_back(connection.dwCookie, connection.pUnk);
    if (connection.pUnk) connection.pUnk->Release();
  }
  return listed;
}

inline Listing Listed(IConnectionPoint& point) {
  ComPtr<IEnumConnections> connections;
  REQUIRE(point.EnumConnections(&connections) == S_OK);
  return Enumerated(*connections.Get());
}

inline bool IsDirty(const ComPtr<_Wendmoor>& control) {
  return QueryFor<IPersistStreamInit>(control)->IsDirty() == S_OK;
}

}  // namespace wendmoor::test
// NOLINTEND(readability-named-parameter)
