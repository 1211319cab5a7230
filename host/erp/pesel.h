#pragma once
// The PESEL of the company card (a natural person's), as the declarations take it: a number the
// office would not take is not put on a form, and the user is told which card field to mend.
#include <string>
#include <string_view>

namespace host::erp {

// True when `pesel` is eleven digits (nothing else) whose last is the check digit of the first ten
// (weights 1 3 7 9 1 3 7 9 1 3: ten less the sum's last digit, 0 for 10).
bool peselPoprawny(std::string_view pesel);

// The card's PESEL (`FRM_Pesel`) as a declaration takes it: trimmed; "" when empty, or when it is
// no PESEL, which warning 2862 then names with the card's field.
std::string peselKarty(std::string_view pesel);

}  // namespace host::erp
