// The pre-posting list of a declaration editor's accounting tab.
#include "host/erp/prepostings_list.h"

#include <algorithm>
#include <array>

#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/db/schema/posting.h"
#include "host/erp/prepostings_query.h"
#include "host/rt/exports.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/ui/events.h"
#include "host/ui/row_colours.h"
#include "host/ui/window_manager.h"

namespace host::erp {

using host::db::buf;

ListaPredekretow::ListaPredekretow(EdytorListyPredekretow& e, UstawieniaListyPredekretow u)
    : e_(e), u_(std::move(u)), lista_(zapytanie_, kolejka, &WierszPredekretu::POSITION, wierszPredekretu) {}

void ListaPredekretow::UstawListe(Long procedura) {
    auto& w = e_.okno();
    w.bindList(Lista, kolejka);
    if (auto* c = w.find(Lista)) c->immediate = true;  // scrolling reads pages
    w.setFormat(Lista, u_.format);
    using namespace KEY;
    for (Long k : {MouseLeft2, Insert, Ctrl + Insert, Delete, Ctrl + Enter, Shift + Down, Ctrl + Shift + Down, Shift + Up,
                   Ctrl + Shift + Up, Shift + Space, Shift + F10, MouseRight})
        w.alert(k, Lista);
    for (Long c = Digit0 + 1; c <= Digit0 + 9; ++c) {  // the row menu's items 1 to 18
        w.alert(Ctrl + c, Lista);
        w.alert(Ctrl + Shift + c, Lista);
    }
    naglowek.Init(kolejka, w.id(Lista));
    naglowek.COLUMNNAMES = {"PDT:KontoDebet", "PDT:KontoCredit", "PDT:Kwota", "PDT:Kwota", "PDT:Opis"};
    USTAWLISTE(procedura, u_.numerListy, Grupa_konfiguracji().OperatorNumer, w.id(Lista), &zebra, &kolor1, &kolor2);
    ustawFormatyListy(formaty, raporty, w, w.id(Lista), u_.numerListy, procedura);
    uklady = true;
    lista_.setOptions({Grupa_konfiguracji().ZatrzymanieListy == 0});
    TotalWorking = C_BROWSETOTALBAN() ? 0 : C_BROWSETOTALWORKING();
    w.use(u_.sumowanie, TotalWorking);
    if (C_BROWSETOTALBAN()) w.disable(u_.sumowanie);
}

void NaglowekPredekretow::SortOrderChanged(std::string_view porzadek) {
    SortHeaderClassType::SortOrderChanged(porzadek);
    p_.ZmienPorzadek(porzadek);
}

void ListaPredekretow::ZmienPorzadek(std::string_view porzadek) {
    porzadek_ = porzadekPredekretow(porzadek, naglowek.COLUMNNAMES);
    przeladuj = true;
    Odswiez();
}

bool ListaPredekretow::otworz() {
    // The first opening sets the key order; later ones take the header's (or the key order again).
    if (!zapytanie_.tables().empty() && !zapytanie_.setOrder(porzadek_.empty() ? "PDT:GIDTyp,PDT:GIDNumer,PDT:GIDLp" : porzadek_)) {
        STANDARDWARNING(36);
        return false;
    }
    if (!OtworzPredekretyObiektu(zapytanie_, zakresTyp_, zakresNumer_)) return false;
    const auto* c = e_.okno().find(Lista);
    lista_.setPageSize(size_t(std::max<Long>(1, c ? c->items : 10)));
    return true;
}

void ListaPredekretow::Odswiez() {
    const PodNag& n = buf<PodNag>();
    const bool inna = n.GIDTyp != zakresTyp_ || n.GIDNumer != zakresNumer_;
    if (wczytana && !inna && !przeladuj) {
        WybierzBiezacy();
        return;
    }
    wczytana = true;
    przeladuj = false;
    zakresTyp_ = n.GIDTyp;
    zakresNumer_ = n.GIDNumer;
    if (!otworz() || !czytaj([this] { return lista_.top(); })) return;
    odswiezStrone(false);
    Sumuj();
}

bool ListaPredekretow::czytaj(const std::function<int()>& odczyt) {
    if (czytajStronePredekretow(odczyt, [this] { return otworz(); }, u_.nazwa)) return true;
    e_.zamknijPoBledzie();
    return false;
}

// The page as the list shows it after a read: colours, selection, thumb, record and buttons.
void ListaPredekretow::odswiezStrone(bool czytajPonownie) {
    if (czytajPonownie && !czytaj([this] { return lista_.reload(); })) return;
    auto& w = e_.okno();
    for (size_t i = 0; i < kolejka.records(); ++i) {
        WierszPredekretu& r = kolejka[i];
        ui::PomalujWiersz(WierszPredekretu::layout(), r, ui::KolorTlaWiersza(i + 1, zebra, kolor1, kolor2));
        if (u_.kontaDoZalozenia) kolorujKontaDoZalozenia(r);
    }
    w.setSelection(Lista, Long(lista_.selected()));
    if (auto* c = w.find(Lista)) c->thumb = lista_.thumb();
    if (maWiersze()) {
        WybierzBiezacy();
    } else {
        db::CLEAR<Predekrety>();
    }
    e_.poWczytaniu();
}

void ListaPredekretow::Przewin(Long zdarzenie) {
    const auto req = ui::listScrollOf(int(zdarzenie));
    if (!req || !maWiersze()) return;
    auto& w = e_.okno();
    lista_.select(size_t(std::max<Long>(1, w.selection(Lista))));
    const auto* c = w.find(Lista);
    const int kciuk = c ? int(c->thumb) : 0;
    if (!czytaj([&] { return lista_.scroll(*req, kciuk).code; })) return;
    if (lista_.lastFill().refreshWanted) e_.odswiezPelne();
    odswiezStrone(false);
}

// The selected row read again by its key into the record (the row may have changed since the page
// was read).
void ListaPredekretow::WybierzBiezacy() {
    if (!maWiersze()) return;
    lista_.select(size_t(std::max<Long>(1, e_.okno().selection(Lista))));
    predekretDoRekordu(kolejka[lista_.selected() - 1]);
}

void ListaPredekretow::Sumuj() {
    sumaDt = sumaCt = Decimal{};
    std::array<std::string, 3> naglowki;
    if (TotalWorking) {
        const auto sumy = sumyPredekretow(zakresTyp_, zakresNumer_);
        if (!sumy) {
            STANDARDWARNING(35, "Predekrety");
            e_.zamknijPoBledzie();
            return;
        }
        sumaDt = sumy->debet;
        sumaCt = sumy->credit;
        naglowki = naglowkiSumPredekretow(*sumy, USTAWFORMAT("@n-18.2"));
        if (!sumy->wiersze && !u_.zeraBezWierszy) naglowki = {};
    }
    (void)pokazSumyPredekretow(e_.okno(), Lista, naglowki);
}

bool ListaPredekretow::edytuj(Long zadanie) {
    // A view, or a window with saving locked, only looks at a pre-posting.
    if (e_.blokadaZapisu()) zadanie = request::View;
    GLOBALREQUEST() = zadanie;
    if (exportHas<void()>("PDTEDYCJA")) bind<void()>("PDTEDYCJA")();
    else HYKERR(8090, "edycja predekretu", "PDTEDYCJA");
    GLOBALREQUEST() = 0;
    const bool zapisal = GLOBALRESPONSE() == response::Completed;
    GLOBALRESPONSE() = 0;
    return zapisal;
}

void ListaPredekretow::poAkcji(bool zapisal) {
    auto& w = e_.okno();
    if (zapisal) {
        Sumuj();
        e_.zmienionoWBazie();
        w.post(EVENT::NewSelection, Lista);
    }
    w.select(Lista);
}

// The page on the pre-posting just written: by its key in the key order; a header's order starts
// from the top (the key does not position that order).
bool ListaPredekretow::naWiersz(const Predekrety& p) {
    if (porzadek_.empty())
        return czytaj([&] {
            return lista_.locatePrefix({std::int64_t{p.GIDTyp}, std::int64_t{p.GIDNumer}, std::int64_t{p.GIDLp}});
        });
    return czytaj([this] { return lista_.top(); });
}

void ListaPredekretow::Dodaj(bool kopia) {
    OHEATMAPLOGGER().ZALOGUJAKCJE(5, e_.okno().id("?Insert"));
    auto& p = buf<Predekrety>();
    if (!(kopia && maWiersze())) p = Predekrety{};
    const PodNag& n = buf<PodNag>();
    p.GIDTyp = n.GIDTyp;
    p.GIDNumer = n.GIDNumer;
    p.GIDFirma = Grupa_konfiguracji().Firma;
    const bool zapisal = edytuj(request::Insert);
    if (zapisal && naWiersz(p)) odswiezStrone(false);
    poAkcji(zapisal);
}

void ListaPredekretow::Zmien() {
    OHEATMAPLOGGER().ZALOGUJAKCJE(6, e_.okno().id("?Change"));
    if (!maWiersze()) return;
    WybierzBiezacy();
    const auto& p = buf<Predekrety>();
    // A pre-posting of a posted declaration is only looked at: the posting has been made from it.
    const bool zapisal = edytuj(buf<PodNag>().Zaksiegowano ? request::View : request::Change);
    if (zapisal && naWiersz(p)) odswiezStrone(false);
    poAkcji(zapisal);
}

void ListaPredekretow::Usun() {
    OHEATMAPLOGGER().ZALOGUJAKCJE(7, e_.okno().id("?Delete"));
    if (!maWiersze()) return;
    WybierzBiezacy();
    const bool zapisal = edytuj(request::Delete);
    // The page is rebuilt at the neighbouring row (never beyond the last one).
    if (zapisal) odswiezStrone(true);
    poAkcji(zapisal);
}

void ListaPredekretow::Klawisz(Long k) {
    using namespace KEY;
    auto& w = e_.okno();
    const char* przycisk = k == MouseLeft2 && maWiersze() ? "?Change"
                           : k == Insert || k == Ctrl + Insert ? "?Insert"
                           : k == Delete                       ? "?Delete"
                           : k == Ctrl + Enter                 ? "?Change"
                                                               : nullptr;
    if (przycisk && w.enabled(przycisk) && !w.hidden(przycisk)) w.post(EVENT::Accepted, przycisk, k);
    if (k == Shift + F10) popup.Pokaz();
    else if (k == MouseRight) PrawyPrzycisk();
    else if (const Long pozycja = PopupPredekretow::pozycjaKlawisza(k)) popup.Wykonaj(pozycja);
}

bool ListaPredekretow::Przycisk(Long kontrolka, Long klawisz) {
    auto& w = e_.okno();
    auto jest = [&](const char* c) { return kontrolka != 0 && kontrolka == w.id(c); };
    auto dostepny = [&](const char* c) { return w.enabled(c) && !w.hidden(c); };
    if (!jest("?Insert") && !jest("?Change") && !jest("?Delete")) return false;
    // Ctrl held with the button (the left button 513 and 529) or Ctrl+Insert: from the selected line.
    if (jest("?Insert") && dostepny("?Insert")) Dodaj(klawisz == 513 || klawisz == 529 || klawisz == KEY::Ctrl + KEY::Insert);
    else if (jest("?Change") && dostepny("?Change")) Zmien();
    else if (jest("?Delete") && dostepny("?Delete")) Usun();
    return true;
}

// ---- the row menu -------------------------------------------------------------------------------------

std::string PopupPredekretow::Zbuduj() {
    std::string tekst;
    if (p_.maWiersze()) p_.WybierzBiezacy();
    p_.raporty.ModifyPopup(tekst, -1, 0);
    if (p_.uklady) p_.formaty.MakePopup(tekst, 0);
    menu_->Init();
    if (!CLIP(tekst).empty()) menu_->AddMenu(tekst);
    return menu_->GetMenuText();
}

void PopupPredekretow::Wykonaj(Long pozycja) {
    if (menu_->GetItems() == 0) (void)Zbuduj();
    if (menu_->GetItemName(pozycja).empty() || !menu_->GetItemEnabled(pozycja)) return;
    (void)p_.raporty.DispatchChoice(pozycja);
    if (pozycja != 0 && p_.uklady) (void)p_.formaty.DispatchChoice(pozycja);
}

void PopupPredekretow::Pokaz() {
    if (const Long n = POPUP(Zbuduj()); n > 0) Wykonaj(n);
}

Long PopupPredekretow::pozycjaKlawisza(Long klawisz) {
    using namespace KEY;
    const Long cyfra = code(klawisz) - Digit0;
    if (cyfra < 1 || cyfra > 9) return 0;
    return modifiers(klawisz) == Ctrl ? cyfra : modifiers(klawisz) == Ctrl + Shift ? 9 + cyfra : 0;
}

void ListaPredekretow::PrawyPrzycisk() {
    const auto* c = e_.okno().find(Lista);
    if (c && c->mouseRow >= 1 && maWiersze()) return popup.Pokaz();
    if (const Long n = POPUP(formaty.VTCreateHeaderPopup()); n > 0) (void)formaty.VTExecuteHeaderPopup(n);
}

}  // namespace host::erp
