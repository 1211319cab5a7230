// Files attached to a declaration (documents, scans, web addresses held by the host): the list
// of the tab "Załączniki" with a preview, the host's add, change and delete, loading and saving a
// file's content, running it, opening an address, and the order of the files.
#include <algorithm>
#include <map>

#include "engine/declarations/PonEdycja.h"
#include "host/db/connection.h"
#include "host/db/transaction.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/ui/menu.h"
#include "host/ui/window_manager.h"

using namespace host;
using host::erp::T_BIN_QDaneBinarne;

namespace deklaracje {

namespace {

using Laduj = void(Queue<T_BIN_QDaneBinarne>&, Gid, Long);
using Wyswietl = void(Long, Long, Long, Long, Long, Long, Long, Long, Long);
using Edytuj = Long(Long, Long, Short, std::string&, Short, Long);
using Skanuj = Long(Short, Long, Short, Long, Long);
using Importuj = Long(Long, Short, Short, Long);
using Eksportuj = Long(Long);
using Uruchom = Long(Long, Long);
using Zebra = void(Queue<T_BIN_QDaneBinarne>&);
using Url = Long(Long, Long, std::string);

// The host's function, or its absence reported.
template <class Sig>
bool mamy(const char* nazwa, const char* co) {
    if (exportHas<Sig>(nazwa)) return true;
    HYKERR(8090, co, nazwa);
    return false;
}

constexpr Byte NiePowiazany = 255;
constexpr Long KolumnaAdresu = 2, PierwszaFlaga = 4;  // DOMYSLNA -1: chosen for the declaration, not linked yet

Long okno() { return Long(VTGETCONTROLHANDLE(0)); }

}  // namespace

const T_BIN_QDaneBinarne* EdytorDeklaracji::BiezacyPlik() const {
    const Long n = Okno.selection("?ImageBrowseQueue");
    if (n < 1 || std::size_t(n) > Pliki.records()) return nullptr;
    return &Pliki[std::size_t(n) - 1];
}

void EdytorDeklaracji::WczytajPliki(const std::string& wybrany) {
    Pliki.free();
    if (exportHas<Laduj>("DANEBINARNELADUJKOLEJKE")) bind<Laduj>("DANEBINARNELADUJKOLEJKE")(Pliki, GidDeklaracji(), 0);
    Pliki.sort(&T_BIN_QDaneBinarne::POZYCJA);
    if (exportHas<Zebra>("DANEBINARNEKOLORUJZEBRA")) bind<Zebra>("DANEBINARNEKOLORUJZEBRA")(Pliki);
    // The chosen file again, else the declaration's default one.
    std::size_t wiersz = 0;
    for (std::size_t i = 0; i < Pliki.records(); ++i)
        if ((!wybrany.empty() && Pliki[i].IDENTYFIKATOR == wybrany) || (wybrany.empty() && Pliki[i].DOMYSLNA == 1))
            wiersz = i + 1;
    if (Pliki.records() > 0) Okno.setSelection("?ImageBrowseQueue", Long(wiersz ? wiersz : 1));
    // The preview shows the selected file (the default one after a load), never another.
    PokazPlik();
}

void EdytorDeklaracji::PokazPlik() {
    DostepnoscPlikow();
    const auto* p = BiezacyPlik();
    if (p && exportHas<Wyswietl>("DANEBINARNEWYSWIETL"))
        bind<Wyswietl>("DANEBINARNEWYSWIETL")(p->ID, Okno.id("?RegionImage"), Okno.id("?ControlImage"), p->TYPID, 1, 0, 0,
                                              p->ROZMIAR, 0);
}

void EdytorDeklaracji::DostepnoscPlikow() {
    const auto* p = BiezacyPlik();
    const bool zablokowane = TylkoOdczyt == 1;
    auto ustaw = [&](const char* c, bool on) { on ? Okno.enable(c) : Okno.disable(c); };
    ustaw("?ImportImage", !zablokowane && p && p->DOMYSLNA != NiePowiazany && !p->SYSTEMOWA);
    ustaw("?ExportImage", p && p->ROZMIAR != 0);
    ustaw("?RunImage", p && p->ROZMIAR != 0);
    ustaw("?InsertImage", !zablokowane);
    ustaw("?CheckImage", !zablokowane);
    ustaw("?ChangeImage", !zablokowane && p);
    ustaw("?DeleteImage", !zablokowane && p);
    const Long n = Okno.selection("?ImageBrowseQueue");
    ustaw("?ImageUp", Pliki.records() >= 2 && n > 1);
    ustaw("?ImageDown", Pliki.records() >= 2 && n >= 1 && std::size_t(n) < Pliki.records());
}

// A button's action runs only while the button is there to press.
bool EdytorDeklaracji::PrzyciskPliku(const char* przycisk) const { return Okno.enabled(przycisk) && !Okno.hidden(przycisk); }

std::string EdytorDeklaracji::TekstMenuPlikow() const {
    const auto* p = BiezacyPlik();
    const std::string off = PrzyciskPliku("?InsertImage") ? "" : "~";
    auto pozycja = [](std::string_view t) { return host::padRight(t, 26); };
    return off + pozycja("Dodaj załącznik") + "|" + off + pozycja("Wybierz z listy") + "|" + off + pozycja("Pobierz") + "|" +
           (off.empty() && p ? "" : "~") + pozycja(p && p->DOMYSLNA == NiePowiazany ? "Przypisz do obiektu" : "Ustaw domyślny");
}

void EdytorDeklaracji::MenuPlikow() {
    if (!PrzyciskPliku("?InsertImage")) return;
    static const Long tryby[] = {1, 103, 0, 100};
    const Long wybor = POPUP(TekstMenuPlikow());
    if (wybor < 1 || wybor > 4) return;
    if (wybor == 3) return SkanujPlik();
    EdytujPlik(tryby[wybor - 1]);
}

void EdytorDeklaracji::SkanujPlik() {
    if (!PrzyciskPliku("?InsertImage")) return;
    const Gid o = GidDeklaracji();
    // The file selected before stays selected (the default file only when none was).
    const auto* p = BiezacyPlik();
    const std::string wybrany = p ? p->IDENTYFIKATOR : std::string();
    if (mamy<Skanuj>("DANEBINARNESKANUJ", "skanowanie")) bind<Skanuj>("DANEBINARNESKANUJ")(o.Typ, o.Numer, o.Lp, 0, okno());
    WczytajPliki(wybrany);
}

void EdytorDeklaracji::EdytujPlik(Long tryb) {
    const auto* p = BiezacyPlik();
    if (tryb == 3 && p && p->DOMYSLNA == NiePowiazany) return;
    if (!mamy<Edytuj>("DANEBINARNEEDYTUJPOZYCJE", "załączniki")) return;
    const Gid o = GidDeklaracji();
    std::string wybrany = p ? p->IDENTYFIKATOR : std::string();
    if (bind<Edytuj>("DANEBINARNEEDYTUJPOZYCJE")(tryb, p ? p->ID : 0, o.Typ, wybrany, o.Lp, o.Numer) != 0) BezZmian = 0;
    WczytajPliki(wybrany);
}

void EdytorDeklaracji::PlikZDysku() {
    const auto* p = BiezacyPlik();
    if (!PrzyciskPliku("?ImportImage") || !p || !mamy<Importuj>("DANEBINARNEIMPORTPLIKU", "wczytanie pliku")) return;
    const Gid o = GidDeklaracji();
    const std::string wybrany = p->IDENTYFIKATOR;
    if (bind<Importuj>("DANEBINARNEIMPORTPLIKU")(p->ID, o.Typ, o.Lp, o.Numer) != 0) BezZmian = 0;
    WczytajPliki(wybrany);
}

void EdytorDeklaracji::PlikNaDysk(bool uruchom) {
    const auto* p = BiezacyPlik();
    if (!p || !PrzyciskPliku(uruchom ? "?RunImage" : "?ExportImage")) return;
    if (uruchom) {
        if (mamy<Uruchom>("DANEBINARNEURUCHOM", "uruchomienie pliku")) bind<Uruchom>("DANEBINARNEURUCHOM")(okno(), p->ID);
    } else if (mamy<Eksportuj>("DANEBINARNEEKSPORTPLIKU", "zapis pliku")) {
        bind<Eksportuj>("DANEBINARNEEKSPORTPLIKU")(p->ID);
    }
}

// A click on the list. The column's number names the flag (never its header text); a file shown
// but not linked has no link to switch, and the lock changes no file.
void EdytorDeklaracji::KlikPliku() {
    const auto* p = BiezacyPlik();
    const auto* lista = Okno.find("?ImageBrowseQueue");
    if (!p || !lista) return;
    const Long kolumna = lista->mouseColumn;
    if (kolumna == KolumnaAdresu) {
        if (!CLIP(p->URL).empty() && mamy<Url>("WYWOLAJURL", "adres URL")) bind<Url>("WYWOLAJURL")(0, 0, CLIP(p->URL));
        return;
    }
    if (kolumna < PierwszaFlaga || kolumna >= PierwszaFlaga + Long(std::size(erp::KolumnyFlag))) return;
    if (p->DOMYSLNA == NiePowiazany || TylkoOdczyt) return;
    // The list reloads on the clicked file. A list here has a current row, no current column, so
    // there is no column to put back after the click.
    const std::string wybrany = p->IDENTYFIKATOR;
    if (erp::PrzelaczFlageZalacznika(p->ID, GidDeklaracji(), std::size_t(kolumna - PierwszaFlaga))) WczytajPliki(wybrany);
}

std::string EdytorDeklaracji::TekstMenuKontekstowegoPlikow() const {
    const auto* p = BiezacyPlik();
    const bool dodaj = PrzyciskPliku("?InsertImage");
    auto pozycja = [&](const char* tekst, bool aktywna) { return std::string(aktywna ? "" : "~") + tekst; };
    auto przycisk = [&](const char* tekst, const char* kontrolka) { return pozycja(tekst, PrzyciskPliku(kontrolka)); };
    return pozycja("Pobierz", dodaj) + "|" + pozycja("Dodaj załącznik", dodaj) + "|" + pozycja("Wybierz z listy", dodaj) + "|" +
           pozycja(p && p->DOMYSLNA == NiePowiazany ? "Przypisz do obiektu" : "Ustaw domyślny", dodaj && p) + "|-|" +
           przycisk("Do góry", "?ImageUp") + "|" + przycisk("Na dół", "?ImageDown") + "|-|" +
           przycisk("Edytuj pozycję", "?ChangeImage") + "|" + przycisk("Usuń pozycję", "?DeleteImage") + "|-|" +
           przycisk("Import danych", "?ImportImage") + "|" + przycisk("Eksport danych", "?ExportImage") + "|" +
           przycisk("Uruchom podgląd", "?RunImage");
}

// The add items run the host's editor in their mode; the others press their button.
void EdytorDeklaracji::MenuKontekstowePlikow() {
    static const char* const przyciski[] = {"?ImageUp",     "?ImageDown",   "?ChangeImage", "?DeleteImage",
                                            "?ImportImage", "?ExportImage", "?RunImage"};
    const Long wybor = POPUP(TekstMenuKontekstowegoPlikow());
    if (wybor == 1) return SkanujPlik();
    if (wybor >= 2 && wybor <= 4) return EdytujPlik(wybor == 2 ? 1 : wybor == 3 ? 103 : 100);
    if (wybor >= 5 && wybor <= 11) Okno.post(EVENT::Accepted, przyciski[wybor - 5]);
}

// Double click on the first two columns and Ctrl+Enter press "Zmień", Insert "Dodaj", Delete
// "Usuń"; Ctrl+Insert adds a file through the file dialog at once.
void EdytorDeklaracji::KlawiszPlikow(Long klawisz) {
    using namespace KEY;
    auto nacisnij = [&](const char* przycisk) {
        if (PrzyciskPliku(przycisk)) Okno.post(EVENT::Accepted, przycisk);
    };
    const auto* lista = Okno.find("?ImageBrowseQueue");
    if (klawisz == Ctrl + Enter || (klawisz == MouseLeft2 && lista && (lista->mouseColumn == 1 || lista->mouseColumn == 2)))
        nacisnij("?ChangeImage");
    else if (klawisz == Insert) nacisnij("?InsertImage");
    else if (klawisz == Delete) nacisnij("?DeleteImage");
    else if (klawisz == Ctrl + Insert && PrzyciskPliku("?InsertImage")) EdytujPlik(11);
}

// The selected file changes places with its neighbour: their two positions are exchanged, by file,
// in one transaction.
void EdytorDeklaracji::PrzesunPlik(bool wGore) {
    const Long n = Okno.selection("?ImageBrowseQueue");
    if (n < 1 || std::size_t(n) > Pliki.records()) return;
    const Long m = wGore ? n - 1 : n + 1;
    if (m < 1 || std::size_t(m) > Pliki.records()) return;
    const T_BIN_QDaneBinarne a = Pliki[std::size_t(n) - 1], b = Pliki[std::size_t(m) - 1];
    const Gid o = GidDeklaracji();
    const std::string sql = "UPDATE HYK.DaneObiekty SET DAO_Pozycja = ? WHERE DAO_DABId = ? AND DAO_ObiTyp = ? AND "
                            "DAO_ObiNumer = ? AND DAO_ObiLp = ? AND DAO_ObiSubLp = 0";
    db::Transaction t("PonEdycja.PrzesunZalacznik");
    if (!t.begun()) return;
    try {
        db::execParams(sql, {std::int64_t{b.POZYCJA}, std::int64_t{a.ID}, std::int64_t{o.Typ}, std::int64_t{o.Numer},
                             std::int64_t{o.Lp}});
        db::execParams(sql, {std::int64_t{a.POZYCJA}, std::int64_t{b.ID}, std::int64_t{o.Typ}, std::int64_t{o.Numer},
                             std::int64_t{o.Lp}});
        if (!t.commit()) return;
    } catch (const db::DbError& e) {
        t.rollback();
        HYKERR(2861, "Zmiana kolejności załączników nie powiodła się.", e.what());
        return;
    }
    WczytajPliki(a.IDENTYFIKATOR);
}

// ---- the split bar ----------------------------------------------------------------------------

void PodzialPlikow::GetMinMax() {
    const Long wysokosc = e_.Menedzer.HEIGHT > 0 ? e_.Menedzer.HEIGHT : WysokoscOkna;
    MINPOS = PoczatekPaska;
    MAXPOS = std::max(MINPOS, wysokosc - OdDolu);
}

void PodzialPlikow::MoveControls() {
    if (DELTA == 0) return;
    auto& w = e_.Okno;
    if (auto* lista = w.find("?ImageBrowseQueue")) lista->h += DELTA;
    for (const char* c : {"?ImportImage", "?ExportImage", "?RunImage", "?InsertImage", "?CheckImage", "?ChangeImage",
                          "?DeleteImage", "?RegionImage", "?ControlImage"})
        if (auto* k = w.find(c)) k->y += DELTA;
    // The preview keeps its bottom edge; under a bar moved far down it has no height left.
    if (auto* k = w.find("?RegionImage")) k->h = std::max<Long>(dolPodgladu_ - k->y, 0);
    if (auto* k = w.find("?ControlImage")) k->h = std::max<Long>(dolObrazu_ - k->y, 0);
    using Rozmiar = void(Long, Long);
    if (exportHas<Rozmiar>("DANEBINARNEUSTALROZMIAR"))
        bind<Rozmiar>("DANEBINARNEUSTALROZMIAR")(w.id("?RegionImage"), w.id("?ControlImage"));
}

void PodzialPlikow::Dopasuj() {
    auto* pasek = e_.Okno.find(REGIONCONTROL);
    if (!pasek) return;
    GetMinMax();
    const Long nowa = std::clamp(pasek->y, MINPOS, MAXPOS);
    pasek->y = nowa;
    DELTA = nowa - POSITION;
    if (DELTA == 0) return;
    MoveControls();
    POSITION = nowa;
    PUTCONFIGW(ui::ApplicationKey, PROCEDURENAME, REGIONNAME, std::to_string(POSITION));
}

void PodzialPlikow::Przywroc() {
    Init(e_.Okno.id("?SplitRegion"), "Y", NazwaEdycji, "SplitRegion");
    POSITION = PoczatekPaska;
    if (const auto* k = e_.Okno.find("?RegionImage")) dolPodgladu_ = k->y + k->h;
    if (const auto* k = e_.Okno.find("?ControlImage")) dolObrazu_ = k->y + k->h;
    const std::string zapisana = GETCONFIGW(ui::ApplicationKey, PROCEDURENAME, REGIONNAME);
    auto* pasek = e_.Okno.find(REGIONCONTROL);
    if (!pasek || zapisana.empty()) return;
    try {
        pasek->y = Long(std::stol(zapisana));
    } catch (...) {
        return;  // an unreadable setting leaves the bar where the window has it
    }
    Dopasuj();
}

}  // namespace deklaracje
