#pragma once
// The registry of summary form versions: (type code, PON_Wersja) to the version's record.
// Registering a record also enters it into the host's form-version directory, which the engine
// library's dispatcher reads.
#include <vector>

#include "forms/summary/version.h"

namespace summary {

// Adds a version (at library load); false, and nothing added, when its (type, version) was
// already taken or the engine does not carry out every variant the record names.
bool registerVersion(const SummaryVersion& v);
// The record of a stored declaration's type code and version, or nullptr.
const SummaryVersion* findVersion(Short gidTyp, Short ponWersja);
// Every record, by type code and version.
std::vector<const SummaryVersion*> registeredVersions();

}  // namespace summary
