#pragma once
// The payment lines of a payroll declaration: `DeklDodajPlatnosc` replaces the declaration's
// unsettled `TraPlat` lines by what its amounts owe each payee (tax office, ZUS, PPK institution)
// on each of the payee's accounts, netted against the settled lines that stay. One transaction.
#include <span>
#include <string>

#include "host/rt/types.h"

struct PodNag;

namespace payroll {

enum class Odbiorca : Byte { UrzadSkarbowy, ZUS, InstytucjaPPK };
// Which DRA versions a rule serves: any version, versions 5 and 0 (the single contribution
// account), the other versions (four accounts).
enum class KlasaWersji : Byte { Kazda, Dra50, DraInna };

// One row of the payment rule: an item of a kind pays (sign +1) or reduces (-1) the payee's account.
struct RegulaPlatnosci {
    Short typPodatku;
    KlasaWersji klasa;
    Long pozycja;
    Odbiorca odbiorca;
    Short nrKonta;
    Short znak;
};
std::span<const RegulaPlatnosci> regulyPlatnosci();
// The rule of an item of a declaration of the kind and version; nullptr when the item pays nothing.
const RegulaPlatnosci* regulaPlatnosci(Short typPodatku, Short wersja, Long pozycja);
// A DRA of version 5 or 0 pays on the single account, line 5.
constexpr bool draJednoKonto(Short typPodatku, Short wersja) {
    return typPodatku == 120 && (wersja == 5 || wersja == 0);
}
// The due date of a declaration's payment: PIT-4 the 20th, PIT-8A the 7th, DRA and PPK the 15th of
// the month after the period; any other kind today.
Long terminPlatnosci(Short typPodatku, Short rok, Short miesiac);

// A PPK, and a correction of a tax advance, owes only its difference to the declaration of its
// kind and period just before it.
bool platnoscRoznicowa(const PodNag& n);
// The declaration after `okres` (by number, of its type, kind and period) gets its payment lines
// again when they are such a difference: called when `okres` changed its amount to pay, left the
// period or is deleted (in the caller's transaction, the rows already changed). `nastepna` gets that
// declaration's header. The answer of `DeklDodajPlatnosc` for it, 1 when there is nothing to do.
Short przeliczNastepna(const PodNag& okres, PodNag& nastepna);

}  // namespace payroll

// gidDeklaracji: the declaration's 12-byte GID as text; the thread's PodNag buffer holds it.
// 1 payments replaced and committed; 0 failed (nothing changed); -1 an unsettled payment could not
// be deleted (nothing changed).
Short DeklDodajPlatnosc(std::string gidDeklaracji);
using DeklDodajPlatnoscSig = Short(std::string);
