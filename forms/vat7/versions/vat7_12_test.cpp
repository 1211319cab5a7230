// VAT-7 (12) and its quarterly twin VAT-7K (6): the records against VAT-7 (13) and VAT-7K (7), the
// directory and the XML writer of the same version, the change of generation G12 to a window of
// the VAT-ZD attachment, and the control registry of both windows.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/versions/record_identity_test.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7_12.h"
#include "forms/vat7/versions/vat7k_7.h"
#include "forms/vat7/versions/window_12.h"
#include "forms/vat7/window/annex_prompts.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"
#include "host/erp/editors.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/form_versions.h"
#include "host/rt/text.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/test/list_thread.h"

namespace {

using namespace vat7;

bool ma(const std::vector<host::ui::ControlDef>& c, std::string_view label) {
    for (auto& k : c)
        if (k.type != host::ui::ControlType::End && host::iequals(k.label, label)) return true;
    return false;
}

// The change takes the VAT-ZD tab with everything on it, the register-corrections button, the
// VAT-ZD notice and the count of its annexes, and the request of art. 89 ust. 4; every dispatch row
// of a control that went goes with it, and no other.
TEST(Vat7_12Window, TheChangeOfG12TakesTheVatZdAttachmentAway) {
    const WindowData zmieniony{.base = &G13Window, .layout = ZamianaG12, .dispatchPatches = DyspozycjaG12};
    const auto przed = controlsOf(G13Window);
    const auto po = controlsOf(zmieniony);
    for (std::string_view l : {"?VatZDTab", "?bqWierzyciel", "?sZDStatus", "?CurrentTabZD", "?btnPrzelczVATZD", "?VatButton",
                               "?VAT7:Liczba_194", "?Option70:Radio1", "?VAT7:Liczba_195", "?Option71:Radio2", "?Group196",
                               "?VAT7:Liczba_196"}) {
        EXPECT_TRUE(ma(przed, l)) << l;
        EXPECT_FALSE(ma(po, l)) << l;
    }
    auto policz = [](const std::vector<host::ui::ControlDef>& c) {
        std::size_t n = 0;
        for (auto& k : c) n += k.type != host::ui::ControlType::End;
        return n;
    };
    // The tab held 31 controls; the button 1, the two options 3 each, the count's group 2; two
    // captions of section B come.
    EXPECT_EQ(policz(przed) - policz(po), 38u);
    EXPECT_FALSE(ma(przed, "?String12") || ma(przed, "?String18"));
    EXPECT_TRUE(ma(po, "?String12") && ma(po, "?String18"));
    for (auto& k : po) {
        if (host::iequals(k.label, "?VAT7:Liczba_121")) {
            EXPECT_EQ(k.text, "70. Wniosek o zwrot podatku");
        }
        if (host::iequals(k.label, "?VAT7:Liczba_134")) {
            EXPECT_EQ(k.text, "71. Wniosek o przyspieszenie terminu zwrotu podatku");
        }
    }
    const auto wiersze = dispatchOf(zmieniony);
    for (auto& r : wiersze) EXPECT_FALSE(ma(przed, r.label) && !ma(po, r.label)) << r.label;
    EXPECT_EQ(dispatchOf(G13Window).size() - wiersze.size(), std::size(DyspozycjaG12));
}

// What each record changes against its newer twin: identity, lists, G12, no VAT-ZD at all, the
// ratio as it stands, the status list without correction documents, the posting gate, no print
// variables and the captions; the rest (period-change ratio on a year change, taxed sales by item
// 124, the address section, the way back to "Bufor", the drill refusal) is the newer record's.
TEST(Vat7_12Record, BothRecordsAgainstTheirNewerTwins) {
    struct Przypadek {
        const FormVersion* v;
        const FormVersion* nowszy;
        Short typ, rodzaj, wersja, pokazana;
        const char* procedura;
        const char* tytul;
        Long id;
        std::array<std::string_view, 3> transakcje;
        Long platnosci, predekrety;
        PostingGate brama;
        BackToBuffer powrot;
        DrillRefusal lupa;
        std::array<Byte, 3> ksieguj;
        const char* kodXml;
        const char* schemat;
    };
    const Przypadek przypadki[] = {
        {&v12, &v13, 2768, 1, 13, 12, "VAT_7_12", "Deklaracja VAT-7 (12)", 8659, {"VAT_7_12_1", "VAT_7_12_2", ""}, 31, 57,
         PostingGate::SchemeLoaded, BackToBuffer::ResetThenDelete, DrillRefusal::None, {0, 0, 0}, "VAT-7 (12)", "1-0"},
        {&vat7k::v6, &vat7k::v7, 7696, 15, 6, 6, "VAT_7K_6", "Deklaracja VAT-7K (6)", 8660, {"VAT_7K_6_1", "VAT_7K_6_2", ""}, 83,
         59, PostingGate::Scheme, BackToBuffer::DeleteThenReset, DrillRefusal::MarkerAndBit100, {0, 0, 0}, "VAT-7K (6)", "1-1"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.procedura);
        const FormVersion& v = *c.v;
        EXPECT_EQ(findVersion(c.typ, c.wersja), &v);
        EXPECT_TRUE((host::exportHas<Short(Short&, Short&)>(c.procedura)));
        const auto e = host::findFormVersion(c.typ, c.wersja);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->procedura, c.procedura);
        EXPECT_EQ(e->generacja, "G12");
        const auto& id = v.id;
        test::sprawdzTozsamosc(v, {c.procedura, c.tytul, c.id, c.typ, c.rodzaj, c.wersja, c.pokazana, 0, c.transakcje,
                                   {c.platnosci, c.predekrety, 0, 0}, {2, 0, 5, 5}});
        EXPECT_EQ(v.features.vatZd, VatZdMode::None);
        EXPECT_FALSE(v.kindData.printVariables);
        EXPECT_EQ(v.policies.ratio, RatioRule::PreviousYearIndicatorAsIs);
        EXPECT_EQ(v.policies.statusList, StatusList::TnoZD);
        EXPECT_EQ(std::make_tuple(v.policies.postingGate, v.policies.backToBuffer, v.policies.drillRefusal),
                  std::make_tuple(c.brama, c.powrot, c.lupa));
        EXPECT_EQ(v.features.ksiegujDeklFlags, c.ksieguj);
        const auto& n = *c.nowszy;
        EXPECT_EQ(std::make_tuple(v.policies.periodChangeRatio, v.policies.taxedSalesFlagCountsItem124, v.features.addressSection,
                                  v.policies.rounding, v.policies.surplus, v.policies.refund, v.features.zzZt),
                  std::make_tuple(n.policies.periodChangeRatio, n.policies.taxedSalesFlagCountsItem124, n.features.addressSection,
                                  n.policies.rounding, n.policies.surplus, n.policies.refund, n.features.zzZt));
        EXPECT_EQ(v.policies.periodChangeRatio, PeriodChangeRatio::YearChange);
        EXPECT_TRUE(v.policies.taxedSalesFlagCountsItem124 && v.features.addressSection);
        EXPECT_EQ(v.kindData.shortName, n.kindData.shortName);
        EXPECT_EQ(v.kindData.messageContext, n.kindData.messageContext);
        EXPECT_EQ(v.kindData.prePostingList, n.kindData.prePostingList);
        // The captions: one below the ordinal from the refund requests on.
        std::vector<std::pair<Short, Long>> podpisy;
        for (Short item : {121, 134, 100, 101, 135, 102})
            for (auto& r : v.generation->catalogue)
                if (r.item == item) podpisy.emplace_back(item, shownNumber(v, r) - r.ordinal);
        EXPECT_EQ(podpisy, (std::vector<std::pair<Short, Long>>{{121, -1}, {134, -1}, {100, -1}, {101, -1}, {135, -1}, {102, -1}}));
        EXPECT_TRUE(engineSupports(v));
        const auto* xml = vatxml::wersje::wersjaDokumentu(id.gidTyp, id.ponWersja);
        ASSERT_NE(xml, nullptr);
        EXPECT_EQ(std::string(xml->kodSystemowy), c.kodXml);
        EXPECT_EQ(std::string(xml->wersjaSchemy), c.schemat);
    }
    EXPECT_EQ(v12.generation, &G12);
    EXPECT_NE(vat7k::v6.generation, &G12);  // G12 with box 20 narrower (vat7k_6_test.cpp)
}

// Both windows register 339 controls by number, from the print button (2) to the last cover (340),
// without a gap, the tool bar ending with the receipt download (VAT-7K (6): and the pin), and then
// the attachment arrows: 341 rows. The captions of section B and the totals of the tax due opening
// page 2 set the numbers of the boxes; the window names its procedure and has no VAT-ZD tab.
class Vat7_12Okno : public test::FormTest {
protected:
    // The stored declaration's row position, the declaration left in the buffer.
    std::string pozycja(Long id) {
        czytaj(id);
        return host::db::POSITION<PodNag>();
    }
    // The form started by the list on a thread of its own with the request and row.
    static void naLiscie(host::test::ListaNaWatku& lista, Long zadanie, std::string wiersz, Short rok = 0, Short miesiac = 0) {
        lista.uruchom("VAT_7_12", zadanie, std::move(wiersz), 0, [rok, miesiac] {
            Short r = rok, m = miesiac;
            (void)host::bind<Short(Short&, Short&)>("VAT_7_12")(r, m);
        });
    }
};
TEST_F(Vat7_12Okno, ControlRegistryOfBothWindows) {
    struct Przypadek {
        const FormVersion* v;
        Short rok, okres;
        std::vector<std::pair<Long, std::string>> wiersze;
    };
    const Przypadek przypadki[] = {
        {&vat7::v12, 2012, 12,
         {{2, "?PrintButton"}, {11, "?DekretWynikowy"}, {12, "?HelpButton"}, {13, "?PobierzUPO"}, {14, "?CurrentTab"},
          {15, "?OgolneTab"}, {17, "?PON:Rok"}, {19, "?PON:Miesiac"}, {21, "?PON:Numer"}, {23, "?sStatus"},
          {29, "?PON:StrukturaSprzedazy"}, {33, "?sUrzad"}, {35, "?VAT7:Tekst_155"}, {45, "?RefId"}, {50, "?Tab1"},
          {52, "?VAT7:Tekst_1"}, {62, "?VAT7:Liczba_137"}, {63, "?Option5:Radio3"}, {107, "?VAT7:Liczba_58"},
          {165, "?Prompt64:2c"}, {189, "?Tab2"}, {199, "?VAT7:Liczba_29"}, {259, "?f567"}, {274, "?VAT7:Tekst_100"},
          {282, "?VAT7:Tekst_102"}, {283, "?PlatnosciTab"}, {284, "?BrowseQueue"}, {285, "?PopupButton"},
          {287, "?Platnosc:Change"}, {289, "?KsiegowoscTab"}, {291, "?DZKIdentyfikator"}, {292, "?List"},
          {296, "?PON:Dziennik"}, {297, "?KsiegujButton"}, {298, "?BRW13::TotalWorking"}, {299, "?Insert"},
          {303, "?OrdZUTab"}, {306, "?OrdZU:TrescUzasadnienia"}, {307, "?VatZZTab"}, {310, "?VatZZ:sPowodZwrotu"},
          {312, "?VatZZ:WnioskowanaKwotaZw"}, {314, "?VatZZ:TrescUzasadnienia"}, {315, "?VatZTTab"},
          {318, "?VatZT:KwotaZwrotu25dni"}, {320, "?VatZT:TrescUzasadnienia"}, {321, "?TabZalaczniki"},
          {322, "?ImageBrowseQueue"}, {323, "?SplitImage"}, {324, "?ControlImage"}, {328, "?InsertImage"},
          {332, "?RegionImage"}, {333, "?Cli_Zapisz"}, {334, "?Cli_Anuluj"}, {335, "?PrzeliczButton"},
          {336, "?ReadOnlyMode"}, {337, "?Pinezka"}}},
        {&vat7k::v6, 2012, 4,
         {{2, "?PrintButton"}, {11, "?DekretWynikowy"}, {12, "?HelpButton"}, {13, "?PobierzUPO"}, {14, "?Pinezka"},
          {15, "?CurrentTab"}, {16, "?OgolneTab"}, {68, "?String12"}, {85, "?String18"}, {189, "?VAT7:Liczba_129"},
          {190, "?Tab2"}, {191, "?Prompt159"}, {195, "?VAT7:Liczba_70"}, {239, "?VAT7:Liczba_118"}, {285, "?BrowseQueue"},
          {293, "?List"}, {299, "?BRW7::TotalWorking"}, {321, "?VatZT:TrescUzasadnienia"}, {323, "?ImageBrowseQueue"},
          {334, "?Cli_Zapisz"}, {335, "?Cli_Anuluj"}, {337, "?ReadOnlyMode"}}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.v->id.exportName);
        wersja = c.v;
        const Long id = zapisanaWersji(*c.v, c.rok, c.okres);
        const Rejestr kolejka = rejestrKontrolek(id, std::string(c.v->id.procedureName), [&](host::ui::Window& w) {
            EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), c.v->id.procedureName);
            EXPECT_EQ(w.id("?VatZDTab"), 0);
            EXPECT_EQ(w.id("?VatButton"), 0);
        });
        ASSERT_EQ(kolejka.size(), 341u);
        const std::size_t numerowane = kolejka.size() - 2;
        for (std::size_t i = 0; i < numerowane; ++i) EXPECT_EQ(kolejka[i].second, Long(i + 2));
        for (auto& [numer, nazwa] : c.wiersze) EXPECT_EQ(kolejka[std::size_t(numer - 2)].first, nazwa) << numer;
        EXPECT_EQ(kolejka[numerowane - 3].first, "?Przeslona:1");
        EXPECT_EQ(kolejka[numerowane - 1].first, "?Przeslona:3");
        EXPECT_EQ(kolejka[numerowane].first, "DownButtonDaneBinarneFEQ:18");
        EXPECT_EQ(kolejka[numerowane + 1].first, "UpButtonDaneBinarneFEQ:18");
    }
}

// The tool bar's host calls, the user's press reaching the host as it is: the help opens with the
// texts "1", "0" on VAT-7 (12), (13), (17) and (18) (the G20 window, VAT-7 (16) and (11) keep "0", "1"); the
// result posting of a posted declaration gets the declaration's GID; the window's own event 0x50D registers its procedure
// id with the host's procedure-ban list.
TEST_F(Vat7_12Okno, ToolBarReachesTheHost) {
    struct Przypadek {
        const FormVersion* v;
        Short rok, okres;
        const char* pomoc;
    };
    const Przypadek przypadki[] = {
        {&vat7::v12, 2012, 12, "1,0"},
        {findVersion(2768, 14), 2013, 3, "1,0"},
        {findVersion(2768, 12), 2010, 3, "0,1"},
        {&vat7::v20, 2021, 3, "0,1"},
        {&vat7::v18, 2019, 3, "1,0"},
        {&vat7::v17, 2017, 3, "1,0"},
        {&vat7::v16, 2016, 3, "0,1"},
    };
    for (const auto& c : przypadki) {
        ASSERT_NE(c.v, nullptr);
        SCOPED_TRACE(c.v->id.exportName);
        wersja = c.v;
        const Long id = zapisanaWersji(*c.v, c.rok, c.okres);
        // Posted: the result posting opens only then.
        host::db::execRaw("UPDATE HYK.PodNag SET PON_Zaksiegowano = 1 WHERE PON_GIDNumer = " + std::to_string(id));
        host::erp::resetEditors();
        host::OBANPROCEDURESMANAGER().reset();
        std::vector<std::string> pomoc;
        host::ExportOverride<void(std::string, std::string)> nadpisana(
            "POKAZPOMOC", [&](std::string a, std::string b) { pomoc.push_back(a + "," + b); });
        std::vector<Long> dodane;
        otworzWersje(*c.v, id, [&](host::test::UiScript& s) {
            s.press("?HelpButton")
                .press("?DekretWynikowy")
                .check([](host::ui::Window& w) { w.post(0x50D); })
                .check([&](host::ui::Window&) { dodane = host::OBANPROCEDURESMANAGER().added(); })
                .close();
        }, 6);
        EXPECT_EQ(pomoc, std::vector<std::string>{c.pomoc});
        const auto dekret = host::erp::editorCalls("DEKRETWYNIKOWY");
        ASSERT_EQ(dekret.size(), 1u);
        EXPECT_EQ(dekret[0].ids, std::vector<std::string>{host::gidToText(Gid{2768, host::Grupa_konfiguracji().Firma, id, 0})});
        EXPECT_EQ(dodane, std::vector<Long>{Long(c.v->id.procedureId)});
    }
    host::OBANPROCEDURESMANAGER().reset();
}

// The help order of the older windows, each written on a window that passes the other order, and of
// the windows written on those, which keep their own: the row the window resolves for its help button.
TEST(Vat7Pomoc, OlderWindowsPassTheirOwnHelpTexts) {
    using namespace vat7::zdarzenie;
    const auto jedenZero = vat7::obsluga::pomocJedenZero, zeroJeden = vat7::obsluga::pomocZeroJeden;
    const std::pair<const FormVersion*, decltype(jedenZero)> przypadki[] = {
        {&vat7::v14, jedenZero}, {&vat7::v9, jedenZero}, {&vat7::v8, zeroJeden},
        {&vat7k::v8, zeroJeden}, {&vat7k::v7, zeroJeden}, {&vat7k::v6, zeroJeden}, {&vat7k::v5, jedenZero},
        {&vat7k::v3, jedenZero}, {&vat7::kVat7D_3, zeroJeden}, {&vat7::kVat7D_2, jedenZero}, {&vat7::kVat7D_1, zeroJeden},
        {&vat7::v13, jedenZero}, {&vat7::v12, jedenZero}, {&vat7::v11, zeroJeden}, {&vat7::v10, zeroJeden}, {&vat7::v15, zeroJeden},
    };
    for (const auto& [v, pomoc] : przypadki) {
        SCOPED_TRACE(v->id.exportName);
        const auto d = test::dyspozycjaOkna(*v->window);
        EXPECT_TRUE(d.at(test::wierszDyspozycji("?HelpButton", Akceptacja)).handler == pomoc);
    }
}

// The extension hooks of one window's life, in their order, each with the form's procedure id,
// its request and (after-hooks) the result of the write: a stored declaration changed and saved;
// a new one cancelled ("Nie" to saving it), which removes the header it primed. The per-event hooks, the control
// registry and the forced-save question are left out.
TEST_F(Vat7_12Okno, ExtensionHooksInTheirOrder) {
    const Long id = zapisanaWersji(vat7::v12, 2012, 12);
    auto haki = [] {
        std::vector<std::string> r;
        for (const auto& c : host::svc::callbackCalls()) {
            if (c.name.starts_with("CALLBACKEVENTS") || c.name == "GETCALLBACKFORCESAVE" || c.name == "CALLBACKSETCONTROLIDS" ||
                c.name == "CALLBACKSETQUEUEMARKED")
                continue;
            EXPECT_EQ(c.procedureId, 8659) << c.name;
            std::string t = c.name;
            if (c.name.find("INIT") != std::string::npos && c.name != "CALLBACKONINIT") t += " " + std::to_string(c.action);
            if (c.name.find("SAVE") != std::string::npos || c.name.find("CANCEL") != std::string::npos)
                t += " " + std::to_string(c.action);
            if (c.name.starts_with("CALLBACKAFTER") && c.name != "CALLBACKAFTERWINDOWOPENING") t += " " + std::to_string(c.result);
            r.push_back(t);
        }
        return r;
    };
    host::svc::clearCallbackCalls();
    otworzWersje(vat7::v12, id, [](host::test::UiScript& s) {
        s.select("?CurrentTab", 3).type("?VAT7:Liczba_29", "500").press("?Cli_Zapisz");
    });
    EXPECT_EQ(host::GLOBALRESPONSE(), 1);
    EXPECT_EQ(haki(), (std::vector<std::string>{"CALLBACKONINIT", "CALLBACKAFTERWINDOWOPENING", "CALLBACKBEFOREINIT 2",
                                                "CALLBACKBEFORESAVE 2", "CALLBACKAFTERSAVE 2 1", "CALLBACKONRETURN",
                                                "CALLBACKONEXIT"}));
    host::svc::clearCallbackCalls();
    const Long przed = ile("SELECT COUNT(*) FROM HYK.PodNag");
    host::svc::pushAnswer(host::ButtonNo, 1213);
    nowaWersji(vat7::v12, 2012, 6, [](host::test::UiScript& s) { s.press("?Cli_Anuluj"); });
    host::svc::scriptedAnswers().clear();
    EXPECT_EQ(host::GLOBALRESPONSE(), 2);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), przed);
    EXPECT_EQ(haki(), (std::vector<std::string>{"CALLBACKONINIT", "CALLBACKAFTERWINDOWOPENING", "CALLBACKBEFOREINIT 1",
                                                "CALLBACKAFTERINIT 1 0", "CALLBACKBEFORECANCEL 1", "CALLBACKAFTERCANCEL 1 1",
                                                "CALLBACKONRETURN", "CALLBACKONEXIT"}));
}

// Started by a list on a thread of its own: "Poprzednia pozycja z listy" asks the list for the
// previous row (code 1537) and shows the row the list answers with (1538); a change saved there
// with the pin on keeps the window and tells the list (0x508); asked again, the list has no row
// left (1540), which closes both arrows; closing a window that saved tells the list once more that
// something changed (0x508) and then that it closed (0x505).
TEST_F(Vat7_12Okno, CallingListPreviousRowSaveAndClose) {
    const Long pierwsza = zapisanaWersji(vat7::v12, 2012, 11);
    const Long druga = zapisanaWersji(vat7::v12, 2012, 10);
    const std::string pozycjaDrugiej = pozycja(druga), pozycjaPierwszej = pozycja(pierwsza);
    host::test::ListaNaWatku lista(zd::Komunikat, zd::Zamknieto, zd::ZapisanoZmiane);
    naLiscie(lista, 2, pozycjaPierwszej);
    host::test::UiScript s;
    s.in("VAT_7_12")
        .check([&](host::ui::Window& w) {
            EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, pierwsza);
            EXPECT_TRUE(w.enabled("?Cli_GetPrev") && w.enabled("?Cli_GetNext") && w.enabled("?Pinezka"));
        })
        .press("?Cli_GetPrev")
        .check(lista.czekaj(1))
        .check([&](host::ui::Window& w) {
            EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, druga);
            EXPECT_EQ(w.text("?PON:Miesiac"), "10");
        })
        .command("set ?Pinezka on")
        .select("?CurrentTab", 3)
        .type("?VAT7:Liczba_29", "500")
        .press("?Cli_Zapisz")
        .check([&](host::ui::Window& w) { EXPECT_TRUE(w.isOpen()); })
        .press("?Cli_GetPrev")
        .check(lista.czekaj(2))
        .check([&](host::ui::Window& w) {
            EXPECT_FALSE(w.enabled("?Cli_GetPrev"));
            EXPECT_FALSE(w.enabled("?Cli_GetNext"));
        })
        .close();
    s.closeWhenDone(false);
    int pytania = 0;
    const auto otrzymane = lista.obsluguj([&](const host::VTGTBufferType& listy, host::VTGTBufferType& forma) {
        if (listy.code != komunikat::Poprzedni) return false;
        forma.code = pytania++ == 0 ? komunikat::PokazWiersz : komunikat::BrakWiersza;
        forma.position = pozycjaDrugiej;
        return true;
    });
    EXPECT_EQ(otrzymane, (std::vector<Long>{komunikat::Poprzedni, zd::ZapisanoZmiane, komunikat::Poprzedni,
                                            zd::ZapisanoZmiane, zd::Zamknieto}));
    EXPECT_EQ(tekst("SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDLp = 29 AND POE_GIDNumer = " + std::to_string(druga)), "500");
    EXPECT_FALSE(lista.rekordProcedury());
}

// A new declaration started by a list on its own thread: once saved, the list is told to put its
// cursor on the new row (code 1539 with the row's position) before the window closes (0x505).
TEST_F(Vat7_12Okno, CallingListPositionedOnTheSavedNewDeclaration) {
    host::test::ListaNaWatku lista(zd::Komunikat, zd::Zamknieto, zd::ZapisanoZmiane);
    naLiscie(lista, 1, "", 2012, 6);
    host::test::UiScript s;
    s.in("VAT_7_12").press("?PrzeliczButton").press("?Cli_Zapisz");
    s.closeWhenDone(false);
    std::string mojWiersz;
    const auto otrzymane = lista.obsluguj([&](const host::VTGTBufferType& listy, host::VTGTBufferType&) {
        if (listy.code == komunikat::MojWiersz) mojWiersz = listy.position;
        return false;
    });
    EXPECT_EQ(s.pending(), 0u);
    const Long id = ile("SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Rok = 2012 AND PON_Miesiac = 6");
    ASSERT_GT(id, 0);
    czytaj(id);
    EXPECT_EQ(mojWiersz, host::db::POSITION<PodNag>());
    EXPECT_EQ(otrzymane, (std::vector<Long>{komunikat::MojWiersz, zd::Zamknieto}));
}

// The list asks to show another row (1538) while the shown declaration has a change and the user
// answers "Tak" at 1213: the window keeps its row and tells the list to go back to it (1539 with
// its own position), saves (0x508) and stays open; when the list then shows the form's row again,
// the form sends the row that was asked for (1539 with the pending position). Closing after the
// save tells the list once more (0x508), then 0x505.
TEST_F(Vat7_12Okno, CallingListRowAskedForWhileSavingFirst) {
    const Long pierwsza = zapisanaWersji(vat7::v12, 2012, 11);
    const Long druga = zapisanaWersji(vat7::v12, 2012, 10);
    const std::string pozycjaDrugiej = pozycja(druga), pozycjaPierwszej = pozycja(pierwsza);
    host::test::ListaNaWatku lista(zd::Komunikat, zd::Zamknieto, zd::ZapisanoZmiane);
    naLiscie(lista, 2, pozycjaPierwszej);
    // The list's command, as the list leaves it in the form's record.
    auto polecenie = [](const std::string& pozycja) {
        return [pozycja](host::ui::Window& w) {
            auto r = host::OGLOBALTHREADS().peek("VAT_7_12", Long(host::THREAD()));
            ASSERT_TRUE(r);
            r->code = komunikat::PokazWiersz;
            r->position = pozycja;
            host::OGLOBALTHREADS().PutRecord("VAT_7_12", Long(host::THREAD()), *r);
            w.post(zd::Komunikat);
        };
    };
    host::test::UiScript s;
    s.in("VAT_7_12")
        .select("?CurrentTab", 3)
        .type("?VAT7:Liczba_29", "500")
        .check([](host::ui::Window&) { host::svc::pushAnswer(host::ButtonYes, 1213); })
        .check(polecenie(pozycjaDrugiej))
        .check(lista.czekaj(1))
        .check([&](host::ui::Window& w) {
            EXPECT_TRUE(w.isOpen());
            EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, pierwsza);
        })
        .check(polecenie(pozycjaPierwszej))
        .check(lista.czekaj(2))
        .close();
    s.closeWhenDone(false);
    std::vector<std::string> pozycje;
    const auto otrzymane = lista.obsluguj([&](const host::VTGTBufferType& listy, host::VTGTBufferType&) {
        if (listy.code == komunikat::MojWiersz) pozycje.push_back(listy.position);
        return false;
    });
    host::svc::scriptedAnswers().clear();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(pozycje, (std::vector<std::string>{pozycjaPierwszej, pozycjaDrugiej}));
    EXPECT_EQ(otrzymane, (std::vector<Long>{komunikat::MojWiersz, zd::ZapisanoZmiane, komunikat::MojWiersz,
                                            zd::ZapisanoZmiane, zd::Zamknieto}));
    EXPECT_EQ(tekst("SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDLp = 29 AND POE_GIDNumer = " + std::to_string(pierwsza)), "500");
}

// The annexes' pages name their rows on each window that prints them alike: VAT-7 (12) (its own
// layer over the G12 window), VAT-7 (14), VAT-7K (7), and the windows of version 17 and those built
// on it (VAT-7 (17) with its two editions, VAT-7 (16), VAT-7 (15), VAT-7K (11)). The terminal prints
// only the prompts that stand right before a field; the stacked ones are read here.
TEST(Vat7_12, TheAnnexPagesNameTheirRows) {
    const std::pair<const char*, const WindowData*> okna[] = {
        {"VAT-7 (12)", v12.window},
        {"VAT-7 (14)", findVersion(2768, 15)->window},
        {"VAT-7K (7)", &vat7k::K7Window},
        {"VAT-7 (17)", v17.window},
        {"VAT-7 (17) 2018", v17_2018.window},
        {"VAT-7 (17) 2018b", v17_2018b.window},
        {"VAT-7 (16)", v16.window},
        {"VAT-7 (15)", v15.window},
        {"VAT-7K (11)", vat7k::v11.window}};
    for (const auto& [nazwa, okno] : okna) {
        std::map<std::string, std::string> teksty;
        for (const auto& c : controlsOf(*okno)) teksty[c.label] = c.text;
        for (const auto& p : PodpisyZakladekZalacznikow) EXPECT_EQ(teksty[std::string(p.label)], p.arg) << nazwa << " " << p.label;
    }
}

}  // namespace
