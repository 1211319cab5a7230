// VAT-7K (13) on the family engine and the form shell: its record against VAT-7K (14), the
// catalogue of G19 under the quarterly labels, its window (the quarterly one with the G19 change
// of the boxes, registered in its own order), its view and the demo's declaration of its quarter.
#include <algorithm>
#include <string>
#include <tuple>

#include "engine/vatlist/Dispatcher.h"
#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/gen/g19.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/form_versions.h"

namespace {

using host::ui::Window;

// What VAT-7K (13) takes over from VAT-7K (14) and what it has of its own: identity, lists, the
// generation, the surplus rule and the view of the status list; the XML file of such a
// declaration is written by the writer's own VAT-7K (13).
TEST(Vat7K13, RecordWithItsIdentity) {
    const vat7::FormVersion& v = vat7k::v13;
    const vat7::FormVersion& k14 = vat7k::v14;
    ASSERT_EQ(vat7::findVersion(7696, 13), &v);
    EXPECT_TRUE(vat7::engineSupports(v));
    EXPECT_TRUE((host::exportHas<Short(Short&, Short&)>("VAT_7K_13")));
    const auto& id = v.id;
    EXPECT_EQ(id.exportName, "VAT_7K_13");
    EXPECT_EQ(id.procedureName, "VAT_7K_13");
    EXPECT_EQ(id.title, "Deklaracja VAT-7K (13)");
    EXPECT_EQ(std::make_tuple(id.procedureId, id.gidTyp, id.taxKind, id.ponWersja, id.shownVersion, id.ruleLevel),
              std::make_tuple(Long(30819), Short(7696), Short(15), Short(13), Short(13), Byte(17)));
    EXPECT_EQ(id.transactions, (std::array<std::string_view, 3>{"VAT_7K_12_1", "VAT_7K_12_2", "VAT_7K_12_3"}));
    // Settlements, VAT-ZD positions, VAT-ZD totals, pre-postings; only the pre-postings list names
    // its count of format fields.
    EXPECT_EQ((std::array<Long, 4>{id.listPayments, id.listZdPositions, id.listZdSums, id.listPrePostings}),
              (std::array<Long, 4>{300, 298, 299, 297}));
    EXPECT_EQ(std::make_tuple(v.listFormats.payments, v.listFormats.zdPositions, v.listFormats.zdSums,
                              v.listFormats.prePostings, v.listFormats.value),
              std::make_tuple(Long(0), Long(0), Long(0), Long(13), Long(0)));
    EXPECT_EQ(v.generation, &vat7::G19);
    EXPECT_EQ(v.policies.surplus, vat7::SurplusRule::S19);
    EXPECT_TRUE(v.kindData.viewDisablesStatus);
    EXPECT_FALSE(k14.kindData.viewDisablesStatus);

    // The rest is the quarterly form's.
    const auto& p = v.policies;
    const auto& q = k14.policies;
    EXPECT_EQ(std::make_tuple(v.kind, v.period, p.rounding, p.boxes25and26, p.ratio, p.predecessor, p.carry7D, p.refund,
                              p.statusList, p.postingGate, p.backToBuffer, p.lifeCycle, p.nameSplit, p.activityFlags,
                              p.validity, p.drillRefusal, p.taxedSalesFlagCountsItem124),
              std::make_tuple(k14.kind, k14.period, q.rounding, q.boxes25and26, q.ratio, q.predecessor, q.carry7D, q.refund,
                              q.statusList, q.postingGate, q.backToBuffer, q.lifeCycle, q.nameSplit, q.activityFlags,
                              q.validity, q.drillRefusal, q.taxedSalesFlagCountsItem124));
    EXPECT_EQ(p.postingGate, vat7::PostingGate::Loose);
    EXPECT_EQ(p.backToBuffer, vat7::BackToBuffer::DeleteThenReset);
    EXPECT_EQ(p.refund, vat7::RefundRule::R20);
    const auto& f = v.features;
    EXPECT_EQ(f.zzZt, vat7::ZzZtMode::ReadOnly);
    EXPECT_FALSE(f.recalculateOnLoad);
    EXPECT_EQ(std::make_tuple(f.vatZd, f.receipt, f.ksiegujDeklFlags, f.zdSavedBeforeGenerating),
              std::make_tuple(k14.features.vatZd, k14.features.receipt, k14.features.ksiegujDeklFlags,
                              k14.features.zdSavedBeforeGenerating));
    const auto& d = v.kindData;
    EXPECT_EQ(std::make_tuple(d.shortName, d.zdStatusWidth, d.messageContext, d.prePostingList, d.printZdVariable,
                              d.printZdVariableFlag, d.compensationAlwaysListed, d.zdLogTitle),
              std::make_tuple(std::string_view("VAT-7K"), Short(20), std::string_view("VAT_7K_3"),
                              std::string_view("BRW7"), std::string_view("VatZDGIDNumer"), Byte(1), true,
                              std::string_view("Generacja pozycji VAT-ZD")));
    EXPECT_TRUE(std::equal(v.labels.begin(), v.labels.end(), k14.labels.begin(), k14.labels.end(),
                           [](auto& a, auto& b) { return a.item == b.item && a.label == b.label; }));
    EXPECT_EQ(v.captions.size(), 2u);
    EXPECT_EQ(v.hooks.afterLoad, nullptr);

    // The directory and both dispatch lists open it.
    const auto e = host::findFormVersion(7696, 13);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->procedura, "VAT_7K_13");
    EXPECT_EQ(e->okres, host::FormPeriod::Quarterly);
    EXPECT_EQ(e->generacja, "G19");
    const auto wybor = vatlist::WybierzProcedureOkresowa(7696, 13, vatlist::Lista::Nowsza);
    EXPECT_TRUE(wybor.zKatalogu);
    EXPECT_EQ(wybor.procedura, "VAT_7K_13");

    // The XML identity is the writer's own record of the type and version.
    const auto* xml = vatxml::wersje::wersjaDokumentu(7696, 13);
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(std::string(xml->kodSystemowy), "VAT-7K (13)");
    EXPECT_EQ(std::string(xml->wersjaSchemy), "1-0E");
    EXPECT_EQ(std::string(xml->przestrzen), "/wzor/2019/02/11/7012/");
    EXPECT_TRUE(xml->dataUrodzenia);

    // The recent-objects text names the quarter in Roman numerals, "IV" for any quarter outside 1-3.
    EXPECT_EQ(vat7::recentObjectText(v, 4711, 2019, 2), "7696:4711:0:VAT-7K (13) II/2019:R_Deklaracje.ico");
    for (Short kwartal : {4, 0, 7})
        EXPECT_EQ(vat7::recentObjectText(v, 12, 2016, kwartal), "7696:12:0:VAT-7K (13) IV/2016:R_Deklaracje.ico");
}

class Vat7K13Test : public vat7::test::FormTest {
protected:
    void SetUp() override {
        wersja = &vat7k::v13;
        rok = 2019;
        miesiac = 2;
        FormTest::SetUp();
    }
    // A quarter computed and saved headless by the engine; its id.
    Long kwartal(Short r, Short k, const std::function<void(vat7::FormData&)>& przedZapisem = {}) {
        return zapisanaWersji(vat7k::v13, r, k, przedZapisem);
    }
    Short uruchom13() { return host::bind<Short(Short&, Short&)>("VAT_7K_13")(rok, miesiac); }
    // The form run for a script that edits and closes: the unsaved-changes question answered "No".
    void uruchomBezZapisu(const host::test::UiScript& s) {
        host::svc::pushAnswer(host::ButtonNo, 1213);
        EXPECT_EQ(uruchom13(), 0);
        EXPECT_EQ(s.pending(), 0u);
        host::svc::scriptedAnswers().clear();
    }
};

// The G19 catalogue under the quarterly labels, by taxpayer kind: no item 156; the person's birth
// date in item 159 (a day number) and at the end of item 7; the VAT-ZD notice (195) to the bank
// account (102) at 69 to 74, item 103 at 77, the refund terms 150/151 stored at 58/59.
TEST_F(Vat7K13Test, CatalogueRowsLabelsAndOrdinals) {
    const struct {
        const char* rodzaj;  // item 6: 1 company, 2 person, other
        long wierszy;
    } przypadki[] = {{"1", 113}, {"2", 116}, {"3", 111}};
    const Long urodzenie = host::dayNumber(1970, 5, 3);
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.rodzaj);
        const Long id = kwartal(2019, 2, [&](vat7::FormData& d) {
            d.Liczba[6] = Decimal::of(c.rodzaj);
            d.Tekst[157] = "S";
            d.Tekst[158] = "F";
            d.Tekst[159] = std::to_string(urodzenie);
        });
        const std::string w = " FROM HYK.PodElem WHERE POE_GIDTyp = 7696 AND POE_GIDNumer = " + std::to_string(id);
        EXPECT_EQ(ile("SELECT COUNT(*)" + w), c.wierszy);
        EXPECT_EQ(ile("SELECT COUNT(*)" + w + " AND POE_GIDLp = 156"), 0);
        if (std::string(c.rodzaj) == "2") {
            EXPECT_EQ(tekst("SELECT POE_Opis" + w + " AND POE_GIDLp = 159"), std::to_string(urodzenie));
            EXPECT_EQ(tekst("SELECT POE_Opis" + w + " AND POE_GIDLp = 7"), "S F   1970-05-03");
        }
        EXPECT_EQ(tekst("SELECT group_concat(POE_Pozycja, ',') FROM (SELECT POE_Pozycja" + w +
                        " AND POE_GIDLp IN (195, 101, 102, 103, 150, 151) ORDER BY POE_GIDLp)"),
                  "71,74,77,58,59,69");
        EXPECT_EQ(tekst("SELECT POE_Nazwa" + w + " AND POE_GIDLp = 150"), "Kwota do zwrotu w terminie 25 dni");
        EXPECT_EQ(tekst("SELECT POE_Nazwa" + w + " AND POE_GIDLp = 130"), "Nabycie paliw silnikowych");
    }
}

// The window's controls as it registers them: the quarterly window with the G19 change (item 156
// and its prompt gone, the birth date and its caption in), then the two arrows made at run time.
TEST_F(Vat7K13Test, ControlRegistryInItsOrder) {
    static const char* const okno[] = {
        "?TOOLBAR1", "?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck",
        "?GraphButton", "?GraphPopupCheck", "?SqlButton", "?Cli_GetPrev", "?Cli_GetNext",
        "?DekretWynikowy", "?HelpButton", "?VatButton", "?PobierzUPO", "?Pinezka",
        "?CurrentTab", "?OgolneTab", "?RokPrompt", "?PON:Rok", "?MiesiacPrompt",
        "?PON:Miesiac", "?NumerPrompt", "?PON:Numer", "?Prompt100", "?sStatus",
        "?WskaznikGroup", "?PON:Szacunkowy", "?PON:Szacunkowy:Radio1", "?PON:Szacunkowy:Radio2", "?nStrukturaSprzedazy",
        "?PON:StrukturaSprzedazy", "?PON:NrProtokolu:Prompt", "?PON:NrProtokolu", "?USButton", "?sUrzad",
        "?String32", "?VAT7:Tekst_155", "?WprowadzilPrompt", "?sWprowadzil", "?ZmodyfikowalPrompt",
        "?sZmodyfikowal", "?ZatwierdzilPrompt", "?sZatwierdzil", "?StatusDeklaracjiUPOPrompt", "?sStatusUPO",
        "?NumerRefUPOPrompt", "?RefId", "?DataWyslaniaUPOPrompt", "?dataWyslaniaUPO", "?DataOdebraniaUPOPrompt",
        "?dataOdebraniaUPO", "?Tab1", "?Prompt1", "?VAT7:Tekst_1", "?String3",
        "?String5", "?Prompt2", "?Prompt98", "?VAT7:Tekst_4", "?VAT7:Tekst_109",
        "?Prompt118", "?Prompt3", "?String6", "?VAT7:Liczba_137", "?Option5:Radio3",
        "?Option5:Radio4", "?VAT7:Tekst_5", "?Prompt4", "?VAT7:Liczba_6", "?Option1:Radio1",
        "?Option1:Radio2", "?String101", "?String100", "?VAT7:Tekst_160", "?VAT7:Tekst_9",
        "?String7", "?VAT7:Tekst_7", "?String28", "?String30", "?String31",
        "?VAT7:Tekst_157", "?VAT7:Tekst_158", "?VAT7:Tekst_159", "?Prompt51a", "?Prompt63a",
        "?Prompt63b", "?VAT7:Liczba_58", "?Prompt64a", "?Prompt64b", "?VAT7:Liczba_59",
        "?Prompt64:8", "?Prompt120", "?Prompt121", "?VAT7:Liczba_125", "?VAT7:Liczba_126",
        "?VAT7:Liczba_144", "?Prompt64:10a", "?Prompt64:10b", "?Prompt92:19", "?Prompt63:2a",
        "?Prompt63:2b", "?Prompt210", "?Prompt211", "?Prompt212", "?VAT7:Liczba_191",
        "?VAT7:Liczba_145", "?Prompt92:20", "?Prompt92:8", "?Prompt92:12", "?Prompt64:9",
        "?Prompt64:9b", "?Prompt213", "?Prompt214", "?Prompt215", "?Prompt216",
        "?VAT7:Liczba_192", "?VAT7:Liczba_193", "?Prompt217", "?Prompt217a", "?Prompt217c",
        "?VAT7:Liczba_80", "?Prompt218", "?Prompt218a", "?Prompt218b", "?Prompt218c",
        "?Prompt218d", "?VAT7:Liczba_81", "?VAT7:Liczba_82", "?Prompt92:9", "?VAT7:Liczba_127",
        "?Prompt92:13", "?VAT7:Liczba_149", "?VAT7:Liczba_148", "?VAT7:Liczba_128", "?Prompt92:23",
        "?VAT7:Liczba_61", "?VAT7:Liczba_63", "?VAT7:Liczba_64", "?VAT7:Liczba_65", "?VAT7:Liczba_66",
        "?VAT7:Liczba_111", "?VAT7:Liczba_112", "?Prompt92:15", "?VAT7:Liczba_138", "?Prompt92:16",
        "?Prompt92", "?Prompt92:2", "?Prompt92:3", "?Prompt92:4", "?Prompt92:14",
        "?Prompt64:2a", "?Prompt64:2b", "?Prompt64:3a", "?Prompt64:3b", "?Prompt92:11",
        "?Prompt64:4a", "?Prompt64:4b", "?Prompt92:10", "?Prompt64:5", "?Prompt92:5",
        "?VAT7:Liczba_139", "?VAT7:Liczba_123", "?Prompt92:6", "?Prompt64:7", "?Prompt92:18",
        "?Prompt64:6a", "?Prompt64:6b", "?Prompt258:6b", "?Prompt92:7", "?Tab2",
        "?Prompt158", "?Prompt92:24", "?VAT7:Liczba_116", "?Prompt160", "?Prompt160:2",
        "?Prompt161", "?VAT7:Liczba_122", "?Prompt158:2a", "?Prompt158:2b", "?Prompt92:17",
        "?VAT7:Liczba_129", "?Prompt158:2a:2", "?Prompt92:21", "?VAT7:Liczba_130", "?Prompt159",
        "?Prompt92:26", "?Prompt92:25", "?VAT7:Liczba_70", "?VAT7:Liczba_146", "?Prompt70:2",
        "?Prompt6", "?Prompt7", "?Prompt92:22", "?VAT7:Liczba_29", "?Prompt58a",
        "?Prompt58b", "?Prompt54:3a", "?Prompt54:3b", "?Prompt30:6", "?VAT7:Liczba_47",
        "?Prompt30:2", "?VAT7:Liczba_48", "?Prompt56:3", "?VAT7:Liczba_51", "?Prompt30:4",
        "?VAT7:Liczba_52", "?Prompt30:8", "?Prompt107", "?Prompt108", "?Prompt59",
        "?VAT7:Liczba_132", "?Prompt109", "?Prompt60", "?VAT7:Liczba_133", "?Prompt111",
        "?Prompt111a", "?VAT7:Liczba_83", "?Prompt111:2", "?Prompt111b", "?VAT7:Liczba_84",
        "?Prompt110", "?Prompt61", "?VAT7:Liczba_73", "?Prompt70a", "?Prompt70b",
        "?Prompt72a", "?Prompt72b", "?Prompt81", "?VAT7:Liczba_93", "?Prompt201",
        "?Prompt202", "?VAT7:Liczba_118", "?Prompt73", "?Prompt82", "?VAT7:Liczba_94",
        "?Prompt83", "?PROMPT5", "?Prompt84", "?VAT7:Liczba_96", "?Prompt76",
        "?VAT7:Liczba_97", "?Prompt78", "?VAT7:Liczba_98", "?Prompt86", "?Prompt96",
        "?Prompt101", "?Prompt97", "?VAT7:Liczba_151", "?Prompt79:2", "?Prompt86:2",
        "?VAT7:Liczba_150", "?Prompt124", "?Prompt125", "?VAT7:Liczba_147", "?Prompt79:3",
        "?Prompt87:2", "?VAT7:Liczba_140", "?VAT7:Liczba_154", "?OPTION1:RADIO3", "?OPTION1:RADIO4",
        "?OPTION1:RADIO5", "?OPTION1:RADIO6", "?ChkVAT7Liczba154", "?Prompt79", "?Prompt87",
        "?VAT7:Liczba_99", "?PromptF:2", "?Group3", "?f567", "?f562",
        "?f563", "?f564", "?VAT7:Liczba_152", "?VAT7:Liczba_153", "?Tab3",
        "?PromptF", "?Prompt76:2", "?VAT7:Liczba_195", "?Option195:Radio1", "?Option195:Radio2",
        "?Prompt88a", "?Prompt89", "?VAT7:Tekst_100", "?Prompt90", "?VAT7:Tekst_101",
        "?Prompt95", "?VAT7:Tekst_104", "?Prompt90:2", "?VAT7:Tekst_135", "?Prompt91",
        "?VAT7:Tekst_102", "?PlatnosciTab", "?BrowseQueue", "?Platnosc:Change", "?Platnosc:Delete",
        "?PopupButton", "?PopupCheck", "?KsiegowoscTab", "?IdKsiegowePrompt", "?DZKIdentyfikator",
        "?List", "?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik",
        "?KsiegujButton", "?BRW7::TotalWorking", "?Insert", "?Change", "?DeleteGroup",
        "?Delete", "?PON:NieKsiegowac", "?OrdZUTab", "?OrdZUTabPrompt1", "?OrdZUTabPrompt2",
        "?OrdZU:TrescUzasadnienia", "?VatZZTab", "?VatZZTabPrompt1", "?VatZZTabPrompt2", "?VatZZ:sPowodZwrotu",
        "?VatZZTabPrompt3", "?VatZZ:WnioskowanaKwotaZw", "?VatZZTabPrompt4", "?VatZZ:TrescUzasadnienia", "?VatZTTab",
        "?VatZTTabPrompt1", "?VatZTTabPrompt2", "?VatZT:KwotaZwrotu25dni", "?VatZTTabPrompt3", "?VatZT:TrescUzasadnienia",
        "?VatZDTab", "?GroupZDKorektaVat", "?dZDNaDzien_Kor", "?btnWZDKorNaDzien", "?PromptZDKorektaRejestr",
        "?RejestrWierz", "?PromptZDKorektaTypDok", "?ListZDTypKor", "?btnWZDGenerujKorVat", "?dZDNaDzien",
        "?bWZDSuma", "?btnWZDNaDzien", "?btnPrzelczVATZD", "?btnWZDPodgladDok", "?btnWZDDodajPlatnosc",
        "?btnWZDPodgladPlat", "?btnWZDDelete", "?PromptPodsumowanie", "?bqWierzyciel", "?bqWierzycielSumy",
        "?BrowseQueueEIPRegion", "?InsertEIP", "?ChangeEIP", "?DeleteEIP", "?CurrentTabZD",
        "?WierzycielTab", "?VatZDTabPrompt1a", "?VatZDTabPrompt1b", "?DluznikTab", "?VatZDTabPrompt2a",
        "?VatZDTabPrompt2b", "?PromptZDStatus", "?sZDStatus", "?TabZalaczniki", "?ImageBrowseQueue",
        "?SplitImage", "?ControlImage", "?ImportImage", "?ExportImage", "?RunImage",
        "?InsertImage", "?CheckImage", "?ChangeImage", "?DeleteImage", "?RegionImage",
        "?Cli_Zapisz", "?Cli_Anuluj", "?PrzeliczButton", "?ReadOnlyMode", "?Przeslona:1",
        "?Przeslona:2", "?Przeslona:3",
    };
    static_assert(std::size(okno) == 382);
    czytaj(kwartal(2019, 2), 7696);
    host::GLOBALREQUEST() = 6;
    vat7::test::KolejkaKontrolek rejestr;
    host::test::UiScript s;
    s.in("VAT_7K_13").check([](Window& w) {
        EXPECT_EQ(w.title(), "Deklaracja VAT-7K (13)");
        EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_7K_13");
        EXPECT_EQ(w.prop(Long(0), "Nazwa"), "");
        EXPECT_EQ(w.text("?VAT7:Liczba_195"), "69. Zawiadomienie VAT-ZD");
    }).close();
    EXPECT_EQ(uruchom13(), 0);
    EXPECT_EQ(s.pending(), 0u);
    const auto& kolejka = rejestr.wpisy;
    ASSERT_EQ(kolejka.size(), 384u);
    for (std::size_t i = 0; i < std::size(okno); ++i)
        EXPECT_EQ(kolejka[i], (std::pair<std::string, Long>{okno[i], Long(i + 1)}));
    EXPECT_EQ(kolejka[382].first, "DownButtonDaneBinarneFEQ:18");
    EXPECT_EQ(kolejka[383].first, "UpButtonDaneBinarneFEQ:18");
}

// The boxes answer as on VAT-7K (14): the same dispatch rows with the same handlers (box 52 rounds,
// recalculates and sets the availability; box 195 has none).
TEST(Vat7K13Window, DispatchIsTheQuarterlyOne) {
    const auto k13 = vat7::dispatchOf(*vat7k::v13.window);
    const auto k14 = vat7::dispatchOf(*vat7k::v14.window);
    ASSERT_EQ(k13.size(), k14.size());
    for (std::size_t i = 0; i < k13.size(); ++i) {
        EXPECT_EQ(std::make_tuple(k13[i].label, k13[i].events, k13[i].skipInPass, k13[i].handler),
                  std::make_tuple(k14[i].label, k14[i].events, k14[i].skipInPass, k14[i].handler))
            << i;
    }
    EXPECT_EQ(vat7::listFormatOf(*vat7k::v13.window, "?List"), vat7::listFormatOf(*vat7k::v14.window, "?List"));
}

// A view (also one asked for by request 0, without a record of the list's thread) disables the
// status list, also in "Bufor"; a change leaves it open there. The refund-request annexes are never
// shown, the justification of a correction only for a correction.
TEST_F(Vat7K13Test, ViewDisablesTheStatusList) {
    const Long id = kwartal(2019, 2);
    for (Long zadanie : {6, 0, 2}) {
        czytaj(id, 7696);
        host::GLOBALREQUEST() = zadanie;
        host::test::UiScript s;
        s.in("VAT_7K_13").check([zadanie](Window& w) {
            EXPECT_EQ(w.enabled("?sStatus"), zadanie == 2) << zadanie;
            EXPECT_EQ(w.enabled("?Cli_Zapisz"), zadanie == 2) << zadanie;
            for (auto t : {"?VatZZTab", "?VatZTTab", "?OrdZUTab"}) EXPECT_TRUE(w.hidden(t)) << t;
        }).close();
        EXPECT_EQ(uruchom13(), 0);
        EXPECT_EQ(s.pending(), 0u);
    }
}

// A typed box 36 is rounded to whole units and the tax totals follow it; with the declaration's
// no-rounding switch it keeps its cents.
TEST_F(Vat7K13Test, TypedBoxRoundsAndRecalculates) {
    const struct {
        Byte bezZaokraglen;
        const char* pole36;
        const char* razem;  // box 41 after 10.50 typed into box 36 of a quarter without tax
    } przypadki[] = {{0, "11.00", "11.00"}, {1, "10.50", "10.50"}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(int(c.bezZaokraglen));
        czytaj(kwartal(2015, 3, [&](vat7::FormData& d) { d.NieZaokraglajKwot = c.bezZaokraglen; }), 7696);
        host::GLOBALREQUEST() = 2;
        host::test::UiScript s;
        s.in("VAT_7K_13")
            .select("?CurrentTab", 3)
            .type("?VAT7:Liczba_116", "10.50")
            .check([&](Window& w) {
                EXPECT_EQ(w.text("?VAT7:Liczba_116"), c.pole36);
                EXPECT_EQ(w.text("?VAT7:Liczba_70"), c.razem);
            })
            .close();
        uruchomBezZapisu(s);
    }
}

// The refund kind's check box: ticked, the whole refund of box 57 goes to the 60-day term (box
// 60) and the kind becomes 3; cleared, the kind and every term are 0.
TEST_F(Vat7K13Test, RefundCheckBoxSplitsTheRefund) {
    czytaj(kwartal(2015, 3, [](vat7::FormData& d) {
        d.Liczba[29] = Decimal(1000);  // box 42: a surplus of 1000 in box 56
        ASSERT_EQ(d.PrzeliczFormularz(), vat7::Step::GoOn);
        d.Liczba[98] = Decimal(600);
        ASSERT_EQ(d.PrzeliczFormularz(), vat7::Step::GoOn);
    }), 7696);
    host::GLOBALREQUEST() = 2;
    const auto rodzaj = [](Window& w) { return host::valueDecimal(w.value("?VAT7:Liczba_154")).value_or(Decimal{}); };
    host::test::UiScript s;
    s.in("VAT_7K_13")
        .select("?CurrentTab", 3)
        .press("?ChkVAT7Liczba154")
        .check([&](Window& w) {
            EXPECT_EQ(w.text("?VAT7:Liczba_97"), "1000.00");
            EXPECT_EQ(rodzaj(w), Decimal(3));
            EXPECT_EQ(w.text("?VAT7:Liczba_147"), "600.00");
            for (auto c : {"?VAT7:Liczba_151", "?VAT7:Liczba_150", "?VAT7:Liczba_140"}) EXPECT_EQ(w.text(c), "0.00") << c;
        })
        .press("?ChkVAT7Liczba154")
        .check([&](Window& w) {
            EXPECT_EQ(rodzaj(w), Decimal{});
            for (auto c : {"?VAT7:Liczba_151", "?VAT7:Liczba_150", "?VAT7:Liczba_147", "?VAT7:Liczba_140"})
                EXPECT_EQ(w.text(c), "0.00") << c;
            EXPECT_EQ(w.text("?VAT7:Liczba_98"), "600.00");
        })
        .close();
    uruchomBezZapisu(s);
}

// The posting controls of an accepted declaration after the accounting tab's refresh: the posting
// button is open without a posting scheme, whether pre-postings exist or not; without pre-postings
// "Nie księguj" can be ticked, which closes posting and new pre-postings until it is cleared.
TEST_F(Vat7K13Test, PostingControlsAfterTheRefresh) {
    for (int predekretow : {0, 3}) {
        SCOPED_TRACE(predekretow);
        const Long id = kwartal(2015, 3);
        for (int lp = 1; lp <= predekretow; ++lp)
            host::db::execParams("INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDFirma, PDT_GIDNumer, PDT_GIDLp, PDT_Kwota, "
                                 "PDT_KontoDebet, PDT_KontoCredit) VALUES (7696, 1, ?, ?, 100, '221', '222')",
                                 {std::int64_t{id}, std::int64_t{lp}});
        host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = " + std::to_string(id));
        czytaj(id, 7696);
        host::GLOBALREQUEST() = 2;
        const auto sterowanie = [](Window& w, bool otwarte) {
            for (auto c : {"?KsiegujButton", "?Insert"}) EXPECT_EQ(w.enabled(c), otwarte) << c;
        };
        host::test::UiScript s;
        s.in("VAT_7K_13").select("?CurrentTab", 6).check([&](Window& w) {
            EXPECT_EQ(w.text("?sSchemat"), "<nieokreślony>");
            sterowanie(w, true);
        });
        if (predekretow == 0)
            s.press("?PON:NieKsiegowac")
                .check([&](Window& w) { sterowanie(w, false); })
                .press("?PON:NieKsiegowac")
                .check([&](Window& w) { sterowanie(w, true); });
        s.close();
        uruchomBezZapisu(s);
    }
}

// The host program's demo: the second quarter of 2019 from the demo's lines of that quarter,
// saved once in "Bufor" and recomputed by a second run; its tax from 23 % and 8 % sales less a
// purchase and a fixed asset at 23 %.
TEST_F(Vat7K13Test, DemoSavesTheQuarterOnceAndRecomputesOnRerun) {
    using DemoSig = Short(Short, Short, std::string&);
    std::string pierwszy, drugi;
    ASSERT_EQ(host::bind<DemoSig>("VAT7K_13_12_11_DEMO")(2026, 11, pierwszy), 0) << pierwszy;
    ASSERT_EQ(host::bind<DemoSig>("VAT7K_13_12_11_DEMO")(2026, 11, drugi), 0) << drugi;
    EXPECT_NE(pierwszy.find("Deklaracja VAT-7K (13) for 2019.II (new), number 1"), std::string::npos) << pierwszy;
    EXPECT_NE(drugi.find("Deklaracja VAT-7K (13) for 2019.II (recomputed), number 1"), std::string::npos) << drugi;
    EXPECT_NE(drugi.find("stored: 113 items"), std::string::npos) << drugi;
    const std::string w = " FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 13";
    EXPECT_EQ(tekst("SELECT PON_Rok || '.' || PON_Miesiac || ' ' || PON_Status || ' ' || COUNT(*)" + w), "2019.2 0 1");
    const Long id = Long(ile("SELECT PON_GIDNumer" + w));
    const auto e = elementy(id);
    EXPECT_EQ(e.at(70).second, "7077.00");
    EXPECT_EQ(e.at(73).second, "3726.00");
    EXPECT_EQ(e.at(94).second, "3351.00");
}

}  // namespace
