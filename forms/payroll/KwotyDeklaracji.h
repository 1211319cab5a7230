#pragma once
// The amounts of a payroll declaration: the kinds (PIT-4, PIT-8A, ZUS DRA, PPK), the item table of
// each kind written once (item, field, label, the version an item exists from, the marks that
// typing into it sets), and the reading, saving and payment rule that the editor and the import
// run over `PodElem`.
#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "host/db/schema/declarations.h"
#include "host/rt/decimal.h"
#include "host/rt/gid.h"
#include "host/rt/types.h"

namespace payroll {

// The marks that accepting a field sets: amounts changed / an amount of the payment changed.
enum class Znacznik : Byte { Brak, Kwoty, KwotyIPlatnosc };

// One amount of a kind. `odWersji` 0: every version; 4 or 5: from that `PON_Wersja` on.
// `znacznik` on the amount tab (and the older DRA continuation tab), `znacznikV5` on the
// version-5 continuation tab of a DRA.
struct PozycjaKwoty {
    Long pozycja;
    const char* pole;
    const char* etykieta;
    Short odWersji;
    Znacznik znacznik;
    Znacznik znacznikV5;
};

enum class Rodzaj : Byte { PIT4, PIT8A, DRA, PPK };

struct RodzajDeklaracji {
    Rodzaj rodzaj;
    Short typPodatku;      // PON_TypPodatku
    Short gidTyp;          // PON_GIDTyp
    const char* nazwa;     // "PIT-4", as the texts name the kind
    const char* zakladka;  // its (first) amount tab
    Long doZaplaty;        // item of the amount to pay
    Long procedura;        // procedure id handed to the extension hooks
    std::span<const PozycjaKwoty> pozycje;  // in reading order
};

// The four kinds; nullptr for any other tax kind.
const RodzajDeklaracji* rodzajDeklaracji(Short typPodatku);
std::span<const RodzajDeklaracji> rodzajeDeklaracji();

// An item exists in a declaration of the version (`PON_Wersja` 0 stands for versions up to 3).
constexpr bool pozycjaWWersji(const PozycjaKwoty& p, Short wersja) { return wersja >= p.odWersji; }
// Items of the kind that a declaration of the version reads and writes.
int liczbaPozycji(const RodzajDeklaracji& r, Short wersja);

// The amounts of one declaration, by item.
class Kwoty {
public:
    Decimal get(Long pozycja) const;
    void set(Long pozycja, const Decimal& v) { m_[pozycja] = v; }
    void clear() { m_.clear(); }
    const std::map<Long, Decimal>& all() const { return m_; }

private:
    std::map<Long, Decimal> m_;
};

// The PIT amount to pay from the tax and the withheld remuneration: never below 0.
Decimal doWplatyPit(const Decimal& podatek, const Decimal& potracone);
// The PPK sum to pay: items 1 to 4.
Decimal sumaPpk(const Kwoty& k);
// The part of the declaration that the analytic description of the posting splits.
Decimal kwotaAnalityczna(const RodzajDeklaracji* r, const Kwoty& k);

// A new value row of the declaration: its GID, tax kind and period copied from the header, the item.
PodElem elementDeklaracji(const PodNag& nag, Long pozycja);

// The amount of a `PodElem` row: POE_KwotaL / POE_KwotaM, a divisor 0 read as 1.
Decimal kwotaWiersza(const Decimal& kwotaL, const Decimal& kwotaM);

}  // namespace payroll
