// The tool-tips of the older quarterly windows where the user points at a box: "liczba" on the
// amount boxes but those the window leaves without (the carried surplus, the stock-taking input tax,
// the purchases and the first refund term on VAT-7K (7); the advances of VAT-7D (4)), "tekst pozycji"
// on the contact texts, and the header's tips; each window as it opens a stored declaration.
#include <string>
#include <utility>
#include <vector>

#include "forms/vat7/versions/podpowiedzi_test.h"
#include "forms/vat7/versions/vat7k_7.h"
#include "forms/vat7/window/form_test.h"

namespace vat7 {
extern const FormVersion kVat7D_4;  // vat7d_4.cpp
}

namespace {

using namespace vat7::test;
using host::ui::Window;

class PodpowiedziKwartalne : public FormTest {};

TEST_F(PodpowiedziKwartalne, BoxAndHeaderTipsOfTheOlderQuarterlyWindows) {
    // The fields of page 1 and of section D up to box 55 and E up to box 58 are the same on both.
    const std::vector<int> wspolneZLiczba = {58,  144, 191, 61,  145, 111, 112, 63,  64,  65,  66,  123, 59, 125,
                                             126, 148, 149, 127, 128, 192, 193, 138, 139, 116, 129, 146, 70, 132,
                                             133, 73,  93,  118, 94,  96,  97,  98,  147, 140, 99};
    struct Przypadek {
        const vat7::FormVersion* v;
        Short rok, kwartal;
        std::vector<int> liczba;  // further amount boxes with the tip
        std::vector<int> bez;     // amount boxes without it
        std::vector<std::pair<const char*, const char*>> pola;
        std::vector<std::pair<const char*, const char*>> napisy;  // captions, spaces included
    };
    const Przypadek przypadki[] = {
        {&vat7k::v7, 2014, 2, {}, {29, 117, 47, 48, 51, 52, 150}, {},
         {{"?Tab1", " Strona &1"}, {"?Tab2", " Strona &2"}, {"?VatZZTab", " VAT-ZZ "}, {"?btnWZDGenerujKorVat", "VAT"}}},
        {&vat7::kVat7D_4,
         2014,
         2,
         {171, 172, 173, 174, 175, 150},
         {29, 117, 47, 48, 51, 52, 165, 166, 167, 168, 169, 170, 176, 177, 178},
         {{"?NadZP:KwotaNadplat", "liczba"}},
         {{"?Tab1", "Strona &1 "}, {"?Tab2", " Strona &2 "}, {"?Tab3", " Strona &3 "}, {"?VatZZTab", " VAT-ZZ"},
          {"?btnWZDGenerujKorVat", "VAT"}}},
    };
    const std::pair<const char*, const char*> teksty[] = {
        {"?VAT7:Tekst_100", "tekst pozycji"},
        {"?VAT7:Tekst_101", "tekst pozycji"},
        {"?VAT7:Tekst_135", "tekst pozycji"},
        {"?VAT7:Tekst_102", ""},
        {"?VAT7:Tekst_1", ""},
        {"?BRW7::TotalWorking", "Włącz/Wyłącz sumowanie"},
        {"?bWZDSuma", "Włącz/Wyłącz sumowanie"},
        {"?btnWZDKorNaDzien", "Wybierz datę"},
        {"?btnWZDGenerujKorVat", "Generuj korektę VAT"},
        {"?BrowseQueue", "Przegląd danych"},
        {"?List", "Przegląd danych"},
        {"?bqWierzyciel", "Przegląd danych"},
        // Only the journal's drop list names the journal: the posting button has no tip.
        {"?KsiegujButton", ""},
    };
    for (const auto& c : przypadki) {
        const Long id = zapisanaWersji(*c.v, c.rok, c.kwartal);
        const std::string nazwa(c.v->id.procedureName);
        otworzWersje(*c.v, id, [&](host::test::UiScript& s) {
            s.check([&](Window& w) {
                auto pole = [](int n) { return "?VAT7:Liczba_" + std::to_string(n); };
                for (int n : wspolneZLiczba) EXPECT_EQ(w.tip(pole(n)), "liczba") << nazwa << " " << pole(n);
                for (int n : c.liczba) EXPECT_EQ(w.tip(pole(n)), "liczba") << nazwa << " " << pole(n);
                for (int n : c.bez) EXPECT_EQ(w.tip(pole(n)), "") << nazwa << " " << pole(n);
                for (auto& [p, t] : PodpowiedziPolNaglowka) EXPECT_EQ(w.tip(p), t) << nazwa << " " << p;
                for (auto& [p, t] : teksty) EXPECT_EQ(w.tip(p), t) << nazwa << " " << p;
                // The print and mail buttons and the mail's arrow say what they do.
                EXPECT_EQ(w.text("?PrintButton"), "Wydruk") << nazwa;
                EXPECT_EQ(w.text("?MailButton"), "Wysłanie wydruku pocztą") << nazwa;
                EXPECT_EQ(w.text("?MailPopupCheck"), "Wybierz wydruk") << nazwa;
                for (auto& [p, t] : c.pola) EXPECT_EQ(w.tip(p), t) << nazwa << " " << p;
                for (auto& [p, t] : c.napisy) EXPECT_EQ(w.text(p), t) << nazwa << " " << p;
                // The year spin takes 2004 to 2100.
                EXPECT_EQ(w.range("?PON:Rok"), std::make_pair(Decimal(2004), Decimal(2100))) << nazwa;
            });
            s.close();
        });
    }
}

}  // namespace
