// Events of list positions: a new row selected (paging and the child lists), the object behind
// a row, expanding and collapsing a list, and the controls below a list closing up.
#include <set>

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/ui/window.h"

using namespace host;

namespace {
std::size_t pozycjaListy(Queue<QTDEFINICJADEKLARACJI>& q, Long lp) {
    return q.find([lp](const QTDEFINICJADEKLARACJI& p) { return p.Lp == lp && p.Typ == TypLista; });
}
Long liczbaCalkowita(const std::string& t) { return std::atol(CLIP(LEFT(t)).c_str()); }
}  // namespace

Byte SilnikDeklaracjiClass::ZmianaWierszaListy(Long lp) {
    auto& q = *qDefinicja;
    std::size_t pos = pozycjaListy(q, lp);
    if (!pos || !Okno) return 0;
    q.get(pos);
    const QTDEFINICJADEKLARACJI p = q.buf;
    auto wiersze = WierszeListy(p.ID);
    if (!wiersze) return 0;
    Long wybrany = Okno->selection(p.Kontrolka);
    if (wybrany < 1 || std::size_t(wybrany) > wiersze->records()) return 0;
    // The last loaded row selected: the next page follows it.
    if (std::size_t(wybrany) == wiersze->records()) {
        NastepnaStronaListy(lp, liczbaCalkowita(PodajWartoscKolumny(*wiersze, wybrany, 1)));
        q.get(pos);
    }
    // The selected row's values go to the relations this list feeds.
    if (p.QListaKolumn)
        for (const auto& k : *p.QListaKolumn)
            for (auto& r : qListyRelacje)
                if (r.ParDPELp == lp && r.ParDPKId == k.ID && r.ParDPKId != 0)
                    r.ParWartosc = PodajWartoscKolumny(*wiersze, wybrany, Short(k.ID + 1));
    qListyRelacje.sortBy([](const RelacjaListy& a, const RelacjaListy& b) {
        return a.ParDPELp != b.ParDPELp ? a.ParDPELp < b.ParDPELp : a.ChDPELp < b.ChDPELp;
    });
    std::set<Long> dzieci;
    for (const auto& r : qListyRelacje)
        if (r.ParDPELp == lp) dzieci.insert(r.ChDPELp);
    for (Long ch : dzieci) {
        PrzywrocStroneListy(0, ch, 0);
        WyczyscListyPodrzedne(ch);
    }
    q.get(pos);
    Okno->display();
    return 1;
}

void SilnikDeklaracjiClass::WyczyscListyPodrzedne(Long lp) {
    ObiGID = Gid{};
    for (const auto& r : qListyRelacje) {
        if (r.ParDPELp != lp) continue;
        std::size_t pos = pozycjaListy(*qDefinicja, r.ChDPELp);
        if (!pos) continue;
        if (auto w = WierszeListy((*qDefinicja)[pos - 1].ID)) w->free();
    }
}

void SilnikDeklaracjiClass::UstawObiektZWierszaListy() {
    const auto& p = qDefinicja->buf;
    if (p.Typ != TypLista || p.Agreguj != 0 || !Okno) return;
    ObiGID = Gid{};
    auto wiersze = WierszeListy(p.ID);
    Long wybrany = Okno->selection(p.Kontrolka);
    if (!wiersze || wybrany < 1 || std::size_t(wybrany) > wiersze->records() || !p.QListaKolumn) return;
    for (const auto& k : *p.QListaKolumn) {
        const Long v = liczbaCalkowita(PodajWartoscKolumny(*wiersze, wybrany, Short(k.ID + 1)));
        switch (k.KluczGlowny) {
        case 1:
            ObiGID.Typ = Short(v);
            ObiGID.Firma = Grupa_konfiguracji().Firma;
            break;
        case 2: ObiGID.Numer = v; break;
        case 3: ObiGID.Lp = Short(v); break;
        default: break;
        }
    }
}

Byte SilnikDeklaracjiClass::RozwinZwinListe() {
    const auto p = qDefinicja->buf;
    if (!Okno || !p.KontrolkaNazwy) return 0;
    const ui::Control* c = Okno->find(p.KontrolkaNazwy);
    if (!c || c->type != ui::ControlType::Check) return 0;
    const bool rozwin = valueInt(Okno->value(p.KontrolkaNazwy)) != 0;
    if (rozwin) {
        Okno->unhide(p.Kontrolka);
        Okno->setIcon(p.KontrolkaNazwy, "ARROWG20.ICO");
        Okno->setTip(p.KontrolkaNazwy, "Zwiń listę");
    } else {
        Okno->hide(p.Kontrolka);
        Okno->setIcon(p.KontrolkaNazwy, "ARROWD20.ICO");
        Okno->setTip(p.KontrolkaNazwy, "Rozwiń listę");
    }
    Okno->display(p.KontrolkaNazwy);
    PrzesunPozycjePodLista(p.ID, p.Strona, rozwin ? 1 : 0);
    return 1;
}

void SilnikDeklaracjiClass::PrzesunPozycjePodLista(Long id, Long strona, Byte rozwin) {
    if (!Okno) return;
    auto& q = *qDefinicja;
    std::size_t pos = q.find([id](const QTDEFINICJADEKLARACJI& p) { return p.ID == id && p.Typ == TypLista; });
    if (!pos) return;
    const ui::Control* lista = Okno->find(q[pos - 1].Kontrolka);
    if (!lista) return;
    const Long y = lista->y, h = lista->h, przesun = rozwin ? h : -h;
    const bool jpk = db::buf<PodNag>().TypPodatku == 602 || db::buf<PodNag>().TypPodatku == 606;
    for (std::size_t i = 1; i <= q.records(); ++i) {
        const auto& p = q[i - 1];
        if (i == pos || p.Strona != strona || !p.Kontrolka) continue;
        ui::Control* c = Okno->find(p.Kontrolka);
        if (!c || c->y <= y) continue;
        if (c->type == ui::ControlType::Tab && p.Typ == TypZakladkaPozioma) continue;
        c->y += przesun;
        if (ui::Control* n = p.KontrolkaNazwy ? Okno->find(p.KontrolkaNazwy) : nullptr) n->y += przesun;
        if (p.Typ == TypLista && jpk && p.PokazWszystko)
            if (ui::Control* w = Okno->find(p.PokazWszystko)) w->y += przesun;
    }
    q.get(pos);
}
