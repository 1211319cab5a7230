// The shipped definitions of the exports join the seed of every new database.
#include "definicje.h"
#include "host/db/connection.h"

namespace {

const bool definicjaJPKZarejestrowana = (host::db::registerSeed(51, "JPK_V7M (1) definition", DefinicjaJPK_V7M_1), true);
// The quarterly variant is the monthly one with its differences: it is seeded after it.
const bool definicjaJPKKZarejestrowana = (host::db::registerSeed(52, "JPK_V7K (1) definition", DefinicjaJPK_V7K_1), true);

}  // namespace
