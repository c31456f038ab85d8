#include "core/ZipLookup.h"

#include "core/Conversion.h"
#include "core/PrefixProcedure.h"

namespace wendmoor {
namespace {

// How a listed name is widened into the room of a city: the first kFirstBlock characters of every
// name at once, whatever its length, and the rest of the few longer ones kNextBlock at a time.
// Twelve hold nine names in ten. Widening only as many as each name has would take fewer steps,
// but a jump by the length, which the processor would mostly mispredict. The directory lets a
// reader take that much of a name, and the room holds whole blocks.
constexpr std::size_t kFirstBlock = 12;
constexpr std::size_t kNextBlock = 4;
static_assert(kFirstBlock <= kCityNameReach && kNextBlock <= kCityNameReach);
static_assert(kFirstBlock <= City::capacity() &&
              (City::capacity() - kFirstBlock) % kNextBlock == 0);

// Widens kCount characters, a load and a store each: the processor that the control is built for
// has no instruction that widens several at once.
template <std::size_t kCount>
void Widen(const char* name, char16_t* room) {
#pragma GCC unroll 16
  for (std::size_t i = 0; i < kCount; ++i) room[i] = static_cast<unsigned char>(name[i]);
}

void Store(std::string_view name, City& city) {
  city.Overwrite(name.size(), [name](char16_t* room) {
    Widen<kFirstBlock>(name.data(), room);
    for (std::size_t start = kFirstBlock; start < name.size(); start += kNextBlock) {
      Widen<kNextBlock>(name.data() + start, room + start);
    }
  });
}

}  // namespace

void ZipLookup::LoadZipCode(TextView ZipCode) {
  // The conversion trims the text as the prefix does, so both read the one trimmed text.
  const TextView text = TrimBlanks(ZipCode);
  if (text.size() < 2 || !IsDigit(text[0]) || !IsDigit(text[1])) {
    result_.listing = {};
    result_.City.clear();
    return;
  }

  const auto prefix = static_cast<unsigned>((text[0] - u'0') * 10 + (text[1] - u'0'));
  // A five-digit code, as nearly every text is, reads its last three digits on their own, which
  // are its suffix; any other length is read whole.
  const Zip zip = text.size() == 5 ? Zip::FiveDigits(prefix, ReadDigits<3>(text.data() + 2))
                                   : Zip(TrimmedTextToInteger(text));
  kPrefixTable[prefix](zip, result_.listing);
  Store(result_.listing.city, result_.City);  // The lookup's own copy, as a host reads it.
}

void ZipLookup::SetStateAbbreviated(Boolean New_StateAbbreviated) {
  state_abbreviated_ = New_StateAbbreviated;
  if (property_changed_) property_changed_(u"StateAbbreviated");
}

}  // namespace wendmoor
