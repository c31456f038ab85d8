#include "core/ZipLookup.h"

#include "core/Conversion.h"
#include "core/PrefixProcedure.h"
#include "core/StateNameTable.h"

namespace wendmoor {
namespace {

// Null when the trimmed text does not begin with two digits.
const PrefixProcedure* SelectProcedure(TextView zip_code) {
  const TextView text = TrimBlanks(zip_code);
  if (text.size() < 2 || !IsDigit(text[0]) || !IsDigit(text[1])) return nullptr;
  const int prefix = (text[0] - u'0') * 10 + (text[1] - u'0');
  return &kPrefixTable[prefix];
}

}  // namespace

void ZipLookup::LoadZipCode(TextView ZipCode) {
  const PrefixProcedure* procedure = SelectProcedure(ZipCode);
  if (!procedure) {
    result_.City.clear();
    result_.State.clear();
    result_.AreaCode = 0;
    return;
  }

  const ZipValue zip = ToInteger(ZipCode);
  if (procedure->with_area_code) {
    procedure->with_area_code(result_.City, result_.State, zip, result_.AreaCode);
  } else {
    procedure->plain(result_.City, result_.State, zip);
    result_.AreaCode = 0;  // Or an earlier lookup's area code would pass for this city's.
  }
}

TextView ZipLookup::State() const {
  return state_abbreviated_ == kTrue ? TextView(result_.State) : SpellOutState(result_.State);
}

void ZipLookup::SetStateAbbreviated(Boolean New_StateAbbreviated) {
  state_abbreviated_ = New_StateAbbreviated;
  if (property_changed_) property_changed_(u"StateAbbreviated");
}

}  // namespace wendmoor
