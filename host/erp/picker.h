#pragma once
// The host's small pick lists (the counterparty's entries and payments, the tax offices, the
// stored files): the rows are shown to whoever plays the user through the driver's picker dialog
// (the title carries the rows, "1. row | 2. row ..."), which answers with a row's text (letter
// case and blanks around it do not count) or its number. Cancelling chooses nothing; so does an
// answer that names no row, which the terminal refuses (the dialog's request carries the rows).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::erp {

// The 0-based index of the chosen row, or nullopt. `initial` is the row the list opens at.
std::optional<std::size_t> wybierzZListy(std::string_view tytul, const std::vector<std::string>& wiersze,
                                         std::string_view initial = {});

// Asks the driver for one value (an amount, a name), proposing `initial`; nullopt when cancelled.
std::optional<std::string> zapytajOWartosc(std::string_view tytul, std::string_view initial);

}  // namespace host::erp
