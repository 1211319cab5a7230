// VAT-7 (9): the record against VAT-7 (10), the XML writer of the same version, its window's
// control registry, and the scenarios in which it differs from VAT-7 (10): the carried amount of
// exactly the previous month, the refund parts each typed up to box 56 with no split check, one
// refund line 60 days after the term, and the drill-down naming the form.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/versions/record_identity_test.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7_9.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/header_fields.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"
#include "host/svc/config.h"

namespace {

using namespace vat7;
using host::db::buf;
using host::ui::Window;

// What VAT-7 (9) changes of VAT-7 (10); everything else is VAT-7 (10)'s.
TEST(Vat7_9Record, ChangesAgainstVat7_10) {
    const FormVersion& v = vat7::v9;
    const FormVersion& n = vat7::v10;
    test::sprawdzTozsamosc(v, {"VAT_7_9", "Deklaracja VAT-7 (9)", 8642, 2768, 1, 10, 9, 0, {"VAT_7_9", "", ""},
                               {68, 22, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(v.generation, &G9);
    EXPECT_EQ(v.window->base, n.window);

    const auto& p = v.policies;
    EXPECT_EQ(std::make_tuple(p.predecessor, p.surplus, p.refund, p.backToBuffer, p.drillRefusal),
              std::make_tuple(PredecessorRule::MonthlyOnly, SurplusRule::NoCash, RefundRule::R9, BackToBuffer::DeleteOnly,
                              DrillRefusal::MarkerAndBit100));
    const auto& q = n.policies;
    EXPECT_EQ(std::make_tuple(p.rounding, p.boxes25and26, p.ratio, p.periodChangeRatio, p.statusList, p.postingGate,
                              p.nameSplit, p.activityFlags, p.validity, p.lifeCycle, p.taxedSalesFlagCountsItem124),
              std::make_tuple(q.rounding, q.boxes25and26, q.ratio, q.periodChangeRatio, q.statusList, q.postingGate,
                              q.nameSplit, q.activityFlags, q.validity, q.lifeCycle, q.taxedSalesFlagCountsItem124));
    EXPECT_EQ(std::make_tuple(p.rounding, p.ratio, p.nameSplit, p.activityFlags),
              std::make_tuple(RoundingPolicy::W, RatioRule::PreviousYear, NameSplit::FirstBlank, ActivityFlags::FiveHiddenFirst));
    // Features as VAT-7 (10): the receipt re-read from the e-sending items, no files nor annexes.
    const auto& f = v.features;
    const auto& g = n.features;
    EXPECT_EQ(std::make_tuple(f.payments, f.afw, f.drill, f.files, f.advances, f.differences, f.addressSection, f.nieKsieguj,
                              f.nadZp, f.ordZu, f.vatZd, f.zzZt, f.receipt, f.eSending, f.ksiegujDeklFlags, f.countryList),
              std::make_tuple(g.payments, g.afw, g.drill, g.files, g.advances, g.differences, g.addressSection, g.nieKsieguj,
                              g.nadZp, g.ordZu, g.vatZd, g.zzZt, g.receipt, g.eSending, g.ksiegujDeklFlags, g.countryList));
    EXPECT_EQ(std::make_tuple(f.receipt, f.eSending, f.files, f.zzZt), std::make_tuple(ReceiptMode::Reread, true, false, ZzZtMode::None));
    // One refund line of box 56, 60 days after the term; the form's routines keep "VAT_7_8", its
    // drill-down and the settlements list's messages of its own payment name the form.
    ASSERT_EQ(v.refundTerms.size(), 1u);
    EXPECT_EQ(std::make_pair(v.refundTerms[0].item, v.refundTerms[0].days), std::make_pair(Short(98), Short(60)));
    EXPECT_EQ(std::make_tuple(v.kindData.messageContext, v.kindData.drillContext, v.kindData.paymentListContext,
                              v.kindData.prePostingList),
              std::make_tuple(std::string_view("VAT_7_8"), std::string_view("VAT_7_9"), std::string_view("VAT_7_9"),
                              std::string_view("BRW13")));
    EXPECT_EQ(std::make_tuple(v.kind, v.period), std::make_tuple(n.kind, n.period));
    EXPECT_TRUE(engineSupports(v));

    // The dispatcher, the directory and the export; the XML writer's record of the same version.
    EXPECT_EQ(findVersion(2768, 10), &v);
    EXPECT_TRUE((host::exportHas<Short(Short&, Short&)>("VAT_7_9")));
    const auto e = host::findFormVersion(2768, 10);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->procedura, "VAT_7_9");
    EXPECT_EQ(e->generacja, "G9");
    const auto* xml = vatxml::wersje::wersjaDokumentu(2768, 10);
    ASSERT_NE(xml, nullptr);
    EXPECT_EQ(std::string(xml->kodSystemowy), "VAT-7 (9)");
    EXPECT_EQ(xml->wersjaSchemy, nullptr);
    ASSERT_NE(xml->starySchemat, nullptr);
    EXPECT_EQ(std::string(xml->starySchemat), "/Repozytorium/Deklaracje/VAT/VAT-7(9)_v2-0.xsd");
}

class Vat7_9Okno : public test::FormTest {};

// The window registers its 275 controls, numbered 2 to 276, name for name as the form lists them.
TEST_F(Vat7_9Okno, ControlRegistryAsTheFormListsIt) {
    const std::vector<std::string> nazwy = {
        "?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck", "?GraphButton", "?GraphPopupCheck",
        "?SqlButton", "?Cli_GetPrev", "?Cli_GetNext", "?DekretWynikowy", "?HelpButton", "?PobierzUPO", "?CurrentTab",
        "?OgolneTab", "?RokPrompt", "?PON:Rok", "?MiesiacPrompt", "?PON:Miesiac", "?NumerPrompt", "?PON:Numer",
        "?Prompt100", "?sStatus", "?WskaznikGroup", "?PON:Szacunkowy", "?PON:Szacunkowy:Radio1",
        "?PON:Szacunkowy:Radio2", "?nStrukturaSprzedazy", "?PON:StrukturaSprzedazy", "?PON:NrProtokolu:Prompt",
        "?PON:NrProtokolu", "?USButton", "?sUrzad", "?String32", "?VAT7:Tekst_155", "?WprowadzilPrompt",
        "?sWprowadzil", "?ZmodyfikowalPrompt", "?sZmodyfikowal", "?ZatwierdzilPrompt", "?sZatwierdzil", "?Tab1",
        "?Prompt1", "?VAT7:Tekst_1", "?String3", "?String5", "?Prompt2", "?Prompt98", "?VAT7:Tekst_4",
        "?VAT7:Tekst_109", "?Prompt118", "?Prompt3", "?String6", "?VAT7:Liczba_137", "?Option5:Radio3",
        "?Option5:Radio4", "?VAT7:Tekst_5", "?Prompt4", "?VAT7:Liczba_6", "?Option1:Radio1", "?Option1:Radio2",
        "?String7", "?VAT7:Tekst_157", "?String12", "?VAT7:Tekst_158", "?VAT7:Tekst_159", "?VAT7:Tekst_15",
        "?VAT7:Tekst_7", "?String28", "?String30", "?String31", "?String18", "?String19", "?String20",
        "?VAT7:Tekst_16", "?String21", "?VAT7:Tekst_122", "?String22", "?VAT7:Tekst_17", "?String23",
        "?VAT7:Tekst_18", "?String24", "?VAT7:Tekst_19", "?String25", "?VAT7:Tekst_20", "?String26", "?VAT7:Tekst_21",
        "?String27", "?VAT7:Tekst_22", "?String29", "?VAT7:Tekst_23", "?Prompt51a", "?Prompt51b", "?Prompt51",
        "?Prompt63a", "?Prompt63b", "?VAT7:Liczba_58", "?Prompt64a", "?Prompt64b", "?VAT7:Liczba_59", "?Prompt64:8",
        "?VAT7:Liczba_125", "?VAT7:Liczba_126", "?VAT7:Liczba_144", "?Prompt64:10a", "?Prompt64:10b", "?Prompt92:19",
        "?Prompt63:2a", "?Prompt63:2b", "?VAT7:Liczba_145", "?Prompt92:20", "?Prompt92:24", "?VAT7:Liczba_146",
        "?Prompt92:8", "?Prompt92:12", "?Prompt64:9", "?Prompt92:9", "?VAT7:Liczba_127", "?Prompt92:13",
        "?VAT7:Liczba_128", "?Prompt92:23", "?VAT7:Liczba_61", "?VAT7:Liczba_63", "?VAT7:Liczba_64",
        "?VAT7:Liczba_65", "?VAT7:Liczba_66", "?VAT7:Liczba_111", "?VAT7:Liczba_112", "?VAT7:Liczba_116",
        "?Prompt92:15", "?Prompt158:2a", "?Prompt158:2b", "?VAT7:Liczba_138", "?Prompt92:16", "?VAT7:Liczba_129",
        "?Prompt159", "?Prompt92:17", "?Prompt158", "?VAT7:Liczba_70", "?Prompt92", "?Prompt92:2", "?Prompt92:3",
        "?Prompt92:4", "?Prompt92:14", "?Prompt64:2a", "?Prompt64:2b", "?Prompt64:3a", "?Prompt64:3b", "?Prompt92:11",
        "?Prompt64:4a", "?Prompt64:4b", "?Prompt92:10", "?Prompt64:5", "?Prompt92:5", "?VAT7:Liczba_139",
        "?VAT7:Liczba_123", "?Prompt92:6", "?Prompt64:7", "?Prompt92:18", "?Prompt64:6a", "?Prompt64:6b",
        "?Prompt92:7", "?Tab2", "?Prompt70:2", "?Prompt6", "?Prompt7", "?Prompt92:21", "?VAT7:Liczba_29",
        "?Prompt200a", "?Prompt200b", "?Prompt92:22", "?VAT7:Liczba_117", "?Prompt58a", "?Prompt58b", "?Prompt54:3a",
        "?Prompt54:3b", "?Prompt30:6", "?VAT7:Liczba_47", "?Prompt30:2", "?VAT7:Liczba_48", "?Prompt56:3",
        "?VAT7:Liczba_51", "?Prompt30:4", "?VAT7:Liczba_52", "?Prompt30:8", "?Prompt107", "?Prompt108", "?Prompt59",
        "?VAT7:Liczba_132", "?Prompt109", "?Prompt60", "?VAT7:Liczba_133", "?Prompt110", "?Prompt61",
        "?VAT7:Liczba_73", "?Prompt70a", "?Prompt70b", "?Prompt72a", "?Prompt72b", "?Prompt81", "?VAT7:Liczba_93",
        "?Prompt201", "?Prompt202", "?VAT7:Liczba_118", "?Prompt73", "?Prompt82", "?VAT7:Liczba_94", "?Prompt83",
        "?Prompt84", "?VAT7:Liczba_96", "?Prompt76", "?VAT7:Liczba_97", "?Prompt78", "?Prompt86", "?VAT7:Liczba_98",
        "?VAT7:Liczba_147", "?VAT7:Liczba_140", "?Prompt86:2", "?Prompt79:3", "?Prompt79", "?Prompt87",
        "?VAT7:Liczba_99", "?PromptF:2", "?Group3", "?f562", "?f563", "?f564", "?f565", "?PromptF", "?Prompt76:2",
        "?VAT7:Liczba_121", "?Option69:Radio1", "?Option69:Radio2", "?VAT7:Liczba_134", "?Option69:Radio1:2",
        "?Option69:Radio2:2", "?Prompt88a", "?Prompt88b", "?Prompt89", "?VAT7:Tekst_100", "?Prompt90",
        "?VAT7:Tekst_101", "?Prompt90:2", "?VAT7:Tekst_135", "?Prompt79:2", "?Prompt91", "?Prompt87:2",
        "?VAT7:Tekst_102", "?PlatnosciTab", "?BrowseQueue", "?PopupButton", "?PopupCheck", "?Platnosc:Change",
        "?Platnosc:Delete", "?KsiegowoscTab", "?IdKsiegowePrompt", "?DZKIdentyfikator", "?List", "?SchematPrompt",
        "?sSchemat", "?DziennikPrompt", "?PON:Dziennik", "?KsiegujButton", "?BRW13::TotalWorking", "?Insert",
        "?Change", "?DeleteGroup", "?Delete", "?Cli_Zapisz", "?Cli_Anuluj", "?PrzeliczButton", "?ReadOnlyMode",
        "?Pinezka", "?Przeslona:1", "?Przeslona:2", "?Przeslona:3",
    };
    ASSERT_EQ(nazwy.size(), 275u);
    wersja = &vat7::v9;
    const Long id = zapisanaWersji(vat7::v9, 2009, 11);
    const Rejestr kolejka = rejestrKontrolek(id, "VAT_7_9", [&](Window& w) {
        EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_7_9");
        EXPECT_EQ(w.title(), "Deklaracja VAT-7 (9)");
    });
    ASSERT_EQ(kolejka.size(), nazwy.size());
    for (std::size_t i = 0; i < kolejka.size(); ++i) {
        EXPECT_EQ(kolejka[i].first, nazwy[i]) << i + 2;
        EXPECT_EQ(kolejka[i].second, Long(i + 2)) << nazwy[i];
    }
}

// Section F: "60."-"63." are digits 2 to 5 of item 141; "61." alone stores 00100 and reopens ticked.
TEST_F(Vat7_9Okno, SectionFStoresFiveDigits) {
    wersja = &vat7::v9;
    std::vector<std::pair<std::string, std::string>> teksty;
    for (auto& k : controlsOf(*vat7::v9.window))
        if (k.label.starts_with("?f56") || k.label == "?VAT7:Liczba_121" || k.label == "?VAT7:Liczba_134")
            teksty.emplace_back(k.label, k.text);
    EXPECT_EQ(teksty, (std::vector<std::pair<std::string, std::string>>{
                          {"?f562", "60. art. 119"},
                          {"?f563", "61. art. 120 ust. 4 lub 5"},
                          {"?f564", "62. art. 122"},
                          {"?f565", "63. art. 136"},
                          {"?VAT7:Liczba_121", "64. Wniosek o zwrot podatku"},
                          {"?VAT7:Liczba_134", "65. Wniosek o przyspieszenie terminu zwrotu podatku"}}));
    const Long id = zapisanaWersji(vat7::v9, 2009, 11);
    uruchomFormeWersji(vat7::v9, id, 2, [&](Vat7Form&, host::test::UiScript& s) {
        s.press("?Tab2").press("?f563").press("?Cli_Zapisz");
    });
    EXPECT_EQ(elementy(id)[141].first, "00100");
    uruchomFormeWersji(vat7::v9, id, 6, [&](Vat7Form&, host::test::UiScript& s) {
        s.check([](Window& w) {
            for (auto [pole, zaznaczone] :
                 {std::pair{"?f562", 0}, std::pair{"?f563", 1}, std::pair{"?f564", 0}, std::pair{"?f565", 0}})
                EXPECT_EQ(host::valueInt(w.value(pole)), zaznaczone) << pole;
        });
        s.close();
    });
}

// Boxes 56 to 58 are only recalculated when typed: box 56 does not move into box 57, and a split
// that does not add up to box 56 is saved as the caps leave it, with no refusal.
TEST_F(Vat7_9Okno, RefundBoxesRecalculatedWithoutASplitCheck) {
    wersja = &vat7::v9;
    const Long id = zapisanaWersji(vat7::v9, 2009, 11, [](FormData& d) {
        d.Liczba[29] = Decimal(1500);  // box 42: a surplus of 1500 (box 55)
        (void)d.PrzeliczFormularz();
    });
    uruchomFormeWersji(vat7::v9, id, 2, [&](Vat7Form& forma, host::test::UiScript& s) {
        s.press("?Tab2").type("?VAT7:Liczba_98", "800").check([&](Window&) {
            EXPECT_EQ(forma.d.Liczba[97], Decimal(1500));
            EXPECT_EQ(forma.d.Liczba[98], Decimal(800));
            EXPECT_EQ(forma.d.Liczba[147], Decimal(0));
        });
        // Box 57 is typed up to box 56 (more is refused); box 58 too, and the recalculation cuts it
        // to what box 57 leaves.
        s.type("?VAT7:Liczba_147", "800").type("?VAT7:Liczba_140", "100").check([&](Window&) {
            EXPECT_EQ(forma.d.Liczba[147], Decimal(800));
            EXPECT_EQ(forma.d.Liczba[140], Decimal(0));
            EXPECT_EQ(forma.d.Zwrot.limit60, Decimal(800));
            EXPECT_EQ(forma.d.Zwrot.limit61, Decimal(800));
        });
        s.type("?VAT7:Liczba_147", "300").press("?Cli_Zapisz");
    });
    const auto e = elementy(id);
    EXPECT_EQ(std::make_tuple(e.at(98).second, e.at(147).second, e.at(140).second, e.at(99).second),
              std::make_tuple(std::string("800.00"), std::string("300.00"), std::string("0.00"), std::string("700.00")));
}

// Accepting a December declaration with a refund in box 56 (parts that do not add up to it, as
// the caps leave them) saves the status and makes one refund line of the whole box 56, due 25
// January + 60 days.
TEST_F(Vat7_9Okno, AcceptedRefundMakesOneLine60DaysAfterTheTerm) {
    wersja = &vat7::v9;
    const Long id = zapisanaWersji(vat7::v9, 2009, 12, [](FormData& d) {
        d.Liczba[29] = Decimal(1500);
        d.Liczba[98] = Decimal(800);
        d.Liczba[147] = Decimal(300);
        d.Liczba[121] = Decimal(1);
        d.Liczba[134] = Decimal(0);
        (void)d.PrzeliczFormularz();
    });
    uruchomFormeWersji(vat7::v9, id, 2, [&](Vat7Form&, host::test::UiScript& s) {
        s.press("?OgolneTab").select("?sStatus", 2).check([&](Window& w) { EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana"); });
        s.press("?Cli_Zapisz");
    });
    EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1);
    EXPECT_EQ(platnosci(id), std::vector<std::string>{"2:1:800.00:2010-03-26"});
}

// The drill-down names the form ("VAT_7_9") where the routines keep "VAT_7_8": a settlement by an object no table keeps answers 1002 with the form's name, a
// payment line gone behind the form's back 120 with "VAT_7_9 - LupaRoz".
TEST_F(Vat7_9Okno, DrillDownNamesTheForm) {
    wersja = &vat7::v9;
    const Long id = zapisanaWersji(vat7::v9, 2009, 11);
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = " + std::to_string(id));
    const std::string nr = std::to_string(id);
    host::db::execRaw("INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_Typ, TRP_Termin, "
                      "TRP_FormaNazwa, TRP_Kwota, TRP_Pozostaje, TRP_Waluta) VALUES (2768, " +
                      std::to_string(host::Grupa_konfiguracji().Firma) + ", " + nr + ", 1, 1, 0, 'Przelew', 800, 790, 'PLN')");
    host::db::execRaw("INSERT INTO HYK.Rozrachunki (ROZ_GIDTyp, ROZ_GIDFirma, ROZ_GIDNumer, ROZ_GIDLp, ROZ_DokTyp, ROZ_DokFirma, "
                      "ROZ_DokNumer, ROZ_DokLp, ROZ_TrpTyp, ROZ_TrpFirma, ROZ_TrpNumer, ROZ_TrpLp, ROZ_Kwota, ROZ_KwotaSys, "
                      "ROZ_Data) VALUES (436, 1, 9" + nr + ", 0, 9999, 1, 5, 0, 2768, " +
                      std::to_string(host::Grupa_konfiguracji().Firma) + ", " + nr + ", 1, 10, 10, 0)");
    host::svc::clearShownMessages();
    otworzWersje(vat7::v9, id, [&](host::test::UiScript& s) {
        s.press("?PlatnosciTab").select("?BrowseQueue", 2).press("?Platnosc:Change").check([&](Window&) {
            const auto* m = host::svc::lastShownMessage();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(std::make_tuple(m->number, m->texts[0], m->texts[1]), std::make_tuple(1002, std::string("VAT_7_9"), std::string("GIDTyp=9999")));
            host::db::execRaw("DELETE FROM HYK.TraPlat WHERE TRP_GIDNumer = " + std::to_string(id));
        });
        s.select("?BrowseQueue", 1).press("?Platnosc:Change").check([&](Window&) {
            const auto* m = host::svc::lastShownMessage();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(std::make_tuple(m->number, m->texts[2]), std::make_tuple(120, std::string("VAT_7_9 - LupaRoz")));
        });
        s.press("?Cli_Anuluj");
    });
}

// The receipt of a sent declaration: the download stores items 162 to 164, the form reads them
// again and the next save keeps them.
TEST_F(Vat7_9Okno, ReceiptReadAgainAndKeptByTheSave) {
    wersja = &vat7::v9;
    const Long id = zapisanaWersji(vat7::v9, 2009, 11, [](FormData& d) { d.RefIdWysylki = "REF-9"; });
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = " + std::to_string(id));
    host::ExportOverride<PobierzUpoSig> upo(PobierzUpoNazwa, [&](std::string ref, Long, vatxml::GRUPO* g) {
        EXPECT_EQ(ref, "REF-9");
        EXPECT_EQ(g, nullptr);
        for (auto [item, tekst] : {std::pair{162, "200"}, std::pair{163, "Przyjęto"}, std::pair{164, "<UPO/>"}})
            host::db::execParams("UPDATE HYK.PodElem SET POE_Opis = ? WHERE POE_GIDLp = ? AND POE_GIDNumer = ?",
                                 {std::string(tekst), std::int64_t{item}, std::int64_t{id}});
    });
    uruchomFormeWersji(vat7::v9, id, 2, [&](Vat7Form& forma, host::test::UiScript& s) {
        s.press("?PobierzUPO").check([&](Window&) {
            EXPECT_EQ(std::make_pair(forma.d.StatusWysylki, forma.d.TekstUPO), std::make_pair(std::string("200"), std::string("<UPO/>")));
            (void)forma.d.ZapiszFormularz();
        });
        s.close();
    });
    EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 1);
    const auto e = elementy(id);
    EXPECT_EQ(std::make_tuple(e.at(161).first, e.at(162).first, e.at(164).first),
              std::make_tuple(std::string("REF-9"), std::string("200"), std::string("<UPO/>")));
}

class Vat7_9Obliczenia : public test::FormTest {
protected:
    void nowaV9(Short r, Short m) { nowaNaOkres(vat7::v9, r, m); }
    Decimal L(int item) const { return item > 200 ? f->dodatkowa(Short(item)) : f->Liczba.at(std::size_t(item)); }
};

// Box 28 is the sum of both 22 % keys rounded once: whole units from December 2005, cut before.
TEST_F(Vat7_9Obliczenia, Box28RoundedOnceByThePeriod) {
    const std::vector<test::LiniaRejestru> linie = {{0, 1, 22, "100.49", "22.11"}, {113, 1, 22, "0.50", "0.11"}};
    for (auto [r, m, netto] : {std::tuple{2009, 3, 101}, std::tuple{2005, 11, 100}}) {
        SCOPED_TRACE(std::to_string(r) + "/" + std::to_string(m));
        nowaV9(Short(r), Short(m));
        const auto oblicz = test::obliczZLinii(linie);
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        EXPECT_EQ(L(65), Decimal(netto));
    }
}

// Box 55 = 500: a typed box 56 of 800 becomes 500; a typed box 57 of 600 becomes 500 and box 58
// can then be at most 0, while both entries may be typed up to box 56; a surplus of 0 clears them.
TEST_F(Vat7_9Obliczenia, RefundPartsWithinBox56) {
    struct Przypadek {
        const char* opis;
        int n73;
        std::vector<std::pair<int, int>> wpisane, oczekiwane;
        int limit;
    };
    const Przypadek przypadki[] = {
        {"56 ponad 55", 1500, {{98, 800}}, {{97, 500}, {98, 500}, {99, 0}}, 500},
        {"57 ponad 56", 1500, {{98, 500}, {147, 600}, {140, 200}}, {{98, 500}, {147, 500}, {140, 0}, {99, 0}}, 500},
        {"55 = 0", 800, {{98, 300}, {147, 200}, {140, 100}}, {{97, 0}, {98, 0}, {147, 0}, {140, 0}, {99, 0}, {94, 200}}, 0},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        nowaV9(2009, 3);
        f->Liczba[66] = Decimal(1000);  // box 29: output tax 1000
        f->Liczba[29] = Decimal(c.n73);
        for (auto [item, kwota] : c.wpisane) f->Liczba.at(std::size_t(item)) = Decimal(kwota);
        ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
        for (auto [item, kwota] : c.oczekiwane) EXPECT_EQ(L(item), Decimal(kwota)) << item;
        EXPECT_EQ(std::make_pair(f->Zwrot.limit60, f->Zwrot.limit61), std::make_pair(Decimal(c.limit), Decimal(c.limit)));
    }
}

// The tax due on the 25th of the next month; a refund of box 56 as one line 60 days later, also
// across the year (25 January 2010 + 60 days = 26 March 2010); nothing due, no line.
TEST_F(Vat7_9Obliczenia, OnePaymentLine) {
    const struct {
        Short rok, miesiac;
        std::vector<std::pair<int, int>> kwoty;
        std::vector<test::Linia> linie;
        Long termin, zwrot;
    } przypadki[] = {
        {2009, 3, {{94, 1500}}, {{1, 1, 1500, 0}}, host::dayNumber(2009, 4, 25), 0},
        {2009, 12, {{98, 800}}, {{1, 2, 800, 60}}, host::dayNumber(2010, 1, 25), host::dayNumber(2010, 3, 26)},
        {2009, 12, {{98, 800}, {147, 300}, {140, 500}}, {{1, 2, 800, 60}}, host::dayNumber(2010, 1, 25), 0},
        {2009, 6, {}, {}, host::dayNumber(2009, 7, 25), 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.rok) + "/" + std::to_string(p.miesiac));
        nowaV9(p.rok, p.miesiac);
        for (auto [item, kwota] : p.kwoty) f->Liczba.at(std::size_t(item)) = Decimal(kwota);
        const auto linie = f->LiniePlatnosci();
        ASSERT_TRUE(linie.has_value());
        test::sprawdzLinie(*linie, p.linie, p.termin);
        if (p.zwrot) {
            EXPECT_EQ(linie->front().termin, p.zwrot);
        }
    }
}

// The carried amount is item 99 of the VAT-7 of exactly the previous month, its entry closed; a
// declaration two months back carries nothing and leaves the entry open.
TEST_F(Vat7_9Obliczenia, CarriedAmountOnlyFromTheMonthJustBefore) {
    for (auto [m, pole29, zablokowane] : {std::tuple{2, 700, true}, std::tuple{3, 0, false}}) {
        SCOPED_TRACE(m);
        host::db::execRaw("DELETE FROM HYK.PodNag");
        nowaV9(2009, 1);
        f->Liczba[73] = Decimal(1700);
        f->Liczba[70] = Decimal(1000);
        f->Liczba[97] = f->Liczba[99] = Decimal(700);
        (void)zapisz();
        nowaV9(2009, Short(m));
        f->Liczba[29] = Decimal(9);
        ASSERT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Step::GoOn);
        EXPECT_EQ(f->Liczba[29], Decimal(pole29));
        EXPECT_EQ(f->Pole29Zablokowane, zablokowane);
    }
}

// The taxpayer's data come from the engine's one reader of the company card: the first card in
// position order that is not archived, whatever order the cards' keys give.
TEST_F(Vat7_9Obliczenia, CompanyCardNotArchivedInPositionOrder) {
    host::db::execRaw("UPDATE HYK.Firma SET FRM_Pozycja = 10, FRM_Nazwa = 'Bieżąca', FRM_RodzajPodatnika = 1");
    const std::string nip = tekst("SELECT FRM_Nip FROM HYK.Firma");
    host::db::execParams("INSERT INTO HYK.Firma (FRM_Pozycja, FRM_DataArc, FRM_Nip, FRM_Nazwa, FRM_RodzajPodatnika) "
                         "VALUES (?, ?, ?, ?, 1)",
                         {std::int64_t{2}, std::int64_t{82000}, nip, std::string("Archiwalna")});
    host::db::execParams("INSERT INTO HYK.Firma (FRM_Pozycja, FRM_DataArc, FRM_Nip, FRM_Nazwa, FRM_RodzajPodatnika) "
                         "VALUES (?, 0, ?, ?, 1)",
                         {std::int64_t{20}, nip, std::string("Późniejsza")});
    for (const FormVersion* v : {&vat7::v9, &vat7::v8}) {
        SCOPED_TRACE(v->id.exportName);
        wersja = v;
        rok = 2009;
        miesiac = 11;
        f = std::make_unique<FormData>(*v, rok, miesiac);
        nowa();
        ASSERT_EQ(f->WczytajOddzialyFirmy(), Step::GoOn);
        EXPECT_EQ(f->Tekst[7], "Bieżąca");
    }
}

}  // namespace
