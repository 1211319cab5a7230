#pragma once
// The cells a list's writer stores, shown as it stores them to whoever asked for that list: the
// totals a declaration takes of its lists come from the rows just written, not from a second read
// of them. What the writer showed stands only while the stored rows are exactly those it wrote:
// a write of any row since, through this connection or another, or a write it cannot vouch for,
// and the asker reads the stored cells again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/rt/types.h"

// What sees a list's cells in the order they are stored (row by row, columns ascending).
class SledzenieListy {
public:
    virtual ~SledzenieListy() = default;
    virtual void komorka(std::int64_t wiersz, std::int64_t kolumna, const std::string& tekst) = 0;
};

// Asks this thread's writer of list `poeLp` of declaration `pon` to show the cells of its next
// writes, each to a new object that `nowe` makes.
void SledzListe(Long pon, Long poeLp, std::function<std::unique_ptr<SledzenieListy>()> nowe);

// The same for list `poeLp` of every declaration that has none asked for: the writer shows its
// writes as if SledzListe had been called for the declaration (set once, as the program starts).
void SledzListyPozycji(Long poeLp, std::function<std::unique_ptr<SledzenieListy>()> nowe);

// What the last write of the list showed, with its number of rows, when the list's stored rows
// are still exactly those and no row of the database changed since; else nullptr.
const SledzenieListy* ListaBezZmian(Long pon, Long poeLp, std::int64_t& wierszy);
