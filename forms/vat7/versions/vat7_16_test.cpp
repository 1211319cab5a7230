// VAT-7 (16) on the family form shell: what its record changes against VAT-7 (17), the
// computation of generation G16 in the three rounding situations (whole units, cut before
// December 2005, company 257 keeping cents), typed amounts that are not rounded, and its window:
// the control registry and the box captions.
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7_16.h"
#include "forms/vat7/window/form_test.h"
#include "host/rt/exports.h"

namespace {

using namespace vat7::test;
using host::db::buf;
using host::ui::Window;
using vat7::Step;
using vat7::v16;

class Vat7_16Test : public FormTest {
protected:
    std::vector<LiniaRejestru> linie;
    std::unique_ptr<host::ExportOverride<ObliczVat7Sig>> oblicz;

    void SetUp() override {
        wersja = &v16;
        FormTest::SetUp();
        oblicz = obliczZLinii(linie);
    }
    void TearDown() override {
        oblicz.reset();
        FormTest::TearDown();
    }
};

// The record is VAT-7 (17) with these values changed; everything else is taken over.
TEST(Vat7_16, RecordAgainstVersion17) {
    const auto& p = v16.policies;
    EXPECT_EQ(p.rounding, vat7::RoundingPolicy::W257);
    EXPECT_EQ(p.boxes25and26, vat7::OutsideWholeMode::KeepCents);
    EXPECT_EQ(p.ratio, vat7::RatioRule::PreviousYearIndicator);
    EXPECT_EQ(p.postingGate, vat7::PostingGate::Scheme);
    EXPECT_TRUE(p.availabilityPostingGate == vat7::PostingGate::Scheme);
    EXPECT_EQ(p.backToBuffer, vat7::BackToBuffer::ResetThenDelete);
    EXPECT_EQ(p.drillRefusal, vat7::DrillRefusal::None);
    EXPECT_TRUE(p.taxedSalesFlagCountsItem124);
    const auto& f = v16.features;
    EXPECT_FALSE(f.afw || f.nieKsieguj || f.advances || f.nadZp || f.differences || f.addressSection);
    EXPECT_TRUE(f.payments && f.drill && f.files && f.ordZu && f.eSending && f.recalculateOnLoad);
    EXPECT_EQ(f.zzZt, vat7::ZzZtMode::Written);
    EXPECT_EQ(f.zdSavedBeforeGenerating, vat7::ZdSaveBeforeGenerating::AnnexOnly);
    EXPECT_EQ(f.ksiegujDeklFlags, (std::array<Byte, 3>{0, 0, 0}));
    const auto& k = v16.kindData;
    EXPECT_EQ(std::make_tuple(k.shortName, k.messageContext, k.prePostingList, k.printZdVariable),
              std::make_tuple(std::string_view("VAT-7"), std::string_view("VAT_7_8"), std::string_view("BRW13"),
                              std::string_view("VATZDGIDNumer")));
    EXPECT_EQ(k.printZdVariableFlag, 0);
    EXPECT_TRUE(k.annexTakesMainStamp);
    EXPECT_FALSE(k.availabilityRunsPostingStep || k.postingTabStep);
    EXPECT_FALSE(k.compensationAlwaysListed || k.translatedTexts);
    EXPECT_TRUE(k.zdCreditorTabByBox195);
    EXPECT_EQ(v16.id.ordZuVersion, 2);
    EXPECT_TRUE(v16.captions.empty());
    EXPECT_TRUE(vat7::engineSupports(v16));
}

// The register's sums into the boxes of G16: box 38 the tax of key 128 alone, box 48 the
// correction of key 158, the nets of boxes 42 and 44 from the purchase keys, boxes 36 and 37 left
// as typed; item 211 without the fuels and 213 with the correction of art. 89b ust. 1. In 2016
// the boxes are whole units, boxes 25 and 26 included; in November 2005 they are cut, boxes 25 and
// 26 keep their cents; company 257 keeps the cents of every box.
TEST_F(Vat7_16Test, ComputationOfGeneration16) {
    linie = {{0, 1, 23, "1234.50", "283.94"}, {128, 0, 0, "0", "10.40"},  {169, 0, 0, "0", "5"},
             {158, 0, 0, "0", "40.40"},       {165, 0, 0, "0", "7"},      {120, 0, 0, "100.50", "23.12"},
             {122, 0, 0, "200.49", "46.11"},  {150, 0, 0, "10.40", "2.40"}, {162, 0, 0, "0", "3"},
             {167, 0, 0, "0", "9"},           {119, 0, 0, "1", "0"}};
    struct Przypadek {
        const char* opis;
        Short rok, miesiac;
        int firma;
        std::map<Short, const char*> pola;
    };
    const Przypadek przypadki[] = {
        {"2016", 2016, 3, 1,
         {{65, "1235"}, {66, "284"}, {126, "10"}, {129, "10"}, {83, "40"}, {47, "101"}, {51, "200"}, {148, "10"},
          {149, "2"}, {48, "23"}, {52, "46"}, {116, "12.34"}, {122, "1.50"}, {146, "1245"}, {70, "299.84"}, {73, "109"}}},
        {"listopad 2005", 2005, 11, 1,
         {{65, "1234"}, {66, "283"}, {126, "10"}, {129, "10"}, {83, "40"}, {47, "100"}, {51, "200"}, {148, "10.40"},
          {149, "2.40"}, {48, "23"}, {52, "46"}, {116, "12.34"}, {122, "1.50"}, {146, "1244.40"}, {70, "299.24"}, {73, "109"}}},
        {"firma 257", 2016, 3, 257,
         {{65, "1234.50"}, {66, "283.94"}, {126, "10.40"}, {129, "10.40"}, {83, "40.40"}, {47, "100.50"}, {51, "200.49"},
          {148, "10.40"}, {149, "2.40"}, {48, "23.12"}, {52, "46.11"}, {116, "12.34"}, {122, "1.50"}, {146, "1244.90"},
          {70, "300.18"}, {73, "109.63"}}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        ustaw("Firma", c.firma);
        rok = c.rok;
        miesiac = c.miesiac;
        f = std::make_unique<vat7::FormData>(v16, rok, miesiac);
        nowa();
        buf<PodNag>().Szacunkowy = 1;
        buf<PodNag>().StrukturaSprzedazy = Decimal(100);
        f->Liczba[116] = Decimal::of("12.34");  // typed boxes 36 and 37
        f->Liczba[122] = Decimal::of("1.50");
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        for (auto [item, kwota] : c.pola) EXPECT_EQ(f->Liczba[std::size_t(item)], Decimal::of(kwota)) << "pole " << item;
        EXPECT_EQ(f->dodatkowa(211), Decimal::of("286.34"));  // 283.94 + 10.40 - 10.40 + 2.40, no fuels
        EXPECT_EQ(f->dodatkowa(213), Decimal::of("109.63"));  // 23.12 + 46.11 + 40.40
        EXPECT_EQ(f->dodatkowa(212), f->Liczba[70] - f->Liczba[116] - f->Liczba[122]);
        EXPECT_EQ(f->dodatkowa(214), f->Liczba[73] - f->Liczba[29]);
    }
}

// The window: 372 controls and the two arrows, registered with 0 as the arrows do not exist yet;
// the second page without the correction of art. 89b ust. 4 and with the request of art. 89 ust. 4;
// no fuels on the first page and no "Nie księguj".
TEST_F(Vat7_16Test, ControlRegistryOfTheVersion16Window) {
    const Long id = zapisanaWersji(v16, 2016, 3);
    const Rejestr kolejka = rejestrKontrolek(id, "VAT_7_16", [](Window& w) {
        EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_7_16");
        EXPECT_EQ(w.title(), "Deklaracja VAT-7 (16)");
        EXPECT_EQ(w.text("?VAT7:Liczba_121"), "65. Wniosek o zwrot podatku");
        EXPECT_EQ(w.text("?VAT7:Liczba_134"), "66. Wniosek o przyspieszenie terminu zwrotu podatku");
        EXPECT_EQ(w.text("?VAT7:Liczba_195"), "67. Zawiadomienie VAT-ZD");
        EXPECT_EQ(w.text("?Group196"), "68. Liczba załączników VAT-ZD");
        EXPECT_EQ(w.parent("?VAT7:Liczba_194"), w.id("?Tab2"));
    });
    ASSERT_EQ(kolejka.size(), 374u);
    std::map<std::string, Long> numer;
    for (auto& [nazwa, n] : kolejka) numer[nazwa] = n;
    for (std::size_t i = 0; i < 372; ++i) EXPECT_EQ(kolejka[i].second, Long(i + 1));
    EXPECT_EQ(kolejka.front().first, "?TOOLBAR1");
    EXPECT_EQ(kolejka[371].first, "?Przeslona:3");
    EXPECT_EQ(kolejka[372], (std::pair<std::string, Long>{"DownButtonDaneBinarneFEQ:18", 0}));
    EXPECT_EQ(kolejka[373], (std::pair<std::string, Long>{"UpButtonDaneBinarneFEQ:18", 0}));
    for (auto c : {"?VAT7:Liczba_130", "?VAT7:Liczba_84", "?PON:NieKsiegowac", "?TAB3", "?Prompt92:22"})
        EXPECT_EQ(numer.count(c), 0u) << c;
    EXPECT_EQ(numer["?VAT7:Liczba_29"], 189);
    EXPECT_EQ(numer["?PrzeliczButton"], 367);
    const std::vector<std::string> koniecStrony1{"?Prompt158:2a", "?Prompt158:2b", "?Prompt92:17", "?VAT7:Liczba_129",
                                                 "?Prompt159",    "?Prompt92:26",  "?Prompt92:25", "?VAT7:Liczba_70",
                                                 "?VAT7:Liczba_146", "?Prompt70:2", "?Prompt6",     "?Prompt7",
                                                 "?Prompt92:21",  "?VAT7:Liczba_29"};
    const std::vector<std::string> strona2{
        "?Tab2", "?Prompt58a", "?Prompt58b", "?Prompt54:3a", "?Prompt54:3b", "?Prompt30:6", "?VAT7:Liczba_47", "?Prompt30:2",
        "?VAT7:Liczba_48", "?Prompt56:3", "?VAT7:Liczba_51", "?Prompt30:4", "?VAT7:Liczba_52", "?Prompt30:8", "?Prompt107",
        "?Prompt108", "?Prompt59", "?VAT7:Liczba_132", "?Prompt124", "?Prompt125", "?VAT7:Liczba_150", "?Prompt109",
        "?Prompt60", "?VAT7:Liczba_133", "?Prompt111", "?Prompt111a", "?VAT7:Liczba_83", "?Prompt110", "?Prompt61",
        "?VAT7:Liczba_73", "?Prompt70a", "?Prompt70b", "?Prompt72a", "?Prompt72b", "?Prompt81", "?VAT7:Liczba_93",
        "?Prompt201", "?Prompt202", "?VAT7:Liczba_118", "?Prompt73", "?Prompt82", "?VAT7:Liczba_94", "?Prompt83",
        "?PROMPT5", "?Prompt84", "?VAT7:Liczba_96", "?Prompt76", "?VAT7:Liczba_97", "?Prompt78", "?Prompt86",
        "?VAT7:Liczba_98", "?VAT7:Liczba_147", "?VAT7:Liczba_140", "?Prompt86:2", "?Prompt79:3", "?Prompt79", "?Prompt87",
        "?VAT7:Liczba_99", "?PromptF:2", "?Group3", "?f567", "?f562", "?f563", "?f564", "?VAT7:Liczba_194",
        "?Option70:Radio1", "?Option70:Radio2", "?PromptF", "?Prompt76:2", "?VAT7:Liczba_121", "?Option69:Radio1",
        "?Option69:Radio2", "?VAT7:Liczba_134", "?Option69:Radio1:2", "?Option69:Radio2:2", "?VAT7:Liczba_195",
        "?Option71:Radio1", "?Option71:Radio2", "?Group196", "?VAT7:Liczba_196", "?Prompt88a", "?Prompt88b", "?Prompt89",
        "?VAT7:Tekst_100", "?Prompt90", "?VAT7:Tekst_101", "?Prompt90:2", "?VAT7:Tekst_135", "?Prompt79:2", "?Prompt91",
        "?Prompt87:2", "?VAT7:Tekst_102"};
    auto od = [&](std::size_t pierwszy, std::size_t ile) {
        std::vector<std::string> r;
        for (std::size_t i = pierwszy; i < kolejka.size() && r.size() < ile; ++i) r.push_back(kolejka[i].first);
        return r;
    };
    EXPECT_EQ(od(std::size_t(numer["?VAT7:Liczba_29"]) - koniecStrony1.size(), koniecStrony1.size()), koniecStrony1);
    EXPECT_EQ(od(std::size_t(numer["?Tab2"] - 1), strona2.size()), strona2);
    // Every row in the window's declaration order: the extensions and the popup menus find each
    // control by this name and number.
    std::istringstream nazwy(R"(
?TOOLBAR1 ?PrintButton ?PrintPopupCheck ?MailButton ?MailPopupCheck ?GraphButton ?GraphPopupCheck
?SqlButton ?Cli_GetPrev ?Cli_GetNext ?DekretWynikowy ?HelpButton ?VatButton ?PobierzUPO ?CurrentTab
?OgolneTab ?RokPrompt ?PON:Rok ?MiesiacPrompt ?PON:Miesiac ?NumerPrompt ?PON:Numer ?Prompt100
?sStatus ?WskaznikGroup ?PON:Szacunkowy ?PON:Szacunkowy:Radio1 ?PON:Szacunkowy:Radio2
?nStrukturaSprzedazy ?PON:StrukturaSprzedazy ?PON:NrProtokolu:Prompt ?PON:NrProtokolu ?USButton
?sUrzad ?String32 ?VAT7:Tekst_155 ?WprowadzilPrompt ?sWprowadzil ?ZmodyfikowalPrompt ?sZmodyfikowal
?ZatwierdzilPrompt ?sZatwierdzil ?StatusDeklaracjiUPOPrompt ?sStatusUPO ?NumerRefUPOPrompt ?RefId
?DataWyslaniaUPOPrompt ?dataWyslaniaUPO ?DataOdebraniaUPOPrompt ?dataOdebraniaUPO ?Tab1 ?Prompt1
?VAT7:Tekst_1 ?String3 ?String5 ?Prompt2 ?Prompt98 ?VAT7:Tekst_4 ?VAT7:Tekst_109 ?Prompt118 ?Prompt3
?String6 ?VAT7:Liczba_137 ?Option5:Radio3 ?Option5:Radio4 ?VAT7:Tekst_5 ?Prompt4 ?VAT7:Liczba_6
?Option1:Radio1 ?Option1:Radio2 ?String7 ?String101 ?VAT7:Tekst_157 ?VAT7:Tekst_158 ?VAT7:Tekst_159
?VAT7:Tekst_160 ?VAT7:Tekst_7 ?VAT7:Tekst_9 ?String28 ?String30 ?String31 ?String100 ?Prompt51a
?Prompt63a ?Prompt63b ?VAT7:Liczba_58 ?Prompt64a ?Prompt64b ?VAT7:Liczba_59 ?Prompt64:8
?VAT7:Liczba_125 ?VAT7:Liczba_126 ?VAT7:Liczba_144 ?Prompt120 ?Prompt121 ?Prompt64:10a ?Prompt64:10b
?Prompt92:19 ?Prompt63:2a ?Prompt63:2b ?Prompt210 ?Prompt211 ?Prompt212 ?VAT7:Liczba_191
?VAT7:Liczba_145 ?Prompt92:20 ?Prompt92:24 ?Prompt92:8 ?Prompt92:12 ?Prompt64:9 ?Prompt64:11
?Prompt213 ?Prompt214 ?Prompt215 ?Prompt216 ?VAT7:Liczba_192 ?VAT7:Liczba_193 ?Prompt217 ?Prompt217a
?Prompt217b ?VAT7:Liczba_80 ?Prompt218 ?Prompt218a ?Prompt218b ?Prompt218c ?VAT7:Liczba_81
?Prompt218d ?VAT7:Liczba_82 ?Prompt92:9 ?VAT7:Liczba_127 ?Prompt92:13 ?VAT7:Liczba_149
?VAT7:Liczba_148 ?VAT7:Liczba_128 ?Prompt92:23 ?VAT7:Liczba_61 ?VAT7:Liczba_63 ?VAT7:Liczba_64
?VAT7:Liczba_65 ?VAT7:Liczba_66 ?VAT7:Liczba_111 ?VAT7:Liczba_112 ?VAT7:Liczba_116 ?Prompt92:15
?VAT7:Liczba_138 ?Prompt92:16 ?Prompt158 ?Prompt92 ?Prompt92:2 ?Prompt92:3 ?Prompt92:4 ?Prompt92:14
?Prompt64:2a ?Prompt64:2b ?Prompt64:3a ?Prompt64:3b ?Prompt92:11 ?Prompt64:4a ?Prompt64:4b
?Prompt92:10 ?Prompt64:5 ?Prompt92:5 ?VAT7:Liczba_139 ?VAT7:Liczba_123 ?Prompt92:6 ?Prompt64:7
?Prompt92:18 ?Prompt64:6a ?Prompt64:6b ?Prompt258 ?Prompt92:7 ?Prompt160:2a ?Prompt160:2b ?Prompt161
?VAT7:Liczba_122 ?Prompt158:2a ?Prompt158:2b ?Prompt92:17 ?VAT7:Liczba_129 ?Prompt159 ?Prompt92:26
?Prompt92:25 ?VAT7:Liczba_70 ?VAT7:Liczba_146 ?Prompt70:2 ?Prompt6 ?Prompt7 ?Prompt92:21
?VAT7:Liczba_29 ?Tab2 ?Prompt58a ?Prompt58b ?Prompt54:3a ?Prompt54:3b ?Prompt30:6 ?VAT7:Liczba_47
?Prompt30:2 ?VAT7:Liczba_48 ?Prompt56:3 ?VAT7:Liczba_51 ?Prompt30:4 ?VAT7:Liczba_52 ?Prompt30:8
?Prompt107 ?Prompt108 ?Prompt59 ?VAT7:Liczba_132 ?Prompt124 ?Prompt125 ?VAT7:Liczba_150 ?Prompt109
?Prompt60 ?VAT7:Liczba_133 ?Prompt111 ?Prompt111a ?VAT7:Liczba_83 ?Prompt110 ?Prompt61
?VAT7:Liczba_73 ?Prompt70a ?Prompt70b ?Prompt72a ?Prompt72b ?Prompt81 ?VAT7:Liczba_93 ?Prompt201
?Prompt202 ?VAT7:Liczba_118 ?Prompt73 ?Prompt82 ?VAT7:Liczba_94 ?Prompt83 ?PROMPT5 ?Prompt84
?VAT7:Liczba_96 ?Prompt76 ?VAT7:Liczba_97 ?Prompt78 ?Prompt86 ?VAT7:Liczba_98 ?VAT7:Liczba_147
?VAT7:Liczba_140 ?Prompt86:2 ?Prompt79:3 ?Prompt79 ?Prompt87 ?VAT7:Liczba_99 ?PromptF:2 ?Group3
?f567 ?f562 ?f563 ?f564 ?VAT7:Liczba_194 ?Option70:Radio1 ?Option70:Radio2 ?PromptF ?Prompt76:2
?VAT7:Liczba_121 ?Option69:Radio1 ?Option69:Radio2 ?VAT7:Liczba_134 ?Option69:Radio1:2
?Option69:Radio2:2 ?VAT7:Liczba_195 ?Option71:Radio1 ?Option71:Radio2 ?Group196 ?VAT7:Liczba_196
?Prompt88a ?Prompt88b ?Prompt89 ?VAT7:Tekst_100 ?Prompt90 ?VAT7:Tekst_101 ?Prompt90:2
?VAT7:Tekst_135 ?Prompt79:2 ?Prompt91 ?Prompt87:2 ?VAT7:Tekst_102 ?PlatnosciTab ?BrowseQueue
?PopupButton ?PopupCheck ?Platnosc:Change ?Platnosc:Delete ?KsiegowoscTab ?IdKsiegowePrompt
?DZKIdentyfikator ?List ?SchematPrompt ?sSchemat ?DziennikPrompt ?PON:Dziennik ?KsiegujButton
?BRW13::TotalWorking ?Insert ?Change ?DeleteGroup ?Delete ?OrdZUTab ?OrdZUTabPrompt1
?OrdZUTabPrompt2 ?OrdZU:TrescUzasadnienia ?VatZZTab ?VatZZTabPrompt1 ?VatZZTabPrompt2
?VatZZ:sPowodZwrotu ?VatZZTabPrompt3 ?VatZZ:WnioskowanaKwotaZw ?VatZZTabPrompt4
?VatZZ:TrescUzasadnienia ?VatZTTab ?VatZTTabPrompt1 ?VatZTTabPrompt2 ?VatZT:KwotaZwrotu25dni
?VatZTTabPrompt3 ?VatZT:TrescUzasadnienia ?VatZDTab ?bqWierzyciel ?PromptPodsumowanie
?bqWierzycielSumy ?GroupZDKorektaVat ?dZDNaDzien_Kor ?btnWZDKorNaDzien ?PromptZDKorektaRejestr
?RejestrWierz ?PromptZDKorektaTypDok ?ListZDTypKor ?btnWZDGenerujKorVat ?dZDNaDzien ?bWZDSuma
?btnWZDNaDzien ?btnPrzelczVATZD ?btnWZDPodgladDok ?btnWZDDodajPlatnosc ?btnWZDPodgladPlat
?BrowseQueueEIPRegion ?InsertEIP ?ChangeEIP ?DeleteEIP ?btnWZDDelete ?CurrentTabZD ?WierzycielTab
?VatZDTabPrompt1a ?VatZDTabPrompt1b ?DluznikTab ?VatZDTabPrompt2a ?VatZDTabPrompt2b ?PromptZDStatus
?sZDStatus ?TabZalaczniki ?ImageBrowseQueue ?SplitImage ?ControlImage ?ImportImage ?ExportImage
?RunImage ?InsertImage ?CheckImage ?ChangeImage ?DeleteImage ?RegionImage ?Cli_Zapisz ?Cli_Anuluj
?PrzeliczButton ?ReadOnlyMode ?Pinezka ?Przeslona:1 ?Przeslona:2 ?Przeslona:3
)");
    std::vector<std::string> oczekiwane{std::istream_iterator<std::string>(nazwy), std::istream_iterator<std::string>()};
    ASSERT_EQ(oczekiwane.size(), 372u);
    EXPECT_EQ(od(0, 372), oczekiwane);
}

// Typed boxes 36 and 37 keep their grosze (no box of the form is rounded when typed), while
// VAT-7 (17) rounds them.
TEST_F(Vat7_16Test, TypedAmountsAreNotRounded) {
    for (const vat7::FormVersion* v : {&v16, &vat7::v17}) {
        SCOPED_TRACE(v->id.exportName);
        const bool zaokragla = v != &v16;
        const Long id = zapisanaWersji(*v, 2016, 3);
        otworzWersje(*v, id, [&](host::test::UiScript& s) {
            s.select("?CurrentTab", 2)
                .type("?VAT7:Liczba_116", "10.40")
                .type("?VAT7:Liczba_122", "1.50")
                .check([&](Window& w) {
                    EXPECT_EQ(w.text("?VAT7:Liczba_116"), zaokragla ? "10.00" : "10.40");
                    EXPECT_EQ(w.text("?VAT7:Liczba_122"), zaokragla ? "2.00" : "1.50");
                })
                .press("?Cli_Anuluj");
            host::svc::pushAnswer(host::ButtonNo, 1213);
        });
        host::svc::scriptedAnswers().clear();
    }
}

// The column header of the pre-posting list orders it on this window and those of VAT-7 (15) and
// (14), VAT-7 (17) with its 2018 and 2018B editions, VAT-7 (19) and VAT-7K (10), (9) and (8) (again:
// descending).
TEST_F(Vat7_16Test, PrePostingHeaderOrdersTheList) {
    for (const vat7::FormVersion* v : {&v16, &vat7::v17, &vat7::v17_2018, &vat7::v17_2018b, &vat7::v19, &vat7::v15,
                                       &vat7::v14, &vat7k::v10, &vat7k::v9, &vat7k::v8}) {
        SCOPED_TRACE(v->id.exportName);
        const Long id = zapisanaWersji(*v, 2016, 3);
        host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = ?", {std::int64_t{id}});
        predekret(id, 1, "404", "229-2", "10.00", 0, v->id.gidTyp);
        predekret(id, 2, "402", "229-3", "30.00", 0, v->id.gidTyp);
        predekret(id, 3, "403", "229-1", "20.00", 0, v->id.gidTyp);
        auto konta = [](Window& w) {
            std::vector<std::string> k;
            for (const auto& r : host::test::shownRows(w, "?List", 1)) k.push_back(r.substr(0, r.find('|')));
            return k;
        };
        using K = std::vector<std::string>;
        otworzWersje(*v, id, [&](host::test::UiScript& s) {
            s.press("?KsiegowoscTab").check([&](Window& w) { EXPECT_EQ(konta(w), (K{"404", "402", "403"})); });
            s.command("header ?List 1").check([&](Window& w) {
                EXPECT_EQ(konta(w), (K{"402", "403", "404"}));
            });
            s.command("header ?List 1").check([&](Window& w) {
                EXPECT_EQ(konta(w), (K{"404", "403", "402"}));
            });
            s.press("?Cli_Anuluj");
        });
    }
}

}  // namespace
