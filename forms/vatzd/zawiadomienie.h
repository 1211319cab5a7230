#pragma once
// The VAT-ZD (2) notification without its window: the link to its main declaration (the exported
// lookup and the unlink rule), the positions of a side with their amounts by rate, the default
// dates of a side, the generation of positions through the bad-debt service, and the deletion of
// positions.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/db/schema/declarations.h"
#include "host/rt/date.h"
#include "host/rt/decimal.h"
#include "host/rt/gid.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/ui/list_marks.h"

// Exported: the id of the open VAT-7 (quarter flag 0) or VAT-7K (1) declaration of the period to
// which notification `id` may be attached, 0 when none.
Long VATZD_PRZYLACZ(Long id, Short rok, Byte miesiac, Byte kwartal);

namespace vatzd {

inline constexpr Short GidTypZD = 7714;
inline constexpr Short TypPodatkuZD = 23;
inline constexpr Short WersjaZD = 2;

// --- link to the main declaration ---
// The three texts shown beside "Do deklaracji:" (kind, period, status); empty when not linked.
struct TekstyGlownej {
    std::string rodzaj, okres, status;
};
TekstyGlownej tekstyGlownej(const PodNag& glowna);
// Reads the main declaration `id` (without touching the thread's header buffer).
std::optional<PodNag> czytajDeklaracje(Long id);
// May the link to `glowna` be removed? Shows 30522 and answers false when the main declaration
// is accepted, approved or cancelled.
bool moznaOdlaczyc(const PodNag& glowna);
// May a declaration picked in the list be the main one? Only a VAT-7 or VAT-7K, the kinds the
// lookup proposes and the link's texts can name; any other kind picked in the list gets 30522.
bool moznaPrzylaczyc(const PodNag& wybrana);
// The main declaration notification `id` is stored with (0 when none or not stored).
Long zapisanaGlowna(Long id);
// The stored declaration `glowna` as the notifications linked to it now stand, inside the caller's
// transaction, so that what it files agrees with itself: with a notification linked, its empty
// annexes go (one VAT-ZD per declaration) and box "Zawiadomienie VAT-ZD" says yes with the number
// of attachments the notification's creditor positions fill; with none left (and no annex of its
// own holding creditor positions) the box says no. A declaration whose form has no VAT-ZD is left
// as it is. False, with the message shown, when a write failed: the caller rolls back.
bool UzgodnijDeklaracjeGlowna(Long glowna);
// Both declarations a link moved between (the one before and the one now; either may be 0).
bool UzgodnijDeklaracjeGlowne(Long dotad, Long teraz);
// The notification's number, as a declaration's (of tax kind 23 and its year and month or
// quarter): the stored number while the stored row has it in the same period, else the highest of
// the period plus 1. Read inside the caller's transaction; false when the number cannot be read
// (the caller's write is then refused).
bool NumerujVatZD(PodNag& zd);

// --- positions of one side ---
// One row of the positions query: a position with its amounts summed by rate.
struct WierszZD {
    Short Lp = 0;
    Short TRPTyp = 0;
    Long TRPNumer = 0;
    Short TRPLp = 0;
    Long PONNumer = 0;
    Short PEDLp = 0;
    Decimal Netto, Vat, Netto5, Vat5, Netto7, Vat7, Netto8, Vat8, Netto23, Vat23, Netto0, NettoZW, NettoNP;
    Long PEVId = 0;
    std::string NrFaktury, Miasto, Akronim, Nip;
    Long DataWyst = 0, Termin = 0;
    static const host::Layout<WierszZD>& layout();
};
using PozycjeZD = host::Queue<WierszZD>;
// Reads the positions of side `strona` (0 creditor, 1 debtor), by issue date then position.
// 0, or the SQL error code (the queue is then empty).
int WczytajPozycjeVatZD(Long id, Byte strona, PozycjeZD& q);

// The default correction date: the last day of the notification's month, or of its quarter.
Long domyslnaDataKorekty(Short rok, Short miesiac, Byte kwartal);

// --- generation and deletion ---
// What to generate: the sides ticked, the positions date, and either all payments of the period
// (no payments) or the payments picked in the register window.
struct Generacja {
    bool wierzyciel = false, dluznik = false;
    Long data = 0;
    std::vector<Gid> platnosci;
    bool wybrane = false;  // picked payments (possibly none) rather than all payments
};
struct WynikGeneracji {
    int wywolan = 0;     // service calls made
    int pominietych = 0; // payments not taken (result 1; the log says why)
    Short blad = 0;      // a result that stopped the loop, 0 when none
};
// Generates positions of the notification whose header is `zd` (the thread's buffer). Its link
// and period are written to its own row first, in the same transaction, so the service sees the
// link made in the window; without a link nothing is generated and 2862 says so.
WynikGeneracji GenerujPozycjeVatZD(PodNag& zd, const Generacja& g);

// Deletes positions `lp` of notification `id` with their rate rows, as one unit: a failure rolls
// every deletion back and shows 120 "PodElemDok". True when done.
bool UsunPozycjeVatZD(Long id, const std::vector<Short>& lp);

// --- status and correction documents ---
// The notification's correction documents by side (TraNag types 35 creditor, 34 debtor).
struct Liczniki {
    Long wierzyciel = 0, dluznik = 0;
};
Liczniki PoliczKorektyVatZD(Long id);
// The status list: the text in force, the items offered ("|"-separated) and the one selected.
struct ListaStatusow {
    std::string tekst, pozycje;
    Short wybrana = 1;
};
// An accepted notification goes back to "Bufor" only while it is not posted and the declaration
// it is linked to is a draft itself.
ListaStatusow listaStatusow(const PodNag& zd, const Liczniki& l);
// The notification's header written through the record inside the caller's unit: refused (false)
// when another station changed it since this thread read it. `cofnij` puts the change watch back
// after the unit's rollback, when the stored row is again the one that was read.
class ZapisNaglowka {
public:
    ZapisNaglowka();
    bool zapisz(const PodNag& zd) const;
    void cofnij() const;

private:
    std::shared_ptr<const void> watek_;
};
// Byte status of a status text (0 "Bufor" for any other).
Byte statusTekstu(const std::string& tekst);
// A status change written at once: with AFW (from "Bufor" to accepted or approved) in the same
// transaction, between the save hooks. Refused (false) with the header left in force: "Anulowana"
// while correction documents exist (2862), a failed AFW or a failed write (message shown).
bool ZmienStatusVatZD(PodNag& zd, Byte nowy, Long procedureId = 0);
// May "Korekta VAT" generate the documents of `strona`? One generation per side while that side
// has no documents; a refusal shows 2862 naming the sides that have them.
bool moznaGenerowacKorekty(Byte strona, const Liczniki& l);
// "Korekta VAT": the correction documents of side `strona` through the bad-debt service (one
// document per position), dated `data`, in register `rejestr`. Refused as `moznaGenerowacKorekty`
// says; a missing service is 8090 and a non-zero result of the service is shown. `l` is recounted
// whenever the service ran. True when the service ran and answered 0.
bool GenerujKorektyVatZD(Long id, Byte strona, Long data, const std::string& rejestr, Liczniki& l);

// --- payments picked in the register window ---
// The payments the register window left for this thread (the first 12 characters of each entry),
// in the order they were marked; the thread's entry is taken away. None left: the payment in the
// TraPlat buffer, when there is one.
std::vector<Gid> wybranePlatnosci();

}  // namespace vatzd
