// The shipped definitions of the exports join the seed of every new database.
#include "definicje.h"
#include "host/db/connection.h"

namespace {

const bool definicjaJPKZarejestrowana = (host::db::registerSeed(51, "JPK_V7M (1) definition", DefinicjaJPK_V7M_1), true);

}  // namespace
