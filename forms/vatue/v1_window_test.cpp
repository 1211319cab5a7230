// VAT-UE (1) and VAT-UEK (1) windows: the captions of the oldest paper form byte for byte and the
// section lists' columns (their behaviour is tested with the other versions' windows).
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/summary/window/shell.h"
#include "forms/vat7/window/window_data.h"
#include "forms/vatue/window.h"
#include "host/ui/window.h"

namespace {


const host::ui::ControlDef& kontrolkaV1(const summary::window::WindowDesc& d, std::string_view etykieta) {
    const auto& c = summary::window::windowDefOf(d).controls;
    const auto it = std::find_if(c.begin(), c.end(), [&](const host::ui::ControlDef& k) { return k.label == etykieta; });
    if (it == c.end()) throw std::runtime_error("no control " + std::string(etykieta));
    return *it;
}

// Both windows (120 and 133 controls, their order is the registry's row of the window tests): the
// captions, pictures and the two section lists' columns.
TEST(SummaryV1Windows, ControlsCaptionsAndPicturesOfTheOldestForm) {
    struct Case {
        const summary::window::WindowDesc* d;
        std::size_t ile;
        std::vector<std::pair<const char*, const char*>> teksty;  // control, caption
        std::vector<std::pair<const char*, const char*>> obrazy;  // control, picture
    };
    const Case cases[] = {
        {&vatue::Ue1Desc, 120,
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
        {&vatue::Uek1Desc, 133,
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
        EXPECT_EQ(summary::window::declaredControls(*k.d), Long(k.ile));
        for (const auto& [c, t] : k.teksty) EXPECT_EQ(kontrolkaV1(*k.d, c).text, t) << c;
        for (const auto& [c, o] : k.obrazy) EXPECT_EQ(kontrolkaV1(*k.d, c).picture, o) << c;
        // The quarter spin stops at 4; the country is a drop list.
        EXPECT_EQ(kontrolkaV1(*k.d, "?PON:Miesiac").valueRange, (std::pair<Long, Long>{1, 4}));
        EXPECT_EQ(kontrolkaV1(*k.d, "?Kraj").type, host::ui::ControlType::DropList);
        const bool uek = k.d == &vatue::Uek1Desc;
        // The correction's sheet counters are never shown.
        if (uek) {
            for (auto c : {"?IloscKorekt", "?lZalacznikow"}) EXPECT_TRUE(kontrolkaV1(*k.d, c).startHidden) << c;
        }
        const auto lista = [&](const char* l) { return vat7::listFormatOf(*k.d->layout, l); };
        EXPECT_NE(lista("?BrowseDostawy").find("~Kwota dostaw w zł~"), std::string::npos);
        EXPECT_NE(lista("?BrowseNabycia").find("~Kwota nabyć w zł~"), std::string::npos);
        EXPECT_EQ(lista("?BrowseDostawy").find("~Deklaracja~") != std::string::npos, uek);
        EXPECT_EQ(k.d->arrowDown, "DownButtonDaneBinarneFEQ:15");
        EXPECT_EQ(k.d->arrowUp, "UpButtonDaneBinarneFEQ:15");
    }
}


using host::ui::Window;

}  // namespace
