// Files attached to a declaration (documents, scans, web addresses held by the host): the list
// of the tab "Załączniki" with a preview, the host's add, change and delete, loading and saving a
// file's content, running it, opening an address, and the order of the files.
#include <map>

#include "engine/declarations/PonEdycja.h"
#include "host/db/connection.h"
#include "host/db/transaction.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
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

constexpr Byte NiePowiazany = 255;  // DOMYSLNA -1: chosen for the declaration, not linked yet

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
    auto pozycja = [](std::string t) { return t + std::string(t.size() < 26 ? 26 - charLength(t) : 0, ' '); };
    return off + pozycja("Dodaj załącznik") + "|" + off + pozycja("Wybierz z listy") + "|" + off + pozycja("Pobierz") + "|" +
           (off.empty() && p ? "" : "~") + pozycja(p && p->DOMYSLNA == NiePowiazany ? "Przypisz do obiektu" : "Ustaw domyślny");
}

void EdytorDeklaracji::MenuPlikow() {
    if (!PrzyciskPliku("?InsertImage")) return;
    static const Long tryby[] = {1, 103, 0, 100};
    const Long wybor = POPUP(TekstMenuPlikow());
    if (wybor < 1 || wybor > 4) return;
    if (wybor == 3) {
        const Gid o = GidDeklaracji();
        if (mamy<Skanuj>("DANEBINARNESKANUJ", "skanowanie")) bind<Skanuj>("DANEBINARNESKANUJ")(o.Typ, o.Numer, o.Lp, 0, okno());
        return WczytajPliki();
    }
    EdytujPlik(tryby[wybor - 1]);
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

// A click on the address opens it in the browser (the host opens web addresses only).
void EdytorDeklaracji::OtworzAdresPliku() {
    const auto* p = BiezacyPlik();
    const auto* lista = Okno.find("?ImageBrowseQueue");
    if (!p || !lista || lista->mouseColumn != 2 || CLIP(p->URL).empty()) return;
    if (mamy<Url>("WYWOLAJURL", "adres URL")) bind<Url>("WYWOLAJURL")(0, 0, CLIP(p->URL));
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

}  // namespace deklaracje
