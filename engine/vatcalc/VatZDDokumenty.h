#pragma once
// Correction documents of a VAT-ZD attachment (bad-debt relief): trade documents made through the
// host's document interface from the positions of one attachment and side, each pointing back to
// its attachment and position (TrN_VatZDPeDNumer / TrN_VatZDPeDLp).
#include <string>
#include <string_view>

#include "host/erp/document_api.h"
#include "host/erp/numbers.h"  // the document number texts are the host's
#include "host/rt/decimal.h"
#include "host/rt/types.h"

struct TraNag;

// Variants of the correction documents.
namespace vatzd {
inline constexpr Byte WariantZbiorczy = 0;    // one summary document per attachment and side
inline constexpr Byte WariantPozycyjny = 1;   // one document per position
// Result when the attachment and side already have a summary document, or (variant 0) any
// correction document.
inline constexpr Short WynikDokumentZbiorczyIstnieje = 1;
// Result when a position was left out because its payment already has a correction document of the
// side from another attachment (the other positions still get theirs).
inline constexpr Short WynikPlatnoscSkorygowana = 1;
// The transaction types of the correction documents: the debtor's side (KZDZ), the creditor's
// (KZDS, the correction of the tax base and the tax due of art. 89a ust. 1 and 4).
inline constexpr Long TrnTypKorektyDluznika = 34;
inline constexpr Long TrnTypKorektyWierzyciela = 35;
}  // namespace vatzd

// The day a payment unpaid since its due date becomes a bad debt that may be relieved: the 90th
// day after the due date, or the 150th where the 90th falls before 2019 (the act's text of then).
// Every due date gets one day, so no invoice falls between the two rules.
Long DzienZlegoDlugu(Long termin);

namespace vatzd {
// What every relief document (a relief, its later correction) has alike: the header dated `data`
// in that day's VAT period, in the system currency, settled at once; and a VAT line of the rate,
// kinds and amounts given (as the document stores them), settled in the period of `data`.
void DatyDokumentuUlgi(host::NagDokumentuAPI& h, Long data);
host::VatDokumentuAPI LiniaVatUlgi(const Decimal& stawka, Long flaga, Long rodzaj, Long odliczenia, Long struktura,
                                   const Decimal& netto, const Decimal& vat, Long data);
}  // namespace vatzd

// Creates the correction documents of attachment `pedPonNumer` (negative: a temporary id of a
// correction from the VAT register) and side `strona` (0 creditor: type 35, 1 debtor: type 34).
// `nieuzywany` is not read (callers pass 0). `data` is the document date; 0 derives it per
// position (last day of the month in which its DzienZlegoDlugu falls) and is refused in
// variant 0. `rejestr` is the VAT register symbol of the documents.
// Result: 0 when every document was created and saved; 2861 wrong parameters; 1 the summary
// document of this attachment and side exists already, or in variant 0 any of its correction
// documents, or a position's payment has a correction document of the side from another
// attachment (that position is left out and named in the log): an invoice is never corrected
// twice; otherwise the result code of the document-interface call that stopped the run. Exported
// by name.
Short VAT7_ZD_GENERUJDOKHANDLOWE(Long pedPonNumer, Short nieuzywany, Long data, const std::string& rejestr,
                                 Byte wariant, Byte strona);

// The positions of attachment `pedPonNumer` and side `strona` that their invoice no longer bears:
// without a correction document, what remained unpaid on `dzien` (0: now) is less than the
// position's gross (paid since, its payment or the invoice lowered); any, its payment line gone
// (the invoice deleted). Their number, each named in `opis` ("; " between); -1 when the positions
// could not be read (told). Exported by name: acceptance asks before filing such a notification.
Short VAT7_ZD_POZYCJENIEAKTUALNE(Long pedPonNumer, Byte strona, Long dzien, std::string* opis);
