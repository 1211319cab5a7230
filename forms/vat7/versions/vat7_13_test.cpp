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

// Both records in the directory and in both dispatchers, and the XML writer's record of their
// (type, PON_Wersja) naming the same version.
TEST(Vat7_13, TheG13RecordsInTheDirectoryTheDispatchersAndTheXmlWriter) {
    const struct {
        const vat7::FormVersion* v;
        const char *procedura, *ostatnie, *kod, *przestrzen;
    } przypadki[] = {
        {&v13, "VAT_7_13", "2768:77:0:VAT-7 (13) 03/2013:R_Deklaracje.ico", "VAT-7 (13)", "/wzor/2013/01/17/1085/"},
        {&vat7k::v7, "VAT_7K_7", "7696:77:0:VAT-7K (7) I/2013:R_Deklaracje.ico", "VAT-7K (7)", "/wzor/2013/01/17/1084/"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.procedura);
        const auto& id = p.v->id;
        EXPECT_EQ(vat7::findVersion(id.gidTyp, id.ponWersja), p.v);
        EXPECT_TRUE((host::exportHas<Short(Short&, Short&)>(p.procedura)));
        const auto e = host::findFormVersion(id.gidTyp, id.ponWersja);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->procedura, p.procedura);
        EXPECT_EQ(e->generacja, "G13");
        for (auto lista : {vatlist::Lista::Nowsza, vatlist::Lista::Starsza}) {
            EXPECT_EQ(vatlist::WybierzProcedureOkresowa(id.gidTyp, id.ponWersja, lista).procedura, p.procedura);
            auto tabela = vatlist::WybierzFormularz(id.gidTyp, id.ponWersja, lista, false);
            ASSERT_EQ(tabela.rodzaj, vatlist::WyborFormularza::Rodzaj::Formularz);
            EXPECT_EQ(std::string(tabela.wiersz->procedura), p.procedura);
        }
        EXPECT_EQ(vat7::recentObjectText(*p.v, 77, 2013, p.v->period == vat7::PeriodKind::Monthly ? 3 : 1), p.ostatnie);
        const auto* xml = vatxml::wersje::wersjaDokumentu(id.gidTyp, id.ponWersja);
        ASSERT_NE(xml, nullptr);
        EXPECT_EQ(std::string(xml->kodSystemowy), p.kod);
        EXPECT_EQ(std::string(xml->wersjaSchemy), "1-0E");
        EXPECT_EQ(std::string(xml->przestrzen), p.przestrzen);
        EXPECT_EQ(xml->zestaw, &vatxml::wersje::ZestawA);
    }
}

// The windows "Deklaracja VAT-7 (13)" and "Deklaracja VAT-7K (7)": 377 controls from 2 to 378 (the
// tool bar not registered), then the attachment arrows, made before the registry, with their
// numbers, down then up. Against the windows of G14: the country and the address boxes with their
// captions (VAT-7 (13): the country after the PESEL, REGON after the full name, the boxes after
// the taxpayer's captions; VAT-7K (7): all after the birth date), a third line on three rate
// prompts, boxes 47 and 48 at the head of the second page, one heading on each side of the VAT-ZD
// tab and the boxes from 66 on numbered ten higher.
TEST_F(Vat7_13Test, ControlRegistriesOfTheG13Windows) {
    const struct {
        const vat7::FormVersion* v;
        const char* procedura;
        Short okres;
        std::map<std::string, Long> miejsca;
    } przypadki[] = {
        {&v13, "VAT_7_13", 3,
         {{"?VAT7:Tekst_160", 75}, {"?VAT7:Tekst_15", 76}, {"?VAT7:Tekst_7", 77}, {"?String101", 78}, {"?String100", 83},
          {"?String19", 84}, {"?VAT7:Tekst_16", 86}, {"?VAT7:Tekst_122", 88}, {"?VAT7:Tekst_23", 102}, {"?Prompt51a", 103},
          {"?Prompt64:2c", 164}, {"?Prompt64:4c", 171}, {"?Tab2", 193}, {"?Prompt70:2", 194}, {"?VAT7:Liczba_117", 202},
          {"?VatZDTabPrompt1", 354}, {"?VatZDTabPrompt2", 356}, {"?Cli_Zapisz", 371}}},
        {&vat7k::v7, "VAT_7K_7", 1,
         {{"?Pinezka", 15}, {"?VAT7:Tekst_159", 83}, {"?VAT7:Tekst_15", 84}, {"?String19", 85}, {"?VAT7:Tekst_16", 87},
          {"?VAT7:Tekst_23", 103}, {"?Prompt51a", 104}, {"?Prompt64:2c", 165}, {"?Prompt64:4c", 172}, {"?Tab2", 194},
          {"?Prompt70:2", 195}, {"?VAT7:Liczba_117", 203}, {"?List", 300}, {"?BRW7::TotalWorking", 306},
          {"?VatZDTabPrompt1", 355}, {"?VatZDTabPrompt2", 357}, {"?Cli_Zapisz", 372}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.procedura);
        const Long id = zapisanaWersji(*p.v, 2013, p.okres);
        Long dol = 0, gora = 0;
        const Rejestr kolejka = rejestrKontrolek(id, p.procedura, [&](Window& w) {
            EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), p.procedura);
            EXPECT_EQ(w.prop(Long(0), "Nazwa"), "");
            EXPECT_EQ(w.title(), p.v->id.title);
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
            // One heading on each VAT-ZD side: VAT-7 (13) heads the creditor's side with the debtor's
            // data, VAT-7K (7) with the creditor's own.
            const bool wlasne = std::string(p.procedura) == "VAT_7K_7";
            const std::string dane = " ORAZ INFORMACJE DOTYCZĄCE KWOT KOREKT PODSTAWY OPODATKOWANIA ORAZ PODATKU ";
            EXPECT_EQ(w.text("?VatZDTabPrompt1"),
                      std::string("B. DANE IDENTYFIKACYJNE ") + (wlasne ? "WIERZYCIELA" : "DŁUŻNIKA") + dane + "NALEŻNEGO");
            EXPECT_EQ(w.text("?VatZDTabPrompt2"),
                      std::string("B. DANE IDENTYFIKACYJNE ") + (wlasne ? "DŁUŻNIKA" : "WIERZYCIELA") + dane + "NALICZONEGO");
            dol = w.id("?DownButtonDaneBinarne");
            gora = w.id("?UpButtonDaneBinarne");
        });
        ASSERT_EQ(kolejka.size(), 379u);
        std::map<std::string, Long> numer;
        for (std::size_t i = 0; i < 377; ++i) {
            EXPECT_EQ(kolejka[i].second, Long(i + 2));
            numer[kolejka[i].first] = kolejka[i].second;
        }
        EXPECT_EQ(kolejka.front(), (std::pair<std::string, Long>{"?PrintButton", 2}));
        EXPECT_EQ(kolejka[376], (std::pair<std::string, Long>{"?Przeslona:3", 378}));
        EXPECT_GT(dol, 378);
        EXPECT_GT(gora, 378);
        EXPECT_EQ(kolejka[377], (std::pair<std::string, Long>{"DownButtonDaneBinarneFEQ:18", dol}));
        EXPECT_EQ(kolejka[378], (std::pair<std::string, Long>{"UpButtonDaneBinarneFEQ:18", gora}));
        for (auto& [c, n] : p.miejsca) EXPECT_EQ(numer[c], n) << c;
        for (auto c : {"?VatZDTabPrompt1a", "?VatZDTabPrompt1b", "?VatZDTabPrompt2b"}) EXPECT_EQ(numer.count(c), 0u) << c;
    }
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
