// The formula aids of the designer: the field reference picker, the popup of formula building
// blocks and the field definition window.
#include "forms/definicje/FormulyPola.h"

#include <algorithm>
#include <exception>

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "engine/SilnikDeklaracji/Symbole.h"
#include "forms/definicje/Definicje.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/erp/statements.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/expr/accounting.h"
#include "host/rt/gid.h"
#include "host/rt/text.h"
#include "host/svc/diagnostics.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"
#include "host/svc/procedure_manager.h"
#include "host/ui/extension_hooks.h"
#include "host/ui/clipboard.h"
#include "host/ui/menu.h"
#include "host/ui/toolbar_ribbon.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace definicje {

const std::vector<std::string>& ZmienneFormul() {
    static const std::vector<std::string> z{
        "Nip", "DataPoczątkowa", "DataKońcowa", "Urząd", "Nazwa", "Kraj", "Województwo", "Powiat", "Gmina",
        "Ulica", "NrDomu", "NrLokalu", "Miejscowość", "KodPocztowy", "Poczta", "Telefon", "OsobaDane",
        "OsobaObliczenie", "REGON", "email", "OsobaGUS", "TelefonOsobaGUS", "emailOsobaGUS", "PKD2007",
        "TypUrzedu", "EmailP", "KodUrzędu"};
    return z;
}

namespace {
const std::vector<std::string>& PozycjeZmiennych() {
    static const std::vector<std::string> p{
        "Nip", "Data początkowa", "Data końcowa", "Urząd skarbowy", "Nazwa firmy", "Kraj", "Województwo", "Powiat",
        "Gmina", "Ulica", "Numer domu", "Numer lokalu", "Miejscowość", "Kod pocztowy", "Poczta", "Telefon",
        "Osoba odpowiedzialna za podanie danych", "Osoba odpowiedzialna za obliczenie podatku", "Regon", "Email",
        "Imię Nazwisko osoby sporządzającej sprawozdanie GUS", "Telefon osoby sporządzającej sprawozdanie GUS",
        "Email osoby sporządzającej sprawozdanie GUS", "PKD2007", "Typ urzędu skarbowego", "Email przedstawiciela",
        "Kod urzędu skarbowego"};
    return p;
}
}  // namespace

std::string TekstMenuFormul(bool zalacznik, bool podokres, bool nigdyZawsze, const std::string& funkcje,
                            const std::string& zestawienia) {
    std::string t = nigdyZawsze ? "Nigdy|Zawsze|-|" : "";
    t += std::string("Pole bieżące") + (zalacznik ? "go załącznika" : "j deklaracji") + "...";
    if (podokres) t += "{Okres główny|Podokres}";
    t += std::string("|Pole ") + (zalacznik ? "deklaracji nadrzędnej" : "załącznika") + "(...)|";
    if (zalacznik) t += "~";
    t += "Ilość załączników(...)|Pole poprzedniej deklaracji(...)|-|Zmienne{";
    const auto& p = PozycjeZmiennych();
    for (std::size_t i = 0; i < p.size(); ++i) t += (i ? "|" : "") + p[i];
    t += "}|" + funkcje + "|-|";
    // No statement positions: the submenu stays, empty and disabled, at the end.
    t += zestawienia.empty() ? "~Wartość pozycji zestawienia" : "Wartość pozycji zestawienia{" + zestawienia + "}";
    return host::cut(t, 9999);
}

namespace {

namespace EVENT = host::EVENT;

// ---- the field reference picker ---------------------------------------------------------------

struct WersjaDefinicji {
    Short wersja = 0;
    Long id = 0;
    Short typPodatku = 0;
    Byte poziomy = 0;
};
struct PoleDefinicji {
    std::string cPole;
    Long id = 0;
    std::string nazwa;
    Long lPole = 0;
    Byte typ = 0, opisNrPodpoziomu = 0;
};

const host::ui::WindowDef& oknoWybieraka() {
    namespace ui = host::ui;
    static const ui::WindowDef def{
        "Wprowadź numer pola deklaracji", "WprowadzPoleDeklaracji",
        {
            ui::button("?PrintButton_Zaslepka"),
            ui::sheet("?CurrentTab"),
                ui::tab("?Tab1", "Ogólne"),
                    ui::prompt("?SymbolZalacznikaPrompt", "&Symbol załącznika:"), ui::dropList("?_Zalacznik"),
                    ui::prompt("?NumerWersjiPrompt", "Numer &wersji:"), ui::dropList("?lNumerWersji"),
                    ui::prompt("?NumerPolaPrompt", "&Numer pola:"), ui::dropList("?PoleNumer:Drop"),
                    ui::prompt("?IDPolaPrompt", "ID pola:"), ui::entry("?_Pole", "@n5"),
                    ui::prompt("?OkresDeklaracjiPrompt", "Okres deklaracji:"),
                    ui::spin("?lOkresMiesiac", "@N02").range(1, 12), ui::spin("?lOkresRok", "@N04") /* four digits, no separator */.range(1970, 2100),
                ui::end(),
            ui::end(),
            ui::button("?AcceptButton", "Zatwierdź"),
            ui::button("?Cancel", "Anuluj"),
        }};
    return def;
}

class Wybierak {
public:
    Wybierak(Byte tryb, Long definicjaId, std::string& symbol, Long& pole) : tryb_(tryb), dpn_(definicjaId), symbol_(symbol), pole_(pole) {}

    // The picker answers through its result; the caller's request and response are put back as
    // they were, since the picker runs inside the field editor, whose own caller reads them.
    Long run(Long* okres, Long* wersja) {
        const Long zadanie = host::GLOBALREQUEST(), odp = host::GLOBALRESPONSE();
        host::GLOBALREQUEST() = 0;
        host::GLOBALRESPONSE() = 0;
        Long wynik = 0;
        host::VTProcedureManagerClass pm;
        pm.UstawInfoProcedury("WprowadzPoleDeklaracji");
        if (!host::G_OTWARTEOKNOHYKERR && pm.Inicjalizacja()) {
            // The window hooks of the host, as every window has them: an extension may refuse the
            // picker before its window opens or once it is open, and hears it end either way.
            host::WindowHooks haki(host::AllWindowHooks, pm.PodajProceduraID());
            if (haki.Start()) {
                if (tryb_ < 1 || tryb_ > 5)
                    host::HYKERR(1002, "WprowadzPoleDeklaracji", "Tryb=" + std::to_string(tryb_));
                else
                    wynik = okno(okres, wersja, haki);
            }
            haki.Return();
            pm.Zakonczenie();
            haki.Exit();
        }
        host::GLOBALREQUEST() = zadanie;
        host::GLOBALRESPONSE() = odp;
        return wynik;
    }

private:
    Long okno(Long* okres, Long* wersja, host::WindowHooks& haki) {
        const Long dzis = host::TODAY();
        miesiac_ = Short(host::MONTH(dzis)), rok_ = Short(host::YEAR(dzis));
        w_.use("?_Pole", pole_);
        w_.use("?lOkresMiesiac", miesiac_);
        w_.use("?lOkresRok", rok_);
        // The mode's title and prompt are translated.
        w_.setTitle(host::tl(tryb_ == 1   ? "Wprowadź symbol załącznika"
                             : tryb_ == 2 ? "Wprowadź numer pola załącznika"
                                          : "Wprowadź numer pola deklaracji"));
        if (tryb_ >= 3) w_.setCaption("?SymbolZalacznikaPrompt", host::tl("&Symbol deklaracji") + ":");
        host::ZarejestrujKontrolkiOkna(w_, haki, "WprowadzPoleDeklaracji");
        WczytajSymboleDeklaracji(0);
        symbole();
        wersje(true);
        okresy();
        if (tryb_ == 1)
            for (auto c : {"?NumerPolaPrompt", "?PoleNumer:Drop", "?IDPolaPrompt", "?_Pole"}) w_.hide(c);
        if (tryb_ == 4) w_.disable("?_Zalacznik"), w_.disable("?lNumerWersji");
        Long wynik = 0;
        w_.open();
        if (!haki.Opened()) {
            w_.close();
            return 0;
        }
        const auto obsluz = [&] {
            const Long ev = w_.event(), f = w_.field();
            if (w_.acceptAllRunning() && ev != EVENT::Completed) return;
            if (ev == EVENT::Completed) {
                const bool symbol = !wybranySymbol_.empty() || !w_.enabled("?_Zalacznik");
                wynik = symbol && (pole_ != 0 || tryb_ == 1) ? 1 : 0;
                if (okres) *okres = w_.hidden("?lOkresMiesiac") ? 0 : Long(rok_) * 100 + miesiac_;
                if (wersja) *wersja = wybranaWersja_;
                if (wynik) symbol_ = wybranySymbol_;
                w_.post(EVENT::CloseWindow);
                return;
            }
            if (ev != EVENT::Accepted && ev != EVENT::NewSelection) return;
            if (f == w_.id("?_Zalacznik")) {
                const Long s = w_.selection(f);
                if (s >= 1 && std::size_t(s) <= symbole_.size()) wybranySymbol_ = symbole_[std::size_t(s - 1)];
                wersje(false);
                okresy();
            } else if (f == w_.id("?lNumerWersji")) {
                const Long s = w_.selection(f);
                if (s >= 1 && std::size_t(s) <= wersje_.size()) wybranaWersja_ = wersje_[std::size_t(s - 1)].wersja;
                pola();
            } else if (f == w_.id("?PoleNumer:Drop")) {
                const Long s = w_.selection(f);
                if (s >= 1 && std::size_t(s) <= pola_.size()) {
                    numer_ = pola_[std::size_t(s - 1)].lPole;
                    pole_ = pola_[std::size_t(s - 1)].id;
                } else {
                    numer_ = 0;
                }
            } else if (f == w_.id("?AcceptButton") && ev == EVENT::Accepted) {
                w_.selectAll();
            } else if (f == w_.id("?Cancel") && ev == EVENT::Accepted) {
                wynik = 0;
                w_.post(EVENT::CloseWindow);
            }
        };
        host::RunEventLoop(w_, haki, obsluz);
        haki.Return();
        w_.close();
        host::ui::recordAction("WprowadzPoleDeklaracji " + std::to_string(wynik));
        return wynik;
    }

    const QTDEFINICJE* biezaca() const {
        const auto& q = definicjeWatku();
        for (std::size_t i = 0; i < q.records(); ++i)
            if (q[i].ID == dpn_) return &q[i];
        return nullptr;
    }

    void symbole() {
        const auto& q = definicjeWatku();
        auto dodaj = [&](const std::string& s) {
            if (std::find(symbole_.begin(), symbole_.end(), s) == symbole_.end()) symbole_.push_back(s);
        };
        const QTDEFINICJE* b = tryb_ == 3 ? nullptr : biezaca();
        if (tryb_ == 4 && b) {
            dodaj(b->sSymbol);
            wybranaWersja_ = b->lWersja;
        } else if (tryb_ == 5 && b) {
            dodaj(b->sSymbol);
            wybranaWersja_ = b->lWersja;
            for (std::size_t i = 0; i < q.records(); ++i)
                if (q[i].sSymbol == "CIT-2") dodaj("CIT-2");
        } else if ((tryb_ == 1 || tryb_ == 2) && b) {
            const bool zalacznik = !b->sNadrzedna.empty();
            const std::string r = zalacznik ? b->sNadrzedna : b->sSymbol;
            if (tryb_ == 2 && zalacznik) w_.setTitle(host::tl("Wprowadź numer pola dekl. nadrzędnej"));
            for (std::size_t i = 0; i < q.records(); ++i) {
                if (!zalacznik && q[i].sNadrzedna == r) dodaj(q[i].sSymbol);
                if (zalacznik && q[i].sSymbol == r) dodaj(q[i].sSymbol);
            }
        } else if (tryb_ == 3) {
            for (std::size_t i = 0; i < q.records(); ++i)
                if (q[i].sNadrzedna.empty() && q[i].Ksiegowanie) dodaj(q[i].sSymbol);
        }
        std::sort(symbole_.begin(), symbole_.end());
        Long wybor = symbole_.empty() ? 0 : 1;
        for (std::size_t i = 0; i < symbole_.size(); ++i)
            if (symbole_[i] == host::CLIP(symbol_)) wybor = Long(i + 1);
        wybranySymbol_ = wybor ? symbole_[std::size_t(wybor - 1)] : std::string();
        w_.setFrom("?_Zalacznik", symbole_);
        w_.setSelection("?_Zalacznik", wybor);
    }

    // The versions of the chosen symbol; at opening the highest (unless chosen), after a change
    // of symbol the lowest.
    void wersje(bool otwarcie) {
        const auto& q = definicjeWatku();
        wersje_.clear();
        for (std::size_t i = 0; i < q.records(); ++i)
            if (q[i].sSymbol == wybranySymbol_)
                wersje_.push_back({q[i].lWersja, q[i].ID, q[i].lTypPodatku, q[i].NrPozIloscPodpoziomow});
        std::sort(wersje_.begin(), wersje_.end(), [](const auto& a, const auto& b) { return a.wersja < b.wersja; });
        if (!wersje_.empty()) {
            if (!otwarcie) wybranaWersja_ = wersje_.front().wersja;
            else if (wybranaWersja_ == 0) wybranaWersja_ = wersje_.back().wersja;
        }
        std::vector<std::string> teksty;
        Long wybor = 0;
        for (std::size_t i = 0; i < wersje_.size(); ++i) {
            teksty.push_back(std::to_string(wersje_[i].wersja));
            if (wersje_[i].wersja == wybranaWersja_) wybor = Long(i + 1);
        }
        w_.setFrom("?lNumerWersji", teksty);
        w_.setSelection("?lNumerWersji", wybor);
        pola();
    }

    void pola() {
        pola_.clear();
        std::vector<std::string> teksty;
        const WersjaDefinicji* v = nullptr;
        for (const auto& x : wersje_)
            if (x.wersja == wybranaWersja_) v = &x;
        if (tryb_ != 1 && v) {
            const bool jpk606 = v->typPodatku == 606;
            // Type and caption level are always read, so every mode sees what a field is.
            const std::string sql = std::string("SELECT DPE_ID, DPE_Nazwa, DPE_Numer, DPE_Typ, DPE_OpisNrPodpoziomu FROM "
                                                "HYK.DefPodElem WHERE DPE_DPNID=? AND ") +
                                    (jpk606 && tryb_ == 3 ? "DPE_Lp between 71 and 542" : "DPE_ID<>0") + " ORDER BY DPE_Lp";
            std::string ostatnia;
            // A failed read leaves the list empty: an accept then gives 0 and the caller writes nothing.
            host::db::runSqlParams(sql, {std::int64_t{v->id}}, [&](const std::vector<host::Value>& r) {
                PoleDefinicji p{{}, Long(host::valueInt(r[0])), host::valueText(r[1]), Long(host::valueInt(r[2])),
                                Byte(host::valueInt(r[3])), Byte(host::valueInt(r[4]))};
                const std::string nazwa = host::CLIP(p.nazwa);
                if (!nazwa.empty() && nazwa != ".") ostatnia = nazwa;
                if (jpk606) {
                    const Long m = p.id % 10;
                    if (!SilnikDeklaracjiClass::CzyTypZapisywany(p.typ) || (m != 1 && m != 3)) return;
                    p.cPole = std::to_string(SilnikDeklaracjiClass::PodajSkladnikNumeru(v->poziomy, p.lPole, p.opisNrPodpoziomu)) +
                              (m == 3 ? "-R" : "");
                    if (nazwa == "." && m == 3) p.nazwa = "RÓŻNICA - " + ostatnia;
                } else {
                    p.cPole = SilnikDeklaracjiClass::PodajNumerPozycji(v->poziomy, p.lPole);
                }
                pola_.push_back(p);
            });
        }
        Long wybor = 0;
        if (numer_ == 0 && !pola_.empty()) numer_ = pola_.front().lPole;
        // A drop list row is one text: number, id and name side by side.
        for (std::size_t i = 0; i < pola_.size(); ++i) {
            teksty.push_back(pola_[i].cPole + " (ID " + std::to_string(pola_[i].id) + ") " + host::CLIP(pola_[i].nazwa));
            if (!wybor && pola_[i].lPole == numer_) wybor = Long(i + 1);
        }
        if (wybor) pole_ = pola_[std::size_t(wybor - 1)].id;
        w_.setFrom("?PoleNumer:Drop", teksty);
        w_.setSelection("?PoleNumer:Drop", wybor);
    }

    void okresy() {
        const bool widoczne = tryb_ == 5 && wybranySymbol_ != "CIT-8(23)";
        for (auto c : {"?OkresDeklaracjiPrompt", "?lOkresMiesiac", "?lOkresRok"}) widoczne ? w_.unhide(c) : w_.hide(c);
    }

    host::ui::Window w_{oknoWybieraka()};
    Byte tryb_;
    Long dpn_;
    std::string& symbol_;
    Long& pole_;
    std::vector<std::string> symbole_;
    std::vector<WersjaDefinicji> wersje_;
    std::vector<PoleDefinicji> pola_;
    std::string wybranySymbol_;
    Short wybranaWersja_ = 0;
    Long numer_ = 0;
    Short miesiac_ = 0, rok_ = 0;
};

// ---- the field definition window ----------------------------------------------------------------

const host::ui::WindowDef& oknoDefinicjiPola() {
    namespace ui = host::ui;
    static const ui::WindowDef def{
        "Definicja pola", "ZdefiniujPole",
        {
            ui::button("?PrintButton_Zaslepka"), ui::button("?HelpButton", "Pomoc"),
            ui::sheet("?CurrentTab"),
                ui::tab("?Tab1", "Ogólne"),
                    ui::button("?WyrazenieCheck", "Wyrażenie"), ui::textBox("?sDefinicja"),
                    ui::check("?Filtr:bAtrybuty"), ui::button("?Filtr:Atrybuty:Button", "Warunki dekretów"),
                    ui::check("?Filtr:KwotyWmr", "Kwoty opisu analitycznego"),
                ui::end(),
            ui::end(),
            ui::button("?AcceptButton", "Zatwierdź"),
            ui::button("?Cancel", "Anuluj"),
        }};
    return def;
}

}  // namespace
}  // namespace definicje

Long WPROWADZPOLEDEKLARACJI(Byte tryb, Long definicjaId, std::string& symbol, Long& pole, Long& okres, Long& wersja) {
    try {
        definicje::Wybierak w(tryb, definicjaId, symbol, pole);
        return w.run(&okres, &wersja);
    } catch (const std::exception& e) {
        host::HYKERR(2861, "WprowadzPoleDeklaracji:", e.what());
        return 0;
    }
}
HOST_EXPORT(WPROWADZPOLEDEKLARACJI, "tryb", "definicjaId", "symbol=", "pole=0", "okres=0", "wersja=0")

Long PopupDefinicjiPola(std::string& wyrazenie, Long pojemnosc, Long definicjaId, Byte dopisz, Byte nigdyZawsze, Long x,
                        Long y) {
    using namespace definicje;
    host::VTProcedureManagerClass pm;
    pm.UstawInfoProcedury("PopupDefinicjiPola");
    if (!pm.Inicjalizacja()) return 0;
    WczytajSymboleDeklaracji(0);
    bool zalacznik = false, podokres = true;
    Short typPodatku = 0;
    const auto& q = definicjeWatku();
    for (std::size_t i = 0; i < q.records(); ++i)
        if (q[i].ID == definicjaId) {
            zalacznik = !q[i].sNadrzedna.empty();
            podokres = q[i].MaPodokres == 1;
            typPodatku = q[i].lTypPodatku;
        }
    host::Queue<QTZESTAWIENIA> zestawienia;
    const std::string menu =
        TekstMenuFormul(zalacznik, podokres, nigdyZawsze, host::POPUPFUNKCJIKSIEGOWEJ(), host::erp::POPUPZESTAWIENIA(zestawienia));
    Long m = host::POPUP(menu, x, y);
    if (m == 0) {
        pm.Zakonczenie();
        return 0;
    }
    if (nigdyZawsze) m -= 2;
    host::ODL().Dopisz("=======>>>>>>   retval= " + std::to_string(m));
    const Long c = podokres ? 1 : 0;
    std::string tekst;
    auto wybierz = [&](Byte tryb, std::string& s, Long& n, Long& p, Long& v) {
        s.clear(), n = 0, p = 0, v = 0;
        return WPROWADZPOLEDEKLARACJI(tryb, definicjaId, s, n, p, v) == 1;
    };
    std::string s;
    Long n = 0, p = 0, v = 0;
    if (m == -1) {
        // "Nigdy" writes the condition that never holds: an empty text would leave the old
        // formula standing, the opposite of what the user chose.
        tekst = "0";
    } else if (m == 0) {
        tekst = "1";
    } else if (m == 1 || m == c + 1) {
        if (wybierz(4, s, n, p, v)) tekst = (m == 1 ? "P" : "PP") + std::to_string(n);
    } else if (m == c + 2) {
        if (wybierz(2, s, n, p, v))
            tekst = zalacznik ? "PoleNadrzędnej(" + std::to_string(n) + ")"
                              : "PoleZałącznika('" + s + "'," + std::to_string(n) + ",'" + std::to_string(v) + "')";
    } else if (m == c + 3) {
        if (wybierz(1, s, n, p, v)) tekst = "IlośćZałączników('" + s + "','" + std::to_string(v) + "')";
    } else if (m == c + 4) {
        if (typPodatku == 301) {
            if (wybierz(5, s, n, p, v))
                tekst = "PolePoprzedniej('" + s + "'," + std::to_string(n) + "," + std::to_string(p) + "," + std::to_string(v) + ")";
        } else if (wybierz(4, s, n, p, v)) {
            tekst = "PolePoprzedniej('" + s + "'," + std::to_string(n) + ", ''," + std::to_string(v) + ")";
        }
    } else if (m >= c + 5 && m <= c + 31) {
        tekst = ZmienneFormul()[std::size_t(m - (c + 5))];
    } else if (m > c + 31) {
        const Long k = m - (c + 31);
        tekst = k <= 30 ? host::WYBIERZFUNKCJE(k) : host::erp::WYBIERZPOZYCJEZESTAWIENIA(zestawienia, k - 29);
    }
    if (!tekst.empty()) {
        std::string stary = host::CLIP(wyrazenie);
        stary.erase(0, stary.find_first_not_of(' '));
        wyrazenie = dopisz && !stary.empty() ? stary + "+" + tekst : tekst;
        if (pojemnosc > 1) wyrazenie = host::cut(wyrazenie, std::size_t(pojemnosc - 1));
    }
    pm.Zakonczenie();
    return 1;
}

Long ZdefiniujPole(Long definicjaId, Long poleId, Long numer, Long maksDlugosc, Byte& dfnKwotaWmr, Long& dfnId,
                   Byte definiowalne, std::string& wyrazenie) {
    using namespace definicje;
    namespace EVENT = host::EVENT;
    const Long zadanie = host::GLOBALREQUEST();
    host::GLOBALREQUEST() = 0;
    host::GLOBALRESPONSE() = 0;
    if (host::G_OTWARTEOKNOHYKERR) return 0;
    host::VTProcedureManagerClass pm;
    pm.UstawInfoProcedury("ZdefiniujPole");
    if (!pm.Inicjalizacja()) return 0;
    // The hooks around init, events and exit; the window hands no control registry to them.
    host::WindowHooks haki({.onInit = true, .events = true, .eventsAfterHandling = true, .onReturn = true, .onExit = true},
                           pm.PodajProceduraID());
    Long wynik = 0;
    const auto koniec = [&] {
        haki.Return();
        host::GLOBALRESPONSE() = wynik ? host::response::Completed : host::response::Cancelled;
        pm.Zakonczenie();
        haki.Exit();
        return wynik;
    };
    if (!haki.Start()) return koniec();
    try {
        // The whole formula is edited: a copy cut shorter would cut the formula on accept.
        std::string kopia = host::cut(wyrazenie, std::size_t(std::max<Long>(maksDlugosc - 1, 1)));
        std::string nazwa;
        Byte poziomy = 0;
        host::db::runSqlParams("SELECT e.DPE_Nazwa, n.DPN_NrPozIloscPodpoziomow FROM HYK.DefPodElem e JOIN HYK.DefPodNag n ON "
                               "n.DPN_ID = e.DPE_DPNID WHERE e.DPE_DPNID=? AND e.DPE_ID=?",
                               {std::int64_t{definicjaId}, std::int64_t{poleId}}, [&](const std::vector<host::Value>& r) {
                                   nazwa = host::CLIP(host::valueText(r[0]));
                                   poziomy = Byte(host::valueInt(r[1]));
                               });
        host::ui::Window w(oknoDefinicjiPola());
        // The field's number and name are the variable part of a translated title.
        w.setTitle(host::OTLUMACZ().TlumaczZmiennyTekst(
            "Definicja pola %1", SilnikDeklaracjiClass::PodajNumerPozycji(poziomy, numer) + " (" + nazwa + ")"));
        Byte warunki = dfnId != 0 ? 1 : 0;
        const Long znanyFiltr = dfnId;
        Long filtrWOknie = dfnId;
        bool zmienioneWarunki = false;
        w.use("?sDefinicja", host::ui::UseVar(kopia, int(std::max<Long>(maksDlugosc - 1, 1))));
        w.use("?Filtr:bAtrybuty", warunki);
        w.use("?Filtr:KwotyWmr", dfnKwotaWmr);
        w.alert(host::KEY::MouseRight, "?sDefinicja");
        if (!definiowalne) w.disable("?AcceptButton");
        auto stanWarunkow = [&] {
            warunki ? w.enable("?Filtr:Atrybuty:Button") : w.disable("?Filtr:Atrybuty:Button");
            warunki ? w.unhide("?Filtr:KwotyWmr") : w.hide("?Filtr:KwotyWmr");
        };
        stanWarunkow();
        // Its controls are known under their names like every window's; no control-id hook is
        // called, as the window's hook list has none.
        host::ZarejestrujKontrolkiOkna(w, haki, "ZdefiniujPole");
        // The contextual ribbon tab: print and help, and the edit actions.
        host::ToolbarRibbonClass wstega(w, {{"Wydruk", "~R_Drukuj.ico", "?PrintButton_Zaslepka"},
                                            {"Pomoc", "~R_Pomoc.ico", "?HelpButton"}});
        wstega.Init();
        wstega.BuildRibbon();
        // The window's own handling of one event.
        const auto obsluzZdarzenie = [&] {
            const Long ev = w.event(), f = w.field();
            if (ev == EVENT::AlertKey && f == w.id("?sDefinicja")) {
                PopupDefinicjiPola(kopia, maksDlugosc, definicjaId, 1, 0);
                return;
            }
            if (ev == EVENT::CloseWindow && zmienioneWarunki && w.current().key != -1) {
                host::STANDARDWARNING(102);
                w.cycle();
                return;
            }
            if (ev == EVENT::Completed) {
                // A formula that cannot be computed is refused here, not at every computation.
                if (const std::string blad = definicje::BladWyrazeniaPola(definicjaId, poleId, kopia); !blad.empty()) {
                    host::HYKERR(2861, blad);
                    w.cycle();
                    return;
                }
                wyrazenie = kopia;
                wynik = 1;
                w.post(EVENT::CloseWindow, 0, -1);
                return;
            }
            if (ev != EVENT::Accepted || w.acceptAllRunning()) return;
            if (f == w.id("?WyrazenieCheck")) {
                Long x = 0, y = 0;
                host::WSPOLRZEDNEPOPUP(f, x, y);
                PopupDefinicjiPola(kopia, maksDlugosc, definicjaId, 0, 0, x, y);
            } else if (f == w.id("?Filtr:Atrybuty:Button")) {
                Long id = dfnId;
                if (host::erp::STANYKONTFILTR(host::GID2NORM(host::NUM2GID(GidTypDeklaracji, host::currentCompany(),
                                                                           definicjaId, Short(poleId))),
                                              id) == host::response::Completed) {
                    dfnId = id;
                    filtrWOknie = id;
                    zmienioneWarunki = true;
                }
            } else if (f == w.id("?Filtr:bAtrybuty")) {
                if (!warunki) dfnId = 0;
                stanWarunkow();
            } else if (f == w.id("?AcceptButton")) {
                const Long filtr = filtrWOknie ? filtrWOknie : znanyFiltr;
                if (zadanie == host::request::Change && filtr != 0 && dfnId == 0 &&
                    host::erp::STANYKONTFILTRKASUJ(filtr) != 0)
                    return;
                w.selectAll();
            } else if (f == w.id("?Cancel")) {
                w.post(EVENT::CloseWindow);
            } else if (f == w.id("?HelpButton")) {
                host::ui::recordAction("POKAZPOMOC ZdefiniujPole");
            }
        };
        w.open();
        host::RunEventLoop(w, haki, obsluzZdarzenie);
        haki.Return();
        wstega.RemoveRibbonTab();
        w.close();
    } catch (const std::exception& e) {
        host::HYKERR(2861, "ZdefiniujPole:", e.what());
        wynik = 0;
    }
    return koniec();
}

HOST_EXPORT(ZdefiniujPole, "definicjaId", "poleId", "numer", "maksDlugosc", "dfnKwotaWmr=0", "dfnId=0", "definiowalne=1",
            "wyrazenie=")
