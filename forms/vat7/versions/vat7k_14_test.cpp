// VAT-7K (14) through the family engine: its record and directory entry, and where the quarterly
// form differs from the monthly one (header, labels, predecessor, numbering, rounding by quarter,
// quarterly flags to the services, quarter-end dates, VAT-ZD status text).
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/engine/vat7_fixture.h"
#include "engine/vatlist/Dispatcher.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"
#include "host/svc/diagnostics.h"

namespace {

using host::db::buf;
using vat7::Step;

class Vat7K14 : public vat7::test::Vat7Test {
protected:
    void SetUp() override {
        wersja = &vat7k::v14;
        Vat7Test::SetUp();
    }
    // A stored header of another declaration with its carried amount (item 99).
    static Long deklaracja(Short typ, Short typPodatku, Short r, Short m, Byte status, const char* kwota99) {
        const Long id = Long(host::valueInt(host::db::scalar("SELECT ifnull(max(PON_GIDNumer), 0) + 1 FROM HYK.PodNag")));
        host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                             "PON_Miesiac, PON_Status, PON_Numer, PON_Wersja) VALUES (?, 1, ?, ?, ?, ?, ?, 1, 14)",
                             {std::int64_t{typ}, std::int64_t{id}, std::int64_t{typPodatku}, std::int64_t{r},
                              std::int64_t{m}, std::int64_t{status}});
        host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_KwotaL, "
                             "POE_KwotaM) VALUES (?, 1, ?, 99, ?, 1)",
                             {std::int64_t{typ}, std::int64_t{id}, Decimal::of(kwota99)});
        return id;
    }
};

TEST(Vat7K14Record, IdentityRegistryAndDirectory) {
    const vat7::FormVersion* v = vat7::findVersion(7696, 14);
    ASSERT_EQ(v, &vat7k::v14);
    EXPECT_EQ(v->id.exportName, "VAT_7K_14");
    EXPECT_EQ(v->id.title, "Deklaracja VAT-7K (14)");
    EXPECT_EQ(v->id.procedureId, 30825);
    EXPECT_EQ(v->id.taxKind, 15);
    EXPECT_EQ(v->id.shownVersion, 14);
    EXPECT_EQ(v->id.ruleLevel, 17);
    EXPECT_EQ(v->id.transactions, (std::array<std::string_view, 3>{"VAT_7K_12_1", "VAT_7K_12_2", "VAT_7K_12_3"}));
    EXPECT_EQ(v->id.listPayments, 301);
    EXPECT_EQ(v->id.listPrePostings, 302);
    EXPECT_EQ(v->id.listZdPositions, 303);
    EXPECT_EQ(v->id.listZdSums, 304);
    EXPECT_EQ(v->generation, vat7::v20.generation);
    EXPECT_EQ(v->period, vat7::PeriodKind::Quarterly);
    EXPECT_TRUE(vat7::engineSupports(*v));
    const auto e = host::findFormVersion(7696, 14);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->procedura, "VAT_7K_14");
    EXPECT_EQ(e->okres, host::FormPeriod::Quarterly);
    EXPECT_EQ(e->generacja, "G20");
    // The declaration list's dispatcher finds the procedure through the directory.
    const auto p = vatlist::WybierzProcedureOkresowa(7696, 14, vatlist::Lista::Nowsza);
    EXPECT_EQ(p.rodzaj, vatlist::WyborFormularza::Rodzaj::Formularz);
    EXPECT_EQ(p.procedura, "VAT_7K_14");
    EXPECT_TRUE(p.zKatalogu);
    // A quarterly record with the monthly predecessor rule is refused by the engine check.
    vat7::FormVersion zly = vat7k::v14;
    zly.policies.predecessor = vat7::PredecessorRule::Monthly;
    EXPECT_FALSE(vat7::engineSupports(zly));
}

// The header of a save, the quarter in item 4, the six labels of the quarterly form and the rest
// of the G20 catalogue as it stands.
TEST_F(Vat7K14, HeaderAndLabelsOfASave) {
    rok = 2021;
    miesiac = 2;
    nowa();
    f->Liczba[6] = Decimal(1);
    const Long id = zapisz();
    const std::string w = " FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id);
    EXPECT_EQ(ile("SELECT PON_GIDTyp" + w), 7696);
    EXPECT_EQ(ile("SELECT PON_TypPodatku" + w), 15);
    EXPECT_EQ(ile("SELECT PON_Wersja" + w), 14);
    EXPECT_EQ(ile("SELECT PON_Miesiac" + w), 2);
    auto nazwa = [&](int item) {
        return tekst("SELECT POE_Nazwa FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id) +
                     " AND POE_GIDLp = " + std::to_string(item));
    };
    EXPECT_EQ(nazwa(111), "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 3%, Netto");
    EXPECT_EQ(nazwa(112), "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 3%, Podatek");
    EXPECT_EQ(nazwa(116),
              "Kwota podatku należnego od towaów i usług objętych spisem z natury, o którym mowa w art. 15 ust.5 ustawy");
    EXPECT_EQ(nazwa(130), "Nabycie paliw silnikowych");
    EXPECT_EQ(nazwa(150), "Kwota do zwrotu w terminie 25 dni");
    EXPECT_EQ(nazwa(231), "<TSWyslania>");
    EXPECT_EQ(nazwa(122), "Zwrot odliczonej lub zwróconej kwoty na zakup kas rejestrujących");
    EXPECT_EQ(nazwa(4), "Miesiąc");
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id)), 114);

    auto g = otworz(id);
    EXPECT_EQ(g->Tekst[4], "2");
    EXPECT_EQ(g->Tekst[109], "2021");
}

// The quarter's previous declaration: a VAT-7K or VAT-7D of the quarter before, or the VAT-7 of
// its last month; never a VAT-7 of an earlier month.
TEST_F(Vat7K14, PredecessorCarriesItem99) {
    struct Przypadek {
        const char* opis;
        Short typ, typPodatku, rok, miesiac;
        Byte status;
        const char* pole29;
        bool zablokowane;
    };
    const Przypadek przypadki[] = {
        {"VAT-7K IV/2020", 7696, 15, 2020, 4, 1, "1500", true},
        {"VAT-7D IV/2020", 7712, 16, 2020, 4, 2, "1500", true},
        {"VAT-7 12/2020", 2768, 1, 2020, 12, 0, "1500", true},
        {"VAT-7 11/2020", 2768, 1, 2020, 11, 1, "0", false},
        {"VAT-7K III/2020", 7696, 15, 2020, 3, 1, "0", false},
        {"VAT-7K IV/2020 anulowana", 7696, 15, 2020, 4, 3, "0", false},
    };
    for (auto& c : przypadki) {
        host::db::execRaw("DELETE FROM HYK.PodElem WHERE POE_GIDNumer >= 60000");
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDNumer >= 60000");
        host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                             "PON_Miesiac, PON_Status, PON_Numer, PON_Wersja) VALUES (?, 1, 60001, ?, ?, ?, ?, 1, 14)",
                             {std::int64_t{c.typ}, std::int64_t{c.typPodatku}, std::int64_t{c.rok},
                              std::int64_t{c.miesiac}, std::int64_t{c.status}});
        host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_KwotaL, "
                             "POE_KwotaM) VALUES (?, 1, 60001, 99, 1500, 1)",
                             {std::int64_t{c.typ}});
        rok = 2021;
        miesiac = 1;
        nowa();
        ASSERT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Step::GoOn) << c.opis;
        EXPECT_EQ(f->Liczba[29], Decimal::of(c.pole29)) << c.opis;
        EXPECT_EQ(f->Pole29Zablokowane, c.zablokowane) << c.opis;
        // The header of the form is back after the look-up.
        EXPECT_EQ(buf<PodNag>().GIDTyp, 7696) << c.opis;
        EXPECT_EQ(buf<PodNag>().Miesiac, 1) << c.opis;
    }
}

// Numbering by tax kind 15 and quarter; an ORD-ZU child of a quarter shares the sequence of the
// kind-19 rows with that number in PON_Miesiac (the February justifications of monthly forms).
TEST_F(Vat7K14, NumberingByKindAndQuarter) {
    deklaracja(7696, 15, 2021, 2, 1, "0");
    deklaracja(7696, 15, 2021, 2, 3, "0");
    deklaracja(7696, 15, 2021, 3, 1, "0");
    deklaracja(2768, 1, 2021, 2, 1, "0");
    deklaracja(7712, 16, 2021, 2, 1, "0");
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Numer = PON_GIDNumer WHERE PON_GIDNumer > 0 AND PON_TypPodatku <> 15");
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Numer = 4 WHERE PON_TypPodatku = 15 AND PON_Rok = 2021 AND "
                      "PON_Miesiac = 2 AND PON_Status = 3");
    host::db::execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                      "PON_Miesiac, PON_Numer) VALUES (2769, 1, 50000, 19, 2021, 2, 6), (2769, 1, 50001, 19, 2021, 3, 9)");
    rok = 2021;
    miesiac = 2;
    nowa();
    ASSERT_EQ(f->NastepnyNumer(), Step::GoOn);
    EXPECT_EQ(buf<PodNag>().Numer, 5);
    f->Liczba[137] = Decimal(1);
    const Long id = zapisz();
    EXPECT_EQ(ile("SELECT PON_Numer FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 5);
    EXPECT_EQ(ile("SELECT PON_Numer FROM HYK.PodNag WHERE PON_GIDTyp = 2769 AND PON_Glowna = " + std::to_string(id)), 7);
    EXPECT_EQ(ile("SELECT PON_Miesiac FROM HYK.PodNag WHERE PON_GIDTyp = 2769 AND PON_Glowna = " + std::to_string(id)), 2);
}

// The quarterly differences of the computation: the rule level, the quarter and the quarterly flag
// to the services, and the whole-unit mode from 2006 (the December test never matches a quarter).
TEST_F(Vat7K14, ComputationByQuarter) {
    std::vector<std::tuple<Short, Byte, Byte, Byte>> obliczenia;
    std::vector<std::tuple<Short, Short, Byte>> wskazniki;
    std::vector<std::tuple<Long, Byte, Byte>> afw;
    host::ExportOverride<ObliczVat7Sig> oblicz("OBLICZVAT7", [&](Short r, Byte m, VatQueue& q, Byte c, Byte p) -> Short {
        obliczenia.emplace_back(r, m, c, p);
        q.free();
        q.buf = VatQueueRow{};
        q.buf.ID = 0;
        q.buf.FLAGAVAT = 1;
        q.buf.STAWKA = Decimal(23);
        q.buf.NETTO = Decimal::of("1234.60");
        q.add();
        return 0;
    });
    host::ExportOverride<StrukturaSprzedazySig> struktura("STRUKTURASPRZEDAZY", [](Short, Byte) { return 100.0; });
    host::ExportOverride<Vat7WskaznikStrSprzedazySig> wskaznik(
        "VAT7_WSKAZNIKSTRSPRZEDAZY", [&](Short r, Short m, Byte k, Byte& w) -> Short {
            wskazniki.emplace_back(r, m, k);
            w = 1;
            return 0;
        });
    host::ExportOverride<Vat7GenerujAfwSig> generuj("VAT7_GENERUJAFW",
                                                    [&](Long r, Byte m, Byte k, WartosciDoAfwQueue&, Long&) -> Short {
                                                        afw.emplace_back(r, m, k);
                                                        return 0;
                                                    });
    struct Przypadek {
        Short rok, kwartal;
        const char* pole65;
    };
    for (auto c : {Przypadek{2005, 4, "1234"}, Przypadek{2006, 1, "1235"}, Przypadek{2021, 2, "1235"}}) {
        rok = c.rok;
        miesiac = c.kwartal;
        nowa();
        obliczenia.clear();
        wskazniki.clear();
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        EXPECT_EQ(f->Liczba[65], Decimal::of(c.pole65)) << c.rok << "/" << c.kwartal;
        ASSERT_EQ(obliczenia.size(), 1u);
        EXPECT_EQ(obliczenia[0], std::make_tuple(c.rok, Byte(c.kwartal), Byte(0), Byte(17)));
        ASSERT_FALSE(wskazniki.empty());
        EXPECT_EQ(wskazniki.back(), std::make_tuple(c.rok, c.kwartal, Byte(1)));
    }
    ASSERT_EQ(f->GenerujAFW(), Step::GoOn);
    ASSERT_EQ(afw.size(), 1u);
    EXPECT_EQ(afw[0], std::make_tuple(Long(2021), Byte(2), Byte(1)));
}

// Default VAT-ZD correction dates: the last day of the quarter (31 December for the fourth).
TEST_F(Vat7K14, QuarterEndCorrectionDates) {
    struct Przypadek {
        Short kwartal;
        Long dzien;
    };
    for (auto c : {Przypadek{1, host::dayNumber(2020, 3, 31)}, Przypadek{3, host::dayNumber(2020, 9, 30)},
                   Przypadek{4, host::dayNumber(2020, 12, 31)}}) {
        rok = 2020;
        miesiac = c.kwartal;
        f->StronaW = {};
        f->StronaD = {};
        f->StronaD.dDataKorekty = host::dayNumber(2020, 5, 5);
        ASSERT_EQ(f->UstawDatyOkresu(), Step::GoOn);
        EXPECT_EQ(f->StronaW.dDataKorekty, c.dzien) << c.kwartal;
        EXPECT_EQ(f->StronaD.dDataKorekty, host::dayNumber(2020, 5, 5)) << c.kwartal;
    }
}

// A failed annex numbering: message 1010 "PodNag - Modyfikacja załączników" on every form (the
// quarterly text passes the translator), a diagnostic line from the monthly forms and from
// VAT-7K (6), not from VAT-7K (14) nor VAT-7D (3).
TEST_F(Vat7K14, AnnexNumberingFailure) {
    struct Przypadek {
        const vat7::FormVersion* v;
        bool slad;
    };
    for (auto c : {Przypadek{&vat7k::v14, false}, Przypadek{&vat7::v20, true}, Przypadek{&vat7::v18, true},
                   Przypadek{&vat7k::v6, true}, Przypadek{&vat7::kVat7D_3, false}}) {
        f = std::make_unique<vat7::FormData>(*c.v, rok, miesiac);
        host::svc::clearDiagnosticTrace();
        host::svc::clearShownMessages();
        auto& p = host::db::buf<PodNag>();
        p.GIDTyp = 2770, p.GIDFirma = 1, p.GIDNumer = 0, p.GIDLp = 0, p.Numer = 0, p.Glowna = 9011;
        host::db::execRaw("ALTER TABLE HYK.PodNag RENAME COLUMN PON_Numer TO PON_NumerX");
        (void)f->AutoNumZalacznik();
        host::db::execRaw("ALTER TABLE HYK.PodNag RENAME COLUMN PON_NumerX TO PON_Numer");
        std::vector<std::string> slad;
        for (auto& l : host::svc::diagnosticTrace())
            if (l.find("AutoNumZalacznik") != std::string::npos) slad.push_back(l);
        // The host's debug log gets the line as the form writes it, blanks and all.
        EXPECT_EQ(slad, c.slad ? std::vector<std::string>{"    2 AutoNumZalacznik PON:GID= " + host::GID2NORM(Gid{2770, 1, 0, 0}) +
                                                              "  PON:Numer= 0  PON:Glowna= 9011"}
                               : std::vector<std::string>{})
            << c.v->id.exportName;
        ASSERT_EQ(host::svc::shownMessages().size(), 1u) << c.v->id.exportName;
        EXPECT_EQ(host::svc::shownMessages()[0].number, 1010);
        EXPECT_EQ(host::svc::shownMessages()[0].texts[0], "PodNag - Modyfikacja załączników");
    }
}

// The VAT-ZD status text of an accepted quarterly declaration (up to 20 characters).
TEST_F(Vat7K14, VatZdStatusFollowsAnAcceptedDeclaration) {
    f->sStatus = vat7::StatusZatwierdzona;
    ASSERT_EQ(f->UzgodnijStatusVatZD(), Step::GoOn);
    EXPECT_EQ(f->VATZD.STATUS, 1);
    EXPECT_EQ(f->sZDStatus, vat7::StatusZaakceptowana);
    EXPECT_EQ(vat7k::v14.kindData.zdStatusWidth, 20);
    EXPECT_EQ(vat7::v20.kindData.zdStatusWidth, 15);
}

// The host program's demo: the quarter the latest complete month completes, computed and saved
// once (the seed's cancelled VAT-7K of that quarter stays as it is), recomputed by a second run.
TEST_F(Vat7K14, DemoSavesTheQuarterOnceAndRecomputesAfterwards) {
    using DemoSig = Short(Short, Short, std::string&);
    std::string pierwszy, drugi;
    ASSERT_EQ(host::bind<DemoSig>("VAT7K_14_DEMO")(2026, 10, pierwszy), 0);
    ASSERT_EQ(host::bind<DemoSig>("VAT7K_14_DEMO")(2026, 11, drugi), 0);
    EXPECT_NE(pierwszy.find("Deklaracja VAT-7K (14) for 2026.III (new), number 2"), std::string::npos) << pierwszy;
    EXPECT_NE(drugi.find("2026.III (recomputed), number 2"), std::string::npos) << drugi;
    EXPECT_NE(drugi.find("stored: 114 items"), std::string::npos) << drugi;
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Rok = 2026 AND PON_Miesiac = 3"), 2);
    EXPECT_EQ(ile("SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 9006"), 3);
    std::string styczen;
    ASSERT_EQ(host::bind<DemoSig>("VAT7K_14_DEMO")(2026, 1, styczen), 0);
    EXPECT_NE(styczen.find("for 2025.IV (new), number 1"), std::string::npos) << styczen;
}

}  // namespace
