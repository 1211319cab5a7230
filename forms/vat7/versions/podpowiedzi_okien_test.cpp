// The tool-tips of the monthly windows where the user points at a field without a caption: the
// header's fields, the protocol number, the posting exclusion, the boxes (amounts, with the boxes a
// window leaves without) and the contact texts; each window as it opens a stored declaration of
// its version. The newest window states none of them. VAT-7 (14) adds the lists' tips (the
// attachment list's as the opening renames it), the annex amounts', the VAT-ZD correction button's
// and the summing switches'.
#include <string>
#include <utility>
#include <vector>

#include "forms/vat7/versions/vat7_14.h"
#include "forms/vat7/window/form_test.h"

namespace {

using namespace vat7::test;
using host::ui::Window;

class PodpowiedziOkien : public FormTest {};

TEST_F(PodpowiedziOkien, HeaderAndBoxTipsOfTheMonthlyWindows) {
    const std::string naglowek[] = {"rok deklaracji", "miesiąc deklaracji", "Numer w ramach roku",
                                    "Czy wskaźnik struktury jest szacunkowy",
                                    "Wskaźnik struktury sprzedaży w procentach", "Dziennik księgowań"};
    struct Przypadek {
        const vat7::FormVersion* v;
        Short rok, miesiac;
        bool wNaglowku;
        std::vector<std::pair<const char*, const char*>> pola;  // further fields and their tips
    };
    const Przypadek przypadki[] = {
        {&vat7::v20, 2020, 5, false,
         {{"?PON:NrProtokolu", ""}, {"?PON:NieKsiegowac", ""}, {"?VAT7:Liczba_58", ""}, {"?VAT7:Tekst_100", ""}}},
        {&vat7::v19, 2019, 5, true,
         {{"?PON:NrProtokolu", "Numer protokołu"},
          {"?PON:NieKsiegowac", "Czy zablokować możliwość księgowania dokumentu"},
          {"?VAT7:Liczba_58", "liczba"},
          {"?VAT7:Liczba_66", "liczba"},
          {"?VAT7:Liczba_140", "liczba"},
          {"?VAT7:Tekst_100", "tekst pozycji"},
          {"?VAT7:Tekst_104", "tekst pozycji"},
          {"?VAT7:Tekst_135", "tekst pozycji"},
          {"?VAT7:Tekst_102", ""},
          {"?VAT7:Tekst_1", ""}}},
        {&vat7::v16, 2016, 3, true, {{"?PON:NrProtokolu", ""}, {"?VAT7:Liczba_58", ""}}},
        {&vat7::v15, 2015, 11, true,
         {{"?PON:NrProtokolu", "Numer protokołu"},
          {"?VAT7:Liczba_58", "liczba"},
          {"?VAT7:Liczba_116", "liczba"},
          {"?VAT7:Liczba_99", "liczba"},
          {"?VAT7:Liczba_29", ""},
          {"?VAT7:Liczba_47", ""},
          {"?VAT7:Liczba_52", ""},
          {"?VAT7:Liczba_150", ""},
          {"?VAT7:Tekst_100", ""},
          {"?BRW13::TotalWorking", "Włącz/Wyłącz sumowanie"},
          {"?bWZDSuma", "Włącz/Wyłącz sumowanie"},
          {"?PopupCheck", "Rozwija menu dostępnych opcji"},
          {"?CheckImage", "Rozwija menu dostępnych opcji"},
          {"?UpButtonDaneBinarne", "Przesuń o jedną pozycję w górę"},
          {"?DownButtonDaneBinarne", "Przesuń o jedną pozycję w dół"}}},
        {&vat7::v14, 2014, 9, true,
         {{"?PON:NrProtokolu", "Numer protokołu"},
          {"?VAT7:Liczba_58", "liczba"},
          {"?VAT7:Liczba_99", "liczba"},
          {"?VAT7:Liczba_196", "liczba"},
          {"?VAT7:Liczba_29", ""},
          {"?VAT7:Liczba_117", ""},
          {"?VAT7:Liczba_48", ""},
          {"?VAT7:Liczba_150", ""},
          {"?VAT7:Tekst_100", "tekst pozycji"},
          {"?VAT7:Tekst_101", "tekst pozycji"},
          {"?VAT7:Tekst_135", "tekst pozycji"},
          {"?VAT7:Tekst_102", ""},
          {"?BrowseQueue", "Przegląd danych"},
          {"?List", "Przegląd danych"},
          {"?bqWierzyciel", "Przegląd danych"},
          {"?ImageBrowseQueue", "Przegląd załączników"},
          {"?VatZZ:WnioskowanaKwotaZw", "liczba"},
          {"?VatZT:KwotaZwrotu25dni", "liczba"},
          {"?btnWZDGenerujKorVat", "Generuj korektę VAT"},
          {"?BRW13::TotalWorking", "Włącz/Wyłącz sumowanie"},
          {"?bWZDSuma", "Włącz/Wyłącz sumowanie"}}},
    };
    for (const auto& c : przypadki) {
        const Long id = zapisanaWersji(*c.v, c.rok, c.miesiac);
        const std::string nazwa(c.v->id.procedureName);
        otworzWersje(*c.v, id, [&](host::test::UiScript& s) {
            s.check([&](Window& w) {
                const char* pola[] = {"?PON:Rok", "?PON:Miesiac", "?PON:Numer", "?PON:Szacunkowy", "?PON:StrukturaSprzedazy",
                                      "?PON:Dziennik"};
                for (std::size_t i = 0; i < std::size(pola); ++i)
                    EXPECT_EQ(w.tip(pola[i]), c.wNaglowku ? naglowek[i] : "") << nazwa << " " << pola[i];
                EXPECT_EQ(w.text("?MailPopupCheck"), c.wNaglowku ? "Wybierz wydruk" : "") << nazwa;
                for (auto& [pole, podpowiedz] : c.pola) EXPECT_EQ(w.tip(pole), podpowiedz) << nazwa << " " << pole;
            });
            s.close();
        });
    }
}

}  // namespace
