// The register of user-defined declarations: one window in three variants, general declarations
// (`PONLISTA`), statistical reports (`PONLISTAGUS`, or `PONLISTA` with mode 1) and JPK files
// (`PONLISTAJPK`). One definition symbol and version, optionally one year and month, a page of
// PodNag rows at a time; new declarations in the chosen version, the editor for change and
// delete, and the XML export, sending and receipt of other parts, called by name.
#include "engine/declarations/PonLista.h"

#include <fmt/format.h>

#include <exception>

#include "engine/SilnikDeklaracji/Symbole.h"
#include "engine/declarations/PonEdycja.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/services.h"
#include "host/svc/system_log.h"
#include "host/ui/driver.h"
#include "host/ui/menu.h"
#include "engine/vatlist/UnikalnaNazwaPliku.h"
#include "host/ui/paged_list.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

using namespace host;
using host::db::buf;

namespace deklaracje {

std::string FiltrListy(Long filtrRok, Short rok, Long filtrMiesiac, Short miesiac, const std::string& symbol,
                       Short wersja, Short typPodatku) {
    std::string f = "(";
    if (filtrRok) {
        f += "PON_Rok=" + std::to_string(rok) + " and ";
        if (filtrMiesiac) f += fmt::format("(PON_Miesiac={} OR PON_Miesiac=0) and ", miesiac);
    }
    if (typPodatku) f += "DPN_TypPodatku=" + std::to_string(typPodatku) + " and ";
    else f += "DPN_Symbol=" + VTQUOTE(symbol) + " and ";
    f += "PON_GIDTyp=" + std::to_string(GidTypDeklaracji) + " and PON_Wersja= " + std::to_string(wersja) + ")";
    return f;
}

std::string FiltrListyJPK(Short typPodatku, const std::string& wersja, Long filtrRok, Short rok, Long filtrMiesiac,
                          Short miesiac, Byte kwartalna, Long parametr) {
    std::string w;
    if (typPodatku != 0) {
        if (!trim(wersja).empty()) w += " and PON_Wersja= " + trim(wersja);
        if ((typPodatku == 602 || typPodatku == 606) && filtrRok) {
            w += " and PON_Rok=" + std::to_string(rok);
            if (filtrMiesiac) w += fmt::format(" and (PON_Miesiac={} OR PON_Miesiac=0)", miesiac);
        }
        if (typPodatku == 606) w += kwartalna ? " and PON_ParamL1=1" : " and PON_ParamL1=0";
        if ((typPodatku == 605 || typPodatku == 604) && parametr > 0) w += " and PON_ParamL1= " + std::to_string(parametr);
    } else {
        w = " and PON_TypPodatku between 601 and 606";
    }
    return "(PON_GIDTyp=" + std::to_string(GidTypDeklaracji) +
           (typPodatku ? " and DPN_TypPodatku=" + std::to_string(typPodatku) : std::string()) + w + ")";
}

namespace {

constexpr Long ProceduraListy = 8637;

// A row of the JPK list's kind list: "<wszystkie>", a kind, or JPK_V7 by variant.
struct RodzajJPK {
    std::string napis;
    Short typ = 0;
    Byte kwartalna = 0;
};

struct WierszListyDeklaracji {
    std::string Numer;
    Long Od = 0, Do = 0, DataObliczenia = 0;
    std::string Status;
    Short Wersja = 0;
    Long GIDNumer = 0;
    std::string Position;
    static const Layout<WierszListyDeklaracji>& layout() {
        using W = WierszListyDeklaracji;
        static const Layout<W> l{{fld("Numer", &W::Numer, 40), fld("Od", &W::Od), fld("Do", &W::Do),
                                  fld("DataObliczenia", &W::DataObliczenia), fld("Status", &W::Status, 20),
                                  fld("Wersja", &W::Wersja), fld("GIDNumer", &W::GIDNumer),
                                  fld("Position", &W::Position, 2048)}};
        return l;
    }
};

const char* const FormatListy = "84L(2)|M~Numer~@s40@48C|M~od~@D17B@56C|M~do~@D17B@56C|M~Data obliczenia~@D17B@"
                                "74L(2)|M~Status~@s20@12L(2)|M~Wersja~@n4@";

const ui::WindowDef& definicjaOkna() {
    static const ui::WindowDef def{
        "Deklaracje podatkowe", "PonLista",
        {
            ui::toolbar("?TOOLBAR1"),
            ui::button("?ExportToExcel", "Eksport do arkusza kalkulacyjnego"),
            ui::button("?DekretWynikowy:Button", "Dekret wynikowy"),
            ui::end(),
            ui::sheet("?CurrentTab"),
            ui::tab("?ChronologicznieTab", "Chronologicznie"),
            ui::end(),
            ui::end(),
            ui::listBox("?List", FormatListy).imm(),
            ui::prompt("?Prompt3", "Typ:"),
            ui::dropList("?sSymbol"),
            ui::prompt("?PROMPTWersja", "Wersja:"),
            ui::dropList("?sWersja"),
            ui::group("?GroupListaZa", ""),
            ui::prompt("?PromptListaZa", "Lista za:"),
            ui::check("?lFiltrMiesiac"),
            ui::spin("?lMiesiac", "@n02").range(1, 12),
            ui::check("?lFiltrRok"),
            ui::spin("?lRok", "@n04").range(1900, 2100),
            ui::end(),
            ui::button("?ButtonExportToXML", "Eksportuj deklaracje").hide(),
            ui::button("?ButtonSendToMF", "Wyślij do MF").hide(),
            ui::button("?ButtonGetUPO", "Pobierz UPO").hide(),
            ui::button("?PopupButton", "Nowy").tip("Rozwija menu dostępnych opcji"),
            ui::button("?Change", "Karta"),
            ui::button("?Delete", "Usuń"),
            ui::button("?Select", "Wybierz").hide(),
            ui::button("?Cancel", "Anuluj"),
        }};
    return def;
}

class OknoListy {
public:
    OknoListy(Byte tryb, bool jpk)
        : tryb_(tryb), jpk_(jpk),
          lista_(zapytanie_, strona_, &WierszListyDeklaracji::Position,
                 [this](const std::vector<Value>& v, WierszListyDeklaracji& r) { return zbudujWiersz(v, r); }) {}

    void run() {
        zadanieListy_ = GLOBALREQUEST();
        GLOBALREQUEST() = 0;
        GLOBALRESPONSE() = 0;
        lFiltrMiesiac_ = std::atol(GETCONFIGW(std::string(ui::ApplicationKey), "DeklLista", "lFiltrMiesiac", "1").c_str());
        lFiltrRok_ = 1;
        WczytajSymboleDeklaracji(jpk_ ? 3 : gus() ? 2 : 1);
        if (jpk_) {
            rodzaje_.push_back(RodzajJPK{"<wszystkie>", 0, 0});
            for (const auto& d : definicjeWatku()) {
                if (!d.sNadrzedna.empty()) continue;
                bool jest = false;
                for (const auto& r : rodzaje_) jest = jest || r.typ == d.lTypPodatku;
                if (jest) continue;
                if (d.lTypPodatku == 606) {
                    rodzaje_.push_back(RodzajJPK{d.sSymbol + "(M)", 606, 0});
                    rodzaje_.push_back(RodzajJPK{d.sSymbol + "(K)", 606, 1});
                } else {
                    rodzaje_.push_back(RodzajJPK{d.sSymbol, d.lTypPodatku, 0});
                }
            }
            std::stable_sort(rodzaje_.begin(), rodzaje_.end(),
                             [](const RodzajJPK& a, const RodzajJPK& b) { return a.napis < b.napis; });
            for (const auto& r : rodzaje_) symbole_.push_back(r.napis);
        }
        for (const auto& d : definicjeWatku()) {
            if (jpk_) break;
            if (!d.sNadrzedna.empty() || d.sSymbol.rfind("PIT-", 0) == 0) continue;
            if (!jpk_ && d.sSymbol.find("JPK") != std::string::npos) continue;
            std::string nazwa = nazwaSymbolu(d);
            if (std::find(symbole_.begin(), symbole_.end(), nazwa) == symbole_.end()) symbole_.push_back(nazwa);
        }
        if (!symbole_.empty()) sSymbol_ = symbole_.back();
        if (G_OTWARTEOKNOHYKERR) return;
        pm_.UstawInfoProcedury(jpk_ ? "PonListaJPK" : "PonLista");
        pm_.PROCEDURAID = ProceduraListy;
        if (!db::checkOpenAll({"DefPodNag", "PodElem", "PodNag"}) || !pm_.Inicjalizacja()) return zamknij();
        haki_ = true;
        if (!CALLBACKONINIT(ProceduraListy)) return zamknij();
        if (jpk_ && !Grupa_konfiguracji().FunkcjeJPK) {
            HYKERR(2862, "Operator nie posiada uprawnień do wybranej funkcjonalności.");
            return zamknij();
        }
        otworz();
        while (w_.next()) obsluz();
        zamknij();
    }

private:
    bool gus() const { return tryb_ == 1; }

    // JPK_V7 files are listed by variant: "JPK_V7(M)" and "JPK_V7(K)".
    std::string nazwaSymbolu(const QTDEFINICJE& d) const { return d.sSymbol; }

    void otworz() {
        w_.setTitle(jpk_ ? "Pliki JPK" : gus() ? "Sprawozdania GUS" : "Deklaracje podatkowe");
        w_.setName(jpk_ ? "PonListaJPK" : "PonLista");
        wm_.WINDOW = &w_;
        wm_.SPROCEDURENAME = "PonLista";
        wm_.OPROCEDUREMGR = &pm_;
        w_.use("?lFiltrRok", lFiltrRok_);
        w_.use("?lFiltrMiesiac", lFiltrMiesiac_);
        w_.use("?lRok", lRok_);
        w_.use("?lMiesiac", lMiesiac_);
        w_.use("?sSymbol", ui::UseVar(sSymbol_, 20));
        w_.use("?sWersja", ui::UseVar(sWersja_, 20));
        w_.bindList("?List", strona_);
        w_.setFrom("?sSymbol", symbole_);
        w_.setSelection("?sSymbol", Long(symbole_.size()));
        w_.addMenuSource(w_.id("?PopupButton"), [this] { return ui::Menu::parse(menuNowej()); });
        wm_.Init();
        if (auto l = w_.find("?List")) lista_.setPageSize(std::size_t(std::max<Long>(1, l->items)));
        zapytanie_.from("hyk.PodNag", "A");
        zapytanie_.join("hyk.DefPodNag", "D", "D.DPN_ID = A.PON_DPNID");
        zapytanie_.select("A.PON_GIDNumer, A.PON_Numer, A.PON_Rok, A.PON_Miesiac, A.PON_Kwartal, A.PON_DataOd, "
                          "A.PON_DataDo, A.PON_DataObliczenia, A.PON_Status, A.PON_Wersja, A.PON_TypPodatku, "
                          "D.DPN_Symbol, A.PON_ParamL1");
        if (gus()) {
            w_.hide("?DekretWynikowy:Button");
        }
        ustawOkres();
        ustawWersje();
        ustawFiltrOkresu();
        (zadanieListy_ == request::Select) ? w_.unhide("?Select") : w_.hide("?Select");
        w_.open();
        przeladuj();
    }

    void zamknij() {
        if (haki_) CALLBACKONRETURN(ProceduraListy);
        if (w_.isOpen()) wm_.FinishWindow(true);
        pm_.Zakonczenie();
        PUTCONFIGW(std::string(ui::ApplicationKey), "DeklLista", "lFiltrMiesiac", std::to_string(lFiltrMiesiac_));
        GLOBALRESPONSE() = odpowiedz_;
        if (haki_) CALLBACKONEXIT(ProceduraListy);
    }

    const RodzajJPK* rodzaj() const {
        for (const auto& r : rodzaje_)
            if (r.napis == trim(sSymbol_)) return &r;
        return nullptr;
    }

    const QTDEFINICJE* definicjaSymbolu() const {
        const QTDEFINICJE* w = nullptr;
        const RodzajJPK* r = rodzaj();
        for (const auto& d : definicjeWatku())
            if (r ? r->typ != 0 && d.lTypPodatku == r->typ : d.sSymbol == trim(sSymbol_) && d.sNadrzedna.empty()) w = &d;
        return w;
    }

    void ustawOkres() {
        const Long dzis = TODAY();
        const QTDEFINICJE* d = definicjaSymbolu();
        const bool kwartal = d && d->KoniecOkresu == 4;
        lRok_ = Short(YEAR(dzis));
        lMiesiac_ = kwartal ? Short((MONTH(dzis) + 2) / 3) : Short(MONTH(dzis));
        w_.setRange("?lMiesiac", 1, kwartal ? 4 : 12);
    }

    void ustawWersje() {
        wersje_.clear();
        std::vector<std::string> teksty;
        const RodzajJPK* r = rodzaj();
        for (const auto& d : definicjeWatku())
            if (r ? r->typ != 0 && d.lTypPodatku == r->typ : d.sSymbol == trim(sSymbol_) && d.sNadrzedna.empty()) {
                wersje_.push_back(d);
                teksty.push_back(std::to_string(d.lWersja));
            }
        w_.setFrom("?sWersja", teksty);
        sWersja_ = teksty.empty() ? std::string() : teksty.back();
        w_.setSelection("?sWersja", Long(teksty.size()));
        const bool xml = trim(sSymbol_) != "CIT-2";
        for (const char* c : {"?ButtonExportToXML", "?ButtonSendToMF", "?ButtonGetUPO"}) xml ? w_.unhide(c) : w_.hide(c);
    }

    void ustawFiltrOkresu() {
        if (lFiltrRok_) {
            w_.enable("?lFiltrMiesiac");
            w_.enable("?lRok");
            lFiltrMiesiac_ ? w_.enable("?lMiesiac") : w_.disable("?lMiesiac");
        } else {
            lFiltrMiesiac_ = 0;
            for (const char* c : {"?lFiltrMiesiac", "?lMiesiac", "?lRok"}) w_.disable(c);
        }
    }

    // The new-declaration menu: the chosen version only.
    std::string menuNowej() const {
        std::string m;
        const Short wersja = Short(std::atoi(sWersja_.c_str()));
        for (const auto& d : wersje_) {
            if (d.lWersja != wersja) continue;
            std::string tekst = gus() ? fmt::format("{}  ({})", trim(sSymbol_), d.lWersja)
                                      : fmt::format("wersja {}\t({} - {})", d.lWersja, FORMAT(d.lDataOd, "@d17b"),
                                                    FORMAT(d.lDataDo, "@d17b"));
            m += (m.empty() ? "" : "|") + tekst;
        }
        return m;
    }

    void przeladuj() {
        const Short wersja = Short(std::atoi(sWersja_.c_str()));
        const RodzajJPK* r = rodzaj();
        const std::string f = jpk_ ? FiltrListyJPK(r ? r->typ : 0, r && r->typ ? sWersja_ : std::string(), lFiltrRok_,
                                                   lRok_, lFiltrMiesiac_, lMiesiac_, r ? r->kwartalna : 0, 0)
                                   : FiltrListy(lFiltrRok_, lRok_, lFiltrMiesiac_, lMiesiac_, trim(sSymbol_), wersja, 0);
        if (!zapytanie_.setOrder("A.PON_Rok,A.PON_Miesiac,A.PON_Numer,A.PON_GIDNumer") || !zapytanie_.setFilterText(f) ||
            zapytanie_.open() != 0)
            STANDARDWARNING(36, "PodNag");
        int rc = lista_.top();
        if (rc != 0 && rc != ErrNoRecords) HYKERR(120, "PodNag", "Lista", "Next/Previous");
        w_.setSelection("?List", Long(lista_.selected()));
        dostepnosc();
    }

    void dostepnosc() {
        const bool wiersze = !strona_.empty();
        for (const char* c : {"?Change", "?Delete", "?ButtonExportToXML", "?ButtonSendToMF", "?ButtonGetUPO"})
            wiersze ? w_.enable(c) : w_.disable(c);
        if (zadanieListy_ == request::Select) w_.disable("?Delete");
        wersje_.empty() ? w_.disable("?PopupButton") : w_.enable("?PopupButton");
    }

    bool zbudujWiersz(const std::vector<Value>& v, WierszListyDeklaracji& r) {
        PodNag n;
        n.GIDTyp = GidTypDeklaracji;
        n.GIDNumer = Long(valueInt(v[0]));
        n.Numer = Long(valueInt(v[1]));
        n.Rok = Short(valueInt(v[2]));
        n.Miesiac = Short(valueInt(v[3]));
        n.Kwartal = Short(valueInt(v[4]));
        n.DataOd = Long(valueInt(v[5]));
        n.DataDo = Long(valueInt(v[6]));
        n.Status = Byte(valueInt(v[8]));
        n.Wersja = Short(valueInt(v[9]));
        n.TypPodatku = Short(valueInt(v[10]));
        const std::string symbol = valueText(v[11]);
        r.GIDNumer = n.GIDNumer;
        r.Numer = numerDeklaracji(n, symbol);
        r.DataObliczenia = Long(valueInt(v[7]));
        r.Status = NazwaStatusu(n.Status);
        r.Wersja = n.Wersja;
        if (n.TypPodatku >= 601 && n.TypPodatku <= 605) {
            r.Od = n.DataOd, r.Do = n.DataDo;
        } else if (n.Kwartal == 1) {
            r.Od = firstDayOfQuarter(n.Rok, std::clamp<int>(n.Miesiac, 1, 4));
            r.Do = lastDayOfQuarter(n.Rok, std::clamp<int>(n.Miesiac, 1, 4));
        } else if (n.Miesiac >= 1 && n.Miesiac <= 12) {
            r.Od = firstDayOfMonth(n.Rok, n.Miesiac);
            r.Do = lastDayOfMonth(n.Rok, n.Miesiac);
        } else {
            r.Od = dayNumber(n.Rok, 1, 1), r.Do = dayNumber(n.Rok, 12, 31);
        }
        return true;
    }

    static std::string numerDeklaracji(const PodNag& n, const std::string& symbol) {
        if (n.TypPodatku >= 501 && n.TypPodatku <= 503) return fmt::format("{}/{}/{}", symbol, n.Numer, n.Rok);
        if (n.Kwartal == 1) return fmt::format("{}/{}/K{}/{}", symbol, n.Numer, n.Miesiac, n.Rok);
        if (n.Miesiac == 0) return fmt::format("{}/{}/{}", symbol, n.Numer, n.Rok);
        return fmt::format("{}/{}/{:02}/{}", symbol, n.Numer, n.Miesiac, n.Rok);
    }

    bool biezacy() {
        if (strona_.empty()) return false;
        lista_.select(std::size_t(std::max<Long>(1, w_.selection("?List"))));
        const auto& r = strona_[lista_.selected() - 1];
        db::CLEAR<PodNag>();
        buf<PodNag>().GIDTyp = GidTypDeklaracji;
        buf<PodNag>().GIDNumer = r.GIDNumer;
        return db::GET<PodNag>() == 0;
    }

    bool edytuj(Long zadanie) {
        GLOBALREQUEST() = zadanieListy_ == request::View ? request::View : zadanie;
        GLOBALRESPONSE() = 0;
        if (exportHas<Edytor>(EdytorNazwa)) bind<Edytor>(EdytorNazwa)();
        else HYKERR(8090, "edycja deklaracji", EdytorNazwa);
        const bool ok = GLOBALRESPONSE() == response::Completed;
        GLOBALREQUEST() = 0;
        GLOBALRESPONSE() = 0;
        przeladuj();
        w_.select("?List");
        return ok;
    }

    void nowa() {
        const Long wybor = POPUP(menuNowej());
        if (wybor < 1) return;
        const Short wersja = Short(std::atoi(sWersja_.c_str()));
        const QTDEFINICJE* d = nullptr;
        Long n = 0;
        for (const auto& x : wersje_)
            if (x.lWersja == wersja && ++n == wybor) d = &x;
        if (!d) return;
        DefinicjaNowejDeklaracji() = d->ID;
        KontekstGlownaDeklaracji() = 0;
        const Long k = KEYCODE();
        const bool kopia = !strona_.empty() && (k == (KEY::Insert | KEY::Ctrl) || k == (KEY::MouseLeft | KEY::Ctrl)) &&
                           biezacy();
        PodNag& p = buf<PodNag>();
        if (!kopia) db::CLEAR<PodNag>();
        p.TStamp = 0, p.Dziennik.clear(), p.Zaksiegowano = 0, p.DataObliczenia = 0, p.DataNaDzien = 0;
        p.DataKsiegowania = 0, p.GIDNumer = 0, p.Status = 0, p.URL.clear();
        if (!kopia) {
            p.Rok = lRok_;
            p.Miesiac = lMiesiac_;
            p.GIDTyp = GidTypDeklaracji;
        }
        // A JPK file is never a copy of another; a JPK_V7 takes the variant of its row.
        if (jpk_) {
            if (kopia) db::CLEAR<PodNag>(), p.Rok = lRok_, p.Miesiac = lMiesiac_, p.GIDTyp = GidTypDeklaracji;
            if (const RodzajJPK* r = rodzaj(); r && r->typ == 606) p.ParamL1 = r->kwartalna;
        }
        edytuj(request::Insert);
    }

    // XML export, sending and receipt belong to other parts; one not there yet is reported.
    void eksport(const char* przycisk) {
        if (!biezacy()) return;
        const PodNag n = buf<PodNag>();
        auto wywolaj = [&](const char* nazwa, const char* opis, auto sygnatura, auto&&... argumenty) {
            using Sig = std::remove_pointer_t<decltype(sygnatura)>;
            if (exportHas<Sig>(nazwa)) bind<Sig>(nazwa)(argumenty...);
            else HYKERR(8090, opis, nazwa);
        };
        if (std::string_view(przycisk) == "?ButtonExportToXML" && jpk_) {
            eksportJPK(n);
        } else if (std::string_view(przycisk) == "?ButtonExportToXML") {
            if (n.TypPodatku == 301 && n.Wersja < 24)
                wywolaj("EKSPORTXMLCIT", "eksport XML CIT",
                        static_cast<std::string (*)(Long, Byte, Long*, host::SystemLogClass*)>(nullptr), n.GIDNumer,
                        Byte(0), static_cast<Long*>(nullptr), static_cast<host::SystemLogClass*>(nullptr));
            else
                wywolaj("PONGeneracjaXML", "eksport XML deklaracji", static_cast<void (*)(Long, Byte, Byte)>(nullptr),
                        n.GIDNumer, Byte(1), Byte(0));
        } else if (std::string_view(przycisk) == "?ButtonSendToMF") {
            wywolaj("Wysylanie_eDeklaracji", "wysyłanie e-deklaracji", static_cast<void (*)(Long)>(nullptr), n.GIDNumer);
        } else {
            Long ref = 0;
            {
                db::BufferGuard<PodElem> g;
                db::runSqlParams("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer=? AND POE_GIDLp=801",
                                 {std::int64_t{n.GIDNumer}}, [&](const std::vector<Value>& r) { ref = Long(valueInt(r[0])); });
            }
            if (!ref) {
                HYKERR(2861, "Błąd pobierania RefID z PodElem");
                return;
            }
            wywolaj("POBIERZUPO", "pobieranie UPO", static_cast<void (*)(Long)>(nullptr), n.GIDNumer);
        }
        przeladuj();
    }

    // The JPK file of the selected declaration: a proposed unique name in its folder, the file
    // dialog, the writer; the path is stored only when the writer answered 0.
    void eksportJPK(const PodNag& n) {
        std::string plik = ::UnikalnaNazwaPliku(1, NazwaPlikuJPK(n, FolderPlikuJPK(n)));
        if (!HYKFILEDIALOG(0, "Plik eksportu", plik, {{"Pliki xml(*.xml)", "*.xml"}}, "*.xml", 0)) return;
        using Generacja = Long(Long, Byte, std::string);
        if (!exportHas<Generacja>("JPKGeneracjaXML")) {
            HYKERR(8090, "eksport pliku JPK", "JPKGeneracjaXML");
            return;
        }
        if (bind<Generacja>("JPKGeneracjaXML")(n.GIDNumer, 0, plik) != 0) {
            HYKERR(2861, "Eksport pliku JPK nie powiódł się: " + plik);
            return;
        }
        db::runSqlParams("UPDATE HYK.PodNag SET PON_URL=? WHERE PON_GIDTyp=? AND PON_GIDNumer=?",
                         {Value(plik), std::int64_t{n.GIDTyp}, std::int64_t{n.GIDNumer}});
    }

    void obsluz() {
        const Long ev = w_.event(), f = w_.field();
        if (wm_.OfferEvent(ProceduraListy)) {
            w_.cycle();
            return;
        }
        auto jest = [&](const char* l) { return f != 0 && f == w_.id(l); };
        if (ev == EVENT::NewSelection && jest("?List")) {
            biezacy();
            return;
        }
        if (ev == EVENT::NewSelection && (jest("?lRok") || jest("?lMiesiac"))) return przeladuj();
        if (ev != EVENT::Accepted) return;
        if (jest("?sSymbol")) {
            ustawOkres();
            ustawWersje();
            przeladuj();
        } else if (jest("?sWersja") || jest("?lRok") || jest("?lMiesiac")) {
            przeladuj();
        } else if (jest("?lFiltrRok") || jest("?lFiltrMiesiac")) {
            ustawFiltrOkresu();
            przeladuj();
        } else if (jest("?PopupButton")) {
            nowa();
        } else if (jest("?Change")) {
            if (biezacy()) edytuj(request::Change);
        } else if (jest("?Delete")) {
            if (biezacy()) edytuj(request::Delete);
        } else if (jest("?ButtonExportToXML") || jest("?ButtonSendToMF") || jest("?ButtonGetUPO")) {
            eksport(jest("?ButtonExportToXML") ? "?ButtonExportToXML" : jest("?ButtonSendToMF") ? "?ButtonSendToMF"
                                                                                                : "?ButtonGetUPO");
        } else if (jest("?Select")) {
            if (biezacy()) odpowiedz_ = response::Completed;
            w_.post(EVENT::CloseWindow);
        } else if (jest("?Cancel")) {
            w_.post(EVENT::CloseWindow);
        }
    }

    Byte tryb_;
    bool jpk_;
    Long zadanieListy_ = 0, odpowiedz_ = response::Cancelled;
    bool haki_ = false;
    Long lFiltrRok_ = 1, lFiltrMiesiac_ = 1;
    Short lRok_ = 0, lMiesiac_ = 0;
    std::string sSymbol_, sWersja_;
    std::vector<std::string> symbole_;
    std::vector<QTDEFINICJE> wersje_;
    std::vector<RodzajJPK> rodzaje_;
    ui::Window w_{definicjaOkna()};
    HYKWindowManagerClass wm_;
    VTProcedureManagerClass pm_;
    ui::PagedQuery zapytanie_;
    Queue<WierszListyDeklaracji> strona_;
    ui::PagedList<WierszListyDeklaracji> lista_;
};

void uruchom(Byte tryb, bool jpk) {
    try {
        OknoListy l(tryb, jpk);
        l.run();
    } catch (const std::exception& e) {
        HYKERR(2861, "PonLista:", e.what());
    }
}

}  // namespace
}  // namespace deklaracje

void PONLISTA(Byte tryb) { deklaracje::uruchom(tryb, false); }
HOST_EXPORT(PONLISTA, "tryb=0")

void PONLISTAGUS() {
    host::VTProcedureManagerClass pm;
    pm.UstawInfoProcedury("PonListaGUS");
    if (!pm.Inicjalizacja()) return;
    PONLISTA(1);
    pm.Zakonczenie();
}
HOST_EXPORT(PONLISTAGUS)

void PONLISTAJPK(Byte tryb) { deklaracje::uruchom(tryb, true); }
HOST_EXPORT(PONLISTAJPK, "tryb=0")
