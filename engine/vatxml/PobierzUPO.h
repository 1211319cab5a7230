#pragma once
// `POBIERZUPO` (reference id, declaration id, receipt group or null): the official receipt of the
// declaration in the thread's `PodNag` buffer. Exported by name:
//   POBIERZUPO  void(std::string RefId, Long PonGIDNumer, vatxml::GRUPO* Grupa)
#include <string>
#include <string_view>
#include <vector>

#include "engine/vatxml/grupo.h"
#include "host/db/schema/declarations.h"
#include "host/rt/types.h"

void POBIERZUPO(std::string RefId, host::Long PonGIDNumer, vatxml::GRUPO* Grupa);

namespace vatxml {

using PobierzUPOFn = void(std::string, host::Long, GRUPO*);

// The receipt's lines at CR LF, the text after the last break included (the lines the log shows;
// the fields are read from the document itself).
std::vector<std::string> liniePotwierdzenia(std::string_view tekst);
// The busy (true) and normal cursor: recorded, there is nothing to draw.
void kursor(bool zajety);
// The receipt path passed to the component (no extension; "" for types without one).
std::string sciezkaUPO(const PodNag& naglowek);

}  // namespace vatxml
