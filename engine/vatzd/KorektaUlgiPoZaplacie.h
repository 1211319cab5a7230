#pragma once
// A bad-debt relief document taken back after its invoice was paid. The relief (the creditor's
// KZDS, transaction type 35; the debtor's KZDZ, 34) took the tax of the unpaid amount back; once
// it is paid (art. 89a ust. 4, art. 89b ust. 4) the paid share goes back into the tax base, in
// the period of the payment.
//
// What remains of a relief is one rule (StanUlgi): what it relieved, what of that was paid by a
// day, what later corrections already took back. The trade-document editor asks through
// KOREKTAULGIPOZAPLACIE when the list of a VAT-ZD attachment's correction documents prepares a
// correction record (type 2041 creditor, 1529 debtor, the relief document in TrN_Zwr*): the day
// paid (proposing the latest payment recorded on the relieved invoices) and the gross to take back
// (proposing what was paid by that day and not yet taken back). It saves through the document
// interface a relief document of the same transaction type with positive amounts, its rate lines
// the relieved ones in proportion, dated that day, in the relief document's register, linked to
// the relief document by TrN_Zwr* (and to no attachment, so that no relief check counts it as a
// second relief of the invoice). What remains is read again inside the save's own transaction,
// after the answers: two windows never take one relief back twice. Nothing is saved on a refusal
// or a cancel.
#include <optional>

#include "host/rt/decimal.h"
#include "host/rt/types.h"

namespace vatzd {

struct StanUlgi {
    Decimal ulga;            // the gross the relief document took back (positive)
    Decimal zaplacono;       // what of its positions' relieved gross was paid by the day asked
    Decimal skorygowano;     // the gross its later-payment corrections already took back
    Long ostatniaZaplata = 0;  // the latest day a payment of its invoices was recorded (0: none)
    Decimal doSkorygowania() const;  // what may still be taken back at all
    Decimal zaplaconoNieskorygowane() const;  // paid by the day and not yet taken back, within the above
};

// The state of relief document `gidTyp`/`gidNumer` (a KZDS or KZDZ made from a VAT-ZD attachment)
// with payments counted up to `dzien` (0: every payment recorded); nullopt when it is no such
// document. Throws host::db::DbError when the database cannot be read.
std::optional<StanUlgi> stanUlgi(Short gidTyp, Long gidNumer, Long dzien = 0);

}  // namespace vatzd

// The editor's call: 0 when the record it holds is not such a correction (the editor goes on as
// for any document), else the response it gives (1 saved, 2 not: refused or cancelled). Exported
// by name.
Short KOREKTAULGIPOZAPLACIE(Short typKorekty, Short zwrTyp, Long zwrNumer);
