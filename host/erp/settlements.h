#pragma once
// The host's settlement services: a payment line (`TraPlat`) settled against a cash or bank entry
// (`Zapisy`, GID type 784) or against another payment line of the same counterparty
// (compensation). Each settlement is a `Rozrachunki` row (its own GID; the payment in Trp*, the
// other side in Dok*; the amount), with the pair the VAT register reads (`Rozliczenia`: the payment
// as Dok1, the other side as Dok2, the settled size), and lowers the
// remaining amount of both sides; deleting it gives the amount back to both and takes the pair. Every change is one transaction: a refusal or a failure leaves nothing
// behind. Refusals show message 2861 with the reason.
//
// Registered under the host's names (called by name; tests may put doubles in their place):
//   KASAKONTRAHENTA         Long(Gid kontrahent, Short strona, text waluta, Long opcja, text kwota,
//                                text numerDokumentu, Gid platnosc)
//       the counterparty's open entries of the direction that settles a payment of that side
//       (side 1, paid by us: payments out, KAZ_RP 2; side 2, paid to us: receipts, KAZ_RP 1) in the
//       currency, through the driver's picker; non-zero when one was chosen, left in the Zapisy
//       buffer (its marker byte cleared).
//   Rozliczaj               Long(Gid platnosc, Gid drugaStrona, text opis, Decimal& kwota, Long, Long, Long)
//       settles; an amount of 0 settles the smaller remaining amount (and returns it in `kwota`);
//       0 = done.
//   RozliczajCzesciowo      Long(Gid platnosc, Gid drugaStrona, text opis, Long opcja)
//       asks the amount through the driver (proposing the smaller remaining amount); 0 = done.
//   ROZLICZWIELE            Long(Gid platnosc, Gid drugaStrona, text opis)
//       settles the smaller remaining amount (the full compensation); 0 = done.
//   KASUJROZLICZENIE        Long(Long opcja1, Long opcja2, text opis)
//       deletes the settlement in the Rozrachunki buffer (its GID); 0 = done.
//   LISTAPLATNOSCIKONTRAHENTA_CALL   void()
//       the open payment lines of the TraPlat buffer's counterparty on the buffer's side (the
//       caller swapped it to the other side), other than the buffer's own line, through the
//       driver's picker; the global request is 4 (partial) or 103 (full). Response 1 with the
//       chosen line in the TraPlat buffer, else 2 and the buffer unchanged.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/decimal.h"
#include "host/rt/gid.h"
#include "host/rt/types.h"

namespace host::erp {

// One row of a document's payments view: a payment line (with its payee and bank-account index)
// and, when it has one, a settlement of it with the settlement's other side (whichever side of the
// `Rozrachunki` row is not this line, so a compensation started from either document shows in both).
struct WidokPlatnosci {
    Gid platnosc;
    Short typ = 0;
    Decimal kwota, pozostaje;
    Long termin = 0;
    std::string forma;
    Gid kontrahent;
    Short nrKonta = 0;
    Gid rozrachunek;
    Decimal kwotaRozliczenia;
    Gid drugaStrona;   // empty (number 0) when the row carries no settlement
    // The cash or bank entry on the other side (GID type 784), read in the same join: its number
    // as `FORMATUJNUMERZAPISU` writes it, its date and its direction (`KAZ_RP`). Empty when the other
    // side is no such entry or the entry is not found.
    struct ZapisKasowy {
        std::string numer;
        Long data = 0;
        Byte rp = 0;
    };
    std::optional<ZapisKasowy> zapis;
};
// The payment lines of a document, each once per settlement, in the order of the payment key and
// then of the settlement.
std::vector<WidokPlatnosci> widokPlatnosci(const Gid& dokument);

// What was paid on a payment line, as the cash module records it: a cash or bank entry of the
// line's counterparty and currency for `kwota` on `dzien` (a receipt for a payment due to us, a
// payment out for one we owe; the cash register for a cash payment, else the current account),
// settled against the line as the services above settle (the settlement dated that day). A
// correction's negative line is paid by a negative amount. The amount may not be above what
// remains. One transaction: a refusal (2861 with its reason) leaves nothing. 0 = done, else a code
// of `rozliczenie`.
Long zaplacPlatnosc(const Gid& platnosc, const Decimal& kwota, Long dzien, std::string_view opis);

// An amount typed at a prompt (blanks ignored, a comma or a point before the grosze, a sign):
// nullopt with the reason in `powod` for a text that is no amount or has a third decimal (never
// rounded away). Every prompt that takes a payment's or a settlement's amount reads it so.
std::optional<Decimal> kwotaWpisana(std::string_view tekst, std::string& powod);

// A payment of a line that the payment command (or a register file's import) recorded: its own
// cash or bank entry, settled against that line alone for the entry's whole amount.
struct ZaplataPlatnosci {
    Long zapis = 0;       // the entry's GID number
    std::string numer;    // the entry's number as FORMATUJNUMERZAPISU writes it
    Long dzien = 0;
    Decimal kwota;
    Gid rozrachunek;
};
// The line's payments of that kind, the latest first.
std::vector<ZaplataPlatnosci> zaplatyPlatnosci(const Gid& platnosc);
// Takes back the line's payment of `kwota` dated `dzien`: its entry and settlement go, and the
// line's remainder gets the amount back, in one transaction that reads the payments again. Refused
// (2861 with the reason) where the line has no such payment, or a relief's correction after
// payment dated on or after that day stands; a failed write says so and leaves everything as it was.
// 0 = done, else a code of `rozliczenie`.
Long cofnijZaplate(const Gid& platnosc, const Decimal& kwota, Long dzien);

// The services' signatures, for callers that bind them by name.
namespace sygnatury {
using KasaKontrahentaSig = Long(Gid, Short, std::string, Long, std::string, std::string, Gid);
using RozliczajSig = Long(Gid, Gid, std::string, Decimal&, Long, Long, Long);
using RozliczajCzesciowoSig = Long(Gid, Gid, std::string, Long);
using RozliczWieleSig = Long(Gid, Gid, std::string);
using KasujRozliczenieSig = Long(Long, Long, std::string);
}  // namespace sygnatury

// The GID type of a settlement (`Rozrachunki`).
inline constexpr Short TypRozrachunku = 436;

// Results of the settlement services.
namespace rozliczenie {
inline constexpr Long Wykonane = 0;
inline constexpr Long Anulowane = 1;       // the user cancelled the amount
inline constexpr Long BrakObiektu = 2;     // a side (or the settlement) does not exist
inline constexpr Long ZlaKwota = 3;        // amount not positive, above a remaining amount, or nothing left
inline constexpr Long NiezgodneStrony = 4; // the sides cannot settle each other
inline constexpr Long BladZapisu = 5;      // the database refused
}  // namespace rozliczenie

// One recorded call: the service, the identifiers and the numbers it was given (amounts as
// texts), and its result.
struct SettlementCall {
    std::string name;
    std::vector<Gid> ids;
    std::vector<std::string> values;
    Long result = 0;
};
std::vector<SettlementCall> settlementCalls();
void resetSettlements();

}  // namespace host::erp
