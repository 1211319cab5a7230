#pragma once
// The two aids for writing the formula of a definition field: the popup of formula building
// blocks (`PopupDefinicjiPola`), the field reference picker it calls (`WPROWADZPOLEDEKLARACJI`,
// exported) and the field definition window (`ZdefiniujPole`, bound by the engine by name).
#include <string>
#include <vector>

#include "host/rt/types.h"

// Modes 1-5 (see the picker's window); 1 when the user accepted a complete choice.
Long WPROWADZPOLEDEKLARACJI(Byte tryb, Long definicjaId, std::string& symbol, Long& pole, Long& okres, Long& wersja);

// Writes the chosen block into `wyrazenie` (replacing it, or appending with "+" when `dopisz`),
// cut to `pojemnosc` - 1 characters; 1 when an item was chosen, 0 when the menu was dismissed.
Long PopupDefinicjiPola(std::string& wyrazenie, Long pojemnosc, Long definicjaId, Byte dopisz, Byte nigdyZawsze,
                        Long x = 0, Long y = 0);

// The formula window of one field: 1 when accepted (the formula in `wyrazenie`); the posting
// filter id and its amounts flag are written back as the user changes them.
Long ZdefiniujPole(Long definicjaId, Long poleId, Long numer, Long maksDlugosc, Byte& dfnKwotaWmr, Long& dfnId,
                   Byte definiowalne, std::string& wyrazenie);

namespace definicje {

// The popup's menu text for a definition (attachment or not, with a sub-period or not).
std::string TekstMenuFormul(bool zalacznik, bool podokres, bool nigdyZawsze, const std::string& funkcje,
                            const std::string& zestawienia);
// The variable names of the "Zmienne" submenu, in order.
const std::vector<std::string>& ZmienneFormul();

}  // namespace definicje
