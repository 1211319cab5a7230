#pragma once
// The correction lists of was/is pairs. Their rows stay in the order the correction built them,
// each "Było" line directly over its "Jest" line, with the sheet headings between whole pairs; a
// click on a column header orders whole pairs by that column and leaves the headings where they
// stand. The stored positions keep the build order whatever the list shows.
#include <string>
#include <vector>

#include "host/ui/window.h"

namespace summary::window {

// Sorts the pairs of a list by field `pole` (0-based), stably: by its value on the "Jest" line,
// then on the "Było" line. The rows between headings (first-level rows of the tree field
// `poziom`; -1: the list has none) are taken `naRaz` at a time (2: pairs; 1: rows of their own); a
// row left over before a heading or the end moves alone.
void sortujPary(host::ui::ListBinding& l, int pole, bool malejaco, int poziom, std::size_t naRaz = 2);

// The header clicks of a window's pair lists (and of its lists of single rows under sheet
// headings): the first click on a column sorts by it ascending, the next one on the same column
// descending, and so on; the order chosen holds when the list is filled again. The rows are only
// shown so: what is stored keeps the order the form gives it.
class SortowaniePar {
public:
    void ustawListy(const std::vector<std::string>& pary, const std::vector<std::string>& wiersze = {});
    // A header click on one of the lists (the current event): sorts it. False: not one of them.
    bool naglowek(host::ui::Window& w);
    // Every sorted list again in its chosen order (after the form refilled it).
    void ponow(host::ui::Window& w);

private:
    struct Stan {
        std::string lista;
        std::size_t naRaz = 2;
        int pole = -1;  // -1: not sorted, the build order
        bool malejaco = false;
    };
    static void sortuj(host::ui::Window& w, const Stan& s);
    std::vector<Stan> listy_;
};

}  // namespace summary::window
