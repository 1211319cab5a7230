#include "host/ui/filter_panel.h"

#include <algorithm>

#include "host/rt/layout.h"
#include "host/rt/text.h"
#include "host/ui/window.h"

namespace host {
namespace {
struct Magazyn {
    std::mutex m;
    struct Wpis {
        std::string lista;
        Long typ = 0, numer = 0;
        ZapisanyFiltr filtr;
    };
    std::vector<Wpis> wpisy;
};
Magazyn& magazyn() {
    static Magazyn m;
    return m;
}
}  // namespace

void ZapiszFiltr(std::string_view lista, Long typ, Long numer, const ZapisanyFiltr& filtr) {
    auto& m = magazyn();
    std::lock_guard lock(m.m);
    for (auto& w : m.wpisy)
        if (w.lista == lista && w.typ == typ && w.numer == numer && w.filtr.nazwa == filtr.nazwa) {
            w.filtr = filtr;
            return;
        }
    m.wpisy.push_back({std::string(lista), typ, numer, filtr});
}

std::vector<ZapisanyFiltr> ZapisaneFiltry(std::string_view lista, Long typ, Long numer) {
    auto& m = magazyn();
    std::lock_guard lock(m.m);
    std::vector<ZapisanyFiltr> r;
    for (auto& w : m.wpisy)
        if (w.lista == lista && w.typ == typ && w.numer == numer) r.push_back(w.filtr);
    return r;
}

void UsunZapisaneFiltry() {
    auto& m = magazyn();
    std::lock_guard lock(m.m);
    m.wpisy.clear();
}

void VTDashboardsFiltersClass::Dodaj(std::string_view procedura, long watek, std::string_view nazwa) {
    std::lock_guard lock(m_);
    for (auto& w : wpisy_)
        if (iequals(w.procedura, procedura) && w.watek == watek) {
            w.nazwa = std::string(nazwa);
            return;
        }
    wpisy_.push_back({std::string(procedura), watek, std::string(nazwa)});
}

std::optional<std::string> VTDashboardsFiltersClass::Znajdz(std::string_view procedura, long watek) const {
    std::lock_guard lock(m_);
    for (auto& w : wpisy_)
        if (iequals(w.procedura, procedura) && w.watek == watek) return w.nazwa;
    return std::nullopt;
}

void VTDashboardsFiltersClass::Usun(std::string_view procedura, long watek) {
    std::lock_guard lock(m_);
    std::erase_if(wpisy_, [&](const Wpis& w) { return iequals(w.procedura, procedura) && w.watek == watek; });
}

void VTDashboardsFiltersClass::reset() {
    std::lock_guard lock(m_);
    wpisy_.clear();
}

VTDashboardsFiltersClass& OVTDASHBOARDSFILTERS() {
    static VTDashboardsFiltersClass r;
    return r;
}

void FilterClass::AfterWindowOpening() {
    if (FILTERQUEUE) *FILTERQUEUE = ZapisaneFiltry(LISTNAME, OWNERTYPE, OWNERNUMBER);
}

const ZapisanyFiltr* FilterClass::ZnajdzFiltr(std::string_view nazwa) const {
    if (!FILTERQUEUE || nazwa.empty()) return nullptr;
    for (auto& f : *FILTERQUEUE)
        if (f.nazwa == nazwa) return &f;
    return nullptr;
}

std::string FilterClass::TekstLokatora() const {
    if (!FILTERSTRING) return {};
    std::string t = CLIP(*FILTERSTRING);
    return ZnajdzFiltr(t) ? std::string() : t;
}

void FilterClass::zastosuj(const ZapisanyFiltr* f) {
    if (TEXT1) *TEXT1 = f ? f->tekst1 : std::string();
    if (TEXT2) *TEXT2 = f ? f->tekst2 : std::string();
}

Long FilterClass::TakeControlEvent() {
    auto w = window();
    if (!w || w->event() != EVENT::Accepted) return 0;
    const Long f = w->field();
    const ZapisanyFiltr* wybrany = FILTERSTRING ? ZnajdzFiltr(CLIP(*FILTERSTRING)) : nullptr;
    if (f == FILTERSTRINGCONTROL) {
        // A saved filter's name switches the panel on with it; any other text is a quick search
        // and leaves a chosen filter off.
        if (FILTERISWORKING) *FILTERISWORKING = wybrany ? 1 : 0;
        if (wybrany) {
            zastosuj(wybrany);
        } else {
            ZbudujFiltrLokatora();
            if (TEXT1) *TEXT1 = SFILTRISAM;
            if (TEXT2) *TEXT2 = SFILTRSQL;
        }
    } else if (f == FILTERISWORKINGCONTROL) {
        zastosuj(FILTERISWORKING && *FILTERISWORKING ? wybrany : nullptr);
        FiltrZmieniony();
    } else if (f == FILTERWIZARDCONTROL) {
        ui::recordAction("filter wizard " + LISTNAME + " " + WIZARDTABLE);
    }
    return 0;
}

}  // namespace host
