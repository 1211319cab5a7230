#pragma once
// The object manager of declarations (`ORMPODNAG`): deletes the declaration in the thread's PodNag
// buffer with everything it owns (items, positions, rate rows and annex declarations go by the
// schema's cascade), its tax payment lines, which the payment service deletes by its own rules
// (`KASUJPLATNOSCIVAT7`, bound by name: the service lives in a module library), and its
// pre-postings, which the posting module removes (`PREDEKRETACJADOKUMENTU` in mode 1, refused for
// a posted declaration). All of it is one transaction: a refusal or failure anywhere deletes
// nothing.
#include "host/rt/types.h"

namespace host::db {

// 1 when the declaration was deleted; 0 when it was refused or failed (nothing deleted; the
// payment service or the error manager said why).
Long ORMPODNAG();

// Delete and update of the row in the thread's PodElem (PodNag) buffer with the referential
// checks of the relation manager: 0 done; 89 the row was changed by another connection since the
// watch; any other value a failure already reported (1013 delete, 1012 update, with the table and
// the driver's text). The watch is the table's (WATCH / the file manager's ArmWatch).
inline constexpr Long BladZmienionego = 89;
Long RIDELETE_PODELEM();
Long RIUPDATE_PODELEM();
Long RIDELETE_PODNAG();
Long RIUPDATE_PODNAG();

// The payment service's name and signature (12-byte GID as text -> 1 deleted or none, 0 refused).
inline constexpr const char* KasujPlatnosciDeklaracjiNazwa = "KASUJPLATNOSCIVAT7";
// The posting module's pre-posting (mode, document GID, scheme GID -> 0 refused).
inline constexpr const char* PredekretacjaDokumentuNazwa = "PREDEKRETACJADOKUMENTU";

}  // namespace host::db
