/*
 * Checks how the control saves and loads its one lasting setting, the abbreviation flag, through a
 * property bag and through a binary stream. The fixture holds one control with both of its
 * persistence interfaces, so what is done through one can be observed through the other. Cases
 * fill a bag or a memory stream, call InitNew, Load or Save, and then compare the flag, the dirty
 * state and the bytes written or left unread. An instance accepts only one successful start, so
 * cases that need several loads create a new instance for each.
 */
#include <shlwapi.h>

#include <string>

#include "tests/control/Container.h"

namespace wendmoor::test {
namespace {

using namespace std::string_literals;

constexpr wchar_t kEntry[] = L"StateAbbreviated";

// The stream owns its memory and frees it with the last reference. It is rewound after the write,
// or a load would begin at the end and find nothing. An empty text gives an empty stream, ready to
// be saved into.
ComPtr<IStream> StreamOf(const std::string& bytes) {
  ComPtr<IStream> stream;
  REQUIRE(CreateStreamOnHGlobal(nullptr, TRUE, &stream) == S_OK);
  REQUIRE(stream->Write(bytes.data(), bytes.size(), nullptr) == S_OK);
  REQUIRE(stream->Seek({}, STREAM_SEEK_SET, nullptr) == S_OK);
  return stream;
}

// Reads from the current position, so it shows what a load has left behind. It returns at most 64
// bytes; a shorter read is no failure, and size tells how many bytes came.
std::string RestOf(const ComPtr<IStream>& stream) {
  char bytes[64];
  ULONG size = 0;
  REQUIRE(SUCCEEDED(stream->Read(bytes, sizeof bytes, &size)));
  return {bytes, size};
}

// The order of the members matters: the control must exist before the two interfaces are queried
// from it, and the bag, declared first, outlives them all.
class Saved : public Host {
 protected:
  Bag bag;
  ComPtr<_Wendmoor> control = Create();
  ComPtr<IPersistPropertyBag> by_bag = QueryFor<IPersistPropertyBag>(control);
  ComPtr<IPersistStreamInit> by_stream = QueryFor<IPersistStreamInit>(control);
};

// The body runs once for each subcase with a new fixture, so each InitNew is the first start of
// its instance.
TEST_CASE_FIXTURE(Saved, "a new instance abbreviates") {
  SUBCASE("with a bag") { CHECK(by_bag->InitNew() == S_OK); }
  SUBCASE("with a stream") { CHECK(by_stream->InitNew() == S_OK); }
  CHECK(Abbreviated(control) == VARIANT_TRUE);
}

// A reference to a Variant that refers to a Boolean through a null pointer.
Variant NullInside() {
  // Static, because the reference returned holds only this address and is used after the function
  // has ended.
  static VARIANT null_boolean = {};
  null_boolean.vt = VT_BOOL | VT_BYREF;
  Variant reference;
  reference.vt = VT_VARIANT | VT_BYREF;
  reference.pvarVal = &null_boolean;
  return reference;
}

TEST_CASE_FIXTURE(Saved, "a bag's entry is converted to a Boolean, or changes nothing") {
  // Neither VARIANT_TRUE, which is -1, nor VARIANT_FALSE, which is 0, so a flag left alone can be
  // told from one that was loaded.
  constexpr VARIANT_BOOL kBefore = 7;
  // An absent entry gives the default, not the earlier value. An entry that is already a Boolean
  // keeps its exact value, so 1 stays 1, while other types are converted: the integer 5 becomes
  // VARIANT_TRUE.
  const struct {
    Variant entry;
    HRESULT outcome;
    VARIANT_BOOL value;
  } cases[] = {
      {{}, S_OK, VARIANT_TRUE},  // Absent.
      {{VT_BOOL, VARIANT_FALSE}, S_OK, VARIANT_FALSE},
      {{VT_BOOL, 1}, S_OK, 1},
      {{VT_I2, 5}, S_OK, VARIANT_TRUE},
      {{VT_I2, 0}, S_OK, VARIANT_FALSE},
      {TextVariant("False"), S_OK, VARIANT_FALSE},
      {TextVariant("-1"), S_OK, VARIANT_TRUE},
      {TextVariant("perhaps"), DISP_E_TYPEMISMATCH, kBefore},
      {{VT_NULL, 0}, DISP_E_TYPEMISMATCH, kBefore},
      {NullInside(), E_INVALIDARG, kBefore},
  };
  for (const auto& row : cases) {
    CAPTURE(&row - cases);
    // The rows share one bag, so the absent entry has to be tried first, before a later row writes
    // under this name.
    if (row.entry.vt != VT_EMPTY) bag.Write(kEntry, const_cast<Variant*>(&row.entry));
    const auto loaded = Create();
    loaded->put_StateAbbreviated(kBefore);
    CHECK(QueryFor<IPersistPropertyBag>(loaded)->Load(&bag, nullptr) == row.outcome);
    CHECK(Abbreviated(loaded) == row.value);
    // Setting the flag made the instance dirty. A load that succeeds clears that, and one that
    // fails leaves it.
    CHECK(IsDirty(loaded) == FAILED(row.outcome));
  }
}

TEST_CASE_FIXTURE(Saved, "an instance starts once, as new or from what was saved") {
  using Start = HRESULT (*)(const ComPtr<_Wendmoor>&, Bag&);
  const Start starts[] = {
      [](const ComPtr<_Wendmoor>& c, Bag&) { return QueryFor<IPersistPropertyBag>(c)->InitNew(); },
      [](const ComPtr<_Wendmoor>& c, Bag&) { return QueryFor<IPersistStreamInit>(c)->InitNew(); },
      [](const ComPtr<_Wendmoor>& c, Bag& b) {
        return QueryFor<IPersistPropertyBag>(c)->Load(&b, nullptr);
      },
      [](const ComPtr<_Wendmoor>& c, Bag&) {
        return QueryFor<IPersistStreamInit>(c)->Load(StreamOf("WNDM\1\0\0\0"s).Get());
      },
  };
  // Both saved forms hold VARIANT_FALSE while InitNew gives VARIANT_TRUE, so a second start that
  // wrongly took effect would show in the flag. The loops try all 16 pairs, each start with itself
  // included.
  Variant saved(VT_BOOL, VARIANT_FALSE);
  bag.Write(kEntry, &saved);
  for (const Start first : starts) {
    for (const Start second : starts) {
      const auto started = Create();
      REQUIRE(first(started, bag) == S_OK);
      const VARIANT_BOOL value = Abbreviated(started);
      CHECK(second(started, bag) == E_UNEXPECTED);
      CHECK(Abbreviated(started) == value);
    }
  }
}

TEST_CASE_FIXTURE(Saved, "both values are saved and loaded again, and the lookup is not") {
  // The stream takes eight bytes: the tag WNDM, the bytes 1 and 0, and the Boolean with its low
  // byte first, so that FF FF is -1. The s suffix keeps the zeros inside the literals, which would
  // otherwise end the text.
  for (const auto& [value, bytes] :
       {std::pair(VARIANT_TRUE, "WNDM\1\0\xFF\xFF"s), std::pair(VARIANT_FALSE, "WNDM\1\0\0\0"s)}) {
    Load(control, "00501");
    control->put_StateAbbreviated(value);
    CHECK(by_bag->Save(&bag, FALSE, FALSE) == S_OK);
    // The save into the bag was told not to clear the dirty state; the save into the stream below
    // is told to.
    CHECK(IsDirty(control));
    CHECK(bag.entries.size() == 1);
    CHECK(bag.entries[kEntry].vt == VT_BOOL);
    CHECK(bag.entries[kEntry].boolVal == value);

    const auto written = StreamOf("");
    CHECK(by_stream->Save(written.Get(), TRUE) == S_OK);
    CHECK(!IsDirty(control));
    written->Seek({}, STREAM_SEEK_SET, nullptr);
    CHECK(RestOf(written) == bytes);
    ULARGE_INTEGER size = {};
    CHECK(by_stream->GetSizeMax(&size) == S_OK);
    CHECK(size.QuadPart == bytes.size());

    const auto loaded = Create();
    // A container may keep several controls in one stream, so a load must take its own eight bytes
    // and stop just before the text that follows.
    const auto form = StreamOf(bytes + "the next control");
    loaded->put_StateAbbreviated(7);
    CHECK(QueryFor<IPersistStreamInit>(loaded)->Load(form.Get()) == S_OK);
    CHECK(Abbreviated(loaded) == value);
    CHECK(Answer(loaded) == "||0");
    CHECK(RestOf(form) == "the next control");
  }
}

TEST_CASE_FIXTURE(Saved, "a failed load or save leaves the value, and the control dirty") {
  control->put_StateAbbreviated(7);
  bag.failure = E_ACCESSDENIED;
  CHECK(by_bag->Load(&bag, nullptr) == E_ACCESSDENIED);
  CHECK(by_bag->Save(&bag, TRUE, TRUE) == E_ACCESSDENIED);
  CHECK(by_bag->Load(nullptr, nullptr) == E_POINTER);

  CHECK(by_stream->Load(StreamOf("").Get()) == STG_E_READFAULT);
  // Seven bytes are one too few, which is a read fault. The two streams after this one are long
  // enough but have a wrong tag or a 2 in place of the 1, which makes the header invalid.
  CHECK(by_stream->Load(StreamOf("WNDM\1\0\0"s).Get()) == STG_E_READFAULT);
  CHECK(by_stream->Load(StreamOf("RIFF\1\0\0\0"s).Get()) == STG_E_INVALIDHEADER);
  CHECK(by_stream->Load(StreamOf("WNDM\2\0\0\0"s).Get()) == STG_E_INVALIDHEADER);
  CHECK(by_stream->Save(nullptr, TRUE) == E_POINTER);
  ComPtr<IStream> read_only;
  // The library's own file, opened for reading only, serves as a stream that refuses writes.
  REQUIRE(SHCreateStreamOnFileW(BuiltControl().c_str(), STGM_READ, &read_only) == S_OK);
  CHECK(by_stream->Save(read_only.Get(), TRUE) == STG_E_ACCESSDENIED);

  CHECK(Abbreviated(control) == 7);
  CHECK(IsDirty(control));
  CHECK(by_stream->InitNew() == S_OK);  // Nothing was loaded, so it may still start as new.
}

}  // namespace
}  // namespace wendmoor::test
