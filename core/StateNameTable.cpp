/*
 * Turns a state's two-letter code into its name by walking a constant table from the top until a
 * code matches. The names it returns are views of string literals, so they stay valid for the
 * whole run, and ZipLookup::State hands them on without a copy. The match is exact, upper case
 * included: u"ny" finds nothing.
 */
#include "core/StateNameTable.h"

namespace wendmoor {
namespace {

struct StateName {
  TextView code;
  TextView name;
};

// In order of the names, not of the codes (AL stands before AK), so a binary search by code would
// need the rows sorted anew.
constexpr StateName StateNameTable[] = {
    {u"AL", u"Alabama"},
    {u"AK", u"Alaska"},
    {u"AS", u"American Samoa"},
    {u"AZ", u"Arizona"},
    {u"AR", u"Arkansas"},
    {u"CA", u"California"},
    {u"CO", u"Colorado"},
    {u"CT", u"Connecticut"},
    {u"DE", u"Delaware"},
    {u"DC", u"District of Columbia"},
    {u"FM", u"Federated States of Micronesia"},
    {u"FL", u"Florida"},
    {u"GA", u"Georgia"},
    {u"GU", u"Guam"},
    {u"HI", u"Hawaii"},
    {u"ID", u"Idaho"},
    {u"IL", u"Illinois"},
    {u"IN", u"Indiana"},
    {u"IA", u"Iowa"},
    {u"KS", u"Kansas"},
    {u"KY", u"Kentucky"},
    {u"LA", u"Louisiana"},
    {u"ME", u"Maine"},
    {u"MH", u"Marshall Islands"},
    {u"MD", u"Maryland"},
    {u"MA", u"Massachusetts"},
    {u"MI", u"Michigan"},
    {u"MN", u"Minnesota"},
    {u"MS", u"Mississippi"},
    {u"MO", u"Missouri"},
    {u"MT", u"Montana"},
    {u"NE", u"Nebraska"},
    {u"NV", u"Nevada"},
    {u"NH", u"New Hampshire"},
    {u"NJ", u"New Jersey"},
    {u"NM", u"New Mexico"},
    {u"NY", u"New York"},
    {u"NC", u"North Carolina"},
    {u"ND", u"North Dakota"},
    {u"MP", u"Northern Mariana Islands"},
    {u"OH", u"Ohio"},
    {u"OK", u"Oklahoma"},
    {u"OR", u"Oregon"},
    {u"PW", u"Palau"},
    {u"PA", u"Pennsylvania"},
    {u"PR", u"Puerto Rico"},
    {u"RI", u"Rhode Island"},
    {u"SC", u"South Carolina"},
    {u"SD", u"South Dakota"},
    {u"TN", u"Tennessee"},
    {u"TX", u"Texas"},
    {u"UT", u"Utah"},
    {u"VT", u"Vermont"},
    {u"VI", u"Virgin Islands"},
    {u"VA", u"Virginia"},
    {u"WA", u"Washington"},
    {u"WV", u"West Virginia"},
    {u"WI", u"Wisconsin"},
    {u"WY", u"Wyoming"},
};

}  // namespace

TextView SpellOutState(TextView code) {
  for (const StateName& row : StateNameTable) {
    if (row.code == code) return row.name;
  }
  // An empty code, as an unlisted ZIP code gives, matches no row and ends here too.
  return {};
}

}  // namespace wendmoor
