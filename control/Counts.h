// Counts and cookies that a host's calls drive. A host may run for as long as it likes, so none of
// them may wrap round into a wrong answer.
#pragma once

#include <atomic>
#include <limits>
#include <optional>

namespace wendmoor {

// A count of references or locks that sticks at its largest value. A host that takes that many and
// gives none back keeps the object for ever, rather than have a later release free it while the
// host still holds references.
//
//   SaturatingCount<ULONG> references;
//   references.Add();     // 1
//   references.Remove();  // 0; then std::nullopt, and still 0
template <class Count>
class SaturatingCount {
 public:
  static constexpr Count kMost = std::numeric_limits<Count>::max();

  // The count after the step.
  Count Add() {
    Count held = count_.load();
    do {
      if (held == kMost) return kMost;
    } while (!count_.compare_exchange_weak(held, static_cast<Count>(held + 1)));
    return static_cast<Count>(held + 1);
  }

  // The count after the step, or nothing, and no change, when the count is 0.
  std::optional<Count> Remove() {
    Count held = count_.load();
    do {
      if (held == 0) return std::nullopt;
      if (held == kMost) return kMost;
    } while (!count_.compare_exchange_weak(held, static_cast<Count>(held - 1)));
    return static_cast<Count>(held - 1);
  }

  Count Get() const { return count_.load(); }
  void Set(Count count) { count_.store(count); }

 private:
  std::atomic<Count> count_ = 0;
};

// The cookie that follows `last` and that `in_use`, a map keyed by cookies, does not hold, and
// never 0, which hosts take for "no connection"; nothing when every other value is taken. After
// the largest value it starts again from 1, skipping what is still held.
template <class Cookie, class Map>
std::optional<Cookie> NextFreeCookie(const Map& in_use, Cookie last) {
  if (in_use.size() >= std::numeric_limits<Cookie>::max()) return std::nullopt;
  Cookie cookie = last;
  do {
    ++cookie;
  } while (cookie == 0 || in_use.contains(cookie));
  return cookie;
}

}  // namespace wendmoor
