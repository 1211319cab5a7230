#include "forms/payroll/ImportujDeklDTS.h"

#include <gtest/gtest.h>

#include "forms/payroll/DeklDodajPlatnosc.h"
#include "forms/payroll/payroll_fixture.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/svc/history.h"
#include "host/svc/services.h"
#include "host/test/harness.h"

namespace {

using payroll::test::deklaracja;
using payroll::test::platnosci;

class ImportujDeklDTSTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::reloadConfiguration();
        host::svc::clearReviewedLogs();
    }

    // Stages a declaration with its values (position, amount); returns its DDN_Id.
    static Long staged(Short typ, Long okres, Long identyfikator, Byte wersja,
                       std::initializer_list<std::pair<Long, const char*>> wartosci, Long dkNid = 0) {
        host::db::CLEAR<DtsDeklaracjeNag>();
        auto& n = host::db::buf<DtsDeklaracjeNag>();
        n.TypDeklar = typ;
        n.Okres = okres;
        n.Identyfikator = identyfikator;
        n.Wersja = wersja;
        n.DkNid = dkNid;
        n.ProgramId = 2;
        EXPECT_EQ(host::db::ADD<DtsDeklaracjeNag>(), 0);
        const Long id = n.Id;
        for (auto& [poz, kwota] : wartosci) {
            host::db::CLEAR<DtsDeklaracjeElem>();
            auto& e = host::db::buf<DtsDeklaracjeElem>();
            e.DDNID = id;
            e.Pozycja = poz;
            e.Kwota = Decimal::of(kwota);
            e.Ilosc = Decimal{1};
            e.Nazwa = "Pozycja " + std::to_string(poz);
            host::db::ADD<DtsDeklaracjeElem>();
        }
        return id;
    }
    static void importuj(std::initializer_list<Long> ids) {
        host::Queue<host::erp::Identyfikator> q;
        for (Long id : ids) q.add(host::erp::Identyfikator{std::to_string(id)});
        host::bind<ImportujDeklDTSSig>("ImportujDeklDTS")(q);
    }
    static Long count(const std::string& sql) {
        Long v = 0;
        host::db::runSqlParams(sql, {}, [&](const std::vector<host::Value>& r) { v = Long(host::valueInt(r[0])); });
        return v;
    }
    static Long vt(Long id) {
        return count("SELECT DDN_VT FROM HYK.DtsDeklaracjeNag WHERE DDN_Id = " + std::to_string(id));
    }
    static std::vector<PodNag> naglowki() {
        std::vector<PodNag> out;
        host::db::ViewBrowser<PodNag> v;
        v.Init();
        v.SetFilter("PON_GIDTyp IN (6272, 6400, 6402)");
        v.Open();
        while (v.Next() == 0) out.push_back(host::db::buf<PodNag>());
        v.Close();
        return out;
    }
    static const host::svc::ReviewedLog& log() { return host::svc::reviewedLogs().back(); }
    static std::vector<std::string> linie(Short kind) { return host::svc::linesOfKind(log().root, kind); }
};

TEST_F(ImportujDeklDTSTest, EmptyQueueOpensAndClosesTheLog) {
    importuj({});
    ASSERT_EQ(host::svc::reviewedLogs().size(), 1u);
    EXPECT_EQ(log().title, "Import danych deklaracji");
    EXPECT_TRUE(linie(host::LogInformacja).empty());
    EXPECT_TRUE(linie(host::LogOstrzezenie).empty());
    EXPECT_TRUE(linie(host::LogBlad).empty());
    EXPECT_FALSE(host::OGE().HasAttachedLog());
    EXPECT_EQ(host::OGE().GetCaptureMode(), 0);
}

TEST_F(ImportujDeklDTSTest, HeadersValuesMarksPaymentsAndHistory) {
    const Long dra = staged(120, 202012, 1122020, 3, {{16, "500.00"}, {3, "10.00"}, {15, "100.00"}}, 77);
    const Long ppk = staged(500, 202012, 2122020, 1, {{5, "300.00"}}, 78);
    const Long dra5 = staged(120, 202011, 1112020, 5, {{16, "5.00"}}, 79);
    importuj({dra, ppk, dra5});
    auto n = naglowki();
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[0].GIDTyp, 6400);
    EXPECT_EQ(n[0].TypPodatku, 120);
    EXPECT_EQ(n[0].Wersja, 0);  // staged version 3
    EXPECT_EQ(n[0].Rok, 2020);
    EXPECT_EQ(n[0].Miesiac, 12);
    EXPECT_EQ(n[0].Identyfikator, 1122020);
    EXPECT_EQ(n[0].LumenoID, 77);
    EXPECT_EQ(n[0].Numer, 1);
    EXPECT_EQ(n[0].Zrodlo, 0);
    EXPECT_EQ(n[0].OpeWprNumer, host::Grupa_konfiguracji().OperatorNumer);
    EXPECT_NE(n[0].TStamp, 0);
    EXPECT_EQ(n[1].Wersja, 5);  // headers in key order: the second DRA, then the PPK
    EXPECT_EQ(n[2].GIDTyp, 6402);
    EXPECT_EQ(n[2].Wersja, 1);
    EXPECT_EQ(n[2].LumenoID, 78);
    for (Long id : {dra, ppk, dra5}) EXPECT_EQ(vt(id), 1);

    // Values numbered 1, 2, 3 in staged order, whatever their positions.
    std::vector<std::pair<Short, Long>> lp;
    host::db::runSqlParams("SELECT POE_GIDLp, POE_Pozycja FROM HYK.PodElem WHERE POE_GIDNumer = ? ORDER BY POE_GIDLp",
                           {std::int64_t{n[0].GIDNumer}}, [&](const std::vector<host::Value>& r) {
                               lp.emplace_back(Short(host::valueInt(r[0])), Long(host::valueInt(r[1])));
                           });
    EXPECT_EQ(lp, (std::vector<std::pair<Short, Long>>{{1, 16}, {2, 3}, {3, 15}}));

    auto p = platnosci(Gid{6400, 1, n[0].GIDNumer, 0});
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].GIDLp, 5);
    EXPECT_EQ(p[0].Kwota, Decimal::of("400.00"));
    EXPECT_EQ(linie(host::LogInformacja),
              (std::vector<std::string>{"Deklaracja o identyfikatorze 1122020 została zaimportowana.",
                                        "Deklaracja o identyfikatorze 2122020 została zaimportowana.",
                                        "Deklaracja o identyfikatorze 1112020 została zaimportowana."}));
    auto h = host::HISTORIAZAPISOW(Gid{6400, 1, n[0].GIDNumer, 0});
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].Kod, 11);
    EXPECT_EQ(payroll::opisDeklaracjiDts(500, 202012), "PPK 2020/12");
    EXPECT_EQ(payroll::opisDeklaracjiDts(7, 202001), "<Nieznany typ> 2020/01");
}

TEST_F(ImportujDeklDTSTest, OnePitOfAKindPerMonth) {
    deklaracja(6272, 3, 2020, 1, 0, {{3, "1.00"}});
    const Long a = staged(3, 202001, 0, 0, {{3, "10.00"}});
    const Long b = staged(3, 202002, 0, 0, {{3, "20.00"}});
    const Long c = staged(3, 202002, 0, 0, {{3, "30.00"}});
    const Long d = staged(6, 202001, 0, 0, {{3, "40.00"}});
    importuj({a, b, c, d});
    EXPECT_EQ(vt(a), 0);
    EXPECT_EQ(vt(b), 1);
    EXPECT_EQ(vt(c), 0);
    EXPECT_EQ(vt(d), 1);
    EXPECT_EQ(linie(host::LogOstrzezenie),
              (std::vector<std::string>{"Nie można przenieść deklaracji PIT-4 2020/01. W programie jest już deklaracja "
                                        "wygenerowana na ten rok i miesiąc.",
                                        "Nie można przenieść deklaracji PIT-4 2020/02. W programie jest już deklaracja "
                                        "wygenerowana na ten rok i miesiąc."}));
    EXPECT_EQ(naglowki().size(), 3u);
}

// An error logged for a skipped declaration rolls the run back, also when it is the last one.
TEST_F(ImportujDeklDTSTest, PpkWithAUsedIdentifierIsAnErrorThatRollsTheRunBack) {
    deklaracja(6402, 500, 2021, 3, 1, {{5, "1.00"}}, 5032021);
    const Long pit = staged(3, 202103, 0, 0, {{3, "10.00"}});
    const Long ppk = staged(500, 202103, 5032021, 1, {{5, "300.00"}});
    for (auto order : {std::vector<Long>{pit, ppk}, std::vector<Long>{ppk, pit}}) {
        host::svc::clearReviewedLogs();
        host::Queue<host::erp::Identyfikator> q;
        for (Long id : order) q.add(host::erp::Identyfikator{std::to_string(id)});
        ImportujDeklDTS(q);
        EXPECT_EQ(naglowki().size(), 1u);
        EXPECT_EQ(vt(pit), 0);
        EXPECT_EQ(vt(ppk), 0);
        ASSERT_EQ(linie(host::LogBlad).size(), 1u);
        EXPECT_EQ(linie(host::LogBlad)[0].rfind("Deklaracja o identyfikatorze 5032021 znajduje się już w bazie", 0), 0u);
        EXPECT_EQ(linie(host::LogOstrzezenie).back(),
                  "Operacja została przerwana lub wystąpiły błędy. Wszelkie zmiany zostaną wycofane");
    }
}

TEST_F(ImportujDeklDTSTest, HandEnteredDraWithTheIdentifierIsOnlyAWarning) {
    deklaracja(6400, 120, 2021, 5, 5, {{16, "1.00"}}, 1052021);
    const Long dra = staged(120, 202105, 1052021, 5, {{16, "50.00"}}, 9);
    importuj({dra});
    EXPECT_EQ(vt(dra), 1);
    ASSERT_EQ(linie(host::LogOstrzezenie).size(), 1u);
    EXPECT_EQ(linie(host::LogOstrzezenie)[0].rfind("Deklaracja o identyfikatorze 1052021 znajduje się już w bazie "
                                                   "danych VT,bez wskazania",
                                                   0),
              0u);
    EXPECT_EQ(naglowki().size(), 2u);
}

TEST_F(ImportujDeklDTSTest, EscDuringTheThirdDeclarationRemovesTheRunsDeclarations) {
    const Long a = staged(3, 202001, 0, 0, {{3, "10.00"}});
    const Long b = staged(6, 202001, 0, 0, {{3, "20.00"}});
    const Long c = staged(120, 202001, 1012020, 5, {{16, "30.00"}});
    const Long d = staged(500, 202001, 1012020, 1, {{5, "40.00"}});
    int calls = 0;
    host::ExportOverride<DeklDodajPlatnoscSig> esc("DeklDodajPlatnosc", [&](std::string gid) {
        if (++calls == 3) host::OGE().SystemLog().requestInterrupt();
        return DeklDodajPlatnosc(gid);
    });
    const Long historia = count("SELECT COUNT(*) FROM HYK.HistoriaOperacji");
    importuj({a, b, c, d});
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(naglowki().empty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYK.HistoriaOperacji"), historia);  // no entry of a removed one
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp IN (6272, 6400, 6402)"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDTyp IN (6272, 6400, 6402)"), 0);
    for (Long id : {a, b, c, d}) EXPECT_EQ(vt(id), 0);
}

// A declaration whose payments were not created is undone at once; the errors the payment raised
// stop the run, which removes the declarations before it.
TEST_F(ImportujDeklDTSTest, FailedPaymentUndoesTheDeclarationAndTheRun) {
    const Long a = staged(3, 202001, 0, 0, {{3, "10.00"}});
    const Long b = staged(120, 202001, 1012020, 5, {{16, "30.00"}});
    const Long c = staged(6, 202001, 0, 0, {{3, "10.00"}});
    host::Grupa_konfiguracji().UrzadZUS = 0;
    importuj({a, b, c});
    EXPECT_TRUE(naglowki().empty());
    for (Long id : {a, b, c}) EXPECT_EQ(vt(id), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDTyp IN (6272, 6400, 6402)"), 0);
    auto info = linie(host::LogInformacja);
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[1], "Deklaracja o identyfikatorze 1012020 nie została zaimportowana.");
    auto bledy = linie(host::LogBlad);
    ASSERT_FALSE(bledy.empty());
}

// Payments refused without an error: only that declaration is undone (its values, staging mark
// and history entry with it); the run goes on and keeps the others.
TEST_F(ImportujDeklDTSTest, RefusedPaymentsUndoOnlyTheirDeclaration) {
    const Long a = staged(3, 202001, 0, 0, {{3, "10.00"}});
    const Long b = staged(120, 202001, 1012020, 5, {{16, "30.00"}, {18, "5.00"}});
    const Long c = staged(6, 202001, 0, 0, {{3, "10.00"}});
    int calls = 0;
    host::ExportOverride<DeklDodajPlatnoscSig> odmowa("DeklDodajPlatnosc", [&](std::string gid) {
        const Short wynik = DeklDodajPlatnosc(gid);
        return ++calls == 2 ? Short(0) : wynik;
    });
    importuj({a, b, c});
    const auto n = naglowki();
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].TypPodatku, 3);
    EXPECT_EQ(n[1].TypPodatku, 6);
    EXPECT_EQ(vt(a), 1);
    EXPECT_EQ(vt(b), 0);
    EXPECT_EQ(vt(c), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp = 6400"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDTyp = 6400"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDTyp = 6272"), 2);
    EXPECT_EQ(host::HISTORIAZAPISOW(Gid{6272, 1, n[1].GIDNumer, 0}).size(), 1u);
    EXPECT_EQ(linie(host::LogInformacja),
              (std::vector<std::string>{"Deklaracja o identyfikatorze 0 została zaimportowana.",
                                        "Deklaracja o identyfikatorze 1012020 nie została zaimportowana.",
                                        "Deklaracja o identyfikatorze 0 została zaimportowana."}));
    EXPECT_TRUE(linie(host::LogBlad).empty());
    EXPECT_TRUE(linie(host::LogOstrzezenie).empty());
}

// Early ends (a missing staged row, a kind outside the table, a period that is no yyyymm) run the
// compensating rollback too.
TEST_F(ImportujDeklDTSTest, EarlyEndsRollTheRunBack) {
    struct Case { Short typ; Long okres; const char* blad; };
    const Case cases[] = {
        {7, 202001, "Błedny typ deklaracji"},
        {3, 202013, "Błędny okres deklaracji DtsDeklaracjeNag. DDN_Id = "},
        {0, 0, "Błąd pobrania rekordu DtsDeklaracjeNag. DDN_Id = 999"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.blad);
        host::svc::clearReviewedLogs();
        const Long ok = staged(6, 202005, 0, 0, {{3, "10.00"}});
        const Long zly = c.typ ? staged(c.typ, c.okres, 0, 0, {{3, "1.00"}}) : 999;
        importuj({ok, zly});
        EXPECT_EQ(vt(ok), 0);
        EXPECT_TRUE(naglowki().empty());
        ASSERT_EQ(linie(host::LogBlad).size(), 1u);
        EXPECT_EQ(linie(host::LogBlad)[0].rfind(c.blad, 0), 0u);
    }
}

// A staged amount that the declaration's DECIMAL(15,2) column cannot hold (beyond the exact range
// of decimals, beyond the column, or no number at all) is an error that rolls the run back, never
// a wrapped, zero or fatal amount; a value below the cent is the column's 0.00.
TEST_F(ImportujDeklDTSTest, StagedAmountsBeyondTheColumnAreErrors) {
    for (const char* zla : {"1e39", "-1e39", "1e300", "1e308 * 10", "10000000000000", "'abc'"}) {
        SCOPED_TRACE(zla);
        host::svc::clearReviewedLogs();
        const Long id = staged(6, 202005, 0, 0, {{3, "10.00"}});
        host::db::execRaw(std::string("UPDATE HYK.DtsDeklaracjeElem SET DDE_Kwota = ") + zla +
                          " WHERE DDE_DDNID = " + std::to_string(id));
        importuj({id});
        EXPECT_EQ(vt(id), 0);
        EXPECT_TRUE(naglowki().empty());
        ASSERT_EQ(linie(host::LogBlad).size(), 1u);
        EXPECT_EQ(linie(host::LogBlad)[0].rfind("Błędna kwota deklaracji DtsDeklaracjeElem. DDN_Id = " + std::to_string(id) +
                                                    ", pozycja = 3, kwota = ",
                                                0),
                  0u)
            << linie(host::LogBlad)[0];
        host::db::execRaw("DELETE FROM HYK.DtsDeklaracjeElem");
        host::db::execRaw("DELETE FROM HYK.DtsDeklaracjeNag");
    }
    Long okres = 202005;
    for (const char* dobra : {"1e-200", "9999999999999.99"}) {
        SCOPED_TRACE(dobra);
        host::svc::clearReviewedLogs();
        const Long id = staged(6, okres++, 0, 0, {{3, "10.00"}});
        host::db::execRaw(std::string("UPDATE HYK.DtsDeklaracjeElem SET DDE_Kwota = ") + dobra +
                          " WHERE DDE_DDNID = " + std::to_string(id));
        importuj({id});
        EXPECT_TRUE(linie(host::LogBlad).empty());
        EXPECT_EQ(vt(id), 1);
        host::db::execRaw("DELETE FROM HYK.DtsDeklaracjeElem");
        host::db::execRaw("DELETE FROM HYK.DtsDeklaracjeNag");
    }
}

}  // namespace
