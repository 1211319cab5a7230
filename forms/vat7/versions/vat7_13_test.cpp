// VAT-7 (13) on the family form shell: its record against VAT-7 (14); with VAT-7K (7), the other
// record on generation G13, the directory, both dispatchers and the XML writer of the same version,
// and the two windows (the taxpayer's address on the first page, boxes 47 and 48 on the second,
// the boxes from the activity flags on numbered ten higher, 377 controls and the attachment arrows
// with their numbers).
#include <map>
#include <string>
#include <vector>

#include "engine/vatlist/Dispatcher.h"
#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/gen/g13.h"
#include "forms/vat7/versions/record_identity_test.h"
#include "forms/vat7/versions/rejestr_okna_test.h"
#include "forms/vat7/versions/vat7_13.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/form_versions.h"

namespace {

using namespace vat7::test;
using host::ui::Window;
using vat7::v13;

class Vat7_13Test : public FormTest {
protected:
    void SetUp() override {
        wersja = &v13;
        rok = 2013;
        miesiac = 3;
        FormTest::SetUp();
    }
};

// Every slot in which the record differs from VAT-7 (14).
TEST(Vat7_13, RecordAgainstVersion14) {
    const vat7::FormVersion* v = vat7::findVersion(2768, 14);
    ASSERT_EQ(v, &v13);
    vat7::test::sprawdzTozsamosc(*v, {"VAT_7_13", "Deklaracja VAT-7 (13)", 8662, 2768, 1, 14, 13, 0,
                                      {"VAT_7_13_1", "VAT_7_13_2", "VAT_7_13_3"}, {87, 67, 38, 89}});
    EXPECT_EQ(v->generation, &vat7::G13);
    EXPECT_EQ(v->policies.periodChangeRatio, vat7::PeriodChangeRatio::YearChange);
    EXPECT_TRUE(v->policies.taxedSalesFlagCountsItem124);
    EXPECT_TRUE(v->features.addressSection);
    EXPECT_EQ(v->kindData.zdRegisterYear, vat7::ZdRegisterYear::Zero);
    // The rest is VAT-7 (14)'s.
    const auto& p = v->policies;
    const auto& q = vat7::v14.policies;
    EXPECT_EQ(std::make_tuple(p.rounding, p.boxes25and26, p.ratio, p.predecessor, p.surplus, p.refund, p.statusList,
                              p.postingGate, p.backToBuffer, p.drillRefusal, p.validity),
              std::make_tuple(q.rounding, q.boxes25and26, q.ratio, q.predecessor, q.surplus, q.refund, q.statusList,
                              q.postingGate, q.backToBuffer, q.drillRefusal, q.validity));
    EXPECT_EQ(p.statusList, vat7::StatusList::T20);
    EXPECT_EQ(p.postingGate, vat7::PostingGate::Scheme);
    EXPECT_EQ(p.backToBuffer, vat7::BackToBuffer::ResetThenDelete);
    EXPECT_EQ(p.drillRefusal, vat7::DrillRefusal::None);
    const auto& f = v->features;
    const auto& g = vat7::v14.features;
    EXPECT_EQ(std::make_tuple(f.payments, f.afw, f.drill, f.files, f.advances, f.differences, f.nieKsieguj, f.nadZp, f.ordZu,
                              f.vatZd, f.zzZt, f.receipt, f.eSending, f.zdSavedBeforeGenerating, f.ksiegujDeklFlags),
              std::make_tuple(g.payments, g.afw, g.drill, g.files, g.advances, g.differences, g.nieKsieguj, g.nadZp, g.ordZu,
                              g.vatZd, g.zzZt, g.receipt, g.eSending, g.zdSavedBeforeGenerating, g.ksiegujDeklFlags));
    EXPECT_EQ(f.ksiegujDeklFlags, (std::array<Byte, 3>{0, 0, 0}));
    const auto& k = v->kindData;
    const auto& l = vat7::v14.kindData;
    EXPECT_EQ(std::make_tuple(k.shortName, k.zdStatusWidth, k.messageContext, k.prePostingList, k.printZdVariable,
                              k.printZdVariableFlag, k.annexTakesMainStamp, k.vatZzVersion, k.vatZtVersion),
              std::make_tuple(l.shortName, l.zdStatusWidth, l.messageContext, l.prePostingList, l.printZdVariable,
                              l.printZdVariableFlag, l.annexTakesMainStamp, l.vatZzVersion, l.vatZtVersion));
    EXPECT_EQ(std::make_tuple(k.zdStatusWidth, k.messageContext, k.prePostingList, k.annexTakesMainStamp),
              std::make_tuple(Short(15), std::string_view("VAT_7_8"), std::string_view("BRW13"), true));
    EXPECT_TRUE(vat7::engineSupports(*v));
}

}  // namespace

// The boxes that recalculate on acceptance do so in the save's accept-all pass too, the typed ratio
// and box 48 (item 117) included; only the handlers the form marks run outside the pass alone.
TEST(Vat7_13, TypedBoxesRecalculateInTheAcceptAllPass) {
    const auto wiersze = dyspozycjaOkna(*vat7::v13.window);
    using vat7::zdarzenie::Akceptacja;
    using vat7::zdarzenie::NowyWybor;
    const std::pair<const char*, int> wPrzebiegu[] = {
        {"?PON:StrukturaSprzedazy", Akceptacja | NowyWybor}, {"?VAT7:Liczba_117", Akceptacja},
        {"?VAT7:Liczba_144", Akceptacja | NowyWybor},        {"?VAT7:Liczba_145", Akceptacja | NowyWybor},
        {"?VAT7:Liczba_29", Akceptacja},  {"?VAT7:Liczba_93", Akceptacja},  {"?VAT7:Liczba_96", Akceptacja},
        {"?VAT7:Liczba_116", Akceptacja}, {"?VAT7:Liczba_118", Akceptacja}, {"?VAT7:Liczba_129", Akceptacja},
        {"?VAT7:Liczba_150", Akceptacja}, {"?VAT7:Liczba_147", Akceptacja}, {"?VAT7:Liczba_140", Akceptacja},
        {"?VAT7:Liczba_121", Akceptacja}};
    for (const auto& [etykieta, zdarzenia] : wPrzebiegu) {
        SCOPED_TRACE(etykieta);
        const auto w = wiersze.find(wierszDyspozycji(etykieta, zdarzenia));
        ASSERT_NE(w, wiersze.end());
        EXPECT_FALSE(w->second.skipInPass);
    }
    const std::pair<const char*, int> pozaPrzebiegiem[] = {
        {"?PON:Rok", Akceptacja | NowyWybor}, {"?sStatus", Akceptacja}, {"?PON:Szacunkowy", Akceptacja},
        {"?sUrzad", Akceptacja}, {"?VAT7:Tekst_1", Akceptacja}, {"?VAT7:Liczba_195", Akceptacja}};
    for (const auto& [etykieta, zdarzenia] : pozaPrzebiegiem) {
        SCOPED_TRACE(etykieta);
        const auto w = wiersze.find(wierszDyspozycji(etykieta, zdarzenia));
        ASSERT_NE(w, wiersze.end());
        EXPECT_TRUE(w->second.skipInPass);
    }
}

namespace vat7::test {

namespace {

// What both G13 windows show alike: the pages' parents and the box captions of the G13 numbering.
// One heading on each VAT-ZD side: VAT-7 (13) heads the creditor's side with the debtor's data,
// VAT-7K (7) (`wlasne`) with the creditor's own.
void oknoG13(host::ui::Window& w, bool wlasne) {
    EXPECT_EQ(w.id("?TOOLBAR1"), 1);
    for (auto c : {"?VAT7:Tekst_15", "?VAT7:Tekst_16", "?VAT7:Tekst_23"}) EXPECT_EQ(w.parent(c), w.id("?Tab1")) << c;
    for (auto c : {"?VAT7:Liczba_29", "?VAT7:Liczba_117"}) EXPECT_EQ(w.parent(c), w.id("?Tab2")) << c;
    EXPECT_EQ(w.text("?String19"), "10. Kraj");
    EXPECT_EQ(w.text("?String29"), "19. Poczta");
    EXPECT_EQ(w.text("?Prompt92:22"), "48.");
    EXPECT_EQ(w.text("?f567"), "66. art. 119 ustawy");
    EXPECT_EQ(w.text("?VAT7:Liczba_194"),
              "70. Podatnik w okresie rozlicz. dokonał zwiększenia podatku naliczonego art. 89b ust.4");
    EXPECT_EQ(w.text("?VAT7:Liczba_121"), "71. Wniosek o zwrot podatku");
    EXPECT_EQ(w.text("?VAT7:Liczba_195"), "73. Zawiadomienie VAT-ZD");
    EXPECT_EQ(w.text("?Group196"), "74. Liczba załączników VAT-ZD");
    const std::string dane = " ORAZ INFORMACJE DOTYCZĄCE KWOT KOREKT PODSTAWY OPODATKOWANIA ORAZ PODATKU ";
    EXPECT_EQ(w.text("?VatZDTabPrompt1"),
              std::string("B. DANE IDENTYFIKACYJNE ") + (wlasne ? "WIERZYCIELA" : "DŁUŻNIKA") + dane + "NALEŻNEGO");
    EXPECT_EQ(w.text("?VatZDTabPrompt2"),
              std::string("B. DANE IDENTYFIKACYJNE ") + (wlasne ? "DŁUŻNIKA" : "WIERZYCIELA") + dane + "NALICZONEGO");
}

// VAT-7 (13)'s VAT-ZD totals in pairs of columns: the rounded and unrounded net, the rounded and
// unrounded VAT, each rate's net and VAT; the three nets without tax alone.
void sumyZDWParach(host::ui::Window& w) {
    const auto format = w.listFormat("?bqWierzycielSumy");
    ASSERT_TRUE(format);
    ASSERT_EQ(format->columns.size(), 15u);
    for (std::size_t k = 0; k < format->columns.size(); ++k) {
        const bool para = k < 12;
        EXPECT_EQ(format->columns[k].groupOpen, para && k % 2 == 0 ? 1 : 0) << k;
        EXPECT_EQ(format->columns[k].groupClose.empty(), !(para && k % 2 == 1)) << k;
    }
}

}  // namespace

// The windows "Deklaracja VAT-7 (13)" and "Deklaracja VAT-7K (7)": 377 controls from 2 to 378 (the
// tool bar not registered), then the attachment arrows, made before the registry, with their
// numbers, down then up. Against the windows of G14: the country and the address boxes with their
// captions (VAT-7 (13): the country after the PESEL, REGON after the full name, the boxes after
// the taxpayer's captions; VAT-7K (7): all after the birth date), a third line on three rate
// prompts, boxes 47 and 48 at the head of the second page, one heading on each side of the VAT-ZD
// tab and the boxes from 66 on numbered ten higher.
RejestrOkna rejestrVat7_13() {
    RejestrOkna r{.rekord = &vat7::v13, .rok = 2013, .okres = 3, .pierwszy = 2, .ile = 377};
    // VAT-7 (13)'s whole registry, name for name: extensions find the controls by these names.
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
        "?VAT7:Liczba_6", "?Option1:Radio1", "?Option1:Radio2", "?String7", "?VAT7:Tekst_157", "?VAT7:Tekst_158",
        "?VAT7:Tekst_159", "?VAT7:Tekst_160", "?VAT7:Tekst_15", "?VAT7:Tekst_7", "?String101", "?VAT7:Tekst_9",
        "?String28", "?String30", "?String31", "?String100", "?String19", "?String20", "?VAT7:Tekst_16", "?String21",
        "?VAT7:Tekst_122", "?String22", "?VAT7:Tekst_17", "?String23", "?VAT7:Tekst_18", "?String24",
        "?VAT7:Tekst_19", "?String25", "?VAT7:Tekst_20", "?String26", "?VAT7:Tekst_21", "?String27", "?VAT7:Tekst_22",
        "?String29", "?VAT7:Tekst_23", "?Prompt51a", "?Prompt63a", "?Prompt63b", "?VAT7:Liczba_58", "?Prompt64a",
        "?Prompt64b", "?VAT7:Liczba_59", "?Prompt64:8", "?VAT7:Liczba_125", "?VAT7:Liczba_126", "?VAT7:Liczba_144",
        "?Prompt120", "?Prompt121", "?Prompt64:10a", "?Prompt64:10b", "?Prompt92:19", "?Prompt63:2a", "?Prompt63:2b",
        "?Prompt210", "?Prompt211", "?Prompt212", "?VAT7:Liczba_191", "?VAT7:Liczba_145", "?Prompt92:20",
        "?Prompt92:24", "?Prompt92:8", "?Prompt92:12", "?Prompt64:9", "?Prompt213", "?Prompt214", "?Prompt217",
        "?Prompt215", "?Prompt216", "?VAT7:Liczba_192", "?VAT7:Liczba_193", "?Prompt92:9", "?VAT7:Liczba_127",
        "?Prompt92:13", "?VAT7:Liczba_149", "?VAT7:Liczba_148", "?VAT7:Liczba_128", "?Prompt92:23", "?VAT7:Liczba_61",
        "?VAT7:Liczba_63", "?VAT7:Liczba_64", "?VAT7:Liczba_65", "?VAT7:Liczba_66", "?VAT7:Liczba_111",
        "?VAT7:Liczba_112", "?VAT7:Liczba_116", "?Prompt92:15", "?VAT7:Liczba_138", "?Prompt92:16", "?Prompt158",
        "?Prompt92", "?Prompt92:2", "?Prompt92:3", "?Prompt92:4", "?Prompt92:14", "?Prompt64:2a", "?Prompt64:2b",
        "?Prompt64:2c", "?Prompt64:3a", "?Prompt64:3b", "?Prompt64:3c", "?Prompt92:11", "?Prompt64:4a",
        "?Prompt64:4b", "?Prompt64:4c", "?Prompt92:10", "?Prompt64:5", "?Prompt92:5", "?VAT7:Liczba_139",
        "?VAT7:Liczba_123", "?Prompt92:6", "?Prompt64:7", "?Prompt92:18", "?Prompt64:6a", "?Prompt64:6b",
        "?Prompt258", "?Prompt92:7", "?Prompt158:2a", "?Prompt158:2b", "?Prompt92:17", "?VAT7:Liczba_129",
        "?Prompt159", "?Prompt92:26", "?Prompt92:25", "?VAT7:Liczba_70", "?VAT7:Liczba_146", "?Tab2", "?Prompt70:2",
        "?Prompt6", "?Prompt7", "?Prompt92:21", "?VAT7:Liczba_29", "?Prompt200a", "?Prompt200b", "?Prompt92:22",
        "?VAT7:Liczba_117", "?Prompt58a", "?Prompt58b", "?Prompt54:3a", "?Prompt54:3b", "?Prompt30:6",
        "?VAT7:Liczba_47", "?Prompt30:2", "?VAT7:Liczba_48", "?Prompt56:3", "?VAT7:Liczba_51", "?Prompt30:4",
        "?VAT7:Liczba_52", "?Prompt30:8", "?Prompt107", "?Prompt108", "?Prompt59", "?VAT7:Liczba_132", "?Prompt124",
        "?Prompt125", "?VAT7:Liczba_150", "?Prompt109", "?Prompt60", "?VAT7:Liczba_133", "?Prompt110", "?Prompt61",
        "?VAT7:Liczba_73", "?Prompt70a", "?Prompt70b", "?Prompt72a", "?Prompt72b", "?Prompt81", "?VAT7:Liczba_93",
        "?Prompt201", "?Prompt202", "?VAT7:Liczba_118", "?Prompt73", "?Prompt82", "?VAT7:Liczba_94", "?Prompt83",
        "?Prompt84", "?VAT7:Liczba_96", "?Prompt76", "?VAT7:Liczba_97", "?Prompt78", "?Prompt86", "?VAT7:Liczba_98",
        "?VAT7:Liczba_147", "?VAT7:Liczba_140", "?Prompt86:2", "?Prompt79:3", "?Prompt79", "?Prompt87",
        "?VAT7:Liczba_99", "?PromptF:2", "?Group3", "?f567", "?f562", "?f563", "?f564", "?VAT7:Liczba_194",
        "?Option70:Radio1", "?Option70:Radio2", "?PromptF", "?Prompt76:2", "?VAT7:Liczba_121", "?Option69:Radio1",
        "?Option69:Radio2", "?VAT7:Liczba_134", "?Option69:Radio1:2", "?Option69:Radio2:2", "?VAT7:Liczba_195",
        "?Option71:Radio1", "?Option71:Radio2", "?Group196", "?VAT7:Liczba_196", "?Prompt88a", "?Prompt88b",
        "?Prompt89", "?VAT7:Tekst_100", "?Prompt90", "?VAT7:Tekst_101", "?Prompt90:2", "?VAT7:Tekst_135",
        "?Prompt79:2", "?Prompt91", "?Prompt87:2", "?VAT7:Tekst_102", "?PlatnosciTab", "?BrowseQueue", "?PopupButton",
        "?PopupCheck", "?Platnosc:Change", "?Platnosc:Delete", "?KsiegowoscTab", "?IdKsiegowePrompt",
        "?DZKIdentyfikator", "?List", "?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik",
        "?KsiegujButton", "?BRW13::TotalWorking", "?Insert", "?Change", "?DeleteGroup", "?Delete", "?OrdZUTab",
        "?OrdZUTabPrompt1", "?OrdZUTabPrompt2", "?OrdZU:TrescUzasadnienia", "?VatZZTab", "?VatZZTabPrompt1",
        "?VatZZTabPrompt2", "?VatZZ:sPowodZwrotu", "?VatZZTabPrompt3", "?VatZZ:WnioskowanaKwotaZw",
        "?VatZZTabPrompt4", "?VatZZ:TrescUzasadnienia", "?VatZTTab", "?VatZTTabPrompt1", "?VatZTTabPrompt2",
        "?VatZT:KwotaZwrotu25dni", "?VatZTTabPrompt3", "?VatZT:TrescUzasadnienia", "?VatZDTab", "?bqWierzyciel",
        "?PromptPodsumowanie", "?bqWierzycielSumy", "?GroupZDKorektaVat", "?dZDNaDzien_Kor", "?btnWZDKorNaDzien",
        "?PromptZDKorektaRejestr", "?RejestrWierz", "?PromptZDKorektaTypDok", "?ListZDTypKor", "?btnWZDGenerujKorVat",
        "?dZDNaDzien", "?bWZDSuma", "?btnWZDNaDzien", "?btnPrzelczVATZD", "?btnWZDPodgladDok", "?btnWZDDodajPlatnosc",
        "?btnWZDPodgladPlat", "?BrowseQueueEIPRegion", "?InsertEIP", "?ChangeEIP", "?DeleteEIP", "?btnWZDDelete",
        "?CurrentTabZD", "?WierzycielTab", "?VatZDTabPrompt1", "?DluznikTab", "?VatZDTabPrompt2", "?PromptZDStatus",
        "?sZDStatus", "?TabZalaczniki", "?ImageBrowseQueue", "?SplitImage", "?ControlImage", "?ImportImage",
        "?ExportImage", "?RunImage", "?InsertImage", "?CheckImage", "?ChangeImage", "?DeleteImage", "?RegionImage",
        "?Cli_Zapisz", "?Cli_Anuluj", "?PrzeliczButton", "?ReadOnlyMode", "?Pinezka", "?Przeslona:1", "?Przeslona:2",
        "?Przeslona:3"
    };
    r.miejsca = {{"?VAT7:Tekst_160", 75}, {"?VAT7:Tekst_15", 76}, {"?VAT7:Tekst_7", 77}, {"?String101", 78}, {"?String100", 83},
                 {"?String19", 84}, {"?VAT7:Tekst_16", 86}, {"?VAT7:Tekst_122", 88}, {"?VAT7:Tekst_23", 102}, {"?Prompt51a", 103},
                 {"?Prompt64:2c", 164}, {"?Prompt64:4c", 171}, {"?Tab2", 193}, {"?Prompt70:2", 194}, {"?VAT7:Liczba_117", 202},
                 {"?VatZDTabPrompt1", 354}, {"?VatZDTabPrompt2", 356}, {"?Cli_Zapisz", 371}};
    r.miejsca.insert({{"?PrintButton", 2}, {"?Przeslona:3", 378}});
    r.bez = {"?VatZDTabPrompt1a", "?VatZDTabPrompt1b", "?VatZDTabPrompt2b"};
    r.tytul = vat7::v13.id.title;
    r.sprawdz = [](host::ui::Window& w) {
        oknoG13(w, false);
        sumyZDWParach(w);
    };
    return r;
}

RejestrOkna rejestrVat7K7() {
    RejestrOkna r{.rekord = &vat7k::v7, .rok = 2013, .okres = 1, .pierwszy = 2, .ile = 377};
    r.miejsca = {{"?Pinezka", 15}, {"?VAT7:Tekst_159", 83}, {"?VAT7:Tekst_15", 84}, {"?String19", 85}, {"?VAT7:Tekst_16", 87},
                 {"?VAT7:Tekst_23", 103}, {"?Prompt51a", 104}, {"?Prompt64:2c", 165}, {"?Prompt64:4c", 172}, {"?Tab2", 194},
                 {"?Prompt70:2", 195}, {"?VAT7:Liczba_117", 203}, {"?List", 300}, {"?BRW7::TotalWorking", 306},
                 {"?VatZDTabPrompt1", 355}, {"?VatZDTabPrompt2", 357}, {"?Cli_Zapisz", 372}};
    r.miejsca.insert({{"?PrintButton", 2}, {"?Przeslona:3", 378}});
    r.bez = {"?VatZDTabPrompt1a", "?VatZDTabPrompt1b", "?VatZDTabPrompt2b"};
    r.tytul = vat7k::v7.id.title;
    r.sprawdz = [](host::ui::Window& w) { oknoG13(w, true); };
    return r;
}

}  // namespace vat7::test
