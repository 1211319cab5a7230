#include "forms/vat7/window/correction_view.h"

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

std::vector<ui::ControlDef> widok(int strona) {
    std::vector<ui::ControlDef> r;
    r.push_back(ui::prompt(strona == 1 ? "?PromptRKs1" : "?PromptRKs2", "RÓŻNICE KWOT").hide());
    for (const auto& p : Pola) {
        if ((p.box <= OstatniePierwszejStrony) != (strona == 1)) continue;
        r.push_back(ui::prompt(etykietaNumeru(p.item), std::to_string(p.box) + ".").hide());
        r.push_back(ui::spin(etykietaKwoty(p.item), "@n-21.2").hide());
    }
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
