// VAT-UE and VAT-UEK windows on the summary form shell: the control registries, a new declaration
// computed and saved, cancelling, the close question, status moves, view and the lock; the oldest
// forms' quarter, status, receipt, period copies, correction lists, printing and list layouts.
#include <algorithm>
#include <functional>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "forms/summary/registry.h"
#include "forms/summary/summary_fixture.h"
#include "forms/summary/window/shell.h"
#include "forms/vat7/window/header_fields.h"
#include "forms/vatue/v1.h"
#include "forms/vatue/v3b.h"
#include "forms/vatue/v4.h"
#include "forms/vatue/window.h"
#include "host/db/record_lock.h"
#include "host/db/table.h"
#include "host/erp/attachments.h"
#include "host/erp/editors.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/history.h"
#include "host/svc/test_support.h"
#include "host/test/ui_script.h"
#include "host/ui/list_formats.h"
#include "host/ui/ribbon.h"
#include "host/ui/toolbar_ribbon.h"
#include "host/ui/window_manager.h"

namespace {

using host::ui::Window;
using summary::test::SummaryTest;
using summary::test::wiersz;
using Wiersze = host::Queue<QTTRANSAKCJE3B>;
using Oblicz = Short(Short, Short, Wiersze&, Wiersze&, Wiersze&, Byte, Byte);

class VatUeOkno : public SummaryTest {
protected:
    void SetUp() override {
        SummaryTest::SetUp();
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
    }
    static std::function<Oblicz> dubel(Short wynik = 1) {
        return [wynik](Short, Short, Wiersze& d, Wiersze& n, Wiersze& u, Byte, Byte) -> Short {
            d.free();
            n.free();
            u.free();
            if (wynik == 0) return 0;
            d.add(wiersz("DE", "123", "10.40", 0, 1, 10, 11));
            d.add(wiersz("DE", "123", "0.20", 0, 1, 10, 12));
            d.add(wiersz("DE", "123", "5.00", 1, 1, 10, 11));
            n.add(wiersz("FR", "9", "7.25", 0, 3, 30, 30));
            u.add(wiersz("AT", "U1", "99.99", 0, 4, 40, 40));
            return 1;
        };
    }
    // Opens a form as the dispatcher does: the request in GLOBALREQUEST, the header in the buffer.
    // The oldest forms take no kind.
    static Short otworzOkno(const char* nazwa, Long zadanie, Short typ, const PodNag& p = PodNag{}) {
        host::db::buf<PodNag>() = p;
        host::GLOBALREQUEST() = zadanie;
        if (host::exportHas<Short()>(nazwa)) return host::bind<Short()>(nazwa)();
        return host::bind<Short(Short)>(nazwa)(typ);
    }
    // The report context of each tab in turn, in a new declaration of the window.
    static std::vector<Long> kontekstyZakladek(const summary::SummaryVersion& wersja, const summary::window::WindowDesc& okno,
                                               Short rodzaj, std::initializer_list<const char*> zakladki) {
        vatue::SummaryModel model{wersja, rodzaj};
        summary::window::SummaryForm f{okno, model};
        std::vector<Long> konteksty;
        host::test::UiScript s;
        s.in(std::string(okno.procedureName));
        for (auto t : zakladki) s.press(t).check([&](Window& w) { konteksty.push_back(model.kontekst(w)); });
        s.press("?Cli_Anuluj");
        host::db::buf<PodNag>() = PodNag{};
        host::GLOBALREQUEST() = host::request::Insert;
        (void)f.run();
        EXPECT_EQ(s.pending(), 0u);
        return konteksty;
    }
    static long ileNaglowkow(Short typ) {
        return ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = " + std::to_string(typ));
    }
    static PodNag okres(Short rok, Short miesiac) {
        PodNag p;
        p.Rok = rok;
        p.Miesiac = miesiac;
        return p;
    }
    // The stored header, read into the buffer too.
    static PodNag zapisany(Short typ, Long id) {
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = typ;
        p.GIDNumer = id;
        EXPECT_EQ(host::db::GET<PodNag>(), 0);
        return p;
    }
};

// The declared controls of both windows in their order (the numbers the extensions know).
const std::vector<std::string> UeKontrolki{
    "?TOOLBAR1",
    "?PrintButton",
    "?PrintPopupCheck",
    "?MailButton",
    "?MailPopupCheck",
    "?SqlButton",
    "?Cli_GetPrev",
    "?Cli_GetNext",
    "?HelpButton",
    "?CurrentTab",
    "?OgolneTab",
    "?Prompt1",
    "?PON:Rok",
    "?PON:Miesiac",
    "?Prompt2",
    "?sStatus",
    "?WprowadzilPrompt",
    "?sWprowadzil",
    "?ZmodyfikowalPrompt",
    "?sZmodyfikowal",
    "?ZatwierdzilPrompt",
    "?sZatwierdzil",
    "?USButton",
    "?sUrzad",
    "?Prompt39",
    "?sKodUrzedu",
    "?StatusDeklaracjiUPOPrompt",
    "?sStatusUPO",
    "?NumerRefUPOPrompt",
    "?RefId",
    "?DataWyslaniaUPOPrompt",
    "?dataWyslaniaUPO",
    "?DataOdebraniaUPOPrompt",
    "?dataOdebraniaUPO",
    "?DaneTab",
    "?Prompt6",
    "?Prompt35",
    "?NIP",
    "?Prompt49",
    "?Prompt8",
    "?Prompt9",
    "?PON:Miesiac:2",
    "?PON:Rok:2",
    "?Prompt10",
    "?Prompt11",
    "?UrzadSkarbowy",
    "?Prompt10:2",
    "?RodzajPodatnika",
    "?Option1:Radio1",
    "?Option1:Radio2",
    "?Prompt14",
    "?NazwaPelna",
    "?PromptRegon",
    "?sRegon",
    "?Prompt40",
    "?Prompt41",
    "?Prompt42",
    "?sNazwisko",
    "?sImie",
    "?sDataUrodzenia",
    "?PROMPT3",
    "?PROMPT4",
    "?PROMPT5",
    "?DostawyTab",
    "?BrowseDostawy",
    "?RazemDostawyGroup",
    "?DostawyPrompt",
    "?nDostawy",
    "?DostawyTrojPrompt",
    "?nDostawyTroj",
    "?BrowseQueue:DostawyDet",
    "?NabyciaTab",
    "?Prompt43",
    "?BrowseNabycia",
    "?RazemNabyciaGroup",
    "?NabyciaPrompt",
    "?nNabycia",
    "?NabyciaTrojPrompt",
    "?nNabyciaTroj",
    "?BrowseQueue:NabyciaDet",
    "?UslugiROTab",
    "?BrowseQueue",
    "?GroupUslugiRO",
    "?UslugiROPrompt",
    "?nUslugiRO",
    "?UslugiROTrojPrompt",
    "?nUslugiROTroj",
    "?BrowseQueue:UslugiRODet",
    "?CallOfStockTab",
    "?List",
    "?Insert",
    "?Change",
    "?Delete",
    "?PopupButton",
    "?PopupCheck",
    "?PopupButton:3",
    "?PopupCheck:3",
    "?OswiadczenieTab",
    "?Prompt29",
    "?Prompt30",
    "?Prompt31",
    "?Prompt32",
    "?Imie",
    "?Nazwisko",
    "?TelefonKontaktowy",
    "?Prompt34",
    "?DataWypelnienia",
    "?TabZalaczniki",
    "?ImageBrowseQueue",
    "?SplitImage",
    "?ControlImage",
    "?ImportImage",
    "?ExportImage",
    "?RunImage",
    "?InsertImage",
    "?CheckImage",
    "?ChangeImage",
    "?DeleteImage",
    "?RegionImage",
    "?Cli_Zapisz",
    "?Cli_Anuluj",
    "?PrzeliczButton",
    "?PobierzUPO",
    "?ReadOnlyMode",
    "?Pinezka",
    "?WgKontrahentow"};
// The VAT-UE names from `od` to `az` (both included).
void dopiszZUe(std::vector<std::string>& l, std::string_view od, std::string_view az) {
    const auto a = std::find(UeKontrolki.begin(), UeKontrolki.end(), od);
    const auto b = std::find(a, UeKontrolki.end(), az);
    ASSERT_NE(b, UeKontrolki.end()) << od << ".." << az;
    l.insert(l.end(), a, b + 1);
}
// VAT-UEK: the VAT-UE controls up to the NIP (two renamed), its own data tab (the office and
// taxpayer-kind run shared with VAT-UE), was/is totals and pair list, then the same signature tab,
// attachments and buttons.
std::vector<std::string> uekKontrolki() {
    std::vector<std::string> l(UeKontrolki.begin(), UeKontrolki.begin() + 38);
    l[24] = "?Prompt37";
    l[25] = "?sKodUS";
    const std::vector<std::string> przedUrzedem{
        "?Prompt7",
        "?Prompt44",
        "?Prompt8",
        "?Prompt9",
        "?Prompt33",
        "?PON:Miesiac:2",
        "?PON:Rok:2",
        "?IloscK",
        "?IloscKorekt",
        "?Prompt10",
        "?lZalacznikow"};
    l.insert(l.end(), przedUrzedem.begin(), przedUrzedem.end());
    dopiszZUe(l, "?Prompt11", "?sRegon");
    const std::vector<std::string> wlasne{
        "?Prompt38",
        "?Prompt39",
        "?Prompt40",
        "?sNazwisko",
        "?sImie",
        "?sDataUrodzenia",
        "?PROMPT3",
        "?PROMPT4",
        "?DostawyTab",
        "?BrowseDostawy",
        "?RazemDostawyGroup",
        "?String1",
        "?String2",
        "?String3",
        "?DostawyPrompt",
        "?nDostawy",
        "?nDostawyBylo",
        "?nDostawyRoznica",
        "?DostawyTrojPrompt",
        "?nDostawyTroj",
        "?nDostawyTrojBylo",
        "?nDostawyTrojRoznica",
        "?BrowseQueue:DostawyDet",
        "?NabyciaTab",
        "?BrowseNabycia",
        "?RazemNabyciaGroup",
        "?String4",
        "?String5",
        "?String6",
        "?NabyciaPrompt",
        "?nNabycia",
        "?nNabyciaBylo",
        "?nNabyciaRoznica",
        "?NabyciaTrojPrompt",
        "?nNabyciaTroj",
        "?nNabyciaTrojBylo",
        "?nNabyciaTrojRoznica",
        "?BrowseQueue:NabyciaDet",
        "?UslugiROTab",
        "?BrowseUslugiRO",
        "?RazemUslugiROGroup",
        "?String7",
        "?String8",
        "?String9",
        "?UslugiROPrompt",
        "?nUslugiRO",
        "?nUslugiROBylo",
        "?nUslugiRORoznica",
        "?BrowseQueue:UslugiDet",
        "?CallOffStockTab",
        "?BrowseQueue:2",
        "?BtnCoSInsert",
        "?BtnCoSChange",
        "?BtnCoSDelete"};
    l.insert(l.end(), wlasne.begin(), wlasne.end());
    const auto podpis = std::find(UeKontrolki.begin(), UeKontrolki.end(), "?OswiadczenieTab");
    l.insert(l.end(), podpis, UeKontrolki.end());
    return l;
}

// Version 1, as the extensions number its controls: 120 and 133.
const std::vector<std::string> Ue1Kontrolki{
    "?TOOLBAR1", "?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck", "?SqlButton", "?Cli_GetPrev",
    "?Cli_GetNext", "?HelpButton", "?CurrentTab", "?OgolneTab", "?Prompt1", "?PON:Rok", "?PON:Miesiac", "?Prompt2",
    "?sStatus", "?WprowadzilPrompt", "?sWprowadzil", "?ZmodyfikowalPrompt", "?sZmodyfikowal", "?ZatwierdzilPrompt",
    "?sZatwierdzil", "?USButton", "?sUrzad", "?Prompt39", "?sKodUrzedu", "?DaneTab", "?Prompt6", "?Prompt35", "?NIP",
    "?Prompt7", "?Prompt43", "?Prompt8", "?Prompt9", "?PON:Miesiac:2", "?PON:Rok:2", "?Prompt10", "?Prompt11",
    "?UrzadSkarbowy", "?Prompt10:2", "?Prompt13", "?RodzajPodatnika", "?Option1:Radio1", "?Option1:Radio2",
    "?Prompt14", "?NazwaPelna", "?Prompt40", "?Prompt41", "?Prompt42", "?sNazwisko", "?sImie", "?sDataUrodzenia",
    "?Prompt13:2", "?Kraj", "?Prompt16", "?Prompt17", "?Prompt18", "?Wojewodztwo", "?Powiat", "?Prompt19",
    "?Prompt20", "?Prompt21", "?Prompt22", "?Gmina", "?Ulica", "?NrDomu", "?NrLokalu", "?Prompt23", "?Prompt24",
    "?Prompt25", "?Miejscowosc", "?KodPocztowy", "?Poczta", "?DostawyTab", "?BrowseDostawy", "?RazemDostawyGroup",
    "?DostawyPrompt", "?nDostawy", "?DostawyTrojPrompt", "?nDostawyTroj", "?NabyciaTab", "?BrowseNabycia",
    "?RazemNabyciaGroup", "?NabyciaPrompt", "?nNabycia", "?NabyciaTrojPrompt", "?nNabyciaTroj", "?OswiadczenieTab",
    "?Prompt26", "?Prompt27", "?Prompt28", "?VATUEA", "?VATUEB", "?Prompt29", "?Prompt30", "?Prompt31", "?Prompt32",
    "?Imie", "?Nazwisko", "?TelefonKontaktowy", "?Prompt34", "?DataWypelnienia", "?TabZalaczniki",
    "?ImageBrowseQueue", "?SplitImage", "?ControlImage", "?ImportImage", "?ExportImage", "?RunImage", "?InsertImage",
    "?CheckImage", "?ChangeImage", "?DeleteImage", "?RegionImage", "?Cli_Zapisz", "?Cli_Anuluj", "?PrzeliczButton",
    "?PobierzUPO", "?ReadOnlyMode", "?Pinezka"};
const std::vector<std::string> Uek1Kontrolki{
    "?TOOLBAR1", "?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck", "?SqlButton", "?Cli_GetPrev",
    "?Cli_GetNext", "?HelpButton", "?CurrentTab", "?OgolneTab", "?Prompt1", "?PON:Rok", "?PON:Miesiac", "?Prompt2",
    "?sStatus", "?WprowadzilPrompt", "?sWprowadzil", "?ZmodyfikowalPrompt", "?sZmodyfikowal", "?ZatwierdzilPrompt",
    "?sZatwierdzil", "?USButton", "?sUrzad", "?Prompt37", "?sKodUS", "?DaneTab", "?Prompt6", "?Prompt35", "?NIP",
    "?Prompt7", "?Prompt41", "?Prompt8", "?Prompt9", "?Prompt33", "?PON:Miesiac:2", "?PON:Rok:2", "?IloscK",
    "?IloscKorekt", "?Prompt10", "?lZalacznikow", "?Prompt11", "?UrzadSkarbowy", "?Prompt10:2", "?Prompt13",
    "?RodzajPodatnika", "?Option1:Radio1", "?Option1:Radio2", "?Prompt14", "?NazwaPelna", "?Prompt38", "?Prompt39",
    "?Prompt40", "?sNazwisko", "?sImie", "?sDataUrodzenia", "?Kraj", "?Prompt13:2", "?Prompt16", "?Prompt17",
    "?Prompt18", "?Wojewodztwo", "?Powiat", "?Prompt19", "?Prompt20", "?Prompt21", "?Prompt22", "?Gmina", "?Ulica",
    "?NrDomu", "?NrLokalu", "?Prompt23", "?Prompt24", "?Prompt25", "?Miejscowosc", "?KodPocztowy", "?Poczta",
    "?DostawyTab", "?BrowseDostawy", "?RazemDostawyGroup", "?String1", "?String2", "?String3", "?DostawyPrompt",
    "?nDostawy", "?nDostawyBylo", "?nDostawyRoznica", "?DostawyTrojPrompt", "?nDostawyTroj", "?nDostawyTrojBylo",
    "?nDostawyTrojRoznica", "?NabyciaTab", "?BrowseNabycia", "?RazemNabyciaGroup", "?String4", "?String5", "?String6",
    "?NabyciaPrompt", "?nNabycia", "?nNabyciaBylo", "?nNabyciaRoznica", "?NabyciaTrojPrompt", "?nNabyciaTroj",
    "?nNabyciaTrojBylo", "?nNabyciaTrojRoznica", "?OswiadczenieTab", "?Prompt29", "?Prompt30", "?Prompt31",
    "?Prompt32", "?Imie", "?Nazwisko", "?TelefonKontaktowy", "?Prompt34", "?DataWypelnienia", "?TabZalaczniki",
    "?ImageBrowseQueue", "?SplitImage", "?ControlImage", "?ImportImage", "?ExportImage", "?RunImage", "?InsertImage",
    "?CheckImage", "?ChangeImage", "?DeleteImage", "?RegionImage", "?Cli_Zapisz", "?Cli_Anuluj", "?PrzeliczButton",
    "?PobierzUPO", "?ReadOnlyMode", "?Pinezka"};

std::vector<std::string> etykiety(const summary::window::WindowDesc& d) {
    std::vector<std::string> l;
    for (const auto& c : summary::window::windowDefOf(d).controls)
        if (c.type != host::ui::ControlType::End) l.push_back(c.label);
    return l;
}

// The registries: 126 and 142 declared controls by number and name, then the two arrows with 0.
TEST_F(VatUeOkno, ControlRegistriesOfBothWindows) {
    EXPECT_EQ(etykiety(vatue::Ue5Desc), UeKontrolki);
    EXPECT_EQ(etykiety(vatue::Uek5Desc), uekKontrolki());
    EXPECT_EQ(uekKontrolki().size(), 142u);
    EXPECT_EQ(UeKontrolki.size(), 126u);
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    std::vector<std::pair<std::string, Long>> rejestr;
    host::svc::CallbackHooks h = host::svc::callbackHooks();
    h.setControlIds = [&](Long, const void* q) {
        rejestr = *static_cast<const std::vector<std::pair<std::string, Long>>*>(q);
    };
    host::svc::ScopedCallbackHooks zakres(h);
    host::test::UiScript s;
    s.in("VAT_UEK_5").press("?Cli_Anuluj");
    (void)otworzOkno("VAT_UEK_5", 1, 18, okres(2022, 3));
    EXPECT_EQ(s.pending(), 0u);
    ASSERT_EQ(rejestr.size(), 144u);
    EXPECT_EQ(rejestr[15], (std::pair<std::string, Long>{"?sStatus", 16}));
    EXPECT_EQ(rejestr[142], (std::pair<std::string, Long>{"DownButtonDaneBinarneFEQ:16", 0}));
    EXPECT_EQ(rejestr[143], (std::pair<std::string, Long>{"UpButtonDaneBinarneFEQ:16", 0}));
}

// What the user reads on the lists and the call-off stock buttons of both windows when pointing at
// them: the section lists' "Przegląd danych" (VAT-UEK's pair list too), VAT-UE's reserved position
// list, the buttons' icons and tips.
TEST_F(VatUeOkno, ListTipsAndCallOffStockButtonsOfBothWindows) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    // (control, tip, icon; "-" not checked)
    using Wiersz = std::tuple<const char*, const char*, const char*>;
    const std::vector<Wiersz> ue = {
        {"?BrowseDostawy", "Przegląd danych", "-"},
        {"?BrowseNabycia", "Przegląd danych", "-"},
        {"?BrowseQueue", "Przegląd danych", "-"},
        {"?List", "rezerwowe pole do pozycji", "-"},
        {"?Insert", "Dodaj", "Dodaj20.ico"},
        {"?Change", "Zmień", "lupa20.ico"},
        {"?Delete", "Usuń", "usun20.ico"},
        {"?PopupCheck", "Rozwija menu dostępnych opcji", "PopupB20.ico"},
        {"?PopupCheck:3", "Rozwija menu dostępnych opcji", "PopupB20.ico"},
    };
    const std::vector<Wiersz> uek = {
        {"?BrowseDostawy", "Przegląd danych", "-"},
        {"?BrowseNabycia", "Przegląd danych", "-"},
        {"?BrowseUslugiRO", "Przegląd danych", "-"},
        {"?BrowseQueue:2", "Przegląd danych", "-"},
        {"?BtnCoSInsert", "-", "Dodaj20.ico"},
        {"?BtnCoSChange", "-", "lupa20.ico"},
        {"?BtnCoSDelete", "-", "usun20.ico"},
    };
    const std::tuple<const char*, Short, const std::vector<Wiersz>*> okna[] = {{"VAT_UE_5", 17, &ue},
                                                                               {"VAT_UEK_5", 18, &uek}};
    for (const auto& [procedura, typ, wiersze] : okna) {
        SCOPED_TRACE(procedura);
        host::test::UiScript s;
        s.in(procedura)
            .command("select ?CurrentTab 6")
            .check([&](Window& w) {
                for (const auto& [c, tip, ikona] : *wiersze) {
                    ASSERT_NE(w.id(c), 0) << c;
                    if (std::string_view(tip) != "-") {
                        EXPECT_EQ(w.tip(c), tip) << c;
                    }
                    if (std::string_view(ikona) != "-") {
                        EXPECT_EQ(w.icon(c), ikona) << c;
                    }
                }
            })
            .press("?Cli_Anuluj");
        (void)otworzOkno(procedura, 1, typ, okres(2022, 3));
        EXPECT_EQ(s.pending(), 0u);
    }
}

// The taxpayer kind switches the person's fields and the full name together with their prompts
// (the VAT-UEK window names the person's prompts two lower), and the REGON prompt with the full name.
TEST_F(VatUeOkno, TaxpayerKindSwitchesFieldsWithTheirPrompts) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    struct Case {
        const char* procedura;
        Short typ;
        std::vector<std::string> osoby;
    };
    const Case cases[] = {
        {"VAT_UE_5", 17, {"?sNazwisko", "?sImie", "?sDataUrodzenia", "?Prompt40", "?Prompt41", "?Prompt42"}},
        {"VAT_UEK_5", 18, {"?sNazwisko", "?sImie", "?sDataUrodzenia", "?Prompt38", "?Prompt39", "?Prompt40"}},
    };
    const std::vector<std::string> firmy = {"?NazwaPelna", "?Prompt14", "?PromptRegon"};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.procedura);
        const auto stan = [&](bool osoba) {
            return [&, osoba](Window& w) {
                for (const auto& c : k.osoby) EXPECT_EQ(w.enabled(c), osoba) << c;
                for (const auto& c : firmy) EXPECT_EQ(w.enabled(c), !osoba) << c;
            };
        };
        host::test::UiScript s;
        s.in(k.procedura)
            .command("select ?CurrentTab 2")
            .check(stan(false))
            .press("?Option1:Radio2")
            .check(stan(true))
            .press("?Option1:Radio1")
            .check(stan(false))
            .press("?Cli_Anuluj");
        host::svc::pushAnswer(host::ButtonNo, 1213);
        (void)otworzOkno(k.procedura, 1, k.typ, okres(2022, 3));
        EXPECT_EQ(s.pending(), 0u);
    }
}

// The user starts in the period (the control after its prompt), or where the window was left
// the last time; the windows of the older versions alike.
TEST_F(VatUeOkno, TheWindowOpensInThePeriodOrWhereItWasLeft) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    struct Case {
        const char* eksport;
        const char* okno;
        Short typ, rok;
    };
    const Case cases[] = {{"VAT_UE_5", "VAT_UE_5", 17, 2022},    {"VAT_UEK_5", "VAT_UEK_5", 18, 2022},
                          {"VAT_UE_4", "VAT_UE_4", 17, 2022},    {"VAT_UEK_4", "VAT_UEK_4", 18, 2022},
                          {"VAT_UE_2", "VAT_UE_2", 17, 2022},    {"VAT_UE_3B", "VAT_UE_3b", 11, 2016},
                          {"VAT_UEK_3B", "VAT_UEK_3b", 14, 2016}, {"VAT_UEK_2", "VAT_UEK_2", 14, 2012},
                          {"VAT_UE", "VAT_UE", 11, 2007},        {"VAT_UEK", "VAT_UEK", 14, 2007}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.okno);
        host::test::UiScript s;
        s.in(k.okno).check([](Window& w) { EXPECT_EQ(w.focus(), w.id("?PON:Rok")); });
        s.type("?PON:Miesiac", "3").close();
        (void)otworzOkno(k.eksport, 1, k.typ, okres(k.rok, 3));
        EXPECT_EQ(s.pending(), 0u);
        host::test::UiScript z;
        z.in(k.okno).check([](Window& w) { EXPECT_EQ(w.focus(), w.id("?PON:Miesiac")); }).close();
        (void)otworzOkno(k.eksport, 1, k.typ, okres(k.rok, 3));
        EXPECT_EQ(z.pending(), 0u);
    }
}

// A value the control refuses (a month outside its range) keeps the control's value, and the
// control is selected again: the user stays on it.
TEST_F(VatUeOkno, ARefusedValueSelectsItsControlAgain) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    const std::pair<const char*, Short> cases[] = {{"VAT_UE_5", 17}, {"VAT_UEK_5", 18}};
    for (const auto& [procedura, typ] : cases) {
        SCOPED_TRACE(procedura);
        host::test::UiScript s;
        s.in(procedura)
            .check([](Window& w) {
                w.select("?Cli_Anuluj");
                EXPECT_EQ(host::ui::runCommand(w, "type ?PON:Miesiac 13"), "?PON:Miesiac does not take \"13\": it takes 1..12");
            })
            .check([](Window& w) {
                EXPECT_EQ(w.focus(), w.id("?PON:Miesiac"));
                EXPECT_EQ(host::valueInt(w.value("?PON:Miesiac")), 3);
            })
            .press("?Cli_Anuluj");
        (void)otworzOkno(procedura, 1, typ, okres(2022, 3));
        EXPECT_EQ(s.pending(), 0u);
    }
}

// The version-4 windows: the version-5 ones without the call-off stock (its tab and the data tab's
// captions); VAT-UE gains the data tab's heading line. Registered under their own procedure
// names, then the two arrows: 117 and 137 entries. The older windows likewise (version 1 names
// its arrows ":15").
TEST_F(VatUeOkno, ControlRegistriesOfTheVersion4Windows) {
    const std::vector<std::string> bezCoS{"?PROMPT3", "?PROMPT4", "?PROMPT5", "?CallOfStockTab", "?List", "?Insert",
                                          "?Change", "?Delete", "?PopupButton", "?PopupCheck", "?PopupButton:3",
                                          "?PopupCheck:3", "?CallOffStockTab", "?BrowseQueue:2", "?BtnCoSInsert",
                                          "?BtnCoSChange", "?BtnCoSDelete"};
    const auto bez = [&](std::vector<std::string> l) {
        std::erase_if(l, [&](const std::string& n) { return std::find(bezCoS.begin(), bezCoS.end(), n) != bezCoS.end(); });
        return l;
    };
    auto ue = bez(UeKontrolki);
    ue.insert(std::find(ue.begin(), ue.end(), "?NIP") + 1, "?Prompt7");
    // Version 3B: the VAT-UE signature tab opens with the sheet counts.
    auto ue3b = ue;
    ue3b.insert(std::find(ue3b.begin(), ue3b.end(), "?Prompt29"),
                {"?Prompt26", "?Prompt27", "?Prompt28", "?Prompt48", "?VATUEA", "?VATUEB", "?VATUEC"});
    // Version 3: without the per-contractor switch and detail lists.
    const auto bezWg = [](std::vector<std::string> l) {
        for (const char* c : {"?WgKontrahentow", "?BrowseQueue:DostawyDet", "?BrowseQueue:NabyciaDet",
                              "?BrowseQueue:UslugiRODet", "?BrowseQueue:UslugiDet"})
            std::erase(l, c);
        return l;
    };
    // Version 2: the PESEL and the address after the birth date.
    const auto zAdresem = [](std::vector<std::string> l) {
        std::vector<std::string> adres{"?PromptPesel", "?sPesel", "?PromptAdres"};
        for (const char* pole : {"Kraj", "Wojewodztwo", "Powiat", "Gmina", "Ulica", "NrDomu", "NrLokalu", "Miejscowosc",
                                 "KodPocztowy", "Poczta"}) {
            adres.push_back("?PromptAdres" + std::to_string(adres.size() / 2));
            adres.push_back(std::string("?") + pole);
        }
        l.insert(std::find(l.begin(), l.end(), "?sDataUrodzenia") + 1, adres.begin(), adres.end());
        return l;
    };
    // Version 2 besides: section B's own B.1 line, so that the right-edge buttons stand at 137 to
    // 142 (VAT-UEK: 150 to 155).
    const auto wersja2 = [&](std::vector<std::string> l) {
        l = zAdresem(l);
        l.insert(std::find(l.begin(), l.end(), "?Prompt10:2") + 1, "?Prompt13");
        return l;
    };
    struct Case {
        const summary::window::WindowDesc* d;
        const char* procedura;
        std::vector<std::string> kontrolki;
        std::size_t ile;
        Short kind;
        const char* okresu;  // the period caption, opened with the quarterly kind
        const char* eksport = nullptr;
        const char* ostatnia = "?WgKontrahentow";  // the last registered control
        const char* strzalki = ":16";               // the number the arrows' names end with
    };
    const Case cases[] = {{&vatue::Ue4Desc, "VAT_UE_4", ue, 115, 17, "za miesiąc:"},
                          {&vatue::Uek4Desc, "VAT_UEK_4", bez(uekKontrolki()), 135, 18, "za miesiąc:"},
                          {&vatue::Ue3bDesc, "VAT_UE_3b", ue3b, 122, 17, "Informacja VAT-UE za kwartał:", "VAT_UE_3B"},
                          {&vatue::Uek3bDesc, "VAT_UEK_3b", bez(uekKontrolki()), 135, 18, "Informacja VAT-UEK za kwartał:",
                           "VAT_UEK_3B"},
                          {&vatue::Ue3Desc, "VAT_UE_3", bezWg(ue3b), 118, 17, "Informacja VAT-UE za kwartał:", nullptr,
                           "?Pinezka"},
                          {&vatue::Uek3Desc, "VAT_UEK_3", bezWg(bez(uekKontrolki())), 131, 18,
                           "Informacja VAT-UEK za kwartał:", nullptr, "?Pinezka"},
                          {&vatue::Ue2Desc, "VAT_UE_2", wersja2(bezWg(ue3b)), 142, 17, "Deklaracja VAT-UE za kwartał:",
                           nullptr, "?Pinezka"},
                          {&vatue::Uek2Desc, "VAT_UEK_2", wersja2(bezWg(bez(uekKontrolki()))), 155, 18,
                           "Deklaracja VAT-UEK za kwartał:", nullptr, "?Pinezka"},
                          {&vatue::Ue1Desc, "VAT_UE", Ue1Kontrolki, 120, 17, "Informacja VAT-UE za kwartał:", nullptr,
                           "?Pinezka", ":15"},
                          {&vatue::Uek1Desc, "VAT_UEK", Uek1Kontrolki, 133, 18, "Informacja VAT-UEK za kwartał:", nullptr,
                           "?Pinezka", ":15"}};
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    for (const auto& k : cases) {
        SCOPED_TRACE(k.procedura);
        EXPECT_EQ(etykiety(*k.d), k.kontrolki);
        EXPECT_EQ(k.kontrolki.size(), k.ile);
        std::vector<std::pair<std::string, Long>> rejestr;
        host::svc::CallbackHooks h = host::svc::callbackHooks();
        h.setControlIds = [&](Long, const void* q) {
            rejestr = *static_cast<const std::vector<std::pair<std::string, Long>>*>(q);
        };
        host::svc::ScopedCallbackHooks zakres(h);
        std::string nazwa, tytul, okresu;
        host::test::UiScript s;
        s.in(k.procedura)
            .check([&](Window& w) {
                nazwa = w.prop(Long(0), "NazwaProcedury");
                tytul = w.title();
                okresu = w.text("?Prompt1");
            })
            .press("?Cli_Anuluj");
        // Opened with the quarterly kind: version 4 still names the month, version 3B the quarter.
        (void)otworzOkno(k.eksport ? k.eksport : k.procedura, 1, Short(k.kind == 17 ? 11 : 14), okres(2016, 2));
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(nazwa, k.procedura);
        EXPECT_EQ(tytul, k.d->title);
        EXPECT_NE(okresu.find(k.okresu), std::string::npos) << okresu;
        ASSERT_EQ(rejestr.size(), k.ile + 2);
        EXPECT_EQ(rejestr.front(), (std::pair<std::string, Long>{"?TOOLBAR1", 1}));
        EXPECT_EQ(rejestr[k.ile - 1], (std::pair<std::string, Long>{k.ostatnia, Long(k.ile)}));
        EXPECT_EQ(rejestr[k.ile], (std::pair<std::string, Long>{std::string("DownButtonDaneBinarneFEQ") + k.strzalki, 0}));
        EXPECT_EQ(rejestr[k.ile + 1], (std::pair<std::string, Long>{std::string("UpButtonDaneBinarneFEQ") + k.strzalki, 0}));
    }
}

// The VAT-UE (2) window as its user reads it: its own wording of the data tab and the statement
// tab, and the period by the kind (11 quarters, any other kind months), on a new declaration.
TEST_F(VatUeOkno, Version2WindowReadsAsItsFormByKind) {
    const std::vector<std::pair<const char*, const char*>> napisy = {
        {"?DaneTab", "Dane"},
        {"?Prompt6", "1. Numer Identyfikacji Podatkowej podatnika"},
        {"?Prompt7", "INFORMACJA PODSUMOWUJĄCA O DOKONANYCH"},
        {"?Prompt49", " WEWNĄTRZWSPÓLNOTOWYCH TRANSAKCJACH"},
        {"?Prompt9", "6. Rok"},
        {"?Prompt11", "7. Urząd skarbowy, do którego adresowana jest informacja"},
        {"?Prompt10:2", "B. DANE PODATNIKA"},
        {"?Prompt13", "B.1. DANE IDENTYFIKACYJNE"},
        {"?Prompt14", "9. Nazwa pełna, REGON / Nazwisko, pierwsze imię, data urodzenia, PESEL"},
        {"?Prompt40", "9. Nazwisko"},
        {"?PromptAdres", "B.2. ADRES SIEDZIBY / ADRES ZAMIESZKANIA"},
        {"?PromptAdres1", "10. Kraj"},
        {"?PromptAdres10", "19. Poczta"},
        {"?OswiadczenieTab", "Oświadczenie"},
        {"?Prompt26", "F. INFORMACJA O ZAŁĄCZNIKACH"},
        {"?Prompt27", "20. VAT-UE/A"},
        {"?Prompt29", "G. OŚWIADCZENIE PODATNIKA LUB OSOBY REPREZENT. PODATNIKA"},
        {"?Prompt34", "26. Data wypełnienia"},
    };
    // (kind, period caption, period prompt of the data tab, last period)
    const std::tuple<Short, const char*, const char*, Long> rodzaje[] = {
        {11, "Deklaracja VAT-UE za kwartał:", "5. Kwartał", 4},
        {17, "Deklaracja VAT-UE za miesiąc:", "4. Miesiąc", 12},
        {12, "Deklaracja VAT-UE za miesiąc:", "4. Miesiąc", 12}};
    for (const auto& [rodzaj, okresu, okresDanych, ostatni] : rodzaje) {
        SCOPED_TRACE(rodzaj);
        host::test::UiScript s;
        s.in("VAT_UE_2")
            .check([&](Window& w) {
                EXPECT_EQ(w.title(), "Informacja VAT-UE (2)");
                EXPECT_EQ(w.text("?Prompt1"), okresu);
                EXPECT_EQ(w.text("?Prompt8"), okresDanych);
                for (auto c : {"?PON:Miesiac", "?PON:Miesiac:2"}) {
                    ASSERT_TRUE(w.range(c)) << c;
                    EXPECT_EQ(w.range(c)->second, ostatni) << c;
                }
                for (const auto& [c, tekst] : napisy) EXPECT_EQ(w.caption(c), tekst) << c;
            })
            .press("?Cli_Anuluj");
        (void)otworzOkno("VAT_UE_2", 1, rodzaj, okres(2011, 2));
        EXPECT_EQ(s.pending(), 0u);
    }
}

// A new VAT-UE from the list's request: the provisional header, the computation into the lists, the
// save of every row and the completed response; the form closes after the save.
TEST_F(VatUeOkno, NewDeclarationIsComputedSavedAndAnswersCompleted) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    host::svc::clearCallbackCalls();
    host::test::UiScript s;
    s.in("VAT_UE_5")
        .check([](Window& w) {
            EXPECT_EQ(w.title(), "Informacja VAT-UE (5)");
            EXPECT_EQ(w.text("?PON:Rok"), "2022");
            EXPECT_EQ(w.text("?PON:Miesiac"), "3");
            EXPECT_EQ(w.text("?sStatus"), "Bufor");
            EXPECT_EQ(host::db::buf<PodNag>().Numer, 1);
            EXPECT_EQ(ileNaglowkow(7686), 1);  // the provisional header
            // held by the window: the declaration list leaves it alone
            EXPECT_TRUE(host::db::rekordZablokowany(7686, host::db::buf<PodNag>().GIDNumer));
        })
        .press("?PrzeliczButton")
        .check([](Window& w) {
            auto* l = w.list("?BrowseDostawy");
            ASSERT_TRUE(l);
            ASSERT_EQ(l->rows(), 2u);
            // Every group row is a second-level row of the tree.
            EXPECT_EQ(w.renderRow("?BrowseDostawy", 1)[0], "  DE");
            for (Long r = 1; r <= 2; ++r) EXPECT_EQ(w.cellLevel("?BrowseDostawy", r, 1), 2);
            EXPECT_EQ(w.cellText("?BrowseDostawy", 1, 3), "11.00");
            EXPECT_EQ(w.text("?nDostawy"), "11.00");
            EXPECT_EQ(w.text("?nDostawyTroj"), "5.00");
            // No group is chosen after a computation: every detail list is empty.
            for (auto l : {"?BrowseQueue:DostawyDet", "?BrowseQueue:NabyciaDet", "?BrowseQueue:UslugiRODet"})
                EXPECT_EQ(w.list(l)->rows(), 0u) << l;
            EXPECT_TRUE(w.hidden("?BrowseQueue:DostawyDet"));
        })
        // Choosing a group shows its contractors: two addresses of DE 123; the other sections stay empty.
        .press("?DostawyTab")
        .select("?BrowseDostawy", 1)
        .check([](Window& w) {
            EXPECT_EQ(w.list("?BrowseQueue:DostawyDet")->rows(), 2u);
            EXPECT_EQ(w.list("?BrowseQueue:NabyciaDet")->rows(), 0u);
        })
        // A new computation empties the detail lists again.
        .press("?PrzeliczButton")
        .check([](Window& w) { EXPECT_EQ(w.list("?BrowseQueue:DostawyDet")->rows(), 0u); })
        .press("?WgKontrahentow")
        .check([](Window& w) { EXPECT_FALSE(w.hidden("?BrowseQueue:DostawyDet")); })
        .press("?Cli_Zapisz");
    EXPECT_EQ(otworzOkno("VAT_UE_5", 1, 17, okres(2022, 3)), 0);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(host::GLOBALRESPONSE(), 1);
    EXPECT_EQ(host::GLOBALREQUEST(), 0);
    const Long id = Long(ile("SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686"));
    auto e = elementy(id);
    EXPECT_EQ(e[1001].nazwa, "DE");
    EXPECT_EQ(e[6001].nazwa, "FR");
    EXPECT_EQ(e[11001].kwotaL, "99.99");
    // The hooks in order: before the save, after it with success.
    std::vector<std::string> zapis;
    for (const auto& c : host::svc::callbackCalls())
        if (c.name.find("SAVE") != std::string::npos) zapis.push_back(c.name + ":" + std::to_string(c.result));
    EXPECT_EQ(zapis, (std::vector<std::string>{"CALLBACKBEFORESAVE:1", "CALLBACKAFTERSAVE:1"}));
}

// Printing: a computed declaration in "Bufor" is saved first and the window stays; the printout
// names the declaration; in view the stored one is printed and nothing is written.
TEST_F(VatUeOkno, PrintSavesABuforDeclarationFirstAndNamesIt) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    host::ui::clearUiActions();
    host::test::UiScript s;
    s.in("VAT_UE_5")
        .press("?PrzeliczButton")
        .press("?PrintButton")
        .check([](Window& w) {
            EXPECT_TRUE(w.isOpen());
            EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDLp = 1001"), 1);
        })
        .close();
    (void)otworzOkno("VAT_UE_5", 1, 17, okres(2022, 3));
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(host::GLOBALRESPONSE(), 1);
    const Long id = Long(ile("SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686"));
    const std::string nr = std::to_string(id);
    const std::vector<std::string> oczekiwane{"print context 1 filter PON_GIDTyp=7686 AND PON_GIDFirma=1 AND PON_GIDNumer=" +
                                              nr + " PONGIDNumer=" + nr};
    std::vector<std::string> wydruki;
    for (const auto& a : host::ui::uiActions())
        if (a.rfind("print", 0) == 0) wydruki.push_back(a);
    EXPECT_EQ(wydruki, oczekiwane);
    // In view the stored declaration is printed and nothing is written.
    const std::string przed = stanBazy();
    host::ui::clearUiActions();
    host::test::UiScript v;
    v.in("VAT_UE_5").press("?PrintButton").close();
    (void)otworzOkno("VAT_UE_5", 6, 17, zapisany(7686, id));
    EXPECT_EQ(stanBazy(), przed);
    wydruki.clear();
    for (const auto& a : host::ui::uiActions())
        if (a.rfind("print", 0) == 0) wydruki.push_back(a);
    EXPECT_EQ(wydruki, oczekiwane);
}

// The after-init hook hears the priming's error code for the new header the window opened with
// (0: made), and the priming's answer for the next one a pinned window prepares after its save
// (1: made).
TEST_F(VatUeOkno, AfterInitHookHearsThePrimingsErrorCode) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    host::svc::clearCallbackCalls();
    host::test::UiScript s;
    s.in("VAT_UE_5").press("?Pinezka").press("?PrzeliczButton").press("?Cli_Zapisz").close();
    (void)otworzOkno("VAT_UE_5", 1, 17, okres(2022, 3));
    EXPECT_EQ(s.pending(), 0u);
    std::vector<Long> wyniki;
    for (const auto& c : host::svc::callbackCalls())
        if (c.name == "CALLBACKAFTERINIT" && c.action == 1) wyniki.push_back(c.result);
    EXPECT_EQ(wyniki, (std::vector<Long>{0, 1}));
}

// Leaving a new declaration: the cancel button removes the provisional header (hooks before and
// after the cancel); a computation is an edit, so closing asks 1213 and "No" leaves nothing.
TEST_F(VatUeOkno, LeavingANewDeclarationRemovesItsHeader) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    {
        host::svc::clearCallbackCalls();
        host::test::UiScript s;
        s.in("VAT_UE_5").press("?Cli_Anuluj");
        (void)otworzOkno("VAT_UE_5", 1, 17, okres(2022, 3));
        EXPECT_EQ(host::GLOBALRESPONSE(), 2);
        EXPECT_EQ(ileNaglowkow(7686), 0);
        std::vector<std::string> anuluj;
        for (const auto& c : host::svc::callbackCalls())
            if (c.name.find("CANCEL") != std::string::npos) anuluj.push_back(c.name);
        EXPECT_EQ(anuluj, (std::vector<std::string>{"CALLBACKBEFORECANCEL", "CALLBACKAFTERCANCEL"}));
    }
    {
        host::svc::pushAnswer(host::ButtonNo, 1213);
        host::test::UiScript s;
        s.in("VAT_UE_5").press("?PrzeliczButton").close();
        (void)otworzOkno("VAT_UE_5", 1, 17, okres(2022, 3));
        EXPECT_EQ(host::GLOBALRESPONSE(), 2);
        EXPECT_EQ(ileNaglowkow(7686), 0);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp = 7686"), 0);
    }
}

// A refused save (the before-save hook answers 0) writes nothing and keeps the window with its
// edits; a failed computation changes nothing and closes nothing.
TEST_F(VatUeOkno, RefusalsKeepTheWindow) {
    host::ExportOverride<Oblicz> zly("OBLICZ_VATUE_201601", dubel(0));
    auto hooks = host::svc::callbackHooks();
    host::svc::CallbackHooks odmowa = hooks;
    odmowa.beforeSave = [](Long, const Gid&, Long, const void*) -> Long { return 0; };
    host::svc::setCallbackHooks(odmowa);
    host::svc::pushAnswer(host::ButtonNo, 1213);
    host::test::UiScript s;
    s.in("VAT_UE_5")
        .press("?PrzeliczButton")
        .check([](Window& w) {
            EXPECT_TRUE(w.isOpen());
            EXPECT_EQ(w.list("?BrowseDostawy")->rows(), 0u);
        })
        .command("select ?CurrentTab 2")
        .command("type ?sRegon 123456785")
        .press("?Cli_Zapisz")
        .check([](Window& w) { EXPECT_EQ(w.text("?sRegon"), "123456785"); })
        .close();
    (void)otworzOkno("VAT_UE_5", 1, 17, okres(2022, 3));
    host::svc::setCallbackHooks(hooks);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_NE(pokazano(2861), nullptr);
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    EXPECT_EQ(ileNaglowkow(7686), 0);
}

// The extensions' word on saving, as the registry of active procedures gives it, in the oldest and
// the newest form: a forced save makes the close ask and the save button write the unchanged
// declaration; an extension that forbids leaving it unsaved keeps the window with warning 102
// until it allows it.
TEST_F(VatUeOkno, ExtensionsForceTheSaveOrForbidLeavingUnsaved) {
    struct Case {
        const char* okno;
        Short rodzaj, wersja, rok;
    };
    const auto hooks = host::svc::callbackHooks();
    for (const auto& k : {Case{"VAT_UE_5", 17, 7, 2022}, Case{"VAT_UE", 11, 1, 2007}}) {
        SCOPED_TRACE(k.okno);
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        const Long id = naglowek(7686, k.rodzaj, k.rok, 1, 0, k.wersja);
        const auto zapisow = [&] {
            return ile("SELECT PON_LicznikZmian FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id));
        };
        const long przed = zapisow();
        const auto slowo = [&](Byte wymus, Byte wolno) {
            host::svc::CallbackHooks h = hooks;
            h.forceSave = [wymus, wolno](Long, Byte& f, Byte& m) {
                f = wymus;
                m = wolno;
            };
            host::svc::setCallbackHooks(h);
        };
        slowo(1, 1);
        host::svc::clearShownMessages();
        host::svc::pushAnswer(host::ButtonNo, 1213);
        {
            host::test::UiScript s;
            s.in(k.okno).close();
            (void)otworzOkno(k.okno, 2, k.rodzaj, zapisany(7686, id));
            EXPECT_EQ(s.pending(), 0u);
        }
        EXPECT_NE(pokazano(1213), nullptr);
        EXPECT_EQ(zapisow(), przed);
        {
            host::test::UiScript s;
            s.in(k.okno).press("?Cli_Zapisz");
            (void)otworzOkno(k.okno, 2, k.rodzaj, zapisany(7686, id));
            EXPECT_EQ(s.pending(), 0u);
        }
        EXPECT_EQ(zapisow(), przed + 1);
        slowo(0, 0);
        host::svc::clearShownMessages();
        bool zostalo = false;
        {
            host::test::UiScript s;
            s.in(k.okno)
                .close()
                .check([&](Window& w) {
                    zostalo = w.isOpen();
                    host::svc::setCallbackHooks(hooks);
                })
                .close();
            (void)otworzOkno(k.okno, 2, k.rodzaj, zapisany(7686, id));
            EXPECT_EQ(s.pending(), 0u);
        }
        host::svc::setCallbackHooks(hooks);
        EXPECT_TRUE(zostalo);
        EXPECT_NE(pokazano(102), nullptr);
        EXPECT_EQ(pokazano(1213), nullptr);
        EXPECT_EQ(zapisow(), przed + 1);
    }
}

// Status moves: leaving "Bufor" needs the office (the list goes back, focus on the field, no
// message); the approver is the operator; back to "Bufor" is refused by a later correction (8451).
TEST_F(VatUeOkno, StatusMovesAndTheirRefusals) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    // The company names no office: the declaration has none, and the office is required.
    host::db::execRaw("UPDATE HYK.Firma SET FRM_UrzNumerVAT = 0");
    auto f = nowa(vatue::ue5, 2022, 3);
    const Long id = zapisz(*f);
    PodNag p = zapisany(7686, id);
    ASSERT_EQ(p.USNumer, 0);
    const std::string akronim = tekst("SELECT URZ_Akronim FROM HYK.Urzedy ORDER BY URZ_GIDNumer LIMIT 1");
    host::test::UiScript s;
    s.in("VAT_UE_5")
        .command("select ?sStatus Zatwierdzona")
        .check([](Window& w) {
            EXPECT_EQ(w.text("?sStatus"), "Bufor");
            EXPECT_EQ(w.focus(), w.id("?sUrzad"));
        })
        .command("type ?sUrzad " + akronim)
        .command("select ?sStatus Zatwierdzona")
        .check([](Window& w) {
            EXPECT_EQ(w.text("?sStatus"), "Zatwierdzona");
            EXPECT_FALSE(w.text("?sZatwierdzil").empty());
            EXPECT_EQ(host::db::buf<PodNag>().OpeZatNumer, host::Grupa_konfiguracji().OperatorNumer);
        })
        .close();
    host::svc::pushAnswer(host::ButtonNo, 1213);
    (void)otworzOkno("VAT_UE_5", 2, 17, p);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(pokazano(2861), nullptr);
    EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 0);

    // Accepted, with a live correction of the period: going back to "Bufor" is refused.
    host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    (void)naglowek(7689, 18, 2022, 3, 0, 7, 1);
    p = zapisany(7686, id);
    host::test::UiScript s2;
    s2.in("VAT_UE_5")
        .command("select ?sStatus Bufor")
        .check([](Window& w) { EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana"); })
        .close();
    (void)otworzOkno("VAT_UE_5", 2, 17, p);
    EXPECT_NE(pokazano(8451), nullptr);
    EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1);
}

// Version 4: a declaration loaded in "Bufor", approved in the window and set back to "Bufor" is
// refused by a live correction of versions 6 or 7 of its period (8451, "Zatwierdzona" again, the
// stored status 2); one of version 5 does not refuse.
// Version 3B alike, with corrections of its own version 5 only.
TEST_F(VatUeOkno, Version4BackToBuforCountsCorrectionsOfVersions6And7) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    struct Case {
        const summary::SummaryVersion* v;
        const char* eksport;
        const char* okno;
        Short rok, wersja;
        bool odmowa;
    };
    const Case cases[] = {{&vatue::ue4, "VAT_UE_4", "VAT_UE_4", 2022, 5, false},
                          {&vatue::ue4, "VAT_UE_4", "VAT_UE_4", 2022, 6, true},
                          {&vatue::ue4, "VAT_UE_4", "VAT_UE_4", 2022, 7, true},
                          {&vatue::ue3b, "VAT_UE_3B", "VAT_UE_3b", 2016, 5, true},
                          {&vatue::ue3b, "VAT_UE_3B", "VAT_UE_3b", 2016, 6, false}};
    for (const auto& [v, eksport, okno, rok, wersja, odmowa] : cases) {
        SCOPED_TRACE(std::string(eksport) + " " + std::to_string(wersja));
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        auto f = nowa(*v, rok, 3);
        const Long id = zapisz(*f);
        (void)naglowek(7689, 18, rok, 3, 0, wersja, 1);
        const PodNag p = zapisany(7686, id);
        host::svc::clearShownMessages();
        std::string poPowrocie;
        host::test::UiScript s;
        s.in(okno)
            .command("select ?sStatus Zatwierdzona")
            .check([](Window& w) { EXPECT_EQ(w.text("?sStatus"), "Zatwierdzona"); })
            .command("select ?sStatus Bufor")
            .check([&](Window& w) { poPowrocie = w.text("?sStatus"); })
            .press("?Cli_Zapisz");
        (void)otworzOkno(eksport, 2, 17, p);
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(pokazano(8451) != nullptr, odmowa);
        EXPECT_EQ(poPowrocie, odmowa ? "Zatwierdzona" : "Bufor");
        EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), odmowa ? 2 : 0);
    }
}

// Version 3B: a quarter after 2016 is not computed and not accepted (the list stays on "Bufor"),
// the summary still saves; the supplies list heads the main form and its first sheet; saves and
// a delete write the operation history (11, 12, 13).
TEST_F(VatUeOkno, Version3BClosedQuarterSheetHeadingsAndHistory) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", [](Short, Short, Wiersze& d, Wiersze& n, Wiersze& u, Byte, Byte) -> Short {
        d.free();
        n.free();
        u.free();
        for (int i = 0; i < 13; ++i) d.add(wiersz("DE", std::to_string(100 + i), "10.00", 0, 1, 10, 11));
        return 1;
    });
    const auto kody = [](Long id) {
        std::vector<Short> k;
        for (const auto& h : host::HISTORIAZAPISOW(Gid{7686, 1, id, 0})) k.push_back(h.Kod);
        return k;
    };
    bool przeliczWlaczony = true;
    std::string statusPo;
    host::test::UiScript s;
    s.in("VAT_UE_3b")
        .check([&](Window& w) { przeliczWlaczony = w.enabled("?PrzeliczButton"); })
        .command("select ?sStatus Zaakceptowana")
        .check([&](Window& w) { statusPo = w.text("?sStatus"); })
        .press("?Cli_Zapisz");
    (void)otworzOkno("VAT_UE_3B", 1, 11, okres(2017, 1));
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_FALSE(przeliczWlaczony);
    EXPECT_EQ(statusPo, "Bufor");
    const Long zamkniety = Long(ile("SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Rok = 2017"));
    EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(zamkniety)), 0);
    EXPECT_EQ(kody(zamkniety), (std::vector<Short>{11}));

    std::vector<std::string> wiersze;
    std::string arkusze;
    host::test::UiScript t;
    t.in("VAT_UE_3b")
        .press("?PrzeliczButton")
        .check([&](Window& w) {
            wiersze = host::test::shownRows(w, "?BrowseDostawy", 1);
            arkusze = w.text("?VATUEA");
        })
        .press("?Cli_Zapisz");
    (void)otworzOkno("VAT_UE_3B", 1, 11, okres(2016, 2));
    EXPECT_EQ(t.pending(), 0u);
    ASSERT_EQ(wiersze.size(), 15u);
    EXPECT_EQ(wiersze[0], "VAT-UE");
    EXPECT_EQ(wiersze[1], "DE");
    EXPECT_EQ(wiersze[13], "VAT-UE/A 1");
    EXPECT_EQ(host::CLIP(arkusze), "1");
    const Long id = Long(ile("SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Rok = 2016"));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id) + " AND POE_GIDLp > 1000"), 13);

    host::svc::pushAnswer(host::ButtonYes, 31023);
    (void)otworzOkno("VAT_UE_3B", 3, 11, zapisany(7686, id));
    EXPECT_EQ(ileNaglowkow(7686), 1);
    EXPECT_EQ(kody(id), (std::vector<Short>{11, 13}));
}

// A VAT-UEK (3B) keeps its period once stored: the period entries are open for a new correction
// and closed for a stored one in "Bufor"; so are a stored VAT-UEK (4)'s.
TEST_F(VatUeOkno, Version3BCorrectionKeepsItsPeriodOnceStored) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    naglowek(7686, 17, 2016, 5, 1, 5);
    bool nowaOtwarta = false;
    host::test::UiScript s;
    s.in("VAT_UEK_3b").check([&](Window& w) { nowaOtwarta = w.enabled("?PON:Miesiac"); }).press("?Cli_Zapisz");
    (void)otworzOkno("VAT_UEK_3B", 1, 18, okres(2016, 5));
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_TRUE(nowaOtwarta);
    const Long id = Long(ile("SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7689"));
    ASSERT_NE(id, 0);
    EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 0);
    const Long id4 = naglowek(7689, 18, 2022, 3, 0, 6);
    for (const auto& [typ, nazwa, okno, dekl, otwarty] :
         {std::tuple{Short(7689), "VAT_UEK_3B", "VAT_UEK_3b", id, false}, std::tuple{Short(7689), "VAT_UEK_4", "VAT_UEK_4", id4, false}}) {
        SCOPED_TRACE(nazwa);
        bool rok = !otwarty, miesiac = !otwarty;
        host::test::UiScript t;
        t.in(okno)
            .check([&](Window& w) {
                rok = w.enabled("?PON:Rok");
                miesiac = w.enabled("?PON:Miesiac");
            })
            .close();
        (void)otworzOkno(nazwa, 2, 18, zapisany(typ, dekl));
        EXPECT_EQ(t.pending(), 0u);
        EXPECT_EQ(rok, otwarty);
        EXPECT_EQ(miesiac, otwarty);
    }
}

// A stored VAT-UE or VAT-UEK of version 5, 4 or 3B opened enters the operator's recent objects
// under its form and period, also a draft that a new declaration's window takes over for its
// period; a new one does not, nor a stored one of the older versions 3, 2 and 1, nor a stored
// VAT-27 or VAT-27K.
TEST_F(VatUeOkno, Version3BStoredDeclarationEntersTheRecentObjects) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    struct Case {
        const char* eksport;
        const char* okno;
        Short typ, kind, rok, okres, wersja;  // wersja 0: a new declaration of that period
        const char* wpis;  // the entry after "<type>:<id>:0:"; nullptr: none
        bool przejeta = false;  // opened as a new declaration of the stored draft's period
    };
    const Case cases[] = {
        {"VAT_UE_5", "VAT_UE_5", 7686, 17, 2022, 3, 7, "VAT-UE (5) 03/2022:R_Deklaracje.ico"},
        {"VAT_UEK_5", "VAT_UEK_5", 7689, 18, 2022, 4, 7, "VAT-UEK (5) 04/2022:R_Deklaracje.ico"},
        {"VAT_UE_4", "VAT_UE_4", 7686, 17, 2022, 3, 6, "VAT-UE (4) 03/2022:R_Deklaracje.ico"},
        {"VAT_UEK_4", "VAT_UEK_4", 7689, 18, 2022, 4, 6, "VAT-UEK (4) 04/2022:R_Deklaracje.ico"},
        {"VAT_UE_3B", "VAT_UE_3b", 7686, 17, 2016, 2, 5, "VAT-UE (3) 02/2016:R_Deklaracje.ico"},
        {"VAT_UEK_3B", "VAT_UEK_3b", 7689, 14, 2016, 1, 5, "VAT-UEK (3) 01/2016:R_Deklaracje.ico"},
        {"VAT_UE_3", "VAT_UE_3", 7686, 17, 2015, 5, 4, nullptr},
        {"VAT_UEK_3", "VAT_UEK_3", 7689, 18, 2015, 5, 4, nullptr},
        {"VAT_UE_2", "VAT_UE_2", 7686, 17, 2013, 5, 2, nullptr},
        {"VAT_UEK_2", "VAT_UEK_2", 7689, 18, 2013, 5, 2, nullptr},
        {"VAT_UE", "VAT_UE", 7686, 11, 2010, 2, 1, nullptr},
        {"VAT_UEK", "VAT_UEK", 7689, 14, 2010, 2, 1, nullptr},
        {"VAT_27_2", "VAT_27_2", 7697, 26, 2022, 3, 3, nullptr},
        {"VAT_27_1", "VAT_27_1", 7697, 24, 2015, 1, 1, nullptr},
        {"VAT_27K_1", "VAT_27K_1", 7698, 25, 2015, 1, 1, nullptr},
        {"VAT_UE_3B", "VAT_UE_3b", 7686, 11, 2016, 3, 0, nullptr},
        {"VAT_UE_3B", "VAT_UE_3b", 7686, 11, 2016, 3, 5, "VAT-UE (3) 03/2016:R_Deklaracje.ico", true},
        {"VAT_UEK_3B", "VAT_UEK_3b", 7689, 18, 2016, 5, 5, "VAT-UEK (3) 05/2016:R_Deklaracje.ico", true},
        {"VAT_UE_5", "VAT_UE_5", 7686, 17, 2022, 5, 0, nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.eksport) + " " + std::to_string(k.wersja));
        host::clearRecentObjects();
        host::test::UiScript s;
        s.in(k.okno).press("?Cli_Anuluj");
        Long id = 0;
        if (k.wersja) {
            id = naglowek(k.typ, k.kind, k.rok, k.okres, 0, k.wersja);
            (void)otworzOkno(k.eksport, k.przejeta ? 1 : 2, k.kind, k.przejeta ? okres(k.rok, k.okres) : zapisany(k.typ, id));
        } else {
            (void)otworzOkno(k.eksport, 1, k.kind, okres(k.rok, k.okres));
        }
        EXPECT_EQ(s.pending(), 0u);
        host::waitForStartedThreads();
        const auto lista = host::OSTATNIEOBIEKTY(host::Grupa_konfiguracji().OperatorNumer);
        if (k.wpis)
            EXPECT_EQ(lista, std::vector<std::string>{std::to_string(k.typ) + ":" + std::to_string(id) + ":0:" + k.wpis});
        else
            EXPECT_TRUE(lista.empty());
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689, 7697, 7698)");
    }
}

// While a message dialog of the host is open no summary form starts, whatever the request: the
// extensions are not asked, nothing is inserted or deleted and the caller hears "cancelled". Once
// the dialog is gone the same call starts the form (the extension, asked, stops it here). Every
// VAT-UE/UEK version, VAT-27 and VAT-ZD run the same shell.
TEST_F(VatUeOkno, NoFormStartsWhileAMessageDialogIsOpen) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    auto f = nowa(vatue::ue5, 2022, 3);
    const Long id = zapisz(*f);
    const PodNag p = zapisany(7686, id);
    const std::string przed = stanBazy();
    Long zapytania = 0;
    host::svc::CallbackHooks h = host::svc::callbackHooks();
    h.onInit = [&](Long) -> Long {
        ++zapytania;
        return 0;
    };
    host::svc::ScopedCallbackHooks zakres(h);
    struct Dialog {
        Dialog() { ++host::G_OTWARTEOKNOHYKERR; }
        ~Dialog() { --host::G_OTWARTEOKNOHYKERR; }
    };
    const auto otworz = [&](const char* eksport, Long zadanie, Short typ) {
        host::GLOBALRESPONSE() = 0;
        if (std::string_view(eksport) == "VATZD_2") {
            host::db::buf<PodNag>() = zadanie == 1 ? okres(2022, 4) : p;
            host::GLOBALREQUEST() = zadanie;
            Short rok = 2022, miesiac = 4;
            host::bind<void(Short&, Short&)>(eksport)(rok, miesiac);
        } else {
            (void)otworzOkno(eksport, zadanie, typ, zadanie == 1 ? okres(2022, 4) : p);
        }
    };
    const std::pair<const char*, Short> formy[] = {
        {"VAT_UE_5", 17},  {"VAT_UEK_5", 18}, {"VAT_UE_4", 17},  {"VAT_UEK_4", 18}, {"VAT_UE_3B", 17},
        {"VAT_UEK_3B", 18}, {"VAT_UE_3", 17},  {"VAT_UEK_3", 18}, {"VAT_UE_2", 17},  {"VAT_UEK_2", 18},
        {"VAT_UE", 17},    {"VAT_UEK", 18},   {"VAT_27_2", 26},  {"VATZD_2", 0}};
    for (const auto& [eksport, typ] : formy) {
        SCOPED_TRACE(eksport);
        host::svc::clearShownMessages();
        for (Long zadanie : {Long(1), Long(2), Long(3), Long(6)}) {
            {
                Dialog otwarty;
                otworz(eksport, zadanie, typ);
            }
            EXPECT_EQ(zapytania, 0) << zadanie;
            EXPECT_EQ(host::GLOBALRESPONSE(), 2) << zadanie;
        }
        EXPECT_EQ(pokazano(31023), nullptr);
        EXPECT_EQ(stanBazy(), przed);
        otworz(eksport, 1, typ);
        EXPECT_EQ(zapytania, 1);
        zapytania = 0;
    }
}

// A table the form cannot open ends it before its procedure starts: no extension hears of it, no
// window opens, nothing is written, the answer is 2. (Every table of the real forms exists here.)
TEST_F(VatUeOkno, ATableThatCannotOpenEndsTheFormBeforeItsWindow) {
    const std::string przed = stanBazy();
    Long zapytania = 0;
    host::svc::CallbackHooks h = host::svc::callbackHooks();
    h.onInit = [&](Long) -> Long { return ++zapytania; };
    host::svc::ScopedCallbackHooks zakres(h);
    static constexpr std::string_view tabele[] = {"Firma", "PodNag", "BrakTakiejTabeli", "Urzedy"};
    const std::pair<const summary::window::WindowDesc*, const summary::SummaryVersion*> formy[] = {
        {&vatue::Ue5Desc, &vatue::ue5}, {&vatue::Uek5Desc, &vatue::uek5}};
    for (const auto& [opis, wersja] : formy) {
        SCOPED_TRACE(opis->procedureName);
        summary::window::WindowDesc d = *opis;
        d.tables = tabele;
        vatue::SummaryModel model{*wersja, wersja == &vatue::ue5 ? Short(17) : Short(18)};
        summary::window::SummaryForm f{d, model};
        host::test::UiScript s;  // no step: a window that opened would be closed unsaved
        host::db::buf<PodNag>() = okres(2022, 4);
        host::GLOBALREQUEST() = host::request::Insert;
        host::GLOBALRESPONSE() = 0;
        (void)f.run();
        EXPECT_EQ(zapytania, 0) << "the procedure did not start";
        EXPECT_EQ(host::GLOBALRESPONSE(), 2);
        EXPECT_EQ(stanBazy(), przed);
    }
}

// A stored correction in "Bufor" printed unchanged after its summary was cancelled: what its save
// would say (8331) and nothing printed; the stored rows stay.
TEST_F(VatUeOkno, PrintingAStoredCorrectionWhoseBaseWasCancelledPrintsNothing) {
    struct Case {
        const char* procedura;
        Short wersja, rok;
    };
    for (const Case& k : {Case{"VAT_UEK_3", 4, 2016}, Case{"VAT_UEK_5", 7, 2022}}) {
        SCOPED_TRACE(k.procedura);
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        const Long baza = naglowek(7686, 17, k.rok, 3, 1, k.wersja);
        const Long kor = naglowek(7689, 18, k.rok, 3, 0, k.wersja);
        host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = 3 WHERE PON_GIDNumer = " + std::to_string(baza));
        const std::string przed = stanBazy();
        host::ui::clearUiActions();
        bool otwarte = false;
        host::test::UiScript s;
        s.in(k.procedura)
            .check([](Window&) { host::svc::clearShownMessages(); })
            .press("?PrintButton")
            .check([&](Window& w) { otwarte = w.isOpen(); })
            .press("?Cli_Anuluj");
        (void)otworzOkno(k.procedura, 2, 18, zapisany(7689, kor));
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_TRUE(otwarte);
        EXPECT_NE(pokazano(8331), nullptr);
        for (const auto& a : host::ui::uiActions()) EXPECT_NE(a.rfind("print", 0), 0u) << a;
        EXPECT_EQ(stanBazy(), przed);
    }
}

// The version-3B windows (and version 3, built on them) declare their totals, sheet counts and the
// correction's counters in the wider pictures of the older forms (the host shows an amount
// without separators, so a 13-digit total fits either way; a count of a thousand sheets does not).
TEST_F(VatUeOkno, Version3BWindowsDeclareTheOlderFormsPictures) {
    const std::pair<const summary::window::WindowDesc*, std::vector<std::pair<const char*, const char*>>> okna[] = {
        {&vatue::Ue3bDesc, {{"?nUslugiRO", "@n-21.2"}, {"?VATUEA", "@n-14"}, {"?VATUEC", "@n-14"}}},
        {&vatue::Ue3Desc, {{"?nDostawyTroj", "@n-21.2"}, {"?VATUEB", "@n-14"}}},
        {&vatue::Uek3Desc, {{"?nNabyciaTrojRoznica", "@n-21.2"}, {"?IloscK", "@n-14"}, {"?lZalacznikow", "@n5"}}},
        {&vatue::Uek3bDesc,
         {{"?nDostawyRoznica", "@n-21.2"}, {"?nUslugiROBylo", "@n-21.2"}, {"?IloscK", "@n-14"}, {"?IloscKorekt", "@n5"},
          {"?lZalacznikow", "@n5"}}}};
    for (const auto& [opis, obrazy] : okna) {
        SCOPED_TRACE(opis->procedureName);
        const auto& def = summary::window::windowDefOf(*opis);
        for (const auto& [c, obraz] : obrazy) {
            const auto it = std::find_if(def.controls.begin(), def.controls.end(),
                                         [&](const host::ui::ControlDef& k) { return k.label == c; });
            ASSERT_NE(it, def.controls.end()) << c;
            EXPECT_EQ(it->picture, obraz) << c;
        }
    }
}

// The forms of versions 4, 3B and 3 open the frame's tables before their window (the corrections
// without the customs countries, version 3 without the contractor addresses), so that a table the
// host cannot open ends them as it ends version 5.
TEST_F(VatUeOkno, Version3OpensTheFramesTablesBeforeItsWindow) {
    const std::pair<const summary::window::WindowDesc*, std::vector<std::string_view>> formy[] = {
        {&vatue::Ue3bDesc, {"Firma", "KntAdresy", "KrajeCelne", "OpeKarty", "PodElem", "PodNag", "Urzedy"}},
        {&vatue::Uek3bDesc, {"Firma", "KntAdresy", "OpeKarty", "PodElem", "PodNag", "Urzedy"}},
        {&vatue::Ue4Desc, {"Firma", "KntAdresy", "KrajeCelne", "OpeKarty", "PodElem", "PodNag", "Urzedy"}},
        {&vatue::Uek4Desc, {"Firma", "KntAdresy", "OpeKarty", "PodElem", "PodNag", "Urzedy"}},
        {&vatue::Ue3Desc, {"Firma", "KrajeCelne", "OpeKarty", "PodElem", "PodNag", "Urzedy"}},
        {&vatue::Ue2Desc, {"Firma", "KrajeCelne", "OpeKarty", "PodElem", "PodNag", "Urzedy"}},
        {&vatue::Uek3Desc, {"Firma", "OpeKarty", "PodElem", "PodNag", "Urzedy"}}};
    for (const auto& [opis, tabele] : formy) {
        SCOPED_TRACE(opis->procedureName);
        EXPECT_EQ(std::vector<std::string_view>(opis->tables.begin(), opis->tables.end()), tabele);
        for (auto t : opis->tables) EXPECT_NE(host::db::findTable(t), nullptr) << t;
    }
}

// The host's 50Dh enters the form's procedure in the ban list, in every version.
TEST_F(VatUeOkno, BanRequestEntersTheProcedure) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    const std::pair<const summary::window::WindowDesc*, const char*> formy[] = {
        {&vatue::Ue5Desc, "VAT_UE_5"},    {&vatue::Uek5Desc, "VAT_UEK_5"},   {&vatue::Ue4Desc, "VAT_UE_4"},
        {&vatue::Uek4Desc, "VAT_UEK_4"},  {&vatue::Ue3bDesc, "VAT_UE_3B"},  {&vatue::Uek3bDesc, "VAT_UEK_3B"},
        {&vatue::Ue3Desc, "VAT_UE_3"},    {&vatue::Uek3Desc, "VAT_UEK_3"},   {&vatue::Ue2Desc, "VAT_UE_2"},
        {&vatue::Uek2Desc, "VAT_UEK_2"},  {&vatue::Ue1Desc, "VAT_UE"},       {&vatue::Uek1Desc, "VAT_UEK"}};
    for (const auto& [d, eksport] : formy) {
        SCOPED_TRACE(eksport);
        host::OBANPROCEDURESMANAGER().reset();
        std::vector<Long> dodane;
        host::test::UiScript s;
        s.in(std::string(d->procedureName))
            .check([](Window& w) { w.post(0x50D); })
            .check([&](Window&) { dodane = host::OBANPROCEDURESMANAGER().added(); })
            .press("?Cli_Anuluj");
        const bool uek = d->title.find("UEK") != std::string_view::npos;
        (void)otworzOkno(eksport, 1, Short(uek ? 14 : 11), okres(2016, 2));
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(dodane, std::vector<Long>{d->procedureId});
    }
    host::OBANPROCEDURESMANAGER().reset();
}

// The help button of the tool bar shows the window's help: the forms of version 3 with the texts
// 0 and 1, the others with 1 and 0.
TEST_F(VatUeOkno, HelpButtonShowsTheHelp) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    const std::tuple<const summary::window::WindowDesc*, const char*, const char*> formy[] = {
        {&vatue::Ue5Desc, "VAT_UE_5", "1"},   {&vatue::Uek5Desc, "VAT_UEK_5", "1"},   {&vatue::Ue4Desc, "VAT_UE_4", "1"},
        {&vatue::Uek4Desc, "VAT_UEK_4", "1"}, {&vatue::Ue3bDesc, "VAT_UE_3B", "1"},  {&vatue::Uek3bDesc, "VAT_UEK_3B", "1"},
        {&vatue::Ue3Desc, "VAT_UE_3", "0"},   {&vatue::Uek3Desc, "VAT_UEK_3", "0"},   {&vatue::Ue2Desc, "VAT_UE_2", "1"},
        {&vatue::Uek2Desc, "VAT_UEK_2", "1"}, {&vatue::Ue1Desc, "VAT_UE", "1"},       {&vatue::Uek1Desc, "VAT_UEK", "1"}};
    for (const auto& [d, eksport, pierwszy] : formy) {
        SCOPED_TRACE(eksport);
        const auto przed = host::erp::editorCalls("POKAZPOMOC").size();
        host::test::UiScript s;
        s.in(std::string(d->procedureName)).press("?HelpButton").press("?Cli_Anuluj");
        const bool uek = d->title.find("UEK") != std::string_view::npos;
        (void)otworzOkno(eksport, 1, Short(uek ? 14 : 11), okres(2016, 2));
        EXPECT_EQ(s.pending(), 0u);
        const auto wywolania = host::erp::editorCalls("POKAZPOMOC");
        ASSERT_EQ(wywolania.size(), przed + 1);
        const std::string drugi = std::string_view(pierwszy) == "1" ? "0" : "1";
        EXPECT_EQ(wywolania.back().ids, (std::vector<std::string>{pierwszy, drugi}));
    }
}

// View: nothing can be saved, the lock is on and cannot be lifted; a quarterly kind opens for view.
// The lock refuses while the form holds unsaved edits (102).
TEST_F(VatUeOkno, ViewQuarterlyKindAndTheLock) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    auto f = nowa(vatue::ue5, 2022, 3);
    const Long id = zapisz(*f);
    const PodNag p = zapisany(7686, id);
    const std::string przed = stanBazy();
    for (Long zadanie : {Long(6), Long(0)}) {
        host::test::UiScript s;
        s.in("VAT_UE_5")
            .check([](Window& w) {
                EXPECT_FALSE(w.enabled("?Cli_Zapisz"));
                EXPECT_FALSE(w.enabled("?ReadOnlyMode"));
                EXPECT_FALSE(w.enabled("?PrzeliczButton"));
                EXPECT_EQ(host::valueInt(w.value("?ReadOnlyMode")), 1);
            })
            .close();
        (void)otworzOkno("VAT_UE_5", zadanie, 17, p);
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    }
    // A quarterly kind is only shown (version 5 is monthly).
    host::db::execParams("UPDATE HYK.PodNag SET PON_TypPodatku = 11 WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    host::db::buf<PodNag>() = p;
    host::db::buf<PodNag>().TypPodatku = 11;
    {
        host::test::UiScript s;
        s.in("VAT_UE_5").check([](Window& w) { EXPECT_FALSE(w.enabled("?Cli_Zapisz")); }).close();
        (void)otworzOkno("VAT_UE_5", 2, 11, host::db::buf<PodNag>());
        EXPECT_NE(pokazano(2861), nullptr);
    }
    host::db::execParams("UPDATE HYK.PodNag SET PON_TypPodatku = 17 WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    EXPECT_EQ(stanBazy(), przed);
    // The lock: refused after a computation, taken on an unchanged form.
    host::svc::pushAnswer(host::ButtonNo, 1213);
    host::test::UiScript s;
    s.in("VAT_UE_5")
        .press("?ReadOnlyMode")
        .check([](Window& w) { EXPECT_FALSE(w.enabled("?Cli_Zapisz")); })
        .press("?ReadOnlyMode")
        .press("?PrzeliczButton")
        .press("?ReadOnlyMode")
        .check([](Window& w) {
            EXPECT_TRUE(w.enabled("?Cli_Zapisz"));
            EXPECT_EQ(host::valueInt(w.value("?ReadOnlyMode")), 0);
        })
        .close();
    (void)otworzOkno("VAT_UE_5", 2, 17, p);
    EXPECT_NE(pokazano(102), nullptr);
}

// The receipt download (the e-sending service as a double): a receipt is taken over, and a
// confirmed one approves an accepted declaration where the window may save.
TEST_F(VatUeOkno, ReceiptDownloadTakesTheReceiptAndApprovesWhereItMaySave) {
    auto f = nowa(vatue::ue5, 2022, 3);
    f->RefId = "REF-1";
    const Long id = zapisz(*f);
    ustawStatus(id, 1);
    const PodNag p = zapisany(7686, id);
    struct Przypadek {
        const char* kod;
        Long zadanie;
        const char* stan;
        int status;  // stored afterwards
        Long odpowiedz;
    };
    const Przypadek przypadki[] = {{"350", 2, "Wysłano/trwa przetwarzanie", 1, 2},
                                   {"200", 6, "Wysłano/nie odebrano UPO", 1, 2},
                                   {"200", 2, "Wysłano/nie odebrano UPO", 2, 1}};
    for (const auto& k : przypadki) {
        SCOPED_TRACE(k.kod);
        host::ExportOverride<vat7::PobierzUpoSig> upo(vat7::PobierzUpoNazwa, [&](std::string ref, Long, vatxml::GRUPO* g) {
            EXPECT_EQ(host::CLIP(ref), "REF-1");
            *g = vatxml::GRUPO{};
            g->sStatus = k.kod;  // no reference number back: the declaration's stays
        });
        host::test::UiScript s;
        s.in("VAT_UE_5")
            .press("?PobierzUPO")
            .check([&](Window& w) {
                EXPECT_EQ(w.text("?sStatusUPO"), k.stan);
                EXPECT_EQ(w.text("?RefId"), "REF-1");
            })
            .close();
        (void)otworzOkno("VAT_UE_5", k.zadanie, 17, p);
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), k.status);
        EXPECT_EQ(host::GLOBALRESPONSE(), k.odpowiedz);
    }
    // A cancelled declaration asks for no receipt.
    ustawStatus(id, 3);
    host::test::UiScript s;
    s.in("VAT_UE_5").check([](Window& w) { EXPECT_FALSE(w.enabled("?PobierzUPO")); }).close();
    (void)otworzOkno("VAT_UE_5", 2, 17, zapisany(7686, id));
}

// Every VAT-UE and VAT-UEK record that approves in the form only (VAT-UE (3) and (2)): a receipt of
// status 200 downloaded in the window of an accepted declaration shows it "Zatwierdzona" while
// PON_Status stays 1; the save that follows stores 2 with the approver, and a close without the
// save asks and keeps it accepted.
TEST_F(VatUeOkno, ReceiptThatApprovesInTheFormOnly) {
    host::ExportOverride<vat7::PobierzUpoSig> upo(vat7::PobierzUpoNazwa, [](std::string, Long, vatxml::GRUPO* g) {
        *g = vatxml::GRUPO{};
        g->sStatus = "200";
    });
    // A period of each record approving in the form (a record not named here fails the test).
    const std::map<std::string, std::pair<Short, Short>> okresy = {{"VAT_UE_3", {2015, 5}}, {"VAT_UE_2", {2013, 5}}};
    int sprawdzone = 0;
    for (const summary::SummaryVersion* v : summary::registeredVersions()) {
        if (v->features.receiptApproval != summary::ReceiptApproval::InForm) continue;
        if (v->id.family != summary::Family::VatUe && v->id.family != summary::Family::VatUek) continue;
        const std::string nazwa(v->id.exportName);
        SCOPED_TRACE(nazwa);
        const auto k = okresy.find(nazwa);
        ASSERT_NE(k, okresy.end());
        for (const bool zapis : {true, false}) {
            host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
            auto f = nowa(*v, k->second.first, k->second.second);
            f->RefId = "REF-ZF";
            const Long id = zapisz(*f);
            ustawStatus(id, 1);
            const std::string nr = std::to_string(id);
            long wOknie = -1;
            host::test::UiScript s;
            s.in(nazwa.c_str()).press("?PobierzUPO").check([&](Window& w) {
                EXPECT_EQ(w.text("?sStatus"), "Zatwierdzona");
                wOknie = ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + nr);
            });
            if (zapis) s.press("?Cli_Zapisz");
            else {
                s.close();
                host::svc::pushAnswer(host::ButtonNo, 1213);
            }
            (void)otworzOkno(nazwa.c_str(), 2, 17, zapisany(7686, id));
            EXPECT_EQ(s.pending(), 0u);
            EXPECT_EQ(wOknie, 1);
            EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + nr), zapis ? 2 : 1);
            EXPECT_EQ(ile("SELECT PON_OpeZatNumer FROM HYK.PodNag WHERE PON_GIDNumer = " + nr),
                      zapis ? host::Grupa_konfiguracji().OperatorNumer : 0);
            host::svc::scriptedAnswers().clear();
        }
        ++sprawdzone;
    }
    EXPECT_EQ(sprawdzone, 2);
}

// A receipt of status 200 approves an accepted VAT-UE (3B) and saves it at once, as a change the
// extensions hear of before and after (with the window's procedure); an extension that refuses
// the save keeps the declaration accepted, stored and shown.
TEST_F(VatUeOkno, ReceiptApprovalSavesBetweenTheSaveHooks) {
    host::ExportOverride<vat7::PobierzUpoSig> upo(vat7::PobierzUpoNazwa, [](std::string, Long, vatxml::GRUPO* g) {
        *g = vatxml::GRUPO{};
        g->sStatus = "200";
    });
    for (const bool odmowa : {false, true}) {
        SCOPED_TRACE(odmowa ? "refused" : "allowed");
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        auto f = nowa(vatue::ue3b, 2016, 2);
        f->RefId = "REF-3B";
        const Long id = zapisz(*f);
        ustawStatus(id, 1);
        auto hooks = host::svc::callbackHooks();
        host::svc::CallbackHooks h = hooks;
        if (odmowa) h.beforeSave = [](Long, const Gid&, Long, const void*) -> Long { return 0; };
        host::svc::ScopedCallbackHooks zakres(h);
        host::svc::clearCallbackCalls();
        std::string status;
        host::test::UiScript s;
        s.in("VAT_UE_3b").press("?PobierzUPO").check([&](Window& w) { status = w.text("?sStatus"); }).close();
        // Refused, the receipt taken over is an edit the close asks about.
        if (odmowa) host::svc::pushAnswer(host::ButtonNo, 1213);
        (void)otworzOkno("VAT_UE_3B", 2, 17, zapisany(7686, id));
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), odmowa ? 1 : 2);
        EXPECT_EQ(status, odmowa ? "Zaakceptowana" : "Zatwierdzona");
        std::vector<std::string> zapis;
        for (const auto& c : host::svc::callbackCalls())
            if (c.name == "CALLBACKBEFORESAVE" || c.name == "CALLBACKAFTERSAVE")
                zapis.push_back(c.name + ":" + std::to_string(c.action) + ":" + std::to_string(c.procedureId) + ":" +
                                std::to_string(c.result));
        if (odmowa)
            EXPECT_EQ(zapis, (std::vector<std::string>{"CALLBACKBEFORESAVE:2:8676:0"}));
        else
            EXPECT_EQ(zapis, (std::vector<std::string>{"CALLBACKBEFORESAVE:2:8676:1", "CALLBACKAFTERSAVE:2:8676:1"}));
    }
}

// The position list of a section shows the chosen group's positions only while the group list's
// current row is a group's own (second-level) row; a first-level row of the tree shows none.
TEST_F(VatUeOkno, PositionsFollowTheChosenGroupRowUnlessItIsAFirstLevelRow) {
    vatue::SummaryModel m(vatue::ue5, 17);
    for (Short grupa : {1, 1, 2}) {
        auto w = wiersz("DE", "123", "10.00");
        w.IdGrupa1 = grupa;
        m.d.sekcje[0].detale.add(w);
    }
    for (Long poziom : {1L, 2L}) {
        SCOPED_TRACE(poziom);
        m.grupy[0].free();
        vatue::WierszGrupy g;
        g.Kraj = "DE", g.Poziom = poziom, g.IdGrupy = 1;
        m.grupy[0].add(g);
        m.grupaWybrana[0] = 1;
        m.pokazSzczegoly(0);
        EXPECT_EQ(m.szczegoly[0].records(), poziom == 1 ? 0u : 2u);
    }
    m.grupaWybrana[0] = 0;
    m.pokazSzczegoly(0);
    EXPECT_EQ(m.szczegoly[0].records(), 0u);
}

// VAT-UEK: the pairs of the corrected VAT-UE in the lists, saved as a correction.
TEST_F(VatUeOkno, CorrectionComputesItsPairsAndSaves) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    auto f = nowa(vatue::ue5, 2022, 3);
    ASSERT_EQ(f->ObliczFormularz(), summary::Step::GoOn);
    const Long ue = zapisz(*f);
    ustawStatus(ue, 1);
    host::test::UiScript s;
    s.in("VAT_UEK_5")
        .check([](Window& w) { EXPECT_EQ(w.title(), "Informacja VAT-UEK (5)"); })
        .press("?PrzeliczButton")
        .check([](Window& w) {
            // Pairs are listed was over is.
            const auto rows = w.list("?BrowseDostawy")->rows();
            ASSERT_GT(rows, 0u);
            EXPECT_EQ(rows % 2, 0u);
            EXPECT_EQ(w.cellText("?BrowseDostawy", 1, 1), "Było");
            EXPECT_EQ(w.cellText("?BrowseDostawy", 2, 1), "Jest");
            // Both label lines of a pair are second-level rows of the tree, in every section.
            for (auto l : {"?BrowseDostawy", "?BrowseNabycia", "?BrowseUslugiRO"})
                for (Long r = 1; r <= Long(w.list(l)->rows()); ++r) EXPECT_EQ(w.cellLevel(l, r, 1), 2) << l << r;
            EXPECT_EQ(w.text("?nDostawy"), "11.00");
        })
        .press("?Cli_Zapisz");
    (void)otworzOkno("VAT_UEK_5", 1, 18, okres(2022, 3));
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(host::GLOBALRESPONSE(), 1);
    EXPECT_EQ(ileNaglowkow(7689), 1);
}

}  // namespace

namespace {

// The dispatcher opens a stored VAT-UE and VAT-UEK of each version in its form, through the
// form-version directory, with their tax kind (the oldest forms with theirs).
TEST_F(VatUeOkno, DispatcherOpensStoredDeclarationsWithTheirKind) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    for (auto [typ, kind, wersja, tytul, rok] : {std::tuple{Short(7686), Short(17), Short(7), "Informacja VAT-UE (5)", 2022},
                                                 std::tuple{Short(7689), Short(18), Short(7), "Informacja VAT-UEK (5)", 2022},
                                                 std::tuple{Short(7686), Short(17), Short(6), "Informacja VAT-UE (4)", 2022},
                                                 std::tuple{Short(7689), Short(18), Short(6), "Informacja VAT-UEK (4)", 2022},
                                                 std::tuple{Short(7686), Short(11), Short(5), "Informacja VAT-UE (3)", 2016},
                                                 std::tuple{Short(7689), Short(18), Short(5), "Informacja VAT-UEK (3)", 2016},
                                                 std::tuple{Short(7686), Short(11), Short(4), "Informacja VAT-UE (3)", 2015},
                                                 std::tuple{Short(7686), Short(17), Short(3), "Informacja VAT-UE (3)", 2015},
                                                 std::tuple{Short(7689), Short(14), Short(3), "Informacja VAT-UEK (3)", 2015},
                                                 std::tuple{Short(7689), Short(18), Short(4), "Informacja VAT-UEK (3)", 2015},
                                                 std::tuple{Short(7686), Short(11), Short(1), "Informacja VAT-UE (1)", 2007},
                                                 std::tuple{Short(7689), Short(14), Short(1), "Informacja VAT-UEK (1)", 2007},
                                                 // The sheet types open in the oldest form whatever their version.
                                                 std::tuple{Short(7687), Short(11), Short(1), "Informacja VAT-UE (1)", 2007},
                                                 std::tuple{Short(7688), Short(11), Short(6), "Informacja VAT-UE (1)", 2007}}) {
        const Long id = naglowek(typ, kind, rok, 3, 0, wersja);
        (void)zapisany(typ, id);
        std::string widziany;
        Short typPodatku = 0;
        host::test::UiScript s;
        s.in(tytul)
            .check([&](Window& w) {
                widziany = w.title();
                typPodatku = host::db::buf<PodNag>().TypPodatku;
                EXPECT_TRUE(w.enabled("?PrzeliczButton"));
            })
            .close();
        host::GLOBALREQUEST() = host::request::Change;
        host::bind<void()>("VAT_7")();
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(widziany, tytul);
        EXPECT_EQ(typPodatku, kind);
        EXPECT_EQ(pokazano(8090), nullptr);
    }
}

// The correction of versions 3 and 1 keeps the period of a stored declaration: a new one's entries
// are open until its save closes them; a stored one opens with them closed. The pinned window goes
// on to the next new correction after the save (the init hooks run again), whose period check
// takes over the correction of the period just saved, in "Bufor": its period closed, the
// computation and the office open.
TEST_F(VatUeOkno, Version3CorrectionKeepsTheStoredPeriod) {
    host::ExportOverride<summary::test::Oblicz2> o("OBLICZ_VATUE_201520",
                                                   [](Short, Short, summary::test::Wiersze2& d, summary::test::Wiersze2& n,
                                                      summary::test::Wiersze2& u, Byte, Byte) -> Short {
                                                       d.free();
                                                       n.free();
                                                       u.free();
                                                       return 1;
                                                   });
    summary::test::Wywolanie wywolanie;
    host::ExportOverride<summary::test::Oblicz1> o1("OBLICZ_VATUE", summary::test::usluga1(wywolanie, {}));
    struct Case {
        const char* okno;
        Short rok, wersjaPodstawy;
    };
    for (const auto& k : {Case{"VAT_UEK_3", 2015, 4}, Case{"VAT_UEK", 2007, 1}}) {
        SCOPED_TRACE(k.okno);
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        naglowek(7686, 11, k.rok, 2, 1, k.wersjaPodstawy);
        std::vector<bool> otwarte;
        auto okresOtwarty = [&](Window& w) {
            otwarte.push_back(w.enabled("?PON:Rok") && w.enabled("?PON:Miesiac"));
            EXPECT_EQ(w.text("?sStatus"), "Bufor");
            for (auto c : {"?PrzeliczButton", "?USButton", "?Kraj", "?RodzajPodatnika"}) {
                if (!w.id(c)) continue;
                EXPECT_TRUE(w.enabled(c)) << c;
            }
        };
        host::test::UiScript s;
        long przygotowania = 0;
        s.in(k.okno).check(okresOtwarty).press("?Pinezka").press("?Cli_Zapisz").check(okresOtwarty).close();
        host::svc::clearCallbackCalls();
        (void)otworzOkno(k.okno, 1, 14, okres(k.rok, 2));
        for (const auto& c : host::svc::callbackCalls()) przygotowania += c.name == "CALLBACKAFTERINIT" && c.action == 1;
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(przygotowania, 2);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7689"), 1);
        const Long id = Long(ile("SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7689"));
        host::test::UiScript t;
        t.in(k.okno).check(okresOtwarty).close();
        (void)otworzOkno(k.okno, 2, 14, zapisany(7689, id));
        EXPECT_EQ(t.pending(), 0u);
        EXPECT_EQ(otwarte, (std::vector<bool>{true, false, false}));
    }
}

// The attachments pane of both windows: the declaration's files in their order, the arrows,
// the flag columns, the save lock and a change through the host's dialog as an edit.
class VatUeZalaczniki : public VatUeOkno {
protected:
    void SetUp() override {
        VatUeOkno::SetUp();
        host::erp::resetAttachments();
    }
    // A file linked to declaration `id` of type `typ` at a position.
    static Long plik(Short typ, Long id, const char* nazwa, Short pozycja, Byte analizy = 0) {
        const Long dab = Long(ile("SELECT ifnull(max(DAB_ID), 0) + 1 FROM HYK.DaneBinarne"));
        host::db::execParams("INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, "
                             "DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane) VALUES (?, ?, 3, 'pdf', 3, '', 0, 0, 1, 'abc')",
                             {std::int64_t{dab}, std::string(nazwa)});
        host::db::execParams("INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, "
                             "DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (?, ?, ?, 0, 0, ?, 0, ?)",
                             {std::int64_t{dab}, std::int64_t{typ}, std::int64_t{id}, std::int64_t{pozycja}, std::int64_t{analizy}});
        return dab;
    }
    static std::vector<std::string> nazwy(const Window& w) { return host::test::shownRows(w, "?ImageBrowseQueue", 1); }
    static long kolumna(const char* k, Long dab) {
        return ile(std::string("SELECT ") + k + " FROM HYK.DaneObiekty WHERE DAO_DABId = " + std::to_string(dab));
    }
};

TEST_F(VatUeZalaczniki, FilesInTheirOrderArrowsFlagsAndTheLock) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    auto f = nowa(vatue::ue5, 2022, 3);
    const Long id = zapisz(*f);
    const PodNag p = zapisany(7686, id);
    const Long a = plik(7686, id, "a.pdf", 1, 1), b = plik(7686, id, "b.pdf", 2), c = plik(7686, id, "c.pdf", 3);
    const std::string przed = stanBazy();
    host::test::UiScript s;
    s.in("VAT_UE_5")
        .press("?TabZalaczniki")
        .check([](Window& w) {
            EXPECT_EQ(nazwy(w), (std::vector<std::string>{"a.pdf", "b.pdf", "c.pdf"}));
            EXPECT_EQ(w.tip("?ImageBrowseQueue"), "Przegląd załączników");
            EXPECT_FALSE(w.enabled("?UpButtonDaneBinarne"));
            EXPECT_TRUE(w.enabled("?DownButtonDaneBinarne"));
            for (auto k : {"?InsertImage", "?ChangeImage", "?DeleteImage", "?ImportImage", "?ExportImage"})
                EXPECT_TRUE(w.enabled(k)) << k;
        })
        .select("?ImageBrowseQueue", 2)
        .press("?DownButtonDaneBinarne")
        .check([&](Window& w) {
            EXPECT_EQ(nazwy(w), (std::vector<std::string>{"a.pdf", "c.pdf", "b.pdf"}));
            EXPECT_EQ(w.selection("?ImageBrowseQueue"), 3);
            EXPECT_FALSE(w.enabled("?DownButtonDaneBinarne"));
            EXPECT_EQ(kolumna("DAO_Pozycja", b), 3);
            EXPECT_EQ(kolumna("DAO_Pozycja", c), 2);
        })
        // The analytics flag set on c clears it on a.
        .command("click ?ImageBrowseQueue 2 4")
        .check([&](Window&) {
            EXPECT_EQ(kolumna("DAO_Analizy", a), 0);
            EXPECT_EQ(kolumna("DAO_Analizy", c), 1);
        })
        // Under the lock nothing is added or changed; export stays, and a flag still switches
        // (the flags are the file's, outside the declaration's save).
        .press("?ReadOnlyMode")
        .check([](Window& w) {
            for (auto k : {"?InsertImage", "?CheckImage", "?ChangeImage", "?DeleteImage", "?ImportImage"})
                EXPECT_FALSE(w.enabled(k)) << k;
            EXPECT_TRUE(w.enabled("?ExportImage"));
        })
        .command("click ?ImageBrowseQueue 1 5")
        .check([&](Window&) { EXPECT_EQ(kolumna("DAO_Mobile", a), 1); })
        .press("?ReadOnlyMode")
        .check([](Window& w) { EXPECT_TRUE(w.enabled("?InsertImage")); })
        .close();
    (void)otworzOkno("VAT_UE_5", 2, 17, p);
    EXPECT_EQ(s.pending(), 0u);
    // The files are the host's: the declaration itself was not written.
    EXPECT_EQ(stanBazy(), przed);
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
}

// The list shows each file's data kind and description. A list without a layout that has the
// address column gets the form's, widened to its least width by the split bar: what lies right of
// the bar moves with it.
TEST_F(VatUeZalaczniki, TypeAndDescriptionColumnsAndTheListWidthAtOpening) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    auto f = nowa(vatue::ue5, 2022, 3);
    const Long id = zapisz(*f);
    const Long a = plik(7686, id, "a.pdf", 1);
    plik(7686, id, "b.pdf", 2);
    host::db::execParams("UPDATE HYK.DaneBinarne SET DAB_RodzajId = 1, DAB_Opis = ? WHERE DAB_ID = ?",
                         {std::string("Potwierdzenie złożenia"), std::int64_t{a}});
    host::test::UiScript s;
    s.in("VAT_UE_5")
        .press("?TabZalaczniki")
        .check([&](Window& w) {
            const auto f = *w.listFormat("?ImageBrowseQueue");
            ASSERT_EQ(f.columns.size(), 13u);
            EXPECT_EQ(f.columns[2].header, "Typ");
            EXPECT_EQ(f.columns[12].header, "Opis");
            EXPECT_TRUE(f.columns[1].underline) << "the address column";
            EXPECT_EQ(w.cellText("?ImageBrowseQueue", 1, 3), "Dokument");
            EXPECT_EQ(w.cellText("?ImageBrowseQueue", 1, 13), "Potwierdzenie złożenia");
            EXPECT_EQ(w.cellText("?ImageBrowseQueue", 2, 3), "") << "a file of no kind";
            EXPECT_EQ(w.find("?ImageBrowseQueue")->w, 172);
            EXPECT_EQ(w.find("?SplitImage")->x, 172);
            EXPECT_EQ(w.find("?InsertImage")->x, 172);
            EXPECT_EQ(w.find("?RegionImage")->x, 172);
        })
        // The type column is no flag: a click there switches nothing.
        .command("click ?ImageBrowseQueue 1 3")
        .check([&](Window&) { EXPECT_EQ(kolumna("DAO_Analizy", a), 0); })
        .close();
    (void)otworzOkno("VAT_UE_5", 2, 17, zapisany(7686, id));
    EXPECT_EQ(s.pending(), 0u);
}

// A change through the host's dialog is an edit: closing asks 1213 ("No" writes nothing). A view
// lists the files but adds nothing. The VAT-UEK window has the same pane.
TEST_F(VatUeZalaczniki, AHostChangeIsAnEditAndAViewOnlyLooks) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    using EdytujSig = Long(Long, Long, Short, std::string&, Short, Long);
    std::vector<Long> tryby;
    host::ExportOverride<EdytujSig> dialog("DANEBINARNEEDYTUJPOZYCJE",
                                            [&](Long tryb, Long, Short, std::string&, Short, Long) -> Long {
                                                tryby.push_back(tryb);
                                                return 1;
                                            });
    auto f = nowa(vatue::ue5, 2022, 3);
    const Long id = zapisz(*f);
    const PodNag p = zapisany(7686, id);
    plik(7686, id, "a.pdf", 1);
    host::svc::pushAnswer(host::ButtonNo, 1213);
    {
        host::test::UiScript s;
        s.in("VAT_UE_5").press("?TabZalaczniki").press("?ChangeImage").key("?ImageBrowseQueue", "Ctrl+Insert").press("?InsertImage").close();
        (void)otworzOkno("VAT_UE_5", 2, 17, p);
        EXPECT_EQ(s.pending(), 0u);
    }
    EXPECT_EQ(tryby, (std::vector<Long>{2, 11, 1}));  // change, Ctrl+Insert, "Dodaj" with its default item
    EXPECT_NE(pokazano(1213), nullptr);
    host::svc::clearShownMessages();
    {
        host::test::UiScript s;
        s.in("VAT_UE_5")
            .check([](Window& w) {
                EXPECT_EQ(nazwy(w), (std::vector<std::string>{"a.pdf"}));
                EXPECT_FALSE(w.enabled("?InsertImage"));
                EXPECT_FALSE(w.enabled("?ChangeImage"));
            })
            .press("?TabZalaczniki")
            .key("?ImageBrowseQueue", "Ctrl+Insert")
            .close();
        (void)otworzOkno("VAT_UE_5", 6, 17, zapisany(7686, id));
        EXPECT_EQ(s.pending(), 0u);
    }
    EXPECT_EQ(tryby.size(), 3u);
    EXPECT_EQ(pokazano(1213), nullptr);
    // VAT-UEK: a new correction lists its own (none), the add button is there.
    host::test::UiScript k;
    k.in("VAT_UEK_5")
        .check([](Window& w) {
            EXPECT_TRUE(nazwy(w).empty());
            EXPECT_TRUE(w.enabled("?InsertImage"));
            EXPECT_FALSE(w.enabled("?ChangeImage"));
        })
        .press("?Cli_Anuluj");
    (void)otworzOkno("VAT_UEK_5", 1, 18, okres(2022, 3));
    EXPECT_EQ(k.pending(), 0u);
}

// The window furniture of both forms: the pin is the window manager's first object and works on
// the form's pin; the resizer holds the controls by their codes (the VAT-UEK window by its own
// names; a control the window lacks is passed over); the least size is the size the window opened
// with, so a smaller saved size is raised to it; a resize keeps the split bar within its limits.
TEST_F(VatUeZalaczniki, PinResizerAndTheLeastSize) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    auto nowaDeklaracja = nowa(vatue::ue5, 2022, 3);
    const Long id = zapisz(*nowaDeklaracja);
    struct Przypadek {
        const summary::window::WindowDesc* desc;
        const summary::SummaryVersion* wersja;
        Short typ;
        std::vector<std::pair<const char*, Long>> kotwice;
        std::vector<const char*> brak;
    };
    const Przypadek przypadki[] = {
        {&vatue::Ue5Desc, &vatue::ue5, 17,
         {{"?CurrentTab", 64}, {"?BrowseQueue", 64}, {"?List", 64}, {"?nDostawyTroj", 2}, {"?nUslugiRO", 2},
          {"?BrowseQueue:UslugiRODet", 18}, {"?PopupCheck:3", 4}, {"?Cli_Zapisz", 1}, {"?WgKontrahentow", 4},
          {"?ImageBrowseQueue", 32}, {"?SplitImage", 32}, {"?RegionImage", 64}, {"?DeleteImage", 2},
          {"?UpButtonDaneBinarne", 2}, {"?DownButtonDaneBinarne", 2}},
         {"?nUslugiROTroj", "?String1"}},
        {&vatue::Uek5Desc, &vatue::uek5, 18,
         {{"?BrowseUslugiRO", 64}, {"?BrowseQueue:2", 64}, {"?RazemUslugiROGroup", 2}, {"?String9", 2},
          {"?nDostawyTrojRoznica", 2}, {"?BrowseQueue:UslugiDet", 18}, {"?BtnCoSDelete", 4}, {"?PobierzUPO", 1}},
         {"?PopupButton"}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.desc->procedureName);
        host::PUTCONFIGW(host::ui::ApplicationKey, c.desc->procedureName, "WindowPos", "7,8,300,200,0");
        vatue::SummaryModel model{*c.wersja, c.typ};
        summary::window::SummaryForm f{*c.desc, model};
        // The size the window was designed with (this host's windows give none).
        f.menedzerOkna().ORYGSIZEX = 900, f.menedzerOkna().ORYGSIZEY = 600;
        host::test::UiScript s;
        s.in(std::string(c.desc->procedureName))
            .check([&](Window& w) {
                auto& wm = f.menedzerOkna();
                ASSERT_FALSE(wm.registered().empty());
                EXPECT_EQ(wm.registered().front(), &f.pinezka);
                EXPECT_EQ(f.pinezka.PINEZKACONTROL, w.id("?Pinezka"));
                EXPECT_EQ(f.pinezka.PINEZKAVALUE, &f.Pinezka);
                EXPECT_EQ(f.pinezka.WINDOW, &w);
                EXPECT_EQ(wm.MINSIZEX, 900);
                EXPECT_EQ(wm.MINSIZEY, 600);
                EXPECT_EQ(wm.X, 7);
                EXPECT_EQ(wm.WIDTH, 900) << "the saved size is below the least size";
                EXPECT_EQ(wm.HEIGHT, 600);
                std::map<std::string, Long> kody;
                for (const auto& a : f.rozmiar.anchors()) kody[w.find(a.control)->label] = a.flags;
                for (const auto& [kontrolka, kod] : c.kotwice) EXPECT_EQ(kody[kontrolka], kod) << kontrolka;
                for (const char* k : c.brak) EXPECT_EQ(kody.count(k), 0u) << k;
                // A narrower window: the split bar comes back within the window.
                wm.WIDTH = 400;
                w.find("?SplitImage")->x = 600;
                w.post(host::EVENT::Sized);
            })
            .check([](Window& w) { EXPECT_EQ(w.find("?SplitImage")->x, 350); })
            .press("?Cli_Anuluj");
        if (c.typ == 17) {
            host::db::buf<PodNag>() = zapisany(7686, id);
            host::GLOBALREQUEST() = 2;
        } else {
            host::db::buf<PodNag>() = okres(2022, 3);
            host::GLOBALREQUEST() = 1;
        }
        (void)f.run();
        EXPECT_EQ(s.pending(), 0u);
    }
}

// The section lists of VAT-UE: the right button or Shift+F10 on a list shows its reports (those the
// host keeps for that list) and its layout items; a report runs in the list's name, a layout is
// kept under the list's own number.
// Version 4: both forms' section lists keep their layouts under their own numbers (241 to 246,
// 247 to 252).
TEST_F(VatUeOkno, Version4SectionListsKeepTheirLayoutsUnderTheirNumbers) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    struct Case {
        const char* procedura;
        Short kind;
        const char* klucz;
        const char* uslugi;
        Long pierwsza, ostatnia;
    };
    const Case cases[] = {{"VAT_UE_4", 17, "8685:1", "?BrowseQueue:UslugiRODet", 241, 246},
                          {"VAT_UEK_4", 18, "8686:1", "?BrowseQueue:UslugiDet", 247, 252}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.procedura);
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        host::db::execRaw("DELETE FROM HYK.FormatyList");
        auto ue = nowa(vatue::ue4, 2022, 3);
        const Long id = zapisz(*ue);
        ustawStatus(id, 1);
        host::test::UiScript s;
        s.in(k.procedura)
            .press("?DostawyTab")
            .command("click ?BrowseDostawy 1 1 right")
            .menu("Zapisz układ kolumn")
            .press("?WgKontrahentow")
            .press("?UslugiROTab")
            .key(k.uslugi, "Shift+F10")
            .menu("Zapisz układ kolumn")
            .press("?Cli_Anuluj");
        if (k.kind == 17) (void)otworzOkno(k.procedura, 2, k.kind, zapisany(7686, id));
        else (void)otworzOkno(k.procedura, 1, k.kind, okres(2022, 3));
        EXPECT_EQ(s.pending(), 0u);
        const auto uklady = [&](Long lista) {
            return ile(std::string("SELECT COUNT(*) FROM HYK.FormatyList WHERE FOL_Klucz = '") + k.klucz +
                       "' AND FOL_ListaNr = " + std::to_string(lista));
        };
        EXPECT_EQ(uklady(k.pierwsza), 1);
        EXPECT_EQ(uklady(k.ostatnia), 1);
        EXPECT_EQ(uklady(k.pierwsza + 1), 0);
    }
}

TEST_F(VatUeOkno, SectionListsShowTheirReportsAndKeepTheirLayouts) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    auto f = nowa(vatue::ue5, 2022, 3);
    const Long id = zapisz(*f);
    host::WyczyscRaportyList();
    host::ZarejestrujRaportListy(8685, 309, "Dostawy wg krajów");
    host::ui::clearUiActions();
    host::test::UiScript s;
    s.in("VAT_UE_5")
        .press("?DostawyTab")
        .command("click ?BrowseDostawy 1 1 right")
        .menu("Dostawy wg krajów")
        .command("click ?BrowseDostawy 1 1 right")
        .menu("Zapisz układ kolumn")
        .press("?WgKontrahentow")
        .press("?UslugiROTab")
        .key("?BrowseQueue:UslugiRODet", "Shift+F10")
        .menu("Zapisz układ kolumn")
        .press("?Cli_Anuluj");
    (void)otworzOkno("VAT_UE_5", 2, 17, zapisany(7686, id));
    EXPECT_EQ(s.pending(), 0u);
    host::WyczyscRaportyList();
    EXPECT_EQ(summary::test::uruchomioneRaporty(),
              (std::vector<std::string>{"report Dostawy wg krajów procedure 8685 list 309 context 0"}));
    const auto uklady = [](Long lista) {
        return ile("SELECT COUNT(*) FROM HYK.FormatyList WHERE FOL_Klucz = '8685:1' AND FOL_ListaNr = " +
                   std::to_string(lista));
    };
    EXPECT_EQ(uklady(309), 1);
    EXPECT_EQ(uklady(314), 1);
    EXPECT_EQ(uklady(310), 0);
}

// The furniture: the mail and report buttons hand the declaration to the host's reports (the
// VAT-UEK under its own variable); the ribbon tab mirrors the tool bar and goes with the window;
// a tab the host cannot make closes the window.
TEST_F(VatUeOkno, MailReportAndTheRibbonTab) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    auto f = nowa(vatue::ue5, 2022, 3);
    const Long id = zapisz(*f);
    host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    host::ui::clearUiActions();
    {
        host::test::UiScript s;
        s.in("VAT_UEK_5").press("?MailButton").press("?SqlButton").press("?Cli_Anuluj");
        (void)otworzOkno("VAT_UEK_5", 1, 18, okres(2022, 3));
        EXPECT_EQ(s.pending(), 0u);
    }
    std::vector<std::string> akcje;
    for (const auto& a : host::ui::uiActions())
        if (a.rfind("mail", 0) == 0 || a.rfind("analysis", 0) == 0) akcje.push_back(a);
    ASSERT_EQ(akcje.size(), 2u);
    EXPECT_EQ(akcje[0].substr(0, 48), "mail context 1 filter PON_GIDTyp=7689 AND PON_GI");
    EXPECT_NE(akcje[0].find(" paramGIDNumer="), std::string::npos);
    EXPECT_EQ(akcje[1].substr(0, 34), "analysis PON_GIDTyp=7689 AND PON_G");
    EXPECT_EQ(akcje[1].substr(akcje[1].size() - 10), " | '' | ''");

    host::G_DONTUSERIBBON = 0;
    const PodNag p = zapisany(7686, id);
    {
        host::test::UiScript s;
        s.in("VAT_UE_5")
            .check([](Window& w) {
                EXPECT_TRUE(w.hidden("?TOOLBAR1"));
                auto zakladki = host::OVTRIBBONMGR().tabs();
                ASSERT_EQ(zakladki.size(), 1u);
                EXPECT_EQ(zakladki[0].title, "Informacja VAT-UE (5)");
                ASSERT_EQ(zakladki[0].groups.size(), 2u);
                std::vector<std::string> przyciski;
                for (auto& b : zakladki[0].groups[0].items)
                    przyciski.push_back(b.caption + "|" + b.action + "|" + std::to_string(b.popupControl));
                EXPECT_EQ(przyciski, (std::vector<std::string>{"Wydruk|POPCLS2|2", "Wysłanie wydruku pocztą|POPCLS4|4",
                                                               "Wykonanie raportu|6|0", "Poprzednia pozycja z listy|7|0",
                                                               "Następna pozycja z listy|8|0", "Pomoc|9|0"}));
                EXPECT_EQ(zakladki[0].groups[1].caption, "Edycja");
            })
            .close();
        (void)otworzOkno("VAT_UE_5", 2, 17, p);
        EXPECT_EQ(s.pending(), 0u);
    }
    EXPECT_TRUE(host::OVTRIBBONMGR().tabs().empty());
    host::OVTRIBBONMGR().failNextTabs(1);
    (void)otworzOkno("VAT_UE_5", 2, 17, p);
    EXPECT_NE(pokazano(2861), nullptr);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    EXPECT_TRUE(host::OVTRIBBONMGR().tabs().empty());
}

// The ribbon switched off: the window keeps its tool bar, unless the host's docked tool bar takes
// the buttons, which hides it.
TEST_F(VatUeOkno, WithoutTheRibbonTheDockedToolbarTakesTheToolbarsPlace) {
    host::ExportOverride<Oblicz> o("OBLICZ_VATUE_201601", dubel());
    auto f = nowa(vatue::ue5, 2022, 3);
    const Long id = zapisz(*f);
    const PodNag p = zapisany(7686, id);
    host::G_DONTUSERIBBON = 1;
    for (const Byte zadokowany : {Byte(0), Byte(1)}) {
        SCOPED_TRACE(int(zadokowany));
        host::G_USEVTDOCKEDTOOLBAR = zadokowany;
        host::test::UiScript s;
        s.in("VAT_UE_5").check([&](Window& w) { EXPECT_EQ(w.hidden("?TOOLBAR1"), zadokowany == 1); }).close();
        (void)otworzOkno("VAT_UE_5", 2, 17, p);
        EXPECT_EQ(s.pending(), 0u);
    }
    host::G_USEVTDOCKEDTOOLBAR = 0;
}

// ---- version 1 ---------------------------------------------------------------------------------------

using summary::test::usluga1;
using summary::test::wiersz1;
using summary::test::Oblicz1;

// The oldest forms, in 2007.
class VatUe1Okno : public VatUeOkno {
protected:
    void SetUp() override {
        VatUeOkno::SetUp();
        host::setToday(host::dayNumber(2007, 8, 20));
    }
    summary::test::Wywolanie wywolanie;
    // Opens the form as the dispatcher does; the response it left.
    static Long odpowiedzV1(const char* nazwa, Long zadanie, const PodNag& p = PodNag{}) {
        (void)otworzOkno(nazwa, zadanie, 0, p);
        return host::GLOBALRESPONSE();
    }
    static long status(Long id) { return ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)); }
};

// A new declaration is the quarter of today: 15 February the first, 1 December the fourth; saved
// as version 1 of the quarterly kind with the quarter in both period columns.
TEST_F(VatUe1Okno, NewDeclarationIsTheQuarterOfToday) {
    host::ExportOverride<Oblicz1> o("OBLICZ_VATUE", usluga1(wywolanie, {}));
    struct Case {
        const char* okno;
        Short typ, kind;
        Long dzien;
        Short kwartal;
    };
    const Case cases[] = {{"VAT_UE", 7686, 11, host::dayNumber(2007, 2, 15), 1},
                          {"VAT_UE", 7686, 11, host::dayNumber(2007, 12, 1), 4},
                          {"VAT_UEK", 7689, 14, host::dayNumber(2007, 2, 15), 1},
                          {"VAT_UEK", 7689, 14, host::dayNumber(2007, 12, 1), 4}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.okno) + " " + std::to_string(k.kwartal));
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        host::setToday(k.dzien);
        // The correction needs an accepted summary of the quarter.
        if (k.typ == 7689) (void)naglowek(7686, 11, 2007, k.kwartal, 1, 1);
        std::string okres, tytul;
        host::test::UiScript s;
        s.in(k.okno)
            .check([&](Window& w) {
                okres = w.text("?PON:Rok") + "/" + w.text("?PON:Miesiac");
                tytul = w.title();
                // The address's country is one of the customs countries.
                const auto kraje = w.from("?Kraj");
                EXPECT_NE(std::find(kraje.begin(), kraje.end(), "Niemcy"), kraje.end());
            })
            .press("?Cli_Zapisz");
        EXPECT_EQ(odpowiedzV1(k.okno, 1), host::response::Completed);
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(okres, "2007/" + std::to_string(k.kwartal));
        EXPECT_EQ(tytul, k.typ == 7686 ? "Informacja VAT-UE (1)" : "Informacja VAT-UEK (1)");
        EXPECT_EQ(tekst("SELECT PON_Wersja || '|' || PON_TypPodatku || '|' || PON_Rok || '|' || PON_Miesiac || '|' || "
                        "PON_Kwartal FROM HYK.PodNag WHERE PON_GIDTyp = " + std::to_string(k.typ)),
                  "1|" + std::to_string(k.kind) + "|2007|" + std::to_string(k.kwartal) + "|" + std::to_string(k.kwartal));
    }
}

// The status chosen in the window is written by the next save (closing without saving asks and
// keeps the stored one); a receipt downloaded for an accepted declaration approves nothing, and a
// save in the same window keeps the receipt the download stored.
TEST_F(VatUe1Okno, StatusIsWrittenByTheNextSaveAndAReceiptApprovesNothing) {
    auto f = nowa(vatue::ue1, 2007, 2, 11);
    f->RefId = "REF-1";
    const Long id = zapisz(*f);
    const PodNag p = zapisany(7686, id);
    long wOknie = -1;
    host::test::UiScript s;
    s.in("VAT_UE")
        .command("select ?sStatus Zaakceptowana")
        .check([&](Window& w) {
            EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
            wOknie = status(id);
        })
        .press("?Cli_Zapisz");
    EXPECT_EQ(odpowiedzV1("VAT_UE", 2, p), host::response::Completed);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(wOknie, 0);
    EXPECT_EQ(status(id), 1);

    // The service stores the receipt under the declaration itself (the form passes no group).
    bool zGrupa = true;
    host::ExportOverride<vat7::PobierzUpoSig> upo(vat7::PobierzUpoNazwa, [&](std::string ref, Long, vatxml::GRUPO* g) {
        EXPECT_EQ(host::CLIP(ref), "REF-1");
        zGrupa = g != nullptr;
        host::db::execParams("DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ? AND POE_GIDLp = 162", {std::int64_t{id}});
        host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, "
                             "POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM) VALUES (7686, 1, ?, 162, 162, 'Status', '200', 0, 1)",
                             {std::int64_t{id}});
    });
    const auto pobrany = [&] {
        return tekst("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDLp = 162 AND POE_GIDNumer = " + std::to_string(id));
    };
    // Downloaded, nothing approved: closing leaves the accepted declaration as it is.
    host::test::UiScript t;
    t.in("VAT_UE").press("?PobierzUPO").close();
    EXPECT_EQ(odpowiedzV1("VAT_UE", 2, zapisany(7686, id)), host::response::Cancelled);
    EXPECT_EQ(t.pending(), 0u);
    EXPECT_FALSE(zGrupa);
    EXPECT_EQ(status(id), 1);
    EXPECT_EQ(pobrany(), "200");
    // A save after a download in the same window keeps what the download stored.
    host::db::execParams("UPDATE HYK.PodElem SET POE_Opis = '' WHERE POE_GIDLp = 162 AND POE_GIDNumer = ?",
                         {std::int64_t{id}});
    host::test::UiScript u;
    u.in("VAT_UE").press("?PobierzUPO").command("select ?sStatus Zatwierdzona").press("?Cli_Zapisz");
    EXPECT_EQ(odpowiedzV1("VAT_UE", 2, zapisany(7686, id)), host::response::Completed);
    EXPECT_EQ(u.pending(), 0u);
    EXPECT_EQ(status(id), 2);
    EXPECT_EQ(pobrany(), "200");
}

// The close question follows every edit of the window, the form's own fields included: a phone
// number typed on the statement tab asks 1213 ("No" writes nothing, "Yes" saves it); an untouched
// window closes without asking.
TEST_F(VatUe1Okno, ClosingAfterAnEditedFieldAsks) {
    auto f = nowa(vatue::ue1, 2007, 2, 11);
    const Long id = zapisz(*f);
    struct Case {
        const char* telefon;  // nullptr: nothing typed
        Short odpowiedz;
        bool pytanie;
        const char* zapisany;
    };
    const auto telefon = [&] {
        return host::CLIP(tekst("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDLp = 23 AND POE_GIDNumer = " +
                                std::to_string(id)));
    };
    const std::string zFirmy = telefon();
    const Case cases[] = {{nullptr, 0, false, zFirmy.c_str()}, {"601234567", host::ButtonNo, true, zFirmy.c_str()},
                          {"601234567", host::ButtonYes, true, "601234567"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.odpowiedz);
        host::svc::clearShownMessages();
        if (k.odpowiedz) host::svc::pushAnswer(k.odpowiedz, 1213);
        host::test::UiScript s;
        s.in("VAT_UE").press("?OswiadczenieTab");
        if (k.telefon) s.command(std::string("type ?TelefonKontaktowy ") + k.telefon);
        s.close();
        (void)odpowiedzV1("VAT_UE", 2, zapisany(7686, id));
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(pokazano(1213) != nullptr, k.pytanie);
        EXPECT_EQ(telefon(), k.zapisany);
    }
}

// The period copies on the data tab only mirror the header: a quarter typed there is refused, so
// it neither moves the declaration nor passes the period check; the general tab's quarter runs
// the check and takes over the stored declaration of that quarter.
TEST_F(VatUe1Okno, DataTabPeriodCopiesAreMirrors) {
    const Long drugi = naglowek(7686, 11, 2007, 2, 0, 1);
    host::setToday(host::dayNumber(2007, 2, 15));
    Long naDanych = 0, poOgolnych = 0;
    host::test::UiScript s;
    s.in("VAT_UE")
        .press("?DaneTab")
        .check([&](Window& w) {
            EXPECT_TRUE(w.readOnly("?PON:Miesiac:2"));
            EXPECT_FALSE(w.userType("?PON:Miesiac:2", "2"));
            naDanych = host::db::buf<PodNag>().GIDNumer;
            EXPECT_EQ(host::db::buf<PodNag>().Miesiac, 1);
        })
        .press("?OgolneTab")
        .command("type ?PON:Miesiac 2")
        .check([&](Window&) { poOgolnych = host::db::buf<PodNag>().GIDNumer; })
        .press("?Cli_Anuluj");
    // The period typed is no edit of the declaration taken over: leaving it asks nothing.
    (void)odpowiedzV1("VAT_UE", 1);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_NE(naDanych, drugi);
    EXPECT_EQ(poOgolnych, drugi);
    // The provisional header of the first quarter went with the window.
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7686"), 1);
}

// The correction's lists: the pairs of the quarter under the first sheet's heading, "Było" over
// "Jest", with the is, was and difference totals. Filed A 100, B 50, D 20; the register now A 100,
// B 70, C 30: B, C and D change, A does not. "Ilość deklaracji" shows the sheets.
TEST_F(VatUe1Okno, CorrectionListsItsPairsWithTheirTotals) {
    zlozonaZDostawami(7686, 11, 2007, 2, 1, 1, {{"DE", "A", "100.00"}, {"DE", "B", "50.00"}, {"DE", "D", "20.00"}});
    host::ExportOverride<Oblicz1> o("OBLICZ_VATUE", usluga1(wywolanie, {wiersz1("DE", "A", "100.00"), wiersz1("DE", "B", "70.00"),
                                                                       wiersz1("DE", "C", "30.00")}));
    std::vector<std::string> wiersze;
    std::string jest, bylo, roznica, arkusze;
    host::test::UiScript s;
    s.in("VAT_UEK")
        .press("?PrzeliczButton")
        .press("?DostawyTab")
        .check([&](Window& w) {
            for (Long r = 1; r <= Long(w.list("?BrowseDostawy")->rows()); ++r)
                wiersze.push_back(host::CLIP(host::CLIP(w.cellText("?BrowseDostawy", r, 1)) + " " +
                                             host::CLIP(w.cellText("?BrowseDostawy", r, 3)) + " " +
                                             host::CLIP(w.cellText("?BrowseDostawy", r, 4))));
            arkusze = host::CLIP(w.text("?IloscK"));
            jest = w.text("?nDostawy");
            bylo = w.text("?nDostawyBylo");
            roznica = w.text("?nDostawyRoznica");
        })
        .press("?Cli_Zapisz");
    host::setToday(host::dayNumber(2007, 5, 10));
    EXPECT_EQ(odpowiedzV1("VAT_UEK", 1), host::response::Completed);
    EXPECT_EQ(s.pending(), 0u);
    ASSERT_EQ(wiersze.size(), 7u);
    EXPECT_EQ(wiersze[0], "VAT-UEK/1");
    // Each pair "Było" over "Jest" (a new contractor's "Było" side blank, a gone one's "Jest" amount 0).
    for (std::size_t r = 1; r < wiersze.size(); r += 2) {
        EXPECT_EQ(wiersze[r].rfind("Było", 0), 0u) << wiersze[r];
        EXPECT_EQ(wiersze[r + 1].rfind("Jest", 0), 0u) << wiersze[r + 1];
    }
    std::sort(wiersze.begin() + 1, wiersze.end());
    EXPECT_EQ(wiersze, (std::vector<std::string>{"VAT-UEK/1", "Było", "Było B 50.00", "Było D 20.00", "Jest B 70.00",
                                                 "Jest C 30.00", "Jest D"}));
    EXPECT_EQ(host::CLIP(jest), "100.00");
    EXPECT_EQ(host::CLIP(bylo), "70.00");
    EXPECT_EQ(host::CLIP(roznica), "30.00");
    // Six pairs are twelve list rows: one sheet, the period's only correction.
    EXPECT_EQ(arkusze, "1");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem e JOIN HYK.PodNag n ON n.PON_GIDNumer = e.POE_GIDNumer WHERE "
                  "n.PON_GIDTyp = 7689 AND e.POE_GIDLp BETWEEN 1001 AND 1006"),
              6);
}

// Printing a new correction of a quarter without an accepted summary: 8331, nothing printed,
// nothing stored, the window stays, as it does for a save (cancelling it then leaves no header).
TEST_F(VatUe1Okno, PrintingACorrectionWithoutABasePrintsNothing) {
    host::ExportOverride<Oblicz1> o("OBLICZ_VATUE", usluga1(wywolanie, {}));
    (void)naglowek(7686, 11, 2007, 3, 0, 1);  // in "Bufor": no base
    host::ui::clearUiActions();
    bool otwarte = false;
    host::test::UiScript s;
    s.in("VAT_UEK")
        .press("?PrintButton")
        .check([&](Window& w) { otwarte = w.isOpen(); })
        // A plain save is refused the same way; the window stays.
        .press("?Cli_Zapisz")
        .check([&](Window& w) { otwarte = otwarte && w.isOpen(); })
        .press("?Cli_Anuluj");
    (void)odpowiedzV1("VAT_UEK", 1);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_TRUE(otwarte);
    EXPECT_NE(pokazano(8331), nullptr);
    for (const auto& a : host::ui::uiActions()) EXPECT_NE(a.rfind("print", 0), 0u) << a;
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7689"), 0);
}

// The section lists keep their layouts under the form's key and their own numbers: VAT-UE 8631:1
// with 64 (supplies) and 5 (acquisitions), VAT-UEK 8634:1 with 65 and 7.
TEST_F(VatUe1Okno, SectionListLayoutsUnderTheFormsKeyAndTheirNumbers) {
    struct Case {
        const char* okno;
        const char* klucz;
        Long dostawy, nabycia;
    };
    for (const auto& k : {Case{"VAT_UE", "8631:1", 64, 5}, Case{"VAT_UEK", "8634:1", 65, 7}}) {
        SCOPED_TRACE(k.okno);
        host::db::execRaw("DELETE FROM HYK.FormatyList");
        host::test::UiScript s;
        s.in(k.okno)
            .press("?DostawyTab")
            .command("click ?BrowseDostawy 1 1 right")
            .menu("Zapisz układ kolumn")
            .press("?NabyciaTab")
            .key("?BrowseNabycia", "Shift+F10")
            .menu("Zapisz układ kolumn")
            .press("?Cli_Anuluj");
        (void)odpowiedzV1(k.okno, 1);
        EXPECT_EQ(s.pending(), 0u);
        const auto uklady = [&](Long lista) {
            return ile(std::string("SELECT COUNT(*) FROM HYK.FormatyList WHERE FOL_Klucz = '") + k.klucz +
                       "' AND FOL_ListaNr = " + std::to_string(lista));
        };
        EXPECT_EQ(uklady(k.dostawy), 1);
        EXPECT_EQ(uklady(k.nabycia), 1);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.FormatyList"), 2);
    }
}

// The report and layout context of each tab: the statement tab is the fifth (the window has no
// services tab), the attachments tab the first's.
TEST_F(VatUe1Okno, ContextsOfTheTabs) {
    EXPECT_EQ(kontekstyZakladek(vatue::ue1, vatue::Ue1Desc, 11,
                                {"?OgolneTab", "?DaneTab", "?DostawyTab", "?NabyciaTab", "?OswiadczenieTab", "?TabZalaczniki"}),
              (std::vector<Long>{1, 2, 3, 4, 5, 1}));
}

// The report context of each tab of both version-5 windows: the call-off stock and attachments
// tabs report as "Ogólne" does (the VAT-UEK window renames its call-off stock tab).
TEST_F(VatUeOkno, ContextsOfTheVersion5Tabs) {
    struct Przypadek {
        const summary::SummaryVersion& wersja;
        const summary::window::WindowDesc& okno;
        Short rodzaj;
        const char* zapasy;
    };
    for (const Przypadek& p : {Przypadek{vatue::ue5, vatue::Ue5Desc, 17, "?CallOfStockTab"},
                               Przypadek{vatue::uek5, vatue::Uek5Desc, 18, "?CallOffStockTab"}}) {
        SCOPED_TRACE(std::string(p.okno.procedureName));
        EXPECT_EQ(kontekstyZakladek(p.wersja, p.okno, p.rodzaj,
                                    {"?OgolneTab", "?DaneTab", "?DostawyTab", "?NabyciaTab", "?UslugiROTab",
                                     "?OswiadczenieTab", p.zapasy, "?TabZalaczniki"}),
                  (std::vector<Long>{1, 2, 3, 4, 5, 6, 1, 1}));
    }
}

// The attachments pane: one file leaves both arrows off, and a file without content can be
// neither exported nor opened.
TEST_F(VatUe1Okno, OneEmptyAttachmentNeitherMovesNorOpens) {
    host::erp::resetAttachments();
    auto f = nowa(vatue::ue1, 2007, 2, 11);
    const Long id = zapisz(*f);
    host::db::execRaw("INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, "
                      "DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane) VALUES (901, 'pusty.pdf', 3, 'pdf', 0, '', 0, "
                      "0, 1, '')");
    host::db::execParams("INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, "
                         "DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (901, 7686, ?, 0, 0, 1, 0, 0)",
                         {std::int64_t{id}});
    host::test::UiScript s;
    s.in("VAT_UE")
        .press("?TabZalaczniki")
        .check([](Window& w) {
            EXPECT_EQ(host::test::shownRows(w, "?ImageBrowseQueue", 1), (std::vector<std::string>{"pusty.pdf"}));
            for (auto c : {"?UpButtonDaneBinarne", "?DownButtonDaneBinarne", "?ExportImage", "?RunImage"})
                EXPECT_FALSE(w.enabled(c)) << c;
            EXPECT_TRUE(w.enabled("?ChangeImage"));
        })
        .close();
    (void)odpowiedzV1("VAT_UE", 2, zapisany(7686, id));
    EXPECT_EQ(s.pending(), 0u);
}

// Moves back from an accepted or approved declaration are refused (8451, the status shown again)
// while a live correction of the quarter corrects it: for the summary a VAT-UEK (1) of the quarter
// (one of version 2 does not count), for a correction a later one (a cancelled one does not count).
TEST_F(VatUe1Okno, StatusMovesBackRefusedByALiveCorrection) {
    struct Case {
        const char* okno;
        Short typ, kind;
        int status;              // stored
        const char* wybor;       // chosen in the window
        Short wersjaKorekty;     // of the other correction
        int statusKorekty;
        bool odmowa;
        const char* widoczny;    // shown afterwards
    };
    const Case cases[] = {{"VAT_UE", 7686, 11, 2, "Anulowana", 1, 0, true, "Zatwierdzona"},
                          {"VAT_UE", 7686, 11, 1, "Bufor", 1, 0, true, "Zaakceptowana"},
                          {"VAT_UE", 7686, 11, 1, "Bufor", 2, 0, false, "Bufor"},
                          {"VAT_UEK", 7689, 14, 1, "Bufor", 1, 0, true, "Zaakceptowana"},
                          {"VAT_UEK", 7689, 14, 1, "Bufor", 1, 3, false, "Bufor"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.okno) + " " + k.wybor + " " + std::to_string(k.wersjaKorekty) + " " +
                     std::to_string(k.statusKorekty));
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689)");
        const Long id = naglowek(k.typ, k.kind, 2007, 2, k.status, 1, 1);
        // The other correction of the quarter (a correction's is numbered after it).
        (void)naglowek(7689, 14, 2007, 2, k.statusKorekty, k.wersjaKorekty, 2);
        host::svc::clearShownMessages();
        std::string widoczny;
        host::test::UiScript s;
        s.in(k.okno)
            .command(std::string("select ?sStatus ") + k.wybor)
            .check([&](Window& w) { widoczny = w.text("?sStatus"); })
            .close();
        if (!k.odmowa) host::svc::pushAnswer(host::ButtonNo, 1213);
        (void)odpowiedzV1(k.okno, 2, zapisany(k.typ, id));
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(pokazano(8451) != nullptr, k.odmowa);
        EXPECT_EQ(widoczny, k.widoczny);
        EXPECT_EQ(status(id), k.status);
    }
}

}  // namespace

namespace {

// The numbers the VAT-UE windows only show (the period's copies on the data tab, the totals, the
// correction's counts) are display-only spins in the pictures the windows give them when they
// open, in version 5 and in the versions whose windows derive from it.
TEST(VatUeOknaLiczby, DisplayOnlySpinsInTheirPictures) {
    struct Przypadek {
        const char* nazwa;
        const vat7::WindowData* okno;
        std::vector<std::pair<const char*, const char*>> pola;
    };
    const std::vector<std::pair<const char*, const char*>> ue = {
        {"?PON:Miesiac:2", "@n2"}, {"?PON:Rok:2", "@n04"},   {"?nDostawy", "@n-21.2"}, {"?nDostawyTroj", "@n-21.2"},
        {"?nNabycia", "@n-21.2"},  {"?nNabyciaTroj", "@n-21.2"}, {"?nUslugiRO", "@n-21.2"}};
    auto uek = ue;
    for (auto p : std::initializer_list<std::pair<const char*, const char*>>{
             {"?nDostawyBylo", "@n-21.2"}, {"?nDostawyTrojRoznica", "@n-21.2"}, {"?nUslugiRORoznica", "@n-21.2"},
             {"?IloscK", "@n-14"}})
        uek.push_back(p);
    const Przypadek przypadki[] = {
        {"VAT-UE (5)", &vatue::Ue5Window, ue},    {"VAT-UEK (5)", &vatue::Uek5Window, uek},
        {"VAT-UE (4)", &vatue::Ue4Window, ue},    {"VAT-UEK (4)", &vatue::Uek4Window, uek},
        {"VAT-UE (3B)", &vatue::Ue3bWindow, ue},  {"VAT-UEK (3B)", &vatue::Uek3bWindow, uek},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const auto kontrolki = vat7::controlsOf(*p.okno);
        for (const auto& pole : p.pola) {
            const std::string etykieta = pole.first, obraz = pole.second;
            const auto c = std::find_if(kontrolki.begin(), kontrolki.end(), [&](const auto& k) { return k.label == etykieta; });
            ASSERT_NE(c, kontrolki.end()) << etykieta;
            EXPECT_EQ(c->type, host::ui::ControlType::Spin) << etykieta;
            EXPECT_TRUE(c->startReadOnly) << etykieta;
            EXPECT_EQ(c->picture, obraz) << etykieta;
        }
    }
}

}  // namespace
