// VAT-UE (1) and VAT-UEK (1) windows: the controls as the extensions number them, the captions of
// the oldest paper form byte for byte, the section lists' columns.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/summary/window/shell.h"
#include "forms/vat7/window/window_data.h"
#include "forms/vatue/window.h"

namespace {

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

const host::ui::ControlDef& kontrolka(const summary::window::WindowDesc& d, std::string_view etykieta) {
    const auto& c = summary::window::windowDefOf(d).controls;
    const auto it = std::find_if(c.begin(), c.end(), [&](const host::ui::ControlDef& k) { return k.label == etykieta; });
    if (it == c.end()) throw std::runtime_error("no control " + std::string(etykieta));
    return *it;
}

// Both windows in the order the extensions number them (120 and 133 controls), their captions,
// pictures and the two section lists' columns.
TEST(SummaryV1Windows, ControlsCaptionsAndPicturesOfTheOldestForm) {
    struct Case {
        const summary::window::WindowDesc* d;
        const std::vector<std::string>* kontrolki;
        std::size_t ile;
        std::vector<std::pair<const char*, const char*>> teksty;  // control, caption
        std::vector<std::pair<const char*, const char*>> obrazy;  // control, picture
    };
    const Case cases[] = {
        {&vatue::Ue1Desc, &Ue1Kontrolki, 120,
         {{"?Prompt1", "Informacja VAT-UE za kwartał:"}, {"?USButton", "Urząd skarbowy"}, {"?Prompt39", "Kod urzędu:"},
          {"?Prompt6", "1. Numer Identyfikacji Podatkowej podatnika"}, {"?Prompt35", "PL"},
          {"?Prompt7", "INFORMACJA PODSUMOWUJĄCA O DOKONANYCH"},
          {"?Prompt43", " WEWNĄTRZWSPÓLNOTOWYCH DOSTAWACH/NABYCIACH TOWARÓW"}, {"?Prompt8", "4. Kwartał"},
          {"?Prompt9", "5. Rok"}, {"?Prompt10", "A. MIEJSCE SKŁADANIA INFORMACJI"},
          {"?Prompt11", "6. Urząd skarbowy, do którego adresowana jest informacja"}, {"?Prompt10:2", "B. DANE PODATNIKA"},
          {"?Prompt13", "B.1. DANE IDENTYFIKACYJNE"}, {"?RodzajPodatnika", "7. Rodzaj podatnika"},
          {"?Prompt14", "8. Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia"}, {"?Prompt40", "8. Nazwisko"},
          {"?Prompt41", "Imię"}, {"?Prompt42", "Data Urodzenia"}, {"?Prompt13:2", "B.2. ADRES SIEDZIBY / ZAMIESZKANIA"},
          {"?Prompt16", "9. Kraj"}, {"?Prompt17", "10. Województwo"}, {"?Prompt19", "12. Gmina"},
          {"?Prompt22", "15. Nr lokalu"}, {"?Prompt23", "16. Miejscowość"}, {"?Prompt25", "18. Poczta"},
          {"?OswiadczenieTab", "Oświadczenie"}, {"?Prompt26", "E. INFORMACJA O ZAŁĄCZNIKACH"},
          {"?Prompt27", "19. VA-UE/A"}, {"?Prompt28", "20. VAT-UE/B"},
          {"?Prompt29", "F. OŚWIADCZENIE PODATNIKA LUB OSOBY REPREZENT. PODATNIKA"}, {"?Prompt30", "21. Imię"},
          {"?Prompt31", "22. Nazwisko"}, {"?Prompt32", "23. Telefon kontaktowy"}, {"?Prompt34", "24. Data wypełnienia"}},
         {{"?PON:Rok", "@n04"}, {"?PON:Miesiac", "@n1"}, {"?PON:Miesiac:2", "@n1"}, {"?PON:Rok:2", "@n04"},
          {"?NazwaPelna", "@s128"}, {"?Ulica", "@s50"}, {"?Miejscowosc", "@s40"}, {"?nDostawy", "@n-21.2"},
          {"?nNabyciaTroj", "@n-21.2"}, {"?VATUEA", "@n-14"}, {"?VATUEB", "@n-14"}, {"?Nazwisko", "@s81"},
          {"?DataWypelnienia", "@D06-B"}}},
        {&vatue::Uek1Desc, &Uek1Kontrolki, 133,
         {{"?Prompt1", "Informacja VAT-UEK za kwartał:"}, {"?USButton", "Urzad Skarbowy"}, {"?Prompt8", "4. Kwartał"},
          {"?Prompt9", "5. Rok"}, {"?Prompt33", "Ilość deklaracji"},
          {"?Prompt11", "7. Urząd skarbowy, do którego adresowana jest informacja"},
          {"?RodzajPodatnika", "8. Rodzaj podatnika"},
          {"?Prompt14", "9. Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia"}, {"?Prompt38", "9. Nazwisko"},
          {"?Prompt39", "Imię"}, {"?Prompt40", "Data Urodzenia"},
          {"?Prompt13:2", "B.2. ADRES SIEDZIBY / ADRES ZAMIESZKANIA"}, {"?Prompt16", "10. Kraj"},
          {"?Prompt25", "19. Poczta"}, {"?String1", "Jest"}, {"?String2", "Było"}, {"?String3", "Różnica"},
          {"?Prompt29", "F. OŚWIADCZENIE PODATNIKA LUB OSOBY REPREZENT. PODATNIKA"}, {"?Prompt30", "20. Imię"},
          {"?Prompt31", "21. Nazwisko"}, {"?Prompt32", "22. Telefon kontaktowy"}, {"?Prompt34", "23. Data wypełnienia"}},
         {{"?PON:Miesiac", "@n1"}, {"?IloscK", "@n-14"}, {"?IloscKorekt", "@n5"}, {"?lZalacznikow", "@n5"},
          {"?nDostawyTrojRoznica", "@n-21.2"}, {"?nNabyciaBylo", "@n-21.2"}, {"?Nazwisko", "@s30"}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.d->procedureName);
        std::vector<std::string> l;
        for (const auto& c : summary::window::windowDefOf(*k.d).controls)
            if (c.type != host::ui::ControlType::End) l.push_back(c.label);
        EXPECT_EQ(l, *k.kontrolki);
        EXPECT_EQ(l.size(), k.ile);
        EXPECT_EQ(summary::window::declaredControls(*k.d), Long(k.ile));
        for (const auto& [c, t] : k.teksty) EXPECT_EQ(kontrolka(*k.d, c).text, t) << c;
        for (const auto& [c, o] : k.obrazy) EXPECT_EQ(kontrolka(*k.d, c).picture, o) << c;
        // The quarter spin stops at 4; the country is a drop list.
        EXPECT_EQ(kontrolka(*k.d, "?PON:Miesiac").valueRange, (std::pair<Long, Long>{1, 4}));
        EXPECT_EQ(kontrolka(*k.d, "?Kraj").type, host::ui::ControlType::DropList);
        const bool uek = k.d == &vatue::Uek1Desc;
        // The correction's sheet counters are never shown.
        if (uek) {
            for (auto c : {"?IloscKorekt", "?lZalacznikow"}) EXPECT_TRUE(kontrolka(*k.d, c).startHidden) << c;
        }
        const auto lista = [&](const char* l) { return vat7::listFormatOf(*k.d->layout, l); };
        EXPECT_NE(lista("?BrowseDostawy").find("~Kwota dostaw w zł~"), std::string::npos);
        EXPECT_NE(lista("?BrowseNabycia").find("~Kwota nabyć w zł~"), std::string::npos);
        EXPECT_EQ(lista("?BrowseDostawy").find("~Deklaracja~") != std::string::npos, uek);
        EXPECT_EQ(k.d->arrowDown, "DownButtonDaneBinarneFEQ:15");
        EXPECT_EQ(k.d->arrowUp, "UpButtonDaneBinarneFEQ:15");
    }
}

}  // namespace
