// VAT-7 (15) on the family form shell: what its record changes against VAT-7 (16), the
// computation of generation G15 (the 3 % rate, no box for the return of the cash-register
// deduction) with whole units for every company, its window (the control registry without the
// tool-bar strip, the box captions), the VAT-ZD positions of picked payments kept until the
// declaration's own save, and every annex row stamped as the declaration.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/vat7/versions/vat7_15.h"
#include "forms/vat7/window/form_test.h"
#include "host/erp/marked_rows.h"
#include "host/rt/exports.h"

namespace {

using namespace vat7::test;
using host::db::buf;
using host::ui::Window;
using vat7::Step;
using vat7::v15;
using GenerujPozycje15Sig = Short(Long&, Byte, Long, std::optional<Gid>, Byte, Short, std::optional<Byte>, std::optional<Byte>,
                                  std::optional<Byte>, std::string*);

class Vat7_15Test : public FormTest {
protected:
    std::vector<LiniaRejestru> linie;
    std::unique_ptr<host::ExportOverride<ObliczVat7Sig>> oblicz;

    void SetUp() override {
        wersja = &v15;
        FormTest::SetUp();
        oblicz = obliczZLinii(linie);
    }
    void TearDown() override {
        oblicz.reset();
        FormTest::TearDown();
    }
};

// The record is VAT-7 (16) with its identity, generation, window and plain whole-unit rounding;
// every other policy, feature and kind value is taken over.
TEST(Vat7_15, RecordAgainstVersion16) {
    const auto& p = v15.policies;
    const auto& q = vat7::v16.policies;
    EXPECT_EQ(p.rounding, vat7::RoundingPolicy::W);
    EXPECT_EQ(std::make_tuple(p.boxes25and26, p.ratio, p.predecessor, p.surplus, p.refund, p.statusList, p.postingGate,
                              p.backToBuffer, p.drillRefusal, p.taxedSalesFlagCountsItem124, p.validity),
              std::make_tuple(q.boxes25and26, q.ratio, q.predecessor, q.surplus, q.refund, q.statusList, q.postingGate,
                              q.backToBuffer, q.drillRefusal, q.taxedSalesFlagCountsItem124, q.validity));
    EXPECT_EQ(p.backToBuffer, vat7::BackToBuffer::ResetThenDelete);
    EXPECT_EQ(p.drillRefusal, vat7::DrillRefusal::None);
    const auto& f = v15.features;
    EXPECT_FALSE(f.afw || f.nieKsieguj || f.advances || f.nadZp || f.differences || f.addressSection);
    EXPECT_TRUE(f.payments && f.drill && f.files && f.ordZu && f.eSending && f.recalculateOnLoad);
    EXPECT_EQ(f.zzZt, vat7::ZzZtMode::Written);
    EXPECT_EQ(f.zdSavedBeforeGenerating, vat7::ZdSaveBeforeGenerating::AnnexOnly);
    EXPECT_EQ(f.ksiegujDeklFlags, (std::array<Byte, 3>{0, 0, 0}));
    const auto& k = v15.kindData;
    const auto& l = vat7::v16.kindData;
    EXPECT_EQ(std::make_tuple(k.shortName, k.messageContext, k.prePostingList, k.printZdVariable, k.printZdVariableFlag,
                              k.annexTakesMainStamp, k.compensationAlwaysListed, k.zdCreditorTabByBox195, k.translatedTexts,
                              k.vatZzVersion, k.vatZtVersion),
              std::make_tuple(l.shortName, l.messageContext, l.prePostingList, l.printZdVariable, l.printZdVariableFlag,
                              l.annexTakesMainStamp, l.compensationAlwaysListed, l.zdCreditorTabByBox195, l.translatedTexts,
                              l.vatZzVersion, l.vatZtVersion));
    EXPECT_EQ(v15.generation, &vat7::G15);
    EXPECT_EQ(v15.id.ruleLevel, 16);
    const auto& o = *v15.window;
    EXPECT_EQ(vat7::toolbarStripOf(o), vat7::ToolbarStrip::LeftOut);
    EXPECT_EQ(vat7::toolbarStripOf(*vat7::v16.window), vat7::ToolbarStrip::Registered);
    EXPECT_EQ(vat7::saveReenablingOf(o), vat7::SaveReenabling::BeforeTakers);
    EXPECT_EQ(vat7::prePostingSortOf(o), vat7::PrePostingSort::Bound);
    EXPECT_EQ(vat7::attachmentArrowsOf(o), vat7::AttachmentArrows::AfterRegistry);
    // The window answers the same events as VAT-7 (16)'s, box 37 of version 16 aside and box 44
    // (item 129) recalculating on a new selection too.
    EXPECT_EQ(rozneWierszeDyspozycji(*vat7::v16.window, o),
              (std::set<std::string>{wierszDyspozycji("?VAT7:Liczba_122", vat7::zdarzenie::Akceptacja),
                                     wierszDyspozycji("?VAT7:Liczba_122", vat7::zdarzenie::NowyWybor),
                                     wierszDyspozycji("?VAT7:Liczba_129", vat7::zdarzenie::NowyWybor)}));
}

// The register's sums into the boxes of G15: the 3 % keys in boxes 11, 12, 15, 16, 34 and 35,
// box 47 the correction of key 158; item 211 with the 3 % tax of key 154 (box 16 takes it) and
// without key (113, 0, 0). From December 2005 every company rounds to whole units, company 257
// too; before, the boxes are cut and boxes 25 and 26 keep their cents.
TEST_F(Vat7_15Test, ComputationOfGeneration15) {
    linie = {{0, 1, 3, "100.40", "3.01"},  {154, 1, 3, "10.00", "0.30"}, {151, 1, 3, "50.50", "0"},
             {155, 1, 3, "20.20", "0.61"}, {158, 0, 0, "0", "40.40"},    {150, 0, 0, "10.40", "2.40"},
             {128, 0, 0, "0", "10.40"},    {113, 0, 0, "0", "5.00"},     {119, 0, 0, "1", "0"}};
    struct Przypadek {
        const char* opis;
        Short rok, miesiac;
        int firma;
        std::map<Short, const char*> pola;
    };
    const std::map<Short, const char*> cale = {
        {111, "110"}, {112, "3"},  {144, "51"}, {191, "51"}, {138, "20"},    {139, "1"},   {83, "40"},
        {148, "10"},  {149, "2"},  {126, "10"}, {129, "10"}, {146, "191"},  {70, "18.34"}, {73, "40"}};
    const Przypadek przypadki[] = {
        {"listopad 2015", 2015, 11, 1, cale},
        {"grudzień 2005", 2005, 12, 1, cale},
        {"firma 257", 2015, 11, 257, cale},
        {"listopad 2005", 2005, 11, 1,
         {{111, "110"}, {112, "3"}, {144, "50"}, {191, "50"}, {138, "20"}, {139, "0"}, {83, "40"}, {148, "10.40"},
          {149, "2.40"}, {126, "10"}, {129, "10"}, {146, "190.40"}, {70, "17.74"}, {73, "40"}}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        ustaw("Firma", c.firma);
        rok = c.rok;
        miesiac = c.miesiac;
        f = std::make_unique<vat7::FormData>(v15, rok, miesiac);
        nowa();
        buf<PodNag>().Szacunkowy = 1;
        buf<PodNag>().StrukturaSprzedazy = Decimal(100);
        f->Liczba[116] = Decimal::of("12.34");  // typed box 36
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        for (auto [item, kwota] : c.pola) EXPECT_EQ(f->Liczba[std::size_t(item)], Decimal::of(kwota)) << "pole " << item;
        EXPECT_EQ(f->dodatkowa(211), Decimal::of("6.32"));  // 3.01 + 0.30 + 0.61 + 10.40 - 10.40 + 2.40
        EXPECT_EQ(f->dodatkowa(213), Decimal::of("40.40"));
        EXPECT_EQ(f->dodatkowa(212), f->Liczba[70] - f->Liczba[116]);
        EXPECT_EQ(f->dodatkowa(214), f->Liczba[73] - f->Liczba[29]);
    }
}

// A loaded item 124 (kept from an older form; no box shows it) makes the sales taxed, so the
// corrections that count only then (items 209 and 210) reach boxes 45 and 46, as in VAT-7 (16).
TEST_F(Vat7_15Test, LoadedItem124MakesTheSalesTaxed) {
    for (const vat7::FormVersion* v : {&v15, &vat7::v16}) {
        for (const char* pozycja124 : {"100", "0"}) {
            SCOPED_TRACE(std::string(v->id.exportName) + ", pozycja 124 = " + pozycja124);
            wersja = v;
            f = std::make_unique<vat7::FormData>(*v, rok, miesiac);
            nowa();
            f->Liczba[124] = Decimal::of(pozycja124);
            f->dodatkowa(209) = Decimal(10);
            f->dodatkowa(210) = Decimal(20);
            ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
            const bool opodatkowana = std::string(pozycja124) != "0";
            EXPECT_EQ(f->SprzedazOpodatkowana, opodatkowana ? 1 : 0);
            EXPECT_EQ(f->Liczba[132], Decimal(opodatkowana ? 10 : 0));
            EXPECT_EQ(f->Liczba[133], Decimal(opodatkowana ? 20 : 0));
        }
    }
}

// Typed boxes 36 and 37 (inventory tax, transport tax) keep their grosze, as no box of the form
// is rounded when typed, and the output tax total follows them at once; box 37 (item 129) follows
// a new selection of its spin (an arrow of the platform's spin) as well as an accepted value.
TEST_F(Vat7_15Test, TypedTaxBoxesKeepTheirCentsAndRecalculate) {
    const Long id = zapisanaWersji(v15, 2015, 11);
    otworzWersje(v15, id, [&](host::test::UiScript& s) {
        s.select("?CurrentTab", 2)
            .type("?VAT7:Liczba_116", "1234.56")
            .type("?VAT7:Liczba_129", "10.40")
            .check([](Window& w) {
                EXPECT_EQ(w.text("?VAT7:Liczba_116"), "1234.56");
                EXPECT_EQ(w.text("?VAT7:Liczba_129"), "10.40");
                EXPECT_EQ(w.text("?VAT7:Liczba_70"), "1224.16");
                const auto pole = w.id("?VAT7:Liczba_129");
                ASSERT_TRUE(w.setText(pole, "20.40"));
                w.post(host::EVENT::NewSelection, pole);
            })
            .check([](Window& w) { EXPECT_EQ(w.text("?VAT7:Liczba_70"), "1214.16"); })
            .press("?Cli_Anuluj");
        host::svc::pushAnswer(host::ButtonNo, 1213);
    });
    host::svc::scriptedAnswers().clear();
}

// The window: controls 2 to 367 (the tool-bar strip, control 1, is not registered) and the two
// arrows with 0; no box 37 of version 16 and box 52 by its number alone; the option boxes and the
// count of VAT-ZD attachments captioned with the numbers 63 to 67, box 31 for the supplier.
TEST_F(Vat7_15Test, ControlRegistryOfTheVersion15Window) {
    const Long id = zapisanaWersji(v15, 2015, 11);
    const Rejestr kolejka = rejestrKontrolek(id, "VAT_7_15", [](Window& w) {
        EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "VAT_7_15");
        EXPECT_EQ(w.title(), "Deklaracja VAT-7 (15)");
        EXPECT_EQ(w.id("?TOOLBAR1"), 1);
        EXPECT_EQ(w.text("?VAT7:Liczba_194"),
                  "63. Podatnik w okresie rozlicz. dokonał zwiększenia podatku naliczonego art. 89b ust. 4");
        EXPECT_EQ(w.text("?VAT7:Liczba_121"), "64. Wniosek o zwrot podatku");
        EXPECT_EQ(w.text("?VAT7:Liczba_134"), "65. Wniosek o przyspieszenie terminu zwrotu podatku");
        EXPECT_EQ(w.text("?VAT7:Liczba_195"), "66. Zawiadomienie VAT-ZD");
        EXPECT_EQ(w.text("?Group196"), "67. Liczba załączników VAT-ZD");
        // The creditor's VAT-ZD side headed with the debtor's data, the debtor's with the creditor's.
        EXPECT_EQ(w.text("?VatZDTabPrompt1a"), "B. DANE IDENTYFIKACYJNE DŁUŻNIKA ORAZ INFORMACJE DOTYCZĄCE KWOT KOREKT PODSTAWY ");
        EXPECT_EQ(w.text("?VatZDTabPrompt1b"), "OPODATKOWANIA ORAZ PODATKU NALEŻNEGO");
        EXPECT_EQ(w.text("?VatZDTabPrompt2a"), "B. DANE IDENTYFIKACYJNE WIERZYCIELA ORAZ INFORMACJE DOTYCZĄCE KWOT KOREKT PODSTAWY ");
        EXPECT_EQ(w.text("?VatZDTabPrompt2b"), "OPODATKOWANIA ORAZ PODATKU NALICZONEGO");
        EXPECT_EQ(w.text("?Prompt217b"), "nabywca zgodnie z art. 17 ust. 1 pkt. 7 lub 8 ustawy (wypełnia dostawca)");
        EXPECT_EQ(w.parent("?VAT7:Liczba_194"), w.id("?Tab2"));
    });
    ASSERT_EQ(kolejka.size(), 368u);
    std::map<std::string, Long> numer;
    for (auto& [nazwa, n] : kolejka) numer[nazwa] = n;
    for (std::size_t i = 0; i < 366; ++i) EXPECT_EQ(kolejka[i].second, Long(i + 2));
    EXPECT_EQ(kolejka.front().first, "?PrintButton");
    EXPECT_EQ(kolejka[365].first, "?Przeslona:3");
    EXPECT_EQ(kolejka[366], (std::pair<std::string, Long>{"DownButtonDaneBinarneFEQ:18", 0}));
    EXPECT_EQ(kolejka[367], (std::pair<std::string, Long>{"UpButtonDaneBinarneFEQ:18", 0}));
    EXPECT_EQ(std::make_tuple(numer["?PON:Rok"], numer["?VAT7:Liczba_58"], numer["?ReadOnlyMode"], numer["?Przeslona:3"]),
              std::make_tuple(Long(18), Long(86), Long(363), Long(367)));
    for (auto c : {"?TOOLBAR1", "?VAT7:Liczba_122", "?Prompt161", "?Prompt160:2a", "?PROMPT5", "?VAT7:Liczba_130",
                   "?PON:NieKsiegowac"})
        EXPECT_EQ(numer.count(c), 0u) << c;
    // Box 38 (129) follows box 36 directly; box 52 (96) has its number prompt alone.
    auto po = [&](const char* c) { return kolejka[std::size_t(numer[c] - 2) + 1].first; };
    EXPECT_EQ(po("?Prompt92:7"), "?Prompt158:2a");
    EXPECT_EQ(po("?Prompt83"), "?Prompt84");
}

// The VAT-ZD lists group their columns as the form shows them, by the columns each group spans: on
// the positions list the taxpayer's two under "Podatnik", each rate's net and VAT, and the three
// nets without tax; on the totals list the rounded and unrounded net, the rounded and unrounded VAT,
// then the same rate groups.
TEST_F(Vat7_15Test, VatZdListsGroupTheirColumns) {
    const Long id = zapisanaWersji(v15, 2015, 11);
    using Grupy = std::vector<std::pair<std::size_t, std::size_t>>;
    struct Przypadek {
        const char* lista;
        std::size_t kolumny;
        Grupy grupy;
    };
    const Przypadek przypadki[] = {
        {"?bqWierzyciel", 21, {{2, 3}, {10, 11}, {12, 13}, {14, 15}, {16, 17}, {18, 20}}},
        {"?bqWierzycielSumy", 15, {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 14}}},
    };
    (void)rejestrKontrolek(id, "VAT_7_15", [&](Window& w) {
        for (const auto& p : przypadki) {
            const auto format = w.listFormat(p.lista);
            ASSERT_TRUE(format) << p.lista;
            EXPECT_EQ(format->columns.size(), p.kolumny) << p.lista;
            Grupy grupy;
            std::size_t od = 0;
            for (std::size_t k = 0; k < format->columns.size(); ++k) {
                if (format->columns[k].groupOpen) od = k;
                if (!format->columns[k].groupClose.empty()) grupy.emplace_back(od, k);
            }
            EXPECT_EQ(grupy, p.grupy) << p.lista;
        }
        EXPECT_EQ(w.listFormat("?bqWierzyciel")->columns[3].groupClose, "](117)|M~Podatnik~");
    });
}

// Picked payments of "Dodaj pozycję" with box 66 at "2. nie": each pick writes the VAT-ZD annex
// alone, which deletes the creditor's positions made before, so only the last pick's stays; the
// declaration's own save then removes it, as the notice is not filed.
TEST_F(Vat7_15Test, PickedPaymentsWithoutNoticeKeepOnlyTheLastUntilTheDeclarationIsSaved) {
    const Long id = zapisanaWersji(v15, 2015, 11, [](vat7::FormData& d) { d.Liczba[195] = Decimal{}; });
    const Long zd = f->VATZD.GIDNUMER;
    ASSERT_GT(zd, 0);
    auto pozycje = [&] { return ile("SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer = " + std::to_string(zd)); };
    // The service makes the creditor position of the payment it is given.
    Short lp = 0;
    host::ExportOverride<GenerujPozycje15Sig> generuj(
        "VAT7_ZD_GENERUJPOZYCJE", [&](Long& nr, Byte strona, Long, std::optional<Gid> p, Byte, Short, std::optional<Byte>,
                                      std::optional<Byte>, std::optional<Byte>, std::string*) -> Short {
            EXPECT_TRUE(p.has_value());
            host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD, PED_TRPNumer) VALUES (?, ?, ?, ?)",
                                 {std::int64_t{nr}, std::int64_t{++lp}, std::int64_t{strona}, std::int64_t{p->Numer}});
            return 0;
        });
    host::ExportOverride<void(Byte, Long, Short)> rejestr("LISTAREJESTRVAT", [&](Byte, Long, Short) {
        std::vector<std::string> ids;
        for (Long n : {11, 12, 13}) ids.push_back(host::gidToText(Gid{2033, 1, n, 1}, 60));
        host::erp::Q_KolejkaKolejekZaznaczonych().ustaw(Long(host::THREAD()), ids);
        host::GLOBALRESPONSE() = 1;
    });
    otworzWersje(v15, id, [&](host::test::UiScript& s) {
        s.press("?VatZDTab").press("?btnWZDDodajPlatnosc").check([&](Window&) {
            EXPECT_EQ(lp, 3);
            EXPECT_EQ(pozycje(), 1);
            EXPECT_EQ(ile("SELECT PED_TRPNumer FROM HYK.PodElemDok WHERE PED_PONNumer = " + std::to_string(zd)), 13);
        });
        s.press("?Cli_Zapisz");
    });
    EXPECT_EQ(pozycje(), 0);
    EXPECT_EQ(ile("SELECT PON_Glowna FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(zd)), id);
}

// "Anulowana" is refused while the VAT-ZD annex has correction documents (made here after the
// window opened, so the drop list still offers it): the drop list goes back to the stored status,
// which stays, and the positions stay with it.
TEST_F(Vat7_15Test, CancellationRefusedByCorrectionDocumentsPutsTheListBack) {
    const Long id = zapisanaWersji(v15, 2015, 11, [](vat7::FormData& d) { d.Liczba[195] = Decimal(1); });
    const Long zd = f->VATZD.GIDNUMER;
    ASSERT_GT(zd, 0);
    host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD) VALUES (?, 1, 0)", {std::int64_t{zd}});
    host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 2 WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    otworzWersje(v15, id, [&](host::test::UiScript& s) {
        s.check([&](Window& w) {
             ASSERT_EQ(w.from(w.id("?sStatus")), (std::vector<std::string>{"Zatwierdzona", "Anulowana"}));
             host::db::execParams("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, "
                                  "TRN_VATZDPeDNumer) VALUES (2041, 1, 70015, 35, ?)",
                                  {std::int64_t{zd}});
         })
            .select("?sStatus", 2)
            .check([&](Window& w) {
                EXPECT_EQ(w.text("?sStatus"), "Zatwierdzona");
                EXPECT_EQ(w.selection("?sStatus"), 1);
            })
            .press("?Cli_Anuluj");
    });
    EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 2);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer = " + std::to_string(zd)), 1);
}

// Every annex row (ORD-ZU, VAT-ZZ, VAT-ZT, VAT-ZD) takes the declaration's time stamp at each save,
// whatever row the buffer held before; VAT-7 (14) alike.
TEST_F(Vat7_15Test, AnnexesTakeTheDeclarationsStamp) {
    for (const vat7::FormVersion* v : {&v15, &vat7::v14}) {
        SCOPED_TRACE(v->id.exportName);
        const Long id = zapisanaWersji(*v, 2015, 11, [](vat7::FormData& d) {
            d.Liczba[137] = Decimal(1);
            d.Liczba[121] = Decimal(1);
            d.Liczba[134] = Decimal(1);
        });
        auto stempel = [](Long n) { return ile("SELECT PON_TStamp FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(n)); };
        auto zalaczniki = [&] {
            std::vector<Long> r;
            host::db::Statement st("SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_Glowna = ? ORDER BY PON_GIDTyp");
            st.bind(1, std::int64_t{id});
            while (st.step()) r.push_back(Long(host::valueInt(st.column(0))));
            return r;
        };
        ASSERT_EQ(zalaczniki().size(), 4u);
        // Another stamp in the buffer and on the annexes; the next save puts the declaration's back.
        host::db::execRaw("UPDATE HYK.PodNag SET PON_TStamp = 12345 WHERE PON_Glowna = " + std::to_string(id));
        czytaj(id);
        buf<PodNag>().TStamp = 777;
        ASSERT_EQ(f->ZapiszFormularz(), Step::GoOn);
        const long glowny = stempel(id);
        EXPECT_NE(glowny, 12345);
        for (Long z : zalaczniki())
            EXPECT_EQ(stempel(z), glowny) << ile("SELECT PON_GIDTyp FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(z));
    }
}

}  // namespace
