#pragma once
// The paged query of one object's pre-postings, as the declaration forms list them.
#include <span>
#include <string>
#include <string_view>

#include "host/rt/types.h"

namespace host::ui {
class PagedQuery;
}

namespace host::erp {

// Sets the query up on first use (the pre-posting columns in their key order), then opens it on
// the rows of object (typ, numer). A query that cannot be built or opened shows warning 36 and
// answers false.
bool OtworzPredekretyObiektu(host::ui::PagedQuery& zapytanie, Long typ, Long numer);

// The order a column header of a pre-posting list asks for. Only its terms ("name", "-name",
// "+name", by commas) that name one of the list's own columns (`kolumny`) or a key column are
// kept, any other text is dropped; the key columns "PDT:GIDNumer" and "PDT:GIDLp" close it unless
// it names them (in any letter case), so the order is always unique. Nothing kept: the key order ("").
std::string porzadekPredekretow(std::string_view porzadek, std::span<const std::string> kolumny);

}  // namespace host::erp
