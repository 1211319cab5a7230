// VAT-7K (9) on the family form shell: its record against VAT-7K (10), the directory, both
// dispatchers and the XML writer of the same version; the catalogue of G15 as stored; the 3 % rate
// in the computation; its window (a control registry numbered from 2 with the attachment arrows
// registered by their numbers, the dispatch against VAT-7K (10)'s); the posting flags; the carried
// amount of a predecessor without item 99.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/vatlist/Dispatcher.h"
#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/gen/g15.h"
#include "forms/vat7/versions/record_identity_test.h"
#include "forms/vat7/versions/rejestr_okna_test.h"
#include "forms/vat7/versions/vat7k_10.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/window_data.h"
#include "host/erp/posting.h"
#include "host/rt/form_versions.h"

namespace {

using namespace vat7::test;
using host::db::buf;
using host::ui::Window;
using vat7::Step;
using vat7k::v9;

class Vat7K9 : public FormTest {
protected:
    std::vector<LiniaRejestru> linie;
    std::unique_ptr<host::ExportOverride<ObliczVat7Sig>> oblicz;

    void SetUp() override {
        wersja = &v9;
        rok = 2015;
        miesiac = 4;
        FormTest::SetUp();
    }
    void TearDown() override {
        oblicz.reset();
        FormTest::TearDown();
    }
};

// Every slot in which the record differs from VAT-7K (10) (its directory, dispatchers and XML
// writer: katalog_wersji_test.cpp).
TEST(Vat7K9Record, RecordAgainstVersion10) {
    const vat7::FormVersion* v = vat7::findVersion(7696, 9);
    ASSERT_EQ(v, &v9);
    vat7::test::sprawdzTozsamosc(*v, {"VAT_7K_9", "Deklaracja VAT-7K (9)", 8674, 7696, 15, 9, 9, 16,
                                      {"VAT_7K_9_1", "VAT_7K_9_2", "VAT_7K_9_3"}, {151, 188, 153, 152}});
    const auto& lf = v->listFormats;
    EXPECT_EQ((std::array<Long, 5>{lf.payments, lf.zdPositions, lf.zdSums, lf.prePostings, lf.value}), (std::array<Long, 5>{}));
    EXPECT_EQ(v->generation, &vat7::G15);
    ASSERT_EQ(v->labels.size(), 1u);
    EXPECT_EQ(v->labels[0].item, 231);
    EXPECT_TRUE(v->policies.taxedSalesFlagCountsItem124);
    EXPECT_EQ(v->features.ksiegujDeklFlags, (std::array<Byte, 3>{0, 1, 0}));
    EXPECT_EQ(v->kindData.paymentViewFlag, 1);
    // The rest is VAT-7K (10)'s.
    const auto& k10 = vat7k::v10;
    EXPECT_EQ(std::make_tuple(v->policies.rounding, v->policies.ratio, v->policies.postingGate, v->policies.drillRefusal,
                              v->policies.backToBuffer, v->features.zdSavedBeforeGenerating, v->id.ordZuVersion),
              std::make_tuple(k10.policies.rounding, k10.policies.ratio, k10.policies.postingGate, k10.policies.drillRefusal,
                              k10.policies.backToBuffer, k10.features.zdSavedBeforeGenerating, k10.id.ordZuVersion));
    EXPECT_EQ(std::make_tuple(v->kindData.messageContext, v->kindData.prePostingList, v->kindData.printZdVariable,
                              v->kindData.settlementFlags, v->kindData.annexTakesMainStamp, v->kindData.compensationAlwaysListed),
              std::make_tuple(k10.kindData.messageContext, k10.kindData.prePostingList, k10.kindData.printZdVariable,
                              k10.kindData.settlementFlags, k10.kindData.annexTakesMainStamp,
                              k10.kindData.compensationAlwaysListed));
    EXPECT_TRUE(vat7::engineSupports(*v));
}

// The 3 % rate of G15: a domestic supply at 3 % fills boxes 15 and 16, and the unrounded tax due
// (item 211) takes the 3 % tax of key (154, 1, 3) as box 16 does.
TEST_F(Vat7K9, ThreePercentRateInTheBoxesAndInItem211) {
    linie = {{0, 1, 3, "100", "3"}, {154, 1, 3, "50", "1.50"}, {119, 0, 0, "1", "0"}};
    oblicz = obliczZLinii(linie);
    nowa();
    buf<PodNag>().Szacunkowy = 1;
    buf<PodNag>().StrukturaSprzedazy = Decimal(100);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(f->Liczba[111], Decimal(150));
    EXPECT_EQ(f->Liczba[112], Decimal(5));  // 4.50 in whole units
    EXPECT_EQ(f->dodatkowa(211), Decimal::of("4.50"));
}

// What the window shows by its tool bar, its tabs and its buttons: the quarterly print and mail
// buttons "Wydruk" and "Wysłanie wydruku pocztą" (not the monthly "Drukuj" and "Wyslij") beside the
// rest of the window's texts (the general tab and the two pages of boxes are VAT-7K (10)'s).
TEST_F(Vat7K9, ToolBarTabAndButtonTexts) {
    const std::pair<const char*, const char*> napisy[] = {
        {"?PrintButton", "Wydruk"},
        {"?MailButton", "Wysłanie wydruku pocztą"},
        {"?GraphButton", "Rysuj wykres"},
        {"?SqlButton", "Wykonanie raportu"},
        {"?Cli_GetPrev", "Poprzednia pozycja z listy"},
        {"?Cli_GetNext", "Następna pozycja z listy"},
        {"?HelpButton", "Pomoc"},
        {"?VatButton", "Korekty w rejestrze VAT"},
        {"?PobierzUPO", "Pobieranie UPO"},
        {"?Pinezka", "Pozostaw okno na wierzchu"},
        {"?PlatnosciTab", "Płatności"},
        {"?KsiegowoscTab", "Księgowość"},
        {"?OrdZUTab", " ORD-ZU "},
        {"?VatZZTab", " VAT-ZZ "},
        {"?VatZTTab", " VAT-ZT "},
        {"?VatZDTab", " VAT-ZD "},
        {"?WierzycielTab", "&Wierzyciel"},
        {"?DluznikTab", "&Dłużnik"},
        {"?TabZalaczniki", " Załączniki "},
        {"?Cli_Zapisz", "Zapisz zmiany"},
        {"?Cli_Anuluj", "Anuluj"},
        {"?PrzeliczButton", "Przelicz deklarację"},
        {"?ReadOnlyMode", "Zablokuj możliwość zapisu zmian"},
    };
    const Long id = zapisanaWersji(v9, 2015, 4);
    otworzWersje(v9, id, [&](host::test::UiScript& s) {
        s.check([&](Window& w) {
            EXPECT_EQ(w.title(), "Deklaracja VAT-7K (9)");
            for (auto [etykieta, napis] : napisy) EXPECT_EQ(w.text(etykieta), napis) << etykieta;
        });
    });
}

// The dispatch is VAT-7K (10)'s without box 37 (item 122), with box 52 (item 96) recalculating in
// the accept-all pass too.
TEST(Vat7K9Window, DispatchAgainstVersion10) {
    EXPECT_EQ(rozneWierszeDyspozycji(*vat7k::v10.window, *v9.window),
              (std::set<std::string>{wierszDyspozycji("?VAT7:Liczba_122", vat7::zdarzenie::Akceptacja),
                                     wierszDyspozycji("?VAT7:Liczba_96", vat7::zdarzenie::Akceptacja)}));
    const auto wiersze = dyspozycjaOkna(*v9.window);
    EXPECT_FALSE(wiersze.at(wierszDyspozycji("?VAT7:Liczba_96", vat7::zdarzenie::Akceptacja)).skipInPass);
    EXPECT_EQ(vat7::toolbarStripOf(*v9.window), vat7::ToolbarStrip::LeftOut);
    EXPECT_EQ(vat7::toolbarStripOf(*vat7k::v10.window), vat7::ToolbarStrip::Registered);
    EXPECT_EQ(vat7::attachmentArrowsOf(*v9.window), vat7::AttachmentArrows::BeforeRegistry);
}

// The posting of an accepted declaration with a scheme and pre-postings: the host is called with
// the version's flags, 0, 1, 0 on VAT-7K (9) and (7) and 0, 0, 0 on VAT-7K (10), (8), (6), (5) and
// (3) and VAT-7 (14), (13), (12), (11), (10), (9) and (8); 0, 1, 0 on VAT-7D (4), 0, 0, 0 on VAT-7D (3), (2) and (1).
TEST_F(Vat7K9, PostingWithTheVersionsFlags) {
    const std::pair<const vat7::FormVersion*, std::vector<Long>> przypadki[] = {
        {&v9, {0, 1, 0}},         {&vat7k::v10, {0, 0, 0}}, {&vat7k::v8, {0, 0, 0}},
        {&vat7::v14, {0, 0, 0}}, {&vat7k::v7, {0, 1, 0}},  {&vat7::v13, {0, 0, 0}},
        {&vat7::v12, {0, 0, 0}}, {&vat7k::v6, {0, 0, 0}}, {&vat7::v11, {0, 0, 0}},
        {&vat7k::v5, {0, 0, 0}}, {&vat7::v10, {0, 0, 0}}, {&vat7k::v3, {0, 0, 0}},
        {&vat7::v9, {0, 0, 0}},  {&vat7::v8, {0, 0, 0}},  {&vat7::kVat7D_4, {0, 1, 0}},
        {&vat7::kVat7D_3, {0, 0, 0}}, {&vat7::kVat7D_2, {0, 0, 0}},
        {&vat7::kVat7D_1, {0, 0, 0}}};
    for (const auto& [v, oczekiwane] : przypadki) {
        SCOPED_TRACE(v->id.exportName);
        host::erp::resetPosting();
        const Long id = zapisanaWersji(*v, 2015, 4);
        host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1, PON_SchematTyp = ?, PON_SchematNumer = 7 "
                             "WHERE PON_GIDNumer = ?",
                             {std::int64_t{v->id.gidTyp}, std::int64_t{id}});
        predekret(id, 1, "221", "222", "100.00", 0, v->id.gidTyp);
        uruchomFormeWersji(*v, id, 2, [&](vat7::Vat7Form&, host::test::UiScript& s) {
            s.press("?KsiegowoscTab").press("?KsiegujButton").press("?Cli_Zapisz");
        });
        std::vector<std::vector<Long>> wywolania;
        for (auto& c : host::erp::postingCalls())
            if (c.name == "KSIEGUJDEKL") wywolania.push_back(c.numbers);
        const std::vector<Long> flagi(v->features.ksiegujDeklFlags.begin(), v->features.ksiegujDeklFlags.end());
        EXPECT_EQ(wywolania, (std::vector<std::vector<Long>>{flagi}));
        EXPECT_EQ(flagi, oczekiwane);
    }
}

// The first quarter of 2016 carries item 99 of the fourth quarter of 2015 into box 40 (item 29),
// which is then closed; a predecessor whose item 99 is missing carries 0 (the box closed as well).
TEST_F(Vat7K9, PredecessorWithoutItem99CarriesZero) {
    for (bool bez99 : {false, true}) {
        SCOPED_TRACE(bez99);
        const Long poprzednia = zapisanaWersji(v9, 2015, 4);
        host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = " + std::to_string(poprzednia));
        host::db::execRaw(bez99 ? "DELETE FROM HYK.PodElem WHERE POE_GIDLp = 99 AND POE_GIDNumer = " + std::to_string(poprzednia)
                                : "UPDATE HYK.PodElem SET POE_KwotaL = 500 WHERE POE_GIDLp = 99 AND POE_GIDNumer = " +
                                      std::to_string(poprzednia));
        rok = 2016;
        miesiac = 1;
        f = std::make_unique<vat7::FormData>(v9, rok, miesiac);
        nowa();
        f->Liczba[29] = Decimal(9);
        ASSERT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Step::GoOn);
        EXPECT_EQ(f->Liczba[29], bez99 ? Decimal{} : Decimal(500));
        EXPECT_TRUE(f->Pole29Zablokowane);  // the predecessor supplied it, whatever it held
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(poprzednia));
        rok = 2015;
        miesiac = 4;
    }
}

}  // namespace

namespace vat7::test {

// The window "Deklaracja VAT-7K (9)": the tool bar is not registered, so the 366 controls run from
// 2 to 367; the attachment arrows are made before the registry and come after them with their
// run-time numbers, down then up.
RejestrOkna rejestrVat7K9() {
    RejestrOkna r{.rekord = &vat7k::v9, .rok = 2015, .okres = 4, .pierwszy = 2, .ile = 366};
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
        "?String30", "?String31", "?VAT7:Tekst_157", "?VAT7:Tekst_158", "?VAT7:Tekst_159", "?Prompt51a",
        "?Prompt63a", "?Prompt63b", "?VAT7:Liczba_58", "?Prompt64a", "?Prompt64b", "?VAT7:Liczba_59", "?Prompt64:8",
        "?Prompt120", "?Prompt121", "?VAT7:Liczba_125", "?VAT7:Liczba_126", "?VAT7:Liczba_144", "?Prompt64:10a",
        "?Prompt64:10b", "?Prompt92:19", "?Prompt63:2a", "?Prompt63:2b", "?Prompt210", "?Prompt211", "?Prompt212",
        "?VAT7:Liczba_191", "?VAT7:Liczba_145", "?Prompt92:20", "?Prompt92:24", "?Prompt92:8", "?Prompt92:12",
        "?Prompt64:9", "?Prompt64:9b", "?Prompt213", "?Prompt214", "?Prompt215", "?Prompt216", "?VAT7:Liczba_192",
        "?VAT7:Liczba_193", "?Prompt217", "?Prompt217a", "?Prompt217c", "?VAT7:Liczba_80", "?Prompt218",
        "?Prompt218a", "?Prompt218b", "?Prompt218c", "?Prompt218d", "?VAT7:Liczba_81", "?VAT7:Liczba_82",
        "?Prompt92:9", "?VAT7:Liczba_127", "?Prompt92:13", "?VAT7:Liczba_149", "?VAT7:Liczba_148",
        "?VAT7:Liczba_128", "?Prompt92:23", "?VAT7:Liczba_61", "?VAT7:Liczba_63", "?VAT7:Liczba_64",
        "?VAT7:Liczba_65", "?VAT7:Liczba_66", "?VAT7:Liczba_111", "?VAT7:Liczba_112", "?VAT7:Liczba_116",
        "?Prompt92:15", "?VAT7:Liczba_138", "?Prompt92:16", "?Prompt158", "?Prompt92", "?Prompt92:2", "?Prompt92:3",
        "?Prompt92:4", "?Prompt92:14", "?Prompt64:2a", "?Prompt64:2b", "?Prompt64:3a", "?Prompt64:3b",
        "?Prompt92:11", "?Prompt64:4a", "?Prompt64:4b", "?Prompt92:10", "?Prompt64:5", "?Prompt92:5",
        "?VAT7:Liczba_139", "?VAT7:Liczba_123", "?Prompt92:6", "?Prompt64:7", "?Prompt92:18", "?Prompt64:6a",
        "?Prompt64:6b", "?Prompt258:6b", "?Prompt92:7", "?Prompt158:2a", "?Prompt158:2b", "?Prompt92:17",
        "?VAT7:Liczba_129", "?Prompt159", "?Prompt92:25", "?Prompt92:26", "?VAT7:Liczba_146", "?VAT7:Liczba_70",
        "?Prompt70:2", "?Prompt6", "?Prompt7", "?Prompt92:21", "?VAT7:Liczba_29", "?Tab2", "?Prompt58a",
        "?Prompt58b", "?Prompt54:3a", "?Prompt54:3b", "?Prompt30:6", "?VAT7:Liczba_47", "?Prompt30:2",
        "?VAT7:Liczba_48", "?Prompt56:3", "?VAT7:Liczba_51", "?Prompt30:4", "?VAT7:Liczba_52", "?Prompt30:8",
        "?Prompt107", "?Prompt108", "?Prompt59", "?VAT7:Liczba_132", "?Prompt124", "?Prompt125", "?VAT7:Liczba_150",
        "?Prompt109", "?Prompt60", "?VAT7:Liczba_133", "?Prompt219", "?Prompt219a", "?VAT7:Liczba_83", "?Prompt110",
        "?Prompt61", "?VAT7:Liczba_73", "?Prompt70a", "?Prompt70b", "?Prompt72a", "?Prompt72b", "?Prompt81",
        "?VAT7:Liczba_93", "?Prompt201", "?Prompt202", "?VAT7:Liczba_118", "?Prompt73", "?Prompt82",
        "?VAT7:Liczba_94", "?Prompt83", "?Prompt84", "?VAT7:Liczba_96", "?Prompt76", "?VAT7:Liczba_97", "?Prompt78",
        "?Prompt86", "?VAT7:Liczba_98", "?VAT7:Liczba_147", "?VAT7:Liczba_140", "?Prompt86:2", "?Prompt79:3",
        "?Prompt79", "?Prompt87", "?VAT7:Liczba_99", "?PromptF:2", "?Group3", "?f567", "?f562", "?f563", "?f564",
        "?VAT7:Liczba_194", "?Option194:Radio1", "?Option194:Radio2", "?PromptF", "?Prompt76:2", "?VAT7:Liczba_121",
        "?Option69:Radio1", "?Option69:Radio2", "?VAT7:Liczba_134", "?Option69:Radio1:2", "?Option69:Radio2:2",
        "?VAT7:Liczba_195", "?Option195:Radio1", "?Option195:Radio2", "?Group196", "?VAT7:Liczba_196", "?Prompt88a",
        "?Prompt88b", "?Prompt89", "?VAT7:Tekst_100", "?Prompt90", "?VAT7:Tekst_101", "?Prompt90:2",
        "?VAT7:Tekst_135", "?Prompt79:2", "?Prompt91", "?Prompt87:2", "?VAT7:Tekst_102", "?PlatnosciTab",
        "?BrowseQueue", "?Platnosc:Change", "?Platnosc:Delete", "?PopupButton", "?PopupCheck", "?KsiegowoscTab",
        "?IdKsiegowePrompt", "?DZKIdentyfikator", "?List", "?SchematPrompt", "?sSchemat", "?DziennikPrompt",
        "?PON:Dziennik", "?KsiegujButton", "?BRW7::TotalWorking", "?Insert", "?Change", "?DeleteGroup", "?Delete",
        "?OrdZUTab", "?OrdZUTabPrompt1", "?OrdZUTabPrompt2", "?OrdZU:TrescUzasadnienia", "?VatZZTab",
        "?VatZZTabPrompt1", "?VatZZTabPrompt2", "?VatZZ:sPowodZwrotu", "?VatZZTabPrompt3",
        "?VatZZ:WnioskowanaKwotaZw", "?VatZZTabPrompt4", "?VatZZ:TrescUzasadnienia", "?VatZTTab", "?VatZTTabPrompt1",
        "?VatZTTabPrompt2", "?VatZT:KwotaZwrotu25dni", "?VatZTTabPrompt3", "?VatZT:TrescUzasadnienia", "?VatZDTab",
        "?GroupZDKorektaVat", "?dZDNaDzien_Kor", "?btnWZDKorNaDzien", "?PromptZDKorektaRejestr", "?RejestrWierz",
        "?PromptZDKorektaTypDok", "?ListZDTypKor", "?btnWZDGenerujKorVat", "?dZDNaDzien", "?bWZDSuma",
        "?btnWZDNaDzien", "?btnPrzelczVATZD", "?btnWZDPodgladDok", "?btnWZDDodajPlatnosc", "?btnWZDPodgladPlat",
        "?btnWZDDelete", "?PromptPodsumowanie", "?bqWierzyciel", "?bqWierzycielSumy", "?BrowseQueueEIPRegion",
        "?InsertEIP", "?ChangeEIP", "?DeleteEIP", "?CurrentTabZD", "?WierzycielTab", "?VatZDTabPrompt1a",
        "?VatZDTabPrompt1b", "?DluznikTab", "?VatZDTabPrompt2a", "?VatZDTabPrompt2b", "?PromptZDStatus",
        "?sZDStatus", "?TabZalaczniki", "?ImageBrowseQueue", "?SplitImage", "?ControlImage", "?ImportImage",
        "?ExportImage", "?RunImage", "?InsertImage", "?CheckImage", "?ChangeImage", "?DeleteImage", "?RegionImage",
        "?Cli_Zapisz", "?Cli_Anuluj", "?PrzeliczButton", "?ReadOnlyMode", "?Przeslona:1", "?Przeslona:2",
        "?Przeslona:3"
    };
    r.miejsca = {{"?PrintButton", 2}, {"?Przeslona:3", 367}, {"?List", 287}};
    r.tytul = "Deklaracja VAT-7K (9)";
    r.teksty = {{"?VAT7:Liczba_195", "66. Zawiadomienie VAT-ZD"},
                {"?Group196", "67. Liczba załączników VAT-ZD"},
                {"?f567", "59. art. 119 ustawy"}};
    r.sprawdz = [](host::ui::Window& w) { EXPECT_EQ(w.id("?VAT7:Liczba_122"), 0); };
    return r;
}

}  // namespace vat7::test
