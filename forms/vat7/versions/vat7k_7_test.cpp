// VAT-7K (7): its record against VAT-7K (8). Its window, the directory, the dispatchers and the
// XML writer are tested with VAT-7 (13), the other record on generation G13 (vat7_13_test.cpp).
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "forms/vat7/gen/g13.h"
#include "forms/vat7/versions/record_identity_test.h"
#include "forms/vat7/versions/vat7k_7.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/window_data.h"

namespace {

using vat7k::v7;

// Every slot in which the record differs from VAT-7K (8).
TEST(Vat7K7Record, RecordAgainstVersion8) {
    const vat7::FormVersion* v = vat7::findVersion(7696, 7);
    ASSERT_EQ(v, &v7);
    vat7::test::sprawdzTozsamosc(*v, {"VAT_7K_7", "Deklaracja VAT-7K (7)", 8663, 7696, 15, 7, 7, 0,
                                      {"VAT_7K_7_1", "VAT_7K_7_2", "VAT_7K_7_3"}, {42, 75, 44, 43}});
    EXPECT_EQ(v->generation, &vat7::G13);
    const auto& p = v->policies;
    EXPECT_EQ(p.periodChangeRatio, vat7::PeriodChangeRatio::YearChange);
    EXPECT_TRUE(p.taxedSalesFlagCountsItem124);
    EXPECT_EQ(p.drillRefusal, vat7::DrillRefusal::MarkerAndBit100);
    EXPECT_TRUE(v->features.addressSection);
    EXPECT_EQ(v->features.ksiegujDeklFlags, (std::array<Byte, 3>{0, 1, 0}));
    EXPECT_EQ(v->kindData.zdRegisterYear, vat7::ZdRegisterYear::Zero);
    // The rest is VAT-7K (8)'s.
    const auto& q = vat7k::v8.policies;
    EXPECT_EQ(std::make_tuple(p.rounding, p.boxes25and26, p.ratio, p.predecessor, p.surplus, p.refund, p.postingGate,
                              p.backToBuffer, p.validity),
              std::make_tuple(q.rounding, q.boxes25and26, q.ratio, q.predecessor, q.surplus, q.refund, q.postingGate,
                              q.backToBuffer, q.validity));
    // The status list offers an approved declaration the cancellation whatever its VAT-ZD corrections
    // (VAT-7K (8): not while they exist).
    EXPECT_EQ(std::make_tuple(p.statusList, q.statusList, p.postingGate, p.backToBuffer),
              std::make_tuple(vat7::StatusList::TnoZD, vat7::StatusList::T20, vat7::PostingGate::Scheme,
                              vat7::BackToBuffer::DeleteThenReset));
    const auto& f = v->features;
    const auto& g = vat7k::v8.features;
    EXPECT_EQ(std::make_tuple(f.payments, f.afw, f.drill, f.files, f.advances, f.differences, f.nieKsieguj, f.nadZp, f.ordZu,
                              f.vatZd, f.zzZt, f.receipt, f.eSending, f.zdSavedBeforeGenerating),
              std::make_tuple(g.payments, g.afw, g.drill, g.files, g.advances, g.differences, g.nieKsieguj, g.nadZp, g.ordZu,
                              g.vatZd, g.zzZt, g.receipt, g.eSending, g.zdSavedBeforeGenerating));
    const auto& k = v->kindData;
    const auto& l = vat7k::v8.kindData;
    EXPECT_EQ(std::make_tuple(k.shortName, k.zdStatusWidth, k.messageContext, k.prePostingList, k.printZdVariable,
                              k.printZdVariableFlag, k.annexTakesMainStamp, k.compensationAlwaysListed, k.translatedTexts),
              std::make_tuple(l.shortName, l.zdStatusWidth, l.messageContext, l.prePostingList, l.printZdVariable,
                              l.printZdVariableFlag, l.annexTakesMainStamp, l.compensationAlwaysListed, l.translatedTexts));
    // A full settlement passes 0, 0, 1 (VAT-7K (8): 0, 1, 0); the VAT-ZD log keeps the form's own title.
    EXPECT_EQ(k.settlementFlags, (std::array<Long, 3>{0, 0, 1}));
    EXPECT_EQ(l.settlementFlags, (std::array<Long, 3>{0, 1, 0}));
    EXPECT_EQ(k.zdLogTitle, "Generacja pozycji VAT-ZD;");
    EXPECT_EQ(std::make_tuple(k.shortName, k.zdStatusWidth, k.messageContext, k.prePostingList, k.printZdVariable,
                              k.printZdVariableFlag, k.compensationAlwaysListed),
              std::make_tuple(std::string_view("VAT-7K"), Short(20), std::string_view("VAT_7K_3"), std::string_view("BRW7"),
                              std::string_view("VatZDGIDNumer"), Byte(1), true));
    EXPECT_TRUE(vat7::engineSupports(*v));
}

// The title, the section headings and the annex pages' headings stand alone on their pages, paired
// with no box, so the terminal does not print them: each stands on its control of the window.
TEST(Vat7K7Record, HeadingsTheTerminalDoesNotShow) {
    std::map<std::string, std::string> teksty;
    for (const auto& c : vat7::controlsOf(*v7.window)) teksty[c.label] = c.text;
    const std::pair<const char*, const char*> naglowki[] = {
        {"?String3", "DEKLARACJA DLA PODATKU OD TOWARÓW I USŁUG"},
        {"?String5", "za"},
        {"?Prompt3", "&A. MIEJSCE SKŁADANIA DEKLARACJI"},
        {"?Prompt4", "&B. DANE IDENTYFIKACYJNE, ADRES SIEDZIBY/ZAMIESZKANIA PODATNIKA"},
        {"?Prompt51a", "&C. ROZLICZENIE PODATKU NALEŻNEGO"},
        {"?Prompt200a", "Kwot podatku naliczonego wynikającego ze spisu z natury, o którym mowa"},
        {"?PromptF:2", "&F. INFORMACJE DODATKOWE"},
        {"?PromptF", "&G. INFORMACJA O ZAŁĄCZNIKACH"},
        {"?Prompt76:2", "Do niniejszej deklaracji dołączono"},
        {"?Prompt88a", "&H. OŚWIADCZENIE PODATNIKA LUB OSOBY"},
        {"?Prompt88b", "REPREZENTUJĄCEJ PODATNIKA"},
        {"?IdKsiegowePrompt", "Id. księgowy:"},
        {"?OrdZUTabPrompt1", "B. Uzasadnienie przyczyn złożenia korekty"},
        {"?OrdZUTabPrompt2", "13. Treść uzasadnienia"},
        {"?VatZZTabPrompt1", "B. Treść wniosku"},
        {"?VatZZTabPrompt2", "8. Powód zwrotu: "},
        {"?VatZTTabPrompt1", "B. Treść wniosku"},
        {"?VatZTTabPrompt2", "10. Kwota do zwrotu w terminie 25 dni: "},
    };
    for (auto [kontrolka, tekst] : naglowki) {
        ASSERT_EQ(teksty.count(kontrolka), 1u) << kontrolka;
        EXPECT_EQ(teksty[kontrolka], tekst) << kontrolka;
    }
}

}  // namespace
