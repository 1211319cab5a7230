#pragma once
// The amount tabs of the payroll declaration editor: which tab shows which items under which
// section heading, the controls they make, which tabs a declaration shows and what accepting one
// of their fields marks. A DRA has its identifier, period and section IV on `TABKWOTYDRA` and
// sections V to IX on a continuation tab: `TABKWOTYDRACD` in the older layout, `TABKWOTYDRACD_V5`
// in the layout of version 5 (other numbering, the two benefit items added), whose fields are bound
// to the same amounts.
#include <span>
#include <string>
#include <vector>

#include "forms/payroll/KwotyDeklaracji.h"
#include "host/ui/window.h"

namespace payroll {

// One line of a section: an item, or (item 0) a sub-heading prompt.
struct WierszKwot {
    Long pozycja;
    const char* kontrolka = nullptr;
    const char* tekst = nullptr;
};

// A field of the declaration's header on an amount tab, with its prompt.
struct PoleNaglowka {
    const char* kontrolka;
    const char* etykieta;
    const char* tekst;
    const char* picture;
    Long najmniej = 0, najwiecej = 0;  // the values the spin takes (any when both are 0)
};

struct SekcjaKwot {
    const char* kontrolka;  // the section's group
    const char* naglowek;
    std::span<const WierszKwot> wiersze;
};

struct ZakladkaKwot {
    const char* kontrolka;   // "TABKWOTYDRA", without the "?"
    const char* tekst;
    Rodzaj rodzaj;
    const char* przyrostek;  // of its fields' controls: "_V5" on the version-5 tab
    bool v5;                 // its fields set the marks of the version-5 tab
    const char* grupaNaglowka;              // the group of the header fields, when it has any
    std::span<const PoleNaglowka> naglowek;
    std::span<const SekcjaKwot> sekcje;
};

// In window order.
std::span<const ZakladkaKwot> zakladkiKwot();

// The items whose fields the tab shows, in its order.
std::vector<const PozycjaKwoty*> pozycjeZakladki(const ZakladkaKwot& z);

// The item's field control on the tab ("?DRA:KWOTA_VI_01_V5") and its label ("?PromptDRA:...").
std::string kontrolkaKwoty(const ZakladkaKwot& z, const PozycjaKwoty& p);
std::string etykietaKwoty(const ZakladkaKwot& z, const PozycjaKwoty& p);

// Whether a declaration of the kind shows the tab: the kind's own tabs, for a DRA the version-5
// continuation only from version 5 on with its items 30 and 31 stored (`bezPozycjiV5` clear), the
// older one otherwise. Any other kind (no `r`) shows every tab as the layout has them.
bool zakladkaWidoczna(const ZakladkaKwot& z, const RodzajDeklaracji* r, Short wersja, bool bezPozycjiV5);

// What accepting the item's field on the tab marks.
inline Znacznik znacznikNaZakladce(const ZakladkaKwot& z, const PozycjaKwoty& p) {
    return z.v5 ? p.znacznikV5 : p.znacznik;
}

// The controls of every amount tab, each closed by its end, to go inside the main sheet.
std::vector<host::ui::ControlDef> kontrolkiZakladekKwot();

}  // namespace payroll
