// The frame of the declaration editor: entry, the request, the window, the engine's call order
// and the event loop.
#include "engine/declarations/PonEdycja.h"
#include "engine/declarations/RejestrOdPrzeliczenia.h"
#include "engine/vatxml/Eksport.h"

#include <exception>

#include "engine/SilnikDeklaracji/Symbole.h"
#include "engine/exports/JPKWalidacja.h"
#include "engine/okna/urzad.h"
#include "host/db/record.h"
#include "host/rt/text.h"
#include "host/db/schema/schema.h"
#include "host/rt/exports.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/services.h"
#include "host/svc/translator.h"
#include "host/erp/marked_rows.h"
#include "host/erp/numbers.h"
#include "host/svc/history.h"
#include "host/ui/driver.h"
#include "host/ui/hand_over.h"
#include "host/ui/menu.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

using namespace host;
using host::db::buf;

namespace deklaracje {

namespace {
struct NowaDeklaracjaWatku {
    Long definicja = 0, glowna = 0;
    Byte okresGlownej = 0;
};
thread_local NowaDeklaracjaWatku nowaDeklaracja;
}  // namespace

Long& DefinicjaNowejDeklaracji() { return nowaDeklaracja.definicja; }
Long& KontekstGlownaDeklaracji() { return nowaDeklaracja.glowna; }
Byte& OkresNadrzednejDeklaracji() { return nowaDeklaracja.okresGlownej; }

namespace {

const ui::WindowDef& definicjaOkna() {
    static const ui::WindowDef def = [] {
        std::vector<ui::ControlDef> c{
            ui::sheet("?CurrentTab"),
            ui::tab("?OgolneTab", " &Ogólne"),
            ui::prompt("?PromptMiesiac", "Miesiąc:"),
            ui::spin("?PON:Miesiac", "@n02").range(1, 12),
            ui::prompt("?PromptRok", "Rok:"),
            ui::spin("?PON:Rok", "@n04").range(1990, 2100),
            ui::prompt("?PromptKwartal", "Kwartał:"),
            ui::string("?Kwartal", "@s1"),
            ui::prompt("?PromptNumer", "Numer:"),
            ui::string("?PON:Numer", "@n3"),
            ui::prompt("?PromptWersja", "Wersja:"),
            ui::string("?PON:Wersja", "@n4"),
            ui::prompt("?PromptStatus", "Status:"),
            ui::dropList("?sStatus"),
            ui::button("?USButton", "Urząd"),
            ui::entry("?sUrzad", "@s20"),
            ui::prompt("?PromptKodUrzedu", "Kod urzędu:"),
            ui::entry("?sKodUrzedu", "@s8"),
            ui::prompt("?PromptWprowadzil", "Wprowadził"),
            ui::string("?sWprowadzil", "@s40"),
            ui::prompt("?PromptZmodyfikowal", "Zmodyfikował:"),
            ui::string("?sZmodyfikowal", "@s40"),
            ui::prompt("?PromptZatwierdzil", "Zatwierdził:"),
            ui::string("?sZatwierdzil", "@s40"),
            ui::prompt("?PromptUzasadnienie", "Uzasadnienie korekty:"),
            ui::entry("?PON:TrescUzasadnienia", "@s255"),
            ui::prompt("?PromptUwagi", "Uwagi:"),
            ui::entry("?PON:Uwagi", "@s255"),
            ui::prompt("?PromptURL", "Plik:"),
            ui::entry("?PON:URL", "@s255").readOnly(),
            ui::button("?UrlButton", "..."),
            ui::prompt("?PromptDataOd", "Okres od - do:"),
            ui::spin("?PON:DataOd", "@d17"),
            ui::button("?BtnDataOd", "..."),
            ui::spin("?PON:DataDo", "@d17"),
            ui::button("?BtnDataDo", "..."),
            ui::prompt("?PromptKryterium1", "Kryterium daty sprzedaży:"),
            ui::dropList("?sKryterium1"),
            ui::prompt("?PromptKryterium2", "Kryterium daty zakupu:"),
            ui::dropList("?sKryterium2"),
            ui::check("?bCheckZapisyWBuforze", "Uwzględniaj zapisy w buforze"),
            ui::prompt("?PromptWaluta", "Waluta:"),
            ui::entry("?sWaluta", "@s20"),
            ui::prompt("?PromptRejestr", "Rejestr bankowy:"),
            ui::dropList("?sRejestrBankowy"),
            ui::prompt("?PromptMagazyn", "Magazyn:"),
            ui::combo("?KodMagSklad"),
            ui::button("?BUTTONMagazyn", "Magazyn"),
            ui::button("?PopupCheckMAG", "").tip("Rozwija menu dostępnych opcji"),
            ui::button("?RejestryVAT:Button", "Rejestry VAT").hide(),
            ui::button("?UlgaZaZleDlugiFS:Button", UlgaZaZleDlugi).hide(),
            ui::button("?UlgaZaZleDlugiFS:Popup", "").tip("Rozwija menu dostępnych opcji").hide(),
            ui::button("?UlgaZaZleDlugiFZ:Button", UlgaZaZleDlugi).hide(),
            ui::button("?UlgaZaZleDlugiFZ:Popup", "").tip("Rozwija menu dostępnych opcji").hide(),
            ui::group("?GrupaStruktura", "Wskaźnik struktury sprzedaży"),
            ui::option("?PON:Szacunkowy", ""),
            ui::radio("?PON:Szacunkowy:0", "Obliczony").value("0"),
            ui::radio("?PON:Szacunkowy:1", "Szacunkowy").value("1"),
            ui::end(),
            ui::spin("?PON:StrukturaSprzedazy", "@N7.2~%~").range(0, 100),
            ui::string("?nStrukturaSprzedazy", "@N7.2~%~"),
            ui::end(),
            ui::option("?lUzgodnijVAT7", "Cel złożenia formularza"),
            ui::radio("?lUzgodnijVAT7:0", "złożenie").value("0"),
            ui::radio("?lUzgodnijVAT7:1", "korekta").value("1"),
            ui::end(),
            ui::prompt("?PromptUPOStatus", "Status e-deklaracji:"),
            ui::string("?sUPOStatus", "@s60"),
            ui::prompt("?PromptUPONrRef", "Numer referencyjny"),
            ui::string("?sUPONrRef", "@s60"),
            ui::prompt("?PromptUPODataRejestracji", "Data rejestracji:"),
            ui::string("?sUPODataRejestracji", "@s20"),
            ui::prompt("?PromptUPODataPotwierdzenia", "Data potwierdzenia:"),
            ui::string("?sUPODataPotwierdzenia", "@s20"),
            ui::group("?GrupaZalaczniki", "Załączniki"),
            ui::listBox("?BrowseZalaczniki", "56L(2)~Typ/Numer~@s30@"),
            ui::button("?PopupZalacznikButton", "Dodaj"),
            ui::button("?PopupZalacznikCheck", "").tip("Rozwija menu dostępnych opcji"),
            ui::button("?EdytujZalacznikButton", "Karta"),
            ui::button("?KasujZalacznikButton", "Usuń"),
            ui::end(),
            ui::end(),
        };
        for (int i = 1; i <= 13; ++i) {
            c.push_back(ui::tab("?Strona" + std::to_string(i) + "Tab", "Strona &" + std::to_string(i)));
            c.push_back(ui::end());
        }
        for (auto& x : std::vector<ui::ControlDef>{
                 ui::tab("?PlatnosciTab", "Płatności"),
                 ui::listBox("?BrowseQueue", "56L(2)|MIT~Dokument/Forma pł.~@s40@*56L(2)|M~Termin/Data~@d17@*"
                                             "56R(2)|M~Należność~@n-18.2b@*56R(2)|M~Zobowiązanie~@n-18.2b@*"
                                             "56R(2)|M~Pozostaje~@n-18.2b@*"),
                 ui::button("?PopupButton", "Dodaj"),
                 ui::button("?PopupCheck", "").tip("Rozwija menu dostępnych opcji"),
                 ui::button("?Platnosc:Change", "Zmień"),
                 ui::button("?Platnosc:Delete", "Usuń"),
                 ui::end(),
                 ui::tab("?KsiegowoscTab", "Księgowość"),
                 ui::prompt("?PromptSchemat", "Schemat:"),
                 ui::dropList("?sSchemat"),
                 ui::prompt("?PromptDziennik", "Dziennik:"),
                 ui::dropList("?PON:Dziennik"),
                 ui::check("?PON:NieKsiegowac", "Nie księgować"),
                 // The declaration's own posting date: the host's posting-date object runs these three.
                 ui::check("?chkDataKsiegowania", "Data księgowania:"),
                 ui::button("?btnDataKsiegowania", "..."),
                 ui::entry("?txtDataKsiegowania", "@d17"),
                 ui::prompt("?IdKsiegowePrompt", "Id. księgowy:"),
                 ui::entry("?DZKIdentyfikator", "@s40").readOnly(),  // the posted declaration's, shown only
                 ui::listBox("?List", PredekretyEdytora::Format),
                 ui::button("?Insert", "Nowy"),
                 ui::button("?Change", "Karta"),
                 ui::button("?Delete", "Usuń"),
                 ui::button("?KsiegujButton", "Księguj"),
                 ui::button("?DekretWynikowy:Button", "Dekret wynikowy"),
                 ui::check("?BRW6::TotalWorking").tip("Włącz/Wyłącz sumowanie"),
                 ui::end(),
                 ui::tab("?TabZalaczniki", "Załączniki"),
                 ui::listBox("?ImageBrowseQueue", std::string(erp::FormatListyZalacznikowBezOpisu)).tip("Przegląd załączników").at(4, 20, 560, 148),
                 ui::button("?ImageUp", "").icon("~arrowg20.ico").tip("Przesuń o jedną pozycję w górę").at(568, 20, 14, 14),
                 ui::button("?ImageDown", "").icon("~arrowd20.ico").tip("Przesuń o jedną pozycję w dół").at(568, 36, 14, 14),
                 ui::region("?SplitRegion").at(4, PodzialPlikow::PoczatekPaska, 560, 4),
                 ui::button("?ImportImage", "Wczytaj z pliku").at(4, 176, 70, 14),
                 ui::button("?ExportImage", "Zapisz do pliku").at(78, 176, 70, 14),
                 ui::button("?RunImage", "Uruchom").at(152, 176, 50, 14),
                 ui::button("?InsertImage", "Dodaj").at(330, 176, 50, 14),
                 ui::button("?CheckImage", "").tip("Rozwija menu dostępnych opcji").at(380, 176, 10, 14),
                 ui::button("?ChangeImage", "Zmień").at(394, 176, 50, 14),
                 ui::button("?DeleteImage", "Usuń").at(448, 176, 50, 14),
                 ui::region("?RegionImage").at(4, 194, 560, 170),
                 ui::image("?ControlImage").at(6, 196, 556, 166),
                 ui::end(),
                 ui::end(),
                 ui::button("?PrzeliczButton", "Przelicz"),
                 ui::button("?KopiujDefinicje", "Kopiuj wyrażenia").tip("Kopiuj wyrażenia pól definiowalnych z poprzedniej wersji"),
                 ui::button("?DokumentZrodlowyButton", "Dokument źródłowy"),
                 ui::button("?Walidacja:Button", "Walidacja"),
                 ui::button("?ExportToExcel", "Eksport do MS Excel"),
                 ui::check("?ReadOnlyMode").tip("Zablokuj możliwość zapisu zmian").icon("~zapisO20.ico"),
                 ui::check("?Pinezka").tip("Pozostaw okno na wierzchu"),
                 ui::button("?Cli_GetPrev", "Poprzednia pozycja z listy"),
                 ui::button("?Cli_GetNext", "Następna pozycja z listy"),
                 ui::button("?Cli_Zapisz", "Zapisz zmiany").acceptAll(),
                 ui::button("?Cli_Anuluj", "Anuluj"),
                 ui::button("?PrintButton", "Wydruk"),
                 // The arrows are buttons: the save's pass over the fields must not open their menus.
                 ui::button("?PrintPopupCheck", "").tip("Wybierz wydruk"),
                 ui::button("?MailButton", "Wysłanie wydruku pocztą"),
                 ui::button("?MailPopupCheck", "").tip("Wybierz wydruk"),
                 ui::button("?SqlButton", "Wykonanie raportu"),
                 ui::button("?HelpButton", "Pomoc"),
             })
            c.push_back(std::move(x));
        return ui::WindowDef{"Deklaracja", NazwaEdycji, c};
    }();
    return def;
}

}  // namespace

std::string trim(std::string_view t) { return CLIP(LEFT(t)); }

const char* NazwaStatusu(Byte status) {
    static const char* const n[] = {"Bufor", "Zaakceptowana", "Zatwierdzona", "Anulowana", "Usunięta"};
    return status <= 4 ? n[status] : "";
}

int NumerStatusu(std::string_view nazwa) {
    for (Byte s = 0; s <= 4; ++s)
        if (trim(nazwa) == NazwaStatusu(s)) return s;
    return -1;
}

EdytorDeklaracji::EdytorDeklaracji() : Okno(definicjaOkna()) {}

std::vector<ToolbarRibbonClass::Przycisk> EdytorDeklaracji::PrzyciskiWstegi() {
    using W = WstegaZWydrukiem;
    return {{"Wydruk", "~R_Drukuj.ico", "?PrintButton", W::ListaWydruku},
            {"Wysłanie wydruku pocztą", "~R_Wyslij.ico", "?MailButton", W::ListaPoczty},
            {"Wykonanie raportu", "~R_Wykonaj.ico", "?SqlButton", 0},
            {"Eksport do arkusza", "~R_Kalk.ico", "?ExportToExcel", 0},
            {"Dekret wynikowy", "~R_Dekret.ico", "?DekretWynikowy:Button", 0},
            {"Pomoc", "~R_Pomoc.ico", "?HelpButton", 0},
            {"Rejestry VAT", "~R_VAT.ico", "?RejestryVAT:Button", 0},
            {UlgaZaZleDlugi, "R_VAT_ZD_FS.ico", "?UlgaZaZleDlugiFS:Button", 0},
            {UlgaZaZleDlugi, "R_VAT_ZD_FZ.ico", "?UlgaZaZleDlugiFZ:Button", 0},
            {"Poprzednia pozycja z listy", "~VCRrewind20.ico", "?Cli_GetPrev", 0},
            {"Następna pozycja z listy", "~VCRfastforward20.ico", "?Cli_GetNext", 0}};
}

Long MenedzerProceduryEdycji::PodajAktualnyKontekstID() {
    const Long tab = w_.selectedTab("?CurrentTab");
    return tab != 0 && tab == w_.id("?KsiegowoscTab") ? 2 : 1;
}
EdytorDeklaracji::~EdytorDeklaracji() { Silnik.UstawOkno(nullptr); }

Gid EdytorDeklaracji::GidDeklaracji() const {
    const PodNag& n = buf<PodNag>();
    return Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, 0};
}
Gid EdytorDeklaracji::GidUrzedu() const {
    const PodNag& n = buf<PodNag>();
    return Gid{n.USTyp, n.USFirma, n.USNumer, n.USLp};
}
bool EdytorDeklaracji::JPK() const { return Silnik.CzyJPK(buf<PodNag>().TypPodatku) != 0; }
bool EdytorDeklaracji::GUS() const { return Silnik.CzyGUS(buf<PodNag>().TypPodatku) != 0; }

void EdytorDeklaracji::run() {
    // The request; a list that started the editor on a thread of its own left it in our record.
    const auto przejete = PrzejmijZadanie(NazwaEdycji);
    Zadanie = przejete.zadanie;
    ZWatku = przejete.zInnegoWatku ? 1 : 0;
    // Started by a list on a thread of its own: the list's company and local folder hold here.
    if (ZWatku) KontekstListy.emplace(GLOBALTHREADS().company, GLOBALTHREADS().localFolder);
    ZadaniePierwotne = Zadanie;
    Odpowiedz = response::Cancelled;
    WczytajSymboleDeklaracji(0);
    if (G_OTWARTEOKNOHYKERR) return ZamknijOknoEdycji();
    Procedura.UstawInfoProcedury(NazwaEdycji);
    Procedura.PROCEDURAID = ProceduraEdycji;
    // The tables of the editor the host has (the other modules' documents it may show are theirs).
    if (!db::checkOpenAll({"DefPodNag", "Magazyny", "OpeKarty", "PodNag", "PodElem", "Predekrety", "Rozrachunki",
                           "SadNag", "SkladyCelne", "TraNag", "TraPlat", "Urzedy", "Zapisy"}))
        return ZamknijOknoEdycji();
    buf<PodNag>().GIDTyp = GidTypDeklaracji;
    if (!Procedura.Inicjalizacja()) return ZamknijOknoEdycji();
    if (!Haki.Start()) return ZamknijOknoEdycji();
    if (!OtworzOknoEdycji()) return ZamknijOknoEdycji();
    while (Okno.next()) {
        if (ObsluzZdarzenie()) return;
        // An event the editor let through ends with the extensions' after-handling hook.
        if (Okno.isOpen() && !Okno.cycled() && Haki.ClosesEvent()) Okno.cycle();
    }
    ZamknijOknoEdycji();
}

bool EdytorDeklaracji::OtworzOknoEdycji() {
    Menedzer.WINDOW = &Okno;
    Menedzer.SPROCEDURENAME = NazwaEdycji;
    Menedzer.OPROCEDUREMGR = &Procedura;
    Okno.useRecord<PodNag>();
    Okno.use("?sUrzad", ui::UseVar(sUrzad, 20));
    Okno.use("?sKodUrzedu", ui::UseVar(KodUrzeduOkna, 8));
    Okno.use("?sStatus", ui::UseVar(sStatus, 20));
    Okno.use("?Kwartal", ui::UseVar(sKwartal, 1));
    Okno.use("?sWprowadzil", ui::UseVar(sWprowadzil, 40));
    Okno.use("?sZmodyfikowal", ui::UseVar(sZmodyfikowal, 40));
    Okno.use("?sZatwierdzil", ui::UseVar(sZatwierdzil, 40));
    Okno.use("?sUPOStatus", ui::UseVar(Wysylka.Status, 60));
    Okno.use("?sUPONrRef", ui::UseVar(Wysylka.NrRef, 60));
    Okno.use("?sUPODataRejestracji", ui::UseVar(Wysylka.DataRejestracji, 20));
    Okno.use("?sUPODataPotwierdzenia", ui::UseVar(Wysylka.DataPotwierdzenia, 20));
    Okno.use("?ReadOnlyMode", ui::UseVar(TylkoOdczyt));
    Okno.use("?Pinezka", ui::UseVar(Pinezka));
    Okno.use("?sKryterium1", ui::UseVar(Opcje.Kryterium1, 50));
    Okno.use("?sKryterium2", ui::UseVar(Opcje.Kryterium2, 50));
    Okno.use("?sWaluta", ui::UseVar(Opcje.Waluta, 20));
    Okno.use("?KodMagSklad", ui::UseVar(Opcje.KodMag, 20));
    Okno.use("?bCheckZapisyWBuforze", ui::UseVar(Opcje.Bufor));
    Okno.use("?sRejestrBankowy", ui::UseVar(Opcje.RejestrSeria, 10));
    Okno.use("?lUzgodnijVAT7", ui::UseVar(Opcje.Uzgodnij));
    Okno.use("?nStrukturaSprzedazy", ui::UseVar(StrukturaObliczona));
    Okno.bindList("?BrowseQueue", Platnosci);
    Okno.find("?BrowseQueue")->icons = {"~elem20.ico", "~gr_zam20.ico"};
    USTAWLISTE(ProceduraEdycji, ListaPlatnosciNumer, Grupa_konfiguracji().OperatorNumer, Okno.id("?BrowseQueue"), nullptr,
               &KolorPlatnosci1, &KolorPlatnosci2);
    Okno.bindList("?BrowseZalaczniki", Zalaczniki);
    Okno.bindList("?ImageBrowseQueue", Pliki);
    Okno.find("?ImageBrowseQueue")->icons = {"~import16.ico", "~check020.ico", "~check120.ico"};
    Okno.addMenuSource(Okno.id("?CheckImage"), [this] { return ui::Menu::parse(TekstMenuPlikow()); });
    Okno.addMenuSource(Okno.id("?PopupZalacznikCheck"), [this] { return ui::Menu::parse(TekstMenuZalacznikow()); });
    for (Long k : {KEY::Insert, KEY::Ctrl + KEY::Insert, KEY::Ctrl + KEY::Enter, KEY::Delete, KEY::MouseLeft2}) {
        Okno.alert(k, "?ImageBrowseQueue");
        Okno.alert(k, "?BrowseZalaczniki");
    }
    for (Long k : {KEY::Insert, KEY::Ctrl + KEY::Enter, KEY::Delete, KEY::MouseLeft2}) Okno.alert(k, "?BrowseQueue");
    Okno.use("?sSchemat", ui::UseVar(sSchemat, 20));
    Okno.use("?DZKIdentyfikator", ui::UseVar(DZKIdentyfikator, 40));
    Predekrety.UstawListe(ProceduraEdycji);
    Menedzer.Init();
    Menedzer.AddEventTaker(Predekrety.naglowek);
    Menedzer.ZarejestrujKontrolke(Podzial);
    Menedzer.ZarejestrujKontrolke(Wydruk);
    Menedzer.ZarejestrujKontrolke(Analiza);
    Wydruk.AfterWindowOpening();
    Analiza.AfterWindowOpening();
    Menedzer.ZarejestrujKontrolke(MenuRozliczen);
    Menedzer.ZarejestrujKontrolke(DataKsiegowania);
    DataKsiegowania.Init(erp::ParametryDatyDeklaracji(Okno, buf<PodNag>(), Zadanie, "?KsiegujButton", Schematy));
    MenuRozliczen.Init(Okno.id("?PopupButton"), Okno.id("?PopupCheck"));
    MenuPlatnosci.init(Okno, "?BrowseQueue", ProceduraEdycji, ListaPlatnosciNumer);
    MenuZalacznikow.init(Okno, "?BrowseZalaczniki", ProceduraEdycji, ListaZalacznikowNumer);
    // The two lists' menus: right button, Shift+F10 and the items' Ctrl+digits.
    MenuPlatnosci.alerty();
    MenuZalacznikow.alerty();
    Podzial.Przywroc();
    Silnik.UstawOkno(&Okno);
    OknoOtwarte = true;
    // The controls for the ribbon, the translation and the extensions, then the open window's hook,
    // which may refuse it: both before the declaration is read or anything is asked of it.
    ZarejestrujKontrolkiOkna(Okno, Haki, NazwaEdycji);
    if (!Haki.Opened()) return false;

    KopiaNaglowka = KopiaPoczatkowa = buf<PodNag>();
    if (Zadanie == request::Delete) {
        UsunDeklaracje();
        return false;
    }
    if (Zadanie != request::Insert && ZWatku && !trim(GLOBALTHREADS().position).empty()) {
        if (!OdczytajRekordWatku(true)) return false;
    } else if (Zadanie != request::Insert) {
        if (db::GET<PodNag>() != 0) {
            HYKERR(1010, "PodNag", ERROR());
            return false;
        }
        if (Zadanie == request::Change && !CALLBACKBEFOREINIT(request::Change, GidDeklaracji(), ProceduraEdycji)) return false;
    } else if (!PrzygotujNowa()) {
        return false;
    }
    // A new declaration keeps what its caller handed over: a pinned window starts the next one from it.
    KopiaNaglowka = buf<PodNag>();
    if (Zadanie != request::Insert) KopiaPoczatkowa = KopiaNaglowka;
    PilnujNaglowka();
    if (Zadanie == request::Insert) {
        Okno.disable("?ReadOnlyMode");
    } else if (Zadanie == request::View) {
        Okno.disable("?Cli_Zapisz");
        TylkoOdczyt = 1;
        Okno.setIcon("?ReadOnlyMode", "~zapisZ20.ico");
        Okno.setTip("?ReadOnlyMode", "Pozwól na zapis zmian");
        Okno.disable("?ReadOnlyMode");
    }
    // Moves to another row need a list on another thread; a new declaration never moves.
    if (!ZWatku || Zadanie == request::Insert) {
        Okno.disable("?Cli_GetPrev");
        Okno.disable("?Cli_GetNext");
    }
    if (Zadanie != request::Insert && !ZWatku) Okno.disable("?Pinezka");
    WczytajDeklaracje();
    if (ZamknijTeraz) return false;
    // What the set-up filled in (the version, the definition's tax office) is no change of the user's.
    KopiaNaglowka = buf<PodNag>();
    // A stored declaration opened heads the operator's recently used objects.
    if (Zadanie == request::Change || Zadanie == request::View) {
        const PodNag& n = buf<PodNag>();
        const std::string numer =
            n.TypPodatku >= 501 && n.TypPodatku <= 503 ? FORMATUJNUMERDOKUMENTUGUS(n) : FORMATUJNUMERDOKUMENTUDEKL(n);
        ZglosIstotnyObiekt(std::to_string(GidTypDeklaracji) + ":" + std::to_string(n.GIDNumer) + ":0:" + numer +
                               ":R_Deklaracje.ico",
                           NazwaEdycji);
    }
    // The ribbon's tab carries the window's title, which the engine's set-up gave it; a tab the
    // host cannot make is reported and closes the window.
    Wstega.Init();
    if (!Wstega.DISABLED) Wstega.BuildRibbon();
    Okno.open();
    return true;
}

void EdytorDeklaracji::WczytajDeklaracje() {
    ZamknijTeraz = 0;
    StatusDoZapisu = 0;
    const PodNag& n = buf<PodNag>();
    if (Zadanie == request::Change && n.TypPodatku == 606) OdczytajStanKorekt();
    InicjujSilnik();
    OdczytajPozycje();
    RysujPozycje();
    UstawListeStatusow();
    WczytajOperatorow();
    WczytajUrzad();
    OkresRok = n.Rok, OkresMiesiac = n.Miesiac, OkresKwartal = n.Kwartal;
    PokazOpcjeJPK();
    if (JPK()) WczytajOpcjeJPK(ZadaniePierwotne == request::Insert && LiczbaZapisow == 0);
    ObliczStruktureSprzedazy();
    if ((Zadanie == request::Change && n.Status != 0) || Zadanie == request::View) Silnik.BlokujPozycje(1);
    UstawDostepnoscKontrolek();
    // "Ogólne" first; a definition that hides it opens on its first page (a JPK file on its second).
    const bool ogolne = !Okno.hidden("?OgolneTab") && Okno.enabled("?OgolneTab");
    Okno.setSelection("?CurrentTab", ogolne ? 1 : JPK() ? 3 : 2);
    WczytajPlatnosci();
    WczytajZalaczniki();
    WczytajPliki();
    WczytajSchematy();
    WypelnijDzienniki();
    WczytajPredekrety();
    PobierzIdentyfikatorDziennika();
}

void EdytorDeklaracji::InicjujSilnik() {
    const PodNag& n = buf<PodNag>();
    Silnik.Init(n.DPNID, n.GIDNumer, n.Glowna, Definicja);
    // A stored declaration opens on its stored values, as its file is made of them: they are read
    // first and the start computation leaves them, computing only what the declaration does not
    // store (no JPK file's sums of its lists made for the stored boxes to replace).
    const bool zapisana = Zadanie == request::Change || Zadanie == request::View;
    if (zapisana) {
        (void)Silnik.Odczyt();
        Silnik.ObliczajZapisane = 0;
    }
    UstawParametrySilnika(0);
    Silnik.ObliczajZapisane = 1;
}

void EdytorDeklaracji::UstawParametrySilnika(Byte wyczysc) {
    PodNag& n = buf<PodNag>();
    Silnik.UstawDeklaracje(n.GIDNumer, n.Glowna);
    Silnik.UstawOkres(n.Rok, n.Miesiac, Byte(n.Kwartal));
    Silnik.UstawBlokade(n.Status != 0 ? 1 : 0);
    n.Wersja = Silnik.PodajWersje();
    // A new declaration, or one whose values the computation makes again, carries in the period
    // before's surplus from the start, so that its totals count it.
    if (wyczysc || !(Zadanie == request::Change || Zadanie == request::View)) {
        if (wyczysc && Silnik.CzyZainicjalizowany()) Silnik.CzyscWartosci();
        ProponujNadwyzkeJPK();
    }
    Silnik.ObliczStart(0);
    // A company without the definition's office gives no identifier at all (not type 4304 with
    // number 0): the header then still has no office, and a later opening fills it in once the
    // company has one.
    if (n.USTyp == 0 && n.USNumer == 0) {
        const Gid u = Grupa_konfiguracji().Urzad(Silnik.PodajUrzadNumer());
        n.USTyp = u.Typ, n.USFirma = u.Firma, n.USNumer = u.Numer, n.USLp = 0;
    }
    WczytajUrzad();
    if (trim(KodUrzeduOkna).empty()) KodUrzeduOkna = Silnik.PodajKodUrzedu();
    if (JPK()) Silnik.UstawKodUrzedu(KodUrzeduOkna);
    PrzekazUrzad();
    UstawTytul();
}

void EdytorDeklaracji::OdczytajPozycje() {
    Silnik.Odczyt();
    if (!trim(Silnik.PodajKodUrzedu()).empty()) KodUrzeduOkna = Silnik.PodajKodUrzedu();
    WczytajUrzad();  // the office's own code before the stored one
    Wysylka = WczytajStatusWysylki(buf<PodNag>(), JPK());
}

void EdytorDeklaracji::RysujPozycje() {
    if (!Silnik.Rysuj() && Zadanie == request::Insert) Okno.post(EVENT::CloseWindow);
}

void EdytorDeklaracji::OdswiezSilnik() {
    UstawParametrySilnika(1);
    Silnik.WyszarzUkryj();
}

std::string EdytorDeklaracji::WarunekDeklaracji() const { return "PON_GIDNumer=" + std::to_string(buf<PodNag>().GIDNumer); }

// The printout takes the declaration's values as the engine holds them: saved before it runs. The
// reports learn whether the official receipt was fetched ("PobranoUPO").
void EdytorDeklaracji::ParametryWydruku(PrintManagerClass& m) {
    const PodNag& n = buf<PodNag>();
    m.CzyscZmienneDynamiczne();
    Wydruk.GGID = GidDeklaracji();
    m.filter1 = m.filter2 = WarunekDeklaracji();
    m.reportFormat = "@TXRn1";
    buf<DefPodNag>().Symbol = Silnik.PodajSymbol();
    // Read at every print: a receipt fetched while the window is open counts.
    bool upo = false;
    db::runSqlParams("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp=? AND POE_GIDNumer=? AND POE_GIDLp=804",
                     {std::int64_t{n.GIDTyp}, std::int64_t{n.GIDNumer}},
                     [&](const std::vector<Value>& r) { upo = !trim(valueText(r[0])).empty(); });
    m.UstawZmiennaDynamiczna("PobranoUPO", upo ? "1" : "0", {}, "L");
    // A window that may not save (view, the read-only lock) prints what is stored.
    if (TylkoOdczyt) return;
    Silnik.UstawKodUrzedu(KodUrzeduOkna);
    (void)Silnik.Zapis();
}

// The print and report buttons have one fixed function each, so their tips never change.
void EdytorDeklaracji::OdswiezOkno() {
    if (Okno.acceptAllRunning()) return;
    WczytajOperatorow();
    Predekrety.Odswiez();
    UstawPrzyciskiKsiegowania();
    Okno.display();
}

void EdytorDeklaracji::Przelicz() {
    PodNag& n = buf<PodNag>();
    if (JPK() && !PrzeliczJPK()) return;
    // The computation stores the lists' rows as it goes: never under a status they were not
    // accepted with.
    if (!ZapiszPowrotDoBufora()) return;
    ObliczStruktureSprzedazy();
    // A JPK computed again is addressed to the company's VAT office as the card names it now, as
    // its name and NIP are (and as the VAT-7 family's and the summaries' "Przelicz" take the card),
    // unless an office was picked in the window since it was loaded.
    if (JPK() && okna::urzadJakZapisany(n)) {
        Long urzadKarty = 0;
        (void)db::runSql("SELECT TOP 1 FRM_UrzNumerVAT FROM HYK.Firma JOIN HYK.FrmStruktura ON FRS_ID=FRM_FrsID WHERE "
                         "FRM_DataArc=0 and FRS_Warstwa=1 and FRS_GRONumer=0 ORDER BY FRM_Pozycja",
                         [&](const std::vector<Value>& r) { urzadKarty = Long(valueInt(r[0])); });
        if (const Gid u = Grupa_konfiguracji().Urzad(urzadKarty); u.Numer != 0 && u.Numer != n.USNumer) {
            n.USTyp = u.Typ, n.USFirma = u.Firma, n.USNumer = u.Numer, n.USLp = 0;
            WczytajUrzad();
            PrzekazUrzad();
        }
    }
    // The register's state as the computation reads it, noted under the computation's stamp.
    const std::optional<long long> stan = JPK() ? stanRejestru(miesiaceDeklaracji(n)) : std::nullopt;
    ProponujNadwyzkeJPK();
    Silnik.Oblicz(TrybOdswiez);
    if (JPK()) {
        n.TStamp = TIMESTAMP();
        zapamietajStanRejestru(n, n.TStamp, stan);
    }
    const Long bezZmianPrzed = BezZmian;
    if (Silnik.PodajZmienionoWartosc()) BezZmian = 0;
    if (JPK()) {
        ZapiszPrzeliczenie();
        // Stored whole (the rows and the boxes computed from them), the computation leaves nothing
        // to save: the window closes as it did before it.
        if (Silnik.PodajZmienionoWartosc() == 0) BezZmian = bezZmianPrzed;
    }
}

namespace {
// The surplus the period before a JPK_V7's declaration part carried forward: the P_62 of that
// period's file (the JPK_V7M of the month before, or the JPK_V7K of the quarter before, whichever
// the company filed, the latest one not cancelled), else what the VAT-7 family's return of that
// period carries forward, by the return's own rule. Empty where neither period has one.
std::string nadwyzkaPoprzedniegoOkresu(const PodNag& n, bool kwartalny) {
    const long poprzedni = 12L * n.Rok + n.Miesiac - 1 - (kwartalny ? 3 : 1);
    std::optional<std::string> p62;
    db::runSqlParams(
        "SELECT E.POE_Opis FROM HYK.PodNag N JOIN HYK.DefPodNag D ON D.DPN_ID = N.PON_DPNID JOIN HYK.DefPodElem P ON "
        "P.DPE_DPNID = N.PON_DPNID AND P.DPE_XMLTagNazwa = 'P_62' AND P.DPE_XMLParTagNazwa = 'PozycjeSzczegolowe' "
        "LEFT JOIN HYK.PodElem E ON E.POE_GIDTyp = N.PON_GIDTyp AND E.POE_GIDNumer = N.PON_GIDNumer AND E.POE_GIDLp = "
        "P.DPE_ID WHERE N.PON_GIDTyp = ? AND N.PON_TypPodatku = 606 AND N.PON_Rok = ? AND N.PON_Miesiac = ? AND "
        "N.PON_Status <> 3 AND N.PON_GIDNumer <> ? AND (D.DPN_Symbol = 'JPK_V7M' OR D.DPN_Symbol = 'JPK_V7K' AND "
        "N.PON_Miesiac IN (3, 6, 9, 12)) ORDER BY N.PON_GIDNumer DESC",
        {std::int64_t{n.GIDTyp}, std::int64_t{poprzedni / 12}, std::int64_t{poprzedni % 12 + 1}, std::int64_t{n.GIDNumer}},
        [&](const std::vector<Value>& r) {
            if (!p62) p62 = trim(valueText(r[0]));
        });
    if (p62) return p62->empty() ? "0" : *p62;
    using Nadwyzka = std::string(Short, Short, Byte);
    const char* regula = "VAT7_NADWYZKA_POPRZEDNIEGO_OKRESU";
    if (!exportHas<Nadwyzka>(regula)) return {};
    return bind<Nadwyzka>(regula)(n.Rok, Short(kwartalny ? n.Miesiac / 3 : n.Miesiac), kwartalny ? 1 : 0);
}
}  // namespace

// As the VAT-7 (20) carries the surplus into box 42; the box stays the user's to change: what it
// holds is kept, only an empty box takes the proposal (again at each "Przelicz").
void EdytorDeklaracji::ProponujNadwyzkeJPK() {
    const PodNag& n = buf<PodNag>();
    if (!JPK() || TylkoOdczyt != 0 || n.Status != 0 || !Silnik.CzyZainicjalizowany()) return;
    const std::string symbol = Silnik.PodajSymbol();
    const bool kwartalny = symbol == "JPK_V7K";
    // A quarterly file carries the declaration part in the quarter's last month alone.
    if ((!kwartalny && symbol != "JPK_V7M") || (kwartalny && n.Miesiac % 3 != 0)) return;
    Long id = 0;
    db::runSqlParams("SELECT DPE_ID FROM HYK.DefPodElem WHERE DPE_DPNID = ? AND DPE_XMLTagNazwa = 'P_39' AND "
                     "DPE_XMLParTagNazwa = 'PozycjeSzczegolowe'",
                     {std::int64_t{n.DPNID}}, [&](const std::vector<Value>& r) { id = Long(valueInt(r[0])); });
    const std::size_t pos = id ? Definicja.find([id](const QTDEFINICJADEKLARACJI& p) { return p.ID == id; }) : 0;
    if (!pos) return;
    const QTDEFINICJADEKLARACJI& p = Definicja[pos - 1];
    if (p.IndeksPola <= 0 || !SilnikDeklaracjiClass::TypMaSlot(p.Typ)) return;
    const bool tekst = SilnikDeklaracjiClass::TypTekstowy(p.Typ);
    std::string& s = Silnik.sSlot(p.IndeksPola);
    Decimal& d = Silnik.nSlot(p.IndeksPola);
    const std::optional<Decimal> stoi = tekst ? Decimal::parse(trim(s)) : std::optional<Decimal>(d);
    if (tekst ? !trim(s).empty() && !(stoi && stoi->isZero()) : !d.isZero()) return;
    const std::optional<Decimal> kwota = Decimal::parse(nadwyzkaPoprzedniegoOkresu(n, kwartalny));
    if (!kwota || kwota->isZero()) return;
    if (tekst) s = kwota->toPlainString();
    else d = *kwota;
}

// A JPK's computation stores its lists' rows as it goes; the boxes computed from them are stored
// right after, so that a window closed before the save leaves that computation whole. A write
// refused between the two is named (the engine's save says 1012); the acceptance and the export
// refuse the rows left beside the older boxes. A declaration not stored yet, or shown read-only,
// keeps everything for its save.
void EdytorDeklaracji::ZapiszPrzeliczenie() {
    const PodNag& n = buf<PodNag>();
    if (n.GIDNumer == 0 || n.Status != 0 || TylkoOdczyt != 0 || ZadaniePierwotne == request::Insert) return;
    // The values and the stamp of the computation that made them (a JPK keeps it in PON_TStamp,
    // which the register's note of that computation is read by) are stored together: a window
    // closed now leaves a whole computation and has nothing left to save.
    {
        db::Transaction t("PonEdycja.ZapisPrzeliczenia");
        if (!ZapisRozpoczety(t)) return;
        if (Silnik.Zapis() == 0) {
            t.rollback();
            return;
        }
        if (JPK() && db::runSqlParams("UPDATE HYK.PodNag SET PON_TStamp = ? WHERE PON_GIDTyp = ? AND PON_GIDNumer = ? AND "
                                      "PON_TStamp <> ?",
                                      {std::int64_t{n.TStamp}, std::int64_t{n.GIDTyp}, std::int64_t{n.GIDNumer},
                                       std::int64_t{n.TStamp}}) != 0) {
            const std::string blad = FERROR().empty() ? ERROR() : FERROR();
            t.rollback();
            HYKERR(1012, "PodNag", blad);
            return;
        }
        if (!ZapisZatwierdzony(t)) return;
    }
    if (JPK()) KopiaNaglowka.TStamp = n.TStamp;
    PilnujNaglowka();  // our own write: the stored row is the one this editor holds
}

// The positions computed on data entry (a file's header and taxpayer) read the header and the
// company card: an entry of the header gives them what it holds, as the entry of a position does.
void EdytorDeklaracji::PrzeliczWprowadzone() {
    if (TylkoOdczyt || buf<PodNag>().Status != 0) return;
    Silnik.Oblicz(TrybAccept);
    if (Silnik.PodajZmienionoWartosc()) BezZmian = 0;
}

// The user-definable expressions of the newest earlier version of the definition, after the
// engine's values are saved; a copy made reloads the declaration (a new one is computed again).
void EdytorDeklaracji::KopiujWyrazeniaDefinicji() {
    Silnik.UstawKodUrzedu(KodUrzeduOkna);
    (void)Silnik.Zapis();
    if (Silnik.KopiujWyrazenia() != 0) return;
    InicjujSilnik();
    OdczytajPozycje();
    RysujPozycje();
    PilnujNaglowka();  // the engine's reading took the table's place; the row is ours to save
    if (Zadanie == request::Insert) {
        Silnik.Oblicz(TrybStart);
        Silnik.Oblicz(TrybOdswiez);
    }
}

void EdytorDeklaracji::ZglosDefinicjeBezWyrazen() {
    // A definition without fields (an ORD-ZU, whose text is its header's) has nothing to type.
    if (TylkoOdczyt || buf<PodNag>().Status != 0 || Definicja.records() == 0) return;
    if (Definicja.find([](const QTDEFINICJADEKLARACJI& p) { return !trim(p.Wyrazenie).empty(); })) return;
    // A PIT-4R or PIT-8AR proposed its payer and purpose when it was made (Naglowek.cpp).
    const Short typ = buf<PodNag>().TypPodatku;
    const bool pit = typ == vatxml::TypPodatkuPIT4R || typ == vatxml::TypPodatkuPIT8AR;
    HYKERR(30414, OTLUMACZ().TlumaczZmiennyTekst(
                      pit ? "Definicja %1 (%2) nie ma wyrażeń: niczego nie oblicza, także po \"Przelicz\". Pola płatnika "
                            "i cel złożenia zaproponowano przy utworzeniu deklaracji; kwoty wpisz ręcznie."
                          : "Definicja %1 (%2) nie ma wyrażeń: deklaracja niczego nie proponuje ani nie oblicza, także po "
                            "\"Przelicz\". Wartości pól wpisz ręcznie albo nadaj polom wyrażenia w definicji deklaracji "
                            "(DPNLISTA).",
                      trim(Silnik.PodajSymbol()), std::to_string(buf<PodNag>().Wersja)));
}

bool EdytorDeklaracji::ObsluzZdarzenie() {
    const Long ev = Okno.event(), f = Okno.field();
    if (ev == EVENT::Accepted && !TylkoOdczyt && !Okno.enabled("?Cli_Zapisz")) Okno.enable("?Cli_Zapisz");
    Silnik.ObsluzZdarzenie();
    // The ribbon's drop-downs (its tab goes with the window's close, whatever refuses the close).
    if (ev == EVENT::Notify) (void)Wstega.TakeEvent(ev, f);
    // The list's sort header first, then the extensions, then the window's objects.
    if (Menedzer.OfferEvent(Haki)) {
        Okno.cycle();
        return false;
    }
    auto jest = [&](const char* label) { return f != 0 && f == Okno.id(label); };
    // The host's notification 280 ends the editor at once, without the cancel's question; a new
    // declaration never saved does not stay behind as an empty header.
    if (ev == EVENT::Notify && NOTIFICATION() == 280) {
        (void)UsunPorzuconaNowa(false);
        ZamknijOknoEdycji();
        return true;
    }
    // The host's registration event enters the editor in its ban list.
    if (ev == ZdarzenieBlokadyProcedury) {
        (void)OBANPROCEDURESMANAGER().AddProcedure(ProceduraEdycji);
        return false;
    }
    switch (ev) {
    case przekazanie::Komunikat:
        PrzejdzDoDeklaracji();
        if (ZamknijTeraz) {
            ZamknijOknoEdycji();
            return true;
        }
        return false;
    case EVENT::CloseWindow:
    case EVENT::CloseDown:
        if (PozostanWOknie) {
            PozostanWOknie = 0;
            Okno.cycle();
            return false;
        }
        if (KEYCODE() == KEY::Esc) Odpowiedz = response::Cancelled;
        AnulujEdycje();
        if (PozostanWOknie) {
            if (PozostanWOknie == 2) Okno.post(EVENT::Completed);
            PozostanWOknie = 0;
            Okno.cycle();
            return false;
        }
        ZamknijOknoEdycji();
        return true;
    case EVENT::Completed:
        ZapiszDeklaracje();
        if (ZamknijTeraz) {
            ZamknijOknoEdycji();
            return true;
        }
        PozostanWOknie = 0;
        return false;
    case WczytajZapisanaZdarzenie:
        WczytajZapisana();
        if (ZamknijTeraz) {
            ZamknijOknoEdycji();
            return true;
        }
        return false;
    case EVENT::Rejected: return false;  // the window keeps the focus on the refused control
    default: break;
    }
    // The window opens on the save button, and every change of the tab returns there, with the
    // header controls' availability refreshed.
    if (ev == EVENT::OpenWindow) {
        Okno.select("?Cli_Zapisz");
        ZglosDefinicjeBezWyrazen();
    }
    if (ev == EVENT::NewSelection && jest("?CurrentTab") && !Okno.acceptAllRunning()) {
        Okno.select("?Cli_Zapisz");
        OdswiezOkno();
        UstawDostepnoscKontrolek();
    }
    if (ev == EVENT::NewSelection && jest("?BrowseQueue")) DostepnoscPlatnosci();
    if (ev == EVENT::NewSelection && jest("?ImageBrowseQueue")) {
        PokazPlik();
        if (KEYCODE() == KEY::MouseLeft) KlikPliku();
        else if (KEYCODE() == KEY::MouseRight) MenuKontekstowePlikow();
    }
    if (ev == EVENT::AlertKey && jest("?ImageBrowseQueue")) KlawiszPlikow(KEYCODE());
    if (ev == EVENT::AlertKey && jest("?BrowseZalaczniki")) KlawiszZalacznikow(KEYCODE());
    if (ev == EVENT::AlertKey && jest("?BrowseQueue")) KlawiszPlatnosci(KEYCODE());
    if (ev == EVENT::AlertKey && jest("?List")) Predekrety.Klawisz(KEYCODE());
    if (ev == EVENT::NewSelection && jest("?List")) Predekrety.WybierzBiezacy();
    if (jest("?List") && ui::listScrollOf(int(ev))) Predekrety.Przewin(ev);
    if (ev == EVENT::Sized) Podzial.Dopasuj();
    if (ev != EVENT::Accepted) return false;
    const bool przebieg = Okno.acceptAllRunning();
    if (jest("?Cli_Zapisz")) {
        if (Zadanie != request::Insert && Zadanie != request::Change) Okno.post(EVENT::Completed);
        // The save's pass stops at a required position left empty: the user is told which.
        else if (const std::string napis = Silnik.NapisKontrolki(Okno.blankRequired()); !napis.empty())
            ZglosPustaWymagana(napis);
    } else if (jest("?Cli_Anuluj")) {
        Odpowiedz = response::Cancelled;
        Okno.post(EVENT::CloseWindow);
    } else if (jest("?PrzeliczButton")) {
        Przelicz();
    } else if (jest("?KopiujDefinicje")) {
        KopiujWyrazeniaDefinicji();
    } else if (jest("?DokumentZrodlowyButton")) {
        Silnik.PokazObiekt();
    } else if (jest("?Walidacja:Button")) {
        // The checks live in this library: an object of their own for each run.
        const PodNag& n = buf<PodNag>();
        JPKWalidacjaClass walidacja;
        walidacja.Waliduj(n.GIDNumer, n.TypPodatku, n.Wersja);
    } else if (przebieg) {
        return false;
    } else if (jest("?sStatus")) {
        const std::string wybrany = sStatus;
        if (StatusWybrany >= 1 && std::size_t(StatusWybrany) <= Statusy.size() &&
            trim(wybrany) != Statusy[std::size_t(StatusWybrany - 1)])
            ZmienStatus(wybrany);
    } else if (jest("?PON:TrescUzasadnienia")) {
        PrzeliczWprowadzone();
    } else if (jest("?bCheckZapisyWBuforze")) {
        // The JPK_KR's option goes into its header when it is accepted: a cancel asks about it.
        if (buf<PodNag>().TypPodatku == 601) buf<PodNag>().ParamL1 = Opcje.Bufor;
    } else if (jest("?PON:Rok") || jest("?PON:Miesiac")) {
        (void)ZmienOkres();
    } else if (jest("?PON:Szacunkowy")) {
        ObliczStruktureSprzedazy();
        if (buf<PodNag>().TypPodatku == 606) ZapiszIPrzelicz();
    } else if (jest("?PON:StrukturaSprzedazy")) {
        if (buf<PodNag>().TypPodatku == 606) ZapiszIPrzelicz();
        UstawKrokStruktury();
    } else if (jest("?lUzgodnijVAT7") && buf<PodNag>().TypPodatku == 606) {
        ZapiszIPrzelicz();
    } else if (jest("?lUzgodnijVAT7") && buf<PodNag>().TypPodatku == 602 && buf<PodNag>().Wersja < 2) {
        (void)SprawdzDeklaracjeVAT7();
    } else if (jest("?PON:DataOd") || jest("?PON:DataDo")) {
        ZakresDat(jest("?PON:DataOd"));
    } else if (jest("?BtnDataOd") || jest("?BtnDataDo")) {
        Long& d = jest("?BtnDataOd") ? buf<PodNag>().DataOd : buf<PodNag>().DataDo;
        d = KALENDARZ(d);
        ZakresDat(jest("?BtnDataOd"));
    } else if (jest("?InsertImage")) {
        if (PrzyciskPliku("?InsertImage")) EdytujPlik(1);
    } else if (jest("?CheckImage")) {
        MenuPlikow();
    } else if (jest("?ChangeImage") || jest("?DeleteImage")) {
        if (PrzyciskPliku(jest("?ChangeImage") ? "?ChangeImage" : "?DeleteImage")) EdytujPlik(jest("?ChangeImage") ? 2 : 3);
    } else if (jest("?ImportImage")) {
        PlikZDysku();
    } else if (jest("?ExportImage") || jest("?RunImage")) {
        PlikNaDysk(jest("?RunImage"));
    } else if (jest("?ImageUp") || jest("?ImageDown")) {
        PrzesunPlik(jest("?ImageUp"));
    } else if (jest("?Platnosc:Change")) {
        LupaRoz();
    } else if (jest("?Platnosc:Delete")) {
        KasujRozliczenie();
    } else if (jest("?UrlButton")) {
        WybierzPlikJPK();
    } else if (jest("?ExportToExcel")) {
        EksportujJPKDoArkusza();
    } else if (jest("?BUTTONMagazyn")) {
        WybierzMagazyn(Opcje.MagTyp == GidTypSkladuCelnego ? GidTypSkladuCelnego : GidTypMagazynu);
    } else if (jest("?PopupCheckMAG")) {
        WybierzRodzajMagazynu();
    } else if (jest("?KodMagSklad")) {
        SprawdzKodMagazynu();
    } else if (jest("?sRejestrBankowy")) {
        WybierzRejestrBankowy();
    } else if (jest("?RejestryVAT:Button")) {
        (void)OtworzRejestrVAT(WidokRejestrowVAT, buf<PodNag>(), NazwaEdycji);
    } else if (jest("?UlgaZaZleDlugiFS:Button") || jest("?UlgaZaZleDlugiFS:Popup") || jest("?UlgaZaZleDlugiFZ:Button") ||
               jest("?UlgaZaZleDlugiFZ:Popup")) {
        (void)OtworzWidokUlgi(jest("?UlgaZaZleDlugiFS:Button") || jest("?UlgaZaZleDlugiFS:Popup"),
                              jest("?UlgaZaZleDlugiFS:Popup") || jest("?UlgaZaZleDlugiFZ:Popup"), buf<PodNag>(),
                              NazwaEdycji);
    } else if (jest("?sSchemat")) {
        Predekretuj();
    } else if (jest("?KsiegujButton")) {
        Ksieguj();
    } else if (Predekrety.Przycisk(f, Okno.current().key ? Okno.current().key : KEYCODE())) {
        UstawPrzyciskiKsiegowania();
    } else if (jest("?BRW6::TotalWorking")) {
        WczytajPredekrety();
    } else if (jest("?PON:NieKsiegowac")) {
        UstawPrzyciskiKsiegowania();
    } else if (jest("?DekretWynikowy:Button")) {
        const PodNag& n = buf<PodNag>();
        if (exportHas<void(std::string)>("DEKRETWYNIKOWY"))
            bind<void(std::string)>("DEKRETWYNIKOWY")(erp::identyfikatorObiektu(n.GIDTyp, n.GIDFirma, n.GIDNumer, 0));
    } else if (jest("?HelpButton")) {
        using Pomoc = void(std::string, std::string);
        if (exportHas<Pomoc>("POKAZPOMOC")) bind<Pomoc>("POKAZPOMOC")(NazwaEdycji, "");
    } else if (jest("?USButton")) {
        WybierzUrzad();
    } else if (jest("?sUrzad")) {
        UrzadZAkronimu();
    } else if (jest("?ReadOnlyMode")) {
        BlokujZapis();
    } else if (jest("?Pinezka")) {
        ZamknijPoZapisie = Pinezka ? 0 : 1;
    } else if (jest("?Cli_GetPrev") || jest("?Cli_GetNext")) {
        if (WyslijDoStartera(NazwaEdycji, jest("?Cli_GetNext") ? przekazanie::Nastepny : przekazanie::Poprzedni,
                             przekazanie::Komunikat))
            NawigacjaOczekuje = true;
    } else if (jest("?PopupZalacznikButton")) {
        // The button's main part adds the default attachment only; without one, the arrow offers them.
        if (const Long d = DomyslnaDefinicjaZalacznika()) DodajZalacznik(d);
    } else if (jest("?PopupZalacznikCheck")) {
        DodajZalacznik(0);
    } else if (jest("?EdytujZalacznikButton")) {
        EdytujZalacznik(request::Change);
    } else if (jest("?KasujZalacznikButton")) {
        EdytujZalacznik(request::Delete);
    }
    if (ZamknijTeraz) {
        ZamknijOknoEdycji();
        return true;
    }
    return false;
}

}  // namespace deklaracje

void PONEDYCJA() {
    try {
        deklaracje::EdytorDeklaracji e;
        e.run();
    } catch (const std::exception& ex) {
        host::HYKERR(2861, std::string(deklaracje::NazwaEdycji) + ":", ex.what());
        host::GLOBALRESPONSE() = host::response::Cancelled;
    }
}
HOST_EXPORT(PONEDYCJA)
