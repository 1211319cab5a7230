// The attachments pane: the file list with its preview and buttons, the "Dodaj" popup, the order
// arrows, the flag columns and the web addresses.
#include "forms/vat7/window/attachments_tab.h"

#include <utility>

#include "forms/okna/klawisze.h"
#include "forms/vat7/window/form.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/transaction.h"
#include "host/rt/text.h"
#include "host/svc/global_request.h"
#include "host/svc/procedure_manager.h"

namespace vat7 {

using host::erp::T_BIN_QDaneBinarne;

namespace {

using LadujSig = void(host::Queue<T_BIN_QDaneBinarne>&, Gid, Long);
using WyswietlSig = void(Long, Long, Long, Long, Long, Long, Long, Long, Long);
using EdytujSig = Long(Long, Long, Short, std::string&, Short, Long);
using SkanujSig = Long(Short, Long, Short, Long, Long);
using ImportSig = Long(Long, Short, Short, Long);
using EksportSig = Long(Long);
using UruchomSig = Long(Long, Long);
using ZebraSig = void(host::Queue<T_BIN_QDaneBinarne>&);
using UrlSig = Long(Long, Long, std::string);

constexpr Long KolumnaAdresu = 2, PierwszaFlaga = 4;
constexpr Long SzerokoscListy = 172;  // the narrowest the list may be: the bar stops there
// The popups' items are padded to one width, the list's two moving items to a shorter one.
constexpr size_t SzerokoscPozycjiMenu = 26, SzerokoscStrzalkiMenu = 19;

// The pane's controls that follow the window's edges, with the resizer's codes.
const Kotwica KotwiceZalacznikow[] = {
    {32, {"?ImageBrowseQueue", "?SplitImage"}},
    {64, {"?RegionImage"}},
    {2, {"?ImportImage", "?ExportImage", "?RunImage", "?InsertImage", "?CheckImage", "?ChangeImage", "?DeleteImage"}},
};
constexpr const char* PolaFlag[] = {"ANALIZY", "MOBILE", "WMS", "PULPIT", "ESKLEP", "SERWIS", "PORTAL", "OBIEG", "ARCHIWUM"};

}  // namespace

// ---- the list -------------------------------------------------------------------------------------------

void ListaZalacznikow::SetAlerts() {
    BrowseQueueClass::SetAlerts();
    using namespace host::KEY;
    const Long zmiana = okna::klawiszeFormy(f_.proceduraZalacznikow()).zmianaZalacznika;
    for (Long k : {Insert, Ctrl + Insert, zmiana, Delete, MouseLeft2}) f_.oknoZalacznikow().alert(k, LISTCONTROL);
    if (auto* c = f_.oknoZalacznikow().find(LISTCONTROL)) c->icons = {"~import16.ico", "~check020.ico", "~check120.ico"};
}

void ListaZalacznikow::RefreshWindow(Long force) {
    if (force) ZaladujPonownie();
    BrowseQueueClass::RefreshWindow(force);
}

void ListaZalacznikow::AfterWindowOpening() {
    auto& w = f_.oknoZalacznikow();
    Init(w, w.id("?ImageBrowseQueue"), kolejka, "IDENTYFIKATOR");
    // A stored layout without the address column gives way to the form's, on a list wide enough
    // to show its first columns.
    if (w.format(LISTCONTROL).find("Adres URL") == std::string::npos) {
        f_.PoszerzListeZalacznikow();
        w.setFormat(LISTCONTROL, f_.formatZalacznikow());
    }
    Long kolumna = 0;
    ZarejestrujKolumne(++kolumna, "NAZWA");
    ZarejestrujKolumne(++kolumna, "URL");
    ZarejestrujKolumne(++kolumna, "TYP");
    for (const char* f : PolaFlag) ZarejestrujKolumne(++kolumna, f);
    ZarejestrujKolumne(++kolumna, "OPIS");
}

const T_BIN_QDaneBinarne* ListaZalacznikow::biezacy() const {
    const Long n = selectedRow();
    if (n < 1 || size_t(n) > kolejka.records()) return nullptr;
    return &kolejka[size_t(n) - 1];
}

void ListaZalacznikow::KolejkaZaladuj() {
    RELOAD = 0;
    kolejka.free();
    if (dostepna<LadujSig>("DANEBINARNELADUJKOLEJKE", "załączniki"))
        host::bind<LadujSig>("DANEBINARNELADUJKOLEJKE")(kolejka, f_.obiektZalacznikow(), 0);
    Posortuj();
    auto& w = f_.oknoZalacznikow();
    // The row kept across the reload, else the object's default file, else the first.
    size_t wiersz = 0;
    for (size_t i = 0; i < kolejka.records() && !wiersz; ++i)
        if (!wybrany.empty() && kolejka[i].IDENTYFIKATOR == wybrany) wiersz = i + 1;
    for (size_t i = 0; i < kolejka.records() && !wiersz; ++i)
        if (kolejka[i].DOMYSLNA == 1) wiersz = i + 1;
    if (!wiersz && kolejka.records()) wiersz = 1;
    w.setSelection(LISTCONTROL, Long(wiersz));
    if (wiersz) wybrany = kolejka[wiersz - 1].IDENTYFIKATOR;
    const bool blokada = f_.blokadaZalacznikow();
    blokada ? w.disable("?InsertImage") : w.enable("?InsertImage");
    blokada ? w.disable("?CheckImage") : w.enable("?CheckImage");
    for (auto c : {"?ChangeImage", "?DeleteImage"}) blokada || kolejka.empty() ? w.disable(c) : w.enable(c);
    // The buttons and the preview follow the selected row (kept, default or first), not always
    // the first row: a preview of another file than the one selected would mislead.
    przyciski();
    f_.UstawStrzalkiZalacznikow();
}

void ListaZalacznikow::Posortuj() {
    BrowseQueueClass::Posortuj();
    kolejka.sortBy([](const T_BIN_QDaneBinarne& a, const T_BIN_QDaneBinarne& b) { return a.POZYCJA < b.POZYCJA; });
    if (host::exportHas<ZebraSig>("DANEBINARNEKOLORUJZEBRA")) host::bind<ZebraSig>("DANEBINARNEKOLORUJZEBRA")(kolejka);
}

// The arrows follow the row here too, not only in the form's handling of the selection, which
// comes after a right click's popup: its "Do góry" and "Na dół" stand for the row clicked.
void ListaZalacznikow::OnNewSelection() {
    if (const auto* r = biezacy()) wybrany = r->IDENTYFIKATOR;
    przyciski();
    f_.UstawStrzalkiZalacznikow();
}

// The file buttons and the preview by the current row.
void ListaZalacznikow::przyciski() {
    auto& w = f_.oknoZalacznikow();
    const auto* r = biezacy();
    const bool blokada = f_.blokadaZalacznikow();
    (blokada || !r || r->DOMYSLNA == 255 || r->SYSTEMOWA) ? w.disable("?ImportImage") : w.enable("?ImportImage");
    for (auto c : {"?ExportImage", "?RunImage"}) (!r || r->ROZMIAR == 0) ? w.disable(c) : w.enable(c);
    if (r && host::exportHas<WyswietlSig>("DANEBINARNEWYSWIETL"))
        host::bind<WyswietlSig>("DANEBINARNEWYSWIETL")(r->ID, w.id("?RegionImage"), w.id("?ControlImage"), r->TYPID, 1, 0, 0,
                                                       r->ROZMIAR, 0);
}

// ---- the "Dodaj" popup ---------------------------------------------------------------------------------

// The save's accept-all pass accepts the drop-down too: no popup in the middle of a save.
Long PopupZalacznikow::TakeControlEvent() { return f_.wPrzebieguZalacznikow() ? 0 : PopupButtonClass::TakeControlEvent(); }

void PopupZalacznikow::PopupTworz() {
    const bool wylaczony = !f_.oknoZalacznikow().enabled("?InsertImage");
    const auto* r = f_.listaZalacznikow.biezacy();
    auto pozycja = [&](const std::string& tekst, const char* nazwa, bool nieaktywna) {
        AddItem(host::padRight(tekst, SzerokoscPozycjiMenu), nazwa);
        SetItemEnable(nazwa, !nieaktywna);
    };
    pozycja(f_.tlumaczZalaczniki("Dodaj załącznik"), "1", wylaczony);
    pozycja(f_.tlumaczZalaczniki("Wybierz z listy"), "103", wylaczony);
    pozycja(f_.tlumaczZalaczniki("Pobierz"), "Skanuj", wylaczony);
    pozycja(f_.tlumaczZalaczniki(r && r->DOMYSLNA == 255 ? "Przypisz do obiektu" : "Ustaw domyślny"), "100",
            wylaczony || f_.listaZalacznikow.kolejka.empty());
    SDEFAULTITEM = "1";
}

void PopupZalacznikow::PopupWykonaj(Long) {
    if (!f_.oknoZalacznikow().enabled("?InsertImage") || f_.oknoZalacznikow().hidden("?InsertImage")) return;
    if (SSELECTEDITEM == "Skanuj") f_.SkanujZalacznik();
    else f_.EdytujZalacznik(std::atol(SSELECTEDITEM.c_str()));
}

// Each item is shown disabled while the control it stands for is.
std::string ListaZalacznikow::PopupTworz() {
    auto& w = f_.oknoZalacznikow();
    std::string menu;
    wartosci_.clear();
    auto pozycja = [&](const char* tekst, std::string wartosc, bool nieaktywna, size_t szerokosc = SzerokoscPozycjiMenu) {
        if (!menu.empty()) menu += "|";
        menu += (nieaktywna ? "~" : "") + host::padRight(f_.tlumaczZalaczniki(tekst), szerokosc);
        wartosci_.push_back(std::move(wartosc));
    };
    auto przycisk = [&](const char* tekst, Long kontrolka, size_t szerokosc = SzerokoscPozycjiMenu) {
        pozycja(tekst, std::to_string(kontrolka), !kontrolka || !w.enabled(kontrolka), szerokosc);
    };
    const bool dodaj = !w.enabled("?InsertImage");
    const auto* r = biezacy();
    pozycja("Pobierz", "Skanuj", dodaj);
    pozycja("Dodaj załącznik", "insert 1", dodaj);
    pozycja("Wybierz z listy", "insert 103", dodaj);
    pozycja(r && r->DOMYSLNA == 255 ? "Przypisz do obiektu" : "Ustaw domyślny", "insert 100", dodaj || kolejka.empty());
    menu += "|-";
    przycisk("Do góry", f_.strzalkaGora, SzerokoscStrzalkiMenu);
    przycisk("Na dół", f_.strzalkaDol, SzerokoscStrzalkiMenu);
    menu += "|-";
    przycisk("Edytuj pozycję", w.id("?ChangeImage"));
    przycisk("Usuń pozycję", w.id("?DeleteImage"));
    menu += "|-";
    przycisk("Import danych", w.id("?ImportImage"));
    przycisk("Eksport danych", w.id("?ExportImage"));
    przycisk("Uruchom podgląd", w.id("?RunImage"));
    // The host's list class puts no items of its own into a row popup (its PopupTworz is empty),
    // so nothing follows these.
    return menu;
}

// "insert N" adds as the "Dodaj" popup does in mode N; any other item presses its control.
void ListaZalacznikow::PopupWykonaj(Long item) {
    if (item < 1 || size_t(item) > wartosci_.size()) return;
    const std::string& wartosc = wartosci_[size_t(item) - 1];
    if (wartosc.starts_with("insert ")) {
        if (!f_.oknoZalacznikow().enabled("?InsertImage") || f_.oknoZalacznikow().hidden("?InsertImage")) return;
        f_.EdytujZalacznik(std::atol(wartosc.c_str() + 7));
    } else if (wartosc == "Skanuj") {
        // A scan adds a file as "Dodaj" does: not while "Dodaj" is closed or gone.
        if (!f_.oknoZalacznikow().enabled("?InsertImage") || f_.oknoZalacznikow().hidden("?InsertImage")) return;
        f_.SkanujZalacznik();
    } else {
        f_.oknoZalacznikow().post(host::EVENT::Accepted, std::atol(wartosc.c_str()));
    }
}

// ---- the split bar ---------------------------------------------------------------------------------

void PodzialOkna::GetMinMax() {
    MINPOS = SzerokoscListy;
    const Long szerokosc = f_.szerokoscOknaZalacznikow();
    MAXPOS = szerokosc > 0 ? szerokosc - 50 : std::max<Long>(MAXPOS, SzerokoscListy);
}

// What lies right of the bar moves by DELTA, the list grows by it and the preview shrinks by it.
// A moved control keeps its hidden state; nothing is drawn here, so none is hidden for the move.
void PodzialOkna::MoveControls() {
    auto& w = f_.oknoZalacznikow();
    auto przesun = [&](Long n) {
        if (auto* c = w.find(n)) c->x += DELTA;
    };
    for (const char* k : {"?InsertImage", "?CheckImage", "?ChangeImage", "?DeleteImage", "?RegionImage"})
        przesun(w.id(k));
    przesun(f_.strzalkaGora);
    przesun(f_.strzalkaDol);
    if (auto* l = w.find("?ImageBrowseQueue")) l->w += DELTA;
    if (auto* r = w.find("?RegionImage")) r->w -= DELTA;
    f_.DopasujPodglad();
}

// ---- the form's routines ----------------------------------------------------------------------------

void PanelZalacznikow::PoszerzListeZalacznikow() {
    auto& w = oknoZalacznikow();
    const auto* l = w.find("?ImageBrowseQueue");
    if (!l || l->w >= SzerokoscListy) return;
    podzialOkna.DELTA = SzerokoscListy - l->w;
    if (auto* bar = w.find("?SplitImage")) bar->x += podzialOkna.DELTA;
    podzialOkna.MoveControls();
}

void PanelZalacznikow::UtworzStrzalkiZalacznikow() {
    if (!plikiFormy()) return;
    auto& w = oknoZalacznikow();
    const Long zakladka = w.id("?TabZalaczniki");
    strzalkaGora = w.create(host::ui::ControlType::Button, "?UpButtonDaneBinarne", zakladka);
    strzalkaDol = w.create(host::ui::ControlType::Button, "?DownButtonDaneBinarne", zakladka);
    const std::pair<Long, std::pair<const char*, const char*>> strzalki[] = {
        {strzalkaGora, {"~arrowg20.ico", "Przesuń o jedną pozycję w górę"}},
        {strzalkaDol, {"~arrowd20.ico", "Przesuń o jedną pozycję w dół"}}};
    for (auto [n, opis] : strzalki) {
        w.setIcon(n, opis.first);
        w.setTip(n, opis.second);
        w.disable(n);
    }
    // Left of "Dodaj", in its row, so that the split bar moves them with it.
    if (const auto* dodaj = w.find("?InsertImage"))
        for (auto [n, odstep] : {std::pair{strzalkaGora, 45}, std::pair{strzalkaDol, 25}})
            if (auto* c = w.find(n)) {
                c->x = dodaj->x - odstep;
                c->y = dodaj->y;
                c->w = 17;
                c->h = 15;
            }
}

void PanelZalacznikow::UstawStrzalkiZalacznikow() {
    auto& w = oknoZalacznikow();
    const size_t wiersze = listaZalacznikow.kolejka.records();
    const Long n = w.selection("?ImageBrowseQueue");
    // The order is the declaration's: a view or a locked window does not change it.
    if (wiersze < 2 || blokadaZalacznikow()) {
        w.disable(strzalkaGora);
        w.disable(strzalkaDol);
        return;
    }
    // Only files linked to the declaration have a stored place: one chosen and not yet saved
    // (no link) neither moves nor is moved over.
    const auto& q = listaZalacznikow.kolejka;
    auto polaczony = [&](Long r) { return r >= 1 && size_t(r) <= wiersze && q[size_t(r - 1)].DOMYSLNA != 255; };
    polaczony(n) && polaczony(n - 1) ? w.enable(strzalkaGora) : w.disable(strzalkaGora);
    polaczony(n) && polaczony(n + 1) ? w.enable(strzalkaDol) : w.disable(strzalkaDol);
}

// The selected file and its neighbour swap their places, in one transaction (the object's other
// links keep theirs).
void PanelZalacznikow::UstawKolejnoscZalacznikow(int kierunek) {
    auto& w = oknoZalacznikow();
    if (blokadaZalacznikow()) return;
    w.select("?ImageBrowseQueue");
    const Long n = w.selection("?ImageBrowseQueue");
    const auto& q = listaZalacznikow.kolejka;
    const Long sasiad = n - kierunek;
    if (n < 1 || size_t(n) > q.records() || sasiad < 1 || size_t(sasiad) > q.records()) return;
    const auto& a = q[size_t(n - 1)];
    const auto& b = q[size_t(sasiad - 1)];
    if (a.DOMYSLNA == 255 || b.DOMYSLNA == 255) return;
    const Gid o = obiektZalacznikow();
    host::db::Transaction tx("UstawKolejnoscZalacznikow");
    if (!tx.begun()) return;
    try {
        const char* sql = "UPDATE HYK.DaneObiekty SET DAO_Pozycja = ? WHERE DAO_DABId = ? AND DAO_ObiTyp = ? AND "
                          "DAO_ObiNumer = ? AND DAO_ObiLp = ? AND DAO_ObiSubLp = 0";
        host::db::execParams(sql, {std::int64_t{b.POZYCJA}, std::int64_t{a.ID}, std::int64_t{o.Typ}, std::int64_t{o.Numer},
                                   std::int64_t{o.Lp}});
        host::db::execParams(sql, {std::int64_t{a.POZYCJA}, std::int64_t{b.ID}, std::int64_t{o.Typ}, std::int64_t{o.Numer},
                                   std::int64_t{o.Lp}});
        if (!tx.commit()) return;
    } catch (const host::db::DbError& e) {
        // Rolled back whole and said; the list already shows the stored order, so it is not read
        // again.
        tx.rollback();
        host::HYKERR(2862, e.what());
        return;
    }
    listaZalacznikow.wybrany = a.IDENTYFIKATOR;
    listaZalacznikow.KolejkaZaladuj();
}

bool PanelZalacznikow::EdytujZalacznik(Long tryb) {
    const auto* r = listaZalacznikow.biezacy();
    const Gid o = obiektZalacznikow();
    std::string id = listaZalacznikow.wybrany;
    if (!dostepna<EdytujSig>("DANEBINARNEEDYTUJPOZYCJE", "załączniki")) return false;
    const Long zmiana = host::bind<EdytujSig>("DANEBINARNEEDYTUJPOZYCJE")(tryb, r ? r->ID : 0, o.Typ, id, o.Lp, o.Numer);
    if (zmiana) {
        zalacznikiZmienione();
        listaZalacznikow.wybrany = id;
    }
    listaZalacznikow.KolejkaZaladuj();
    return zmiana != 0;
}

void PanelZalacznikow::SkanujZalacznik() {
    const Gid o = obiektZalacznikow();
    if (dostepna<SkanujSig>("DANEBINARNESKANUJ", "skanowanie"))
        (void)host::bind<SkanujSig>("DANEBINARNESKANUJ")(o.Typ, o.Numer, o.Lp, 0, Long(host::VTGETCONTROLHANDLE(0)));
    listaZalacznikow.KolejkaZaladuj();
}

// A button of the tab: only while it is there to press.
bool PanelZalacznikow::przyciskZalacznikow(std::string_view przycisk) {
    auto& w = oknoZalacznikow();
    return w.enabled(przycisk) && !w.hidden(przycisk);
}

void PanelZalacznikow::ImportZalacznika() {
    const auto* r = listaZalacznikow.biezacy();
    if (!przyciskZalacznikow("?ImportImage") || !r || r->DOMYSLNA == 255 || r->SYSTEMOWA) return;
    const Gid o = obiektZalacznikow();
    if (dostepna<ImportSig>("DANEBINARNEIMPORTPLIKU", "import pliku") &&
        host::bind<ImportSig>("DANEBINARNEIMPORTPLIKU")(r->ID, o.Typ, o.Lp, o.Numer))
        zalacznikiZmienione();
    listaZalacznikow.KolejkaZaladuj();
}

void PanelZalacznikow::EksportZalacznika() {
    const auto* r = listaZalacznikow.biezacy();
    if (!przyciskZalacznikow("?ExportImage") || !r) return;
    if (dostepna<EksportSig>("DANEBINARNEEKSPORTPLIKU", "eksport pliku"))
        (void)host::bind<EksportSig>("DANEBINARNEEKSPORTPLIKU")(r->ID);
}

void PanelZalacznikow::UruchomZalacznik() {
    const auto* r = listaZalacznikow.biezacy();
    if (!przyciskZalacznikow("?RunImage") || !r) return;
    if (dostepna<UruchomSig>("DANEBINARNEURUCHOM", "uruchomienie pliku"))
        (void)host::bind<UruchomSig>("DANEBINARNEURUCHOM")(Long(host::VTGETCONTROLHANDLE(0)), r->ID);
}

void PanelZalacznikow::ZmienUsunZalacznik(bool usun) {
    const auto* r = listaZalacznikow.biezacy();
    if (!przyciskZalacznikow(usun ? "?DeleteImage" : "?ChangeImage") || !r) return;
    if (usun && r->DOMYSLNA == 255) return;
    (void)EdytujZalacznik(usun ? 3 : 2);
}

// A click on the list: an address column opens the row's address; a flag column switches that
// flag on the row's link. The column's number names the flag (never its header text), and the
// switch writes only where the form lets it (each form shell says when).
void PanelZalacznikow::KlikZalacznika() {
    auto& w = oknoZalacznikow();
    const auto* r = listaZalacznikow.biezacy();
    const auto* c = w.find("?ImageBrowseQueue");
    if (!r || !c) return;
    const Long kolumna = c->mouseColumn;
    if (kolumna == KolumnaAdresu) {
        if (!host::CLIP(r->URL).empty() && dostepna<UrlSig>("WYWOLAJURL", "adres URL")) {
            // The host opens only web addresses it allows (not a local program or file named as
            // a link); a refused one is said with 2862 and its address, where the user clicked,
            // rather than doing nothing.
            if (host::bind<UrlSig>("WYWOLAJURL")(0, 0, host::CLIP(r->URL)) == 0)
                host::HYKERR(2862, tlumaczZalaczniki("Nie można otworzyć adresu: ") + host::CLIP(r->URL));
        }
        return;
    }
    if (kolumna < PierwszaFlaga || kolumna >= PierwszaFlaga + Long(std::size(host::erp::KolumnyFlag))) return;
    // A file chosen but not linked has no link to switch. Its analytics cell must not clear the
    // flag on the declaration's other files either, which a clearing run before a switch that
    // finds nothing would do.
    if (r->DOMYSLNA == 255) return;
    if (!flagiZalacznikowZmienne()) return;
    if (!host::erp::PrzelaczFlageZalacznika(r->ID, obiektZalacznikow(), std::size_t(kolumna - PierwszaFlaga))) return;
    listaZalacznikow.KolejkaZaladuj();
}

// The flags say where the host's other applications show a file; they are the file's, written at
// once and never by the declaration's save, so neither the save lock, a view nor the declaration's
// status holds them, in any form. The right to change the form's declarations still does.
bool PanelZalacznikow::flagiZalacznikowZmienne() const {
    return host::MAPRAWO(idProceduryZalacznikow(), host::request::Change) != 0;
}

bool PanelZalacznikow::maZalaczniki() { return oknoZalacznikow().find("?ImageBrowseQueue") != nullptr; }

void PanelZalacznikow::WybranoZalacznik() {
    if (host::KEYCODE() == host::KEY::MouseLeft) KlikZalacznika();
    UstawStrzalkiZalacznikow();
}

// Insert, the version's change key (Ctrl+Enter, or Enter) and Delete press their buttons (while
// enabled), a double click on the name or the address changes the row, Ctrl+Insert adds a file
// through the file dialog at once.
void PanelZalacznikow::KlawiszZalacznikow() {
    using namespace host::KEY;
    auto& w = oknoZalacznikow();
    const Long k = host::KEYCODE();
    auto nacisnij = [&](const char* przycisk) {
        if (w.enabled(przycisk)) w.post(host::EVENT::Accepted, przycisk);
    };
    const auto* lista = w.find("?ImageBrowseQueue");
    if (k == Insert) nacisnij("?InsertImage");
    else if (k == Delete) nacisnij("?DeleteImage");
    else if (k == okna::klawiszeFormy(proceduraZalacznikow()).zmianaZalacznika) nacisnij("?ChangeImage");
    else if (k == MouseLeft2 && lista && (lista->mouseColumn == 1 || lista->mouseColumn == 2)) nacisnij("?ChangeImage");
    else if (k == Ctrl + Insert && w.enabled("?InsertImage")) (void)EdytujZalacznik(11);
}

void PanelZalacznikow::PrzelaczBlokadeZalacznikow() {
    if (!plikiFormy()) return;
    auto& w = oknoZalacznikow();
    const bool blokada = blokadaZalacznikow();
    for (auto c : {"?InsertImage", "?CheckImage"}) blokada ? w.disable(c) : w.enable(c);
    const auto* zal = w.list("?ImageBrowseQueue");
    const bool puste = !zal || zal->rows() == 0;
    for (auto c : {"?ChangeImage", "?DeleteImage"}) blokada || puste ? w.disable(c) : w.enable(c);
    const auto* r = listaZalacznikow.biezacy();
    (blokada || !r || r->DOMYSLNA == 255 || r->SYSTEMOWA) ? w.disable("?ImportImage") : w.enable("?ImportImage");
    UstawStrzalkiZalacznikow();
}

void PanelZalacznikow::ZakotwiczZalaczniki(host::WindowResizerClass& r) {
    if (!plikiFormy()) return;
    for (const auto& k : KotwiceZalacznikow)
        for (auto c : k.kontrolki) (void)r.SprawdzKontrolke(c, k.flagi, 100, 100);
    (void)r.SprawdzKontrolke(strzalkaGora, 2, 100, 100);
    (void)r.SprawdzKontrolke(strzalkaDol, 2, 100, 100);
}

// The bar's position is the horizontal position of its control.
void PanelZalacznikow::PodzialPrzedPrzesunieciem() {
    auto& p = podzialOkna;
    p.GetMinMax();
    auto* c = oknoZalacznikow().find(p.REGIONCONTROL);
    if (!c || c->x <= p.MAXPOS) return;
    p.DELTA = p.MAXPOS - c->x;
    c->x += p.DELTA;
    p.MoveControls();
}

void PanelZalacznikow::PodzialPoPrzesunieciu() {
    auto& p = podzialOkna;
    p.GetMinMax();
    if (auto* c = oknoZalacznikow().find(p.REGIONCONTROL); c && c->x < p.MINPOS) {
        p.DELTA = p.MINPOS - c->x;
        c->x += p.DELTA;
        p.MoveControls();
    }
    DopasujPodglad();
}

void PanelZalacznikow::DopasujPodglad() {
    using Sig = void(Long, Long);
    auto& w = oknoZalacznikow();
    if (host::exportHas<Sig>("DANEBINARNEUSTALROZMIAR"))
        host::bind<Sig>("DANEBINARNEUSTALROZMIAR")(w.id("?RegionImage"), w.id("?ControlImage"));
}

}  // namespace vat7
