#pragma once
// Accounting statements and posting-condition filters of the general ledger, as far as the
// formula aids of the definition designer reach them. This host keeps no accounting statements:
// the statement positions are empty and the filter editor is a recording stand-in.
#include <string>
#include <vector>

#include "host/rt/queue.h"
#include "host/rt/types.h"

// A statement position a formula may read.
struct QTZESTAWIENIA {
    std::string GID;        // STRING(12)
    Short Rodzaj = 0;
    std::string Nazwa;      // CSTRING(21)
    std::string Numeracja;  // CSTRING(11)
    static const host::Layout<QTZESTAWIENIA>& layout();
};

namespace host::erp {

// The editor of the posting conditions of an object (its 12-byte identifier as text): answers
// completed (1) with the filter id in `dfnId`, a new one (one sequence per company) when it was 0.
Long STANYKONTFILTR(const std::string& gid, Long& dfnId);
// Deletes a filter: 0 when done.
Long STANYKONTFILTRKASUJ(Long dfnId);
// The menu text of the statement positions ("" here) after filling the queue (emptied here).
std::string POPUPZESTAWIENIA(Queue<QTZESTAWIENIA>& q);
// The formula text of position k of the queue ("" when there is none).
std::string WYBIERZPOZYCJEZESTAWIENIA(Queue<QTZESTAWIENIA>& q, Long k);

// The calls made, oldest first ("STANYKONTFILTR <gid> <id>", "STANYKONTFILTRKASUJ <id>").
std::vector<std::string> statementCalls();
void clearStatementCalls();

}  // namespace host::erp
