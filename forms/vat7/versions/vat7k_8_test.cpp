// VAT-7K (8) on the family form shell: its record against VAT-7K (9), the computation of
// generation G14 at rule level 0 with whole units from the first quarter of 2006, the catalogue as
// stored, and its window (the control registry numbered from 2 with the attachment arrows by their
// numbers, the G14 change shared with VAT-7 (14), the notice of VAT-ZD answered as by the family).
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/vatlist/Dispatcher.h"
#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/versions/vat7k_8.h"
#include "forms/vat7/versions/record_identity_test.h"
#include "forms/vat7/versions/rejestr_okna_test.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/form_versions.h"

namespace {

using namespace vat7::test;
using host::db::buf;
using host::ui::Window;
using vat7::Step;
using vat7k::v8;

class Vat7K8 : public FormTest {
protected:
    std::vector<LiniaRejestru> linie;
    std::vector<Byte> poziomy;  // the rule level of every call of the computation service
    std::unique_ptr<host::ExportOverride<ObliczVat7Sig>> oblicz;

    void SetUp() override {
        wersja = &v8;
        rok = 2014;
        miesiac = 3;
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

// Every slot in which the record differs from VAT-7K (9) (its directory, dispatchers and XML
// writer: katalog_wersji_test.cpp).
TEST(Vat7K8Record, RecordAgainstVersion9) {
    ASSERT_EQ(vat7::findVersion(7696, 8), &v8);
    const auto& id = v8.id;
    vat7::test::sprawdzTozsamosc(v8, {"VAT_7K_8", "Deklaracja VAT-7K (8)", 8666, 7696, 15, 8, 8, 0,
                                      {"VAT_7K_8_1", "VAT_7K_8_2", "VAT_7K_8_3"}, {51, 88, 53, 52}});
    EXPECT_EQ(v8.listFormats.prePostings, 13);
    EXPECT_EQ(v8.generation, &vat7::G14);
    EXPECT_EQ(v8.labels.data(), vat7k::v9.labels.data());  // the sending stamp's label, shared
    EXPECT_FALSE(v8.policies.taxedSalesFlagCountsItem124);
    EXPECT_EQ(v8.features.ksiegujDeklFlags, (std::array<Byte, 3>{0, 0, 0}));
    EXPECT_EQ(v8.features.zdSavedBeforeGenerating, vat7::ZdSaveBeforeGenerating::AnnexOnly);  // the annex alone, as on VAT-7K (9)
    // The rest is VAT-7K (9)'s.
    const auto& k9 = vat7k::v9;
    const auto& p = v8.policies;
    EXPECT_EQ(std::make_tuple(p.rounding, p.boxes25and26, p.ratio, p.surplus, p.refund, p.statusList, p.postingGate,
                              p.drillRefusal, p.backToBuffer, id.ordZuVersion, id.vatZdVersion),
              std::make_tuple(k9.policies.rounding, k9.policies.boxes25and26, k9.policies.ratio, k9.policies.surplus,
                              k9.policies.refund, k9.policies.statusList, k9.policies.postingGate, k9.policies.drillRefusal,
                              k9.policies.backToBuffer, k9.id.ordZuVersion, k9.id.vatZdVersion));
    EXPECT_EQ(std::make_tuple(p.rounding, p.ratio, p.drillRefusal, p.backToBuffer, p.postingGate),
              std::make_tuple(vat7::RoundingPolicy::W, vat7::RatioRule::PreviousYearIndicator, vat7::DrillRefusal::Marker,
                              vat7::BackToBuffer::DeleteThenReset, vat7::PostingGate::Scheme));
    const auto& k = v8.kindData;
    EXPECT_EQ(std::make_tuple(k.shortName, k.zdStatusWidth, k.messageContext, k.prePostingList, k.printZdVariable,
                              k.printZdVariableFlag, k.compensationAlwaysListed, k.annexTakesMainStamp, k.settlementFlags),
              std::make_tuple(std::string_view("VAT-7K"), Short(20), std::string_view("VAT_7K_3"), std::string_view("BRW7"),
                              std::string_view("VatZDGIDNumer"), Byte(1), true, true, (std::array<Long, 3>{0, 1, 0})));
    EXPECT_FALSE(v8.features.afw || v8.features.nieKsieguj || v8.features.advances || v8.features.addressSection);
    EXPECT_TRUE(vat7::engineSupports(v8));
}

// The quarterly computation of G14 at rule level 0: whole units from the first quarter of 2006,
// the fourth quarter of 2005 cut with boxes 25 and 26 keeping their cents; boxes 31 and 32 from
// keys (154, 2, 0) and 157, each rounded by itself.
TEST_F(Vat7K8, ComputationOfGeneration14ByQuarter) {
    struct Przypadek {
        const char* opis;
        Short rok, kwartal;
        std::map<Short, const char*> pola;
    };
    linie = {{150, 0, 0, "100.55", "23.13"}, {0, 1, 23, "1234.50", "283.94"}, {154, 2, 0, "100.50", "10.50"},
             {157, 0, 0, "200.50", "10.50"}};
    const Przypadek przypadki[] = {
        {"I kwartał 2006: całe złote", 2006, 1, {{148, "101"}, {149, "23"}, {65, "1235"}, {66, "284"}, {138, "302"}, {139, "22"}}},
        {"IV kwartał 2005: obcinanie, pola 25 i 26 z groszami", 2005, 4,
         {{148, "100.55"}, {149, "23.13"}, {65, "1234"}, {66, "283"}, {138, "300"}, {139, "20"}}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        rok = c.rok;
        miesiac = c.kwartal;
        poziomy.clear();
        f = std::make_unique<vat7::FormData>(v8, rok, miesiac);
        nowa();
        buf<PodNag>().Szacunkowy = 1;
        buf<PodNag>().StrukturaSprzedazy = Decimal(100);
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        for (auto [item, kwota] : c.pola) EXPECT_EQ(f->Liczba[std::size_t(item)], Decimal::of(kwota)) << "pole " << item;
        EXPECT_EQ(poziomy, std::vector<Byte>{0});
    }
}

// The accounting tab's posting button and totals switch and the VAT-ZD positions list carry their
// tips.
TEST_F(Vat7K8, TipsOfTheAccountingTabAndTheVatZdPositions) {
    const Long id = zapisanaWersji(v8, 2014, 3);
    std::map<std::string, std::string> podpowiedzi;
    rejestrKontrolek(id, "VAT_7K_8", [&](Window& w) {
        for (const char* c : {"?KsiegujButton", "?BRW7::TotalWorking", "?bqWierzyciel"}) podpowiedzi[c] = w.tip(c);
    });
    EXPECT_EQ(podpowiedzi, (std::map<std::string, std::string>{{"?BRW7::TotalWorking", "Włącz/Wyłącz sumowanie"},
                                                               {"?KsiegujButton", "Dziennik księgowań"},
                                                               {"?bqWierzyciel", "Przegląd danych"}}));
}

// The dispatch is VAT-7K (9)'s with box 38 recalculating (the rows VAT-7 (14) adds to VAT-7 (15)'s
// as well) and the help opening with "0", "1" instead of "1", "0"; box 63 (the notice of VAT-ZD), accepted outside the accept-all pass, is answered by
// the family's handler (with "nie" box 64 becomes 0 and closes, with "tak" the notice's status
// starts as "Bufor").
TEST(Vat7K8Window, DispatchAgainstVersion9) {
    const std::set<std::string> box38{wierszDyspozycji("?VAT7:Liczba_117", vat7::zdarzenie::Akceptacja),
                                      wierszDyspozycji("?VAT7:Liczba_117", vat7::zdarzenie::NowyWybor)};
    std::set<std::string> rozne = box38;
    rozne.insert(wierszDyspozycji("?HelpButton", vat7::zdarzenie::Akceptacja));
    EXPECT_EQ(rozneWierszeDyspozycji(*vat7k::v9.window, *v8.window), rozne);
    const auto wiersze = dyspozycjaOkna(*v8.window);
    const auto& zd = wiersze.at(wierszDyspozycji("?VAT7:Liczba_195", vat7::zdarzenie::Akceptacja));
    EXPECT_EQ(zd.handler, &vat7::obsluga::zawiadomienieZD);
    EXPECT_TRUE(zd.skipInPass);
}

}  // namespace

namespace vat7::test {

// The window "Deklaracja VAT-7K (8)": the 356 controls from 2 to 357 (the tool bar is not
// registered), then the attachment arrows with their run-time numbers, down then up.
RejestrOkna rejestrVat7K8() {
    RejestrOkna r{.rekord = &vat7k::v8, .rok = 2014, .okres = 3, .pierwszy = 2, .ile = 356};
    r.kontrolki = {
        "?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck", "?GraphButton", "?GraphPopupCheck",
        "?SqlButton", "?Cli_GetPrev", "?Cli_GetNext", "?DekretWynikowy", "?HelpButton", "?VatButton", "?PobierzUPO",
        "?Pinezka", "?CurrentTab", "?OgolneTab", "?RokPrompt", "?PON:Rok", "?MiesiacPrompt", "?PON:Miesiac",
        "?NumerPrompt", "?PON:Numer", "?Prompt100", "?sStatus", "?WskaznikGroup", "?PON:Szacunkowy",
        "?PON:Szacunkowy:Radio1", "?PON:Szacunkowy:Radio2", "?nStrukturaSprzedazy", "?PON:StrukturaSprzedazy",
        "?PON:NrProtokolu:Prompt", "?PON:NrProtokolu", "?USButton", "?sUrzad", "?String32", "?VAT7:Tekst_155",
        "?WprowadzilPrompt", "?sWprowadzil", "?ZmodyfikowalPrompt", "?sZmodyfikowal", "?ZatwierdzilPrompt",
        "?sZatwierdzil", "?StatusDeklaracjiUPOPrompt", "?sStatusUPO", "?NumerRefUPOPrompt", "?RefId",
        "?DataWyslaniaUPOPrompt", "?dataWyslaniaUPO", "?DataOdebraniaUPOPrompt", "?dataOdebraniaUPO", "?Tab1",
        "?Prompt1", "?VAT7:Tekst_1", "?String3", "?String5", "?Prompt2", "?Prompt98", "?VAT7:Tekst_4",
        "?VAT7:Tekst_109", "?Prompt118", "?Prompt3", "?String6", "?VAT7:Liczba_137", "?Option5:Radio3",
        "?Option5:Radio4", "?VAT7:Tekst_5", "?Prompt4", "?VAT7:Liczba_6", "?Option1:Radio1", "?Option1:Radio2",
        "?String101", "?String100", "?VAT7:Tekst_160", "?VAT7:Tekst_9", "?String7", "?VAT7:Tekst_7", "?String28",
        "?String30", "?String31", "?VAT7:Tekst_157", "?VAT7:Tekst_158", "?VAT7:Tekst_159", "?Prompt51a", "?Prompt63a",
        "?Prompt63b", "?VAT7:Liczba_58", "?Prompt64a", "?Prompt64b", "?VAT7:Liczba_59", "?Prompt64:8", "?Prompt120",
        "?Prompt121", "?VAT7:Liczba_125", "?VAT7:Liczba_126", "?VAT7:Liczba_144", "?Prompt64:10a", "?Prompt64:10b",
        "?Prompt92:19", "?Prompt63:2a", "?Prompt63:2b", "?Prompt210", "?Prompt211", "?Prompt212", "?VAT7:Liczba_191",
        "?VAT7:Liczba_145", "?Prompt92:20", "?Prompt92:24", "?Prompt92:8", "?Prompt92:12", "?Prompt64:9",
        "?Prompt213", "?Prompt214", "?Prompt217", "?Prompt215", "?Prompt216", "?VAT7:Liczba_192", "?VAT7:Liczba_193",
        "?Prompt92:9", "?VAT7:Liczba_127", "?Prompt92:13", "?VAT7:Liczba_149", "?VAT7:Liczba_148", "?VAT7:Liczba_128",
        "?Prompt92:23", "?VAT7:Liczba_61", "?VAT7:Liczba_63", "?VAT7:Liczba_64", "?VAT7:Liczba_65", "?VAT7:Liczba_66",
        "?VAT7:Liczba_111", "?VAT7:Liczba_112", "?VAT7:Liczba_116", "?Prompt92:15", "?VAT7:Liczba_138",
        "?Prompt92:16", "?Prompt158", "?Prompt92", "?Prompt92:2", "?Prompt92:3", "?Prompt92:4", "?Prompt92:14",
        "?Prompt64:2a", "?Prompt64:2b", "?Prompt64:3a", "?Prompt64:3b", "?Prompt92:11", "?Prompt64:4a",
        "?Prompt64:4b", "?Prompt92:10", "?Prompt64:5", "?Prompt92:5", "?VAT7:Liczba_139", "?VAT7:Liczba_123",
        "?Prompt92:6", "?Prompt64:7", "?Prompt92:18", "?Prompt64:6a", "?Prompt64:6b", "?Prompt258:6b", "?Prompt92:7",
        "?Prompt158:2a", "?Prompt158:2b", "?Prompt92:17", "?VAT7:Liczba_129", "?Prompt159", "?Prompt92:25",
        "?Prompt92:26", "?VAT7:Liczba_146", "?VAT7:Liczba_70", "?Prompt70:2", "?Prompt6", "?Prompt7", "?Prompt92:21",
        "?VAT7:Liczba_29", "?Prompt200a", "?Prompt200b", "?Prompt92:22", "?VAT7:Liczba_117", "?Tab2", "?Prompt58a",
        "?Prompt58b", "?Prompt54:3a", "?Prompt54:3b", "?Prompt30:6", "?VAT7:Liczba_47", "?Prompt30:2",
        "?VAT7:Liczba_48", "?Prompt56:3", "?VAT7:Liczba_51", "?Prompt30:4", "?VAT7:Liczba_52", "?Prompt30:8",
        "?Prompt107", "?Prompt108", "?Prompt59", "?VAT7:Liczba_132", "?Prompt124", "?Prompt125", "?VAT7:Liczba_150",
        "?Prompt109", "?Prompt60", "?VAT7:Liczba_133", "?Prompt110", "?Prompt61", "?VAT7:Liczba_73", "?Prompt70a",
        "?Prompt70b", "?Prompt72a", "?Prompt72b", "?Prompt81", "?VAT7:Liczba_93", "?Prompt201", "?Prompt202",
        "?VAT7:Liczba_118", "?Prompt73", "?Prompt82", "?VAT7:Liczba_94", "?Prompt83", "?Prompt84", "?VAT7:Liczba_96",
        "?Prompt76", "?VAT7:Liczba_97", "?Prompt78", "?Prompt86", "?VAT7:Liczba_98", "?VAT7:Liczba_147",
        "?VAT7:Liczba_140", "?Prompt86:2", "?Prompt79:3", "?Prompt79", "?Prompt87", "?VAT7:Liczba_99", "?PromptF:2",
        "?Group3", "?f567", "?f562", "?f563", "?f564", "?VAT7:Liczba_194", "?Option194:Radio1", "?Option194:Radio2",
        "?PromptF", "?Prompt76:2", "?VAT7:Liczba_121", "?Option69:Radio1", "?Option69:Radio2", "?VAT7:Liczba_134",
        "?Option69:Radio1:2", "?Option69:Radio2:2", "?VAT7:Liczba_195", "?Option195:Radio1", "?Option195:Radio2",
        "?Group196", "?VAT7:Liczba_196", "?Prompt88a", "?Prompt88b", "?Prompt89", "?VAT7:Tekst_100", "?Prompt90",
        "?VAT7:Tekst_101", "?Prompt90:2", "?VAT7:Tekst_135", "?Prompt79:2", "?Prompt91", "?Prompt87:2",
        "?VAT7:Tekst_102", "?PlatnosciTab", "?BrowseQueue", "?Platnosc:Change", "?Platnosc:Delete", "?PopupButton",
        "?PopupCheck", "?KsiegowoscTab", "?IdKsiegowePrompt", "?DZKIdentyfikator", "?List", "?SchematPrompt",
        "?sSchemat", "?DziennikPrompt", "?PON:Dziennik", "?KsiegujButton", "?BRW7::TotalWorking", "?Insert",
        "?Change", "?DeleteGroup", "?Delete", "?OrdZUTab", "?OrdZUTabPrompt1", "?OrdZUTabPrompt2",
        "?OrdZU:TrescUzasadnienia", "?VatZZTab", "?VatZZTabPrompt1", "?VatZZTabPrompt2", "?VatZZ:sPowodZwrotu",
        "?VatZZTabPrompt3", "?VatZZ:WnioskowanaKwotaZw", "?VatZZTabPrompt4", "?VatZZ:TrescUzasadnienia", "?VatZTTab",
        "?VatZTTabPrompt1", "?VatZTTabPrompt2", "?VatZT:KwotaZwrotu25dni", "?VatZTTabPrompt3",
        "?VatZT:TrescUzasadnienia", "?VatZDTab", "?GroupZDKorektaVat", "?dZDNaDzien_Kor", "?btnWZDKorNaDzien",
        "?PromptZDKorektaRejestr", "?RejestrWierz", "?PromptZDKorektaTypDok", "?ListZDTypKor", "?btnWZDGenerujKorVat",
        "?dZDNaDzien", "?bWZDSuma", "?btnWZDNaDzien", "?btnPrzelczVATZD", "?btnWZDPodgladDok", "?btnWZDDodajPlatnosc",
        "?btnWZDPodgladPlat", "?btnWZDDelete", "?PromptPodsumowanie", "?bqWierzyciel", "?bqWierzycielSumy",
        "?BrowseQueueEIPRegion", "?InsertEIP", "?ChangeEIP", "?DeleteEIP", "?CurrentTabZD", "?WierzycielTab",
        "?VatZDTabPrompt1a", "?VatZDTabPrompt1b", "?DluznikTab", "?VatZDTabPrompt2a", "?VatZDTabPrompt2b",
        "?PromptZDStatus", "?sZDStatus", "?TabZalaczniki", "?ImageBrowseQueue", "?SplitImage", "?ControlImage",
        "?ImportImage", "?ExportImage", "?RunImage", "?InsertImage", "?CheckImage", "?ChangeImage", "?DeleteImage",
        "?RegionImage", "?Cli_Zapisz", "?Cli_Anuluj", "?PrzeliczButton", "?ReadOnlyMode", "?Przeslona:1",
        "?Przeslona:2", "?Przeslona:3"
    };
    r.tytul = "Deklaracja VAT-7K (8)";
    r.teksty = {{"?f567", "56. art. 119 ustawy"},
                {"?VAT7:Liczba_134", "62. Wniosek o przyspieszenie terminu zwrotu podatku"},
                {"?Group196", "64. Liczba załączników VAT-ZD"}};
    r.sprawdz = [](host::ui::Window& w) { EXPECT_EQ(w.parent("?VAT7:Liczba_117"), w.id("?Tab1")); };
    return r;
}

}  // namespace vat7::test
