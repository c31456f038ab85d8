// The list of sinks that a host has advised on one outgoing interface.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "control/Counts.h"
#include "control/Owners.h"

namespace wendmoor {

// Each advise is given a cookie, which the host hands back to unadvise, and a serial. Once the
// cookies have gone round, the cookie that one sink gave up may be handed to the next sink that
// advises, so a walk that began before knows each entry by both: under a cookie that has come round
// it finds another serial. At an advise a nanosecond, 64 bits last for centuries, so no two advises
// share a serial.
//
// The control's cookies are DWORDs; a test's are small enough to go round.
template <class Cookie>
class Connections {
 public:
  struct Connection {
    Cookie cookie;
    std::uint64_t serial;
    ComPtr<IUnknown> sink;  // Points to the outgoing interface.
  };

  // The cookie that `sink` is listed by, or nothing when every cookie is taken.
  std::optional<Cookie> Add(ComPtr<IUnknown> sink);

  // Whether `cookie` was listed. The sink is let go of once it is off the list, so whatever that
  // runs finds the list in order.
  bool Remove(Cookie cookie) { return static_cast<bool>(entries_.extract(cookie)); }

  // Hands `visit` a reference of its own to each sink that is listed when the walk begins, in the
  // order of their cookies, if it is listed still once that reference is taken. Taking it runs the
  // host's code, which may advise, unadvise or close: a sink that has gone is skipped, even when
  // another has been given its cookie, and one that has come is left for the next walk.
  template <class Visit>
  void ForEach(const Visit& visit);

  // Calls each sink once, as ForEach finds them.
  template <class Sink>
  void ForEachSink(const auto& call) {
    ForEach(
        [&](const Connection& connection) { call(*static_cast<Sink*>(connection.sink.Get())); });
  }

  // The connections listed when asked that are listed still once all their references are taken.
  std::vector<Connection> Snapshot();

  void Clear() {
    decltype(entries_) released;  // A sink that calls back as it dies finds an empty list.
    released.swap(entries_);
  }

 private:
  struct Entry {
    std::uint64_t serial;
    ComPtr<IUnknown> sink;
  };

  // The entry of that advise, if it is listed still.
  const Entry* Find(Cookie cookie, std::uint64_t serial) const {
    const auto listed = entries_.find(cookie);
    return listed != entries_.end() && listed->second.serial == serial ? &listed->second : nullptr;
  }

  // Each entry stays where it is while others come and go, so no change to the list moves a
  // reference, and none calls a sink while the list is half changed.
  std::map<Cookie, Entry> entries_;
  Cookie last_cookie_ = 0;         // The one handed out last.
  std::uint64_t last_serial_ = 0;  // Likewise.
};

template <class Cookie>
std::optional<Cookie> Connections<Cookie>::Add(ComPtr<IUnknown> sink) {
  const auto given = NextFreeCookie(entries_, last_cookie_);
  if (!given) return std::nullopt;
  entries_.try_emplace(*given, Entry{++last_serial_, std::move(sink)});
  last_cookie_ = *given;
  return given;
}

template <class Cookie>
template <class Visit>
void Connections<Cookie>::ForEach(const Visit& visit) {
  std::vector<std::pair<Cookie, std::uint64_t>> listed;
  listed.reserve(entries_.size());
  for (const auto& [cookie, entry] : entries_) listed.emplace_back(cookie, entry.serial);
  for (const auto& [cookie, serial] : listed) {
    const Entry* const entry = Find(cookie, serial);
    if (!entry) continue;
    Connection held = {cookie, serial, entry->sink};   // Runs the host's code,
    if (Find(cookie, serial)) visit(std::move(held));  // which may have unadvised it.
  }
}

template <class Cookie>
std::vector<typename Connections<Cookie>::Connection> Connections<Cookie>::Snapshot() {
  std::vector<Connection> listed;
  ForEach([&](Connection&& connection) { listed.push_back(std::move(connection)); });
  // A later sink's AddRef may have unadvised an earlier sink, and letting go of that one runs the
  // host's code again.
  for (bool changed = true; changed;) {
    std::vector<Connection> kept;
    std::vector<Connection> gone;
    for (Connection& connection : listed) {
      (Find(connection.cookie, connection.serial) ? kept : gone).push_back(std::move(connection));
    }
    listed = std::move(kept);
    changed = !gone.empty();
  }
  return listed;
}

}  // namespace wendmoor
