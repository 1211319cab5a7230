// Pre-postings and posting of a declaration: the pre-posting list with its totals, the posting
// scheme, the pre-posting editor, and the posting itself (host services, bound by name).
#include <fmt/format.h>

#include <array>

#include "engine/declarations/PonEdycja.h"
#include "host/db/record.h"
#include "host/db/schema/declaration_changes.h"
#include "host/db/transaction.h"
#include "host/db/schema/posting.h"
#include "host/db/sql.h"
#include "host/erp/posting.h"
#include "host/rt/exports.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"

using namespace host;
using host::db::buf;

namespace deklaracje {

const Layout<WierszPredekretu>& WierszPredekretu::layout() {
    using W = WierszPredekretu;
    static const Layout<W> l{{fld("KontoDebet", &W::KontoDebet, 30), fld("KontoCredit", &W::KontoCredit, 30),
                              fld("KwotaDebet", &W::KwotaDebet, 15, 2), fld("KwotaCredit", &W::KwotaCredit, 15, 2),
                              fld("Opis", &W::Opis, 40), fld("Lp", &W::Lp)}};
    return l;
}

std::string NaglowekRoznicy(const Decimal& debet, const Decimal& credit) {
    if (debet == credit) return {};
    return "Różnica: " + CLIP(LEFT(FORMAT(debet - credit, "@n-18.2")));
}

void EdytorDeklaracji::WczytajPredekrety() {
    Predekretacja.free();
    Decimal debet, credit;
    db::runSqlParams("SELECT PDT_KontoDebet, PDT_KontoCredit, PDT_Kwota, PDT_Opis, PDT_GIDLp FROM HYK.Predekrety WHERE "
                     "PDT_GIDTyp=? AND PDT_GIDNumer=? ORDER BY PDT_GIDLp",
                     {std::int64_t{GidTypDeklaracji}, std::int64_t{buf<PodNag>().GIDNumer}},
                     [&](const std::vector<Value>& r) {
                         WierszPredekretu w;
                         w.KontoDebet = valueText(r[0]);
                         w.KontoCredit = valueText(r[1]);
                         const Decimal k = valueDecimal(r[2]).value_or(Decimal{}).round(2);
                         if (!trim(w.KontoDebet).empty()) w.KwotaDebet = k, debet = debet + k;
                         if (!trim(w.KontoCredit).empty()) w.KwotaCredit = k, credit = credit + k;
                         w.Opis = valueText(r[3]);
                         w.Lp = Short(valueInt(r[4]));
                         Predekretacja.add(w);
                     });
    // A list with rows always has one selected.
    const Long wybrany = Okno.selection("?List");
    if (Predekretacja.records() && (wybrany < 1 || std::size_t(wybrany) > Predekretacja.records()))
        Okno.setSelection("?List", wybrany > 1 ? Long(Predekretacja.records()) : 1);
    Roznica = NaglowekRoznicy(debet, credit);
    Okno.setProp("?List", "Roznica", Roznica);
    // The debit and credit totals head their columns, the difference the description's; with the
    // summing switched off the three headers are empty.
    std::array<std::string, 3> naglowki;
    if (SumowaniePredekretow)
        naglowki = erp::naglowkiSumPredekretow(erp::SumyPredekretow{debet, credit, Predekretacja.records() > 0},
                                               USTAWFORMAT("@n-18.2"));
    (void)erp::pokazSumyPredekretow(Okno, "?List", naglowki);
    UstawPrzyciskiKsiegowania();
}

void EdytorDeklaracji::WczytajSchematy() {
    using Wypelnij = void(Queue<erp::QSchemat>&, Short, Byte);
    Schematy.free();
    if (exportHas<Wypelnij>("WYPELNIJKOLEJKESCHEMATOW")) bind<Wypelnij>("WYPELNIJKOLEJKESCHEMATOW")(Schematy, GidTypDeklaracji, 0);
    std::vector<std::string> nazwy;
    const PodNag& n = buf<PodNag>();
    sSchemat.clear();
    for (const auto& s : Schematy) {
        nazwy.push_back(s.NAZWASCHEMATU);
        if (n.SchematNumer != 0 && s.GIDNUMER == n.SchematNumer) sSchemat = s.NAZWASCHEMATU;
    }
    if (sSchemat.empty() && !nazwy.empty()) sSchemat = nazwy.front();
    SchematUzyty = sSchemat;
    Okno.setFrom("?sSchemat", nazwy);
    Okno.setValue("?sSchemat", sSchemat);
}

void EdytorDeklaracji::UstawPrzyciskiKsiegowania() {
    const PodNag& n = buf<PodNag>();
    auto wl = [&](std::initializer_list<const char*> c, bool on) {
        for (const char* x : c) on ? Okno.enable(x) : Okno.disable(x);
    };
    const bool predekrety = Predekretacja.records() > 0;
    wl({"?PON:NieKsiegowac"}, !n.Zaksiegowano && !predekrety);
    if (n.NieKsiegowac) {
        wl({"?sSchemat", "?PON:Dziennik", "?KsiegujButton", "?Insert", "?Change", "?Delete"}, false);
        return;
    }
    const bool mozna = !n.Zaksiegowano && !TylkoOdczyt;
    const bool schemat = n.SchematNumer != 0;
    wl({"?sSchemat", "?PON:Dziennik"}, mozna);
    wl({"?Insert"}, mozna);
    wl({"?KsiegujButton"}, mozna && schemat && predekrety);
    wl({"?Change", "?Delete"}, mozna && predekrety);
    wl({"?DekretWynikowy:Button"}, n.Zaksiegowano != 0);
}

// A scheme chosen: the declaration is saved first (as a side step), then pre-posted by it.
void EdytorDeklaracji::Predekretuj() {
    PodNag& n = buf<PodNag>();
    const std::string wybrany = sSchemat;
    const erp::QSchemat* s = nullptr;
    for (const auto& x : Schematy)
        if (x.NAZWASCHEMATU == wybrany) s = &x;
    const PodNag przed = n;
    auto przywroc = [&] {
        n.SchematTyp = przed.SchematTyp, n.SchematFirma = przed.SchematFirma, n.SchematNumer = przed.SchematNumer;
        n.Dziennik = przed.Dziennik;
        WczytajSchematy();
    };
    ZapisBezZamykania = 1;
    ZapiszDeklaracje();
    if (PozostanWOknie) {
        PozostanWOknie = 0;
        return przywroc();
    }
    // The scheme already used pre-posts nothing again (the lines may have been edited since).
    if (wybrany == SchematUzyty) return UstawPrzyciskiKsiegowania();
    if (!s || s->GIDNUMER == 0) return WczytajPredekrety();
    using Predekretacja_ = Long(Byte, Gid, Gid);
    if (!exportHas<Predekretacja_>("PREDEKRETACJADOKUMENTU")) {
        HYKERR(8090, "predekretacja deklaracji", "PREDEKRETACJADOKUMENTU");
        return przywroc();
    }
    const Gid schemat{s->GIDTYP, s->GIDFIRMA, s->GIDNUMER, s->GIDLP};
    if (bind<Predekretacja_>("PREDEKRETACJADOKUMENTU")(0, GidDeklaracji(), schemat) == 0) return przywroc();
    n.SchematTyp = schemat.Typ, n.SchematFirma = schemat.Firma, n.SchematNumer = schemat.Numer, n.SchematLp = schemat.Lp;
    if (!trim(s->SCHDZIENNIK).empty()) n.Dziennik = s->SCHDZIENNIK;
    {
        // The scheme is part of the header: a window holding the declaration elsewhere is refused
        // instead of saving its older scheme back.
        db::Transaction t("Predekretacja");
        if (!t.begun() ||
            db::runSqlParams("UPDATE HYK.PodNag SET PON_SchematTyp=?, PON_SchematFirma=?, PON_SchematNumer=?, "
                             "PON_SchematLp=?, PON_Dziennik=? WHERE PON_GIDTyp=? AND PON_GIDNumer=?",
                             {std::int64_t{n.SchematTyp}, std::int64_t{n.SchematFirma}, std::int64_t{n.SchematNumer},
                              std::int64_t{n.SchematLp}, Value(n.Dziennik), std::int64_t{n.GIDTyp},
                              std::int64_t{n.GIDNumer}}) != 0 ||
            db::markDeclarationChanged(n.GIDNumer) != 0 || !t.commit()) {
            const std::string blad = ERROR();
            t.rollback();
            HYKERR(1012, "PodNag", blad);
        }
    }
    PilnujNaglowka();  // our own write: the stored row is the one this editor holds
    KopiaNaglowka.SchematTyp = n.SchematTyp, KopiaNaglowka.SchematFirma = n.SchematFirma;
    KopiaNaglowka.SchematNumer = n.SchematNumer, KopiaNaglowka.SchematLp = n.SchematLp;
    KopiaNaglowka.Dziennik = n.Dziennik;
    SchematUzyty = wybrany;
    BezZmian = 0;
    WczytajPredekrety();
}

void EdytorDeklaracji::Ksieguj() {
    using Ksiegowanie = Long(Byte, Long, Long);
    if (!exportHas<Ksiegowanie>("KSIEGUJDEKL")) {
        HYKERR(8090, "księgowanie deklaracji", "KSIEGUJDEKL");
        return;
    }
    if (bind<Ksiegowanie>("KSIEGUJDEKL")(0, 0, 0) != 0) return;
    if (db::GET<PodNag>() != 0) {
        ZamknijTeraz = 1;
        return;
    }
    PilnujNaglowka();  // the posting wrote the header: the row as it now stands is watched
    KopiaNaglowka = buf<PodNag>();
    BezZmian = 0;
    WczytajPredekrety();
    PobierzIdentyfikatorDziennika();
    UstawDostepnoscKontrolek();
}

// The host's journals the declaration may be posted into, the declaration's own selected.
void EdytorDeklaracji::WypelnijDzienniki() {
    Queue<erp::QDziennik> dzienniki;
    erp::ODZIENNIKI().QUEUE.GetQCopy(dzienniki);
    std::vector<std::string> symbole;
    Long wybrany = 0;
    for (const auto& d : dzienniki) {
        symbole.push_back(CLIP(d.SYMBOL));
        if (!trim(buf<PodNag>().Dziennik).empty() && symbole.back() == trim(buf<PodNag>().Dziennik)) wybrany = Long(symbole.size());
    }
    Okno.setFrom("?PON:Dziennik", symbole);
    if (wybrany) Okno.setSelection("?PON:Dziennik", wybrany);
}

// The journal entry's identifier of a posted declaration, where the configuration shows them.
void EdytorDeklaracji::PobierzIdentyfikatorDziennika() {
    DZKIdentyfikator = erp::pokazIdentyfikatorKsiegowy(Okno, buf<PodNag>());
    Okno.display(Okno.id("?DZKIdentyfikator"));
}

void EdytorDeklaracji::EdytujPredekret(Long zadanie) {
    db::BufferGuard<Predekrety> g;
    auto& p = buf<Predekrety>();
    p = Predekrety{};
    p.GIDTyp = GidTypDeklaracji;
    p.GIDFirma = buf<PodNag>().GIDFirma;
    p.GIDNumer = buf<PodNag>().GIDNumer;
    const Long k = KEYCODE();
    const bool wzor = zadanie == request::Insert && (k == KEY::Ctrl + KEY::Insert || k == (KEY::MouseLeft | KEY::Ctrl));
    const Long w = Okno.selection("?List");
    const bool wiersz = w >= 1 && std::size_t(w) <= Predekretacja.records();
    if (zadanie != request::Insert || (wzor && wiersz)) {
        if (!wiersz) return;
        p.GIDLp = Predekretacja[std::size_t(w - 1)].Lp;
        if (db::GET<Predekrety>() != 0) return;
        // A new line from the selected one takes its accounts, amount and description.
        if (zadanie == request::Insert) p.GIDLp = 0;
    }
    // The action log: 5 a new line, 6 a change, 7 a delete, with the control asked.
    const bool nowy = zadanie == request::Insert, usun = zadanie == request::Delete;
    ui::recordAction("ZalogujAkcje " + std::to_string(nowy ? 5 : usun ? 7 : 6) + " " +
                     std::to_string(Okno.id(nowy ? "?Insert" : usun ? "?Delete" : "?Change")));
    if (!exportHas<void()>("PDTEDYCJA")) {
        HYKERR(8090, "edycja predekretu", "PDTEDYCJA");
        return;
    }
    GLOBALREQUEST() = TylkoOdczyt ? request::View : zadanie;
    bind<void()>("PDTEDYCJA")();
    if (GLOBALRESPONSE() == response::Completed) BezZmian = 0;
    GLOBALREQUEST() = 0;
    GLOBALRESPONSE() = 0;
    WczytajPredekrety();
}

void EdytorDeklaracji::KlawiszPredekretow(Long klawisz) {
    auto nacisnij = [&](const char* przycisk) {
        if (Okno.enabled(przycisk) && !Okno.hidden(przycisk)) Okno.post(EVENT::Accepted, przycisk, klawisz);
    };
    if (klawisz == KEY::Insert || klawisz == KEY::Ctrl + KEY::Insert) nacisnij("?Insert");
    else if (klawisz == KEY::Delete) nacisnij("?Delete");
    else if ((klawisz == KEY::Ctrl + KEY::Enter || klawisz == KEY::MouseLeft2) && Predekretacja.records()) nacisnij("?Change");
}

}  // namespace deklaracje
