#include "forms/payroll/ImportDeklDTS.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "forms/payroll/ImportujDeklDTS.h"
#include "host/db/record.h"
#include "host/db/schema/payroll.h"
#include "host/db/sql.h"
#include "host/db/view.h"
#include "host/erp/payroll_transfer.h"
#include "host/rt/exports.h"
#include "host/rt/layout.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/callbacks.h"
#include "host/svc/services.h"
#include "host/ui/row_colours.h"
#include "host/ui/extension_hooks.h"
#include "host/ui/list_marks.h"
#include "host/ui/list_menu.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace payroll {

std::string identyfikatorDts(Long identyfikator) {
    if (identyfikator == 0) return {};
    const std::string s = fmt::format("{:08}", identyfikator);
    return s.substr(0, 2) + "/" + s.substr(2, 2) + "/" + s.substr(4);
}

std::string parametrZestawu(Long zestaw, const char* nazwa) {
    std::string v;
    host::db::runSqlParams("SELECT DZM_WartoscParametru FROM hyk.DTSZmienne WHERE DZM_NazwaParametru = ? AND "
                           "DZM_DZEID= ?",
                           {std::string(nazwa), std::int64_t{zestaw}},
                           [&](const std::vector<host::Value>& r) { v = host::valueText(r[0]); });
    return host::CLIP(v);
}

bool przeniesZestaw(Long zestaw) {
    const host::erp::SzyfrowanieDTSClass szyfr;
    // A stored password that does not decipher is an empty one (the staging's log-on then fails);
    // why it did not is shown first, as the cipher's error.
    std::string haslo, bladHasla;
    auto odszyfruj = [&](const std::string& zapisane) {
        bladHasla.clear();
        if (!szyfr.OdszyfrujDTS(zapisane, haslo) && !host::CLIP(zapisane).empty()) bladHasla = szyfr.blad();
    };
    odszyfruj(parametrZestawu(zestaw, "SourcePWD"));
    const std::string zrodlo = parametrZestawu(zestaw, "SourceName");
    std::string login;
    if (std::atol(parametrZestawu(zestaw, "SourceUseTrustedConn").c_str()) != 0) {
        // The configuration keeps the transfer password enciphered, as the sets keep theirs.
        const auto& g = host::Grupa_konfiguracji();
        login = g.LoginTransferu;
        odszyfruj(g.HasloTransferu);
    } else {
        login = parametrZestawu(zestaw, "SourceUID");
        haslo = host::CLIP(haslo);
    }
    if (!bladHasla.empty()) host::HYKERR(1002, "SzyfrowanieDTSClass.OdszyfrujDTS", bladHasla);
    host::erp::AKTUALIZUJLINKSERVERS(zrodlo + "_Place", zrodlo, login, haslo);
    if (host::db::EXECSQL(host::CLIP("EXEC HYK.ImportListPlacLumeno " + std::to_string(zestaw) + ", 2")) == 0) return true;
    host::HYKERR(1002, "HYK.ImportListPlacLumeno", "Błąd skryptu SQL: " + host::CLIP(host::db::POBIERZBLADADO()));
    return false;
}

namespace {

using host::ui::Window;
namespace EVENT = host::EVENT;

constexpr const char* NazwaImportu = "ImportDeklDTS";

// One staged declaration of the list: the mark (with its icon), the description and the
// identifier, each with its colours; the DDN_Id.
struct WierszDts {
    Long ZAZNACZONY = 0;
    Long ZazNormalFG = -1, ZazNormalBG = -1, ZazSelectedFG = -1, ZazSelectedBG = -1;
    Long Ikona = host::ui::MarkIconOff;
    std::string SDEKLARACJA;
    Long DeklNormalFG = -1, DeklNormalBG = -1, DeklSelectedFG = -1, DeklSelectedBG = -1;
    std::string SIDENTYFIKATOR;
    Long IdNormalFG = -1, IdNormalBG = -1, IdSelectedFG = -1, IdSelectedBG = -1;
    std::string IDENTYFIKATOR;
    static const host::Layout<WierszDts>& layout() {
        using W = WierszDts;
        using host::fld;
        static const host::Layout<W> l{{
            fld("ZAZNACZONY", &W::ZAZNACZONY), fld("ZAZNACZONY:NormalFG", &W::ZazNormalFG),
            fld("ZAZNACZONY:NormalBG", &W::ZazNormalBG), fld("ZAZNACZONY:SelectedFG", &W::ZazSelectedFG),
            fld("ZAZNACZONY:SelectedBG", &W::ZazSelectedBG), fld("ZAZNACZONY:Icon", &W::Ikona),
            fld("SDEKLARACJA", &W::SDEKLARACJA, 40), fld("SDEKLARACJA:NormalFG", &W::DeklNormalFG),
            fld("SDEKLARACJA:NormalBG", &W::DeklNormalBG), fld("SDEKLARACJA:SelectedFG", &W::DeklSelectedFG),
            fld("SDEKLARACJA:SelectedBG", &W::DeklSelectedBG), fld("SIDENTYFIKATOR", &W::SIDENTYFIKATOR, 40),
            fld("SIDENTYFIKATOR:NormalFG", &W::IdNormalFG), fld("SIDENTYFIKATOR:NormalBG", &W::IdNormalBG),
            fld("SIDENTYFIKATOR:SelectedFG", &W::IdSelectedFG), fld("SIDENTYFIKATOR:SelectedBG", &W::IdSelectedBG),
            fld("IDENTYFIKATOR", &W::IDENTYFIKATOR, 512)}};
        return l;
    }
};

struct Zestaw {
    std::string nazwa, aplikacja;
    Long id = 0;
};

const host::ui::WindowDef& definicjaOknaImportu() {
    namespace ui = host::ui;
    static const ui::WindowDef def{
        "Import deklaracji z ZA VU", NazwaImportu,
        {
            ui::toolbar("?TOOLBAR1"),                                                   // 1
                ui::button("?PrintButton_Zaslepka", "").icon("R_Drukuj.ico"),                                // 2
            ui::end(),
            ui::sheet("?CurrentTab"),                                                   // 3
                ui::tab("?TabOgolne", "Ogólne"),                                        // 4
                    ui::button("?ButtonWykonaj", "").icon("policz20.ICO").tip("Ponowne przeniesienie nie zaimportowanych danych"),  // 5
                    ui::prompt("?PromptZestaw", "Zestaw parametrów:"),                  // 6
                    ui::dropList("?sZestaw").tip("Ponowne przeniesienie nie zaimportowanych danych"),  // 7
                    ui::listBox("?BrowseQueue", "13R(1)I@n-14@*87L(1)|M~Deklaracja~@s40@*160L(1)|M~Identyfikator~@s40@*")
                        .tip("Przegląd danych"),                                        // 8
                ui::end(),
            ui::end(),
            ui::button("?ButtonImport", "Import deklaracji").icon("Import20.ico"),                           // 9
            ui::button("?Cancel", "Anuluj").icon("ANULUJ20.ICO"),                       // 10
        }};
    return def;
}

// The sheet, its tab and the list follow the window's size; the two buttons its bottom edge.
class ZmianaRozmiaruImportu : public host::WindowResizerClass {
public:
    void Init() override {
        WindowResizerClass::Init();
        for (const char* k : {"?CurrentTab", "?TabOgolne", "?BrowseQueue"}) DodajKontrolke(k, 64);
        for (const char* k : {"?ButtonImport", "?Cancel"}) DodajKontrolke(k, 1);
    }
};

class OknoImportu {
public:
    void run() {
        host::GLOBALREQUEST() = 0;
        host::GLOBALRESPONSE() = 0;
        if (host::G_OTWARTEOKNOHYKERR) return (void)zamknijOkno();
        pm_.UstawInfoProcedury(NazwaImportu);
        if (!host::db::checkOpenAll({"DtsDeklaracjeElem", "DtsDeklaracjeNag", "DtsZestawy", "DTSZmienne"}))
            return (void)zamknijOkno();
        if (!pm_.Inicjalizacja()) return (void)zamknijOkno();
        wm_.WINDOW = &w_;
        wm_.SPROCEDURENAME = NazwaImportu;
        wm_.OPROCEDUREMGR = &pm_;
        if (!wm_.ProcedureSetup()) return (void)zamknijOkno();
        idProcedury_ = pm_.PodajProceduraID();
        haki_.setProcedureId(idProcedury_);
        if (!haki_.Start()) return (void)zamknijOkno();
        wm_.BeforeWindowOpening();
        w_.use("?sZestaw", host::ui::UseVar(sZestaw_, 50));
        w_.bindList("?BrowseQueue", lista_);
        w_.setMarkField("?BrowseQueue", "ZAZNACZONY", "ZAZNACZONY:Icon");
        host::ZarejestrujKontrolkiOkna(w_, haki_, NazwaImportu);
        oknoOtwarte_ = true;
        if (!haki_.Opened()) return (void)zamknijOkno();
        // The host runs without tool bars: the window shows none of its own.
        if (host::PasekOknaUkryty()) w_.hide("?TOOLBAR1");
        wm_.SetWindowResizer(rozmiar_);
        wm_.Init();
        wm_.RestoreWindowPos();
        wm_.AfterWindowOpening();
        host::USTAWLISTE(idProcedury_, 62, host::Grupa_konfiguracji().OperatorNumer, w_.id("?BrowseQueue"), &zebra_,
                         &kolor1_, &kolor2_);
        // The extensions see the staged rows with their marks.
        host::CALLBACKSETQUEUEMARKED(idProcedury_, w_.id("?BrowseQueue"), Long(host::THREAD()), &lista_);
        // The operator's column layout of list 62 and the list's reports, through its row menu.
        menu_.init(w_, "?BrowseQueue", idProcedury_, 62);
        menu_.alerty();
        w_.open();
        while (w_.next()) {
            if (obsluzZdarzenie()) return;
        }
        (void)zamknijOkno();
    }

private:
    [[nodiscard]] bool zamknijOkno() {
        haki_.Return();
        wm_.FinishWindow(oknoOtwarte_);
        if (oknoOtwarte_) host::POPUPWYCZYSCKOLEJKEKONTROLEK(idProcedury_);
        pm_.Zakonczenie();
        host::GLOBALRESPONSE() = host::response::Cancelled;
        host::OGLOBALTHREADS().DeleteRecord(NazwaImportu, Long(host::THREAD()));
        haki_.Exit();
        return true;
    }

    [[nodiscard]] bool obsluzZdarzenie() {
        if (wm_.OfferEvent(haki_)) {
            w_.cycle();
            return false;
        }
        const Long ev = w_.event();
        if (ev == EVENT::OpenWindow) {
            if (!wczytajZestawy()) return zamknijOkno();
            kolejkaZaladuj();
            w_.select("?ButtonWykonaj");
            return false;
        }
        const Long f = w_.field();
        if (ev == EVENT::AlertKey && f == w_.id("?BrowseQueue")) {
            (void)menu_.klawisz(host::KEYCODE());
            return false;
        }
        if (ev != EVENT::Accepted && ev != EVENT::NewSelection) return false;
        if (f == w_.id("?sZestaw")) {
            const Long n = w_.selection("?sZestaw");
            if (n >= 1 && std::size_t(n) <= zestawy_.size()) biezacy_ = zestawy_[std::size_t(n) - 1];
        } else if (ev == EVENT::Accepted && f == w_.id("?ButtonWykonaj")) {
            przeniesDane();
        } else if (ev == EVENT::Accepted && f == w_.id("?ButtonImport")) {
            importujZaznaczone();
        } else if (ev == EVENT::Accepted && f == w_.id("?Cancel")) {
            w_.post(EVENT::CloseWindow);
        }
        return false;
    }

    // The sets of the application 'Płace', in name order.
    bool wczytajZestawy() {
        zestawy_.clear();
        const int rc = host::db::runSqlParams(
            "SELECT DZE_NazwaZestawu, DZE_Aplikacja, DZE_ID FROM HYK.DtsZestawy WHERE trim(DZE_Aplikacja) = ? ORDER BY "
            "DZE_NazwaZestawu",
            {std::string("Płace")}, [&](const std::vector<host::Value>& r) {
                zestawy_.push_back({host::valueText(r[0]), host::valueText(r[1]), Long(host::valueInt(r[2]))});
            });
        if (rc != 0) {
            host::STANDARDWARNING(35, "DtsZestawy");
            return false;
        }
        std::vector<std::string> nazwy;
        for (auto& z : zestawy_) nazwy.push_back(z.nazwa);
        w_.setFrom("?sZestaw", nazwy);
        if (!zestawy_.empty()) {
            w_.setSelection("?sZestaw", 1);
            biezacy_ = zestawy_.front();
            w_.enable("?ButtonWykonaj");
        } else {
            sZestaw_.clear();
            w_.disable("?ButtonWykonaj", "firma nie ma zestawu przenoszenia danych aplikacji 'Płace' (źródła danych "
                                         "płac z jego logowaniem): nie ma skąd przenieść deklaracji");
        }
        return true;
    }

    void przeniesDane() {
        if (host::HYKERR(6042) != host::ButtonYes) return;
        (void)przeniesZestaw(biezacy_.id);
        kolejkaZaladuj();
    }

    void kolejkaZaladuj() {
        // The selected row is found again by its staged id: an import takes rows out above it.
        const Long wybrany = w_.selection("?BrowseQueue");
        const std::string biezacy =
            wybrany >= 1 && std::size_t(wybrany) <= lista_.records() ? lista_[std::size_t(wybrany) - 1].IDENTYFIKATOR : "";
        lista_.free();
        host::db::BufferGuard<DtsDeklaracjeNag> keep;
        host::db::ViewBrowser<DtsDeklaracjeNag> v;
        v.Init();
        v.SetFilter("DDN_VT=0");
        if (v.Open() != 0) host::STANDARDWARNING(36);
        const auto& n = host::db::buf<DtsDeklaracjeNag>();
        while (v.Next() == 0)
        {
            WierszDts r;
            r.SDEKLARACJA = opisDeklaracjiDts(n.TypDeklar, n.Okres);
            r.SIDENTYFIKATOR = identyfikatorDts(n.Identyfikator);
            r.IDENTYFIKATOR = std::to_string(n.Id);
            lista_.add(r);
        }
        v.Close();
        lista_.records() ? w_.enable("?ButtonImport") : w_.disable("?ButtonImport");
        host::ui::PomalujZebre(lista_, zebra_, kolor1_, kolor2_);
        // Gone: the row now at its place, never beyond the last one.
        Long pozycja = std::min<Long>(std::max<Long>(wybrany, 1), Long(lista_.records()));
        for (std::size_t i = 0; !biezacy.empty() && i < lista_.records(); ++i)
            if (lista_[i].IDENTYFIKATOR == biezacy) pozycja = Long(i + 1);
        w_.setSelection("?BrowseQueue", pozycja);
    }

    void importujZaznaczone() {
        host::Queue<host::erp::Identyfikator> qlp;
        // The marked rows only: with none marked nothing is imported.
        for (Long r : w_.rowsToActOn("?BrowseQueue", host::ui::WhenNoneMarked::TakeNothing))
            qlp.add(host::erp::Identyfikator{lista_[std::size_t(r - 1)].IDENTYFIKATOR});
        if (qlp.records()) host::bind<ImportujDeklDTSSig>("ImportujDeklDTS")(qlp);
        kolejkaZaladuj();
    }

    Window w_{definicjaOknaImportu()};
    host::HYKWindowManagerClass wm_;
    host::VTProcedureManagerClass pm_;
    Long idProcedury_ = 0;
    // The init hook, the control registry, the after-opening hook (which may refuse the window), the
    // return and the exit; the events reach the extensions before the window's handling only.
    host::WindowHooks haki_{{.onInit = true, .setControlIds = true, .afterWindowOpening = true, .events = true,
                             .onReturn = true, .onExit = true},
                            0};
    bool oknoOtwarte_ = false;
    std::string sZestaw_;
    std::vector<Zestaw> zestawy_;
    Zestaw biezacy_;
    host::Queue<WierszDts> lista_;
    Long zebra_ = 0, kolor1_ = -1, kolor2_ = 16316664;
    ZmianaRozmiaruImportu rozmiar_;
    host::ui::MenuListy menu_;
};

}  // namespace
}  // namespace payroll

Short ImportDeklDTS() {
    try {
        payroll::OknoImportu o;
        o.run();
    } catch (const std::exception& e) {
        host::HYKERR(2861, "ImportDeklDTS:", e.what());
    }
    host::GLOBALRESPONSE() = host::response::Cancelled;
    return 2;
}
HOST_EXPORT(ImportDeklDTS)
