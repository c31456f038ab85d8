// The lookup itself, free of any platform.
//
//   wendmoor::ZipLookup lookup;
//   lookup.LoadZipCode(u"00501");
//   lookup.City();   // u"Holtsville"
//   lookup.State();  // u"New York"
//   const wendmoor::DecimalText area_code = lookup.AreaCode();
//   wendmoor::TextView(area_code);  // u"516"
//
// The lookup keeps its own copy of the city and the state, in room that it holds itself, so no
// lookup allocates. The getters copy nothing: City and State are views of those copies and of the
// state names, which hold until the next LoadZipCode, and AreaCode gives its digits by value. A
// caller that keeps a text copies it, as the control does into the string that it hands out.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "core/Conversion.h"
#include "core/PrefixProcedure.h"
#include "core/StateNameTable.h"
#include "core/Text.h"

namespace wendmoor {

// The automation Boolean: 16 bits, which can hold values other than these two.
using Boolean = std::int16_t;
inline constexpr Boolean kTrue = -1;
inline constexpr Boolean kFalse = 0;

// The outcome of the last lookup that succeeded: the listing as the directory gave it, and its
// city in the lookup's own room, as a host reads it.
struct ZipLookupResult {
  Listing listing;
  wendmoor::City City;  // Empty when the directory does not hold the code.
};

class ZipLookup {
 public:
  // Tells a container the name of a property that has been set. It throws to report a failure.
  using PropertyChanged = std::function<void(TextView name)>;

  ZipLookup() = default;
  explicit ZipLookup(PropertyChanged property_changed)
      : property_changed_(std::move(property_changed)) {}

  // Looks a code up by the first two characters of its trimmed text and the last three digits of
  // its number, so "123" is answered as 12123 is. A text that does not begin with two digits
  // empties the result. One that does, but is no 32-bit number, throws ConversionError and leaves
  // the result as it was.
  void LoadZipCode(TextView ZipCode);

  TextView City() const { return result_.City; }

  // The two-letter code when StateAbbreviated is exactly kTrue, otherwise the state's name.
  TextView State() const {
    const wendmoor::State& state = result_.listing.state;
    return state_abbreviated_ == kTrue ? TextView(state) : SpellOutState(state);
  }

  // Decimal text: "0" where the directory has no area code.
  DecimalText AreaCode() const { return DecimalText(result_.listing.area_code); }

  Boolean StateAbbreviated() const { return state_abbreviated_; }

  // Stores the value unchanged, then notifies the container. The value stays if that throws.
  void SetStateAbbreviated(Boolean New_StateAbbreviated);

  // Stores the value and notifies nobody: for a container that starts or loads an instance.
  void RestoreStateAbbreviated(Boolean value) { state_abbreviated_ = value; }

 private:
  ZipLookupResult result_;
  Boolean state_abbreviated_ = kFalse;
  PropertyChanged property_changed_;
};

}  // namespace wendmoor
