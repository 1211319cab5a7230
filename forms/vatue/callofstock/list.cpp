// The call-off stock list: its query over PodElem, the page, the marks and the list's events.
#include "forms/vatue/callofstock/list.h"

#include <algorithm>

#include "forms/summary/callofstock_text.h"
#include "forms/vatue/v5.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"
#include "host/db/table.h"
#include "host/rt/errors.h"
#include "host/rt/layout.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/ui/clipboard.h"
#include "host/ui/menu.h"

namespace vatue::cos {

using host::ui::ListFilter;
namespace KEY = host::KEY;
namespace EVENT = host::EVENT;

namespace {

constexpr const char* KontrolkaListy = "?List";
// The six columns with colours per cell (the stripes).
constexpr const char* FormatListyCoS =
    "33C(2)|MI~Kod kraju~@s3@*80L(2)|M~Numer Identyfikacji VAT klienta~C(2)@s20@*80L(2)|M~Akronim klienta~C(0)@s20@*"
    "80L(2)|M~Numer Identyfikacji VAT klienta zastąpionego~C(2)@s20@*99L(2)|M~Akronim klienta zastąpionego~C(0)@s20@*"
    "12C(2)|MJ~Powrotne przemieszczenie~@s10@*";
constexpr Long NumerListyCallOff = NumerListyCoS;
// The stored row's columns, in the order the row is built from.
constexpr const char* Kolumny =
    "A.POE_GIDTyp, A.POE_GIDNumer, A.POE_GIDLp, A.POE_Nazwa, A.POE_Opis, A.POE_KwotaM, A.POE_KntNumer, "
    "A.POE_KNAIdGrupy, A.POE_KNAId";

// The column a click on a header orders by. The shown texts are slices of the two stored texts,
// which begin with the country and the VAT number: the main contractor's columns order by the main
// text, the replaced contractor's by the other, the return mark by its flag.
const std::vector<std::string> KolumnySortowania = {"POE:Nazwa", "POE:Nazwa", "POE:Nazwa",
                                                    "POE:Opis",  "POE:Opis",  "POE:KwotaM"};

PodElem zWartosci(const std::vector<host::Value>& v) {
    PodElem e;
    if (v.size() < 9) return e;
    e.GIDTyp = Short(host::valueInt(v[0]));
    e.GIDNumer = Long(host::valueInt(v[1]));
    e.GIDLp = Short(host::valueInt(v[2]));
    e.Nazwa = host::valueText(v[3]);
    e.Opis = host::valueText(v[4]);
    e.KwotaM = Decimal(host::valueInt(v[5]));
    e.KntNumer = Long(host::valueInt(v[6]));
    e.KNAIdGrupy = Long(host::valueInt(v[7]));
    e.KNAId = Long(host::valueInt(v[8]));
    return e;
}

}  // namespace

void UstawZrodloCoS(host::VTCustomListBoxColumnsClass& k) {
    std::vector<host::ui::ListTableRef> t;
    if (auto* e = host::db::findTable("PodElem")) t.push_back({e, "A", host::ui::ListTableRef::Join::Base, {}});
    k.SetSource(std::move(t), "HYK.PodElem A");
}

ListaCoS::ListaCoS(host::ui::Window& w, host::Queue<WierszCoS>& strona, Haki haki)
    : w_(w),
      strona_(strona),
      haki_(std::move(haki)),
      lista_(zapytanie_, strona_, &WierszCoS::Position,
             [this](const std::vector<host::Value>& v, WierszCoS& r) { return wczytajWiersz(v, r); }),
      znaczniki_(w_, KontrolkaListy, zapytanie_, strona_, lista_, zaznaczone_, &WierszCoS::IdentyfikatorSum,
                 &WierszCoS::CannotMark, [this](WierszCoS& r) { wypelnij(r); },
                 host::ui::MarkedListHooks{
                     .reopen = [this] { return otworz(); },
                     .makeCurrent = [this] { biezacy(); },
                     .afterLoad = [this](int rc) { return poWczytaniu(rc); },
                     .reread =
                         [this] {
                             // The selected row as stored now (another user may have changed it).
                             host::ui::FetchedRow fr;
                             bool wyjdz = false;
                             if (znaczniki_.fetchSelected(fr, wyjdz) == 0 && lista_.selected() >= 1) {
                                 WierszCoS& r = strona_[lista_.selected() - 1];
                                 std::string pozycja = r.Position;
                                 (void)wczytajWiersz(fr.values, r);
                                 r.Position = std::move(pozycja);
                             }
                             return wyjdz;
                         },
                     .runMenuItem = [this](Long n) { wykonajMenu(n); return false; },
                     .headerPopup = [this] { formaty_.VTExecuteHeaderPopup(host::POPUP(formaty_.VTCreateHeaderPopup())); },
                     .recolour = [this] { pomaluj(); },
                     .markingFailed =
                         [this] {
                             host::STANDARDWARNING(35, "PodElem");
                             (void)poWczytaniu(lista_.top());
                         }}) {
    naglowek_.COLUMNNAMES = KolumnySortowania;
    // The edge marks stop one-row reads at the list's ends unless the configuration re-reads there.
    lista_.setOptions({host::Grupa_konfiguracji().Stronicowanie == 0});
    if (auto* l = w_.find(KontrolkaListy)) {
        // Every key of the list comes to the form as this event (Insert, Delete, Ctrl+Enter, the
        // marking and menu keys), so the list alerts none of them.
        l->keyEvent = ZdarzenieKlawiszaListy;
        l->immediate = true;  // scrolling reads rows
        naglowek_.LISTCONTROL = l->number;
        // The return-movement column is a check box: icon 1 empty, 2 ticked.
        l->icons = {"~check020.ico", "~check120.ico"};
    }
    (void)w_.setFormat(KontrolkaListy, FormatListyCoS);
    // The user's columns follow the list's own, their values beside each row. The host keeps the
    // registered fields only as passed (a user column is an expression over the declaration's rows,
    // `UstawZrodloCoS`), so the list registers its own row's fields under their own names.
    kolumny_.Init(ue5.id.procedureId, 1, NumerListyCallOff);
    UstawZrodloCoS(kolumny_);
    kolumny_.AddColumnsToQueue("BEGIN", "BEGIN");
    for (const auto& f : WierszCoS::layout().fields) kolumny_.AddColumnsToQueue(f.name);
    (void)kolumny_.GenerateQueue();
    w_.bindList(KontrolkaListy, std::make_shared<host::CustomColumnsBinding<WierszCoS>>(strona_, kolumny_,
                                                                                &WierszCoS::KolumnyUzytkownika));
    if (kolumny_.IsCustomDefinition())
        (void)w_.setFormat(KontrolkaListy, host::formatWithCustomColumns(w_.format(KontrolkaListy), WierszCoS::layout().fields.size(),
                                                                kolumny_));
    const auto& cfg = host::Grupa_konfiguracji();
    host::USTAWLISTE(ue5.id.procedureId, NumerListyCallOff, cfg.OperatorNumer, w_.id(KontrolkaListy), &zebra_, &kolor1_, &kolor2_);
    formaty_.Init(host::ui::ApplicationKey, std::to_string(ue5.id.procedureId) + ":1", cfg.OperatorNumer, w_.id(KontrolkaListy),
                  NumerListyCallOff, &w_);
    formaty_.BindInterface(1, 2, 0);
    raporty_.Init(ue5.id.procedureId, raporty_.GetContext(Byte(formaty_.GetFormatVariant())), NumerListyCallOff);
    // The extensions see the list's marked rows.
    host::CALLBACKSETQUEUEMARKED(ue5.id.procedureId, w_.id(KontrolkaListy), Long(host::THREAD()), &qZaznaczone_);
}

void ListaCoS::UstawPaski(Long zebra, Long kolor1, Long kolor2) {
    zebra_ = zebra, kolor1_ = kolor1, kolor2_ = kolor2;
    pomaluj();
}

// ---- the query and the page -------------------------------------------------------------------------

bool ListaCoS::otworz() {
    const auto& def = ue5.callOffStock;
    bool ok = !zapytanie_.tables().empty() || bool(zapytanie_.from("hyk.PodElem", "A"));
    if (ok) {
        zapytanie_.select(Kolumny);
        // The user's order is made unique by the declaration and the item number, so rows of equal
        // values keep the item order.
        std::string porzadek = porzadek_;
        if (!porzadek.empty()) {
            const std::string duze = host::UPPER(porzadek);
            if (duze.find("POE:GIDNUMER") == std::string::npos) porzadek += ",POE:GIDNumer";
            if (duze.find("POE:GIDLP") == std::string::npos) porzadek += ",POE:GIDLp";
        }
        ok = zapytanie_.setOrder(porzadek.empty() ? "POE:GIDLp" : porzadek) &&
             zapytanie_.setConditions(host::ui::allOf(
                 {host::ui::eq("POE_GIDTyp", std::int64_t{typ_}), host::ui::eq("POE_GIDNumer", std::int64_t{numer_}),
                  host::ui::between("POE_GIDLp", std::int64_t{def.firstItem}, std::int64_t{def.lastItem})})) &&
             zapytanie_.open() == 0;
    }
    if (!ok) host::STANDARDWARNING(36, "PodElem");
    return false;
}

bool ListaCoS::wczytajWiersz(const std::vector<host::Value>& v, WierszCoS& r) const {
    const PodElem e = zWartosci(v);
    r.GidTyp = e.GIDTyp;
    r.GidNumer = e.GIDNumer;
    r.GidLp = e.GIDLp;
    r.Nazwa = e.Nazwa;
    r.Opis = e.Opis;
    r.KwotaM = e.KwotaM;
    r.KntNumer = e.KntNumer;
    r.KnaIdGrupy = e.KNAIdGrupy;
    r.KnaId = e.KNAId;
    wypelnij(r);
    return true;
}

// The shown texts and the mark of a row from its stored fields.
void ListaCoS::wypelnij(WierszCoS& r) const {
    const auto& def = ue5.callOffStock;
    summary::CallOffStockText t;
    t.unpackMain(r.Nazwa, def);
    t.unpackReplaced(r.Opis, def);
    r.KodKraju = t.kraj;
    r.IkonaKraju = 0;
    r.Nip = t.nip;
    r.Akronim = t.knaAkronim;  // the list shows the address's acronym
    r.NipZast = t.zNip;
    r.AkronimZast = t.zAkronim;
    r.Powrotne.clear();
    r.IkonaPowrotne = r.KwotaM > Decimal(0) ? 2 : 1;
    r.IdentyfikatorSum = std::to_string(r.GidLp);
    r.CannotMark = 0;
    r.Mark = zaznaczone_.jest(r.IdentyfikatorSum) ? 1 : 0;
    r.KolumnyUzytkownika.clear();
    if (kolumny_.IsCustomDefinition())
        r.KolumnyUzytkownika = kolumny_.FillNewQueueFields("POE_GIDTyp=" + std::to_string(r.GidTyp) + " AND POE_GIDNumer=" +
                                                           std::to_string(r.GidNumer) + " AND POE_GIDLp=" +
                                                           std::to_string(r.GidLp));
}

void ListaCoS::biezacy() {
    if (strona_.empty()) return;
    lista_.select(std::size_t(std::max<Long>(1, w_.selection(KontrolkaListy))));
}

const WierszCoS* ListaCoS::wybrany() const {
    const Long s = w_.selection(KontrolkaListy);
    return s >= 1 && std::size_t(s) <= strona_.records() ? &strona_[std::size_t(s - 1)] : nullptr;
}

void ListaCoS::naBufor(PodElem& e) const {
    const WierszCoS* r = wybrany();
    if (!r) return;
    e.GIDTyp = r->GidTyp;
    e.GIDNumer = r->GidNumer;
    e.GIDLp = r->GidLp;
    e.Nazwa = r->Nazwa;
    e.Opis = r->Opis;
    e.KwotaM = r->KwotaM;
    e.KntNumer = r->KntNumer;
    e.KNAIdGrupy = r->KnaIdGrupy;
    e.KNAId = r->KnaId;
}

// After a fill. A failed read is said and the list starts again at its first page; the window
// stays with its edits.
bool ListaCoS::poWczytaniu(int rc) {
    if (rc != 0 && rc != host::ErrNoRecords) {
        host::HYKERR(120, "PodElem", host::FERROR(), "BRW20:", "Next/Previous");
        strona_.free();
        zapytanie_.close();
        (void)otworz();
        if (zapytanie_.isOpen() && lista_.top() != 0) strona_.free();
    }
    pomaluj();
    w_.setSelection(KontrolkaListy, Long(lista_.selected()));
    if (auto* l = w_.find(KontrolkaListy)) l->thumb = lista_.thumb();
    if (haki_.poWczytaniu) haki_.poWczytaniu();
    return false;
}

// The user's order stays with the list, also for another declaration the window loads: only a
// header click or its emptying changes it.
void ListaCoS::Zaladuj(Short typ, Long numer) {
    typ_ = typ;
    numer_ = numer;
    zaznaczone_.wyczysc();
    zapytanie_.close();
    strona_.free();
    if (auto* l = w_.find(KontrolkaListy)) lista_.setPageSize(std::size_t(std::max<Long>(1, l->items)));
    (void)otworz();
    (void)poWczytaniu(zapytanie_.isOpen() ? lista_.top() : host::ErrNoRecords);
    znaczniki_.anchorAt(Long(lista_.selected()));
}

void ListaCoS::NaWierszu(Short lp) {
    if (!zapytanie_.isOpen()) (void)otworz();
    // The row's values of the list's order, read by its key, position the page on it.
    const auto& klucz = zapytanie_.key();
    std::string kolumny;
    for (const auto& k : klucz) kolumny += (kolumny.empty() ? "" : ", ") + k.sql;
    host::ui::RowKey rk{zapytanie_.orderSignature(), {}};
    const int rc = host::db::runSqlParams(
        "SELECT " + kolumny + " FROM HYK.PodElem A WHERE A.POE_GIDTyp=? AND A.POE_GIDNumer=? AND A.POE_GIDLp=?",
        {std::int64_t{typ_}, std::int64_t{numer_}, std::int64_t{lp}},
        [&](const std::vector<host::Value>& r) { rk.values = r; });
    if (rc != 0 || rk.values.size() != klucz.size()) return OdKonca();
    (void)poWczytaniu(lista_.locate(rk));
    znaczniki_.anchorAt(Long(lista_.selected()));
}

void ListaCoS::OdKonca() {
    if (!zapytanie_.isOpen()) (void)otworz();
    (void)poWczytaniu(lista_.bottom());
    znaczniki_.anchorAt(Long(lista_.selected()));
}

void ListaCoS::Odswiez() {
    (void)znaczniki_.reload();
    znaczniki_.anchorAt(Long(lista_.selected()));
}

void ListaCoS::Usunieto(Short lp) {
    zaznaczone_.usun(std::to_string(lp));
    Odswiez();
}

// ---- the user's order ---------------------------------------------------------------------------------

void ListaCoS::Naglowek::SortOrderChanged(std::string_view order) {
    SortHeaderClassType::SortOrderChanged(order);
    l_.zmienPorzadek(order);
}

// A new order reopens the list at its first row and forgets the marks.
void ListaCoS::zmienPorzadek(std::string_view kolumna) {
    porzadek_ = host::clipText(std::string(kolumna), 512);
    zaznaczone_.wyczysc();
    zapytanie_.close();
    strona_.free();
    (void)otworz();
    (void)poWczytaniu(zapytanie_.isOpen() ? lista_.top() : host::ErrNoRecords);
    znaczniki_.anchorAt(Long(lista_.selected()));
}

// ---- events -------------------------------------------------------------------------------------------

std::string ListaCoS::menu() {
    const std::string wl = strona_.empty() ? "~" : "";
    std::string m = wl + "[~zaz16.ico]Zaznacz\tSpacja|" + wl + "[~zazw16.ico]Zaznacz wszystkie\tCtrl+A|" + wl +
                    "[~zazo16.ico]Odwróć wszystkie\tCtrl+R";
    // Then the user columns' items, the list's reports and the layout items; the one separator is
    // the one the layout manager puts before its items (a second one here would stand doubled
    // in a list without reports).
    kolumny_.ModifyPopup(m);
    raporty_.ModifyPopup(m, -1, 0);
    formaty_.MakePopup(m);
    return m;
}

void ListaCoS::wykonajMenu(Long wybor) {
    const auto m = host::ui::Menu::parse(menu());
    if (kolumny_.DispatchChoice(wybor) || raporty_.DispatchChoice(wybor) || formaty_.DispatchChoice(wybor)) return;
    const auto* pozycja = m.byNumber(wybor);
    if (!pozycja || !pozycja->enabled) return;
    switch (wybor) {
    case 1: (void)znaczniki_.toggle(); break;
    case 2: (void)znaczniki_.markAll(false); break;
    case 3: (void)znaczniki_.markAll(true); break;
    default: break;
    }
}

void ListaCoS::Zdarzenie(Long zdarzenie) {
    if (zdarzenie == ZdarzenieKlawiszaListy) return klawisz(w_.current().key);
    if (zdarzenie == EVENT::HeaderPressed) {
        (void)naglowek_.TakeEvents();
        return;
    }
    (void)znaczniki_.scrollEvent(zdarzenie);
}

void ListaCoS::klawisz(Long k) {
    switch (znaczniki_.key(k)) {
    case host::ui::KeyResult::Leave:
    case host::ui::KeyResult::Done: return;
    case host::ui::KeyResult::NotMine: break;
    }
    const Long kod = KEY::code(k), mod = KEY::modifiers(k);
    const bool wiersze = !strona_.empty();
    biezacy();
    if (kod == KEY::MouseLeft2 && mod == 0) {
        if (wiersze) haki_.nacisnij("?Change");
    } else if (kod == KEY::Insert && (mod == 0 || mod == KEY::Ctrl)) {
        haki_.nacisnij("?Insert");
    } else if (kod == KEY::Delete && mod == 0) {
        haki_.nacisnij("?Delete");
    } else if (kod == KEY::Enter && mod == KEY::Ctrl) {
        haki_.nacisnij("?Change");
    } else if (kod == KEY::C && mod == KEY::Ctrl) {
        if (const auto* r = wybrany()) host::SETCLIPBOARD(r->KodKraju);
    }
    znaczniki_.requestSelection();
}

void ListaCoS::NowyWybor() {
    znaczniki_.selectionArrived();
    const Long k = host::KEYCODE();
    const Long kod = KEY::code(k), mod = KEY::modifiers(k);
    if (kod == KEY::MouseRight || (kod == KEY::F10 && mod == KEY::Shift)) {
        const auto* l = w_.find(KontrolkaListy);
        if (kod == KEY::MouseRight && l && l->mouseRow >= 1) w_.setSelection(KontrolkaListy, l->mouseRow);
        biezacy();
        znaczniki_.anchorAt(Long(lista_.selected()));
        wykonajMenu(host::POPUP(menu()));
    } else if (kod == KEY::MouseLeft || kod == KEY::ShiftKey || kod == KEY::CtrlKey) {
        (void)znaczniki_.click(k);
    } else {
        biezacy();
    }
}

}  // namespace vatue::cos
