// The counts and cookies that a host drives, in types small enough to go round in a test: a host
// that runs long enough takes the control's own round in the same way.
#include <doctest/doctest.h>

#include <cstdint>
#include <map>
#include <optional>

#include "control/Connections.h"
#include "control/Counts.h"
#include "tests/control/Container.h"

namespace wendmoor::test {
namespace {

using Count = SaturatingCount<std::uint8_t>;

TEST_CASE("a count sticks at its largest value, and never falls below 0") {
  Count count;
  CHECK(!count.Remove());
  CHECK(count.Get() == 0);
  for (int i = 1; i < Count::kMost; ++i) REQUIRE(count.Add() == i);
  CHECK(count.Add() == Count::kMost);
  CHECK(count.Add() == Count::kMost);  // It would wrap to 0 here.
  CHECK(count.Remove() == Count::kMost);
  CHECK(count.Get() == Count::kMost);

  count.Set(2);
  CHECK(count.Remove() == 1);
  CHECK(count.Remove() == 0);
  CHECK(!count.Remove());
  CHECK(count.Get() == 0);
}

TEST_CASE("a cookie is never 0 and never one in use, once the cookies go round") {
  std::map<std::uint8_t, int> in_use;
  // The cookie after `last`, or 0 when there is none.
  const auto next = [&](int last) -> int {
    return NextFreeCookie<std::uint8_t>(in_use, static_cast<std::uint8_t>(last)).value_or(0);
  };
  CHECK(next(0) == 1);
  CHECK(next(41) == 42);

  // Past the largest comes 1, unless a sink holds it still.
  CHECK(next(255) == 1);
  in_use = {{1, 0}, {2, 0}, {4, 0}, {255, 0}};
  CHECK(next(254) == 3);
  CHECK(next(3) == 5);

  // With every cookie held, there is none to give; with one free, that one.
  in_use.clear();
  for (int cookie = 1; cookie <= 255; ++cookie) in_use[static_cast<std::uint8_t>(cookie)] = 0;
  CHECK(next(7) == 0);
  in_use.erase(7);
  CHECK(next(7) == 7);
  CHECK(next(200) == 7);
}

// A holds cookie 1 and B cookie 2, with every other cookie taken. As a walk takes its reference to
// B, B unadvises and C advises, and so is handed B's cookie.
TEST_CASE("a sink that has unadvised is never told or listed, when its cookie comes round") {
  PropertySink a;
  PropertySink b;
  PropertySink c;
  PropertySink others;
  Connections<std::uint8_t> list;
  const auto advise = [&](PropertySink& sink) -> int {
    return list.Add(ComPtr<IUnknown>(static_cast<IPropertyNotifySink*>(&sink))).value_or(0);
  };
  REQUIRE(advise(a) == 1);
  REQUIRE(advise(b) == 2);
  for (int cookie = 3; cookie <= 255; ++cookie) REQUIRE(advise(others) == cookie);
  int c_cookie = 0;
  b.on_add_ref = [&] {
    if (c_cookie != 0) return;  // Only at the first reference that is taken.
    CHECK(list.Remove(2));
    c_cookie = advise(c);
  };

  SUBCASE("a walk tells those listed at its start that are listed still") {
    list.ForEachSink<IPropertyNotifySink>([](IPropertyNotifySink& sink) { sink.OnChanged(kCity); });
    CHECK(a.changes == std::vector{kCity});
    CHECK(b.changes.empty());
    CHECK(c.changes.empty());  // It came during the walk.
    CHECK(others.changes.size() == 253);
  }

  SUBCASE("a snapshot lists them by their own cookies") {
    std::map<int, IUnknown*> listed;
    for (const auto& connection : list.Snapshot())
      listed[connection.cookie] = connection.sink.Get();
    std::map<int, IUnknown*> expected = {{1, &a}};
    for (int cookie = 3; cookie <= 255; ++cookie) expected[cookie] = &others;
    CHECK(listed == expected);
  }
  CHECK(c_cookie == 2);
}

}  // namespace
}  // namespace wendmoor::test
