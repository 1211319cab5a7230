#pragma once
// The key of the stored transfer passwords lives in a file of the user's own, outside the
// database: a database file copied alone carries enciphered passwords and nothing to read them
// with. The file holds 64 hex digits; it is made on first need and read only when it is a plain
// file of this user that nobody else may read or write (mode 0600).
//
// Its folder: the environment variable HYK_KLUCZE when set, else $XDG_CONFIG_HOME/hyk, else
// ~/.config/hyk (the user's configuration folder).
#include <array>
#include <optional>
#include <string>

namespace host::erp {

using KluczTransferu = std::array<unsigned char, 32>;

std::string plikKluczaTransferu();

// The key of the file. A missing file is made with `nowy` (fresh random bytes when none is given)
// only when `utworz` is set; otherwise, and when the file is refused or unreadable, nothing with
// `blad` saying why.
std::optional<KluczTransferu> kluczTransferu(bool utworz, std::string& blad,
                                            const KluczTransferu* nowy = nullptr);

}  // namespace host::erp
