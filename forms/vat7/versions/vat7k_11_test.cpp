// VAT-7K (11) on the family form shell: its record with every slot it holds apart from VAT-7K (14),
// the directory, the dispatcher and the XML writer of the same version, its window (the control
// registry, the dispatch against VAT-7 (17)'s) and what the window does with the refund, box 55,
// the VAT-ZD notice, the status list in a view and the posting controls.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/vatlist/Dispatcher.h"
#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/gen/g17.h"
#include "forms/vat7/versions/quarterly.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/header_fields.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/form_versions.h"
#include "host/ui/list_formats.h"
#include "host/ui/window_manager.h"

namespace {

using namespace vat7::test;
using host::ui::Window;
using vat7::Step;
using vat7k::v11;

class Vat7K11 : public FormTest {
protected:
    void SetUp() override {
        wersja = &v11;
        rok = 2017;
        miesiac = 4;
        FormTest::SetUp();
    }
    // A stored quarter of 2017 in "Bufor", computed headless; `przedZapisem` sets boxes before the save.
    Long kwartal(std::function<void(vat7::FormData&)> przedZapisem = {}) {
        return zapisanaWersji(v11, 2017, 4, std::move(przedZapisem));
    }
    // Items of a stored declaration changed in the table (the yes/no boxes in the text, the rest in
    // the amount), and its status.
    static void zmien(Long id, Byte status, const std::map<Short, std::string>& wartosci) {
        host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = " + std::to_string(status) + " WHERE PON_GIDNumer = " +
                          std::to_string(id));
        for (auto& [item, w] : wartosci) {
            const bool tekst = item == 6 || item == 121 || item == 134 || item == 137 || item == 195;
            host::db::execRaw(std::string("UPDATE HYK.PodElem SET ") + (tekst ? "POE_Opis = '" + w + "'" : "POE_KwotaL = " + w) +
                              " WHERE POE_GIDLp = " + std::to_string(item) + " AND POE_GIDNumer = " + std::to_string(id));
        }
    }
    void uruchomForme(Long id, Long zadanie, const std::function<void(vat7::Vat7Form&, host::test::UiScript&)>& kroki) {
        uruchomFormeWersji(v11, id, zadanie, kroki);
    }
    static Decimal kwota(Window& w, const char* c) { return Decimal::of(w.text(c)); }
};

// Every slot in which the record differs from VAT-7K (14), and what it shares with it.
TEST(Vat7K11Record, RecordWithItsIdentity) {
    const vat7::FormVersion* v = vat7::findVersion(7696, 11);
    ASSERT_EQ(v, &v11);
    const auto& id = v->id;
    EXPECT_EQ(id.exportName, "VAT_7K_11");
    EXPECT_EQ(id.procedureName, "VAT_7K_11");
    EXPECT_EQ(id.title, "Deklaracja VAT-7K (11)");
    EXPECT_EQ(id.procedureId, 8683);
    EXPECT_EQ(std::make_tuple(id.gidTyp, id.taxKind, id.ponWersja, id.shownVersion, id.ruleLevel),
              std::make_tuple(Short(7696), Short(15), Short(11), Short(11), Byte(17)));
    EXPECT_EQ(id.transactions, (std::array<std::string_view, 3>{"VAT_7K_11_1", "VAT_7K_11_2", "VAT_7K_11_3"}));
    EXPECT_EQ((std::array<Long, 4>{id.listPayments, id.listZdPositions, id.listZdSums, id.listPrePostings}),
              (std::array<Long, 4>{234, 233, 232, 231}));
    const auto& lf = v->listFormats;
    EXPECT_EQ((std::array<Long, 5>{lf.payments, lf.zdPositions, lf.zdSums, lf.prePostings, lf.value}),
              (std::array<Long, 5>{33, 142, 76, 13, 32867}));
    EXPECT_EQ(v->generation, &vat7::G17);
    EXPECT_TRUE(v->captions.empty());  // box 58 is item 150 at its own ordinal, box 59 item 147
    const auto& p = v->policies;
    EXPECT_EQ(p.surplus, vat7::SurplusRule::Zwn);
    EXPECT_EQ(p.refund, vat7::RefundRule::R3);
    EXPECT_TRUE(p.taxedSalesFlagCountsItem124);
    EXPECT_EQ(p.postingGate, vat7::PostingGate::Loose);
    EXPECT_TRUE(p.availabilityPostingGate == vat7::PostingGate::Scheme);
    EXPECT_EQ(p.backToBuffer, vat7::BackToBuffer::DeleteThenReset);
    EXPECT_EQ(p.statusList, vat7::StatusList::T20);
    EXPECT_EQ(p.drillRefusal, vat7::DrillRefusal::Marker);
    EXPECT_EQ(p.predecessor, vat7::PredecessorRule::Quarterly);
    EXPECT_FALSE(p.carry7D);
    const auto& f = v->features;
    EXPECT_EQ(f.zzZt, vat7::ZzZtMode::Written);
    EXPECT_TRUE(f.recalculateOnLoad);
    EXPECT_EQ(f.ksiegujDeklFlags, (std::array<Byte, 3>{0, 0, 0}));
    EXPECT_EQ(f.vatZd, vat7::VatZdMode::Generated);
    const auto& k = v->kindData;
    EXPECT_TRUE(k.viewDisablesStatus);
    EXPECT_EQ(k.settlementFlags, (std::array<Long, 3>{0, 0, 1}));
    EXPECT_EQ(std::make_tuple(k.vatZzVersion, k.vatZtVersion), std::make_tuple(Short(5), Short(5)));
    // The VAT-ZD generation log in the form's own spelling; the rest as the quarterly record keeps it.
    EXPECT_EQ(k.zdLogTitle, "Generacja pozycji VAT-ZD;");
    EXPECT_EQ(k.messageContext, "VAT_7K_3");
    EXPECT_EQ(k.prePostingList, "BRW7");
    EXPECT_EQ(k.shortName, "VAT-7K");
    EXPECT_EQ(vat7k::v14.kindData.settlementFlags, (std::array<Long, 3>{0, 1, 0}));
    EXPECT_TRUE(v->hooks.paymentLines == nullptr && v->hooks.afterLoad == nullptr);
    EXPECT_TRUE(vat7::engineSupports(*v));

    EXPECT_TRUE((host::exportHas<Short(Short&, Short&)>("VAT_7K_11")));
    const auto e = host::findFormVersion(7696, 11);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->procedura, "VAT_7K_11");
    EXPECT_EQ(e->okres, host::FormPeriod::Quarterly);
    EXPECT_EQ(e->generacja, "G17");
    for (auto lista : {vatlist::Lista::Nowsza, vatlist::Lista::Starsza}) {
        const auto wybor = vatlist::WybierzProcedureOkresowa(7696, 11, lista);
        EXPECT_EQ(wybor.procedura, "VAT_7K_11");
    }
    EXPECT_EQ(vat7::recentObjectText(*v, 1520, 2020, 3), "7696:1520:0:VAT-7K (11) III/2020:R_Deklaracje.ico");
    // The 21 tables the form opens before its window, the VAT-ZD documents' rate rows among them.
    const auto tabele = vat7::tablesOf(*v->window);
    EXPECT_EQ(std::vector<std::string_view>(tabele.begin(), tabele.end()),
              (std::vector<std::string_view>{"BilansOtwarciaNag", "DaneBinarne", "Firma", "ImpNag", "KompNag", "KrajeCelne",
                                             "MemNag", "OpeKarty", "PikNag", "PodElem", "PodElemDok", "PodElemDokVat",
                                             "PodNag", "Predekrety", "Rozrachunki", "SadNag", "TraNag", "TraPlat", "UpoNag",
                                             "Urzedy", "Zapisy"}));
    // The XML file of such a declaration is written by the writer of the same version.
    const auto* xml = vatxml::wersje::wersjaDokumentu(id.gidTyp, id.ponWersja);
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(std::string(xml->kodSystemowy), "VAT-7K (11)");
    EXPECT_EQ(std::string(xml->wersjaSchemy), "1-0E");
    EXPECT_EQ(std::string(xml->przestrzen), "/wzor/2016/08/05/3413/");
    EXPECT_EQ(xml->zestaw, &vatxml::wersje::ZestawB);
    EXPECT_TRUE(xml->dataUrodzenia);
}

// G17 with the quarterly labels and item 122's own; the boxes at their G17 ordinals.
TEST_F(Vat7K11, CatalogueLabelsAndOrdinals) {
    const Long id = kwartal();
    std::map<Short, std::pair<Long, std::string>> wiersze;
    host::db::Statement st("SELECT POE_GIDLp, POE_Pozycja, POE_Nazwa FROM HYK.PodElem WHERE POE_GIDNumer = ?");
    st.bind(1, std::int64_t{id});
    while (st.step())
        wiersze[Short(host::valueInt(st.column(0)))] = {Long(host::valueInt(st.column(1))), host::valueText(st.column(2))};
    EXPECT_EQ(wiersze.size(), std::size_t(vat7::G17.rowsCompany));
    EXPECT_EQ(wiersze.size(), 110u);
    EXPECT_EQ(wiersze[122].second, "Podatek należny od wewnątrzwspólnotowego nabycia środków transportu");
    for (const auto& l : vat7k::QuarterlyLabels) {
        if (wiersze.count(l.item)) {
            EXPECT_EQ(wiersze[l.item].second, l.label) << l.item;
        }
    }
    EXPECT_EQ(wiersze[150], std::make_pair(Long(58), std::string("Kwota do zwrotu w terminie 25 dni")));
    EXPECT_EQ(wiersze[147].first, 59);
    for (Short brak : {151, 152, 153, 154, 156, 104}) EXPECT_EQ(wiersze.count(brak), 0u) << brak;
}

// The window "P509$WINDOW": 376 controls in this order and the two arrows of the attachments.
TEST_F(Vat7K11, ControlRegistry) {
    const std::vector<std::string> oczekiwane{
        "?TOOLBAR1", "?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck", "?GraphButton",
        "?GraphPopupCheck", "?SqlButton", "?Cli_GetPrev", "?Cli_GetNext", "?DekretWynikowy", "?HelpButton",
        "?VatButton", "?PobierzUPO", "?Pinezka", "?CurrentTab", "?OgolneTab", "?RokPrompt", "?PON:Rok",
        "?MiesiacPrompt", "?PON:Miesiac", "?NumerPrompt", "?PON:Numer", "?Prompt100", "?sStatus", "?WskaznikGroup",
        "?PON:Szacunkowy", "?PON:Szacunkowy:Radio1", "?PON:Szacunkowy:Radio2", "?nStrukturaSprzedazy",
        "?PON:StrukturaSprzedazy", "?PON:NrProtokolu:Prompt", "?PON:NrProtokolu", "?USButton", "?sUrzad", "?String32",
        "?VAT7:Tekst_155", "?WprowadzilPrompt", "?sWprowadzil", "?ZmodyfikowalPrompt", "?sZmodyfikowal",
        "?ZatwierdzilPrompt", "?sZatwierdzil", "?StatusDeklaracjiUPOPrompt", "?sStatusUPO", "?NumerRefUPOPrompt",
        "?RefId", "?DataWyslaniaUPOPrompt", "?dataWyslaniaUPO", "?DataOdebraniaUPOPrompt", "?dataOdebraniaUPO",
        "?Tab1", "?Prompt1", "?VAT7:Tekst_1", "?String3", "?String5", "?Prompt2", "?Prompt98", "?VAT7:Tekst_4",
        "?VAT7:Tekst_109", "?Prompt118", "?Prompt3", "?String6", "?VAT7:Liczba_137", "?Option5:Radio3",
        "?Option5:Radio4", "?VAT7:Tekst_5", "?Prompt4", "?VAT7:Liczba_6", "?Option1:Radio1", "?Option1:Radio2",
        "?String101", "?String100", "?VAT7:Tekst_160", "?VAT7:Tekst_9", "?String7", "?VAT7:Tekst_7", "?String28",
        "?String30", "?String31", "?VAT7:Tekst_157", "?VAT7:Tekst_158", "?VAT7:Tekst_159", "?Prompt51a", "?Prompt63a",
        "?Prompt63b", "?VAT7:Liczba_58", "?Prompt64a", "?Prompt64b", "?VAT7:Liczba_59", "?Prompt64:8", "?Prompt120",
        "?Prompt121", "?VAT7:Liczba_125", "?VAT7:Liczba_126", "?VAT7:Liczba_144", "?Prompt64:10a", "?Prompt64:10b",
        "?Prompt92:19", "?Prompt63:2a", "?Prompt63:2b", "?Prompt210", "?Prompt211", "?Prompt212", "?VAT7:Liczba_191",
        "?VAT7:Liczba_145", "?Prompt92:20", "?Prompt92:24", "?Prompt92:8", "?Prompt92:12", "?Prompt64:9",
        "?Prompt64:9b", "?Prompt213", "?Prompt214", "?Prompt215", "?Prompt216", "?VAT7:Liczba_192", "?VAT7:Liczba_193",
        "?Prompt217", "?Prompt217a", "?Prompt217c", "?VAT7:Liczba_80", "?Prompt218", "?Prompt218a", "?Prompt218b",
        "?Prompt218c", "?Prompt218d", "?VAT7:Liczba_81", "?VAT7:Liczba_82", "?Prompt92:9", "?VAT7:Liczba_127",
        "?Prompt92:13", "?VAT7:Liczba_149", "?VAT7:Liczba_148", "?VAT7:Liczba_128", "?Prompt92:23", "?VAT7:Liczba_61",
        "?VAT7:Liczba_63", "?VAT7:Liczba_64", "?VAT7:Liczba_65", "?VAT7:Liczba_66", "?VAT7:Liczba_111",
        "?VAT7:Liczba_112", "?VAT7:Liczba_116", "?Prompt92:15", "?VAT7:Liczba_138", "?Prompt92:16", "?Prompt158",
        "?Prompt92", "?Prompt92:2", "?Prompt92:3", "?Prompt92:4", "?Prompt92:14", "?Prompt64:2a", "?Prompt64:2b",
        "?Prompt64:3a", "?Prompt64:3b", "?Prompt92:11", "?Prompt64:4a", "?Prompt64:4b", "?Prompt92:10", "?Prompt64:5",
        "?Prompt92:5", "?VAT7:Liczba_139", "?VAT7:Liczba_123", "?Prompt92:6", "?Prompt64:7", "?Prompt92:18",
        "?Prompt64:6a", "?Prompt64:6b", "?Prompt258:6b", "?Prompt92:7", "?Prompt160", "?Prompt160:2", "?Prompt161",
        "?VAT7:Liczba_122", "?Prompt158:2a", "?Prompt158:2b", "?Prompt92:17", "?VAT7:Liczba_129", "?Prompt158:2a:2",
        "?Prompt92:21", "?VAT7:Liczba_130", "?Prompt159", "?Prompt92:26", "?Prompt92:25", "?VAT7:Liczba_70",
        "?VAT7:Liczba_146", "?Prompt70:2", "?Prompt6", "?Prompt7", "?Prompt92:22", "?VAT7:Liczba_29", "?Tab2",
        "?Prompt58a", "?Prompt58b", "?Prompt54:3a", "?Prompt54:3b", "?Prompt30:6", "?VAT7:Liczba_47", "?Prompt30:2",
        "?VAT7:Liczba_48", "?Prompt56:3", "?VAT7:Liczba_51", "?Prompt30:4", "?VAT7:Liczba_52", "?Prompt30:8",
        "?Prompt107", "?Prompt108", "?Prompt59", "?VAT7:Liczba_132", "?Prompt124", "?Prompt125", "?VAT7:Liczba_150",
        "?Prompt109", "?Prompt60", "?VAT7:Liczba_133", "?Prompt111", "?Prompt111a", "?VAT7:Liczba_83", "?Prompt111:2",
        "?Prompt111b", "?VAT7:Liczba_84", "?Prompt110", "?Prompt61", "?VAT7:Liczba_73", "?Prompt70a", "?Prompt70b",
        "?Prompt72a", "?Prompt72b", "?Prompt81", "?VAT7:Liczba_93", "?Prompt201", "?Prompt202", "?VAT7:Liczba_118",
        "?Prompt73", "?Prompt82", "?VAT7:Liczba_94", "?Prompt83", "?PROMPT5", "?Prompt84", "?VAT7:Liczba_96",
        "?Prompt76", "?VAT7:Liczba_97", "?Prompt78", "?Prompt86", "?VAT7:Liczba_98", "?VAT7:Liczba_147",
        "?VAT7:Liczba_140", "?Prompt86:2", "?Prompt79:3", "?Prompt79", "?Prompt87", "?VAT7:Liczba_99", "?PromptF:2",
        "?Group3", "?f567", "?f562", "?f563", "?f564", "?PromptF", "?Prompt76:2", "?VAT7:Liczba_121",
        "?Option69:Radio1", "?Option69:Radio2", "?VAT7:Liczba_134", "?Option69:Radio1:2", "?Option69:Radio2:2",
        "?VAT7:Liczba_195", "?Option195:Radio1", "?Option195:Radio2", "?Group196", "?VAT7:Liczba_196", "?Prompt88a",
        "?Prompt88b", "?Prompt89", "?VAT7:Tekst_100", "?Prompt90", "?VAT7:Tekst_101", "?Prompt90:2", "?VAT7:Tekst_135",
        "?Prompt79:2", "?Prompt91", "?Prompt87:2", "?VAT7:Tekst_102", "?PlatnosciTab", "?BrowseQueue",
        "?Platnosc:Change", "?Platnosc:Delete", "?PopupButton", "?PopupCheck", "?KsiegowoscTab", "?IdKsiegowePrompt",
        "?DZKIdentyfikator", "?List", "?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik",
        "?KsiegujButton", "?BRW7::TotalWorking", "?Insert", "?Change", "?DeleteGroup", "?Delete", "?PON:NieKsiegowac",
        "?OrdZUTab", "?OrdZUTabPrompt1", "?OrdZUTabPrompt2", "?OrdZU:TrescUzasadnienia", "?VatZZTab",
        "?VatZZTabPrompt1", "?VatZZTabPrompt2", "?VatZZ:sPowodZwrotu", "?VatZZTabPrompt3", "?VatZZ:WnioskowanaKwotaZw",
        "?VatZZTabPrompt4", "?VatZZ:TrescUzasadnienia", "?VatZTTab", "?VatZTTabPrompt1", "?VatZTTabPrompt2",
        "?VatZT:KwotaZwrotu25dni", "?VatZTTabPrompt3", "?VatZT:TrescUzasadnienia", "?VatZDTab", "?GroupZDKorektaVat",
        "?dZDNaDzien_Kor", "?btnWZDKorNaDzien", "?PromptZDKorektaRejestr", "?RejestrWierz", "?PromptZDKorektaTypDok",
        "?ListZDTypKor", "?btnWZDGenerujKorVat", "?dZDNaDzien", "?bWZDSuma", "?btnWZDNaDzien", "?btnPrzelczVATZD",
        "?btnWZDPodgladDok", "?btnWZDDodajPlatnosc", "?btnWZDPodgladPlat", "?btnWZDDelete", "?PromptPodsumowanie",
        "?bqWierzyciel", "?bqWierzycielSumy", "?BrowseQueueEIPRegion", "?InsertEIP", "?ChangeEIP", "?DeleteEIP",
        "?CurrentTabZD", "?WierzycielTab", "?VatZDTabPrompt1a", "?VatZDTabPrompt1b", "?DluznikTab",
        "?VatZDTabPrompt2a", "?VatZDTabPrompt2b", "?PromptZDStatus", "?sZDStatus", "?TabZalaczniki",
        "?ImageBrowseQueue", "?SplitImage", "?ControlImage", "?ImportImage", "?ExportImage", "?RunImage",
        "?InsertImage", "?CheckImage", "?ChangeImage", "?DeleteImage", "?RegionImage", "?Cli_Zapisz", "?Cli_Anuluj",
        "?PrzeliczButton", "?ReadOnlyMode", "?Przeslona:1", "?Przeslona:2", "?Przeslona:3"};
    ASSERT_EQ(oczekiwane.size(), 376u);
    const Long id = kwartal();
    czytaj(id, 7696);
    host::GLOBALREQUEST() = 6;
    KolejkaKontrolek kolejka;
    host::test::UiScript s;
    s.in("VAT_7K_11").check([](Window& w) {
        EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_7K_11");
        EXPECT_EQ(w.title(), "Deklaracja VAT-7K (11)");
        EXPECT_EQ(w.parent("?VAT7:Liczba_121"), w.id("?Tab2"));
        EXPECT_EQ(w.parent("?Option195:Radio1"), w.id("?VAT7:Liczba_195"));
        EXPECT_EQ(w.text("?VAT7:Liczba_195"), "68. Zawiadomienie VAT-ZD");
        // A view leaves the status list closed, "Bufor" as it is.
        EXPECT_EQ(w.text("?sStatus"), "Bufor");
        EXPECT_FALSE(w.enabled("?sStatus"));
        // The fourth refund reason as the list shows it.
        const auto* powody = w.find(w.id("?VatZZ:sPowodZwrotu"));
        ASSERT_NE(powody, nullptr);
        ASSERT_EQ(powody->from.size(), 4u);
        EXPECT_NE(powody->from[3].find("jeżeli wniosek 'o zwrot składany"), std::string::npos);
        EXPECT_EQ(powody->from[0].substr(0, 9), "1. zwrot ");
    });
    EXPECT_EQ(wywolaj("VAT_7K_11"), 0);
    EXPECT_EQ(s.pending(), 0u);
    ASSERT_EQ(kolejka.wpisy.size(), 378u);
    std::vector<std::string> nazwy;
    for (std::size_t i = 0; i < 376; ++i) {
        nazwy.push_back(kolejka.wpisy[i].first);
        EXPECT_EQ(kolejka.wpisy[i].second, Long(i + 1));
    }
    for (std::size_t i = 0; i < 376; ++i) EXPECT_EQ(nazwy[i], oczekiwane[i]) << i + 1;
    EXPECT_EQ(kolejka.wpisy[376].first, "DownButtonDaneBinarneFEQ:18");
    EXPECT_EQ(kolejka.wpisy[377].first, "UpButtonDaneBinarneFEQ:18");
}

// The dispatch differs from VAT-7 (17)'s in these rows only (label, event; the help opens with
// "1", "0" on both): the rounding boxes but 116 not recalculating on a new selection and the payments list without a
// key of its own (as on VAT-7K (14)); a typed box 55 moving the refund as box 57 does; box 56
// checking the split; no handler for box 54; box 67 on every event and the first radio of box 66
// setting the availability; box 68 answered with the count of its attachments.
TEST(Vat7K11Window, DispatchDiffersFromVersion17InTheseRows) {
    using namespace vat7::zdarzenie;
    const auto k = dyspozycjaOkna(*v11.window);
    const auto n = wierszDyspozycji;
    const int kazde = Akceptacja | NowyWybor | Klawisz | Przewijanie | Suwak | PrzedKlawiszem;
    EXPECT_TRUE(k.at(n("?HelpButton", Akceptacja)).handler == vat7::obsluga::pomocJedenZero);
    EXPECT_EQ(rozneWierszeDyspozycji(*vat7::v17.window, *v11.window),
              (std::set<std::string>{
                  n("?VAT7:Liczba_122", NowyWybor), n("?VAT7:Liczba_29", NowyWybor),
                  n("?VAT7:Liczba_118", NowyWybor), n("?VAT7:Liczba_93", NowyWybor),
                  n("?VAT7:Liczba_96", Akceptacja), n("?VAT7:Liczba_94", Akceptacja), n("?VAT7:Liczba_97", Akceptacja),
                  n("?VAT7:Liczba_97", NowyWybor), n("?VAT7:Liczba_134", Akceptacja), n("?VAT7:Liczba_134", kazde),
                  n("?Option69:Radio1", Akceptacja), n("?VAT7:Liczba_195", Akceptacja)}));
    EXPECT_FALSE(k.at(n("?VAT7:Liczba_96", Akceptacja)).skipInPass);
    EXPECT_TRUE(k.at(n("?VAT7:Liczba_96", Akceptacja)).handler == k.at(n("?VAT7:Liczba_98", Akceptacja)).handler);
    EXPECT_TRUE(k.at(n("?VAT7:Liczba_97", Akceptacja)).handler == k.at(n("?VAT7:Liczba_140", Akceptacja)).handler);
    EXPECT_TRUE(k.at(n("?VAT7:Liczba_195", Akceptacja)).skipInPass);
    // The quarterly names of the VAT-7 (17) window.
    EXPECT_EQ(vat7::labelOf(*v11.window, "?BRW13::TotalWorking"), "?BRW7::TotalWorking");
    EXPECT_EQ(vat7::labelOf(*v11.window, "?Option71:Radio1"), "?Option195:Radio1");
    EXPECT_EQ(vat7::listFormatOf(*v11.window, "?List"), vat7::listFormatOf(*vat7k::v14.window, "?List"));
}

// Box 55 (item 96) opens in "Bufor" while box 51 − box 41 (items 73 and 70) is not below 0; the
// refund (box 57) and its terms while there is a surplus (box 56). VAT-7K (10) (boxes 53, 54, 55
// and 49 − 40) opens them by the same rule, not only once a refund is typed (so that one can be).
TEST_F(Vat7K11, Box55AndTheRefundOpenByTheBoxes) {
    struct Przypadek {
        const vat7::FormVersion* v;
        const char* n70;
        const char* n73;
        const char* n97;
        const char* n98;
        bool n55, zwrot;
    };
    const Przypadek przypadki[] = {
        {&v11, "500", "499.99", "0", "0", false, false},
        {&v11, "500", "500", "0", "0", true, false},
        {&v11, "500", "700", "200", "0", true, true},
        {&vat7k::v10, "500", "1000", "500", "0", true, true},
        {&vat7k::v10, "500", "1000", "500", "200", true, true},
        {&vat7k::v10, "500", "500", "0", "0", true, false},
        {&vat7k::v10, "500", "499.99", "0", "0", false, false},
    };
    for (const vat7::FormVersion* v : {&v11, &vat7k::v10}) {
        SCOPED_TRACE(v->id.exportName);
        const Long id = zapisanaWersji(*v, rok, miesiac);
        uruchomFormeWersji(*v, id, 2, [&](vat7::Vat7Form& forma, host::test::UiScript& s) {
            s.check([&](Window& w) {
                for (const auto& p : przypadki) {
                    if (p.v != v) continue;
                    SCOPED_TRACE(std::string(p.n70) + " / " + p.n73 + " / " + p.n98);
                    forma.d.Liczba[70] = Decimal::of(p.n70);
                    forma.d.Liczba[73] = Decimal::of(p.n73);
                    forma.d.Liczba[97] = Decimal::of(p.n97);
                    forma.d.Liczba[98] = Decimal::of(p.n98);
                    EXPECT_FALSE(forma.UstawDostepnoscKontrolek());
                    EXPECT_EQ(w.enabled("?VAT7:Liczba_96"), p.n55);
                    for (auto c : {"?VAT7:Liczba_98", "?VAT7:Liczba_150", "?VAT7:Liczba_147", "?VAT7:Liczba_140"})
                        EXPECT_EQ(w.enabled(c), p.zwrot) << c;
                }
            });
            s.close();
        });
    }
}

// Typed in the window: box 55 and box 57 put the whole refund into box 59 (item 147) and clear the
// other two terms; the terms are capped in the order 59, 60, 58 (items 147, 140, 150): box 60
// typed up to what box 59 left and box 59 then raised cuts it; a split that does not add up to
// box 57 is refused with the focus on box 59; box 42 typed with cents shows whole units and the
// surplus follows (the typed rounding boxes recalculate).
TEST_F(Vat7K11, RefundAndRoundingBoxesTypedInTheWindow) {
    const Long id = kwartal([](vat7::FormData& d) {
        d.Liczba[195] = Decimal{};
        d.Liczba[29] = Decimal(100000);
    });
    zmien(id, 0, {{98, "300"}, {150, "100"}, {147, "100"}, {140, "100"}});
    // What the steps below share lives as long as the window runs.
    Decimal nadwyzka;
    auto terminy = [](Window& w) {
        return std::vector<std::string>{w.text("?VAT7:Liczba_147"), w.text("?VAT7:Liczba_140"), w.text("?VAT7:Liczba_150")};
    };
    using T = std::vector<std::string>;
    otworzWersje(v11, id, [&](host::test::UiScript& s) {
        s.select("?CurrentTab", 3)
            .type("?VAT7:Liczba_96", "10")
            .check([&](Window& w) { EXPECT_EQ(terminy(w), (T{"300.00", "0.00", "0.00"})); })
            .type("?VAT7:Liczba_98", "1000")
            .check([&](Window& w) { EXPECT_EQ(terminy(w), (T{"1000.00", "0.00", "0.00"})); })
            .type("?VAT7:Liczba_147", "400")
            .type("?VAT7:Liczba_140", "600")
            .type("?VAT7:Liczba_147", "600")
            .check([&](Window& w) {
                EXPECT_EQ(terminy(w), (T{"600.00", "400.00", "0.00"}));
                nadwyzka = kwota(w, "?VAT7:Liczba_97");
            })
            .type("?VAT7:Liczba_147", "100")
            .check([&](Window& w) {
                EXPECT_EQ(terminy(w), (T{"100.00", "400.00", "0.00"}));
                EXPECT_EQ(w.focus(), w.id("?VAT7:Liczba_147"));
            })
            .select("?CurrentTab", 2)
            .type("?VAT7:Liczba_29", "101234.56")
            .check([&](Window& w) {
                EXPECT_EQ(w.text("?VAT7:Liczba_29"), "101235.00");
                EXPECT_EQ(kwota(w, "?VAT7:Liczba_97"), nadwyzka + Decimal(1235));
            })
            .select("?CurrentTab", 1)
            .select("?sStatus", 2)
            .check([&](Window& w) {
                EXPECT_EQ(w.text("?sStatus"), "Bufor");
                EXPECT_EQ(w.focus(), w.id("?VAT7:Liczba_147"));
                EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 0);
            })
            .press("?Cli_Anuluj");
        host::svc::pushAnswer(host::ButtonNo, 1213);
    });
    host::svc::scriptedAnswers().clear();
}

// Box 68 "1. tak" starts the notice's status as "Bufor"; "2. nie" empties the count of its
// attachments and closes its group.
TEST_F(Vat7K11, NoticeBox68AndTheCountOfItsAttachments) {
    const Long id = kwartal([](vat7::FormData& d) {
        d.Liczba[195] = Decimal(1);
        d.Liczba[196] = Decimal(2);
    });
    otworzWersje(v11, id, [&](host::test::UiScript& s) {
        s.select("?CurrentTab", 3)
            .check([](Window& w) {
                EXPECT_EQ(w.text("?VAT7:Liczba_196"), "2");
                EXPECT_TRUE(w.enabled("?WierzycielTab"));
            })
            .press("?Option195:Radio2")
            .check([](Window& w) {
                EXPECT_EQ(w.text("?VAT7:Liczba_196"), "0");
                EXPECT_FALSE(w.enabled("?Group196"));
                EXPECT_FALSE(w.enabled("?WierzycielTab"));
            })
            .press("?Option195:Radio1")
            .check([](Window& w) {
                EXPECT_EQ(w.text("?sZDStatus"), "Bufor");
                EXPECT_TRUE(w.enabled("?WierzycielTab"));
            })
            .press("?Cli_Anuluj");
        host::svc::pushAnswer(host::ButtonNo, 1213);
    });
    host::svc::scriptedAnswers().clear();
}

// The posting button of an accepted declaration: the availability opens it only with a scheme and
// pre-postings; the posting tab's step, which the refresh runs last, opens the posting controls
// while "Nie księguj" is clear whatever the scheme, and closes all of them while it is ticked; a
// posted declaration keeps them closed.
TEST_F(Vat7K11, PostingControlsAfterTheRefresh) {
    struct Przypadek {
        const char* opis;
        bool schemat, predekrety, zaksiegowana, nieKsieguj;
        bool dostepnosc, zakladka;
    };
    const Przypadek przypadki[] = {
        {"bez schematu", false, true, false, false, false, true},
        {"schemat bez predekretów", true, false, false, false, false, true},
        {"schemat z predekretami", true, true, false, false, true, true},
        {"nie księguj", true, true, false, true, true, false},
        {"zaksięgowana", true, true, true, false, false, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const Long id = kwartal();
        host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1, PON_Zaksiegowano = ?, PON_NieKsiegowac = ?, "
                             "PON_SchematTyp = ?, PON_SchematNumer = ? WHERE PON_GIDNumer = ?",
                             {std::int64_t{p.zaksiegowana}, std::int64_t{p.nieKsieguj}, std::int64_t{p.schemat ? 7696 : 0},
                              std::int64_t{p.schemat ? 7 : 0}, std::int64_t{id}});
        if (p.predekrety) predekret(id, 1, "221", "222", "100.00", 0, 7696);
        uruchomForme(id, 2, [&](vat7::Vat7Form& forma, host::test::UiScript& s) {
            s.check([&](Window& w) {
                 EXPECT_FALSE(forma.UstawDostepnoscKontrolek());
                 EXPECT_EQ(w.enabled("?KsiegujButton"), p.dostepnosc);
             })
                .select("?CurrentTab", 5)
                .press("?BRW7::TotalWorking")  // the list read again: the refresh
                .check([&](Window& w) {
                    // (?Change follows the list's selected row.)
                    for (auto c : {"?KsiegujButton", "?Insert", "?DeleteGroup"}) EXPECT_EQ(w.enabled(c), p.zakladka) << c;
                    if (p.nieKsieguj) {
                        for (auto c : {"?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik"}) EXPECT_FALSE(w.enabled(c)) << c;
                    }
                })
                .close();
        });
    }
}

// The pre-posting list's context menu by its keys: Ctrl+1 to Ctrl+8 choose items 1 to 8, Ctrl+9 is
// no key of this window (the ninth report stays unrun), Ctrl+Shift+1 the tenth item; the reports
// are run as the host runs them (recorded actions).
TEST_F(Vat7K11, PrePostingMenuKeysStopAtCtrl8) {
    const Long id = kwartal();
    zmien(id, 1, {});
    host::WyczyscRaportyList();
    for (int r = 1; r <= 10; ++r) host::ZarejestrujRaportListy(0, 0, "Raport " + std::to_string(r));
    host::ui::clearUiActions();
    otworzWersje(v11, id, [&](host::test::UiScript& s) {
        s.select("?CurrentTab", 5).key("?List", "Ctrl+8").key("?List", "Ctrl+9").key("?List", "Ctrl+Shift+1").close();
    });
    host::WyczyscRaportyList();
    std::vector<std::string> raporty;
    for (const auto& a : host::ui::uiActions())
        if (a.rfind("report ", 0) == 0) raporty.push_back(a.substr(0, a.find(" procedure")));
    EXPECT_EQ(raporty, (std::vector<std::string>{"report Raport 8", "report Raport 10"}));
}

// A receipt confirming an accepted declaration approves it by a save of its own; when that save
// fails, the status, its text and the approver stay as stored, and the next receipt approves it.
TEST_F(Vat7K11, ApprovalByTheReceiptWithAFailedSave) {
    const Long id = kwartal();
    zmien(id, 1, {});
    host::ExportOverride<vat7::PobierzUpoSig> upo(vat7::PobierzUpoNazwa, [](std::string, Long, vatxml::GRUPO* g) {
        g->RefId = "REF-1";
        g->sStatus = "200";
    });
    auto status = [&] { return ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)); };
    host::db::execRaw("CREATE TRIGGER HYK.awaria BEFORE UPDATE ON PodNag WHEN NEW.PON_Status = 2 "
                      "BEGIN SELECT RAISE(ABORT, 'awaria zapisu'); END");
    otworzWersje(v11, id, [&](host::test::UiScript& s) {
        s.check([](Window& w) { w.enable("?PobierzUPO"); }).press("?PobierzUPO").check([](Window& w) {
            EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
            EXPECT_EQ(w.text("?sZatwierdzil"), "");
        });
        s.check([&](Window&) {
             EXPECT_EQ(status(), 1);
             host::db::execRaw("DROP TRIGGER HYK.awaria");
         })
            .press("?PobierzUPO").check([](Window& w) {
            EXPECT_EQ(w.text("?sStatus"), "Zatwierdzona");
            EXPECT_NE(w.text("?sZatwierdzil"), "");
        });
        s.close();
        host::svc::pushAnswer(host::ButtonNo, 1213);
    });
    host::svc::scriptedAnswers().clear();
    EXPECT_EQ(status(), 2);
}

// The refund annexes of boxes 66 and 67 are numbered within their kind and quarter; a cancelled
// declaration keeps them, and its justification of a correction, while its VAT-ZD annex goes.
TEST_F(Vat7K11, RefundAnnexesNumberedPerQuarterAndKeptByACancelledDeclaration) {
    auto zalacznik = [](Long glowna, Short typ, const char* pole) {
        return ile(std::string("SELECT ifnull(max(") + pole + "), 0) FROM HYK.PodNag WHERE PON_Glowna = " +
                   std::to_string(glowna) + " AND PON_GIDTyp = " + std::to_string(typ));
    };
    auto zwrot = [&](Short kwartal, Byte korekta) {
        miesiac = kwartal;
        f = std::make_unique<vat7::FormData>(v11, rok, miesiac);
        nowa();
        f->NieZaokraglajKwot = 1;
        f->Liczba[6] = Decimal(1);
        f->Liczba[29] = Decimal(1000);
        f->Liczba[98] = Decimal(300);
        f->Liczba[150] = Decimal(300);
        f->Liczba[121] = Decimal(1);
        f->Liczba[134] = Decimal(1);
        f->Liczba[137] = Decimal(korekta);
        f->Liczba[195] = Decimal(1);
        f->VATZZ.LPOWODZWROTU = 1;
        EXPECT_EQ(f->PrzeliczFormularz(), Step::GoOn);
        return zapisz();
    };
    const Long pierwsza = zwrot(4, 0);
    const Long inna = zwrot(3, 0);
    const Long druga = zwrot(4, 1);  // the form's declaration from here on
    for (Short typ : {2770, 2771}) {
        EXPECT_EQ(zalacznik(pierwsza, typ, "PON_Numer"), 1) << typ;
        EXPECT_EQ(zalacznik(druga, typ, "PON_Numer"), 2) << typ;
        EXPECT_EQ(zalacznik(inna, typ, "PON_Numer"), 1) << typ;
    }
    EXPECT_EQ(zalacznik(druga, 2770, "PON_Wersja"), 5);
    // The second one, a correction, cancelled.
    ASSERT_GT(zalacznik(druga, 2769, "PON_GIDNumer"), 0);
    ASSERT_GT(zalacznik(druga, 7714, "PON_GIDNumer"), 0);
    f->sStatus = vat7::StatusAnulowana;
    ASSERT_EQ(f->ZapiszFormularz(), Step::GoOn);
    for (Short typ : {2769, 2770, 2771}) EXPECT_GT(zalacznik(druga, typ, "PON_GIDNumer"), 0) << typ;
    EXPECT_EQ(zalacznik(druga, 7714, "PON_GIDNumer"), 0);
}

// The ratio is worked out before anything is computed: a ratio changed since the last computation,
// then the rounding switch turned, gives items 83, 84 and 213 at the new ratio, as a declaration
// computed at that ratio from the start has them.
TEST_F(Vat7K11, ComputationAfterARatioChangeTakesTheNewRatio) {
    host::setToday(host::dayNumber(2026, 10, 5));
    rok = 2026;
    miesiac = 3;
    auto& bezZaokraglen = host::Grupa_konfiguracji().KwotyBezZaokraglen;
    const auto przed = bezZaokraglen;
    auto oblicz = [&](vat7::FormData& d, const char* wspolczynnik) {
        host::db::buf<PodNag>().Szacunkowy = 1;
        host::db::buf<PodNag>().StrukturaSprzedazy = Decimal::of(wspolczynnik);
        EXPECT_EQ(d.ObliczFormularz(), Step::GoOn);
        return std::vector<std::string>{d.Liczba[83].toString(2), d.Liczba[84].toString(2), d.dodatkowa(213).toString(2)};
    };
    nowa();
    const auto przy40 = oblicz(*f, "40");
    bezZaokraglen = przed ? 0 : 1;
    const auto przy60 = oblicz(*f, "60");
    EXPECT_NE(przy60, przy40);
    f = std::make_unique<vat7::FormData>(v11, rok, miesiac);
    nowa();
    EXPECT_EQ(oblicz(*f, "60"), przy60);
    bezZaokraglen = przed;
}

// Every control the resizer takes, with its mode: the fixed controls, then the attachments pane
// with its two run-time arrows (which the pane adds only when they exist); the preview region
// twice, once by each. The calls go in the family table's order (by mode); each control follows the
// window by its own mode, so the order changes nothing on the screen.
TEST_F(Vat7K11, ResizerAnchorsOfTheWholeWindow) {
    std::vector<std::pair<std::string, Long>> oczekiwane{
        {"?PobierzUPO", 1}, {"?Pinezka", 4}, {"?CurrentTab", 64}, {"?BrowseQueue", 64}, {"?Platnosc:Change", 4},
        {"?Platnosc:Delete", 4}, {"?PopupButton", 4}, {"?PopupCheck", 4}, {"?IdKsiegowePrompt", 1},
        {"?DZKIdentyfikator", 1}, {"?List", 64}, {"?SchematPrompt", 2}, {"?sSchemat", 2}, {"?DziennikPrompt", 2},
        {"?PON:Dziennik", 2}, {"?KsiegujButton", 2}, {"?BRW7::TotalWorking", 4}, {"?Insert", 4}, {"?Change", 4},
        {"?Delete", 4}, {"?PON:NieKsiegowac", 2}, {"?OrdZU:TrescUzasadnienia", 16}, {"?VatZZ:sPowodZwrotu", 16},
        {"?VatZZ:TrescUzasadnienia", 16}, {"?VatZT:TrescUzasadnienia", 16}, {"?GroupZDKorektaVat", 2},
        {"?dZDNaDzien_Kor", 2}, {"?btnWZDKorNaDzien", 2}, {"?PromptZDKorektaRejestr", 2}, {"?RejestrWierz", 2},
        {"?PromptZDKorektaTypDok", 2}, {"?ListZDTypKor", 2}, {"?btnWZDGenerujKorVat", 2}, {"?dZDNaDzien", 4},
        {"?bWZDSuma", 4}, {"?btnWZDNaDzien", 4}, {"?btnPrzelczVATZD", 4}, {"?btnWZDPodgladDok", 4},
        {"?btnWZDDodajPlatnosc", 4}, {"?btnWZDPodgladPlat", 4}, {"?btnWZDDelete", 4}, {"?PromptPodsumowanie", 2},
        {"?bqWierzyciel", 64}, {"?bqWierzycielSumy", 18}, {"?CurrentTabZD", 64}, {"?PromptZDStatus", 1},
        {"?sZDStatus", 1}, {"?ControlImage", 64}, {"?RegionImage", 64}, {"?Cli_Zapisz", 1}, {"?Cli_Anuluj", 1},
        {"?PrzeliczButton", 1}, {"?ReadOnlyMode", 4}, {"?Przeslona:2", 2},
        {"?ImageBrowseQueue", 32}, {"?SplitImage", 32}, {"?RegionImage", 64}, {"?ImportImage", 2},
        {"?ExportImage", 2}, {"?RunImage", 2}, {"?InsertImage", 2}, {"?CheckImage", 2}, {"?ChangeImage", 2},
        {"?DeleteImage", 2}, {"?UpButtonDaneBinarne", 2}, {"?DownButtonDaneBinarne", 2}};
    const Long id = kwartal();
    uruchomForme(id, 6, [&](vat7::Vat7Form& forma, host::test::UiScript& s) {
        s.check([&](Window& w) {
            std::vector<std::pair<std::string, Long>> kotwice;
            for (auto& a : forma.chrom.rozmiar.anchors()) kotwice.emplace_back(w.find(a.control)->label, a.flags);
            std::sort(kotwice.begin(), kotwice.end());
            std::sort(oczekiwane.begin(), oczekiwane.end());
            EXPECT_EQ(kotwice, oczekiwane);
        });
    });
}

}  // namespace
