#pragma once
// The Polish tax number (NIP): ten digits whose last is the check digit of the first nine
// (weights 6 5 7 2 3 4 5 6 7, the sum modulo 11; a remainder of 10 makes no valid number).
#include <string_view>

namespace host {

// True when `nip` is ten digits (nothing else) with the right check digit.
bool nipPoprawny(std::string_view nip);

}  // namespace host
