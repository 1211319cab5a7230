// The posting tab: the paged pre-posting list, its totals and actions, the scheme choice and reset,
// the journal identifier and the posting button.
#include "forms/vat7/window/prepostings_tab.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

#include "forms/okna/klawisze.h"
#include "forms/vat7/engine/policies.h"
#include "forms/vat7/window/form.h"
#include "host/db/file_manager.h"
#include "host/db/record.h"
#include "host/db/schema/posting.h"
#include "host/db/sql.h"
#include "host/erp/posting.h"
#include "host/erp/prepostings_query.h"
#include "host/rt/errors.h"
#include "host/rt/exports.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/error_manager.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/ui/window_manager.h"

namespace vat7 {

using host::db::buf;

namespace {

using PredekretacjaSig = Long(Byte, Gid, Gid);
using SchematySig = void(host::Queue<host::erp::QSchemat>&, Short, Byte);
using KsiegujSig = Long(Byte, Long, Long);


// The shown columns of the list by the row's field names: any version's format (with or without
// colours on a column) shows the same fields.
constexpr const char* PolaKolumn[] = {"KONTODT", "KONTOCT", "KWOTADT", "KWOTACT", "OPIS"};

}  // namespace

ListaPredekretow::ListaPredekretow(Vat7Form& f)
    : f_(f), lista_(zapytanie_, kolejka, &WierszPredekretu::POSITION, host::erp::wierszPredekretu) {}

void ListaPredekretow::Ustaw() {
    auto& w = f_.w;
    const Long lista = w.id("?List");
    w.bindList(lista, kolejka);
    if (auto* c = w.find(lista)) c->immediate = true;  // scrolling reads pages
    if (auto format = w.listFormat(lista)) {
        for (size_t c = 0; c < format->columns.size() && c < std::size(PolaKolumn); ++c)
            format->columns[c].fieldNumber = WierszPredekretu::layout().indexOf(PolaKolumn[c]) + 1;
        w.setFormat(lista, format->text());
    }
    using namespace host::KEY;
    for (Long k : {MouseLeft2, Insert, Ctrl + Insert, Delete, Ctrl + Enter, Shift + F10, MouseRight, Ctrl + C})
        w.alert(k, lista);
    host::DODAJALERTYLISTY(w, lista);
    // The context menu's items 1 to 18 by Ctrl+digit and Ctrl+Shift+digit (the version says how far
    // Ctrl alone goes), and the buttons' captions and tool-tips of the version.
    const auto& klawisze = okna::klawiszeFormy(f_.v.id.procedureName);
    for (Long c = 1; c <= 9; ++c) {
        if (c <= klawisze.cyfryPredekretow) w.alert(Ctrl + Digit0 + c, lista);
        w.alert(Ctrl + Shift + Digit0 + c, lista);
    }
    for (auto [przycisk, p] : {std::pair{"?Insert", klawisze.dodajPredekret}, std::pair{"?Change", klawisze.zmienPredekret}}) {
        if (!p.podpis.empty()) w.setText(przycisk, std::string(p.podpis));
        if (!p.podpowiedz.empty()) w.setTip(przycisk, std::string(p.podpowiedz));
    }
    if (prePostingSortOf(*f_.v.window) == PrePostingSort::Bound) {
        naglowek.Init(kolejka, lista);
        naglowek.COLUMNNAMES = {"PDT:KontoDebet", "PDT:KontoCredit", "PDT:Kwota", "PDT:Kwota", "PDT:Opis"};
        f_.wm.AddEventTaker(naglowek);
    }
    host::USTAWLISTE(f_.idProcedury, f_.v.id.listPrePostings, host::Grupa_konfiguracji().OperatorNumer, lista, &zebra,
                     &kolor1, &kolor2);
    lista_.setOptions({host::Grupa_konfiguracji().ZatrzymanieListy == 0});
    const std::string suma = labelOf(*f_.v.window, "?BRW13::TotalWorking");
    // Ctrl with the keypad's plus switches the totals from anywhere in the window.
    w.setHotKey(suma, Ctrl + KeypadPlus);
    f_.TotalWorking = host::C_BROWSETOTALWORKING();
    if (host::C_BROWSETOTALBAN()) {
        f_.TotalWorking = 0;
        if (totalsBannedOf(*f_.v.window) == TotalsBanned::Hidden) w.hide(suma);
        else w.disable(suma);
    }
}

// The SQL host's views take no driver hints: a page is one query and the totals one sum, so no
// quick-scan mode is switched on and off around them, no buffer time-out is set, and the totals are
// summed exactly in the amounts' own decimals rather than in floating point.
bool ListaPredekretow::otworz() {
    // The first opening sets the key order; later ones take the header's (or the key order again).
    // Decision: a view that cannot be ordered, filtered or opened is said (36) and read no further:
    // the list shows no rows rather than rows of a view in a state no one asked for.
    if (!zapytanie_.tables().empty() &&
        !zapytanie_.setOrder(porzadek_.empty() ? "PDT:GIDTyp,PDT:GIDNumer,PDT:GIDLp" : porzadek_)) {
        host::STANDARDWARNING(36);
        return false;
    }
    if (!host::erp::OtworzPredekretyObiektu(zapytanie_, zakresTyp_, zakresNumer_)) return false;
    const auto* c = f_.w.find("?List");
    // A declaration's pre-postings are few: the header that sorts them itself has them all.
    lista_.setPageSize(calaLista_ ? std::size_t(std::numeric_limits<std::int32_t>::max())
                                  : size_t(std::max<Long>(1, c ? c->items : 10)));
    return true;
}

void NaglowekPredekretow::SortOrderChanged(std::string_view porzadek) {
    SortHeaderClassType::SortOrderChanged(porzadek);
    l_.ZmienPorzadek(porzadek);
}

void ListaPredekretow::ZmienPorzadek(std::string_view porzadek) {
    porzadek_ = host::erp::porzadekPredekretow(porzadek, naglowek.COLUMNNAMES);
    calaLista_ = naglowek.LADUJCALALISTE != 0;
    if (calaLista_) {
        naglowek.SCUSTOMSORT = porzadek_;
        porzadek_.clear();
    }
    przeladuj = true;
    zainicjowana_ = false;
    Odswiez();
    if (calaLista_) {
        naglowek.SortujKolejke(std::string(f_.v.kindData.prePostingList) + "::");
        OdswiezStrone("\x01");
    }
}

bool ListaPredekretow::odczyt(const std::function<int()>& czytaj) {
    if (host::erp::czytajStronePredekretow(czytaj, [this] { return otworz(); }, f_.v.kindData.prePostingList))
        return true;
    f_.postZamkniecie();
    return false;
}

void ListaPredekretow::Odswiez() {
    if (!f_.v.features.payments) return;  // a form without payments has no pre-postings
    const Gid d = f_.identyfikator();
    const bool zmiana = d.Typ != zakresTyp_ || d.Numer != zakresNumer_;
    if (zainicjowana_ && !zmiana && !przeladuj) {
        WybierzBiezacy();
        return;
    }
    const bool pierwsze = !zainicjowana_;
    zainicjowana_ = true;
    przeladuj = false;
    zakresTyp_ = d.Typ;
    zakresNumer_ = d.Numer;
    if (!otworz()) return;
    // Decision: another declaration's range starts at its top, and a reload of the same range is
    // read around the selected row, so that a refresh keeps the user's row (read the other way
    // round, a new range's page would be looked for around a row of the old one). A row the page
    // cannot show (the database's "22008") asks for no reload here: that reload would read the same
    // rows and leave out the same row; only a scroll's fill posts it (Przewin).
    if (!odczyt([&] { return pierwsze || zmiana ? lista_.top() : lista_.reload(); })) return;
    OdswiezStrone("\x01");
    Sumuj();
}

// The page as the list shows it after a read: selection, thumb, colours, record and buttons.
// `pozycja` "\x01": the page was just read; empty: read it again around the selected row; else
// rebuild it on that row.
void ListaPredekretow::OdswiezStrone(const std::string& pozycja) {
    if (pozycja.empty()) {
        if (!odczyt([&] { return lista_.reload(); })) return;
    } else if (pozycja != "\x01") {
        if (!odczyt([&] { return lista_.locate(pozycja); })) return;
    }
    auto& w = f_.w;
    // A page read refreshes the availability's posting row as well as the posting tab's.
    f_.PrzyciskKsiegowaniaWgBramki();
    f_.UstawDostepnoscKsiegowosci();
    koloruj();
    w.setSelection("?List", Long(lista_.selected()));
    // Decision: a fill that ran out of rows puts the thumb at the end it reached, 0 going up (a row
    // or a page) and 100 going down; only a one-row scroll up giving 0 would show a page up to the
    // first rows with its thumb at the bottom.
    if (auto* c = w.find("?List")) c->thumb = lista_.thumb();
    if (maWiersze()) {
        WybierzBiezacy();
        w.enable("?Change");
        otwartaDoWyboru(f_.zadanie) ? w.disable("?Delete") : w.enable("?Delete");
    } else {
        host::db::CLEAR<Predekrety>();
        w.disable("?Change");
        w.disable("?Delete");
    }
}

void ListaPredekretow::koloruj() {
    for (size_t i = 0; i < kolejka.records(); ++i) {
        WierszPredekretu& r = kolejka[i];
        const Long tlo = zebra && (i + 1) % 2 == 0 ? kolor2 : kolor1;
        for (const auto& f : WierszPredekretu::layout().fields) {
            const std::string_view n = f.name;
            const auto dwukropek = n.rfind(':');
            if (dwukropek == std::string_view::npos || n.starts_with("PDT:")) continue;
            const std::string_view kolumna = n.substr(0, dwukropek), czesc = n.substr(dwukropek + 1);
            // The account columns keep the green of an account to be created where the version shows it.
            const bool konto = (kolumna == "KONTODT" || kolumna == "KONTOCT") && f_.v.kindData.createdAccountColours;
            if (czesc == "NormalBG") f.set(r, std::int64_t{tlo});
            else if (czesc == "SelectedBG" || !konto) f.set(r, std::int64_t{-1});
        }
    }
}

void ListaPredekretow::Przewin(Long zdarzenie) {
    const auto req = host::ui::listScrollOf(int(zdarzenie));
    if (!req || !maWiersze()) return;
    auto& w = f_.w;
    lista_.select(size_t(std::max<Long>(1, w.selection("?List"))));
    const auto* c = w.find("?List");
    const int kciuk = c ? int(c->thumb) : 0;
    if (!odczyt([&] { return lista_.scroll(*req, kciuk).code; })) return;
    if (lista_.lastFill().refreshWanted) w.post(zd::OdswiezWymuszone);
    OdswiezStrone("\x01");
    // The range-marking keys keep the row the record holds. Where a version names them Up, Down,
    // Ctrl+Up and Ctrl+Down (VAT-7 (14)) it means the same runtime codes 294, 296, 806 and 808,
    // which carry Shift, so one test serves every version.
    const Long klawisz = host::KEYCODE();
    using namespace host::KEY;
    if (klawisz != Shift + Up && klawisz != Shift + Down && klawisz != Ctrl + Shift + Up && klawisz != Ctrl + Shift + Down)
        WybierzBiezacy();
}

// The selected row read again from the table into the record (the row may have changed since the
// page was read).
void ListaPredekretow::WybierzBiezacy() {
    if (!maWiersze()) return;
    lista_.select(size_t(std::max<Long>(1, f_.w.selection("?List"))));
    host::erp::predekretDoRekordu(kolejka[lista_.selected() - 1]);
}

void ListaPredekretow::Sumuj() {
    sumaDt = sumaCt = Decimal{};
    auto& w = f_.w;
    auto format = w.listFormat("?List");
    if (!format || format->columns.size() < 5) return;
    std::array<std::string, 3> naglowki{};
    if (f_.TotalWorking) {
        const auto sumy = host::erp::sumyPredekretow(zakresTyp_, zakresNumer_);
        if (!sumy) {
            host::STANDARDWARNING(35, "Predekrety");
            f_.postZamkniecie();
            return;
        }
        sumaDt = sumy->debet;
        sumaCt = sumy->credit;
        const std::string napis = f_.tekstFormy("Różnica");
        naglowki = host::erp::naglowkiSumPredekretow(*sumy, host::USTAWFORMAT("@n-15.2"), napis);
    }
    host::erp::pokazSumyPredekretow(w, "?List", naglowki);
}

// A window opened for view (or locked) opens every pre-posting command's editor for view, not only
// the change of a posted declaration: an insert or delete from a view would write rows the window
// cannot save.
// Decision: the editor's answer is not taken as the form's response: a response of "completed"
// lets the window close without asking about box values typed and not saved, so after a pre-posting
// edit they would be lost unasked; the response stays what the form's own saves made it.
bool ListaPredekretow::edytuj(Long zadanie) {
    if (f_.zadanie == host::request::View || f_.tylkoOdczyt) zadanie = host::request::View;
    if (!dostepna<void()>("PDTEDYCJA", "edycja predekretu")) return false;
    host::GLOBALREQUEST() = zadanie;
    host::bind<void()>("PDTEDYCJA")();
    host::GLOBALREQUEST() = 0;
    return host::GLOBALRESPONSE() == host::response::Completed;
}

// The page rebuilt on the row the editor left in the record, with the totals.
void ListaPredekretow::naEdytowanym() {
    const auto& p = buf<Predekrety>();
    if (!odczyt([&] { return lista_.locatePrefix({std::int64_t{p.GIDTyp}, std::int64_t{p.GIDNumer}, std::int64_t{p.GIDLp}}); }))
        return;
    OdswiezStrone("\x01");
    Sumuj();
}

void ListaPredekretow::poAkcji() {
    f_.w.select("?List");
    f_.w.post(host::EVENT::NewSelection, "?List");
}

void ListaPredekretow::Dodaj(bool kopia) {
    host::OHEATMAPLOGGER().ZALOGUJAKCJE(5, f_.w.id("?Insert"));
    auto& p = buf<Predekrety>();
    if (!(kopia && maWiersze())) p = Predekrety{};
    const Gid d = f_.identyfikator();
    p.GIDTyp = d.Typ;
    p.GIDNumer = d.Numer;
    p.GIDFirma = host::Grupa_konfiguracji().Firma;
    if (edytuj(host::request::Insert)) naEdytowanym();
    poAkcji();
}

void ListaPredekretow::Zmien() {
    host::OHEATMAPLOGGER().ZALOGUJAKCJE(6, f_.w.id("?Change"));
    if (!maWiersze()) return;
    WybierzBiezacy();
    const Long zadanie = buf<PodNag>().Zaksiegowano ? host::request::View : host::request::Change;
    if (edytuj(zadanie)) naEdytowanym();
    poAkcji();
}

void ListaPredekretow::Usun() {
    host::OHEATMAPLOGGER().ZALOGUJAKCJE(7, f_.w.id("?Delete"));
    if (!maWiersze()) return;
    WybierzBiezacy();
    if (edytuj(host::request::Delete)) {
        OdswiezStrone();
        Sumuj();
    }
    poAkcji();
}

// ---- the form's routines of the posting tab -------------------------------------------------------

void Vat7Form::WypelnijSchematy() {
    const auto& p = buf<PodNag>();
    // The list's range: the declaration.
    auto& pdt = buf<Predekrety>();
    pdt = Predekrety{};
    pdt.GIDTyp = p.GIDTyp;
    pdt.GIDFirma = p.GIDFirma;
    pdt.GIDNumer = p.GIDNumer;
    qSchematy.free();
    if (host::exportHas<SchematySig>("WYPELNIJKOLEJKESCHEMATOW"))
        host::bind<SchematySig>("WYPELNIJKOLEJKESCHEMATOW")(qSchematy, p.GIDTyp, 0);
    std::vector<std::string> nazwy;
    Long wybrany = 0;
    for (size_t i = 0; i < qSchematy.records(); ++i) {
        const auto& s = qSchematy[i];
        nazwy.push_back(host::CLIP(s.NAZWASCHEMATU));
        if (p.SchematNumer != 0 && s.GIDNUMER == p.SchematNumer && s.GIDTYP == p.SchematTyp) wybrany = Long(i + 1);
    }
    w.setFrom("?sSchemat", nazwy);
    if (p.SchematNumer == 0) {
        sSchemat = host::erp::BrakSchematu;
        w.setSelection("?sSchemat", 1);
    } else if (wybrany > 0) {
        w.setSelection("?sSchemat", wybrany);
        sSchemat = host::cut(nazwy[size_t(wybrany - 1)], 20);
    } else {
        // A scheme the list no longer holds is not "no scheme": the declaration is still
        // pre-posted by it, so a return to "Bufor" takes that pre-posting away. Its name is
        // unknown, so the box shows none (not the one left from a declaration shown before).
        sSchemat.clear();
    }
    PoprzedniSchemat = sSchemat;
    // The journals the declaration may be posted into, where the form copies the host's list.
    // Decision: the host's list stands for the archive-aware fill of the oldest forms (the host
    // archives no journal, so the declaration's own is always among them); the drop list shows the
    // symbols (a drop list holds no column format), and a declaration with no journal shows none
    // chosen rather than the first, which the save would not store.
    host::Queue<host::erp::QDziennik> dzienniki;
    if (v.kindData.copiesJournals) host::erp::ODZIENNIKI().QUEUE.GetQCopy(dzienniki);
    std::vector<std::string> symbole;
    for (size_t i = 0; i < dzienniki.records(); ++i) symbole.push_back(host::CLIP(dzienniki[i].SYMBOL));
    w.setFrom("?PON:Dziennik", symbole);
}

void Vat7Form::PobierzIdentyfikatorDziennika() {
    DZKIdentyfikator = host::erp::pokazIdentyfikatorKsiegowy(w, buf<PodNag>());
    w.display(w.id("?DZKIdentyfikator"));
}

// The pre-posting of the declaration by the scheme of entry `pozycja` (mode 0) or its removal
// (mode 1), after the declaration was saved. Leave flag.
bool Vat7Form::predekretuj(Byte tryb, Long pozycja) {
    bool dalej = false;
    if (zapiszNajpierw(dalej)) return true;
    if (stop) postZamkniecie();
    if (!dalej) return false;
    if (pozycja < 1 || size_t(pozycja) > qSchematy.records()) return false;
    const auto& s = qSchematy[size_t(pozycja - 1)];
    const Gid schemat{s.GIDTYP, s.GIDFIRMA, s.GIDNUMER, s.GIDLP};
    if (!dostepna<PredekretacjaSig>("PREDEKRETACJADOKUMENTU", "predekretacja")) return false;
    // Decision: the declaration goes before the scheme on every version, as the host routine takes
    // them; a form that named the scheme first would, passed so, pre-post nothing.
    if (host::bind<PredekretacjaSig>("PREDEKRETACJADOKUMENTU")(tryb, identyfikator(), schemat) != 0) {
        ZaplanujOdswiezenie();
        listaPredekretow.przeladuj = true;
        bezZmianOdZapisu = false;
        auto& p = buf<PodNag>();
        p.SchematTyp = tryb == 0 ? schemat.Typ : Short(0);
        p.SchematFirma = tryb == 0 ? schemat.Firma : 0;
        p.SchematNumer = tryb == 0 ? schemat.Numer : 0;
        p.SchematLp = tryb == 0 ? schemat.Lp : Short(0);
        if (UstawDostepnoscKontrolek()) return true;
    }
    return false;
}

bool Vat7Form::WybierzSchemat() {
    // The scheme in force chosen again makes the pre-postings again, from the boxes as they stand.
    if (sSchemat == PoprzedniSchemat && buf<PodNag>().SchematNumer == 0) {
        UstawDostepnoscKsiegowosci();
        return false;
    }
    const Long wybor = w.selection("?sSchemat");
    if (predekretuj(0, wybor)) return true;
    // The pre-posting went through when the header took the chosen scheme; otherwise (a refused
    // save, a failed pre-posting) the choice shows the scheme in force again, and choosing the
    // same one again retries.
    const auto& p = buf<PodNag>();
    const bool zastosowany = wybor >= 1 && size_t(wybor) <= qSchematy.records() &&
                             p.SchematNumer == qSchematy[size_t(wybor - 1)].GIDNUMER &&
                             p.SchematTyp == qSchematy[size_t(wybor - 1)].GIDTYP;
    if (zastosowany) PoprzedniSchemat = sSchemat;
    else pokazSchematWMocy();
    UstawDostepnoscKsiegowosci();
    return false;
}

void Vat7Form::pokazSchematWMocy() {
    sSchemat = PoprzedniSchemat;
    Long poprzedni = 1;
    for (size_t i = 0; i < qSchematy.records(); ++i)
        if (host::cut(host::CLIP(qSchematy[i].NAZWASCHEMATU), 20) == PoprzedniSchemat) poprzedni = Long(i + 1);
    w.setSelection("?sSchemat", poprzedni);
    sSchemat = PoprzedniSchemat;
    w.display(w.id("?sSchemat"));
}

bool Vat7Form::WyczyscSchematPredekretacji() {
    sSchemat = host::erp::BrakSchematu;
    w.setSelection("?sSchemat", 1);
    if (PoprzedniSchemat == host::erp::BrakSchematu) return false;
    if (predekretuj(1, 1)) return true;
    // As for a choice: the scheme is gone only when the header lost it (a refused save or a failed
    // removal keeps it in force, and the choice shows it).
    if (buf<PodNag>().SchematNumer == 0) PoprzedniSchemat = host::erp::BrakSchematu;
    else pokazSchematWMocy();
    return false;
}

bool Vat7Form::Ksieguj() {
    if (!dostepna<KsiegujSig>("KSIEGUJDEKL", "księgowanie deklaracji")) return false;
    const auto& f = v.features.ksiegujDeklFlags;
    if (host::bind<KsiegujSig>("KSIEGUJDEKL")(f[0], Long(f[1]), Long(f[2])) != 0) return false;
    auto& p = buf<PodNag>();
    const PodNag klucz = p;
    auto& fm = host::db::OPODNAG();
    if (host::db::GET<PodNag>() != 0) {
        p = klucz;
    } else {
        // The posting wrote the row: the save compares against what is stored now.
        fm.FreeBuffer(kopiaZapisu);
        kopiaZapisu = fm.SaveBuffer();
        (void)fm.ArmWatch();
    }
    bezZmianOdZapisu = false;
    PobierzIdentyfikatorDziennika();
    if (UstawDostepnoscKontrolek()) return true;
    return UstawStatus();
}

}  // namespace vat7
