// VAT-7D (5) on the family form shell: its window hands the extensions the attachment arrows with
// the numbers they were made with, after the 422 controls of its list (kontrolki/VAT_7D_5.txt); its
// tabs and tool-tips are the form's, and VAT-7D (4), built on it, keeps its own.
#include <utility>
#include <vector>

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form_test.h"

namespace {

using namespace vat7::test;
using host::ui::Window;

class Vat7D5 : public FormTest {};

TEST_F(Vat7D5, AttachmentArrowsRegisteredWithTheirNumbers) {
    const vat7::FormVersion* v = vat7::findVersion(7712, 5);
    ASSERT_NE(v, nullptr);
    wersja = v;
    const Long id = zapisanaWersji(*v, 2013, 2);
    Long dol = 0, gora = 0;
    const Rejestr kolejka = rejestrKontrolek(id, "VAT_7D_5", [&](Window& w) {
        dol = w.id("?DownButtonDaneBinarne");
        gora = w.id("?UpButtonDaneBinarne");
    });
    ASSERT_EQ(kolejka.size(), 424u);
    EXPECT_EQ(kolejka[421], (std::pair<std::string, Long>{"?Przeslona:3", 423}));
    EXPECT_GT(dol, 423);
    EXPECT_GT(gora, 423);
    EXPECT_EQ(kolejka[422], (std::pair<std::string, Long>{"DownButtonDaneBinarneFEQ:18", dol}));
    EXPECT_EQ(kolejka[423], (std::pair<std::string, Long>{"UpButtonDaneBinarneFEQ:18", gora}));
}

// The tabs keep their blanks as the form writes them, the pages their title and section headings
// and the annexes' pages their rows (which the terminal does not print: they stand with no box); the
// carried surplus (page 1) and the purchases of section D.2 have no tip where section E's amounts,
// the annex amounts and the NAD-ZP overpayment say "liczba", and the lists are "Przegląd danych".
// VAT-7D (4) has the general tab without the leading blank, and the same headings and tips. Each
// window as it opens a stored declaration of its version.
TEST_F(Vat7D5, TabsAndTipsAsTheFormWritesThem) {
    using Oczekiwane = std::vector<std::pair<const char*, const char*>>;
    const Oczekiwane wspolne = {{"?Tab1", "Strona &1 "},
                                {"?Tab2", " Strona &2 "},
                                {"?VatZZTab", " VAT-ZZ"},
                                {"?btnWZDGenerujKorVat", "VAT"},
                                {"?String3", "DEKLARACJA DLA PODATKU OD TOWARÓW I USŁUG"},
                                {"?Prompt3", "&A. MIEJSCE SKŁADANIA DEKLARACJI"},
                                {"?Prompt4", "&B. DANE IDENTYFIKACYJNE PODATNIKA"},
                                {"?Prompt51a", "&C. ROZLICZENIE PODATKU NALEŻNEGO"},
                                {"?Prompt58a", "D.2. NABYCIE TOWARÓW I USŁUG ORAZ PODATEK NALICZONY Z"},
                                {"?Prompt70a", "&E. USTALENIE WYSOKOŚCI ZOBOWIĄZANIA PODATKOWEGO LUB"},
                                {"?Prompt70b", "KWOTY ZWROTU (w zł)"},
                                {"?PromptF", "&G. INFORMACJA O ZAŁĄCZNIKACH"},
                                {"?Prompt88a", "&H. OŚWIADCZENIE PODATNIKA LUB OSOBY"},
                                {"?OrdZUTabPrompt1", "B. Uzasadnienie przyczyn złożenia korekty"},
                                {"?VatZZTabPrompt2", "8. Powód zwrotu: "},
                                {"?VatZTTabPrompt2", "10. Kwota do zwrotu w terminie 25 dni: "}};
    const Oczekiwane podpowiedzi = {{"?VAT7:Liczba_29", ""},         {"?VAT7:Liczba_117", ""},
                                    {"?VAT7:Liczba_47", ""},         {"?VAT7:Liczba_48", ""},
                                    {"?VAT7:Liczba_51", ""},         {"?VAT7:Liczba_52", ""},
                                    {"?VAT7:Liczba_94", "liczba"},   {"?VAT7:Liczba_150", "liczba"},
                                    {"?VAT7:Liczba_99", "liczba"},   {"?NadZP:KwotaNadplat", "liczba"},
                                    {"?BrowseQueue", "Przegląd danych"}, {"?List", "Przegląd danych"},
                                    {"?bqWierzyciel", "Przegląd danych"},
                                    {"?btnWZDGenerujKorVat", "Generuj korektę VAT"},
                                    {"?VatZZ:WnioskowanaKwotaZw", "liczba"}, {"?VatZT:KwotaZwrotu25dni", "liczba"}};
    struct Przypadek {
        Short wersja;
        const char* ogolne;
    };
    for (const Przypadek c : {Przypadek{5, " &Ogólne"}, Przypadek{4, "&Ogólne"}}) {
        const vat7::FormVersion* v = vat7::findVersion(7712, c.wersja);
        ASSERT_NE(v, nullptr);
        SCOPED_TRACE(v->id.exportName);
        wersja = v;
        const Long id = zapisanaWersji(*v, 2013, 2);
        otworzWersje(*v, id, [&](host::test::UiScript& s) {
            s.check([&](Window& w) {
                EXPECT_EQ(w.text("?OgolneTab"), c.ogolne);
                for (auto& [k, t] : wspolne) EXPECT_EQ(w.text(k), t) << k;
                for (auto& [k, t] : podpowiedzi) EXPECT_EQ(w.tip(k), t) << k;
            });
            s.close();
        });
    }
}

// The NAD-ZP overpayment is an amount with the tip "liczba" from VAT-7D (6) down (VAT-7D (8) and (7)
// give it none); each window as it opens a stored declaration of its version.
TEST_F(Vat7D5, OverpaymentTipFromVersion6Down) {
    for (const auto& [numer, podpowiedz] : {std::pair<Short, const char*>{8, ""}, {7, ""}, {6, "liczba"}, {5, "liczba"},
                                            {4, "liczba"}, {3, "liczba"}}) {
        const vat7::FormVersion* v = vat7::findVersion(7712, numer);
        ASSERT_NE(v, nullptr);
        SCOPED_TRACE(v->id.exportName);
        wersja = v;
        const Long id = zapisanaWersji(*v, 2013, 2);
        otworzWersje(*v, id, [&](host::test::UiScript& s) {
            s.check([&](Window& w) { EXPECT_EQ(w.tip("?NadZP:KwotaNadplat"), podpowiedz); });
            s.close();
        });
    }
}

}  // namespace
