/*
 * Ties each two-digit prefix to the procedure that answers for it. A caller turns the prefix into
 * an index, so "07" calls the entry at 7, and passes the number and a listing to fill.
 */
#include "core/PrefixProcedure.h"
#include "zipdir/Zip0.h"
#include "zipdir/Zip1.h"
#include "zipdir/Zip2.h"
#include "zipdir/Zip3.h"
#include "zipdir/Zip4.h"
#include "zipdir/Zip5.h"
#include "zipdir/Zip6.h"
#include "zipdir/Zip7.h"
#include "zipdir/Zip8.h"
#include "zipdir/Zip9.h"

namespace wendmoor {

// Position is the only link between a prefix and its procedure. All entries have one type, so two
// that changed places would still compile and answer for each other's prefix. An entry too few
// would compile as well and leave a null pointer at the end. constinit has the table filled before
// any dynamic initialisation runs.
constinit const std::array<PrefixProcedure*, 100> kPrefixTable = {
    LookupZip00, LookupZip01, LookupZip02, LookupZip03, LookupZip04, LookupZip05, LookupZip06,
    LookupZip07, LookupZip08, LookupZip09, LookupZip10, LookupZip11, LookupZip12, LookupZip13,
    LookupZip14, LookupZip15, LookupZip16, LookupZip17, LookupZip18, LookupZip19, LookupZip20,
    LookupZip21, LookupZip22, LookupZip23, LookupZip24, LookupZip25, LookupZip26, LookupZip27,
    LookupZip28, LookupZip29, LookupZip30, LookupZip31, LookupZip32, LookupZip33, LookupZip34,
    LookupZip35, LookupZip36, LookupZip37, LookupZip38, LookupZip39, LookupZip40, LookupZip41,
    LookupZip42, LookupZip43, LookupZip44, LookupZip45, LookupZip46, LookupZip47, LookupZip48,
    LookupZip49, LookupZip50, LookupZip51, LookupZip52, LookupZip53, LookupZip54, LookupZip55,
    LookupZip56, LookupZip57, LookupZip58, LookupZip59, LookupZip60, LookupZip61, LookupZip62,
    LookupZip63, LookupZip64, LookupZip65, LookupZip66, LookupZip67, LookupZip68, LookupZip69,
    LookupZip70, LookupZip71, LookupZip72, LookupZip73, LookupZip74, LookupZip75, LookupZip76,
    LookupZip77, LookupZip78, LookupZip79, LookupZip80, LookupZip81, LookupZip82, LookupZip83,
    LookupZip84, LookupZip85, LookupZip86, LookupZip87, LookupZip88, LookupZip89, LookupZip90,
    LookupZip91, LookupZip92, LookupZip93, LookupZip94, LookupZip95, LookupZip96, LookupZip97,
    LookupZip98, LookupZip99,
};

}  // namespace wendmoor
