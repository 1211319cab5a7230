#pragma once
// The trade-document editor's one real case: a correction of a bad-debt relief document (the
// creditor's KZDS, transaction type 35; the debtor's KZDZ, 34) after its invoice was paid. The
// relief took the tax of the unpaid amount back; once it is paid (art. 89a ust. 4, art. 89b
// ust. 4) the paid share goes back into the tax base, in the period of the payment.
//
// The caller (the list of a VAT-ZD attachment's correction documents) prepares the correction
// record in the TraNag buffer: type 2041 (creditor) or 1529 (debtor), the corrected relief
// document in TrN_Zwr*. The editor asks the day paid (proposing the latest payment recorded on the
// relieved invoices) and the gross to take back (proposing what was paid of the relieved amount and
// not yet taken back), and saves through the document interface a relief document of the same
// transaction type with positive amounts, its rate lines the relieved ones in proportion, dated
// that day, in the relief document's register, linked to the relief document by TrN_Zwr* (and to no
// attachment, so that no relief check counts it as a second relief of the invoice). Nothing is
// saved on a refusal or a cancel.
#include "host/rt/types.h"

struct TraNag;

namespace host::erp {

// True when `rekord` is such a correction: the editor has then asked, saved or refused, and set
// the global response (1 saved, 2 not); the buffer holds the saved document after a save.
bool korektaDokumentuUlgi(const TraNag& rekord);

}  // namespace host::erp
