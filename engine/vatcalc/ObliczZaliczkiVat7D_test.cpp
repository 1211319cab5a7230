#include "engine/vatcalc/ObliczZaliczkiVat7D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/svc/diagnostics.h"
#include "host/svc/services.h"
#include "host/test/harness.h"

using host::db::execParams;

namespace {

constexpr Short Vat7 = 2768, Vat7K = 7696, Vat7D = 7712;

Short typDeklaracji(Short typPodatku) { return typPodatku == 16 ? Vat7D : typPodatku == 15 ? Vat7K : Vat7; }

void dodajKlucz(VatQueue& q, int id, int flaga, int stawka, const char* netto, const char* vat) {
    q.buf = VatQueueRow{};
    q.buf.ID = Byte(id);
    q.buf.FLAGAVAT = Byte(flaga);
    q.buf.STAWKA = Decimal(stawka).rescale(2);
    q.buf.NETTO = Decimal::of(netto);
    q.buf.VAT = Decimal::of(vat);
    q.addSorted(&VatQueueRow::ID, &VatQueueRow::FLAGAVAT, &VatQueueRow::STAWKA);
}

struct KluczMiesiaca {
    int id, flaga, stawka;
    const char* netto;
    const char* vat;
};

class ZaliczkiVat7DTest : public host::test::DbTest {
protected:
    Long numer_ = 100;
    const Long biezaca_ = 1;   // the VAT-7D being edited: quarter 1 of 2021

    void SetUp() override {
        DbTest::SetUp();
        deklaracja(biezaca_, 16, 2021, 1, 0, 0, {});
        host::db::CLEAR<PodNag>();
        auto& b = host::db::buf<PodNag>();
        b.GIDTyp = Vat7D;
        b.GIDFirma = 1;
        b.GIDNumer = biezaca_;
        b.TypPodatku = 16;
        b.Rok = 2021;
        b.Miesiac = 1;
    }

    // A stored declaration with its items (item -> amount; an amount "a/b" stores a with count b).
    Long deklaracja(Long id, Short typPodatku, Short rok, Short miesiac, Byte status, Long korekta,
                    const std::map<Short, std::string>& pozycje) {
        const Short typ = typDeklaracji(typPodatku);
        execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, "
                   "PON_Status, PON_Korekta) VALUES (?, 1, ?, ?, ?, ?, ?, ?)",
                   {std::int64_t{typ}, std::int64_t{id}, std::int64_t{typPodatku}, std::int64_t{rok}, std::int64_t{miesiac},
                    std::int64_t{status}, std::int64_t{korekta}});
        for (auto& [poz, kwota] : pozycje) {
            const auto kreska = kwota.find('/');
            execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_TypPodatku, POE_Rok, "
                       "POE_Miesiac, POE_Pozycja, POE_KwotaL, POE_KwotaM) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {std::int64_t{typ}, std::int64_t{id}, std::int64_t{poz}, std::int64_t{typPodatku}, std::int64_t{rok},
                        std::int64_t{miesiac}, std::int64_t{poz}, kwota.substr(0, kreska),
                        kreska == std::string::npos ? std::string("1") : kwota.substr(kreska + 1)});
        }
        return id;
    }
    Long deklaracja(Short typPodatku, Short rok, Short miesiac, Byte status, Long korekta,
                    const std::map<Short, std::string>& pozycje) {
        return deklaracja(++numer_, typPodatku, rok, miesiac, status, korekta, pozycje);
    }

    struct Wyniki {
        Short rc;
        Decimal w1, w2, w3, w4;
    };
    Wyniki zaliczki(Short wersja = 8, Decimal poczatek = Decimal::of("-1.00")) {
        Wyniki w{0, poczatek, poczatek, poczatek, poczatek};
        w.rc = host::bind<ObliczZaliczkiVat7DSig>("OBLICZZALICZKI_VAT7D")(1, 2021, 94, w.w1, w.w2, w.w3, w.w4, wersja);
        return w;
    }
};

// The services the monthly advances rest on, replaced for a test: the months' keys, the
// structure and the indicator.
struct Uslugi {
    std::map<int, std::vector<KluczMiesiaca>> miesiace;
    double struktura = 100;
    Byte wskaznik = 0;
    std::vector<std::vector<int>> wywolania;   // (year, month, silent, level) of each computation

    host::ExportOverride<ObliczVat7Sig> obliczVat7{
        "OBLICZVAT7", [this](Short rok, Byte m, VatQueue& q, Byte cichy, Byte poziom) -> Short {
            wywolania.push_back({rok, m, cichy, poziom});
            q.free();
            for (auto& k : miesiace[m]) dodajKlucz(q, k.id, k.flaga, k.stawka, k.netto, k.vat);
            return 0;
        }};
    host::ExportOverride<StrukturaSprzedazySig> strukturaSprzedazy{"STRUKTURASPRZEDAZY",
                                                                    [this](Short, Byte) { return struktura; }};
    host::ExportOverride<Vat7WskaznikStrSprzedazySig> wskaznikStruktury{
        "VAT7_WSKAZNIKSTRSPRZEDAZY", [this](Short, Short, Byte, Byte& w) -> Short {
            w = wskaznik;
            return 0;
        }};
};

TEST_F(ZaliczkiVat7DTest, OneThirdOfAPreviousVat7DLessItsAdvanceDeduction) {
    Uslugi u;
    deklaracja(16, 2020, 4, 1, 0, {{94, "3000.00"}, {97, "0.00"}, {98, "0.00"}, {175, "1200.00"}});
    const auto w = zaliczki();
    EXPECT_EQ(w.rc, 0);
    EXPECT_EQ(w.w1, Decimal(0));      // 1000 - 1200 is negative
    EXPECT_EQ(w.w2, Decimal(800));    // 1000 - 200
}

TEST_F(ZaliczkiVat7DTest, OneThirdCases) {
    struct Przypadek {
        const char* opis;
        Short typPodatku;
        Short miesiac;
        std::map<Short, std::string> pozycje;
        const char *w1, *w2;
    };
    const Przypadek przypadki[] = {
        {"VAT-7K 1000.20: a third rounded", 15, 4, {{94, "1000.20"}}, "333.00", "333.00"},
        {"VAT-7K 1000.49: a third (333.4967) rounded once", 15, 4, {{94, "1000.49"}}, "333.00", "333.00"},
        {"VAT-7D with a refund claim (97 > 0)", 16, 4, {{94, "3000.00"}, {97, "10.00"}}, "0.00", "0.00"},
        {"VAT-7K with a carry-over (98 > 0)", 15, 4, {{94, "3000.00"}, {98, "1.00"}}, "0.00", "0.00"},
        {"VAT-7D without tax", 16, 4, {{94, "0.00"}}, "0.00", "0.00"},
        {"VAT-7D: the third is rounded before the deduction", 16, 4, {{94, "2000.00"}, {175, "100.50"}}, "567.00",
         "667.00"},
        {"VAT-7D of another quarter", 16, 3, {{94, "3000.00"}}, "0.00", "0.00"},
        {"VAT-7 of the quarter's first month", 1, 10, {{94, "600.40"}}, "600.00", "0.00"},
        {"VAT-7 of the quarter's second month", 1, 11, {{94, "450.50"}}, "0.00", "451.00"},
        {"VAT-7 of the quarter's last month is not read", 1, 12, {{94, "450.50"}}, "0.00", "0.00"},
    };
    for (const auto& p : przypadki) {
        Uslugi u;
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDNumer > 1; DELETE FROM HYK.PodElem WHERE POE_GIDNumer > 1;");
        deklaracja(p.typPodatku, 2020, p.miesiac, 2, 0, p.pozycje);
        const auto w = zaliczki();
        EXPECT_EQ(w.w1, Decimal::of(p.w1)) << p.opis;
        EXPECT_EQ(w.w2, Decimal::of(p.w2)) << p.opis;
    }
}

TEST_F(ZaliczkiVat7DTest, OneThirdReadsOnlyTheNewestAcceptedDeclaration) {
    Uslugi u;
    // The original carries an advance deduction that its correction no longer has; a newer
    // cancelled correction and a correction still in the buffer are not read.
    deklaracja(16, 2020, 4, 2, 0, {{94, "3000.00"}, {175, "1200.00"}});
    deklaracja(16, 2020, 4, 1, 1, {{94, "1500.00"}});
    deklaracja(16, 2020, 4, 3, 2, {{94, "9000.00"}});
    deklaracja(16, 2020, 4, 0, 3, {{94, "6000.00"}});
    const auto w = zaliczki();
    EXPECT_EQ(w.w1, Decimal(500));
    EXPECT_EQ(w.w2, Decimal(500));

    // Monthly returns the same way, month by month.
    host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDNumer > 1; DELETE FROM HYK.PodElem WHERE POE_GIDNumer > 1;");
    deklaracja(1, 2020, 10, 1, 0, {{94, "700.00"}});
    deklaracja(1, 2020, 10, 1, 1, {{94, "700.00"}, {97, "5.00"}});
    deklaracja(1, 2020, 11, 2, 0, {{94, "300.00"}, {98, "5.00"}});
    deklaracja(1, 2020, 11, 2, 1, {{94, "200.00"}});
    const auto m = zaliczki();
    EXPECT_EQ(m.w1, Decimal(0));
    EXPECT_EQ(m.w2, Decimal(200));
}

TEST_F(ZaliczkiVat7DTest, MonthlyAdvancesComputeEachMonthSilently) {
    Uslugi u;
    deklaracja(16, 2020, 4, 1, 0, {{94, "0.00"}, {99, "0.00"}, {175, "2000.00"}});
    u.miesiace[1] = {{0, 1, 23, "6523.48", "1500.40"}};
    u.miesiace[2] = {{0, 1, 23, "3478.26", "800.00"}};
    const auto w = zaliczki();
    EXPECT_EQ(w.rc, 0);
    EXPECT_EQ(w.w3, Decimal(0));      // 1500 - 2000
    EXPECT_EQ(w.w4, Decimal(300));    // 800 lowered by 500
    EXPECT_EQ(u.wywolania, (std::vector<std::vector<int>>{{2021, 1, 1, 0}, {2021, 2, 1, 0}}));
}

// The advance deduction read from the previous VAT-7D goes to the diagnostic trace as the plain
// amount text: "2000", never "2000.00".
TEST_F(ZaliczkiVat7DTest, AdvanceDeductionTracedAsPlainAmount) {
    Uslugi u;
    deklaracja(16, 2020, 4, 1, 0, {{94, "0.00"}, {99, "0.00"}, {175, "2000.00"}});
    u.miesiace[1] = {{0, 1, 23, "6523.48", "1500.40"}};
    u.miesiace[2] = {{0, 1, 23, "3478.26", "800.00"}};
    host::svc::clearDiagnosticTrace();
    ASSERT_EQ(zaliczki().rc, 0);
    const auto& slad = host::svc::diagnosticTrace();
    EXPECT_NE(std::find(slad.begin(), slad.end(), "6 nRubryka= 2000"), slad.end());
    EXPECT_EQ(std::find(slad.begin(), slad.end(), "6 nRubryka= 2000.00"), slad.end());
}

TEST_F(ZaliczkiVat7DTest, ExcessOfTheFirstMonthCarriesIntoTheSecond) {
    Uslugi u;
    // The carry-in of the first month is item 99 of the VAT-7 of December, held with a count of 2.
    deklaracja(1, 2020, 12, 2, 0, {{99, "500.00/2"}});
    u.miesiace[1] = {{0, 1, 23, "434.78", "100.00"}, {111, 0, 0, "1000.00", "230.00"}};
    u.miesiace[2] = {{0, 1, 23, "2173.91", "500.00"}};
    const auto w = zaliczki();
    EXPECT_EQ(w.w3, Decimal(0));      // due 100, deductible 250 + 230
    EXPECT_EQ(w.w4, Decimal(120));    // 500 - 380
}

TEST_F(ZaliczkiVat7DTest, IndicatorOneCountsAStructureAbove98InFull) {
    struct Przypadek { double struktura; Byte wskaznik; const char* w3; };
    const Przypadek przypadki[] = {{99, 1, "1000.00"}, {99, 0, "1010.00"}, {1, 1, "2000.00"}, {1, 0, "1990.00"},
                                   {98.5, 0, "1010.00"}};
    for (const auto& p : przypadki) {
        Uslugi u;
        u.struktura = p.struktura;
        u.wskaznik = p.wskaznik;
        u.miesiace[1] = {{0, 1, 23, "8695.65", "2000.00"}, {112, 0, 0, "4347.83", "1000.00"}};
        const auto w = zaliczki();
        EXPECT_EQ(w.w3, Decimal::of(p.w3)) << p.struktura << " " << int(p.wskaznik);
    }
}

TEST_F(ZaliczkiVat7DTest, FailedMonthKeepsTheCallersMonthlyValues) {
    Uslugi u;
    deklaracja(15, 2020, 4, 1, 0, {{94, "900.00"}});
    host::ExportOverride<ObliczVat7Sig> blad("OBLICZVAT7", [](Short, Byte, VatQueue&, Byte, Byte) -> Short { return 2; });
    const auto w = zaliczki(8, Decimal::of("11.00"));
    EXPECT_NE(w.rc, 0);
    EXPECT_EQ(w.w1, Decimal(300));
    EXPECT_EQ(w.w2, Decimal(300));
    EXPECT_EQ(w.w3, Decimal::of("11.00"));
    EXPECT_EQ(w.w4, Decimal::of("11.00"));
    EXPECT_EQ(host::svc::linesOfKind(host::OGE().SystemLog().root(), 4).size(), 1u);
}

TEST_F(ZaliczkiVat7DTest, FailedStructureOrIndicatorKeepsTheCallersMonthlyValues) {
    {
        Uslugi u;
        u.struktura = StrukturaSprzedazyBlad;
        const auto w = zaliczki(8, Decimal::of("7.00"));
        EXPECT_NE(w.rc, 0);
        EXPECT_EQ(w.w3, Decimal::of("7.00"));
        EXPECT_EQ(w.w4, Decimal::of("7.00"));
    }
    {
        Uslugi u;
        host::ExportOverride<Vat7WskaznikStrSprzedazySig> blad(
            "VAT7_WSKAZNIKSTRSPRZEDAZY", [](Short, Short, Byte, Byte&) -> Short { return -1; });
        const auto w = zaliczki(8, Decimal::of("7.00"));
        EXPECT_NE(w.rc, 0);
        EXPECT_EQ(w.w4, Decimal::of("7.00"));
        EXPECT_EQ(w.w1, Decimal(0));
    }
}

TEST_F(ZaliczkiVat7DTest, FailedPreviousQuarterQueryKeepsTheCallersOneThirdValues) {
    Uslugi u;
    host::db::execRaw("DROP TABLE HYK.PodElem");
    const auto w = zaliczki(8, Decimal::of("5.00"));
    EXPECT_NE(w.rc, 0);
    EXPECT_EQ(w.w1, Decimal::of("5.00"));
    EXPECT_EQ(w.w2, Decimal::of("5.00"));
}

// The carry-in of the first month: a previous declaration that cannot be read, or whose item
// cannot be read, fails the monthly pair (logged, the caller's values kept); no previous
// declaration at all carries in nothing.
// Puts a view in place of PodElem whose count column fails when read: the one-third query, which
// does not read it, still works; reading a whole item fails.
void pozycjaNieczytelna() {
    std::string kolumny;
    host::db::runSql("SELECT name FROM HYK.pragma_table_info('PodElem')", [&](const std::vector<host::Value>& w) {
        const std::string k = host::valueText(w[0]);
        kolumny += (kolumny.empty() ? "" : ", ") + (k == "POE_KwotaM" ? "json('{') AS POE_KwotaM" : k);
    });
    host::db::execRaw("ALTER TABLE HYK.PodElem RENAME TO PodElemDane");
    host::db::execRaw("CREATE VIEW HYK.PodElem AS SELECT " + kolumny + " FROM PodElemDane");
}

TEST_F(ZaliczkiVat7DTest, UnreadableCarryInFailsTheMonthlyAdvances) {
    struct Przypadek {
        const char* opis;
        const char* uszkodzenie;   // a column the one-third query does not read
        bool poprzednia;
        Short rc;
        const char* w3;
        std::size_t bledy;
    };
    const Przypadek przypadki[] = {
        {"no previous declaration", nullptr, false, 0, "1500.00", 0},
        {"previous declaration read", nullptr, true, 0, "1400.00", 0},
        {"previous declaration unreadable", "ALTER TABLE HYK.PodNag DROP COLUMN PON_Uwagi", true, 1, "7.00", 1},
        {"its item unreadable", nullptr, true, 1, "7.00", 1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        host::test::DbTest::TearDown();
        SetUp();
        Uslugi u;
        u.miesiace[1] = {{0, 1, 23, "6523.48", "1500.00"}};
        if (p.poprzednia) deklaracja(1, 2020, 12, 2, 0, {{99, "100.00"}});
        if (p.uszkodzenie) host::db::execRaw(p.uszkodzenie);
        if (p.rc != 0 && !p.uszkodzenie) pozycjaNieczytelna();
        const auto w = zaliczki(8, Decimal::of("7.00"));
        EXPECT_EQ(w.rc, p.rc);
        EXPECT_EQ(w.w3, Decimal::of(p.w3));
        EXPECT_EQ(host::svc::linesOfKind(host::OGE().SystemLog().root(), 4).size(), p.bledy);
    }
}

TEST_F(ZaliczkiVat7DTest, BufferIsLeftAsItWasFound) {
    Uslugi u;
    deklaracja(16, 2020, 4, 1, 0, {{99, "10.00"}});
    host::db::buf<PodNag>().Uwagi = "zmiana jeszcze nie zapisana";
    zaliczki();
    EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, biezaca_);
    EXPECT_EQ(host::db::buf<PodNag>().Uwagi, "zmiana jeszcze nie zapisana");
    EXPECT_TRUE(host::svc::shownMessages().empty());
}

TEST_F(ZaliczkiVat7DTest, UnstoredDeclarationIsReportedAndTheSavedBufferKept) {
    Uslugi u;
    host::db::buf<PodNag>().GIDNumer = 999;
    zaliczki();
    ASSERT_EQ(host::svc::shownMessages().size(), 1u);
    EXPECT_EQ(host::svc::shownMessages()[0].number, 120);
    EXPECT_EQ(host::svc::shownMessages()[0].texts[1], "999");
    EXPECT_EQ(host::svc::shownMessages()[0].texts[2], "DeklEdycja-Reget");
    EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, 999);
}

TEST_F(ZaliczkiVat7DTest, RefusedProcedureLeavesAllResults) {
    host::svc::denyProcedure("ObliczZaliczki_VAT7D");
    const auto w = zaliczki(8, Decimal::of("3.00"));
    EXPECT_NE(w.rc, 0);
    for (const auto& d : {w.w1, w.w2, w.w3, w.w4}) EXPECT_EQ(d, Decimal::of("3.00"));
}

// Quarter 1 of 2021 reads quarter 4 of 2020: months 10 and 11 of 2020 for the one-third rule and
// December 2020 for the carry-in, never the same periods of 2021 nor the first quarter of 2020.
TEST_F(ZaliczkiVat7DTest, QuarterOneReadsTheFourthQuarterOfTheYearBefore) {
    Uslugi u;
    deklaracja(1, 2020, 10, 2, 0, {{94, "600.00"}});
    deklaracja(1, 2020, 11, 2, 0, {{94, "450.00"}});
    deklaracja(1, 2020, 12, 2, 0, {{99, "100.00"}});
    deklaracja(1, 2021, 10, 2, 0, {{94, "7000.00"}});
    deklaracja(1, 2021, 11, 2, 0, {{94, "8000.00"}});
    deklaracja(1, 2020, 1, 2, 0, {{94, "5000.00"}});
    deklaracja(1, 2020, 2, 2, 0, {{94, "4000.00"}});
    deklaracja(1, 2020, 3, 2, 0, {{99, "300.00"}});
    deklaracja(1, 2021, 12, 2, 0, {{99, "900.00"}});
    u.miesiace[1] = {{0, 1, 23, "6523.48", "1500.00"}};
    const auto w = zaliczki();
    EXPECT_EQ(w.rc, 0);
    EXPECT_EQ(w.w1, Decimal(600));
    EXPECT_EQ(w.w2, Decimal(450));
    EXPECT_EQ(w.w3, Decimal(1400));   // 1500 less the 100 carried in from December 2020

    // A quarterly declaration of quarter 4 of 2020 takes precedence; quarter 4 of 2021 is not read.
    deklaracja(16, 2021, 4, 2, 0, {{94, "9000.00"}});
    deklaracja(15, 2020, 4, 2, 0, {{94, "1200.00"}});
    const auto k = zaliczki();
    EXPECT_EQ(k.w1, Decimal(400));
    EXPECT_EQ(k.w2, Decimal(400));
}

// ---- the box arithmetic of one month -------------------------------------------------------------

VatQueue kolejka(std::initializer_list<KluczMiesiaca> klucze) {
    VatQueue q;
    for (auto& k : klucze) dodajKlucz(q, k.id, k.flaga, k.stawka, k.netto, k.vat);
    return q;
}

TEST(Vat7DMiesiac, DueAndDeductibleTaxOfTheBoxes) {
    const VatQueue q = kolejka({{0, 1, 23, "1000.00", "230.40"}, {0, 1, 8, "100.00", "8.40"}, {113, 1, 5, "-20.00", "-1.00"},
                                {126, 0, 0, "50.00", "11.50"}, {128, 0, 0, "10.00", "2.30"}, {150, 0, 0, "0.00", "4.60"},
                                {109, 0, 0, "200.00", "46.00"}, {110, 0, 0, "100.00", "23.00"}});
    const auto m = vat7d::obliczMiesiac(q, Decimal::of("5.00"), Decimal(50), true, 8);
    // 230.40 -> 230; 8.40 -> 8; -1.00; R(11.50 + 2.30) = 14; 0; 0; - R(2.30) = 2; + R(4.60) = 5.
    EXPECT_EQ(m.nalezny, Decimal(254));
    // 5 carried in + R(46 + 23 * 50 %) = 58.
    EXPECT_EQ(m.odliczenia, Decimal(63));
    EXPECT_EQ(m.doZaplaty, Decimal(191));
    EXPECT_EQ(m.doPrzeniesienia, Decimal(0));
}

TEST(Vat7DMiesiac, CutToWholeUnitsBeforeDecember2005) {
    const VatQueue q = kolejka({{0, 1, 22, "100.00", "22.90"}, {150, 0, 0, "0.00", "1.70"}});
    EXPECT_EQ(vat7d::obliczMiesiac(q, {}, Decimal(100), false, 8).nalezny, Decimal::of("23.70"));
    EXPECT_EQ(vat7d::obliczMiesiac(q, {}, Decimal(100), true, 8).nalezny, Decimal(25));
}

TEST(Vat7DMiesiac, VersionsOneAndSix) {
    const VatQueue q = kolejka({{0, 1, 3, "10.00", "3.00"}, {0, 1, 5, "10.00", "5.00"}, {153, 1, 3, "10.00", "7.00"},
                                {135, 0, 0, "10.00", "20.00"}, {155, 0, 0, "10.00", "100.00"}, {155, 1, 23, "10.00", "200.00"},
                                {158, 0, 0, "0.00", "40.00"}});
    EXPECT_EQ(vat7d::obliczMiesiac(q, {}, Decimal(100), true, 8).nalezny, Decimal(28));    // 3 + 5 + 20
    EXPECT_EQ(vat7d::obliczMiesiac(q, {}, Decimal(100), true, 1).nalezny, Decimal(30));    // 3 + 7 + 20
    const auto v6 = vat7d::obliczMiesiac(q, {}, Decimal(100), true, 6);
    EXPECT_EQ(v6.nalezny, Decimal(308));                                                  // 3 + 5 + 300
    EXPECT_EQ(v6.odliczenia, Decimal(40));
}

TEST(Vat7DMiesiac, MarkedSalesBringInTheirCorrectionKeys) {
    const VatQueue bez = kolejka({{131, 0, 0, "0.00", "10.00"}, {136, 0, 0, "0.00", "5.00"}});
    EXPECT_EQ(vat7d::obliczMiesiac(bez, {}, Decimal(100), true, 8).odliczenia, Decimal(10));
    const VatQueue z = kolejka({{0, 1, 23, "1.00", "0.00"}, {131, 0, 0, "0.00", "10.00"}, {136, 0, 0, "0.00", "5.00"}});
    EXPECT_EQ(vat7d::obliczMiesiac(z, {}, Decimal(100), true, 8).odliczenia, Decimal(15));
}

}  // namespace
