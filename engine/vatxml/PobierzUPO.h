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

// The receipt's lines at CR LF, the text after the last break included.
std::vector<std::string> liniePotwierdzenia(std::string_view tekst);
// One element line: the name between the first "<" and ">", the value up to the next "<" (empty
// when none follows); false when the line holds no tag.
bool czytajLinie(std::string_view linia, std::string& nazwa, std::string& wartosc);
// The busy (true) and normal cursor: recorded, there is nothing to draw.
void kursor(bool zajety);
// The receipt path passed to the component (no extension; "" for types without one).
std::string sciezkaUPO(const PodNag& naglowek);

}  // namespace vatxml
