// The register of user-defined declarations: one window in three variants, general declarations
// (`PONLISTA`), statistical reports (`PONLISTAGUS`, or `PONLISTA` with mode 1) and JPK files
// (`PONLISTAJPK`). One definition symbol and version, optionally one year and month, a page of
// PodNag rows at a time; new declarations in the chosen version, the editor for change and
// delete, and the XML export, sending and receipt of other parts, called by name.
#include "engine/declarations/PonLista.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "engine/SilnikDeklaracji/Symbole.h"
#include "engine/declarations/PonEdycja.h"
#include "engine/okna/upo.h"
#include "engine/exports/CIT8.h"
#include "engine/vatxml/Eksport.h"
#include "engine/vatxml/grupo.h"
#include "host/db/record.h"
#include "host/db/schema/declaration_changes.h"
#include "host/db/transaction.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/message_box.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/services.h"
#include "host/svc/system_log.h"
#include "host/svc/translator.h"
#include "host/ui/driver.h"
#include "host/ui/extension_hooks.h"
#include "host/ui/menu.h"
#include "engine/vatlist/Dispatcher.h"
#include "engine/vatlist/UnikalnaNazwaPliku.h"
#include "engine/vatlist/VatLista.h"
#include "engine/vatlist/VatListaFiltr.h"
#include "engine/vatlist/VatListaSkladniki.h"
#include "host/erp/marked_rows.h"
#include "host/erp/editors.h"
#include "host/erp/okresy.h"
#include "host/erp/pickers.h"
#include "host/rt/gid.h"
#include "host/rt/threads.h"
#include "host/svc/global_threads.h"
#include "host/ui/browse.h"
#include "host/ui/list_companions.h"
#include "host/ui/export_view.h"
#include "host/ui/marked_list.h"
#include "host/ui/paged_list.h"
#include "host/ui/row_colours.h"
#include "host/ui/list_marks.h"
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
                          Short miesiac, Byte kwartalna, Long parametr, Byte zakresDat, Long od, Long doDnia) {
    const std::string zakres = fmt::format("PON_DataOd between {0} and {1} or PON_DataDo between {0} and {1}", od, doDnia);
    std::string w;
    if (typPodatku != 0) {
        if (!trim(wersja).empty()) w += " and PON_Wersja= " + trim(wersja);
        if (typPodatku == 602 || typPodatku == 606) {
            if (filtrRok) {
                w += " and PON_Rok=" + std::to_string(rok);
                if (filtrMiesiac) w += fmt::format(" and (PON_Miesiac={} OR PON_Miesiac=0)", miesiac);
            }
        } else if (zakresDat) {
            w += " and (" + zakres + ")";
        }
        if (typPodatku == 606) w += kwartalna ? " and PON_ParamL1=1" : " and PON_ParamL1=0";
        if ((typPodatku == 605 || typPodatku == 604) && parametr > 0) w += " and PON_ParamL1= " + std::to_string(parametr);
    } else {
        w = " and PON_TypPodatku between 601 and 606";
        // Files of a month (JPK_VAT, JPK_V7) have no dates of their own: their month counts.
        if (zakresDat)
            w += " and ((" + zakres + ") or (" +
                 FILTRNAOKRES(firstDayOfMonth(YEAR(od), MONTH(od)), lastDayOfMonth(YEAR(doDnia), MONTH(doDnia)), "PON_") +
                 "))";
    }
    return "(PON_GIDTyp=" + std::to_string(GidTypDeklaracji) +
           (typPodatku ? " and DPN_TypPodatku=" + std::to_string(typPodatku) : std::string()) + w + ")";
}

namespace {

constexpr Long ProceduraListy = 8637;
// The extension hooks of the declaration list, every one of the host's window hooks.
constexpr HookList HakiListy{.onInit = true, .setControlIds = true, .afterWindowOpening = true, .events = true,
                             .eventsAfterHandling = true, .onReturn = true, .onExit = true};

// A row of the JPK list's kind list: "<wszystkie>", a kind, or JPK_V7 by variant, with the
// end-of-period code of the definition that made the row (4: the month spin holds a quarter).
struct RodzajJPK {
    std::string napis;
    Short typ = 0;
    Byte kwartalna = 0;
    Byte okres = 0;
};

// The JPK_V7 definitions come in two schemas: JPK_V7K is the quarterly filer's, every other
// symbol of the kind the monthly one's. Each variant row of the list makes files of its own schema.
bool definicjaKwartalnaJPKV7(const QTDEFINICJE& d) { return d.lTypPodatku == 606 && host::CLIP(d.sSymbol) == "JPK_V7K"; }

// A bank register of the JPK_WB filter (the first row, id 0, filters nothing).
struct RejestrBankowy {
    std::string seria, nazwa;
    Long numer = 0;
};

// A warehouse of the JPK_MAG filter (the first row, "Wszystkie" with number 0, filters nothing).
struct MagazynFiltru {
    std::string kod, nazwa;
    Gid gid;
    Short typ = 0;
    Byte wykluczony = 0;
};

// A row of the warehouse drop-down: code and name with their colours, and the warehouse's GID.
struct WierszMagazynu {
    LISTA_KOMORKA(std::string, Kod, {})
    LISTA_KOMORKA(std::string, Nazwa, {})
    Short GIDTyp = 0;
    Long GIDFirma = 0, GIDNumer = 0, GIDLp = 0;
    static const Layout<WierszMagazynu>& layout() {
        using W = WierszMagazynu;
        static const Layout<W> l{{LISTA_POLE(W, Kod, 13), LISTA_POLE(W, Nazwa, 30), fld("GIDTyp", &W::GIDTyp),
                                  fld("GIDFirma", &W::GIDFirma), fld("GIDNumer", &W::GIDNumer), fld("GIDLp", &W::GIDLp)}};
        return l;
    }
};

// The warehouse drop-down's columns; the code's header shows a search text while one is typed.
std::string FormatMagazynow(std::string_view szukany) {
    const std::string naglowek = szukany.empty() ? std::string("Kod") : ">" + std::string(szukany) + "<";
    return "45L(2)|M*~" + naglowek + "~@s12@150L(2)|M*~Nazwa~@s30@";
}

// A row of ?List: the number with its mark icon, the shown columns with their colours, and what
// marking and the return to a row need.
struct WierszListyDeklaracji {
    LISTA_KOMORKA(std::string, Numer, {})
    Short Ikona = 1;
    LISTA_KOMORKA(Long, Od, 0)
    LISTA_KOMORKA(Long, Do, 0)
    LISTA_KOMORKA(Long, DataObliczenia, 0)
    LISTA_KOMORKA(std::string, Status, {})
    LISTA_KOMORKA(Short, Wersja, 0)
    Long GIDNumer = 0;
    Byte Zaksiegowano = 0, Mark = 0, CannotMark = 0;
    std::string Position;
    std::string IdentyfikatorSum;
    Byte StatusNumer = 0;
    Short TypPodatku = 0;
    LISTA_KOMORKA(std::string, OkresMcRok, {})   // the JPK list's period of a monthly file: "2021.03"
    static const Layout<WierszListyDeklaracji>& layout() {
        using W = WierszListyDeklaracji;
        static const Layout<W> l{{LISTA_POLE(W, Numer, 40), fld("Ikona", &W::Ikona), LISTA_POLE(W, Od),
                                  LISTA_POLE(W, Do), LISTA_POLE(W, DataObliczenia), LISTA_POLE(W, Status, 20),
                                  LISTA_POLE(W, Wersja), fld("GIDNumer", &W::GIDNumer), fld("Zaksiegowano", &W::Zaksiegowano),
                                  fld("Mark", &W::Mark), fld("CannotMark", &W::CannotMark),
                                  fld("Position", &W::Position, 2048), fld("IdentyfikatorSum", &W::IdentyfikatorSum, 60),
                                  fld("StatusNumer", &W::StatusNumer), fld("TypPodatku", &W::TypPodatku),
                                  LISTA_POLE(W, OkresMcRok, 20)}};
        return l;
    }
};

// The period's two dates under one heading "Okres".
const char* const FormatListy = "84L(2)|MI~Numer~@s40@*[48C|M~od~@D17B@*56C|M~do~@D17B@*](93)|M~Okres~"
                                "56C|M~Data obliczenia~@D17B@*74L(2)|M~Status~@s20@*12L(2)|M~Wersja~@n4@*";

// The JPK list's columns: the period as a date range under "Okres" (files with dates of their own)
// or as year and month (JPK_VAT, JPK_V7), the other shrunk to nothing.
std::string FormatListyJPK(bool miesieczny) {
    const int data = WierszListyDeklaracji::layout().indexOf("OkresMcRok") + 1;
    const int obliczenia = WierszListyDeklaracji::layout().indexOf("DataObliczenia") + 1;
    const int zakres = miesieczny ? 0 : 40;
    return fmt::format("84L(2)|MI~Numer~@s40@*[{0}C|M~od~@D17B@*{0}C|M~do~@D17B@*]({4})|M~Okres~{1}C|M#{2}#~Data~@s20@*"
                       "56C|M#{3}#~Data obliczenia~@D17B@*74L(2)|M~Status~@s20@*12L(2)|M~Wersja~@n4@*",
                       zakres, miesieczny ? 40 : 0, data, obliczenia, 2 * zakres);
}

// The register's list among the operator's list set-ups (stripes).
constexpr Long NumerListy = 15;

// The view's own order, the header's key by month: tax kind, year, month, then the id (unique).
const char* const PorzadekListy = "A.PON_TypPodatku,A.PON_Rok,A.PON_Miesiac,A.PON_GIDTyp,A.PON_GIDNumer";


// Keys of the list arrive as this event (the host's marking keys, the double click).
constexpr Long ZdarzenieKlawiszListy = 0x401;

const ui::WindowDef& definicjaOknaListy() {
    static const ui::WindowDef def{
        "Deklaracje podatkowe", "PonLista",
        {
            ui::toolbar("?TOOLBAR1"),
            ui::button("?PrintButton", "Wydruk"),
            ui::check("?PrintPopupCheck", "Wybierz wydruk"),
            ui::button("?MailButton", "Wysłanie wydruku pocztą"),
            ui::check("?MailPopupCheck", "Wybierz wydruk"),
            ui::button("?GraphButton", "Rysuj wykres"),
            ui::check("?GraphPopupCheck", "Wybierz wykres"),
            ui::button("?SqlButton", "Wykonanie raportu"),
            ui::button("?ExportToExcel", "Eksport do arkusza kalkulacyjnego"),
            ui::button("?DekretWynikowy:Button", "Dekret wynikowy"),
            ui::button("?HelpButton", "Pomoc"),
            ui::button("?UlgaZaZleDlugiFS:Button", UlgaZaZleDlugi).hide(),
            ui::button("?UlgaZaZleDlugiFS:Popup", "").tip("Rozwija menu dostępnych opcji").hide(),
            ui::button("?UlgaZaZleDlugiFZ:Button", UlgaZaZleDlugi).hide(),
            ui::button("?UlgaZaZleDlugiFZ:Popup", "").tip("Rozwija menu dostępnych opcji").hide(),
            ui::button("?RejestryVAT:Button", "Rejestry VAT").hide(),
            ui::end(),
            ui::sheet("?CurrentTab"),
            ui::tab("?ChronologicznieTab", "Chronologicznie"),
            ui::end(),
            ui::end(),
            ui::listBox("?List", FormatListy).imm(),
            ui::prompt("?Filter:Prompt", "Filtr:"),
            ui::entry("?FilterString", "@s250").tip("Filtr listy"),
            ui::check("?FilterIsWorking").tip("Włącz/wyłącz filtrowanie"),
            ui::button("?FilterWizard", "Filtr").tip("Konstruktor filtra"),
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
            ui::check("?bZakresDat", "Okres").hide(),
            ui::button("?BtnOd", "...").hide(),
            ui::spin("?lOkresOd", "@d17").hide(),
            ui::button("?BtnDo", "...").hide(),
            ui::spin("?lOkresDo", "@d17").hide(),
            ui::button("?HistoriaProcesuButton", "Historia procesu"),
            ui::button("?Ksieguj:Button", "Księguj"),
            ui::prompt("?PROMPTRejestr", "Rejestr:").hide(),
            ui::dropList("?sRejestr").hide(),
            ui::button("?ButtonMagazyn", "Magazyn").tip("Wybierz magazyn").hide(),
            ui::combo("?sMagazyn").hide(),
            ui::button("?ButtonExportToXML", "Eksportuj deklaracje").hide(),
            ui::button("?ButtonSendToMF", "Wyślij do MF").hide(),
            ui::button("?ButtonGetUPO", "Pobierz UPO").hide(),
            ui::button("?Insert", "Nowy").hide(),   // new declarations come from the version menu
            ui::button("?PopupButton", "Nowy").tip("Rozwija menu dostępnych opcji"),
            ui::button("?PopupCheck", "").tip("Rozwija menu dostępnych opcji"),
            ui::button("?Change", "Karta"),
            ui::button("?Delete", "Usuń"),
            ui::button("?Select", "Wybierz").hide(),
            ui::button("?Cancel", "Anuluj"),
        }};
    return def;
}

// The sort header: a click on a column header orders the list by that column (again: descending).
class NaglowekSortowania : public SortHeaderClassType {
public:
    explicit NaglowekSortowania(std::function<void(std::string_view)> zmiana) : zmiana_(std::move(zmiana)) {}
    void SortOrderChanged(std::string_view porzadek) override {
        SortHeaderClassType::SortOrderChanged(porzadek);
        zmiana_(porzadek);
    }

private:
    std::function<void(std::string_view)> zmiana_;
};

// The spreadsheet export of the list: six text columns, the lines gathered from the view.
class EksportListy : public ExportExcelViewClass {
public:
    std::vector<std::vector<std::string>> linie;
    void DefineColumns() override {
        for (const char* k : {"Numer", "Okres od", "Okres do", "Data obliczenia", "Status", "Wersja"})
            DodajKolumne(k, KolumnaTekst);
    }
    Long NextRecord() override {
        if (nastepna_ >= linie.size()) return host::ErrNoRecords;
        ++nastepna_;
        return 0;
    }
    void FillLine(EksportLinia& linia) override { linia.pola = linie[nastepna_ - 1]; }

private:
    std::size_t nastepna_ = 0;
};

// The list's ribbon tab mirrors the tool-bar buttons; the JPK list's two bad-debt relief items
// drop down the menus of their buttons, and a choice opens its view.
class WstegaListy : public WstegaZPrzyciskami {
public:
    static constexpr Long ListaUlgiSprzedazy = 8, ListaUlgiZakupu = 10;
    WstegaListy(ui::Window& w, bool jpk, PrintButtonClass& wydruk, GraphButtonVTClass& wykres,
                std::function<void(bool sprzedaz, Long pozycja)> ulga)
        : WstegaZPrzyciskami(w, przyciski(jpk), wydruk, wykres), ulga_(std::move(ulga)) {}
    void OtworzListe(Long lista) override {
        if (lista != ListaUlgiSprzedazy && lista != ListaUlgiZakupu) return WstegaZPrzyciskami::OtworzListe(lista);
        GeneratePopup(MenuWidokowUlgi(lista == ListaUlgiSprzedazy), lista);
    }
    void WykonajPozycje(Long lista, Long pozycja) override {
        if (lista != ListaUlgiSprzedazy && lista != ListaUlgiZakupu)
            return WstegaZPrzyciskami::WykonajPozycje(lista, pozycja);
        ulga_(lista == ListaUlgiSprzedazy, pozycja);
    }

private:
    static std::vector<Przycisk> przyciski(bool jpk) {
        std::vector<Przycisk> p{{"Wydruk", "~R_Drukuj.ico", "?PrintButton", 2},
                                {"Wysłanie wydruku pocztą", "~R_Wyslij.ico", "?MailButton", 4},
                                {"Rysuj wykres", "~R_Wykres.ico", "?GraphButton", 6},
                                {"Wykonanie raportu", "~R_Wykonaj.ico", "?SqlButton", 0},
                                {"Eksport do arkusza", "~R_Kalk.ico", "?ExportToExcel", 0},
                                {"Dekret wynikowy", "~R_Dekret.ico", "?DekretWynikowy:Button", 0}};
        if (jpk) {
            p.push_back({"Rejestry VAT", "~R_VAT.ico", "?RejestryVAT:Button", 0});
            p.push_back({UlgaZaZleDlugi, "R_VAT_ZD_FS.ico", "?UlgaZaZleDlugiFS:Button", ListaUlgiSprzedazy});
            p.push_back({UlgaZaZleDlugi, "R_VAT_ZD_FZ.ico", "?UlgaZaZleDlugiFZ:Button", ListaUlgiZakupu});
        }
        p.push_back({"Pomoc", "~R_Pomoc.ico", "?HelpButton", 0});
        return p;
    }
    std::function<void(bool, Long)> ulga_;
};

class OknoListy {
public:
    OknoListy(Byte tryb, bool jpk)
        : tryb_(tryb), jpk_(jpk),
          lista_(zapytanie_, strona_, &WierszListyDeklaracji::Position,
                 [this](const std::vector<Value>& v, WierszListyDeklaracji& r) { return zbudujWiersz(v, r); }),
          znaczniki_(w_, "?List", zapytanie_, strona_, lista_, zaznaczone_, &WierszListyDeklaracji::IdentyfikatorSum,
                     &WierszListyDeklaracji::CannotMark, [this](WierszListyDeklaracji& r) { oznaczWiersz(r); },
                     {.reopen = [this] { return otworzWidok(); },
                      .makeCurrent = [this] { (void)biezacy(); },
                      .afterLoad = [this](int rc) { return poWczytaniu(rc); },
                      .reread = [] { return false; },
                      .runMenuItem = [this](Long pozycja) { return wykonajMenuListy(pozycja); },
                      .headerPopup = [] {},
                      .recolour = [this] { oznaczStrone(); },
                      .markingFailed =
                          [this] {
                              STANDARDWARNING(35, "PodNag");
                              w_.post(EVENT::CloseWindow);
                          }}),
          filtr_(w_, pm_, nazwaListy(jpk)),
          naglowek_([this](std::string_view p) { zmienPorzadek(p); }) {
        // The list's range marking runs from its one anchor, which every plain move and click
        // takes along; an anchor scrolled off the page still starts a Ctrl+Shift range.
        znaczniki_.setOptions({.movesCarryAnchor = true, .rangeAcrossView = true});
    }

    void run() {
        zadanieListy_ = GLOBALREQUEST();
        GLOBALREQUEST() = 0;
        GLOBALRESPONSE() = 0;
        lFiltrMiesiac_ = std::atol(GETCONFIGW(std::string(ui::ApplicationKey), "DeklLista", "lFiltrMiesiac", "1").c_str());
        lFiltrRok_ = 1;
        // The payroll application's list holds its own declarations, the "PIT-" ones, and only them.
        czyKadry_ = !jpk_ && APPLICATIONID() == AplikacjaKadry;
        WczytajSymboleDeklaracji(jpk_ ? 3 : gus() ? 2 : 1);
        if (jpk_) {
            rodzaje_.push_back(RodzajJPK{"<wszystkie>", 0, 0});
            for (const auto& d : definicjeWatku()) {
                if (!d.sNadrzedna.empty()) continue;
                // The variant rows are named after the monthly definition when there is one.
                if (definicjaKwartalnaJPKV7(d) &&
                    std::any_of(definicjeWatku().begin(), definicjeWatku().end(), [](const QTDEFINICJE& m) {
                        return m.lTypPodatku == 606 && m.sNadrzedna.empty() && !definicjaKwartalnaJPKV7(m);
                    }))
                    continue;
                bool jest = false;
                for (const auto& r : rodzaje_) jest = jest || r.typ == d.lTypPodatku;
                if (jest) continue;
                if (d.lTypPodatku == 606) {
                    rodzaje_.push_back(RodzajJPK{d.sSymbol + "(M)", 606, 0, d.KoniecOkresu});
                    rodzaje_.push_back(RodzajJPK{d.sSymbol + "(K)", 606, 1, d.KoniecOkresu});
                } else {
                    rodzaje_.push_back(RodzajJPK{d.sSymbol, d.lTypPodatku, 0, d.KoniecOkresu});
                }
            }
            std::stable_sort(rodzaje_.begin(), rodzaje_.end(),
                             [](const RodzajJPK& a, const RodzajJPK& b) { return a.napis < b.napis; });
            for (const auto& r : rodzaje_) symbole_.push_back(r.napis);
        }
        for (const auto& d : definicjeWatku()) {
            if (jpk_) break;
            if (!d.sNadrzedna.empty() || (d.sSymbol.rfind("PIT-", 0) == 0) != czyKadry_) continue;
            if (!jpk_ && d.sSymbol.find("JPK") != std::string::npos) continue;
            std::string nazwa = nazwaSymbolu(d);
            if (std::find(symbole_.begin(), symbole_.end(), nazwa) == symbole_.end()) symbole_.push_back(nazwa);
        }
        // The JPK list opens on JPK_V7 in the first variant the configuration enables, else on
        // JPK_FA; a kind without a definition falls back to "<wszystkie>".
        std::string domyslny = symbole_.empty() ? std::string() : symbole_.back();
        // The payroll application opens on the PIT-4; where no definition has that symbol, on the
        // last one, as elsewhere, rather than on a symbol the list does not offer.
        if (czyKadry_ && std::find(symbole_.begin(), symbole_.end(), "PIT-4") != symbole_.end()) domyslny = "PIT-4";
        if (jpk_) {
            const auto& k = Grupa_konfiguracji();
            const Short typ = k.JPKV7Miesieczny || k.JPKV7Kwartalny ? 606 : 603;
            const Byte kwartalna = !k.JPKV7Miesieczny && k.JPKV7Kwartalny ? 1 : 0;
            domyslny = rodzaje_.front().napis;
            for (const auto& r : rodzaje_)
                if (r.typ == typ && r.kwartalna == kwartalna) domyslny = r.napis;
        }
        if (!symbole_.empty()) sSymbol_ = domyslny;
        // An open error window ends the list as every other refusal does: its caller hears 2.
        if (G_OTWARTEOKNOHYKERR) return zamknij();
        pm_.UstawInfoProcedury(nazwaListy(jpk_));
        pm_.PROCEDURAID = ProceduraListy;
        if (!db::checkOpenAll({"DefPodNag", "PodElem", "PodNag"}) || !pm_.Inicjalizacja()) return zamknij();
        if (!haki_.Start()) return zamknij();
        if (jpk_ && !Grupa_konfiguracji().FunkcjeJPK) {
            HYKERR(2862, "Operator nie posiada uprawnień do wybranej funkcjonalności.");
            return zamknij();
        }
        if (!otworz()) return zamknij();
        while (w_.next()) zdarzenie();
        zamknij();
    }

private:
    bool gus() const { return tryb_ == 1; }

    // The payroll application's annual forms: no month of their own.
    bool formularzRoczny() const {
        const std::string s = UPPER(trim(sSymbol_));
        return czyKadry_ && (s == "PIT-4R" || s == "PIT-8AR");
    }

    // The name the host knows the list by (procedure and window manager, the dashboards' filter
    // hand-over, "NazwaProcedury", the global-thread records): the JPK list has its own.
    static const char* nazwaListy(bool jpk) { return jpk ? "PonListaJPK" : "PonLista"; }

    // JPK_V7 files are listed by variant: "JPK_V7(M)" and "JPK_V7(K)".
    std::string nazwaSymbolu(const QTDEFINICJE& d) const { return d.sSymbol; }

    // false: an extension refused the open window.
    [[nodiscard]] bool otworz() {
        w_.setTitle(OTLUMACZ().TlumaczTekst(jpk_ ? "Lista plików JPK" : gus() ? "Sprawozdania GUS" : "Deklaracje podatkowe"));
        if (jpk_) w_.setCaption("?ButtonExportToXML", "Eksportuj JPK do pliku XML");
        w_.setName(nazwaListy(jpk_));
        wm_.WINDOW = &w_;
        wm_.SPROCEDURENAME = nazwaListy(jpk_);
        wm_.OPROCEDUREMGR = &pm_;
        w_.use("?lFiltrRok", lFiltrRok_);
        w_.use("?lFiltrMiesiac", lFiltrMiesiac_);
        w_.use("?lRok", lRok_);
        w_.use("?lMiesiac", lMiesiac_);
        w_.use("?sSymbol", ui::UseVar(sSymbol_, 20));
        w_.use("?sWersja", ui::UseVar(sWersja_, 20));
        w_.use("?FilterString", ui::UseVar(sFiltr_, 512));
        w_.use("?FilterIsWorking", filtrDziala_);
        w_.use("?bZakresDat", ui::UseVar(bZakresDat_));
        w_.use("?lOkresOd", lOkresOd_);
        w_.use("?lOkresDo", lOkresDo_);
        w_.bindList("?List", strona_);
        w_.setFrom("?sSymbol", symbole_);
        w_.setValue("?sSymbol", sSymbol_);
        w_.addMenuSource(w_.id("?PopupCheck"), [this] { return ui::Menu::parse(menuNowej()); });
        if (jpk_) {
            wczytajRejestry();
            wczytajMagazyny();
            // The files of this year so far.
            lOkresOd_ = dayNumber(YEAR(TODAY()), 1, 1);
            lOkresDo_ = TODAY();
            bZakresDat_ = 1;
        }
        wm_.Init();
        for (WindowControlClass* o : std::initializer_list<WindowControlClass*>{&wydruk_, &analiza_, &wykres_})
            wm_.ZarejestrujKontrolke(*o);
        wstega_.Pokaz("?TOOLBAR1");
        filtr_.FILTERSTRING = &sFiltr_;
        filtr_.FILTERISWORKING = &filtrDziala_;
        filtr_.TEXT1 = &filtrPanelu1_;
        filtr_.TEXT2 = &filtrPanelu2_;
        wm_.ZarejestrujKontrolke(filtr_);
        naglowek_.Init(strona_, w_.id("?List"));
        naglowek_.COLUMNNAMES = jpk_ ? std::vector<std::string>{"PON:Numer", "PON:DataOd", "PON:DataDo", "PON:Rok",
                                                                "PON:DataObliczenia", "PON:Status", "PON:Wersja"}
                                     : std::vector<std::string>{"PON:Numer", "PON:Rok", "PON:Rok", "PON:DataObliczenia",
                                                                "PON:Status", "PON:Wersja"};
        wm_.AddEventTaker(naglowek_);
        if (auto l = w_.find("?List")) {
            l->keyEvent = ZdarzenieKlawiszListy;
            // The marks show outside the payroll application too: posting takes the marked
            // declarations, and a mark the user cannot see would be posted unseen.
            l->icons = {"~check020.ico", "~check120.ico"};
            lista_.setPageSize(std::size_t(std::max<Long>(1, l->items)));
        }
        zapytanie_.from("hyk.PodNag", "A");
        zapytanie_.join("hyk.DefPodNag", "D", "D.DPN_ID = A.PON_DPNID");
        zapytanie_.select("A.PON_GIDNumer, A.PON_Numer, A.PON_Rok, A.PON_Miesiac, A.PON_Kwartal, A.PON_DataOd, "
                          "A.PON_DataDo, A.PON_DataObliczenia, A.PON_Status, A.PON_Wersja, A.PON_TypPodatku, "
                          "D.DPN_Symbol, A.PON_ParamL1, A.PON_GIDFirma, A.PON_GIDLp, A.PON_Zaksiegowano, "
                          "D.DPN_PoczatekOkresu, D.DPN_KoniecOkresu");
        // Posting and the process history are the general list's; the JPK list never shows them.
        if (gus() || jpk_) w_.hide("?HistoriaProcesuButton"), w_.hide("?Ksieguj:Button");
        if (!jpk_) w_.hide("?RejestryVAT:Button");
        ustawOkres();
        ustawWersje();
        ustawFiltrOkresu();
        ustawUkladRodzaju();
        (wybor()) ? w_.unhide("?Select") : w_.hide("?Select");
        ZarejestrujKontrolkiOkna(w_, haki_, nazwaListy(jpk_));
        if (!haki_.Opened()) return false;
        CALLBACKSETQUEUEMARKED(ProceduraListy, w_.id("?List"), Long(THREAD()), &qZaznaczone_);
        raporty_.Init(ProceduraListy, raporty_.GetListContext(0), NumerListy);
        USTAWLISTE(ProceduraListy, NumerListy, Grupa_konfiguracji().OperatorNumer, w_.id("?List"), &zebra_, &kolor1_,
                   &kolor2_);
        wm_.AfterWindowOpening();
        w_.open();
        // A list asked to pick a declaration opens on the one in the buffer.
        if (wybor()) przeladujNa(buf<PodNag>());
        else przeladuj();
        return true;
    }

    bool wybor() const { return zadanieListy_ == request::Select || zadanieListy_ == request::SelectMany; }

    // The bank registers, an empty first row before them.
    void wczytajRejestry() {
        rejestry_ = {RejestrBankowy{}};
        db::runSqlParams("select KAR_Seria, KAR_GIDNumer, KAR_Nazwa from hyk.Rejestry where KAR_Typ = ? order by KAR_Seria",
                         {std::int64_t{2}}, [&](const std::vector<Value>& r) {
                             rejestry_.push_back(RejestrBankowy{CLIP(valueText(r[0])), CLIP(valueText(r[2])),
                                                                Long(valueInt(r[1]))});
                         });
        std::vector<std::string> serie;
        for (const auto& r : rejestry_) serie.push_back(r.seria);
        w_.use("?sRejestr", ui::UseVar(sRejestr_, 10));
        w_.setFrom("?sRejestr", serie);
        w_.setSelection("?sRejestr", 1);
    }

    // The host's available warehouses by code, the pseudo-warehouse "Wszystkie" first.
    void wczytajMagazyny() {
        magazyny_ = {MagazynFiltru{OTLUMACZ().TlumaczTekst("Wszystkie"), "", Gid{208, Grupa_konfiguracji().Firma, 0, 0}}};
        Queue<Magazyny> dostepne;
        if (exportHas<erp::WczytajMagazyny>(erp::MagazynyNazwa)) bind<erp::WczytajMagazyny>(erp::MagazynyNazwa)(dostepne);
        dostepne.sortBy([](const Magazyny& a, const Magazyny& b) { return a.Kod < b.Kod; });
        for (const auto& m : dostepne)
            magazyny_.push_back(
                MagazynFiltru{m.Kod, m.Nazwa, Gid{m.GIDTyp, m.GIDFirma, m.GIDNumer, 0}, m.Typ, m.Wykluczony});
        w_.use("?sMagazyn", ui::UseVar(sMagazyn_, 13));
        for (Long k = 48; k <= 122; ++k) w_.alert(k, "?sMagazyn");
        w_.alert(KEY::Backspace, "?sMagazyn");
        w_.bindList("?sMagazyn", wierszeMagazynow_);
        (void)w_.setFormat("?sMagazyn", FormatMagazynow(""));
        zbudujWierszeMagazynow("");
        sMagazyn_ = ostatniMagazyn_ = magazyny_.front().kod;
        w_.setSelection("?sMagazyn", 1);
    }

    // Warehouses of type 21 and those left out of the lists are offered only when the
    // configuration asks for them.
    static bool oferowany(const MagazynFiltru& m) {
        const auto& k = Grupa_konfiguracji();
        return (m.typ != 21 || k.MagazynyTypu21) && (!m.wykluczony || k.MagazynyWykluczone);
    }

    // A typed search text matches a code at its start, or anywhere when the configuration asks;
    // the user's "*" and "?" are no wildcards here.
    static bool pasuje(std::string_view kod, const std::string& szukany) {
        std::string wzorzec = szukany;
        std::replace(wzorzec.begin(), wzorzec.end(), '*', '%');
        std::replace(wzorzec.begin(), wzorzec.end(), '?', '_');
        const std::string k = UPPER(kod);
        return Grupa_konfiguracji().SzukanieWZawartosci ? k.find(wzorzec) != std::string::npos : k.starts_with(wzorzec);
    }

    // The drop-down's rows: the offered warehouses matching `szukany` (all when empty), a
    // warehouse whose details carry a warning in red.
    void zbudujWierszeMagazynow(const std::string& szukany) {
        wierszeMagazynow_.free();
        std::vector<std::string> kody;
        for (const auto& m : magazyny_) {
            if (!oferowany(m) || (!szukany.empty() && !pasuje(m.kod, szukany))) continue;
            WierszMagazynu w;
            w.Kod = m.kod;
            w.Nazwa = m.nazwa;
            w.GIDTyp = m.gid.Typ, w.GIDFirma = m.gid.Firma, w.GIDNumer = m.gid.Numer, w.GIDLp = m.gid.Lp;
            erp::QueueMagazynyClass szczegoly;
            if (m.gid.Numer != 0 && szczegoly.Pobierz(m.gid) && szczegoly.Magazyn.Ostrzezenie)
                w.KodNormalFG = w.KodSelectedFG = w.NazwaNormalFG = w.NazwaSelectedFG = 255;
            wierszeMagazynow_.add(w);
            kody.push_back(m.kod);
        }
        w_.setFrom("?sMagazyn", kody);
    }

    // The drop-down row of a code, by 1-based position (0: not offered).
    Long wierszMagazynu(std::string_view kod) const {
        if (trim(kod).empty()) return 0;
        return Long(wierszeMagazynow_.find([&](const WierszMagazynu& w) { return UPPER(w.Kod) == UPPER(trim(kod)); }));
    }

    const MagazynFiltru* magazyn(std::string_view kod) const {
        for (const auto& m : magazyny_)
            if (!trim(kod).empty() && UPPER(m.kod) == UPPER(trim(kod))) return &m;
        return nullptr;
    }

    // A key typed in the warehouse drop-down extends (or, a backspace, shortens) the search text;
    // the range locator narrows the rows to it, otherwise the first matching row is selected.
    void klawiszMagazynu(Long klawisz) {
        const Long k = KEY::code(klawisz);
        if (k == KEY::Backspace) {
            if (!szukanyMagazyn_.empty()) szukanyMagazyn_.pop_back();
        } else if (k >= 48 && k <= 122 && KEY::modifiers(klawisz) == 0) {
            szukanyMagazyn_ += UPPER(std::string(1, char(k)));
        } else {
            return;
        }
        (void)w_.setFormat("?sMagazyn", FormatMagazynow(szukanyMagazyn_));
        if (Grupa_konfiguracji().LokatorZakresowy) {
            zbudujWierszeMagazynow(szukanyMagazyn_);
            if (!wierszeMagazynow_.empty()) w_.setSelection("?sMagazyn", 1);
            return;
        }
        if (szukanyMagazyn_.empty()) return;
        if (const std::size_t n = wierszeMagazynow_.find([&](const WierszMagazynu& w) { return pasuje(w.Kod, szukanyMagazyn_); }))
            w_.setSelection("?sMagazyn", Long(n));
    }

    // The register of JPK_WB or the warehouse of JPK_MAG that filters the list (0: none).
    Long parametrRodzaju() const {
        const RodzajJPK* r = rodzaj();
        if (r && r->typ == 605)
            for (const auto& k : rejestry_)
                if (k.seria == trim(sRejestr_)) return k.numer;
        if (r && r->typ == 604)
            if (const auto* m = magazyn(ostatniMagazyn_)) return m->gid.Numer;
        return 0;
    }

    // The JPK list by kind: year and month for JPK_VAT and JPK_V7, a date range for the others
    // (and for every kind at once, which has no versions and makes no new file); the register
    // controls for JPK_WB, the warehouse controls for JPK_MAG; the VAT register buttons on
    // JPK_V7 files only (`dostepnosc`).
    void ustawUkladRodzaju() {
        auto pokaz = [&](std::initializer_list<const char*> c, bool on) {
            for (const char* x : c) on ? w_.unhide(x) : w_.hide(x);
        };
        const RodzajJPK* r = rodzaj();
        const Short typ = r ? r->typ : 0;
        const bool miesieczny = !jpk_ || typ == 602 || typ == 606;
        pokaz({"?bZakresDat", "?BtnOd", "?BtnDo", "?lOkresOd", "?lOkresDo"}, !miesieczny);
        if (jpk_) (void)w_.setFormat(w_.id("?List"), FormatListyJPK(miesieczny));
        pokaz({"?PromptListaZa", "?lFiltrMiesiac", "?lMiesiac", "?lFiltrRok", "?lRok"}, miesieczny);
        // The month filter of an annual form is hidden, yet keeps its state and still filters.
        if (formularzRoczny()) pokaz({"?lFiltrMiesiac", "?lMiesiac"}, false);
        pokaz({"?PROMPTWersja", "?sWersja"}, !jpk_ || typ != 0);
        pokaz({"?PROMPTRejestr", "?sRejestr"}, typ == 605);
        pokaz({"?ButtonMagazyn", "?sMagazyn"}, typ == 604);
        pokaz({"?UlgaZaZleDlugiFS:Button", "?UlgaZaZleDlugiFS:Popup", "?UlgaZaZleDlugiFZ:Button",
               "?UlgaZaZleDlugiFZ:Popup", "?RejestryVAT:Button"},
              jpk_);
        ustawZakresDat();
    }

    void ustawZakresDat() {
        for (const char* c : {"?BtnOd", "?BtnDo", "?lOkresOd", "?lOkresDo"}) bZakresDat_ ? w_.enable(c) : w_.disable(c);
    }

    // An accepted code filters by its warehouse; an empty code, or one the drop-down does not
    // offer, opens the warehouse list.
    void przyjmijMagazyn() {
        if (w_.acceptAllRunning()) return;
        szukanyMagazyn_.clear();
        (void)w_.setFormat("?sMagazyn", FormatMagazynow(""));
        const Long wiersz = wierszMagazynu(sMagazyn_);
        if (wiersz == 0) {
            if (erp::StanLokatora() == 1) erp::StanLokatora() = 2;
            return wybierzMagazyn();
        }
        ostatniMagazyn_ = wierszeMagazynow_[std::size_t(wiersz - 1)].Kod;
        sMagazyn_ = ostatniMagazyn_;
        przeladujNaBiezacym();
    }

    // The host's warehouse list in selection mode, opening at the code shown; a choice filters
    // by it, a cancel restores the last accepted code.
    void wybierzMagazyn() {
        if (Grupa_konfiguracji().LokatorZakresowy) zbudujWierszeMagazynow("");
        Magazyny& b = buf<Magazyny>();
        b = Magazyny{};
        Byte& stan = erp::StanLokatora();
        if (stan == 0 || stan == 2) {
            if (stan == 2) stan = 1;
            const std::string kod = trim(sMagazyn_);
            b.Kod = kod.substr(0, std::min<std::size_t>(kod.size(), 10));
            if (!b.Kod.empty()) b.GIDTyp = -208;
        } else {
            stan = 1;
        }
        GLOBALREQUEST() = request::Select;
        if (exportHas<void()>(erp::ListaMagazynowNazwa)) bind<void()>(erp::ListaMagazynowNazwa)();
        else HYKERR(8090, "lista magazynów", erp::ListaMagazynowNazwa);
        const WierszMagazynu* wybrany = nullptr;
        if (GLOBALRESPONSE() == response::Completed)
            for (const auto& m : wierszeMagazynow_)
                if (m.GIDNumer == b.GIDNumer && m.GIDNumer != 0) wybrany = &m;
        GLOBALRESPONSE() = response::Cancelled;
        GLOBALREQUEST() = 0;
        sMagazyn_ = wybrany ? wybrany->Kod : ostatniMagazyn_;
        w_.setValue("?sMagazyn", sMagazyn_);
        if (!wybrany) return;
        ostatniMagazyn_ = wybrany->Kod;
        przeladujNaBiezacym();
    }


    // The print takes the list's two filters, the kind and the period (empty while its switch is
    // off).
    void parametryWydruku(PrintManagerClass& m) const {
        m.CzyscZmienneDynamiczne();
        // The panel's record-filter text is rebuilt into the same checked SQL as its SQL text on
        // this host, so the view's filter serves as both.
        m.filter1 = filtrSQL_.substr(0, 32768);
        m.filter2 = filtrSQL_.substr(0, 32768);
        m.UstawZmiennaDynamiczna("HYK_Tekst2", trim(sSymbol_), "@s255", "L");
        m.UstawZmiennaDynamiczna("HYK_Seria2", lFiltrRok_ && lFiltrMiesiac_ ? std::to_string(lMiesiac_) : "", "@s5", "R");
        m.UstawZmiennaDynamiczna("HYK_Seria3", lFiltrRok_ ? std::to_string(lRok_) : "", "@s5", "R");
    }

    // A host procedure over the selected declaration's identifier; false without a selection.
    bool wywolajZDeklaracja(const char* nazwa, const char* opis) {
        if (!biezacy()) return false;
        const PodNag& n = buf<PodNag>();
        if (exportHas<erp::DekretWynikowy>(nazwa))
            bind<erp::DekretWynikowy>(nazwa)(gidToText(Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, n.GIDLp}));
        else HYKERR(8090, opis, nazwa);
        return true;
    }

    // A VAT register view of the selected JPK_V7 file, on a thread of its own.
    void rejestrVAT(Long widok) {
        if (!biezacy()) return;
        (void)OtworzRejestrVAT(widok, buf<PodNag>(), nazwaListy(true));
    }
    void ulga(bool sprzedaz, bool menu) {
        if (biezacy()) (void)OtworzWidokUlgi(sprzedaz, menu, buf<PodNag>(), nazwaListy(true));
    }
    // Item `pozycja` of a bad-debt relief drop-down of the ribbon.
    void ulgaZWstegi(bool sprzedaz, Long pozycja) {
        if (biezacy()) (void)OtworzPozycjeUlgi(sprzedaz, pozycja, buf<PodNag>(), nazwaListy(true));
    }

    void zamknij() {
        haki_.Return();
        if (w_.isOpen()) wstega_.ReleaseControls();
        if (w_.isOpen()) wm_.FinishWindow(true);
        // The tab goes with the window on every thread: a list called on its caller's thread would
        // leave it over the caller's window.
        wstega_.RemoveRibbonTab();
        OGLOBALTHREADS().DeleteRecord(nazwaListy(jpk_), Long(THREAD()));
        pm_.Zakonczenie();
        PUTCONFIGW(std::string(ui::ApplicationKey), "DeklLista", "lFiltrMiesiac", std::to_string(lFiltrMiesiac_));
        GLOBALRESPONSE() = odpowiedz_;
        haki_.Exit();
    }

    const RodzajJPK* rodzaj() const {
        for (const auto& r : rodzaje_)
            if (r.napis == trim(sSymbol_)) return &r;
        return nullptr;
    }

    // The end-of-period code of the chosen kind or symbol: that of the definition its row of the
    // list was made from, the first main one (a later version or an attachment counts for nothing).
    Byte okresDeklaracji() const {
        if (jpk_) {
            const RodzajJPK* r = rodzaj();
            return r ? r->okres : 0;
        }
        for (const auto& d : definicjeWatku())
            if (d.sNadrzedna.empty() && d.sSymbol == trim(sSymbol_)) return d.KoniecOkresu;
        return 0;
    }

    // The period the list shows for the chosen kind: a year the user typed stays; otherwise the
    // current year or, for an annual tax form (PIT-4R, PIT-8AR, CIT-8: filed after its year), the
    // last year that has ended.
    // The chosen symbol's first main definition is an annual tax return whose file the program writes.
    bool rocznyPodatkowy() const {
        if (jpk_) return false;
        for (const auto& d : definicjeWatku())
            if (d.sNadrzedna.empty() && d.sSymbol == trim(sSymbol_))
                return d.lTypPodatku == vatxml::TypPodatkuPIT4R || d.lTypPodatku == vatxml::TypPodatkuPIT8AR ||
                       d.lTypPodatku == cit8::TypPodatkuCIT;
        return false;
    }

    void ustawOkres() {
        const Long dzis = TODAY();
        const Byte okres = okresDeklaracji();
        const bool kwartal = okres == 4;
        if (!rokWpisany_) lRok_ = Short(YEAR(dzis) - (okres == 1 && rocznyPodatkowy() ? 1 : 0));
        lMiesiac_ = kwartal ? Short((MONTH(dzis) + 2) / 3) : Short(MONTH(dzis));
        // A JPK file is made for the period being filed now, the month just ended (its quarter),
        // as the VAT declaration list and its new declarations propose it (after a switch to
        // monthly filing not a month the last VAT-7K filed).
        if (jpk_) {
            const vatlist::OkresNowejDeklaracji okres = vatlist::PierwszyMiesiacPoKwartalnych(vatlist::ProponowanyOkres(dzis));
            lRok_ = okres.rok;
            lMiesiac_ = kwartal ? okres.kwartal : okres.miesiac;
        }
        w_.setRange("?lMiesiac", 1, kwartal ? 4 : 12);
        // A quarter is one digit.
        if (auto c = w_.find("?lMiesiac")) c->picture = kwartal ? "@n1" : "@n2";
    }

    void ustawWersje() {
        wersje_.clear();
        std::vector<std::string> teksty;
        const RodzajJPK* r = rodzaj();
        for (const auto& d : definicjeWatku())
            if (r ? r->typ != 0 && d.lTypPodatku == r->typ && (r->typ != 606 || definicjaKwartalnaJPKV7(d) == (r->kwartalna != 0))
                  : d.sSymbol == trim(sSymbol_) && d.sNadrzedna.empty()) {
                wersje_.push_back(d);
                teksty.push_back(std::to_string(d.lWersja));
            }
        w_.setFrom("?sWersja", teksty);
        sWersja_ = teksty.empty() ? std::string() : teksty.back();
        w_.setSelection("?sWersja", Long(teksty.size()));
        ustawPrzyciskNowej();
        const bool xml = formularzRoczny() || trim(sSymbol_) != "CIT-2";
        for (const char* c : {"?ButtonExportToXML", "?ButtonSendToMF", "?ButtonGetUPO"}) xml ? w_.unhide(c) : w_.hide(c);
    }

    void ustawFiltrOkresu() {
        if (lFiltrRok_) {
            w_.enable("?lFiltrMiesiac");
            w_.enable("?lRok");
            lFiltrMiesiac_ ? w_.enable("?lMiesiac") : w_.disable("?lMiesiac", "?lFiltrMiesiac");
        } else {
            lFiltrMiesiac_ = 0;
            for (const char* c : {"?lFiltrMiesiac", "?lMiesiac", "?lRok"}) w_.disable(c, "?lFiltrRok");
        }
    }

    // The item the button's main part runs: the last item valid today, or the symbol's first
    // version when the menu offers it (0: none, and the button makes nothing).
    Long domyslnaNowej() const {
        const Long dzis = TODAY();
        const std::vector<const QTDEFINICJE*> definicje = definicjeNowej();
        const QTDEFINICJE* pierwsza = zlozonyInnyWariant() ? (definicje.empty() ? nullptr : definicje.front())
                                                            : (wersje_.empty() ? nullptr : &wersje_.front());
        Long n = 0, domyslna = 0;
        for (const QTDEFINICJE* d : definicje) {
            ++n;
            if ((d->lDataOd <= dzis && (d->lDataDo == 0 || d->lDataDo >= dzis)) || d == pierwsza) domyslna = n;
        }
        return domyslna;
    }

    // The JPK_V7 filed (accepted or approved) for the period a new file takes when it is in the
    // variant the other row lists: its variant and version. A month is corrected in the variant it
    // was filed in (after a switch of the filing frequency too), so the new-file menu offers that one.
    struct InnyWariantOkresu {
        Byte kwartalna = 0;
        Short wersja = 0;
    };
    std::optional<InnyWariantOkresu> zlozonyInnyWariant() const {
        const RodzajJPK* r = rodzaj();
        if (!jpk_ || !r || r->typ != 606) return std::nullopt;
        std::optional<InnyWariantOkresu> z;
        db::runSqlParams("select PON_ParamL1, PON_Wersja from hyk.PodNag where PON_GIDTyp = ? and PON_TypPodatku = 606 and "
                         "PON_ParamL1 <> ? and PON_Status in (1, 2) and PON_Rok = ? and PON_Miesiac = ? "
                         "order by PON_GIDNumer desc limit 1",
                         {std::int64_t{GidTypDeklaracji}, std::int64_t{r->kwartalna}, std::int64_t{lRok_},
                          std::int64_t{lMiesiac_}},
                         [&](const std::vector<Value>& v) {
                             z = InnyWariantOkresu{Byte(valueInt(v[0]) != 0), Short(valueInt(v[1]))};
                         });
        return z;
    }

    // The definitions the new-declaration menu offers, in its order: those of the chosen version,
    // or, for a JPK_V7 month filed in the other variant, that variant's of the version it was filed
    // in (its correction; the row's own variant would be refused for that month).
    std::vector<const QTDEFINICJE*> definicjeNowej() const {
        std::vector<const QTDEFINICJE*> v;
        if (const auto z = zlozonyInnyWariant()) {
            for (const auto& d : definicjeWatku())
                if (d.lTypPodatku == 606 && definicjaKwartalnaJPKV7(d) == (z->kwartalna != 0) && d.lWersja == z->wersja)
                    v.push_back(&d);
            if (!v.empty()) return v;
        }
        const Short wersja = Short(std::atoi(sWersja_.c_str()));
        for (const auto& d : wersje_)
            if (d.lWersja == wersja) v.push_back(&d);
        return v;
    }

    // The tip names what the button's main part makes: for a JPK_V7 month filed in the other
    // variant, that variant's correction, so it follows the period as well as the version.
    void ustawPrzyciskNowej() {
        const Long n = domyslnaNowej();
        if (n == 0) return w_.setTip("?PopupButton", "Rozwija menu dostępnych opcji");
        const QTDEFINICJE& d = *definicjeNowej()[std::size_t(n - 1)];
        const std::string symbol = jpk_ ? trim(d.sSymbol) : trim(sSymbol_);
        w_.setTip("?PopupButton",
                  OTLUMACZ().TlumaczTekst("Nowy formularz") + " " + symbol + " (wersja " + std::to_string(d.lWersja) + ")");
    }

    // The new-declaration menu: the chosen version only. The JPK list offers every definition of
    // the kind, so each entry names its definition's symbol, or two would read alike.
    std::string menuNowej() const {
        std::string m;
        for (const QTDEFINICJE* x : definicjeNowej()) {
            const QTDEFINICJE& d = *x;
            std::string tekst = gus() ? fmt::format("{}  ({})", trim(sSymbol_), d.lWersja)
                                      : fmt::format("{}{} {}\t({} - {})", jpk_ ? trim(d.sSymbol) + " " : std::string(),
                                                    OTLUMACZ().TlumaczTekst("wersja"), d.lWersja, FORMAT(d.lDataOd, "@d17b"),
                                                    FORMAT(d.lDataDo, "@d17b"));
            m += (m.empty() ? "" : "|") + tekst;
        }
        return m;
    }

    // Builds the view's order and filter and opens it at its start; the marks go when either the
    // filter or the order changed.
    [[nodiscard]] bool otworzWidok() {
        const Short wersja = Short(std::atoi(sWersja_.c_str()));
        const RodzajJPK* r = rodzaj();
        std::string f = jpk_ ? FiltrListyJPK(r ? r->typ : 0, r && r->typ ? sWersja_ : std::string(), lFiltrRok_, lRok_,
                                             lFiltrMiesiac_, lMiesiac_, r ? r->kwartalna : 0, parametrRodzaju(),
                                             bZakresDat_, lOkresOd_, lOkresDo_)
                             : FiltrListy(lFiltrRok_, lRok_, lFiltrMiesiac_, lMiesiac_, trim(sSymbol_), wersja, 0);
        // The panel's filter is outside input: checked and rebuilt by the query, or dropped.
        bool odrzucony = false;
        const std::string uzytkownika = vatlist::SprawdzonyWarunekUzytkownika(zapytanie_, filtrPanelu2_, &odrzucony);
        if (odrzucony) STANDARDWARNING(36, "PodNag");
        if (!uzytkownika.empty()) f += " AND (" + uzytkownika + ")";
        const std::string porzadek = porzadekUzytkownika_.empty() ? PorzadekListy : porzadekUzytkownika_;
        if (f != filtrSQL_ || porzadek != porzadekWidoku_) zaznaczone_.wyczysc();
        filtrSQL_ = f;
        porzadekWidoku_ = porzadek;
        zapytanie_.close();
        if (!zapytanie_.setOrder(porzadek)) {
            STANDARDWARNING(36, "PodNag");
            porzadekUzytkownika_.clear();
            porzadekWidoku_ = PorzadekListy;
            (void)zapytanie_.setOrder(PorzadekListy);
        }
        if (!zapytanie_.setLocator(filtr_.TekstLokatora(), "PON_Miesiac,PON_Rok") || !zapytanie_.setFilterText(f) ||
            zapytanie_.open() != 0)
            STANDARDWARNING(36, "PodNag");
        return false;
    }

    void przeladuj() {
        (void)otworzWidok();
        (void)poWczytaniu(lista_.top());
        zakotwicz();
    }

    // A rebuilt list anchors range marking on its selected row; a page redrawn in place (after
    // marking, a delete, a result posting) keeps the anchor, or Shift+Down would restart the range
    // at every step.
    void zakotwicz() {
        if (!strona_.empty()) znaczniki_.anchorAt(Long(lista_.selected()));
    }

    // A changed filter (a control, the panel, the quick search) rebuilds the list on the
    // declaration in the buffer, the selected one: its page when the filter keeps it, else the
    // page of the first row that follows it in the order.
    void przeladujNaBiezacym() { przeladujNa(buf<PodNag>()); }

    // The page that holds the declaration `p` (after an insert or change, or the one to pick): the
    // first row that does not sort before p's values of the order's leading fields, as many as the
    // month key has. A column order the user clicked counts as well, so the declaration stays
    // selected under it rather than the list going back to its first row.
    void przeladujNa(const PodNag& p) {
        (void)otworzWidok();
        constexpr std::size_t PolaKluczaMiesiac = 5;   // PON:TypPodatku,PON:Rok,PON:Miesiac,PON:GIDTyp,PON:GIDNumer
        std::vector<Value> prefiks;
        for (const auto& k : zapytanie_.key()) {
            if (prefiks.size() == PolaKluczaMiesiac || !k.sql.starts_with("A.PON_")) break;
            const auto* pole = PodNag::table().layout.find(k.column.substr(4));
            if (!pole) break;
            prefiks.push_back(pole->get(p));
        }
        (void)poWczytaniu(lista_.locatePrefix(prefiks));
        zakotwicz();
    }

    [[nodiscard]] bool poWczytaniu(int rc) {
        if (rc != 0 && rc != ErrNoRecords) {
            HYKERR(120, "PodNag", "BRW2:", "Next/Previous");
            // A page that cannot be read ends the list, its answer cancelled; a view that could
            // not be opened has said so (36) and the list stays.
            if (rc != ErrNotOpen) w_.post(EVENT::CloseWindow);
        }
        oznaczStrone();
        w_.setSelection("?List", Long(lista_.selected()));
        if (!strona_.empty()) {
            (void)biezacy();
        } else {
            db::CLEAR<PodNag>();   // no row selected: no declaration in the buffer either
        }
        dostepnosc();
        return false;
    }

    void zmienPorzadek(std::string_view porzadek) {
        porzadekUzytkownika_ = vatlist::PorzadekUzytkownika(vatlist::MalejacoCalaKolumna(porzadek));
        przeladuj();
    }

    // The marks onto the page's rows and their icons.
    void oznaczWiersz(WierszListyDeklaracji& r) const {
        r.Mark = zaznaczone_.jest(r.IdentyfikatorSum) ? 1 : 0;
        r.Ikona = r.Mark ? 2 : 1;
    }
    void oznaczStrone() {
        for (std::size_t i = 1; i <= strona_.records(); ++i) oznaczWiersz(strona_[i - 1]);
        ui::PomalujZebre(strona_, zebra_, kolor1_, kolor2_, "Numer");
        w_.display();
    }

    // The whole filtered view in the list's order, one line per declaration as the list shows it.
    void eksportujDoArkusza() {
        (void)biezacy();
        (void)otworzWidok();
        EksportListy e;
        const int rc = lista_.forEach([&](const WierszListyDeklaracji& r, const ui::RowKey&) {
            // A declaration not computed yet has no computation date: an empty cell, not day 0.
            e.linie.push_back({r.Numer, FORMAT(r.Od, "@d17"), FORMAT(r.Do, "@d17"),
                               r.DataObliczenia ? FORMAT(r.DataObliczenia, "@d17") : std::string(), r.Status,
                               std::to_string(r.Wersja)});
            return true;
        });
        if (rc != 0 && rc != ErrNoRecords) HYKERR(120, "PodNag", "Lista", "Next");
        else e.Run(OTLUMACZ().TlumaczTekst("Lista deklaracji"), ProceduraListy);
        (void)znaczniki_.reload();
    }

    // Request 103: the marked declarations (or the selected one) go to the caller through the
    // thread's marked-rows registry.
    void przekazZaznaczone() {
        std::optional<std::string> wybrana;
        if (!strona_.empty()) wybrana = strona_[lista_.selected() - 1].IdentyfikatorSum;
        erp::Q_KolejkaKolejekZaznaczonych().ustaw(Long(THREAD()),
                                                  ui::idsToActOn(qZaznaczone_, wybrana, ui::WhenNoneMarked::TakeSelected));
    }

    // The buttons by the selected declaration: its file goes out once accepted; only one in the
    // buffer may be deleted; the result posting needs a posted one; the VAT register views belong
    // to JPK_V7 files.
    void dostepnosc() {
        const bool wiersze = !strona_.empty();
        const WierszListyDeklaracji* b = wiersze ? &strona_[lista_.selected() - 1] : nullptr;
        const Byte status = b ? b->StatusNumer : 0;
        auto wlacz = [&](std::initializer_list<const char*> c, bool on) {
            for (const char* x : c) on ? w_.enable(x) : w_.disable(x);
        };
        wlacz({"?Change", "?HistoriaProcesuButton"}, wiersze);
        wlacz({"?Ksieguj:Button"}, b && b->TypPodatku != 701 && b->TypPodatku != 702 && b->TypPodatku != 710);
        wlacz({"?ButtonExportToXML", "?ButtonSendToMF", "?ButtonGetUPO"},
              b && (status == 1 || status == 2) && b->TypPodatku != 201);
        // A declaration still in the buffer waits for its acceptance: the buttons say so.
        if (b && status == 0 && b->TypPodatku != 201)
            for (const char* c : {"?ButtonExportToXML", "?ButtonSendToMF", "?ButtonGetUPO"})
                w_.disable(c, "deklaracja ma status \"Bufor\": plik powstaje z deklaracji zaakceptowanej (zmień jej "
                              "status na \"Zaakceptowana\")");
        // The general list deletes also while it picks several declarations; the JPK list deletes
        // only files in the buffer and never while it picks.
        wlacz({"?Delete"}, b && (jpk_ ? !wybor() && status == 0 : zadanieListy_ != request::Select));
        // Picking several (103) enables it again too once rows are back: an emptied list would
        // otherwise leave the window unable to pick anything for the rest of its life.
        if (wybor()) wiersze ? w_.enable("?Select") : w_.disable("?Select");
        const bool v7 = b && b->TypPodatku == 606;
        wlacz({"?DekretWynikowy:Button"}, b && b->Zaksiegowano && (!jpk_ || v7));
        wlacz({"?RejestryVAT:Button", "?UlgaZaZleDlugiFS:Button", "?UlgaZaZleDlugiFS:Popup", "?UlgaZaZleDlugiFZ:Button",
               "?UlgaZaZleDlugiFZ:Popup"},
              jpk_ && v7);
        const RodzajJPK* r = rodzaj();
        wlacz({"?PopupButton", "?PopupCheck"},
              !wersje_.empty() && (wariantDozwolony() || zlozonyInnyWariant()) && !(jpk_ && (!r || r->typ == 0)));
        // The ribbon's items take the shown and enabled state of the buttons they stand for.
        wstega_.OdswiezStany();
    }

    // A JPK_V7 file is made in a variant the configuration enables, and in the other one where a
    // file of that variant is filed for the period the list shows (any period with the year filter
    // off): a period is corrected in the variant it was filed in, whatever the setting is now.
    bool wariantDozwolony() const {
        const RodzajJPK* r = rodzaj();
        if (!jpk_ || !r || r->typ != 606) return true;
        if (r->kwartalna ? Grupa_konfiguracji().JPKV7Kwartalny != 0 : Grupa_konfiguracji().JPKV7Miesieczny != 0) return true;
        bool zlozony = false;
        db::runSqlParams("select top 1 1 from hyk.PodNag where PON_GIDTyp = ? and PON_TypPodatku = 606 and PON_ParamL1 = ? "
                         "and PON_Status in (1, 2) and (? = 0 or (PON_Rok = ? and (? = 0 or PON_Miesiac = ?)))",
                         {std::int64_t{GidTypDeklaracji}, std::int64_t{r->kwartalna}, std::int64_t{lFiltrRok_},
                          std::int64_t{lRok_}, std::int64_t{lFiltrMiesiac_}, std::int64_t{lMiesiac_}},
                         [&](const std::vector<Value>&) { zlozony = true; });
        return zlozony;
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
        n.GIDFirma = Long(valueInt(v[13]));
        n.GIDLp = Short(valueInt(v[14]));
        r.GIDNumer = n.GIDNumer;
        r.Zaksiegowano = Byte(valueInt(v[15]));
        r.IdentyfikatorSum = erp::identyfikatorObiektu(n.GIDTyp, n.GIDFirma, n.GIDNumer, n.GIDLp);
        r.CannotMark = 0;
        oznaczWiersz(r);
        // Mode 1 numbers its rows as statistical reports, whatever their kind; an annual form (its
        // period ends with the year) is numbered by its year alone.
        r.Numer = NumerDeklaracji(n, symbol, gus() || valueInt(v[17]) == 1);
        // The engine's computation date, stored with the values: a save without a computation (or a
        // status change) does not move it, as a time stamp of the header would.
        r.DataObliczenia = Long(valueInt(v[7]));
        r.Status = tekstStatusu(n.Status);
        r.StatusNumer = n.Status;
        r.TypPodatku = n.TypPodatku;
        r.Wersja = n.Wersja;
        r.OkresMcRok.clear();
        if (jpk_ && (n.TypPodatku == 602 || n.TypPodatku == 606)) r.OkresMcRok = fmt::format("{:04}.{:02}", n.Rok, n.Miesiac);
        const Byte poczatek = Byte(valueInt(v[16])), koniec = Byte(valueInt(v[17]));
        if (jpk_ && r.OkresMcRok.empty()) {
            r.Od = n.DataOd, r.Do = n.DataDo;   // the other JPK files carry dates of their own
        } else if (gus() && !jpk_) {
            // A statistical report's period is its year's: the accounting period is the one that
            // holds 31 December. (The JPK list's mode 1 changes only texts.)
            SilnikDeklaracjiClass::PodajDatyOkresu(1, n.Rok, n.Miesiac, r.Do, r.Od, koniec, poczatek);
        } else {
            OkresWgDefinicji(n, poczatek, koniec, r.Od, r.Do);
        }
        return true;
    }

    // The status column: the JPK list knows 4, a file withdrawn after its export, and shows its
    // texts as they stand; the general list translates its three. Any other value reads "Bufor".
    std::string tekstStatusu(Byte status) const {
        if (jpk_) return NazwaStatusu(status >= 1 && status <= 4 ? status : 0);
        return OTLUMACZ().TlumaczTekst(NazwaStatusu(status >= 1 && status <= 3 ? status : 0));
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
        const std::string id = strona_.empty() ? std::string() : strona_[lista_.selected() - 1].IdentyfikatorSum;
        // The action log: 5 a new declaration, 6 a change, 7 a delete, with the control asked.
        const bool nowa = zadanie == request::Insert, usun = zadanie == request::Delete;
        OHEATMAPLOGGER().ZALOGUJAKCJE(nowa ? 5 : usun ? 7 : 6, w_.id(nowa ? "?Insert" : usun ? "?Delete" : "?Change"));
        GLOBALREQUEST() = zadanieListy_ == request::View ? request::View : zadanie;
        GLOBALRESPONSE() = 0;
        if (exportHas<Edytor>(EdytorNazwa)) bind<Edytor>(EdytorNazwa)();
        else HYKERR(8090, "edycja deklaracji", EdytorNazwa);
        const bool ok = GLOBALRESPONSE() == response::Completed;
        // A delete's answer stays the list's own until another action or the close changes it;
        // a new or changed declaration leaves it cancelled.
        odpowiedz_ = usun ? GLOBALRESPONSE() : response::Cancelled;
        GLOBALREQUEST() = 0;
        GLOBALRESPONSE() = 0;
        // A deleted declaration leaves the marks and the page keeps its place; a saved one is
        // shown on its page.
        if (ok && zadanie == request::Delete) {
            zaznaczone_.usun(id);
            (void)znaczniki_.reload();
        } else if (ok) {
            naWierszuWariantu(buf<PodNag>());
            przeladujNa(buf<PodNag>());
        } else {
            (void)znaczniki_.reload();
        }
        w_.select("?List");
        return ok;
    }

    // A JPK_V7 saved in the variant the other row lists (a correction made from this row) is shown
    // on that row, in the period it was saved for: the list keeps the file in view.
    void naWierszuWariantu(const PodNag& p) {
        const RodzajJPK* r = rodzaj();
        if (!jpk_ || !r || r->typ != 606 || p.TypPodatku != 606 || p.ParamL1 == r->kwartalna) return;
        for (std::size_t i = 0; i < symbole_.size(); ++i)
            if (i < rodzaje_.size() && rodzaje_[i].typ == 606 && rodzaje_[i].kwartalna == p.ParamL1)
                w_.setSelection("?sSymbol", Long(i + 1));
        ustawWersje();
        ustawUkladRodzaju();
    }

    // A new declaration in the chosen version: the arrow's menu, or the button's default item.
    void nowa(bool zMenu) {
        const Long k = KEYCODE();
        const bool zCtrl = k == (KEY::Insert | KEY::Ctrl) || k == (KEY::MouseLeft | KEY::Ctrl);
        // A JPK file is never a copy of another: a choice made with Ctrl held makes nothing.
        if (jpk_ && zCtrl) return;
        const Long wybor = zMenu ? POPUP(menuNowej()) : domyslnaNowej();
        if (wybor < 1) return;
        const std::vector<const QTDEFINICJE*> definicje = definicjeNowej();
        if (std::size_t(wybor) > definicje.size()) return;
        const QTDEFINICJE* d = definicje[std::size_t(wybor) - 1];
        // A definition whose declarations no file would take makes none (as its designer saves none).
        {
            db::BufferGuard<DefPodNag> definicja;
            buf<DefPodNag>() = DefPodNag{};
            buf<DefPodNag>().ID = d->ID;
            if (db::GET<DefPodNag>() == 0)
                if (const std::string blad = DefinicjaBezEksportu(buf<DefPodNag>()); !blad.empty()) {
                    HYKERR(2861, blad);
                    return;
                }
        }
        DefinicjaNowejDeklaracji() = d->ID;
        KontekstGlownaDeklaracji() = 0;
        const bool kopia = !jpk_ && zCtrl && !strona_.empty() && biezacy();
        PodNag& p = buf<PodNag>();
        if (kopia) {
            // A copy keeps the header up to its posting date (the do-not-post flag and the date
            // among it), and nothing the copied declaration got from its computation, its posting
            // and later: time stamps, journal, scheme, operators, remarks, file and JPK options.
            PodNag c;
            c.GIDTyp = p.GIDTyp, c.GIDFirma = p.GIDFirma, c.GIDNumer = p.GIDNumer, c.GIDLp = p.GIDLp;
            c.USTyp = p.USTyp, c.USFirma = p.USFirma, c.USNumer = p.USNumer, c.USLp = p.USLp;
            c.TypPodatku = p.TypPodatku, c.Rok = p.Rok, c.Miesiac = p.Miesiac, c.Kwartal = p.Kwartal;
            c.Numer = p.Numer, c.Status = p.Status, c.Wersja = p.Wersja, c.Korekta = p.Korekta, c.Glowna = p.Glowna;
            c.DPNID = p.DPNID, c.DataOd = p.DataOd, c.DataDo = p.DataDo;
            c.NieKsiegowac = p.NieKsiegowac, c.DataKsiegowania = p.DataKsiegowania;
            p = c;
            // A PIT-4R or PIT-8AR copy is a correction that starts from the accepted values; any other
            // declaration takes the header alone, and the user is told so.
            if (c.TypPodatku != vatxml::TypPodatkuPIT4R && c.TypPodatku != vatxml::TypPodatkuPIT8AR)
                MS(OTLUMACZ().TlumaczTekst("Kopia przejmuje nagłówek deklaracji (okres, urząd); wartości jej pól wpisz "
                                           "lub oblicz ponownie."));
        } else {
            db::CLEAR<PodNag>();
            p.Rok = lRok_;
            p.Miesiac = lMiesiac_;
            p.GIDTyp = GidTypDeklaracji;
            // A JPK_V7 takes the variant of its definition: the row's, or that of the file it corrects.
            if (const RodzajJPK* r = rodzaj(); jpk_ && r && r->typ == 606) p.ParamL1 = definicjaKwartalnaJPKV7(*d) ? 1 : 0;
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
            // A PIT-4R or PIT-8AR is filed as the official form its acceptance checked, not as
            // the definition's own XML.
            if (n.TypPodatku == vatxml::TypPodatkuPIT4R || n.TypPodatku == vatxml::TypPodatkuPIT8AR)
                wywolaj("EKSPORTXMLDEKLDEF", "eksport XML PIT",
                        static_cast<std::string (*)(Long, Byte, Long*, host::SystemLogClass*)>(nullptr), n.GIDNumer,
                        Byte(0), static_cast<Long*>(nullptr), static_cast<host::SystemLogClass*>(nullptr));
            else if (n.TypPodatku == 301 && n.Wersja < 24)
                wywolaj("EKSPORTXMLCIT", "eksport XML CIT",
                        static_cast<std::string (*)(Long, Byte, Long*, host::SystemLogClass*)>(nullptr), n.GIDNumer,
                        Byte(0), static_cast<Long*>(nullptr), static_cast<host::SystemLogClass*>(nullptr));
            else
                wywolaj("PONGeneracjaXML", "eksport XML deklaracji",
                        static_cast<std::string (*)(Long, Byte, Byte, Long)>(nullptr), n.GIDNumer, Byte(1), Byte(0),
                        Long(0));
        } else if (std::string_view(przycisk) == "?ButtonSendToMF" && jpk_) {
            // A JPK file goes to the JPK gateway from the folder of its last file (or the user's
            // export folder); with neither, the sending window works in a folder of its own.
            wywolaj("JPKWysylkaMF", "wysyłanie pliku JPK", static_cast<void (*)(std::string)>(nullptr),
                    UstalKatalogJPK(n));
        } else if (std::string_view(przycisk) == "?ButtonSendToMF") {
            wywolaj("Wysylanie_eDeklaracji", "wysyłanie e-deklaracji", static_cast<void (*)(Long)>(nullptr), n.GIDNumer);
        } else {
            std::optional<std::string> ref;
            db::runSqlParams("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp=? AND POE_GIDNumer=? AND POE_GIDLp=801",
                             {std::int64_t{n.GIDTyp}, std::int64_t{n.GIDNumer}},
                             [&](const std::vector<Value>& r) { ref = trim(valueText(r[0])); });
            if (!ref) {
                MS("Błąd pobierania RefID z PodElem");
                return;
            }
            // The receipt service reads the declaration from the buffer and fills a group of ours,
            // which the list does not read.
            vatxml::GRUPO grupa;
            (void)okna::WywolajPobieranieUPO(*ref, n.GIDNumer, &grupa);
        }
        // The page is redrawn where it stands: the selected file stays selected.
        (void)znaczniki_.reload();
    }

    // The marked declarations are posted, or the selected one alone while none is marked (it
    // leaves the marks again); a posting that went through rebuilds the list on the selected row
    // with the marks kept.
    void ksieguj() {
        if (strona_.empty() || !biezacy()) return;
        const std::string id = strona_[lista_.selected() - 1].IdentyfikatorSum;
        const bool sam = zaznaczone_.puste();
        if (sam) zaznaczone_.dodaj(id);
        Long wynik = -1;
        if (exportHas<erp::Ksiegowanie>(erp::KsiegowanieNazwa))
            wynik = bind<erp::Ksiegowanie>(erp::KsiegowanieNazwa)(qZaznaczone_, 6336, 0);
        else HYKERR(8090, "księgowanie deklaracji", erp::KsiegowanieNazwa);
        if (sam) zaznaczone_.usun(id);
        if (wynik == 0) przeladujNa(buf<PodNag>());
    }

    // The JPK file of the selected declaration: a proposed unique name in its folder, the file
    // dialog, the writer; the path is stored only when the writer answered 0 (a stored path is what
    // lets the file become "Usunięta", as the proof of its export).
    void eksportJPK(const PodNag& n) {
        std::string plik = ::UnikalnaNazwaPliku(1, NazwaPlikuJPK(n, FolderPlikuJPK(n)));
        if (!HYKFILEDIALOG(0, "Plik eksportu", plik, {{"Pliki xml(*.xml)", "*.xml"}, {"Wszystkie pliki (*.*)", "*.*"}},
                           "*.xml", 2))
            return;
        using Generacja = Long(Long, Byte, std::string);
        if (!exportHas<Generacja>("JPKGeneracjaXML")) {
            HYKERR(8090, "eksport pliku JPK", "JPKGeneracjaXML");
            return;
        }
        if (bind<Generacja>("JPKGeneracjaXML")(n.GIDNumer, 0, plik) != 0) {
            HYKERR(2861, "Eksport pliku JPK nie powiódł się: " + plik);
            return;
        }
        ZapiszSciezkeJPK(n, plik);
    }

    // The path of the declaration's last file, on its row read again: a row that is gone or a
    // write that fails is reported (the file stays where it was written).
    static void ZapiszSciezkeJPK(const PodNag& n, const std::string& nazwa) {
        if (trim(nazwa).empty()) return;
        const std::string plik = SciezkaPlikuJPK(nazwa);
        {
            db::BufferGuard<PodNag> g;
            db::CLEAR<PodNag>();
            buf<PodNag>().GIDTyp = n.GIDTyp;
            buf<PodNag>().GIDNumer = n.GIDNumer;
            if (db::GET<PodNag>() != 0) {
                HYKERR(1010, "PodNag", ERROR());
                return;
            }
        }
        // The path is part of the header: a window holding the declaration elsewhere is refused
        // instead of saving its older path back.
        db::Transaction t("ZapiszSciezkeJPK");
        if (!t.begun() ||
            db::runSqlParams("UPDATE HYK.PodNag SET PON_URL=? WHERE PON_GIDTyp=? AND PON_GIDNumer=?",
                             {Value(plik), std::int64_t{n.GIDTyp}, std::int64_t{n.GIDNumer}}) != 0 ||
            db::markDeclarationChanged(n.GIDNumer) != 0 || !t.commit()) {
            const std::string blad = ERROR();
            t.rollback();
            HYKERR(1012, "PodNag - URL", blad);
        }
    }

    // ---- the list's keys, clicks and menu ----------------------------------------------------------

    void klawiszListy(Long klawisz) {
        switch (znaczniki_.key(klawisz)) {
        case ui::KeyResult::Leave: w_.post(EVENT::CloseWindow); return;
        case ui::KeyResult::Done: return;
        case ui::KeyResult::NotMine: break;
        }
        const Long kod = KEY::code(klawisz), mod = KEY::modifiers(klawisz);
        if (kod == KEY::MouseLeft2 && mod == 0) {
            if (!strona_.empty()) {
                (void)biezacy();
                w_.press(zadanieListy_ == request::Select ? "?Select" : "?Change");
            }
            return;
        }
        if (kod == KEY::Insert && (mod == 0 || mod == KEY::Ctrl)) {
            w_.press("?PopupButton");
        } else if (kod == KEY::Delete && mod == 0) {
            if (w_.enabled("?Delete")) w_.press("?Delete");
        } else if (kod == KEY::Enter && mod == KEY::Ctrl) {
            if (w_.enabled("?Change")) w_.press("?Change");
        }
        znaczniki_.requestSelection();
    }

    void wyborWiersza() {
        znaczniki_.selectionArrived();
        const Long klawisz = KEYCODE();
        const Long kod = KEY::code(klawisz), mod = KEY::modifiers(klawisz);
        if (kod == KEY::MouseRight || (kod == KEY::F10 && mod == KEY::Shift)) {
            const auto* l = w_.find("?List");
            if (kod == KEY::MouseRight && l && l->mouseRow >= 1) w_.setSelection("?List", l->mouseRow);
            const std::string menu = menuListy();
            if (!menu.empty() && wykonajMenuListy(POPUP(menu))) w_.post(EVENT::CloseWindow);
        } else if (kod == KEY::MouseLeft || kod == KEY::ShiftKey || kod == KEY::CtrlKey) {
            if (znaczniki_.click(klawisz)) w_.post(EVENT::CloseWindow);
        } else {
            (void)biezacy();
        }
        dostepnosc();
    }

    // The row menu; building it takes the selected row and anchors the marking there.
    std::string menuListy() {
        const bool wiersze = !strona_.empty();
        bool zaksiegowana = false;
        if (wiersze) {
            (void)biezacy();
            znaczniki_.anchorAt(Long(lista_.selected()));
            zaksiegowana = strona_[lista_.selected() - 1].Zaksiegowano != 0;
        }
        auto wl = [&](bool on) { return wiersze && on ? "" : "~"; };
        std::string menu = std::string(wl(zadanieListy_ == request::Select)) + "Wybierz|-|" + wl(zaksiegowana) +
                           "Usuń dekret|-|" + wl(true) + "[~zaz16.ico]Zaznacz\tSpacja|" + wl(true) +
                           "[~zazw16.ico]Zaznacz wszystkie\tCtrl+A|" + wl(true) + "[~zazo16.ico]Odwróć wszystkie\tCtrl+R";
        // The list's analytics reports follow its own items.
        raporty_.ModifyPopup(menu, -1, 0);
        return menu;
    }

    // Item n of the row menu; true when the window must leave.
    bool wykonajMenuListy(Long wybor) {
        if (wybor <= 0) return false;
        auto menu = ui::Menu::parse(menuListy());
        const auto* pozycja = menu.byNumber(wybor);
        if (!pozycja || !pozycja->enabled) return false;
        if (raporty_.DispatchChoice(wybor)) return false;
        switch (wybor) {
        case 1: w_.press("?Select"); return false;
        case 2: {
            const PodNag& n = buf<PodNag>();
            using Kasuj = void(std::string);
            if (exportHas<Kasuj>(erp::KasujDekretWynikowyNazwa))
                bind<Kasuj>(erp::KasujDekretWynikowyNazwa)(gidToText(Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, n.GIDLp}));
            else HYKERR(8090, "usunięcie dekretu wynikowego", erp::KasujDekretWynikowyNazwa);
            return znaczniki_.reload();
        }
        case 3: return znaczniki_.toggle();
        case 4: return znaczniki_.markAll(false);
        case 5: return znaczniki_.markAll(true);
        default: return false;
        }
    }

    // The takers and CALLBACKEVENTS first, the list's own handling, then the after-handling hook.
    void zdarzenie() {
        if (wm_.OfferEvent(haki_)) {
            w_.cycle();
            return;
        }
        obsluz();
        if (w_.isOpen() && !w_.cycled() && haki_.ClosesEvent()) w_.cycle();
    }

    void obsluz() {
        const Long ev = w_.event(), f = w_.field();
        auto jest = [&](const char* l) { return f != 0 && f == w_.id(l); };
        if (ev == vatlist::ZdarzenieWymuszoneOdswiezenie) return przeladujNaBiezacym();   // the filter panel's texts changed
        // The host's notification 280 ends the list; its registration event enters the list's
        // procedure in the ban list.
        if (ev == EVENT::Notify && NOTIFICATION() == 280) return w_.breakLoop();
        if (ev == ZdarzenieBlokadyProcedury) return (void)OBANPROCEDURESMANAGER().AddProcedure(ProceduraListy);
        if (f == 0) {
            (void)wstega_.TakeEvent(ev, 0);  // the ribbon's drop-downs
            return;
        }
        if (jest("?List")) {
            if (ev == EVENT::NewSelection) return wyborWiersza();
            if (ev == ZdarzenieKlawiszListy) return klawiszListy(w_.current().key);
            if (znaczniki_.scrollEvent(ev).value_or(false)) w_.post(EVENT::CloseWindow);
            return;
        }
        if (ev == EVENT::Accepted && jest("?FilterString")) return przeladujNaBiezacym();   // quick search
        if (ev == EVENT::AlertKey && jest("?sMagazyn")) return klawiszMagazynu(w_.current().key);
        if (jest("?lRok") && (ev == EVENT::NewSelection || ev == EVENT::Accepted)) rokWpisany_ = true;
        if (ev == EVENT::NewSelection && (jest("?lRok") || jest("?lMiesiac"))) return przeladujNaBiezacym();
        if (ev != EVENT::Accepted) return;
        if (jest("?sSymbol")) {
            ustawOkres();
            ustawWersje();
            ustawUkladRodzaju();
            przeladujNaBiezacym();
        } else if (jest("?sRejestr")) {
            przeladujNaBiezacym();
        } else if (jest("?bZakresDat")) {
            ustawZakresDat();
            przeladujNaBiezacym();
        } else if (jest("?lOkresOd") || jest("?lOkresDo")) {
            przeladujNaBiezacym();
        } else if (jest("?BtnOd") || jest("?BtnDo")) {
            Long& d = jest("?BtnOd") ? lOkresOd_ : lOkresDo_;
            d = KALENDARZ(d);
            w_.display();
            przeladujNaBiezacym();
        } else if (jest("?RejestryVAT:Button")) {
            rejestrVAT(WidokRejestrowVAT);
        } else if (jest("?UlgaZaZleDlugiFS:Button") || jest("?UlgaZaZleDlugiFS:Popup")) {
            ulga(true, jest("?UlgaZaZleDlugiFS:Popup"));
        } else if (jest("?UlgaZaZleDlugiFZ:Button") || jest("?UlgaZaZleDlugiFZ:Popup")) {
            ulga(false, jest("?UlgaZaZleDlugiFZ:Popup"));
        } else if (jest("?DekretWynikowy:Button")) {
            if (!wywolajZDeklaracja(erp::DekretWynikowyNazwa, "dekret wynikowy")) return;
            (void)znaczniki_.reload();
            (void)biezacy();
        } else if (jest("?HistoriaProcesuButton")) {
            (void)wywolajZDeklaracja(erp::HistoriaProcesuNazwa, "historia procesu");
        } else if (jest("?Ksieguj:Button")) {
            ksieguj();
        } else if (jest("?HelpButton")) {
            using Pomoc = void(std::string, std::string);
            if (exportHas<Pomoc>("POKAZPOMOC")) bind<Pomoc>("POKAZPOMOC")(nazwaListy(jpk_), "");
        } else if (jest("?sMagazyn")) {
            przyjmijMagazyn();
        } else if (jest("?ButtonMagazyn")) {
            wybierzMagazyn();
        } else if (jest("?sWersja") || jest("?lRok") || jest("?lMiesiac")) {
            ustawPrzyciskNowej();
            przeladujNaBiezacym();
        } else if (jest("?lFiltrRok") || jest("?lFiltrMiesiac")) {
            ustawFiltrOkresu();
            przeladujNaBiezacym();
        } else if (jest("?PopupButton") || jest("?PopupCheck")) {
            nowa(jest("?PopupCheck"));
        } else if (jest("?Change")) {
            if (biezacy()) edytuj(request::Change);
        } else if (jest("?Delete")) {
            if (biezacy()) edytuj(request::Delete);
        } else if (jest("?ButtonExportToXML") || jest("?ButtonSendToMF") || jest("?ButtonGetUPO")) {
            eksport(jest("?ButtonExportToXML") ? "?ButtonExportToXML" : jest("?ButtonSendToMF") ? "?ButtonSendToMF"
                                                                                                : "?ButtonGetUPO");
        } else if (jest("?Select")) {
            if (biezacy()) {
                if (zadanieListy_ == request::SelectMany) przekazZaznaczone();
                odpowiedz_ = response::Completed;
            }
            w_.post(EVENT::CloseWindow);
        } else if (jest("?ExportToExcel")) {
            eksportujDoArkusza();
        } else if (jest("?Cancel")) {
            odpowiedz_ = response::Cancelled;
            w_.post(EVENT::CloseWindow);
        }
    }

    host::VTKvaroltReportsClass raporty_;  // the list's analytics reports, in its row menu
    Byte tryb_;
    bool jpk_;
    Long zadanieListy_ = 0, odpowiedz_ = response::Cancelled;
    WindowHooks haki_{HakiListy, ProceduraListy};
    Long lFiltrRok_ = 1, lFiltrMiesiac_ = 1;
    Short lRok_ = 0, lMiesiac_ = 0;
    bool rokWpisany_ = false;   // the user typed the list's year: choosing a kind keeps it
    bool czyKadry_ = false;
    std::string sSymbol_, sWersja_;
    std::vector<std::string> symbole_;
    std::vector<QTDEFINICJE> wersje_;
    std::vector<RodzajJPK> rodzaje_;
    std::vector<RejestrBankowy> rejestry_;
    std::vector<MagazynFiltru> magazyny_;
    Queue<WierszMagazynu> wierszeMagazynow_;
    std::string szukanyMagazyn_;  // the search text typed in the warehouse drop-down
    std::string sRejestr_, sMagazyn_, ostatniMagazyn_;  // ostatniMagazyn_: the last accepted code
    ui::Window w_{definicjaOknaListy()};
    HYKWindowManagerClass wm_;
    VTProcedureManagerClass pm_;
    ui::PagedQuery zapytanie_;
    Queue<WierszListyDeklaracji> strona_;
    ui::PagedList<WierszListyDeklaracji> lista_;
    Queue<erp::Zaznaczony> qZaznaczone_;
    erp::ZaznaczoneWiersze zaznaczone_{qZaznaczone_};
    ui::MarkedList<WierszListyDeklaracji> znaczniki_;
    vatlist::skladniki::FiltrListy filtr_;
    NaglowekSortowania naglowek_;
    std::string sFiltr_, filtrPanelu1_, filtrPanelu2_;
    Long filtrDziala_ = 0;
    std::string porzadekUzytkownika_, filtrSQL_, porzadekWidoku_;
    // The operator's stripes of the list (USTAWLISTE).
    Long zebra_ = 0, kolor1_ = -1, kolor2_ = 16316664;
    // The JPK list's date range (kinds with dates of their own).
    Byte bZakresDat_ = 0;
    Long lOkresOd_ = 0, lOkresDo_ = 0;
    PrzyciskWydrukuOkna wydruk_{pm_, [this](PrintManagerClass& m, Long) { parametryWydruku(m); }, &w_};
    PrzyciskAnalizyOkna analiza_{pm_, [this] { return filtrSQL_; }, &w_};
    PrzyciskWykresuOkna wykres_{[this](GraphManagerVTClass& m) { UstawParametryWykresu(m, filtrSQL_); }, &w_, &wm_};
    WstegaListy wstega_{w_, jpk_, wydruk_, wykres_, [this](bool sprzedaz, Long pozycja) { ulgaZWstegi(sprzedaz, pozycja); }};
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
