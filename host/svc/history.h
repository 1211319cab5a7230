#pragma once
// The host's history of operations on objects (`ZAPISZHISTORIEOPERACJI`): one row per operation
// with its code (11 added, 12 changed, 13 deleted), the object's GID, the operator and the time
// stamp; `HISTORIAZAPISOW` reads an object's entries back, oldest first.
#include <string>
#include <vector>

#include "host/rt/gid.h"
#include "host/rt/types.h"

namespace host {

// 0 when the entry was written.
Long ZAPISZHISTORIEOPERACJI(Short kod, const Gid& obiekt);

struct WpisHistorii {
    Short Kod = 0;
    Long OpeNumer = 0;
    Long TStamp = 0;
};
std::vector<WpisHistorii> HISTORIAZAPISOW(const Gid& obiekt);

}  // namespace host

namespace host {

// The recent-objects service (`ISTOTNEOBIEKTY`), run on a thread of its own: takes its
// global-thread record (procedure "IstotneObiekty", its thread), puts the record's object text at
// the top of the operator's recent list (once; the list keeps the newest 20) and removes the
// record. Without a record it does nothing. The operator is the record's tenth field (which the
// forms leave to the host): the caller puts its operator number there, so the service reads no
// table on its thread.
void ISTOTNEOBIEKTY();
// The recent list of an operator, newest first.
std::vector<std::string> OSTATNIEOBIEKTY(Long operatorNumer);
void clearRecentObjects();

}  // namespace host
