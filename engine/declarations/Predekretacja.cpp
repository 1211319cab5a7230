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

// The list's format: the amounts and the description under their group headings, the totals and
// the difference in the second header line; every column with its colours ("*").
const char* const PredekretyEdytora::Format =
    "60L(2)|M*~Konto debet~@s30@60L(2)|M*~Konto credit~@s30@[60R(2)|M*@n-21.2@]|M~Kwota debet~R(2)"
    "[60R(2)|M*@n-21.2@]|M~Kwota credit~R(2)[160L(2)*@s40@]~Opis~L(2)";

PredekretyEdytora::PredekretyEdytora(EdytorDeklaracji& e)
    : ListaPredekretow(*this, {"?BRW6::TotalWorking", "BRW6", 16, Format, false, true}), e_(e) {}

ui::Window& PredekretyEdytora::okno() { return e_.Okno; }
bool PredekretyEdytora::blokadaZapisu() const { return e_.TylkoOdczyt != 0; }
void PredekretyEdytora::zmienionoWBazie() { e_.BezZmian = 0; }
void PredekretyEdytora::zamknijPoBledzie() { e_.ZamknijTeraz = 1; }
void PredekretyEdytora::odswiezPelne() {
    przeladuj = true;
    Odswiez();
}
void PredekretyEdytora::poWczytaniu() { e_.UstawPrzyciskiKsiegowania(); }

void EdytorDeklaracji::WczytajPredekrety() {
    Predekrety.przeladuj = true;
    Predekrety.Odswiez();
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

// One routine sets the posting controls whatever event came last: a line may be typed without a
// scheme, a posting needs a scheme and a line, a line is changed or deleted only when there is one.
void EdytorDeklaracji::UstawPrzyciskiKsiegowania() {
    const PodNag& n = buf<PodNag>();
    auto wl = [&](std::initializer_list<const char*> c, bool on) {
        for (const char* x : c) on ? Okno.enable(x) : Okno.disable(x);
    };
    const bool predekrety = Predekrety.maWiersze();
    wl({"?PON:NieKsiegowac"}, !n.Zaksiegowano && !predekrety);
    // The posting date as the declaration now stands; under the save lock no date changes.
    DataKsiegowania.Ustaw(0);
    if (TylkoOdczyt) wl({"?chkDataKsiegowania", "?btnDataKsiegowania", "?txtDataKsiegowania"}, false);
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
        UstawPrzyciskiKsiegowania();
    };
    ZapisBezZamykania = 1;
    ZapiszDeklaracje();
    if (PozostanWOknie) {
        PozostanWOknie = 0;
        return przywroc();
    }
    // The scheme already used, chosen again, makes the pre-postings again from the values as they
    // stand (the way back from lines edited by hand that no longer match them).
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
    // A refused posting wrote nothing: the header and its texts stand.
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

}  // namespace deklaracje
