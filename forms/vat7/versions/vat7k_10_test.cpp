// VAT-7K (10) on the family form shell: its record against VAT-7K (11), the directory, the
// dispatcher and the XML writer of the same version; the catalogue of G16 with the quarterly labels
// as stored; the computation under whole-unit rounding (no company keeps cents); its window (the
// control registry, the dispatch against VAT-7K (11)'s) and what the window does with the posting
// controls, a refused cancellation and the stamps of the annexes. (The refund terms opening with a
// surplus are among VAT-7K (11)'s cases.)
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/vatlist/Dispatcher.h"
#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/versions/record_identity_test.h"
#include "forms/vat7/versions/rejestr_okna_test.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7k_10.h"
#include "forms/vat7/window/form_test.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/header_fields.h"
#include "forms/vat7/window/window_data.h"
#include "host/erp/marked_rows.h"
#include "host/rt/form_versions.h"
#include "host/test/list_thread.h"
#include "host/ui/list_format.h"

namespace {

using namespace vat7::test;
using host::db::buf;
using host::ui::Window;
using vat7::Step;
using vat7k::v10;

class Vat7K10 : public FormTest {
protected:
    std::vector<LiniaRejestru> linie;
    std::unique_ptr<host::ExportOverride<ObliczVat7Sig>> oblicz;

    void SetUp() override {
        wersja = &v10;
        rok = 2016;
        miesiac = 3;
        FormTest::SetUp();
    }
    void TearDown() override {
        oblicz.reset();
        FormTest::TearDown();
    }
    // A stored third quarter of 2016 in "Bufor"; `przedZapisem` sets boxes before the save.
    Long kwartal(std::function<void(vat7::FormData&)> przedZapisem = {}) {
        return zapisanaWersji(v10, 2016, 3, std::move(przedZapisem));
    }
    void uruchomForme(Long id, const std::function<void(vat7::Vat7Form&, host::test::UiScript&)>& kroki) {
        uruchomFormeWersji(v10, id, 2, kroki);
    }
    static void status(Long id, Byte s) {
        host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = " + std::to_string(s) + " WHERE PON_GIDNumer = " + std::to_string(id));
    }
};

// Every slot in which the record differs from VAT-7K (11) (its directory, dispatcher and XML
// writer: katalog_wersji_test.cpp).
TEST(Vat7K10Record, RecordAgainstVersion11) {
    const vat7::FormVersion* v = vat7::findVersion(7696, 10);
    ASSERT_EQ(v, &v10);
    vat7::test::sprawdzTozsamosc(*v, {"VAT_7K_10", "Deklaracja VAT-7K (10)", 8680, 7696, 15, 10, 10, 16,
                                      {"VAT_7K_10_1", "VAT_7K_10_2", "VAT_7K_10_3"}, {205, 202, 203, 204}, {2, 1, 5, 5}});
    const auto& lf = v->listFormats;
    EXPECT_EQ((std::array<Long, 5>{lf.payments, lf.zdPositions, lf.zdSums, lf.prePostings, lf.value}),
              (std::array<Long, 5>{0, 142, 76, 13, 32867}));
    EXPECT_EQ(v->generation, &vat7::G16);
    const auto& p = v->policies;
    EXPECT_EQ(p.rounding, vat7::RoundingPolicy::W);
    EXPECT_EQ(p.boxes25and26, vat7::OutsideWholeMode::KeepCents);
    EXPECT_EQ(p.ratio, vat7::RatioRule::PreviousYearIndicator);
    EXPECT_FALSE(p.taxedSalesFlagCountsItem124);
    EXPECT_EQ(p.postingGate, vat7::PostingGate::Scheme);
    EXPECT_TRUE(p.availabilityPostingGate == vat7::PostingGate::Scheme);
    const auto& f = v->features;
    EXPECT_FALSE(f.afw || f.nieKsieguj || f.advances || f.nadZp || f.differences || f.addressSection);
    EXPECT_EQ(f.zdSavedBeforeGenerating, vat7::ZdSaveBeforeGenerating::AnnexOnly);
    EXPECT_EQ(f.ksiegujDeklFlags, (std::array<Byte, 3>{0, 0, 0}));
    const auto& k = v->kindData;
    EXPECT_TRUE(k.annexTakesMainStamp);
    EXPECT_EQ(k.settlementFlags, (std::array<Long, 3>{0, 1, 0}));
    EXPECT_FALSE(k.translatedTexts);
    EXPECT_TRUE(k.annexNumberingTrace);
    EXPECT_FALSE(k.postingTabStep);
    // What VAT-7K (11) gives it unchanged.
    const auto& k11 = vat7k::v11;
    EXPECT_EQ(std::make_tuple(p.surplus, p.refund, p.statusList, p.backToBuffer, p.drillRefusal, p.predecessor),
              std::make_tuple(k11.policies.surplus, k11.policies.refund, k11.policies.statusList, k11.policies.backToBuffer,
                              k11.policies.drillRefusal, k11.policies.predecessor));
    EXPECT_EQ(p.drillRefusal, vat7::DrillRefusal::Marker);
    EXPECT_EQ(p.backToBuffer, vat7::BackToBuffer::DeleteThenReset);
    EXPECT_TRUE(f.recalculateOnLoad);
    EXPECT_EQ(f.zzZt, vat7::ZzZtMode::Written);
    EXPECT_EQ(std::make_tuple(k.shortName, k.messageContext, k.prePostingList, k.printZdVariable, k.printZdVariableFlag,
                              k.zdStatusWidth),
              std::make_tuple(std::string_view("VAT-7K"), std::string_view("VAT_7K_3"), std::string_view("BRW7"),
                              std::string_view("VatZDGIDNumer"), Byte(1), Short(20)));
    EXPECT_TRUE(k.compensationAlwaysListed && k.viewDisablesStatus && k.personStepTogglesPesel);
    EXPECT_FALSE(k.zdCountWhateverTheRegister);
    EXPECT_EQ(v->labels.data(), k11.labels.data());
    EXPECT_TRUE(v->hooks.paymentLines == nullptr && v->hooks.afterLoad == nullptr);
    EXPECT_TRUE(vat7::engineSupports(*v));
}

// The register's sums into the boxes of G16 under whole-unit rounding: whole units from 2006 (the
// first quarter of 2006 too), boxes 25 and 26 included; the fourth quarter of 2005 is cut, boxes
// 25 and 26 keep their cents; company 257 rounds like any other. Boxes 36 and 37 stay as typed.
TEST_F(Vat7K10, ComputationRoundsWholeUnits) {
    linie = {{0, 1, 23, "1234.50", "283.94"}, {128, 0, 0, "0", "10.40"},  {169, 0, 0, "0", "5"},
             {158, 0, 0, "0", "40.40"},       {165, 0, 0, "0", "7"},      {120, 0, 0, "100.50", "23.12"},
             {122, 0, 0, "200.49", "46.11"},  {150, 0, 0, "10.40", "2.40"}, {162, 0, 0, "0", "3"},
             {167, 0, 0, "0", "9"},           {119, 0, 0, "1", "0"}};
    oblicz = obliczZLinii(linie);
    const std::map<Short, const char*> calosci{
        {65, "1235"}, {66, "284"}, {126, "10"}, {129, "10"}, {83, "40"},   {47, "101"},    {51, "200"}, {148, "10"},
        {149, "2"},   {48, "23"},  {52, "46"},  {116, "12.34"}, {122, "1.50"}, {146, "1245"}, {70, "299.84"}, {73, "109"}};
    const std::map<Short, const char*> obciete{
        {65, "1234"}, {66, "283"}, {126, "10"}, {129, "10"}, {83, "40"},   {47, "100"},       {51, "200"}, {148, "10.40"},
        {149, "2.40"}, {48, "23"}, {52, "46"},  {116, "12.34"}, {122, "1.50"}, {146, "1244.40"}, {70, "299.24"}, {73, "109"}};
    struct Przypadek {
        const char* opis;
        Short rok, kwartal;
        int firma;
        const std::map<Short, const char*>* pola;
    };
    const Przypadek przypadki[] = {
        {"2016", 2016, 1, 1, &calosci},
        {"I kw. 2006", 2006, 1, 1, &calosci},
        {"IV kw. 2005", 2005, 4, 1, &obciete},
        {"firma 257", 2016, 1, 257, &calosci},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        ustaw("Firma", c.firma);
        ustaw("KwotyBezZaokraglen", 1);  // no switch of this form keeps cents
        rok = c.rok;
        miesiac = c.kwartal;
        f = std::make_unique<vat7::FormData>(v10, rok, miesiac);
        nowa();
        buf<PodNag>().Szacunkowy = 1;
        buf<PodNag>().StrukturaSprzedazy = Decimal(100);
        f->Liczba[116] = Decimal::of("12.34");
        f->Liczba[122] = Decimal::of("1.50");
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        for (auto [item, kwota] : *c.pola) EXPECT_EQ(f->Liczba[std::size_t(item)], Decimal::of(kwota)) << "pole " << item;
        EXPECT_EQ(f->dodatkowa(211), Decimal::of("286.34"));
        EXPECT_EQ(f->dodatkowa(213), Decimal::of("109.63"));
        EXPECT_EQ(f->dodatkowa(212), f->Liczba[70] - f->Liczba[116] - f->Liczba[122]);
    }
    ustaw("KwotyBezZaokraglen", 0);
}

// The dispatch differs from VAT-7K (11)'s in these rows only (label, event): G16's (no fuels, no
// "Nie księguj", box 64 setting the availability); boxes 41, 50, 51 and 38 recalculating on a new
// selection; box 53 only recalculating; no handler for box 54, the first radio of box 66 and the
// journal; box 66 on its accepted value alone; a key on the payments pressing "?Platnosc:Change".
// The VAT-ZD positions have columns of their own; the pre-posting list keeps the quarterly ones.
TEST(Vat7K10Window, DispatchAndListsAgainstVersion11) {
    using namespace vat7::zdarzenie;
    const auto n = wierszDyspozycji;
    EXPECT_EQ(rozneWierszeDyspozycji(*vat7k::v11.window, *v10.window),
              (std::set<std::string>{
                  n("?VAT7:Liczba_130", Akceptacja), n("?PON:NieKsiegowac", Akceptacja), n("?VAT7:Liczba_194", Akceptacja),
                  n("?VAT7:Liczba_29", NowyWybor), n("?VAT7:Liczba_93", NowyWybor), n("?VAT7:Liczba_118", NowyWybor),
                  n("?VAT7:Liczba_129", NowyWybor), n("?VAT7:Liczba_96", Akceptacja), n("?VAT7:Liczba_97", Akceptacja),
                  n("?VAT7:Liczba_97", NowyWybor), n("?VAT7:Liczba_134", Kazde), n("?VAT7:Liczba_134", Akceptacja),
                  n("?Option69:Radio1", Akceptacja), n("?PON:Dziennik", Akceptacja)}));
    const auto k = dyspozycjaOkna(*v10.window);
    EXPECT_TRUE(k.at(n("?VAT7:Liczba_96", Akceptacja)).handler == &vat7::obsluga::przelicz);
    EXPECT_TRUE(k.at(n("?VAT7:Liczba_150", Akceptacja)).handler == k.at(n("?VAT7:Liczba_147", Akceptacja)).handler);
    EXPECT_EQ(vat7::listFormatOf(*v10.window, "?List"), vat7::listFormatOf(*vat7k::v11.window, "?List"));
    const auto pozycje = vat7::listFormatOf(*v10.window, "?bqWierzyciel");
    EXPECT_EQ(pozycje.find("[55R(2)"), std::string::npos);
    EXPECT_EQ(pozycje.substr(0, 34), "10R(2)I@n-14@*20R(2)|M~Lp.~L@n-7@*");
    EXPECT_NE(pozycje.find("60R(2)|M~Nr faktury~C@s50@*"), std::string::npos);
    // VAT-7K (9) takes both VAT-ZD lists of VAT-7K (10) (their groups: Vat7K10.VatZdListGroups).
    for (auto lista : {"?bqWierzyciel", "?bqWierzycielSumy"})
        EXPECT_EQ(vat7::listFormatOf(*vat7k::v9.window, lista), vat7::listFormatOf(*v10.window, lista)) << lista;
    EXPECT_EQ(vat7::prePostingSortOf(*v10.window), vat7::PrePostingSort::Bound);
    EXPECT_EQ(vat7::attachmentArrowsOf(*v10.window), vat7::AttachmentArrows::AfterRegistry);
}

// The VAT-ZD tab's lists as the window shows them: the positions' acronym and city under the
// group "Podatnik", each rate's net and VAT and the three zero-rate nets in a group of their own;
// the totals' rounded and unrounded net, rounded and unrounded VAT and each rate grouped alike.
// The columns are those of the form (21 and 15, headers as written).
TEST_F(Vat7K10, VatZdListGroups) {
    // Each group: its first and last column (1-based) and the header after it ("" for none).
    struct Grupa {
        int od, doKolumny;
        const char* naglowek;
    };
    const Grupa stawki[] = {{11, 12, ""}, {13, 14, ""}, {15, 16, ""}, {17, 18, ""}, {19, 21, ""}};
    auto sprawdz = [](const host::ui::ListFormat& f, std::vector<Grupa> grupy, std::size_t kolumn) {
        ASSERT_EQ(f.columns.size(), kolumn);
        std::vector<int> otwarte(kolumn + 1, 0), zamkniete(kolumn + 1, 0);
        for (const auto& g : grupy) {
            ++otwarte[g.od];
            ++zamkniete[g.doKolumny];
            const auto& c = f.columns[g.doKolumny - 1];
            EXPECT_EQ(c.groupClose.substr(0, 1), "]") << g.od;
            EXPECT_EQ(c.groupClose.find(std::string("~") + g.naglowek + "~") != std::string::npos, *g.naglowek != 0) << g.od;
        }
        for (std::size_t i = 1; i <= kolumn; ++i) {
            EXPECT_EQ(f.columns[i - 1].groupOpen, otwarte[i]) << i;
            EXPECT_EQ(!f.columns[i - 1].groupClose.empty(), zamkniete[i] > 0) << i;
        }
    };
    const Long id = kwartal();
    uruchomForme(id, [&](vat7::Vat7Form&, host::test::UiScript& s) {
        s.press("?VatZDTab").check([&](Window& w) {
            const auto pozycje = w.listFormat("?bqWierzyciel");
            ASSERT_TRUE(pozycje);
            std::vector<Grupa> g{{3, 4, "Podatnik"}};
            g.insert(g.end(), std::begin(stawki), std::end(stawki));
            sprawdz(*pozycje, g, 21);
            EXPECT_EQ(pozycje->columns[2].header, "Akronim");
            EXPECT_EQ(pozycje->columns[20].header, "Netto NP");
            const auto sumy = w.listFormat("?bqWierzycielSumy");
            ASSERT_TRUE(sumy);
            sprawdz(*sumy, {{1, 2, ""}, {3, 4, ""}, {5, 6, ""}, {7, 8, ""}, {9, 10, ""}, {11, 12, ""}, {13, 15, ""}}, 15);
            EXPECT_EQ(sumy->columns[0].header, "Korekta podst. opodat. (zaokrąglone)");
            EXPECT_EQ(sumy->columns[3].header, "(niezaokrąglone)");
        }).close();
    });
}

// The annex pages open with their headings and the numbered rows of their forms (the terminal
// prints no prompt, so the window shows them here): on VAT-7K (10) as it opens for a correction
// asking for both refunds, and on VAT-7K (9) and (8), whose windows are built on it, from their
// layouts, and on VAT-7K (11), on whose window they are built. Before, the six prompts were empty.
TEST_F(Vat7K10, AnnexPagesHeadingsAndRows) {
    const Long id = kwartal([](vat7::FormData& d) {
        d.Liczba[137] = Decimal(1);
        d.Liczba[121] = Decimal(1);
        d.Liczba[134] = Decimal(1);
    });
    uruchomForme(id, [&](vat7::Vat7Form&, host::test::UiScript& s) {
        s.check([&](Window& w) {
            for (auto t : {"?OrdZUTab", "?VatZZTab", "?VatZTTab"}) EXPECT_FALSE(w.hidden(t)) << t;
            for (auto [kontrolka, tekst] : PodpisyStronZalacznikow) EXPECT_EQ(w.text(kontrolka), tekst) << kontrolka;
        }).close();
    });
    for (const vat7::FormVersion* v : {&vat7k::v11, &vat7k::v9, &vat7k::v8}) {
        std::map<std::string, std::string> teksty;
        for (const auto& c : vat7::controlsOf(*v->window)) teksty[c.label] = c.text;
        for (auto [kontrolka, tekst] : PodpisyStronZalacznikow) EXPECT_EQ(teksty[kontrolka], tekst) << v->id.procedureName << " " << kontrolka;
    }
}

// The posting controls of an accepted declaration are the availability's alone: the posting button
// opens with a scheme and pre-postings and never on a posted declaration; the pre-posting buttons
// follow the posted flag, and a refresh of the list changes nothing.
TEST_F(Vat7K10, PostingControlsByTheAvailability) {
    struct Przypadek {
        const char* opis;
        bool schemat, predekrety, zaksiegowana;
        bool ksieguj;
    };
    const Przypadek przypadki[] = {
        {"bez schematu", false, true, false, false},
        {"schemat bez predekretów", true, false, false, false},
        {"schemat z predekretami", true, true, false, true},
        {"zaksięgowana", true, true, true, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const Long id = kwartal();
        host::db::execParams("UPDATE HYK.PodNag SET PON_Status = 1, PON_Zaksiegowano = ?, PON_SchematTyp = ?, "
                             "PON_SchematNumer = ? WHERE PON_GIDNumer = ?",
                             {std::int64_t{p.zaksiegowana}, std::int64_t{p.schemat ? 7696 : 0}, std::int64_t{p.schemat ? 7 : 0},
                              std::int64_t{id}});
        if (p.predekrety) predekret(id, 1, "221", "222", "100.00", 0, 7696);
        uruchomForme(id, [&](vat7::Vat7Form&, host::test::UiScript& s) {
            auto sprawdz = [&](Window& w) {
                EXPECT_EQ(w.enabled("?KsiegujButton"), p.ksieguj);
                for (auto c : {"?Insert", "?DeleteGroup", "?sSchemat", "?PON:Dziennik"}) EXPECT_EQ(w.enabled(c), !p.zaksiegowana) << c;
                EXPECT_EQ(w.enabled("?DekretWynikowy"), p.zaksiegowana);
            };
            s.select("?CurrentTab", 5).check(sprawdz).press("?BRW7::TotalWorking").check(sprawdz).close();
        });
    }
}

// "Anulowana" chosen for an approved declaration whose VAT-ZD annex has correction documents is
// refused: the status text, its code and the drop list go back to "Zatwierdzona", nothing is saved
// and the annex keeps its positions.
TEST_F(Vat7K10, CancellationRefusedByVatZdCorrectionsPutsTheStatusBack) {
    const Long id = kwartal([](vat7::FormData& d) { d.Liczba[195] = Decimal(1); });
    const Long zd = f->VATZD.GIDNUMER;
    ASSERT_GT(zd, 0);
    status(id, 2);
    const std::string stan = "SELECT PON_Status || '/' || PON_TStamp FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id);
    const std::string przed = tekst(stan);
    uruchomForme(id, [&](vat7::Vat7Form& forma, host::test::UiScript& s) {
        s.check([&](Window& w) {
             EXPECT_EQ(w.from("?sStatus"), (std::vector<std::string>{"Zatwierdzona", "Anulowana"}));
             // A correction document made meanwhile (from the annex's list of corrections).
             host::db::execParams("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, "
                                  "TRN_VATZDPeDNumer) VALUES (2041, 1, ?, 35, ?)",
                                  {std::int64_t{zd * 10}, std::int64_t{zd}});
         })
            .select("?sStatus", 2)
            .check([&](Window& w) {
                EXPECT_EQ(w.text("?sStatus"), "Zatwierdzona");
                EXPECT_EQ(w.selection("?sStatus"), 1);
                EXPECT_EQ(buf<PodNag>().Status, 2);
                EXPECT_EQ(forma.d.sStatus, "Zatwierdzona");
            })
            .close();
    });
    EXPECT_EQ(tekst(stan), przed);
}

// Every annex row takes the main row's time stamp at each save (VAT-7K (8) alike); ORD-ZU is of
// version 2.
TEST_F(Vat7K10, AnnexesTakeTheDeclarationsStamp) {
    for (const vat7::FormVersion* v : {&v10, &vat7k::v8}) {
        SCOPED_TRACE(v->id.exportName);
        wersja = v;
        f = std::make_unique<vat7::FormData>(*v, rok, miesiac);
        nowa();
        f->sStatus = vat7::StatusBufor;
        f->Liczba[6] = Decimal(1);
        f->Liczba[137] = Decimal(1);
        f->Liczba[121] = Decimal(1);
        f->Liczba[134] = Decimal(1);
        f->Liczba[195] = Decimal(1);
        f->VATZZ.LPOWODZWROTU = 2;
        const Long id = zapisz();
        const std::string zal =
            "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_Glowna = " + std::to_string(id) + " AND PON_GIDTyp = ";
        const std::string stempel = "SELECT PON_TStamp FROM HYK.PodNag WHERE PON_GIDNumer = ";
        const long glowny = ile(stempel + std::to_string(id));
        for (Short typ : {2769, 2770, 2771, 7714}) {
            const Long z = Long(ile(zal + std::to_string(typ)));
            ASSERT_GT(z, 0) << typ;
            EXPECT_EQ(ile(stempel + std::to_string(z)), glowny) << typ;
        }
        EXPECT_EQ(ile("SELECT PON_Wersja FROM HYK.PodNag WHERE PON_Glowna = " + std::to_string(id) + " AND PON_GIDTyp = 2769"),
                  2);
    }
}

// "Zawiadomienie VAT-ZD" at "2. nie" and three payments picked with "Dodaj pozycję": each pick
// saves the VAT-ZD annex alone, which deletes the creditor's positions added before, so only the
// last pick's stays; the declaration's own save then removes it. VAT-7K (9) alike.
TEST_F(Vat7K10, ThreePickedPaymentsWithoutNoticeLeaveTheLastUntilTheDeclarationIsSaved) {
    using GenerujPozycjeK10 = Short(Long&, Byte, Long, std::optional<Gid>, Byte, Short, std::optional<Byte>,
                                    std::optional<Byte>, std::optional<Byte>, std::string*);
    for (const vat7::FormVersion* v : {&v10, &vat7k::v9}) {
        SCOPED_TRACE(v->id.exportName);
        const Long id = zapisanaWersji(*v, 2016, 4, [](vat7::FormData& d) { d.Liczba[195] = Decimal{}; });
        const Long zd = f->VATZD.GIDNUMER;
        ASSERT_GT(zd, 0);
        const std::string pozycje = "SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_StronaWD = 0 AND PED_PONNumer = " +
                                    std::to_string(zd);
        Short lp = 0;
        host::ExportOverride<GenerujPozycjeK10> generuj(
            "VAT7_ZD_GENERUJPOZYCJE", [&](Long& zal, Byte strona, Long, std::optional<Gid> p, Byte, Short, std::optional<Byte>,
                                          std::optional<Byte>, std::optional<Byte>, std::string*) -> Short {
                EXPECT_TRUE(p.has_value());
                host::db::execParams("INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD) VALUES (?, ?, ?)",
                                     {std::int64_t{zal}, std::int64_t{++lp}, std::int64_t{strona}});
                return 0;
            });
        host::ExportOverride<void(Byte, Long, Short)> rejestr("LISTAREJESTRVAT", [&](Byte, Long, Short) {
            std::vector<std::string> ids;
            for (Long n : {11, 12, 13}) ids.push_back(host::gidToText(Gid{2033, 1, n, 1}, 60));
            host::erp::Q_KolejkaKolejekZaznaczonych().ustaw(Long(host::THREAD()), ids);
            host::GLOBALRESPONSE() = 1;
        });
        otworzWersje(*v, id, [&](host::test::UiScript& s) {
            s.press("?VatZDTab").press("?btnWZDDodajPlatnosc").check([&](Window&) {
                EXPECT_EQ(ile(pozycje), 1);
                EXPECT_EQ(ile("SELECT PED_Lp FROM HYK.PodElemDok WHERE PED_PONNumer = " + std::to_string(zd)), 3);
            });
            s.press("?Cli_Zapisz");
        });
        EXPECT_EQ(lp, 3);
        EXPECT_EQ(ile(pozycje), 0);
    }
}

// Moved by the calling list from one declaration to the next, the pre-posting list shows the
// pre-postings of the declaration now loaded, not those of the first. VAT-7K (9) alike.
TEST_F(Vat7K10, PrePostingsFollowTheDeclarationTheListMovesTo) {
    for (const vat7::FormVersion* v : {&v10, &vat7k::v9}) {
        SCOPED_TRACE(v->id.exportName);
        const std::string procedura(v->id.procedureName);
        const Long pierwsza = zapisanaWersji(*v, 2015, 1);
        const Long druga = zapisanaWersji(*v, 2015, 2);
        for (Long id : {pierwsza, druga})
            host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = " + std::to_string(id));
        predekret(pierwsza, 1, "401", "201", "10.00", 0, 7696);
        predekret(druga, 1, "402", "202", "20.00", 0, 7696);
        predekret(druga, 2, "403", "203", "30.00", 0, 7696);
        czytaj(druga, 7696);
        const std::string pozycjaDrugiej = host::db::POSITION<PodNag>();
        czytaj(pierwsza, 7696);
        const std::string pozycjaPierwszej = host::db::POSITION<PodNag>();
        auto konta = [](Window& w) {
            std::vector<std::string> k;
            for (const auto& r : host::test::shownRows(w, "?List", 1)) k.push_back(r.substr(0, r.find('|')));
            return k;
        };
        using K = std::vector<std::string>;
        host::test::ListaNaWatku lista(vat7::zd::Komunikat, vat7::zd::Zamknieto);
        lista.uruchom(procedura, 2, pozycjaPierwszej, 0, [&procedura] {
            Short r = 0, m = 0;
            EXPECT_EQ(host::bind<Short(Short&, Short&)>(procedura)(r, m), 0);
        });
        host::test::UiScript s;
        s.in(procedura)
            .press("?KsiegowoscTab")
            .check([&](Window& w) { EXPECT_EQ(konta(w), (K{"401"})); })
            .press("?Cli_GetNext")
            .check(lista.czekaj(1))
            .check([&](Window& w) {
                EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, druga);
                EXPECT_EQ(konta(w), (K{"402", "403"}));
            })
            .close();
        s.closeWhenDone(false);
        lista.obsluguj([&](const host::VTGTBufferType& listy, host::VTGTBufferType& forma) {
            if (listy.code != vat7::komunikat::Nastepny) return false;
            forma.code = vat7::komunikat::PokazWiersz;
            forma.position = pozycjaDrugiej;
            return true;
        });
    }
}

// The pictures of the window's spins: the period, the number, the ratio, and the amount boxes in
// the widths of their columns.
TEST(Vat7K10Window, PicturesOfTheSpins) {
    std::map<std::string, std::string> obrazy;
    for (const auto& c : vat7::controlsOf(*v10.window)) obrazy[c.label] = c.picture;
    const std::map<std::string, std::vector<std::string>> oczekiwane{
        {"@n04", {"?PON:Rok", "?VAT7:Tekst_109"}},
        {"@n01", {"?PON:Miesiac"}},
        {"@n5", {"?PON:Numer"}},
        {"@n02", {"?VAT7:Tekst_4"}},
        {"@n-21", {"?VAT7:Liczba_58",  "?VAT7:Liczba_59",  "?VAT7:Liczba_125", "?VAT7:Liczba_126", "?VAT7:Liczba_192",
                   "?VAT7:Liczba_193", "?VAT7:Liczba_80",  "?VAT7:Liczba_81",  "?VAT7:Liczba_82",  "?VAT7:Liczba_127",
                   "?VAT7:Liczba_149", "?VAT7:Liczba_148", "?VAT7:Liczba_128", "?VAT7:Liczba_61",  "?VAT7:Liczba_63",
                   "?VAT7:Liczba_64",  "?VAT7:Liczba_65",  "?VAT7:Liczba_66",  "?VAT7:Liczba_111", "?VAT7:Liczba_112",
                   "?VAT7:Liczba_138", "?VAT7:Liczba_139", "?VAT7:Liczba_123", "?VAT7:Liczba_146", "?VAT7:Liczba_70",
                   "?VAT7:Liczba_47",  "?VAT7:Liczba_48",  "?VAT7:Liczba_51",  "?VAT7:Liczba_52",  "?VAT7:Liczba_132",
                   "?VAT7:Liczba_150", "?VAT7:Liczba_133", "?VAT7:Liczba_83",  "?VAT7:Liczba_73",  "?VAT7:Liczba_94",
                   "?VAT7:Liczba_97",  "?VAT7:Liczba_99",  "?VAT7:Liczba_196", "?VatZZ:WnioskowanaKwotaZw",
                   "?VatZT:KwotaZwrotu25dni"}},
        {"@n-16", {"?VAT7:Liczba_144", "?VAT7:Liczba_191", "?VAT7:Liczba_145", "?VAT7:Liczba_98", "?VAT7:Liczba_147",
                   "?VAT7:Liczba_140"}},
        {"@n-15", {"?VAT7:Liczba_116", "?VAT7:Liczba_122", "?VAT7:Liczba_129", "?VAT7:Liczba_29", "?VAT7:Liczba_93",
                   "?VAT7:Liczba_118", "?VAT7:Liczba_96"}},
    };
    for (const auto& [obraz, kontrolki] : oczekiwane)
        for (const auto& c : kontrolki) EXPECT_EQ(obrazy[c].substr(0, obraz.size()), obraz) << c;
}

// A quarter without sales after one that carried 500 forward: box 41 takes the 500, which runs
// through the input tax total (box 49) into the surplus (box 54) and on into the amount carried
// (box 59) less a refund; a stored declaration keeps its boxes until it is recomputed.
TEST_F(Vat7K10, QuarterWithoutSalesCarriesThePredecessorsExcess) {
    const Long poprzednia = kwartal();
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = 1, PON_Rok = 2015, PON_Miesiac = 4 WHERE PON_GIDNumer = " +
                      std::to_string(poprzednia));
    host::db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = 500 WHERE POE_GIDLp = 99 AND POE_GIDNumer = " +
                      std::to_string(poprzednia));
    linie = {{119, 0, 0, "0", "0"}};
    oblicz = obliczZLinii(linie);
    for (const char* zwrot : {"0", "200"}) {
        SCOPED_TRACE(zwrot);
        rok = 2016;
        miesiac = 1;
        f = std::make_unique<vat7::FormData>(v10, rok, miesiac);
        nowa();
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        f->Liczba[98] = Decimal::of(zwrot);
        f->Liczba[147] = Decimal::of(zwrot);
        ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
        EXPECT_EQ(f->Liczba[29], Decimal(500));
        EXPECT_EQ(f->Liczba[70], Decimal{});
        EXPECT_EQ(f->Liczba[73], Decimal(500));
        EXPECT_EQ(f->Liczba[97], Decimal(500) + f->Liczba[96]);
        EXPECT_EQ(f->Liczba[99], f->Liczba[97] - Decimal::of(zwrot));
    }
    EXPECT_EQ(ile("SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDLp = 99 AND POE_GIDNumer = " + std::to_string(poprzednia)),
              500);
}

}  // namespace

namespace vat7::test {

// The window "Deklaracja VAT-7K (10)": 372 controls in this order, then the two arrows of the
// attachments registered with 0 (they are created after the registry).
RejestrOkna rejestrVat7K10() {
    RejestrOkna r{.rekord = &vat7k::v10, .rok = 2016, .okres = 3, .pierwszy = 1, .ile = 372};
    r.kontrolki = {
        "?TOOLBAR1", "?PrintButton", "?PrintPopupCheck", "?MailButton", "?MailPopupCheck", "?GraphButton",
        "?GraphPopupCheck", "?SqlButton", "?Cli_GetPrev", "?Cli_GetNext", "?DekretWynikowy", "?HelpButton",
        "?VatButton", "?PobierzUPO", "?Pinezka", "?CurrentTab", "?OgolneTab", "?RokPrompt", "?PON:Rok",
        "?MiesiacPrompt", "?PON:Miesiac", "?NumerPrompt", "?PON:Numer", "?Prompt100", "?sStatus", "?WskaznikGroup",
        "?PON:Szacunkowy", "?PON:Szacunkowy:Radio1", "?PON:Szacunkowy:Radio2", "?nStrukturaSprzedazy",
        "?PON:StrukturaSprzedazy", "?PON:NrProtokolu:Prompt", "?PON:NrProtokolu", "?USButton", "?sUrzad",
        "?String32", "?VAT7:Tekst_155", "?WprowadzilPrompt", "?sWprowadzil", "?ZmodyfikowalPrompt", "?sZmodyfikowal",
        "?ZatwierdzilPrompt", "?sZatwierdzil", "?StatusDeklaracjiUPOPrompt", "?sStatusUPO", "?NumerRefUPOPrompt",
        "?RefId", "?DataWyslaniaUPOPrompt", "?dataWyslaniaUPO", "?DataOdebraniaUPOPrompt", "?dataOdebraniaUPO",
        "?Tab1", "?Prompt1", "?VAT7:Tekst_1", "?String3", "?String5", "?Prompt2", "?Prompt98", "?VAT7:Tekst_4",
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
        "?Prompt64:6b", "?Prompt258:6b", "?Prompt92:7", "?Prompt160", "?Prompt160:2", "?Prompt161",
        "?VAT7:Liczba_122", "?Prompt158:2a", "?Prompt158:2b", "?Prompt92:17", "?VAT7:Liczba_129", "?Prompt159",
        "?Prompt92:25", "?Prompt92:26", "?VAT7:Liczba_146", "?VAT7:Liczba_70", "?Prompt70:2", "?Prompt6", "?Prompt7",
        "?Prompt92:21", "?VAT7:Liczba_29", "?Tab2", "?Prompt58a", "?Prompt58b", "?Prompt54:3a", "?Prompt54:3b",
        "?Prompt30:6", "?VAT7:Liczba_47", "?Prompt30:2", "?VAT7:Liczba_48", "?Prompt56:3", "?VAT7:Liczba_51",
        "?Prompt30:4", "?VAT7:Liczba_52", "?Prompt30:8", "?Prompt107", "?Prompt108", "?Prompt59", "?VAT7:Liczba_132",
        "?Prompt124", "?Prompt125", "?VAT7:Liczba_150", "?Prompt109", "?Prompt60", "?VAT7:Liczba_133", "?Prompt219",
        "?Prompt219a", "?VAT7:Liczba_83", "?Prompt110", "?Prompt61", "?VAT7:Liczba_73", "?Prompt70a", "?Prompt70b",
        "?Prompt72a", "?Prompt72b", "?Prompt81", "?VAT7:Liczba_93", "?Prompt201", "?Prompt202", "?VAT7:Liczba_118",
        "?Prompt73", "?Prompt82", "?VAT7:Liczba_94", "?Prompt83", "?PROMPT5", "?Prompt84", "?VAT7:Liczba_96",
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
        "?PromptZDKorektaRejestr", "?RejestrWierz", "?PromptZDKorektaTypDok", "?ListZDTypKor",
        "?btnWZDGenerujKorVat", "?dZDNaDzien", "?bWZDSuma", "?btnWZDNaDzien", "?btnPrzelczVATZD",
        "?btnWZDPodgladDok", "?btnWZDDodajPlatnosc", "?btnWZDPodgladPlat", "?btnWZDDelete", "?PromptPodsumowanie",
        "?bqWierzyciel", "?bqWierzycielSumy", "?BrowseQueueEIPRegion", "?InsertEIP", "?ChangeEIP", "?DeleteEIP",
        "?CurrentTabZD", "?WierzycielTab", "?VatZDTabPrompt1a", "?VatZDTabPrompt1b", "?DluznikTab",
        "?VatZDTabPrompt2a", "?VatZDTabPrompt2b", "?PromptZDStatus", "?sZDStatus", "?TabZalaczniki",
        "?ImageBrowseQueue", "?SplitImage", "?ControlImage", "?ImportImage", "?ExportImage", "?RunImage",
        "?InsertImage", "?CheckImage", "?ChangeImage", "?DeleteImage", "?RegionImage", "?Cli_Zapisz", "?Cli_Anuluj",
        "?PrzeliczButton", "?ReadOnlyMode", "?Przeslona:1", "?Przeslona:2", "?Przeslona:3"
    };
    r.miejsca = {{"?TOOLBAR1", 1}, {"?Przeslona:3", 372}, {"?CurrentTab", 16}, {"?Pinezka", 15}};
    r.strzalki = Strzalki::Zero;
    r.tytul = "Deklaracja VAT-7K (10)";
    r.sprawdz = [](host::ui::Window& w) {
        EXPECT_EQ(w.text("?VAT7:Liczba_121"), "65. Wniosek o zwrot podatku");
        EXPECT_EQ(w.text("?VAT7:Liczba_134"), "66. Wniosek o przyspieszenie terminu zwrotu podatku");
        EXPECT_EQ(w.text("?VAT7:Liczba_195"), "67. Zawiadomienie VAT-ZD");
        EXPECT_EQ(w.text("?Group196"), "68. Liczba załączników VAT-ZD");
        // The VAT-ZD sides headed with their own party's data.
        EXPECT_EQ(w.text("?VatZDTabPrompt1a"), "B. DANE IDENTYFIKACYJNE WIERZYCIELA ORAZ INFORMACJE DOTYCZĄCE KWOT KOREKT PODSTAWY ");
        EXPECT_EQ(w.text("?VatZDTabPrompt1b"), "OPODATKOWANIA ORAZ PODATKU NALEŻNEGO");
        EXPECT_EQ(w.text("?VatZDTabPrompt2a"), "B. DANE IDENTYFIKACYJNE DŁUŻNIKA ORAZ INFORMACJE DOTYCZĄCE KWOT KOREKT PODSTAWY ");
        EXPECT_EQ(w.text("?VatZDTabPrompt2b"), "OPODATKOWANIA ORAZ PODATKU NALICZONEGO");
        EXPECT_EQ(w.parent("?Option194:Radio1"), w.id("?VAT7:Liczba_194"));
        EXPECT_EQ(w.parent("?VAT7:Liczba_194"), w.id("?Tab2"));
        const auto* powody = w.find(w.id("?VatZZ:sPowodZwrotu"));
        ASSERT_NE(powody, nullptr);
        ASSERT_EQ(powody->from.size(), 4u);
        EXPECT_NE(powody->from[3].find("jeżeli wniosek 'o zwrot składany"), std::string::npos);
        // A view leaves the status list closed.
        EXPECT_FALSE(w.enabled("?sStatus"));
    };
    return r;
}

}  // namespace vat7::test
