// VAT-7 (11) and its quarterly twin VAT-7K (5): the records against VAT-7 (12) and VAT-7K (6), the
// directory and the XML writer of the same version, the change of generation G11 to both windows
// and section F's five boxes, and the cases in which the two twins differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/engine/vat7_fixture.h"
#include "forms/vat7/versions/record_identity_test.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7_11.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/header_fields.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"

namespace {

using namespace vat7;
using host::ui::Window;

// A record, the newer twin it is written on, and what it must hold of its own.
struct Rekord11 {
    const FormVersion* v;
    const FormVersion* nowszy;
    Short typ, rodzaj, wersja, pokazana;
    const char* procedura;
    const char* tytul;
    Long id;
    std::array<std::string_view, 3> transakcje;
    Long platnosci, predekrety;
    const Generation* generacja;
    BackToBuffer powrot;
    DrillRefusal lupa;
    const char* etykieta231;
    const char* kodXml;
    const char* schemat;
};
const Rekord11 Rekordy11[] = {
    {&v11, &v12, 2768, 1, 12, 11, "VAT_7_11", "Deklaracja VAT-7 (11)", 8654, {"VAT_7_11_1", "VAT_7_11_2", ""}, 74, 45, &G11,
     BackToBuffer::ResetThenDelete, DrillRefusal::None, "<WyslanoTS>", "VAT-7 (11)",
     "/Repozytorium/Deklaracje/VAT/VAT-7(11)_v1-0.xsd"},
    {&vat7k::v5, &vat7k::v6, 7696, 15, 5, 5, "VAT_7K_5", "Deklaracja VAT-7K (5)", 8656, {"VAT_7K_5_1", "VAT_7K_5_2", ""}, 77,
     47, &G11K, BackToBuffer::DeleteThenReset, DrillRefusal::MarkerAndBit100, "<TSWyslania>", "VAT-7K (5)",
     "/Repozytorium/Deklaracje/VAT/VAT-7K(5)_v1-0.xsd"},
};

std::string_view etykieta(const FormVersion& v, Short item) {
    for (auto& r : v.generation->catalogue)
        if (r.item == item) return labelOf(v, r);
    return "(brak)";
}

// Identity, lists and generation of its own; the policies and features the six modern records of
// the oldest forms share (whole units keeping the cents of boxes 25/26, the ratio as it stands
// under the indicator, Zwn/R3, the status list without VAT-ZD, the posting opened by a scheme, the
// comma split, six digits of item 141, the receipt with its group and approval, files, e-sending,
// ORD-ZU 2 and VAT-ZZ/ZT 5 written, the address section, no VAT-ZD, drill, AFW, "Nie księguj" nor
// print variables, a taxed-sales flag without item 124); the boxes shown at their ordinals; the
// directory's entry, the export and the XML writer of the same identity.
TEST(Vat7_11Record, BothRecordsAgainstTheirNewerTwins) {
    for (const auto& c : Rekordy11) {
        SCOPED_TRACE(c.procedura);
        const FormVersion& v = *c.v;
        const auto& id = v.id;
        test::sprawdzTozsamosc(v, {c.procedura, c.tytul, c.id, c.typ, c.rodzaj, c.wersja, c.pokazana, 0, c.transakcje,
                                   {c.platnosci, c.predekrety, 0, 0}, {2, 0, 5, 5}});
        EXPECT_EQ(v.generation, c.generacja);

        const auto& p = v.policies;
        EXPECT_EQ(std::make_tuple(p.rounding, p.boxes25and26, p.ratio, p.periodChangeRatio, p.surplus, p.refund),
                  std::make_tuple(RoundingPolicy::W, OutsideWholeMode::KeepCents, RatioRule::PreviousYearIndicatorAsIs,
                                  PeriodChangeRatio::YearChange, SurplusRule::Zwn, RefundRule::R3));
        EXPECT_EQ(std::make_tuple(p.statusList, p.postingGate, p.backToBuffer, p.drillRefusal, p.nameSplit, p.activityFlags,
                                  p.validity, p.lifeCycle),
                  std::make_tuple(StatusList::TnoZD, PostingGate::Scheme, c.powrot, c.lupa, NameSplit::FirstComma,
                                  ActivityFlags::Six, Validity::None, LifeCycle::Modern));
        EXPECT_FALSE(p.taxedSalesFlagCountsItem124);
        const auto& f = v.features;
        EXPECT_TRUE(f.payments && f.files && f.eSending && f.addressSection && f.ordZu);
        EXPECT_FALSE(f.afw || f.drill || f.advances || f.differences || f.nieKsieguj || f.nadZp);
        EXPECT_EQ(std::make_tuple(f.vatZd, f.zzZt, f.receipt), std::make_tuple(VatZdMode::None, ZzZtMode::Written,
                                                                                ReceiptMode::GroupAndApproval));
        EXPECT_EQ(f.ksiegujDeklFlags, (std::array<Byte, 3>{0, 0, 0}));
        EXPECT_FALSE(v.kindData.printVariables);
        // The kind's texts are the newer twin's.
        const auto& n = *c.nowszy;
        EXPECT_EQ(std::make_tuple(v.kind, v.period, v.kindData.shortName, v.kindData.messageContext, v.kindData.prePostingList,
                                  v.kindData.compensationAlwaysListed, v.kindData.settlementFlags),
                  std::make_tuple(n.kind, n.period, n.kindData.shortName, n.kindData.messageContext, n.kindData.prePostingList,
                                  n.kindData.compensationAlwaysListed, n.kindData.settlementFlags));
        // Every box is shown at its stored ordinal (its newer twin shows the refund requests and
        // the signing person's boxes one below theirs).
        for (auto& r : v.generation->catalogue) EXPECT_EQ(shownNumber(v, r), r.ordinal) << r.item;
        EXPECT_EQ(etykieta(v, 161), "RefId");
        EXPECT_EQ(etykieta(v, 231), c.etykieta231);
        EXPECT_TRUE(engineSupports(v));

        EXPECT_EQ(findVersion(c.typ, c.wersja), &v);
        EXPECT_TRUE((host::exportHas<Short(Short&, Short&)>(c.procedura)));
        const auto e = host::findFormVersion(c.typ, c.wersja);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->procedura, c.procedura);
        EXPECT_EQ(e->generacja, c.generacja->name);
        // The XML file of the declaration: the writer's record of the same type and PON_Wersja.
        const auto* xml = vatxml::wersje::wersjaDokumentu(id.gidTyp, id.ponWersja);
        ASSERT_NE(xml, nullptr);
        EXPECT_EQ(std::string(xml->kodSystemowy), c.kodXml);
        EXPECT_EQ(xml->wersjaSchemy, nullptr);
        ASSERT_NE(xml->starySchemat, nullptr);
        EXPECT_EQ(std::string(xml->starySchemat), c.schemat);
        EXPECT_NE(xml->pozycje, nullptr);
    }
}

std::vector<std::string> etykiety(const WindowData& w) {
    std::vector<std::string> l;
    for (auto& k : controlsOf(w))
        if (k.type != host::ui::ControlType::End) l.push_back(k.label);
    return l;
}
std::string tekst(const WindowData& w, std::string_view label) {
    for (auto& k : controlsOf(w))
        if (k.type != host::ui::ControlType::End && k.label == label) return k.text;
    return "(brak)";
}

// The change against the newer twin's window: the third prompt lines of the rate boxes and the
// prompt after box 46 go, the fifth box of section F comes after the fourth, and nothing else is
// added or taken; the second page starts with boxes 43 to 46; section F and the refund requests
// are captioned with this form's numbers; the dispatch is the twin's but for the help.
TEST(Vat7_11Window, TheChangeOfG11AgainstTheNewerTwinsWindow) {
    for (const auto& c : Rekordy11) {
        SCOPED_TRACE(c.procedura);
        const auto przed = etykiety(*c.nowszy->window);
        const auto po = etykiety(*c.v->window);
        const std::set<std::string> a(przed.begin(), przed.end()), b(po.begin(), po.end());
        std::set<std::string> ubyly, doszly;
        std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(ubyly, ubyly.end()));
        std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::inserter(doszly, doszly.end()));
        const std::string po46 = c.typ == 2768 ? "?Prompt258" : "?Prompt258:6b";
        EXPECT_EQ(ubyly, (std::set<std::string>{"?Prompt64:2c", "?Prompt64:3c", "?Prompt64:4c", po46}));
        EXPECT_EQ(doszly, (std::set<std::string>{"?f565"}));
        EXPECT_EQ(po.size(), przed.size() - 3);

        auto za = [&](std::string_view label, std::size_t n) {
            auto i = std::find(po.begin(), po.end(), label);
            EXPECT_NE(i, po.end()) << label;
            return i == po.end() || po.end() - i <= long(n) ? std::vector<std::string>{}
                                                            : std::vector<std::string>(i + 1, i + 1 + long(n));
        };
        EXPECT_EQ(za("?Tab2", 10),
                  (std::vector<std::string>{"?Prompt158:2a", "?Prompt158:2b", "?Prompt92:17", "?VAT7:Liczba_129", "?Prompt159",
                                            "?Prompt92:25", "?Prompt92:26", "?VAT7:Liczba_146", "?VAT7:Liczba_70",
                                            "?Prompt70:2"}));
        EXPECT_EQ(za("?Group3", 6), (std::vector<std::string>{"?f567", "?f562", "?f563", "?f564", "?f565", "?PromptF"}));
        const std::pair<const char*, const char*> Teksty[] = {
            {"?f567", "66. art. 86 ust. 8 pkt 1"}, {"?f562", "67. art. 119"}, {"?f563", "68. art. 120 ust. 4 lub 5"},
            {"?f564", "69. art. 122"}, {"?f565", "70. art. 136"}, {"?VAT7:Liczba_121", "71. Wniosek o zwrot podatku"},
            {"?VAT7:Liczba_134", "72. Wniosek o przyspieszenie terminu zwrotu podatku"},
        };
        for (auto [label, t] : Teksty) EXPECT_EQ(tekst(*c.v->window, label), t) << label;
        // VAT-7 (12) opens its help with "1", "0", VAT-7 (11) with "0", "1"; the quarterly twins the
        // other way round: VAT-7K (6) with "0", "1", VAT-7K (5) with "1", "0".
        EXPECT_EQ(test::rozneWierszeDyspozycji(*c.nowszy->window, *c.v->window), std::set<std::string>{"?HelpButton/1"});
    }
}

class Vat7_11Okno : public test::FormTest {};

// The window registers its controls in its order by number from the print button on, without a
// gap, then the two attachment arrows: three fewer than its newer twin's window, 336 numbered (2
// to 337) and the arrows; it names its procedure and has no VAT-ZD tab. The quarterly window's
// areas start where its table of ids says.
TEST_F(Vat7_11Okno, ControlRegistryOfBothWindows) {
    const std::map<std::string_view, std::vector<std::pair<Long, std::string_view>>> Znaczniki = {
        {"VAT_7_11", {{2, "?PrintButton"}, {337, "?Przeslona:3"}}},
        {"VAT_7K_5",
         {{2, "?PrintButton"}, {12, "?HelpButton"}, {13, "?PobierzUPO"}, {14, "?Pinezka"}, {15, "?CurrentTab"},
          {16, "?OgolneTab"}, {51, "?Tab1"}, {182, "?Tab2"}, {281, "?PlatnosciTab"}, {287, "?KsiegowoscTab"},
          {296, "?BRW7::TotalWorking"}, {301, "?OrdZUTab"}, {305, "?VatZZTab"}, {313, "?VatZTTab"},
          {319, "?TabZalaczniki"}, {331, "?Cli_Zapisz"}, {334, "?ReadOnlyMode"}, {335, "?Przeslona:1"},
          {337, "?Przeslona:3"}}},
    };
    for (const auto& c : Rekordy11) {
        SCOPED_TRACE(c.procedura);
        const Short okres = c.typ == 2768 ? 11 : 4;
        auto rejestr = [&](const FormVersion& v) {
            wersja = &v;
            const Long id = zapisanaWersji(v, 2010, okres);
            return rejestrKontrolek(id, std::string(v.id.procedureName), [&](Window& w) {
                EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), v.id.procedureName);
                EXPECT_EQ(w.id("?VatZDTab"), 0);
            });
        };
        const Rejestr kolejka = rejestr(*c.v);
        const Rejestr nowszego = rejestr(*c.nowszy);
        EXPECT_EQ(kolejka.size() + 3, nowszego.size());
        ASSERT_EQ(kolejka.size(), 338u);
        for (auto [numer, nazwa] : Znaczniki.at(c.procedura))
            EXPECT_EQ(kolejka[std::size_t(numer - 2)], (std::pair<std::string, Long>{std::string(nazwa), numer}));
        const std::size_t numerowane = kolejka.size() - 2;
        auto okno = etykiety(*c.v->window);
        okno.erase(okno.begin());  // the tool-bar strip is not registered
        ASSERT_EQ(okno.size(), numerowane);
        for (std::size_t i = 0; i < numerowane; ++i)
            EXPECT_EQ(kolejka[i], (std::pair<std::string, Long>{okno[i], Long(i + 2)})) << i;
        EXPECT_EQ(kolejka[0].first, "?PrintButton");
        EXPECT_EQ(kolejka[numerowane - 1].first, "?Przeslona:3");
        EXPECT_EQ(kolejka[numerowane].first, "DownButtonDaneBinarneFEQ:18");
        EXPECT_EQ(kolejka[numerowane + 1].first, "UpButtonDaneBinarneFEQ:18");
    }
}

// Section F: ticking "66. art. 86 ust. 8 pkt 1" alone on a new declaration stores "000001"; a
// stored "010010" shows "67. art. 119" and "70. art. 136" ticked and the others not, and is saved
// as loaded.
TEST_F(Vat7_11Okno, SectionFHasFiveBoxesOfSixDigits) {
    const char* const Pola[] = {"?f567", "?f562", "?f563", "?f564", "?f565"};
    for (const auto& c : Rekordy11) {
        SCOPED_TRACE(c.procedura);
        const Short okres = c.typ == 2768 ? 11 : 4;
        wersja = c.v;
        const Long id = zapisanaWersji(*c.v, 2010, okres);
        otworzWersje(*c.v, id, [&](host::test::UiScript& s) {
            s.press("?Tab2").press("?f567").press("?Cli_Zapisz");
        });
        EXPECT_EQ(elementy(id)[141].first, "000001");
        host::db::execParams("UPDATE HYK.PodElem SET POE_Opis = '010010' WHERE POE_GIDLp = 141 AND POE_GIDNumer = ?",
                             {std::int64_t{id}});
        otworzWersje(*c.v, id, [&](host::test::UiScript& s) {
            s.check([&](Window& w) {
                for (const char* p : Pola)
                    EXPECT_EQ(host::valueInt(w.value(p)), std::string_view(p) == "?f562" || std::string_view(p) == "?f565")
                        << p;
            });
            s.press("?Cli_Zapisz");
        });
        EXPECT_EQ(elementy(id)[141].first, "010010");
    }
}

// The receipt with its group approves an accepted declaration whose receipt status is 200 and saves
// its header; when that save is refused the status, PON_Status and the drop list go back to
// "Zaakceptowana".
TEST_F(Vat7_11Okno, ApprovalAfterTheReceiptAndItsRefusedSave) {
    for (const auto& c : Rekordy11) {
        for (bool odmowa : {false, true}) {
            SCOPED_TRACE(std::string(c.procedura) + (odmowa ? " odmowa" : ""));
            const Short okres = c.typ == 2768 ? 11 : 4;
            wersja = c.v;
            const Long id = zapisanaWersji(*c.v, 2010, okres);
            host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = " + std::to_string(id));
            host::ExportOverride<PobierzUpoSig> upo(PobierzUpoNazwa, [](std::string, Long, vatxml::GRUPO* g) {
                *g = vatxml::GRUPO{};
                g->RefId = "REF-11";
                g->sStatus = "200";
                g->sSigningTime = "2010-12-20T10:11:12.000+01:00";
            });
            host::svc::CallbackHooks h;
            h.beforeSave = [&](Long, const Gid&, Long, const void*) -> Long { return odmowa ? 0 : 1; };
            host::svc::ScopedCallbackHooks hooks(h);
            otworzWersje(*c.v, id, [&](host::test::UiScript& s) {
                s.check([](Window& w) { w.enable("?PobierzUPO"); }).press("?PobierzUPO").check([&](Window& w) {
                    EXPECT_EQ(w.text("?sStatusUPO"), "Wysłano/odebrano UPO");
                    EXPECT_EQ(w.text("?dataOdebraniaUPO"), "2010-12-20 10:11:12");
                    EXPECT_EQ(w.text("?sStatus"), odmowa ? "Zaakceptowana" : "Zatwierdzona");
                });
                s.close();
            });
            EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), odmowa ? 1 : 2);
        }
    }
}

}  // namespace
