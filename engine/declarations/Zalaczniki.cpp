// Attached declarations: the list of the declarations attached to this one, and adding, opening
// and deleting them through a nested editor; the main declaration is computed again after.
#include "engine/SilnikDeklaracji/Symbole.h"
#include "engine/declarations/PonEdycja.h"
#include "engine/vatxml/Eksport.h"
#include "host/db/file_manager.h"
#include "host/db/record.h"
#include "host/rt/text.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/ui/menu.h"

using namespace host;
using host::db::buf;

namespace deklaracje {

const Layout<WierszZalacznika>& WierszZalacznika::layout() {
    using W = WierszZalacznika;
    static const Layout<W> l{{fld("NUMER", &W::NUMER, 30), fld("GIDNUMER", &W::GIDNUMER), fld("SYMBOL", &W::SYMBOL, 21),
                              fld("IDENTYFIKATOR", &W::IDENTYFIKATOR, 512)}};
    return l;
}

// A failed query leaves the editor without its attachments: the window closes.
void EdytorDeklaracji::WczytajZalaczniki() {
    Zalaczniki.free();
    const PodNag& n = buf<PodNag>();
    const int blad = db::runSqlParams(
        "SELECT DPN_Symbol, PON_GIDNumer, DPN_Symbol FROM HYK.PodNag JOIN HYK.DefPodNag ON PON_DPNID=DPN_ID WHERE "
        "PON_Glowna=? AND PON_GIDTyp=? ORDER BY DPN_Lp, PON_GIDNumer",
        {std::int64_t{n.GIDNumer}, std::int64_t{GidTypDeklaracji}}, [&](const std::vector<Value>& r) {
            WierszZalacznika w;
            w.NUMER = cut(valueText(r[0]), 30);
            w.GIDNUMER = Long(valueInt(r[1]));
            w.SYMBOL = cut(valueText(r[2]), 20);
            w.IDENTYFIKATOR = std::to_string(w.GIDNUMER);
            Zalaczniki.add(w);
        });
    if (blad != 0) {
        ZamknijTeraz = 1;
        Okno.post(EVENT::CloseWindow);
        return;
    }
    // The list shows a selected row whenever it has rows.
    const Long wybrany = Okno.selection("?BrowseZalaczniki");
    if (Zalaczniki.records() && (wybrany < 1 || std::size_t(wybrany) > Zalaczniki.records())) Okno.setSelection("?BrowseZalaczniki", 1);
    UstawPrzyciskiZalacznikow();
}

// Adding and deleting only in "Bufor" and not under the lock (the nested editor writes at once);
// opening whenever there are rows.
void EdytorDeklaracji::UstawPrzyciskiZalacznikow() {
    const PodNag& n = buf<PodNag>();
    const bool bufor = n.Status == 0 && !TylkoOdczyt;
    const bool definicje = !DefinicjeZalacznikow().empty();
    for (const char* c : {"?PopupZalacznikButton", "?PopupZalacznikCheck"})
        bufor && definicje ? Okno.enable(c) : Okno.disable(c);
    Zalaczniki.records() ? Okno.enable("?EdytujZalacznikButton") : Okno.disable("?EdytujZalacznikButton");
    Zalaczniki.records() && bufor ? Okno.enable("?KasujZalacznikButton") : Okno.disable("?KasujZalacznikButton");
}

std::vector<const QTDEFINICJE*> EdytorDeklaracji::DefinicjeZalacznikow() const {
    std::vector<const QTDEFINICJE*> r;
    for (const auto& d : definicjeWatku())
        if (d.sNadrzedna == Silnik.PodajSymbol() && d.lWersjaNadrzednej == Silnik.PodajWersje()) r.push_back(&d);
    return r;
}

Long EdytorDeklaracji::DomyslnaDefinicjaZalacznika() const {
    const Long dzis = TODAY();
    Long domyslna = 0;
    for (const auto* d : DefinicjeZalacznikow())
        if (d->lDataOd <= dzis && (d->lDataDo == 0 || d->lDataDo >= dzis)) domyslna = d->ID;
    return domyslna;
}

// "symbol<tab>version" per definition.
std::string EdytorDeklaracji::TekstMenuZalacznikow() const {
    std::string menu;
    for (const auto* d : DefinicjeZalacznikow())
        menu += (menu.empty() ? "" : "|") + d->sSymbol + "\t" + std::to_string(d->lWersja);
    return menu;
}

void EdytorDeklaracji::DodajZalacznik(Long definicja) {
    if (definicja == 0) {
        const auto mozliwe = DefinicjeZalacznikow();
        const Long wybor = mozliwe.empty() ? 0 : POPUP(TekstMenuZalacznikow());
        if (wybor < 1 || std::size_t(wybor) > mozliwe.size()) return;
        definicja = mozliwe[std::size_t(wybor - 1)]->ID;
    }
    const PodNag glowna = buf<PodNag>();
    Silnik.UstawKodUrzedu(KodUrzeduOkna);
    Silnik.Zapis();
    DefPodNag def;
    {
        db::BufferGuard<DefPodNag> g;
        buf<DefPodNag>() = DefPodNag{};
        buf<DefPodNag>().ID = definicja;
        if (db::GET<DefPodNag>() != 0) {
            HYKERR(1010, "DefPodNag", FERROR());
            return;
        }
        def = buf<DefPodNag>();
    }
    if (def.Zalacznik == 1)
        for (const auto& z : Zalaczniki)
            if (z.SYMBOL == CLIP(def.Symbol)) {
                HYKERR(8363, def.Symbol);
                return;
            }
    if (def.KoniecOkresu == 4 && Silnik.CzyMiesieczna() && glowna.Miesiac % 3 != 0) {
        HYKERR(8525);
        return;
    }
    // The nested editor reads what a new declaration is from these; the outer one reads them again
    // for its next new declaration (a pinned editor), so they get back the outer one's values.
    const Long definicjaOkna = DefinicjaNowejDeklaracji(), glownaOkna = KontekstGlownaDeklaracji();
    const Byte okresOkna = OkresNadrzednejDeklaracji();
    DefinicjaNowejDeklaracji() = definicja;
    KontekstGlownaDeklaracji() = glowna.GIDNumer;
    OkresNadrzednejDeklaracji() = Silnik.SymbolDatyKonca;
    PodNag& n = buf<PodNag>();
    n = PodNag{};
    n.Rok = glowna.Rok;
    n.Miesiac = glowna.Miesiac;
    n.USTyp = glowna.USTyp, n.USFirma = glowna.USFirma, n.USNumer = glowna.USNumer, n.USLp = glowna.USLp;
    // An ORD-ZU justifies the correction: its text is the correction's (kept so by every save).
    if (def.TypPodatku == vatxml::TypPodatkuORDZU) n.TrescUzasadnienia = glowna.TrescUzasadnienia;
    wywolajZagniezdzony(request::Insert, glowna);
    DefinicjaNowejDeklaracji() = definicjaOkna;
    KontekstGlownaDeklaracji() = glownaOkna;
    OkresNadrzednejDeklaracji() = okresOkna;
}

// The nested editor on the PodNag buffer; then the main declaration's row is read again to see it
// is still there, and after a completed edit the list reloads and the main declaration is computed
// again.
void EdytorDeklaracji::wywolajZagniezdzony(Long zadanie, const PodNag& glowna) {
    GLOBALREQUEST() = zadanie;
    PONEDYCJA();
    const bool zakonczona = GLOBALRESPONSE() == response::Completed;
    GLOBALRESPONSE() = 0;
    buf<PodNag>() = glowna;
    if (db::GET<PodNag>() != 0) {
        HYKERR(1010, "PodNag", FERROR());
        ZamknijTeraz = 1;
        return;
    }
    // The header as the user left it (texts, office), not yet saved: the stored row lacks it. The
    // nested editor moved the watch to its own row: the main row is watched again as it now
    // stands, this editor's own writes around the nested window included.
    buf<PodNag>() = glowna;
    (void)db::OPODNAG().ArmWatch();
    if (zakonczona) {
        WczytajZalaczniki();
        Silnik.Oblicz(TrybAccept);
        BezZmian = 0;
    }
}

// Double click and Ctrl+Enter press "Zmień", Insert and Ctrl+Insert "Dodaj", Delete "Usuń", each
// only while it can be pressed.
void EdytorDeklaracji::KlawiszZalacznikow(Long klawisz) {
    using namespace KEY;
    if (MenuZalacznikow.klawisz(klawisz)) return;
    auto nacisnij = [&](const char* przycisk) {
        if (Okno.enabled(przycisk) && !Okno.hidden(przycisk)) Okno.post(EVENT::Accepted, przycisk);
    };
    if (klawisz == MouseLeft2 || klawisz == Ctrl + Enter) nacisnij("?EdytujZalacznikButton");
    else if (klawisz == Insert || klawisz == Ctrl + Insert) nacisnij("?PopupZalacznikButton");
    else if (klawisz == Delete) nacisnij("?KasujZalacznikButton");
}

void EdytorDeklaracji::EdytujZalacznik(Long zadanie) {
    const Long wybrany = Okno.selection("?BrowseZalaczniki");
    if (Zalaczniki.records() == 0 || wybrany < 1 || std::size_t(wybrany) > Zalaczniki.records()) return;
    const PodNag glowna = buf<PodNag>();
    if (zadanie == request::Change) {
        Silnik.UstawKodUrzedu(KodUrzeduOkna);
        Silnik.Zapis();
    }
    buf<PodNag>() = PodNag{};
    buf<PodNag>().GIDTyp = GidTypDeklaracji;
    buf<PodNag>().GIDNumer = Zalaczniki[std::size_t(wybrany - 1)].GIDNUMER;
    // An attachment gone meanwhile (another user deleted it): said, and the window closes.
    if (db::GET<PodNag>() != 0) {
        HYKERR(1010, "PodNag", ERROR());
        buf<PodNag>() = glowna;
        ZamknijTeraz = 1;
        return;
    }
    // A window that may not save (view, the lock) opens its attachments for viewing.
    wywolajZagniezdzony(TylkoOdczyt ? request::View : zadanie, glowna);
}

}  // namespace deklaracje
