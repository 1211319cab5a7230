// VAT-7 (14) on the family form shell: what its record changes against VAT-7 (15), the
// computation of generation G14 (buyer-taxed supplies from keys 154 and 157 rounded per key, no
// boxes 80-83) at rule level 0 with whole units from December 2005, the catalogue as stored, and
// its window (the control registry, the typed box 38 and the captions of the G14 numbering).
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/versions/vat7_14.h"
#include "forms/vat7/versions/record_identity_test.h"
#include "forms/vat7/versions/rejestr_okna_test.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"

namespace {

using namespace vat7::test;
using host::db::buf;
using host::ui::Window;
using vat7::Step;

class Vat7_14Test : public FormTest {
protected:
    std::vector<LiniaRejestru> linie;
    std::vector<Byte> poziomy;  // the rule level of every call of the computation service
    std::unique_ptr<host::ExportOverride<ObliczVat7Sig>> oblicz;

    void SetUp() override {
        wersja = &vat7::v14;
        rok = 2014;
        miesiac = 9;
        FormTest::SetUp();
        oblicz = obliczZLinii(linie, [this](Short, Byte, Byte, Byte poziom) {
            poziomy.push_back(poziom);
            return Short(0);
        });
    }
    void TearDown() override {
        oblicz.reset();
        FormTest::TearDown();
    }
};

// The record is VAT-7 (15) with its identity, lists, generation, window, rule level 0, a taxed-sales
// flag without item 124 and the VAT-ZD positions generated with no save first; the rest is taken
// over (its directory and XML writer: katalog_wersji_test.cpp).
TEST(Vat7_14, RecordAgainstVersion15) {
    ASSERT_EQ(vat7::findVersion(2768, 15), &vat7::v14);
    const auto& id = vat7::v14.id;
    vat7::test::sprawdzTozsamosc(vat7::v14, {"VAT_7_14", "Deklaracja VAT-7 (14)", 8665, 2768, 1, 15, 14, 0,
                                             {"VAT_7_14_1", "VAT_7_14_2", "VAT_7_14_3"}, {91, 80, 92, 46}});
    EXPECT_EQ(vat7::v14.generation, &vat7::G14);
    const auto& p = vat7::v14.policies;
    const auto& q = vat7::v15.policies;
    EXPECT_FALSE(p.taxedSalesFlagCountsItem124);
    EXPECT_TRUE(q.taxedSalesFlagCountsItem124);
    EXPECT_EQ(std::make_tuple(p.rounding, p.boxes25and26, p.ratio, p.predecessor, p.surplus, p.refund, p.statusList,
                              p.postingGate, p.backToBuffer, p.drillRefusal, p.validity),
              std::make_tuple(vat7::RoundingPolicy::W, vat7::OutsideWholeMode::KeepCents,
                              vat7::RatioRule::PreviousYearIndicator, vat7::PredecessorRule::Monthly, vat7::SurplusRule::Zwn,
                              vat7::RefundRule::R3, vat7::StatusList::T20, vat7::PostingGate::Scheme,
                              vat7::BackToBuffer::ResetThenDelete, vat7::DrillRefusal::None, vat7::Validity::None));
    const auto& f = vat7::v14.features;
    EXPECT_FALSE(f.afw || f.nieKsieguj || f.advances || f.nadZp || f.differences || f.addressSection);
    EXPECT_TRUE(f.payments && f.drill && f.files && f.ordZu && f.eSending);
    EXPECT_EQ(f.vatZd, vat7::VatZdMode::Generated);
    EXPECT_EQ(f.zdSavedBeforeGenerating, vat7::ZdSaveBeforeGenerating::AnnexOnly);
    EXPECT_EQ(f.zzZt, vat7::ZzZtMode::Written);
    EXPECT_EQ(f.receipt, vat7::ReceiptMode::GroupAndApproval);
    EXPECT_EQ(f.ksiegujDeklFlags, (std::array<Byte, 3>{0, 0, 0}));
    const auto& k = vat7::v14.kindData;
    EXPECT_EQ(std::make_tuple(id.ordZuVersion, id.vatZdVersion, k.vatZzVersion, k.vatZtVersion, id.eSendingBase),
              std::make_tuple(Short(2), Short(1), Short(5), Short(5), Short(161)));
    EXPECT_EQ(std::make_tuple(k.shortName, k.zdStatusWidth, k.messageContext, k.prePostingList, k.printZdVariable,
                              k.printZdVariableFlag, k.annexTakesMainStamp, k.zdCountWhateverTheRegister),
              std::make_tuple(std::string_view("VAT-7"), Short(15), std::string_view("VAT_7_8"), std::string_view("BRW13"),
                              std::string_view("VATZDGIDNumer"), Byte(0), true, false));
    EXPECT_TRUE(vat7::engineSupports(vat7::v14));
}

// The register's sums into the boxes of G14, at rule level 0. The supplies where the buyer is the
// taxpayer (boxes 31 and 32) are keys (154, 2, 0) and 157, each rounded by itself; the 3 % tax of
// key (154, 1, 3) goes to box 16 and into item 211; kind 161 reaches no box, the net of key
// (154, 0, 0) box 10. From December 2005 the boxes are whole units, before they are cut, and
// boxes 25 and 26 then keep their cents.
TEST_F(Vat7_14Test, ComputationOfGeneration14) {
    struct Przypadek {
        const char* opis;
        Short rok, miesiac;
        std::vector<LiniaRejestru> linie;
        std::map<Short, const char*> pola;
        const char* pozycja211;
    };
    const std::vector<LiniaRejestru> import23 = {{150, 0, 0, "100.55", "23.13"}, {0, 1, 23, "1234.50", "283.94"}};
    const Przypadek przypadki[] = {
        {"nabywca, każdy klucz osobno", 2014, 9, {{154, 2, 0, "100.50", "10.50"}, {157, 0, 0, "200.50", "10.50"}},
         {{138, "302"}, {139, "22"}, {146, "302"}, {70, "22"}}, nullptr},
        {"stawka 3 %", 2014, 9, {{154, 1, 3, "1000", "30"}}, {{111, "1000"}, {112, "30"}, {70, "30"}}, "30.00"},
        {"rodzaj 161 i klucz 154 bez podatku", 2014, 9,
         {{0, 0, 0, "5000", "0"}, {154, 0, 0, "100", "0"}, {161, 0, 0, "777", "0"}},
         {{58, "5100"}, {144, "0"}, {146, "5100"}}, "0.00"},
        {"grudzień 2005: całe złote", 2005, 12, import23, {{148, "101"}, {149, "23"}, {65, "1235"}, {66, "284"}}, nullptr},
        {"listopad 2005: obcinanie, pola 25 i 26 z groszami", 2005, 11, import23,
         {{148, "100.55"}, {149, "23.13"}, {65, "1234"}, {66, "283"}}, nullptr},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        linie = c.linie;
        rok = c.rok;
        miesiac = c.miesiac;
        poziomy.clear();
        f = std::make_unique<vat7::FormData>(vat7::v14, rok, miesiac);
        nowa();
        buf<PodNag>().Szacunkowy = 1;
        buf<PodNag>().StrukturaSprzedazy = Decimal(100);
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        for (auto [item, kwota] : c.pola) EXPECT_EQ(f->Liczba[std::size_t(item)], Decimal::of(kwota)) << "pole " << item;
        if (c.pozycja211) {
            EXPECT_EQ(f->dodatkowa(211), Decimal::of(c.pozycja211));
        }
        EXPECT_EQ(poziomy, std::vector<Byte>{0});
    }
}

// The window answers VAT-7 (15)'s events but for the help (opened with "1", "0" instead of "0", "1")
// and, for box 38, a recalculation on an accepted value and on a new selection; a typed box 38 enters the input tax (box 45) at once.
TEST_F(Vat7_14Test, TypedBox38Recalculates) {
    EXPECT_EQ(rozneWierszeDyspozycji(*vat7::v15.window, *vat7::v14.window),
              (std::set<std::string>{wierszDyspozycji("?HelpButton", vat7::zdarzenie::Akceptacja),
                                     wierszDyspozycji("?VAT7:Liczba_117", vat7::zdarzenie::Akceptacja),
                                     wierszDyspozycji("?VAT7:Liczba_117", vat7::zdarzenie::NowyWybor)}));
    const Long id = zapisanaWersji(vat7::v14, 2014, 9);
    otworzWersje(vat7::v14, id, [&](host::test::UiScript& s) {
        s.select("?CurrentTab", 2)
            .type("?VAT7:Liczba_117", "123")
            .check([](Window& w) { EXPECT_EQ(w.text("?VAT7:Liczba_73"), "123.00"); })
            .press("?Cli_Anuluj");
        host::svc::pushAnswer(host::ButtonNo, 1213);
    });
    host::svc::scriptedAnswers().clear();
}

// Box 49 (the cash registers refunded, item 96; box 59 on VAT-7K (7)) closes with its value kept
// while the output tax exceeds the input tax. On VAT-7 (15), VAT-7K (8) and VAT-7K (7) the
// recalculation that a typed carried surplus (item 29) turns round opens it again in "Bufor"; on
// VAT-7 (14) that recalculation leaves it closed and the next availability pass (here box 60's
// option) opens it. The refund and its terms follow the surplus on all of them: closed at the
// opening of a declaration without one, open once the recalculation finds one.
TEST_F(Vat7_14Test, Box49ClosedByTheTaxDueOpensAgain) {
    // Each case: the version, whether its recalculation opens the box, the page of box 47/38 (item 29).
    const std::tuple<const vat7::FormVersion*, bool, Long> przypadki[] = {
        {&vat7::v15, true, 2}, {&vat7::v14, false, 2}, {&vat7k::v8, true, 2}, {&vat7k::v7, true, 3}};
    for (const auto& [v, przeliczenieOtwiera, strona29] : przypadki) {
        SCOPED_TRACE(v->id.exportName);
        const Long id = zapisanaWersji(*v, 2014, v->period == vat7::PeriodKind::Monthly ? 9 : 3, [](vat7::FormData& d) {
            d.Liczba[112] = Decimal(1000);
            d.Liczba[96] = Decimal(50);
        });
        otworzWersje(*v, id, [&](host::test::UiScript& s) {
            s.check([](Window& w) {
                 EXPECT_FALSE(w.enabled("?VAT7:Liczba_96"));
                 EXPECT_EQ(w.text("?VAT7:Liczba_96"), "50.00");
                 EXPECT_EQ(w.text("?VAT7:Liczba_97"), "0.00");
                 for (auto c : {"?VAT7:Liczba_150", "?VAT7:Liczba_147", "?VAT7:Liczba_140"}) EXPECT_FALSE(w.enabled(c)) << c;
             })
                .select("?CurrentTab", strona29)
                .type("?VAT7:Liczba_29", "2000")
                .check([&](Window& w) {
                    EXPECT_EQ(w.enabled("?VAT7:Liczba_96"), przeliczenieOtwiera);
                    EXPECT_EQ(w.text("?VAT7:Liczba_97"), "1050.00");
                    for (auto c : {"?VAT7:Liczba_150", "?VAT7:Liczba_147", "?VAT7:Liczba_140"}) EXPECT_TRUE(w.enabled(c)) << c;
                })
                .select("?CurrentTab", 3)
                .select("?VAT7:Liczba_194", 2)
                .check([](Window& w) { EXPECT_TRUE(w.enabled("?VAT7:Liczba_96")); })
                .press("?Cli_Anuluj");
            host::svc::pushAnswer(host::ButtonNo, 1213);
        });
        host::svc::scriptedAnswers().clear();
    }
}

}  // namespace

// The headings of the pages, the prompts of the annex tabs and the VAT-ZD correction button carry
// the form's texts; the terminal prints none of the stacked ones, so the window's definition is
// read here.
TEST(Vat7_14, HeadingsOfThePagesAndTheAnnexTabs) {
    std::map<std::string, std::string> teksty;
    for (const auto& c : vat7::controlsOf(*vat7::v14.window)) teksty[c.label] = c.text;
    const std::pair<const char*, const char*> przypadki[] = {
        {"?String3", "DEKLARACJA DLA PODATKU OD TOWARÓW I USŁUG"},
        {"?String5", "za"},
        {"?Prompt3", "&A. MIEJSCE SKŁADANIA DEKLARACJI"},
        {"?Prompt4", "&B. DANE IDENTYFIKACYJNE PODATNIKA"},
        {"?Prompt51a", "&C. ROZLICZENIE PODATKU NALEŻNEGO"},
        {"?Prompt70:2", "&D. ROZLICZENIE PODATKU NALICZONEGO"},
        {"?Prompt6", "D.1. PRZENIESIENIA"},
        {"?Prompt58a", "D.2. NABYCIE TOWARÓW I USŁUG ORAZ PODATEK NALICZONY Z"},
        {"?Prompt58b", "UWZGLĘDNIENIEM KOREKT"},
        {"?Prompt107", "D.3. PODATEK NALICZONY - DO ODLICZENIA (w zł)"},
        {"?Prompt70a", "&E. USTALENIE WYSOKOŚCI ZOBOWIĄZANIA PODATKOWEGO LUB"},
        {"?Prompt70b", "KWOTY ZWROTU (w zł)"},
        {"?PromptF:2", "&F. INFORMACJE DODATKOWE"},
        {"?PromptF", "&G. INFORMACJA O ZAŁĄCZNIKACH"},
        {"?Prompt76:2", "Do niniejszej deklaracji dołączono"},
        {"?Prompt88a", "&H. OŚWIADCZENIE PODATNIKA LUB OSOBY"},
        {"?Prompt88b", "REPREZENTUJĄCEJ PODATNIKA"},
        {"?OrdZUTabPrompt1", "B. Uzasadnienie przyczyn złożenia korekty"},
        {"?OrdZUTabPrompt2", "13. Treść uzasadnienia"},
        {"?VatZZTabPrompt1", "B. Treść wniosku"},
        {"?VatZZTabPrompt2", "8. Powód zwrotu: "},
        {"?VatZTTabPrompt1", "B. Treść wniosku"},
        {"?VatZTTabPrompt2", "10. Kwota do zwrotu w terminie 25 dni: "},
        {"?IdKsiegowePrompt", "Id. księgowy:"},
        {"?btnWZDGenerujKorVat", "VAT"},
    };
    for (const auto& [etykieta, tekst] : przypadki) EXPECT_EQ(teksty[etykieta], tekst) << etykieta;
}

namespace vat7::test {

// The window "Deklaracja VAT-7 (14)": the 356 controls from the print button to the last curtain
// in their order, numbered 2 to 357 (the tool-bar strip is not registered), then the attachment
// arrows with 0; box 38 on page 1 after box 37, and the captions of the G14 numbering.
RejestrOkna rejestrVat7_14() {
    RejestrOkna r{.rekord = &vat7::v14, .rok = 2014, .okres = 9, .pierwszy = 2, .ile = 356};
    r.kontrolki = {
        "?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck", "?GraphButton", "?GraphPopupCheck",
        "?SqlButton", "?Cli_GetPrev", "?Cli_GetNext", "?DekretWynikowy", "?HelpButton", "?VatButton", "?PobierzUPO",
        "?CurrentTab", "?OgolneTab", "?RokPrompt", "?PON:Rok", "?MiesiacPrompt", "?PON:Miesiac", "?NumerPrompt",
        "?PON:Numer", "?Prompt100", "?sStatus", "?WskaznikGroup", "?PON:Szacunkowy", "?PON:Szacunkowy:Radio1",
        "?PON:Szacunkowy:Radio2", "?nStrukturaSprzedazy", "?PON:StrukturaSprzedazy", "?PON:NrProtokolu:Prompt",
        "?PON:NrProtokolu", "?USButton", "?sUrzad", "?String32", "?VAT7:Tekst_155", "?WprowadzilPrompt",
        "?sWprowadzil", "?ZmodyfikowalPrompt", "?sZmodyfikowal", "?ZatwierdzilPrompt", "?sZatwierdzil",
        "?StatusDeklaracjiUPOPrompt", "?sStatusUPO", "?NumerRefUPOPrompt", "?RefId", "?DataWyslaniaUPOPrompt",
        "?dataWyslaniaUPO", "?DataOdebraniaUPOPrompt", "?dataOdebraniaUPO", "?Tab1", "?Prompt1", "?VAT7:Tekst_1",
        "?String3", "?String5", "?Prompt2", "?Prompt98", "?VAT7:Tekst_4", "?VAT7:Tekst_109", "?Prompt118", "?Prompt3",
        "?String6", "?VAT7:Liczba_137", "?Option5:Radio3", "?Option5:Radio4", "?VAT7:Tekst_5", "?Prompt4",
        "?VAT7:Liczba_6", "?Option1:Radio1", "?Option1:Radio2", "?String7", "?String101", "?VAT7:Tekst_157",
        "?VAT7:Tekst_158", "?VAT7:Tekst_159", "?VAT7:Tekst_160", "?VAT7:Tekst_7", "?VAT7:Tekst_9", "?String28",
        "?String30", "?String31", "?String100", "?Prompt51a", "?Prompt63a", "?Prompt63b", "?VAT7:Liczba_58",
        "?Prompt64a", "?Prompt64b", "?VAT7:Liczba_59", "?Prompt64:8", "?VAT7:Liczba_125", "?VAT7:Liczba_126",
        "?VAT7:Liczba_144", "?Prompt120", "?Prompt121", "?Prompt64:10a", "?Prompt64:10b", "?Prompt92:19",
        "?Prompt63:2a", "?Prompt63:2b", "?Prompt210", "?Prompt211", "?Prompt212", "?VAT7:Liczba_191",
        "?VAT7:Liczba_145", "?Prompt92:20", "?Prompt92:24", "?Prompt92:8", "?Prompt92:12", "?Prompt64:9",
        "?Prompt213", "?Prompt214", "?Prompt217", "?Prompt215", "?Prompt216", "?VAT7:Liczba_192", "?VAT7:Liczba_193",
        "?Prompt92:9", "?VAT7:Liczba_127", "?Prompt92:13", "?VAT7:Liczba_149", "?VAT7:Liczba_148", "?VAT7:Liczba_128",
        "?Prompt92:23", "?VAT7:Liczba_61", "?VAT7:Liczba_63", "?VAT7:Liczba_64", "?VAT7:Liczba_65", "?VAT7:Liczba_66",
        "?VAT7:Liczba_111", "?VAT7:Liczba_112", "?VAT7:Liczba_116", "?Prompt92:15", "?VAT7:Liczba_138",
        "?Prompt92:16", "?Prompt158", "?Prompt92", "?Prompt92:2", "?Prompt92:3", "?Prompt92:4", "?Prompt92:14",
        "?Prompt64:2a", "?Prompt64:2b", "?Prompt64:3a", "?Prompt64:3b", "?Prompt92:11", "?Prompt64:4a",
        "?Prompt64:4b", "?Prompt92:10", "?Prompt64:5", "?Prompt92:5", "?VAT7:Liczba_139", "?VAT7:Liczba_123",
        "?Prompt92:6", "?Prompt64:7", "?Prompt92:18", "?Prompt64:6a", "?Prompt64:6b", "?Prompt258", "?Prompt92:7",
        "?Prompt158:2a", "?Prompt158:2b", "?Prompt92:17", "?VAT7:Liczba_129", "?Prompt159", "?Prompt92:26",
        "?Prompt92:25", "?VAT7:Liczba_70", "?VAT7:Liczba_146", "?Prompt70:2", "?Prompt6", "?Prompt7", "?Prompt92:21",
        "?VAT7:Liczba_29", "?Prompt200a", "?Prompt200b", "?Prompt92:22", "?VAT7:Liczba_117", "?Tab2", "?Prompt58a",
        "?Prompt58b", "?Prompt54:3a", "?Prompt54:3b", "?Prompt30:6", "?VAT7:Liczba_47", "?Prompt30:2",
        "?VAT7:Liczba_48", "?Prompt56:3", "?VAT7:Liczba_51", "?Prompt30:4", "?VAT7:Liczba_52", "?Prompt30:8",
        "?Prompt107", "?Prompt108", "?Prompt59", "?VAT7:Liczba_132", "?Prompt124", "?Prompt125", "?VAT7:Liczba_150",
        "?Prompt109", "?Prompt60", "?VAT7:Liczba_133", "?Prompt110", "?Prompt61", "?VAT7:Liczba_73", "?Prompt70a",
        "?Prompt70b", "?Prompt72a", "?Prompt72b", "?Prompt81", "?VAT7:Liczba_93", "?Prompt201", "?Prompt202",
        "?VAT7:Liczba_118", "?Prompt73", "?Prompt82", "?VAT7:Liczba_94", "?Prompt83", "?Prompt84", "?VAT7:Liczba_96",
        "?Prompt76", "?VAT7:Liczba_97", "?Prompt78", "?Prompt86", "?VAT7:Liczba_98", "?VAT7:Liczba_147",
        "?VAT7:Liczba_140", "?Prompt86:2", "?Prompt79:3", "?Prompt79", "?Prompt87", "?VAT7:Liczba_99", "?PromptF:2",
        "?Group3", "?f567", "?f562", "?f563", "?f564", "?VAT7:Liczba_194", "?Option70:Radio1", "?Option70:Radio2",
        "?PromptF", "?Prompt76:2", "?VAT7:Liczba_121", "?Option69:Radio1", "?Option69:Radio2", "?VAT7:Liczba_134",
        "?Option69:Radio1:2", "?Option69:Radio2:2", "?VAT7:Liczba_195", "?Option71:Radio1", "?Option71:Radio2",
        "?Group196", "?VAT7:Liczba_196", "?Prompt88a", "?Prompt88b", "?Prompt89", "?VAT7:Tekst_100", "?Prompt90",
        "?VAT7:Tekst_101", "?Prompt90:2", "?VAT7:Tekst_135", "?Prompt79:2", "?Prompt91", "?Prompt87:2",
        "?VAT7:Tekst_102", "?PlatnosciTab", "?BrowseQueue", "?PopupButton", "?PopupCheck", "?Platnosc:Change",
        "?Platnosc:Delete", "?KsiegowoscTab", "?IdKsiegowePrompt", "?DZKIdentyfikator", "?List", "?SchematPrompt",
        "?sSchemat", "?DziennikPrompt", "?PON:Dziennik", "?KsiegujButton", "?BRW13::TotalWorking", "?Insert",
        "?Change", "?DeleteGroup", "?Delete", "?OrdZUTab", "?OrdZUTabPrompt1", "?OrdZUTabPrompt2",
        "?OrdZU:TrescUzasadnienia", "?VatZZTab", "?VatZZTabPrompt1", "?VatZZTabPrompt2", "?VatZZ:sPowodZwrotu",
        "?VatZZTabPrompt3", "?VatZZ:WnioskowanaKwotaZw", "?VatZZTabPrompt4", "?VatZZ:TrescUzasadnienia", "?VatZTTab",
        "?VatZTTabPrompt1", "?VatZTTabPrompt2", "?VatZT:KwotaZwrotu25dni", "?VatZTTabPrompt3",
        "?VatZT:TrescUzasadnienia", "?VatZDTab", "?bqWierzyciel", "?PromptPodsumowanie", "?bqWierzycielSumy",
        "?GroupZDKorektaVat", "?dZDNaDzien_Kor", "?btnWZDKorNaDzien", "?PromptZDKorektaRejestr", "?RejestrWierz",
        "?PromptZDKorektaTypDok", "?ListZDTypKor", "?btnWZDGenerujKorVat", "?dZDNaDzien", "?bWZDSuma",
        "?btnWZDNaDzien", "?btnPrzelczVATZD", "?btnWZDPodgladDok", "?btnWZDDodajPlatnosc", "?btnWZDPodgladPlat",
        "?BrowseQueueEIPRegion", "?InsertEIP", "?ChangeEIP", "?DeleteEIP", "?btnWZDDelete", "?CurrentTabZD",
        "?WierzycielTab", "?VatZDTabPrompt1a", "?VatZDTabPrompt1b", "?DluznikTab", "?VatZDTabPrompt2a",
        "?VatZDTabPrompt2b", "?PromptZDStatus", "?sZDStatus", "?TabZalaczniki", "?ImageBrowseQueue", "?SplitImage",
        "?ControlImage", "?ImportImage", "?ExportImage", "?RunImage", "?InsertImage", "?CheckImage", "?ChangeImage",
        "?DeleteImage", "?RegionImage", "?Cli_Zapisz", "?Cli_Anuluj", "?PrzeliczButton", "?ReadOnlyMode", "?Pinezka",
        "?Przeslona:1", "?Przeslona:2", "?Przeslona:3"
    };
    r.strzalki = Strzalki::Zero;
    r.tytul = "Deklaracja VAT-7 (14)";
    r.sprawdz = [](host::ui::Window& w) {
        EXPECT_EQ(w.parent("?VAT7:Liczba_117"), w.id("?Tab1"));
        EXPECT_EQ(w.text("?Prompt92:22"), "38.");
        EXPECT_EQ(w.text("?f567"), "56. art. 119 ustawy");
        EXPECT_EQ(w.text("?f564"), "59. art. 136 ustawy");
        EXPECT_EQ(w.text("?VAT7:Liczba_194"),
                  "60. Podatnik w okresie rozlicz. dokonał zwiększenia podatku naliczonego art. 89b ust. 4");
        EXPECT_EQ(w.text("?VAT7:Liczba_121"), "61. Wniosek o zwrot podatku");
        EXPECT_EQ(w.text("?VAT7:Liczba_195"), "63. Zawiadomienie VAT-ZD");
        EXPECT_EQ(w.text("?Group196"), "64. Liczba załączników VAT-ZD");
        for (auto c : {"?VAT7:Liczba_80", "?VAT7:Liczba_81", "?VAT7:Liczba_82", "?VAT7:Liczba_83"}) EXPECT_EQ(w.id(c), 0) << c;
    };
    return r;
}

}  // namespace vat7::test
