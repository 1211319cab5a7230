// The pre-postings, the scheme, the journal and the posting controls of the payroll editor.
#include "forms/payroll/PredekretyDeklaracji.h"

#include <fmt/format.h>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/posting.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/erp/prepostings_query.h"
#include "host/rt/exports.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/ui/list_format.h"
#include "host/ui/window_manager.h"

namespace payroll {

using host::db::buf;

namespace {

using PredekretacjaSig = Long(Byte, Gid, Gid);
using SchematySig = void(host::Queue<host::erp::QSchemat>&, Short, Byte);

constexpr const char* Lista = "?List";

}  // namespace

PredekretyDeklaracji::PredekretyDeklaracji(EdytorDeklaracji& e)
    : e_(e), lista_(zapytanie_, kolejka, &WierszPredekretu::POSITION, host::erp::wierszPredekretu) {}

void PredekretyDeklaracji::Ustaw() {
    auto& w = e_.okno();
    const PodNag& n = buf<PodNag>();
    w.bindList(Lista, kolejka);
    if (auto* c = w.find(Lista)) c->immediate = true;  // scrolling reads pages
    w.setFormat(Lista, "60L(2)|M*~Konto debet~@s30@60L(2)|M*~Konto credit~@s30@60R(2)|M*~Kwota debet~@n-21.2b@"
                       "60R(2)|M*~Kwota credit~@n-21.2b@160L(2)|M*~Opis~@s40@");
    using namespace host::KEY;
    for (Long k : {MouseLeft2, Insert, Ctrl + Insert, Delete, Ctrl + Enter, Shift + Down, Ctrl + Shift + Down, Shift + Up,
                   Ctrl + Shift + Up, Shift + Space, Shift + F10, MouseRight})
        w.alert(k, Lista);
    for (Long c = Digit0 + 1; c <= Digit0 + 9; ++c) {  // the row menu's items 1 to 18
        w.alert(Ctrl + c, Lista);
        w.alert(Ctrl + Shift + c, Lista);
    }
    naglowek.Init(kolejka, w.id(Lista));
    naglowek.COLUMNNAMES = {"PDT:KontoDebet", "PDT:KontoCredit", "PDT:Kwota", "PDT:Kwota", "PDT:Opis"};
    host::USTAWLISTE(idProcedury(n.TypPodatku), 6, host::Grupa_konfiguracji().OperatorNumer, w.id(Lista), &zebra,
                     &kolor1, &kolor2);
    ustawFormatyListy(formaty, raporty, w, w.id(Lista), 6, idProcedury(n.TypPodatku));
    uklady = true;
    // After the operator's layout, so a saved layout shows the sides the configured way too.
    if (host::Grupa_konfiguracji().NazwyStron == 2) w.setFormat(Lista, host::POLSKIENAZWYSTRON(w.format(Lista)));
    lista_.setOptions({host::Grupa_konfiguracji().ZatrzymanieListy == 0});
    TotalWorking = host::C_BROWSETOTALBAN() ? 0 : host::C_BROWSETOTALWORKING();
    w.use("?BRW4::TotalWorking", TotalWorking);
    if (host::C_BROWSETOTALBAN()) w.disable("?BRW4::TotalWorking");

    // The schemes of the declaration's type; the header's one, or the first when it is not there.
    schematy.free();
    host::bind<SchematySig>("WYPELNIJKOLEJKESCHEMATOW")(schematy, n.GIDTyp, 1);
    std::vector<std::string> nazwy;
    Long wybrany = 1;
    for (size_t i = 0; i < schematy.records(); ++i) {
        const auto& s = schematy[i];
        nazwy.push_back(host::CLIP(s.NAZWASCHEMATU));
        if (s.GIDNUMER == n.SchematNumer && s.GIDTYP == n.SchematTyp && n.SchematNumer != 0) wybrany = Long(i + 1);
    }
    w.setFrom("?sSchemat", nazwy);
    w.use("?sSchemat", sSchemat);
    w.setSelection("?sSchemat", wybrany);
    sSchemat = poprzedniSchemat = nazwy.empty() ? std::string() : nazwy[size_t(wybrany - 1)];

    // The journals, the header's one selected.
    host::Queue<host::erp::QDziennik> dzienniki;
    host::erp::ODZIENNIKI().QUEUE.GetQCopy(dzienniki);
    std::vector<std::string> symbole;
    Long dziennik = 0;
    for (size_t i = 0; i < dzienniki.records(); ++i) {
        symbole.push_back(host::CLIP(dzienniki[i].SYMBOL));
        if (symbole.back() == host::CLIP(n.Dziennik)) dziennik = Long(i + 1);
    }
    w.setFrom("?PON:Dziennik", symbole);
    if (dziennik) w.setSelection("?PON:Dziennik", dziennik);
    w.use("?DZKIdentyfikator", DZKIdentyfikator);
    PobierzIdentyfikatorDziennika();
}

void NaglowekPredekretow::SortOrderChanged(std::string_view porzadek) {
    SortHeaderClassType::SortOrderChanged(porzadek);
    p_.ZmienPorzadek(porzadek);
}

void PredekretyDeklaracji::ZmienPorzadek(std::string_view porzadek) {
    porzadek_ = host::erp::porzadekPredekretow(porzadek, naglowek.COLUMNNAMES);
    przeladuj = true;
    Odswiez();
}

bool PredekretyDeklaracji::otworz() {
    // The first opening sets the key order; later ones take the header's (or the key order again).
    if (!zapytanie_.tables().empty() &&
        !zapytanie_.setOrder(porzadek_.empty() ? "PDT:GIDTyp,PDT:GIDNumer,PDT:GIDLp" : porzadek_)) {
        host::STANDARDWARNING(36);
        return false;
    }
    if (!host::erp::OtworzPredekretyObiektu(zapytanie_, zakresTyp_, zakresNumer_)) return false;
    const auto* c = e_.okno().find(Lista);
    lista_.setPageSize(size_t(std::max<Long>(1, c ? c->items : 10)));
    return true;
}

void PredekretyDeklaracji::Odswiez() {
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

// The page as the list shows it after a read: colours, selection, thumb, record and buttons.
bool PredekretyDeklaracji::czytaj(const std::function<int()>& odczyt) {
    if (host::erp::czytajStronePredekretow(odczyt, [this] { return otworz(); }, "BRW4")) return true;
    e_.zadanieZamkniecia = true;
    e_.okno().post(host::EVENT::CloseWindow);
    return false;
}

void PredekretyDeklaracji::odswiezStrone(bool czytajPonownie) {
    if (czytajPonownie && !czytaj([this] { return lista_.reload(); })) return;
    auto& w = e_.okno();
    for (size_t i = 0; i < kolejka.records(); ++i) {
        WierszPredekretu& r = kolejka[i];
        host::ui::PomalujWiersz(WierszPredekretu::layout(), r, host::ui::KolorTlaWiersza(i + 1, zebra, kolor1, kolor2));
        host::erp::kolorujKontaDoZalozenia(r);
    }
    w.setSelection(Lista, Long(lista_.selected()));
    if (auto* c = w.find(Lista)) c->thumb = lista_.thumb();
    if (maWiersze()) {
        WybierzBiezacy();
    } else {
        host::db::CLEAR<Predekrety>();
    }
    UstawKsiegowanie();
}

void PredekretyDeklaracji::Przewin(Long zdarzenie) {
    const auto req = host::ui::listScrollOf(int(zdarzenie));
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
void PredekretyDeklaracji::WybierzBiezacy() {
    if (!maWiersze()) return;
    lista_.select(size_t(std::max<Long>(1, e_.okno().selection(Lista))));
    host::erp::predekretDoRekordu(kolejka[lista_.selected() - 1]);
}

void PredekretyDeklaracji::Sumuj() {
    sumaDt = sumaCt = Decimal{};
    std::array<std::string, 3> naglowki;
    if (TotalWorking) {
        const auto sumy = host::erp::sumyPredekretow(zakresTyp_, zakresNumer_);
        if (!sumy) {
            host::STANDARDWARNING(35, "Predekrety");
            e_.zadanieZamkniecia = true;
            e_.okno().post(host::EVENT::CloseWindow);
            return;
        }
        sumaDt = sumy->debet;
        sumaCt = sumy->credit;
        naglowki = host::erp::naglowkiSumPredekretow(*sumy, host::USTAWFORMAT("@n-18.2"));
        // A declaration without pre-postings shows empty headers.
        if (!sumy->wiersze) naglowki = {};
    }
    (void)host::erp::pokazSumyPredekretow(e_.okno(), Lista, naglowki);
}

bool PredekretyDeklaracji::edytuj(Long zadanie) {
    // A view, or a window with saving locked, only looks at a pre-posting.
    if (e_.blokadaZapisu()) zadanie = host::request::View;
    host::GLOBALREQUEST() = zadanie;
    host::bind<void()>("PDTEDYCJA")();
    host::GLOBALREQUEST() = 0;
    return host::GLOBALRESPONSE() == host::response::Completed;
}

void PredekretyDeklaracji::poAkcji(bool zapisal) {
    auto& w = e_.okno();
    if (zapisal) {
        Sumuj();
        e_.zmienionoWBazie();
        w.post(host::EVENT::NewSelection, Lista);
    }
    w.select(Lista);
}

// The page on the pre-posting just written: by its key in the key order; a header's order starts
// from the top (the key does not position that order).
bool PredekretyDeklaracji::naWiersz(const Predekrety& p) {
    if (porzadek_.empty())
        return czytaj([&] {
            return lista_.locatePrefix({std::int64_t{p.GIDTyp}, std::int64_t{p.GIDNumer}, std::int64_t{p.GIDLp}});
        });
    return czytaj([this] { return lista_.top(); });
}

void PredekretyDeklaracji::Dodaj(bool kopia) {
    host::OHEATMAPLOGGER().ZALOGUJAKCJE(5, e_.okno().id("?Insert"));
    auto& p = buf<Predekrety>();
    if (!(kopia && maWiersze())) p = Predekrety{};
    const PodNag& n = buf<PodNag>();
    p.GIDTyp = n.GIDTyp;
    p.GIDNumer = n.GIDNumer;
    p.GIDFirma = host::Grupa_konfiguracji().Firma;
    const bool zapisal = edytuj(host::request::Insert);
    if (zapisal && naWiersz(p)) odswiezStrone(false);
    poAkcji(zapisal);
}

void PredekretyDeklaracji::Zmien() {
    host::OHEATMAPLOGGER().ZALOGUJAKCJE(6, e_.okno().id("?Change"));
    if (!maWiersze()) return;
    WybierzBiezacy();
    const auto& p = buf<Predekrety>();
    const bool zapisal = edytuj(buf<PodNag>().Zaksiegowano ? host::request::View : host::request::Change);
    if (zapisal && naWiersz(p)) odswiezStrone(false);
    poAkcji(zapisal);
}

void PredekretyDeklaracji::Usun() {
    host::OHEATMAPLOGGER().ZALOGUJAKCJE(7, e_.okno().id("?Delete"));
    if (!maWiersze()) return;
    WybierzBiezacy();
    const bool zapisal = edytuj(host::request::Delete);
    // The page is rebuilt at the neighbouring row (never beyond the last one).
    if (zapisal) odswiezStrone(true);
    poAkcji(zapisal);
}

void PredekretyDeklaracji::ZmienSchemat() {
    auto& w = e_.okno();
    if (sSchemat == poprzedniSchemat) return;
    const Long pozycja = w.selection("?sSchemat");
    if (pozycja < 1 || size_t(pozycja) > schematy.records()) return;
    const auto& s = schematy[size_t(pozycja - 1)];
    PodNag& n = buf<PodNag>();
    const Gid dokument{n.GIDTyp, n.GIDFirma, n.GIDNumer, 0};
    const Gid schemat{s.GIDTYP, s.GIDFIRMA, s.GIDNUMER, s.GIDLP};
    if (host::bind<PredekretacjaSig>("PREDEKRETACJADOKUMENTU")(0, dokument, schemat) != 0) {
        poprzedniSchemat = sSchemat;
        n.SchematTyp = schemat.Typ, n.SchematFirma = schemat.Firma, n.SchematNumer = schemat.Numer,
        n.SchematLp = schemat.Lp;
        e_.zmienionoWBazie();
        e_.zatwierdzOpis();
        przeladuj = true;
        e_.odswiezPelne();
        return;
    }
    PrzywrocSchemat();
}

void PredekretyDeklaracji::PrzywrocSchemat() {
    auto& w = e_.okno();
    Long pozycja = 1;
    for (size_t i = 0; i < schematy.records(); ++i)
        if (host::CLIP(schematy[i].NAZWASCHEMATU) == poprzedniSchemat) pozycja = Long(i + 1);
    w.setSelection("?sSchemat", pozycja);
    sSchemat = poprzedniSchemat;
    buf<PodNag>().Dziennik = dziennikPrzed;
    const auto symbole = w.from("?PON:Dziennik");
    for (size_t i = 0; i < symbole.size(); ++i)
        if (symbole[i] == host::CLIP(dziennikPrzed)) w.setSelection("?PON:Dziennik", Long(i + 1));
}

void PredekretyDeklaracji::PobierzIdentyfikatorDziennika() {
    auto& w = e_.okno();
    DZKIdentyfikator = host::erp::pokazIdentyfikatorKsiegowy(w, buf<PodNag>());
    w.display(w.id("?DZKIdentyfikator"));
}

void PredekretyDeklaracji::UstawKsiegowanie() {
    auto& w = e_.okno();
    const PodNag& n = buf<PodNag>();
    auto ustaw = [&](const char* c, bool on) { on ? w.enable(c) : w.disable(c); };
    ustaw("?PON:NieKsiegowac", n.Zaksiegowano == 0 && !maWiersze());
    static const char* const Sterowanie[] = {"?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik"};
    static const char* const Grupa[] = {"?Insert", "?Change", "?Delete"};
    if (n.NieKsiegowac) {
        for (auto c : Sterowanie) w.disable(c);
        w.disable("?Ksieguj:Button");
        for (auto c : Grupa) w.disable(c);
        return;
    }
    if (n.Zaksiegowano == 0 && !e_.blokadaZapisu()) {
        for (auto c : Sterowanie) w.enable(c);
        if (n.SchematNumer != 0) {
            w.enable("?Ksieguj:Button");
            for (auto c : Grupa) w.enable(c);
        } else {
            w.disable("?Ksieguj:Button");
            w.enable("?Insert");
        }
        ustaw("?Change", maWiersze());
        ustaw("?Delete", maWiersze());
    } else if (e_.blokadaZapisu()) {
        // A view, or a window with saving locked, writes nothing: no scheme, journal, posting or
        // new or deleted pre-posting; an existing one opens for view.
        for (auto c : Sterowanie) w.disable(c);
        for (auto c : {"?Ksieguj:Button", "?Insert", "?Delete"}) w.disable(c);
        ustaw("?Change", maWiersze());
    }
}

// ---- the row menu -------------------------------------------------------------------------------------

std::string PopupPredekretow::Zbuduj() {
    std::string tekst;
    if (p_.maWiersze()) p_.WybierzBiezacy();
    p_.raporty.ModifyPopup(tekst, -1, 0);
    if (p_.uklady) p_.formaty.MakePopup(tekst, 0);
    menu_->Init();
    if (!host::CLIP(tekst).empty()) menu_->AddMenu(tekst);
    return menu_->GetMenuText();
}

void PopupPredekretow::Wykonaj(Long pozycja) {
    if (menu_->GetItems() == 0) (void)Zbuduj();
    if (menu_->GetItemName(pozycja).empty() || !menu_->GetItemEnabled(pozycja)) return;
    (void)p_.raporty.DispatchChoice(pozycja);
    if (pozycja != 0 && p_.uklady) (void)p_.formaty.DispatchChoice(pozycja);
}

void PopupPredekretow::Pokaz() {
    if (const Long n = host::POPUP(Zbuduj()); n > 0) Wykonaj(n);
}

Long PopupPredekretow::pozycjaKlawisza(Long klawisz) {
    using namespace host::KEY;
    const Long cyfra = code(klawisz) - Digit0;
    if (cyfra < 1 || cyfra > 9) return 0;
    return modifiers(klawisz) == Ctrl ? cyfra : modifiers(klawisz) == Ctrl + Shift ? 9 + cyfra : 0;
}

void PredekretyDeklaracji::PrawyPrzycisk() {
    const auto* c = e_.okno().find(Lista);
    if (c && c->mouseRow >= 1 && maWiersze()) return popup.Pokaz();
    if (const Long n = host::POPUP(formaty.VTCreateHeaderPopup()); n > 0) (void)formaty.VTExecuteHeaderPopup(n);
}

}  // namespace payroll
