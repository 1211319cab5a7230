#pragma once
// The host's global queue of VAT registers (`RejestryVat_Queue`): symbol, description, kind and
// archived flag of every register, in the host's order. The host fills it when the company is
// opened; windows that offer registers copy the rows they need. Process-wide, guarded by one
// mutex; empty until it is filled.
#include <string>
#include <vector>

#include "host/rt/types.h"

namespace host {

struct RejestrVat {
    std::string Symbol;   // register symbol, STRING(5)
    std::string Opis;     // description, STRING(60)
    Short Typ = 0;        // 1 purchase register, 2 sales register
    Byte Archiwalny = 0;  // 1 archived
    bool operator==(const RejestrVat&) const = default;
};

inline constexpr Short RejestrZakupu = 1;
inline constexpr Short RejestrSprzedazy = 2;

// A copy of the queue, in its order.
std::vector<RejestrVat> RejestryVat_Queue();
// Replaces the queue (the host at company opening; tests). Texts are cut to their widths.
void UstawRejestryVat(std::vector<RejestrVat> rejestry);
// Fills the queue as the host does when the company is opened: the registers that the company's
// VAT register uses (purchases first, then sales, each by symbol). False when the register cannot
// be read; the queue is then left as it was.
bool WczytajRejestryVat();

}  // namespace host
