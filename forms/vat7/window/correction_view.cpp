#include "forms/vat7/window/correction_view.h"

#include <span>
#include <string>

#include "forms/vat7/engine/correction.h"
#include "forms/vat7/gen/g17.h"
#include "forms/vat7/window/form.h"
#include "host/svc/diagnostics.h"

namespace vat7 {
namespace {

namespace ui = host::ui;

// The view's colours of an entry: a difference, and none. The entry takes them, not its number
// beside it, in both editions.
constexpr Long Zolty = 65535, Bialy = 16777215;
// The last box of the first page.
constexpr Long OstatniePierwszejStrony = 42;

constexpr auto Pola = correction::tabelaPol(G17.catalogue);

std::string etykietaKwoty(Short item) { return "?V7Roznice:Liczba_" + std::to_string(item); }
std::string etykietaNumeru(Short item) { return "?V7RPrompt_" + std::to_string(item); }

ui::ControlDef linia(std::string label) {
    ui::ControlDef l;
    l.type = ui::ControlType::Line;
    l.label = std::move(label);
    return l.hide();
}

// The view's controls in the window's own order, which numbers them: a box's number, then its
// entry; for the boxes of one line (net and tax) both numbers, then both entries (box 26's entry
// before box 25's, box 41's pair before box 40's); at the foot of page 2 the entries of boxes 59
// and 60 before the numbers of 61 and 60.
struct Miejsce {
    bool kwota;  // the entry, else the box's number
    Short item;
};
constexpr Miejsce N(Short item) { return {false, item}; }
constexpr Miejsce K(Short item) { return {true, item}; }
constexpr Miejsce Strona1[] = {
    N(58),  K(58),  N(144), K(144), N(191), K(191), N(61),  K(61),  N(145), K(145), N(111), N(112), K(111),
    K(112), N(63),  N(64),  K(63),  K(64),  N(65),  N(66),  K(65),  K(66),  N(123), K(123), N(59),  K(59),
    N(125), N(126), K(125), K(126), N(148), N(149), K(149), K(148), N(127), N(128), K(127), K(128), N(192),
    N(193), K(192), K(193), N(80),  K(80),  N(81),  K(81),  N(82),  K(82),  N(138), K(138), N(139), K(139),
    N(116), K(116), N(122), K(122), N(129), K(129), N(130), K(130), N(70),  N(146), K(70),  K(146), N(29),
    K(29),
};
constexpr Miejsce Strona2[] = {
    N(47),  N(48),  K(47),  K(48),  N(51),  N(52),  K(51),  K(52),  N(132), K(132), N(133), K(133), N(83),
    K(83),  N(84),  K(84),  N(73),  K(73),  N(93),  K(93),  N(118), K(118), N(94),  K(94),  N(96),  K(96),
    N(97),  K(97),  N(98),  K(98),  N(150), K(150), N(147), K(147), K(140), N(99),  N(140), K(99),
};

// Each box of the differences once by its number and once by its entry, on the page of its box.
constexpr int ile(std::span<const Miejsce> strona, Short item, bool kwota) {
    int n = 0;
    for (const auto& m : strona) n += m.item == item && m.kwota == kwota;
    return n;
}
constexpr bool kazdePoleRaz() {
    for (const auto& p : Pola) {
        const bool pierwsza = p.box <= OstatniePierwszejStrony;
        const std::span<const Miejsce> swoja = pierwsza ? std::span<const Miejsce>(Strona1) : Strona2;
        const std::span<const Miejsce> druga = pierwsza ? std::span<const Miejsce>(Strona2) : Strona1;
        for (bool kwota : {false, true})
            if (ile(swoja, p.item, kwota) != 1 || ile(druga, p.item, kwota) != 0) return false;
    }
    return std::size(Strona1) + std::size(Strona2) == 2 * Pola.size();
}
static_assert(kazdePoleRaz(), "the view's order holds every box of the differences once, on its page");

Long numerPola(Short item) {
    for (const auto& p : Pola)
        if (p.item == item) return p.box;
    return 0;
}

std::vector<ui::ControlDef> widok(int strona) {
    std::vector<ui::ControlDef> r;
    r.push_back(ui::prompt(strona == 1 ? "?PromptRKs1" : "?PromptRKs2", "RÓŻNICE KWOT").hide());
    for (const auto& m : strona == 1 ? std::span<const Miejsce>(Strona1) : std::span<const Miejsce>(Strona2))
        r.push_back(m.kwota ? ui::spin(etykietaKwoty(m.item), "@n-21.2").hide()
                            : ui::prompt(etykietaNumeru(m.item), std::to_string(numerPola(m.item)) + ".").hide());
    r.push_back(linia(strona == 1 ? "?LINE1" : "?LINE2"));
    return r;
}

// The debug log of a pass over the view: every value of the group, and the pairs found for it.
void sladWidoku(const Vat7Form& f) {
    for (std::size_t n = 1; n < f.d.Roznice.size(); ++n) {
        host::DV("qx1      i#= " + std::to_string(n));
        host::DV("  V7Roznice:Liczba[i#]= " + f.d.Roznice[n].toString());
        if (!f.w.find(etykietaKwoty(Short(n)))) continue;
        host::DV("qx2      i#= " + std::to_string(n));
        if (!f.w.find(etykietaNumeru(Short(n)))) continue;
        host::DV("qx3      i#= " + std::to_string(n));
    }
    host::DV("qx5");
    host::DV("qx6");
}

}  // namespace

std::vector<ui::ControlDef> widokRoznicStrona1() { return widok(1); }
std::vector<ui::ControlDef> widokRoznicStrona2() { return widok(2); }

void pokazRoznice(Vat7Form& f) {
    auto& w = f.w;
    const bool porownana = host::db::buf<PodNag>().Korekta != 0;
    bool pokazane = false;
    for (const auto& p : Pola) {
        const std::string kwota = etykietaKwoty(p.item), numer = etykietaNumeru(p.item);
        const bool widac = porownana && !f.d.Roznice[std::size_t(p.item)].isZero();
        w.setBackground(kwota, widac ? Zolty : Bialy);
        for (const auto& c : {kwota, numer}) widac ? w.unhide(c) : w.hide(c);
        pokazane = pokazane || widac;
    }
    // A declaration never compared (also one reached from a compared one) shows nothing of the view.
    for (auto c : {"?PromptRKs1", "?PromptRKs2"}) porownana ? w.unhide(c) : w.hide(c);
    for (auto c : {"?LINE1", "?LINE2"}) pokazane ? w.unhide(c) : w.hide(c);
    if (porownana) sladWidoku(f);
}

}  // namespace vat7
