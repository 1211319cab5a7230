// The header of the quarterly windows as the user reads it: each field of the taxpayer's head named
// by its row's text after the box's number (the tax number, the quarter and year, the office, the
// company's or the person's names, the address and the signing person at each form's ordinals), as
// each window shows it on a stored declaration.
#include <string>
#include <utility>
#include <vector>

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7k_5.h"
#include "forms/vat7/versions/vat7k_7.h"
#include "forms/vat7/window/form_test.h"

namespace {

using namespace vat7::test;
using host::ui::Window;

class EtykietyNaglowka : public FormTest {};

TEST_F(EtykietyNaglowka, TheQuarterlyHeaderFieldsShowTheirRowsTexts) {
    const std::vector<std::pair<const char*, const char*>> wspolne = {
        {"?VAT7:Tekst_1", "1. Numer identyfikacyjny"},
        {"?VAT7:Tekst_4", "4. Kwartał"},
        {"?VAT7:Tekst_109", "5. Rok"},
        {"?VAT7:Tekst_5", "6. Urząd skarbowy, do którego adresowana jest deklaracja"},
        {"?VAT7:Tekst_7", "9. Nazwa pełna"},
        {"?VAT7:Tekst_9", "REGON"},
        {"?VAT7:Tekst_157", "9. Nazwisko"},
        {"?VAT7:Tekst_158", "Imię"},
        {"?VAT7:Tekst_159", "Data urodzenia"},
        {"?VAT7:Tekst_160", "PESEL"},
    };
    struct Przypadek {
        const vat7::FormVersion* v;
        Short rok;
        std::vector<std::pair<const char*, const char*>> wlasne;
    };
    const Przypadek przypadki[] = {
        {&vat7k::v5,
         2019,
         {{"?VAT7:Tekst_15", "10. Kraj"},
          {"?VAT7:Tekst_16", "11. Województwo"},
          {"?VAT7:Tekst_100", "73. Imię"},
          {"?VAT7:Tekst_101", "74. Nazwisko"},
          {"?VAT7:Tekst_135", "76. Telefon kontaktowy"},
          {"?VAT7:Tekst_102", "77. Data wypełnienia formularza"},
          {"?VAT7:Tekst_155", "Kod Urzędu:"}}},
        {&vat7k::v7,
         2019,
         {{"?VAT7:Tekst_15", "10. Kraj"},
          {"?VAT7:Tekst_100", "75. Imię"},
          {"?VAT7:Tekst_102", "79. Data wypełnienia formularza"}}},
        {&vat7::kVat7D_4,
         2014,
         {{"?VAT7:Tekst_15", "10. Kraj"},
          {"?VAT7:Tekst_16", "11. Województwo"},
          {"?VAT7:Tekst_100", "82. Imię"},
          {"?VAT7:Tekst_101", "83. Nazwisko"},
          {"?VAT7:Tekst_135", "85. Telefon kontaktowy"},
          {"?VAT7:Tekst_102", "86. Data wypełnienia formularza"}}},
        {&vat7::kVat7D_8, 2016, {}},
    };
    for (const auto& c : przypadki) {
        const Long id = zapisanaWersji(*c.v, c.rok, 2);
        const std::string nazwa(c.v->id.procedureName);
        otworzWersje(*c.v, id, [&](host::test::UiScript& s) {
            s.check([&](Window& w) {
                for (auto& [p, t] : wspolne) EXPECT_EQ(w.promptOf(p, false), t) << nazwa << " " << p;
                for (auto& [p, t] : c.wlasne) EXPECT_EQ(w.promptOf(p, false), t) << nazwa << " " << p;
            });
            s.close();
        });
    }
}

}  // namespace
