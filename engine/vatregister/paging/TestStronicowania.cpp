#include "engine/vatregister/paging/TestStronicowania.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "engine/vatregister/RamkaOkna.h"
#include "engine/vatregister/paging/KlawiszeListy.h"
#include "engine/vatregister/paging/WidoczneWiersze.h"
#include "host/db/connection.h"
#include "host/db/transaction.h"
#include "host/rt/errors.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/translator.h"
#include "host/ui/list_formats.h"
#include "host/ui/menu.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace vatregister::paging {

namespace {

namespace ui = host::ui;
namespace EVENT = host::EVENT;
namespace KEY = host::KEY;

constexpr Long ZdarzenieKlawiszListyTestu = 0x401;
constexpr Long ZdarzenieOdswiezenieTestu = 0x502;

// id, int1, int2 as right-aligned numbers; the texts; Max and the page id; each with its colours.
const char* const FormatListyTestu =
    "60R(2)|M~id~@N-14_@*"
    "60R(2)|M~int1~@N-14_@*"
    "60R(2)|M~int2~@N-14_@*"
    "80L(2)|M~text1~@s20@*"
    "80L(2)|M~text2~@s20@*"
    "40R(2)|M~Max~@n-14@*"
    "40R(2)|M~Strona ID~@n-14@*";

const ui::WindowDef& DefinicjaOknaTestu() {
    static const ui::WindowDef def{
        "Test Stronicowania", NazwaTestuStronicowania,
        {
            ui::toolbar("?TOOLBAR1"),
            ui::end(),
            ui::sheet("?CurrentTab"),
            ui::tab("?Tab1", "Ogólne"),
            ui::end(),
            ui::end(),
            ui::listBox("?BrowseQueue", FormatListyTestu).imm(),
            ui::button("?Close", "Zamknij okno"),
            ui::button("?BUTTON1", "Przygotuj Dane"),
            ui::prompt("?lItems:Prompt", "Items:"),
            ui::entry("?lItems", "@n3").readOnly(),
            ui::button("?Debug", "Debug"),
            ui::prompt("?lFltID:Prompt", "ID:"),
            ui::entry("?lFltID", "@n-14"),
            ui::prompt("?lFltInt1:Prompt", "Int1:"),
            ui::entry("?lFltInt1", "@n-14"),
            ui::button("?Znajdz:BUTTON", "Znajdź"),
        }};
    return def;
}

// A 64-bit mix of the seed (splitmix64's finaliser): every seed its own, evenly spread value.
std::uint64_t wymieszaj(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

Long LiczbaTestowa(Long ziarno) { return Long(wymieszaj(std::uint64_t(std::int64_t(ziarno))) % 1000000u); }

Long PrzygotujDaneTestowe(long ilosc) {
    try {
        host::db::Transaction t("TestStronicowania");
        if (!t.begun()) return host::ErrFileSystem;
        host::db::execRaw(fmt::format(
            "DROP TABLE IF EXISTS HYK.{0};"
            "CREATE TABLE HYK.{0} (parid INTEGER NOT NULL, Lp INTEGER NOT NULL, tekst1 VARCHAR(20), tekst2 VARCHAR(20),"
            " int1 INTEGER, int2 INTEGER, CONSTRAINT PK_{0} PRIMARY KEY (parid, Lp));"
            "DROP TABLE IF EXISTS HYK.{1};"
            "CREATE TABLE HYK.{1} (id INTEGER NOT NULL, liczba1 INTEGER, liczba2 INTEGER, tekst1 VARCHAR(20),"
            " tekst2 VARCHAR(20), CONSTRAINT PK_{1} PRIMARY KEY (id));",
            TabelaTestowaElem, TabelaTestowaNag));
        host::db::Statement ins(
            fmt::format("INSERT INTO HYK.{} (id, liczba1, liczba2, tekst1, tekst2) VALUES (?1, ?2, ?3, '', '')",
                        TabelaTestowaNag));
        for (long id = 1; id <= ilosc; ++id) {
            ins.reset();
            ins.bindAll({std::int64_t(id), std::int64_t(LiczbaTestowa(Long(id))),
                         std::int64_t(LiczbaTestowa(Long(id + 1000)))});
            ins.step();
        }
        // The reporting role's read right has no counterpart here: the database has no roles.
        if (!t.commit()) return host::ErrFileSystem;
        return 0;
    } catch (const host::db::DbError& e) {
        host::setError(host::ErrFileSystem, e.what());
        return host::ErrFileSystem;
    }
}

const host::Layout<QTTESTSTRONICOWANIA>& QTTESTSTRONICOWANIA::layout() {
    using W = QTTESTSTRONICOWANIA;
    static const host::Layout<W> l{{
        LISTA_POLE(W, ID),
        LISTA_POLE(W, INT1),
        LISTA_POLE(W, INT2),
        LISTA_POLE(W, TEXT1, 20),
        LISTA_POLE(W, TEXT2, 20),
        LISTA_POLE(W, MAX),
        LISTA_POLE(W, STRONAID),
        host::fld("IDENTYFIKATOR", &W::IDENTYFIKATOR, 512),
    }};
    return l;
}

void DefinicjaTestuStronicowania::UstawZapytanie() {
    SQLDane_Select = "id, liczba1, liczba2, tekst1, tekst2";
    SQLDane_From = std::string("HYK.") + TabelaTestowaNag + " as Glowna";
    SQLDane_GroupBy.clear();
}

void DefinicjaTestuStronicowania::DefiniujKolumny() {
    qUnikalne.clear();
    qPolaSortujace.clear();
    MapujKolumne("ID", 1, 0);
}

Byte DefinicjaTestuStronicowania::MapujKolumne(std::string_view nazwa, Long pozycja, Byte malejaco) {
    if (pozycja == 1) DodajKluczZKolejki("ID", TypCalkowity, PoleTestuID, 0);
    const std::string n = host::UPPER(host::CLIP(host::LEFT(nazwa)));
    struct Kolumna {
        const char* lista;
        const char* sql;
        Byte typ;
    };
    static const Kolumna kolumny[] = {{"ID", "ID", TypCalkowity},       {"INT1", "Liczba1", TypCalkowity},
                                      {"INT2", "Liczba2", TypCalkowity}, {"TEXT1", "Tekst1", TypTekst},
                                      {"TEXT2", "Tekst2", TypTekst}};
    const auto* k = std::find_if(std::begin(kolumny), std::end(kolumny), [&](const Kolumna& c) { return n == c.lista; });
    if (k == std::end(kolumny)) return 0;
    DodajPoleSortujace(k->sql, k->typ, malejaco);
    SQLZakresySortowania_From = std::string("HYK.") + TabelaTestowaNag + " as IdxTabela_" + k->sql;
    return 1;
}

Long DefinicjaTestuStronicowania::WypelnijWiersz(const std::vector<host::Value>& w) {
    auto liczba = [&](std::size_t i) { return i < w.size() ? Long(host::valueInt(w[i])) : Long(0); };
    auto tekst = [&](std::size_t i) { return i < w.size() ? host::valueText(w[i]) : std::string(); };
    QTTESTSTRONICOWANIA& r = gRekordListy;
    r.ID = liczba(0);
    r.INT1 = liczba(1);
    r.INT2 = liczba(2);
    r.TEXT1 = tekst(3);
    r.TEXT2 = tekst(4);
    r.STRONAID = 0;
    r.IDENTYFIKATOR = std::to_string(liczba(5));
    return 0;
}

std::string WarunekSzukania(std::string tekst, Long lFltID, Long lFltInt1) {
    if (lFltID) tekst = " ID = " + std::to_string(lFltID);
    if (lFltInt1) {
        tekst = host::CLIP(tekst);
        tekst = tekst.empty() ? " Liczba1 = " + std::to_string(lFltInt1)
                              : tekst + " and Liczba1 = " + std::to_string(lFltInt1);
    }
    return tekst;
}

bool TabelaTestowaIstnieje() {
    try {
        return !std::holds_alternative<std::monostate>(
            host::db::scalar("SELECT 1 FROM HYK.sqlite_master WHERE type = 'table' AND name = ?1", {TabelaTestowaNag}));
    } catch (const host::db::DbError&) {
        return false;
    }
}

bool KolumnaSortowalna(std::string_view nazwa) { return host::UPPER(host::CLIP(host::LEFT(nazwa))) != "TEXT2"; }

namespace {

// The test window: the paged list over the test table, its sort header, locator and buttons.
class OknoTestu {
public:
    void run() {
        host::GLOBALREQUEST() = 0;
        host::GLOBALRESPONSE() = 0;
        odpowiedz_ = host::response::Cancelled;
        // The window runs under its own procedure name: a procedure the operator may not run opens
        // nothing.
        pm_.UstawInfoProcedury(NazwaTestuStronicowania);
        if (pm_.Inicjalizacja()) {
            otworz();
            while (w_.next()) {
                if (obsluz()) break;
            }
            // Its place and size are kept for the next opening.
            wm_.FinishWindow(true);
            pm_.Zakonczenie();
        }
        host::GLOBALRESPONSE() = odpowiedz_;
        host::OGLOBALTHREADS().DeleteRecord(NazwaTestuStronicowania, Long(host::THREAD()));
    }

private:
    void otworz() {
        wm_.WINDOW = &w_;
        wm_.SPROCEDURENAME = NazwaTestuStronicowania;
        wm_.OPROCEDUREMGR = &pm_;
        w_.setTitle(host::OTLUMACZ().TlumaczTekst("Test Stronicowania"));
        w_.use("?lItems", lItems_);
        w_.use("?lFltID", lFltID_);
        w_.use("?lFltInt1", lFltInt1_);
        w_.bindList("?BrowseQueue", lista_);
        w_.setProp(Long(0), "NazwaProcedury", NazwaTestuStronicowania);
        host::USTAWLISTE(0, ListaTestuStronicowania, host::Grupa_konfiguracji().OperatorNumer, w_.id("?BrowseQueue"),
                         &zebra_, &kolor1_, &kolor2_);
        silnik_.Init(lista_, def_);
        // The user's column layout of the list (one variant), offered on the column headers.
        formaty_.Init(host::ui::ApplicationKey, std::string(NazwaTestuStronicowania) + ":1",
                      host::Grupa_konfiguracji().OperatorNumer, w_.id("?BrowseQueue"), ListaTestuStronicowania, &w_);
        if (auto* l = w_.find("?BrowseQueue")) {
            l->keyEvent = ZdarzenieKlawiszListyTestu;
            ustawWidoczneWiersze(l->items);
        }
        w_.open();
        // The window cannot be made smaller than it was designed; it opens where it was left.
        wm_.Init();
        wm_.RestoreWindowPos();
    }

    // The page size follows the rows the list shows.
    void ustawWidoczneWiersze(Long n) {
        lItems_ = n;
        widok_.UstawWidoczneWiersze(n);
        silnik_.UstawIloscNaStronie(widok_.VisibleItems);
    }

    // A move by a scroll event (or its key), its line taken from the control.
    void przesun(Long zdarzenie) {
        poRuchu(PrzesunListe(silnik_, lista_, widok_, zdarzenie,
                             w_.selection("?BrowseQueue") - w_.listTop("?BrowseQueue") + 1));
    }

    // The list rebuilt from the top, in the sort of the moment; empty while the data is not prepared.
    void odswiezOdPoczatku() {
        if (!TabelaTestowaIstnieje()) {
            lista_.free();
            poRuchu(0);
            return;
        }
        silnik_.WyczyscZapytanie();
        def_.UstawZapytanie();
        def_.UstawFiltrGlowny();
        def_.qUnikalne.clear();
        def_.qPolaSortujace.clear();
        Long poz = 0;
        std::stringstream ss(sortowanie_);
        for (std::string kol; std::getline(ss, kol, ',');) {
            kol = host::CLIP(kol);
            Byte desc = 0;
            if (!kol.empty() && kol[0] == '-') desc = 1, kol.erase(0, 1);
            if (!kol.empty() && def_.MapujKolumne(kol, poz + 1, desc)) ++poz;
        }
        if (def_.qPolaSortujace.empty()) def_.DefiniujKolumny();
        silnik_.PrzygotujZapytanie();
        silnik_.DodajAgregat("liczba2", 1);
        silnik_.DodajAgregat("liczba1", 1);
        const Long rc = silnik_.NaPoczatek();
        if (rc == 0) widok_.PoZdarzeniu(EVENT::ScrollTop, silnik_.ListaPozycjaKursora, Long(lista_.records()));
        poRuchu(rc);
    }

    void poRuchu(Long rc) {
        if (rc != 0 && rc != 1 && rc != 2) host::HYKERR(1002, "Błąd odczytu listy:", host::FERROR());
        host::ui::PomalujZebre(lista_, zebra_, kolor1_, kolor2_);
        w_.setSelection("?BrowseQueue", silnik_.ListaPozycjaKursora);
        w_.setListTop("?BrowseQueue", widok_.PierwszyWidoczny());
    }

    // A header click: sorts by its column (again: descending); the sort header refuses "text2".
    void sortujWgKolumny(Long kolumna) {
        const auto fmt = w_.listFormat("?BrowseQueue");
        if (!fmt) return;
        const int pole = fmt->valueField(int(kolumna));
        if (pole < 0) return;
        const std::string nazwa = host::UPPER(QTTESTSTRONICOWANIA::layout().fields[std::size_t(pole)].name);
        if (!KolumnaSortowalna(nazwa)) return;
        sortowanie_ = sortowanie_ == nazwa ? "-" + nazwa : nazwa;
        w_.setProp("?BrowseQueue", "SSORTSTRING", sortowanie_);
        odswiezOdPoczatku();
    }

    void znajdz() {
        def_.SQLZnajdz_FiltrGlowny = WarunekSzukania(def_.SQLZnajdz_FiltrGlowny, lFltID_, lFltInt1_);
        Long rc = silnik_.Znajdz();
        if (rc == 0) rc = PoZnalezieniuWiersza(silnik_, lista_, widok_, silnik_.ZaladujOdZnalezionego());
        poRuchu(rc == 1 ? 0 : rc);
        if (const auto* r = biezacy()) {
            lFltID_ = r->ID;
            lFltInt1_ = r->INT1;
        }
    }

    const QTTESTSTRONICOWANIA* biezacy() const {
        const Long n = silnik_.ListaPozycjaKursora;
        return n >= 1 && n <= Long(lista_.records()) ? &lista_[std::size_t(n) - 1] : nullptr;
    }

    [[nodiscard]] bool obsluz() {
        const Long ev = w_.event(), f = w_.field();
        auto jest = [&](const char* label) { return f == w_.id(label); };
        if (ev == EVENT::OpenWindow) {
            odswiezOdPoczatku();
            return false;
        }
        if (ev == EVENT::Sized) {
            if (const auto* l = w_.find("?BrowseQueue")) ustawWidoczneWiersze(l->items);
            return false;
        }
        if (ev == ZdarzenieOdswiezenieTestu || (jest("?CurrentTab") && ev == EVENT::NewSelection)) {
            poRuchu(0);
            return false;
        }
        if (jest("?BrowseQueue")) {
            if (ev == EVENT::NewSelection) {
                const Long s = w_.selection("?BrowseQueue");
                if (s >= 1 && s <= Long(lista_.records())) {
                    silnik_.ListaPozycjaKursora = s;
                    silnik_.UstawBiezacy();
                    widok_.PoZdarzeniu(EVENT::NewSelection, s, Long(lista_.records()));
                }
            } else if (ev == EVENT::HeaderPressed) {
                sortujWgKolumny(w_.find("?BrowseQueue") ? w_.find("?BrowseQueue")->mouseColumn : 0);
            } else if (ev == ZdarzenieKlawiszListyTestu) {
                const Long k = w_.current().key;
                if (KEY::code(k) == KEY::MouseRight) {
                    const auto* l = w_.find("?BrowseQueue");
                    if (l && ((l->mouseRow < 1 && l->mouseRow != -1) || l->mouseRow > l->items))
                        formaty_.VTExecuteHeaderPopup(host::POPUP(formaty_.VTCreateHeaderPopup()));
                } else if (const Long z = ZdarzenieKlawisza(k)) {
                    przesun(z);
                }
            } else if (ev == EVENT::ScrollUp || ev == EVENT::ScrollDown || ev == EVENT::PageUp ||
                       ev == EVENT::PageDown || ev == EVENT::ScrollTop || ev == EVENT::ScrollBottom) {
                przesun(ev);
            }
            return false;
        }
        if (ev != EVENT::Accepted) return false;
        if (jest("?Close")) {
            odpowiedz_ = host::response::Cancelled;
            return true;
        }
        if (jest("?BUTTON1")) {
            if (const Long rc = PrzygotujDaneTestowe())
                host::HYKERR(1002, "Błąd przygotowania danych:", host::FERROR()), (void)rc;
            else host::HYKERR(30414, host::OTLUMACZ().TlumaczTekst("koniec ładowania danych"));
            odswiezOdPoczatku();
        } else if (jest("?Debug")) {
            (void)silnik_.PokazStan(TytulStanuNaZadanie);
        } else if (jest("?Znajdz:BUTTON")) {
            znajdz();
        }
        return false;
    }

    ui::Window w_{DefinicjaOknaTestu()};
    OknoFormularza wm_;
    host::VTProcedureManagerClass pm_;
    // The list offers no row menu: the host list's standard one, through which the analytics
    // reports and the user-defined columns of list 274 would be reached, has no counterpart here,
    // so the window builds neither.
    host::VTListFormatManagerClass formaty_;
    DefinicjaTestuStronicowania def_;
    host::Queue<QTTESTSTRONICOWANIA> lista_;
    QueryPagingClass<QTTESTSTRONICOWANIA> silnik_;
    std::string sortowanie_;
    Long lItems_ = 0, lFltID_ = 0, lFltInt1_ = 0;
    WidoczneWiersze widok_;
    Long zebra_ = 0, kolor1_ = -1, kolor2_ = 16316664;
    Long odpowiedz_ = 0;
};

}  // namespace

void Test_StronicowanyQueueBrowse() {
    OknoTestu o;
    o.run();
}

}  // namespace vatregister::paging
