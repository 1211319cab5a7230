#pragma once
// The host's history of operations on objects (`ZAPISZHISTORIEOPERACJI`): one row per operation
// with its code (11 added, 12 changed, 13 deleted), the object's GID, the operator and the time
// stamp; `HISTORIAZAPISOW` reads an object's entries back, oldest first.
#include <string>
#include <string_view>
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
// Announces an opened object to the recent-objects service: its record (kind 5, the object text
// "<type>:<number>:<line>:<caption>:<icon>", the company, the operator, the caller) is in the
// registry before the service's thread reads it. Nothing when the host has no such service.
void ZglosIstotnyObiekt(std::string objectText, std::string_view callerProcedure);
void clearRecentObjects();

}  // namespace host
