#pragma once
// The object manager of declarations (`ORMPODNAG`): deletes the declaration in the thread's PodNag
// buffer with everything it owns (items, positions, rate rows and annex declarations go by the
// schema's cascade) and its tax payment lines, which the payment service deletes by its own rules
// (`KASUJPLATNOSCIVAT7`, bound by name: the service lives in a module library). All of it is one
// transaction: a refusal or failure anywhere deletes nothing.
#include "host/rt/types.h"

namespace host::db {

// 1 when the declaration was deleted; 0 when it was refused or failed (nothing deleted; the
// payment service or the error manager said why).
Long ORMPODNAG();

// The payment service's name and signature (12-byte GID as text -> 1 deleted or none, 0 refused).
inline constexpr const char* KasujPlatnosciDeklaracjiNazwa = "KASUJPLATNOSCIVAT7";

}  // namespace host::db
