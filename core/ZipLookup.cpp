#include "core/ZipLookup.h"

#include "core/Conversion.h"
#include "core/PrefixProcedure.h"

namespace wendmoor {

void ZipLookup::LoadZipCode(TextView ZipCode) {
  // The conversion trims the text as the prefix does, so both read the one trimmed text.
  const TextView text = TrimBlanks(ZipCode);
  if (text.size() < 2 || !IsDigit(text[0]) || !IsDigit(text[1])) {
    result_.City.clear();
    result_.State.clear();
    result_.AreaCode = 0;
    return;
  }

  const ZipValue zip = TrimmedTextToInteger(text);
  const PrefixProcedure& procedure = kPrefixTable[(text[0] - u'0') * 10 + (text[1] - u'0')];
  if (procedure.with_area_code) {
    procedure.with_area_code(result_.City, result_.State, zip, result_.AreaCode);
  } else {
    // Or an earlier lookup's area code would pass for this city's. The procedure does not read
    // it, so it can be set first, and the call end the lookup.
    result_.AreaCode = 0;
    procedure.plain(result_.City, result_.State, zip);
  }
}

void ZipLookup::SetStateAbbreviated(Boolean New_StateAbbreviated) {
  state_abbreviated_ = New_StateAbbreviated;
  if (property_changed_) property_changed_(u"StateAbbreviated");
}

}  // namespace wendmoor
