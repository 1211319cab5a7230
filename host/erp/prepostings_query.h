#pragma once
// The paged query of one object's pre-postings, as the declaration forms list them.
#include "host/rt/types.h"

namespace host::ui {
class PagedQuery;
}

namespace host::erp {

// Sets the query up on first use (the pre-posting columns in their key order), then opens it on
// the rows of object (typ, numer). A query that cannot be built or opened shows warning 36 and
// answers false.
bool OtworzPredekretyObiektu(host::ui::PagedQuery& zapytanie, Long typ, Long numer);

}  // namespace host::erp
