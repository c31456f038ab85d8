// COM's enumerator protocol over a snapshot.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "control/ComObject.h"
#include "control/Errors.h"

namespace wendmoor {

// `HandOut` makes of an `Element` what Next gives its caller, with a reference of its own.
template <class Interface, class Element, auto HandOut>
class Enumerator final : public ComObject<Interface> {
 public:
  explicit Enumerator(std::vector<Element> elements, ULONG position = 0)
      : elements_(std::move(elements)), position_(position) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    return Query(iid, object, {As<Interface>(this)});
  }

  // Handing out an element may take a reference to a host's object, whose code may release us.
  STDMETHODIMP Next(ULONG count, std::invoke_result_t<decltype(HandOut), Element>* results,
                    ULONG* fetched) override {
    const auto self = KeepAlive(this);
    if (fetched) *fetched = 0;
    if (!results || (!fetched && count != 1)) return E_POINTER;
    const auto first = elements_.begin() + position_;
    const HRESULT result = Skip(count);
    const auto last = elements_.begin() + position_;
    std::transform(first, last, results, HandOut);
    if (fetched) *fetched = last - first;
    return result;
  }

  STDMETHODIMP Skip(ULONG count) override {
    const ULONG step = std::min<ULONG>(count, elements_.size() - position_);
    position_ += step;
    return step == count ? S_OK : S_FALSE;
  }

  STDMETHODIMP Reset() override {
    position_ = 0;
    return S_OK;
  }

  STDMETHODIMP Clone(Interface** clone) override {
    const auto self = KeepAlive(this);
    return Guard([&] {
      Out(clone);
      const ULONG position = position_;  // Copying the elements may run a host's code.
      *clone = Make<Enumerator>(elements_, position).Detach();
    });
  }

 private:
  std::vector<Element> elements_;
  ULONG position_;
};

}  // namespace wendmoor
