#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/vatcalc/vatzd_queues.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/test/harness.h"

namespace {

using host::dayNumber;
using host::db::buf;
using vatzd::POZZD;

struct Linia {
    const char* netto;
    const char* stawka;
    Byte flaga = 1;  // 0 exempt, 1 taxed, 2 not subject
};
struct Platnosc {
    Long termin;
    const char* kwota;
    const char* pozostaje;
};
struct Faktura {
    Short typ = 2033;  // 2033 sales, 1521 purchase invoice
    Long data;
    std::vector<Linia> linie;
    std::vector<Platnosc> platnosci;
    Short stan = 3;
    std::string rejestr = "SPRZ";
    Byte korekta = 0;
};

// A small register of our own: the empty schema, invoices added one by one.
class ImportTrpTest : public host::test::DbTest {
protected:
    // Adds an invoice with its VAT lines (VAT = net x rate, to the grosz) and payment lines;
    // returns its GIDNumer.
    Long dodaj(const Faktura& f) {
        const bool sprzedaz = f.typ == 2033;
        TraNag& n = buf<TraNag>();
        n = TraNag{};
        n.GIDTyp = f.typ;
        n.GIDFirma = 1;
        n.TrNTyp = 1;
        n.TrNNumer = ++numer_;
        n.TrNRok = Short(host::YEAR(f.data));
        n.TrNMiesiac = Byte(host::MONTH(f.data));
        n.SpiTyp = f.typ;
        n.KntTyp = 32;
        n.KntNumer = 3;
        n.KnATyp = 864;
        n.KnANumer = 3;
        n.Data2 = f.data;
        n.Stan = f.stan;
        n.VatTyp = sprzedaz ? 2 : 1;
        n.VatRejestr = f.rejestr;
        n.VatKorekta = f.korekta;
        EXPECT_EQ(host::db::ADD<TraNag>(), 0);
        const Long gidNumer = n.GIDNumer;
        Short lp = 0;
        for (const Linia& l : f.linie) {
            TraVat& v = buf<TraVat>();
            v = TraVat{};
            v.GIDTyp = f.typ;
            v.GIDFirma = 1;
            v.GIDNumer = gidNumer;
            v.GIDLp = ++lp;
            v.StawkaPod = Decimal::of(l.stawka);
            v.FlagaVat = l.flaga;
            v.RodzajZakupu = 1;
            v.OdliczeniaVat = 1;
            v.ExpoNorm = 1;
            const Decimal netto = Decimal::of(l.netto);
            const Decimal vat = (netto * v.StawkaPod).div(Decimal(100), 2);
            (sprzedaz ? v.NettoR : v.NettoP) = netto;
            (sprzedaz ? v.VatR : v.VatP) = vat;
            EXPECT_EQ(host::db::ADD<TraVat>(), 0);
        }
        lp = 0;
        for (const Platnosc& p : f.platnosci) {
            TraPlat& t = buf<TraPlat>();
            t = TraPlat{};
            t.GIDTyp = f.typ;
            t.GIDFirma = 1;
            t.GIDNumer = gidNumer;
            t.GIDLp = ++lp;
            t.Typ = sprzedaz ? 2 : 1;
            t.Termin = p.termin;
            t.Kwota = t.KwotaSys = Decimal::of(p.kwota);
            t.Pozostaje = t.PozostajeSys = Decimal::of(p.pozostaje);
            EXPECT_EQ(host::db::ADD<TraPlat>(), 0);
        }
        return gidNumer;
    }

    // The procedure's rows for a period, read as the positions read them.
    static host::Queue<POZZD> wiersze(const std::string& argumenty) {
        host::Queue<POZZD> q;
        EXPECT_EQ(host::db::readIntoQueue("exec HYK.KsiVATZD_ImportTRP " + argumenty + ";", q), 0) << host::FERROR();
        return q;
    }
    static std::set<Long> dokumenty(const host::Queue<POZZD>& q) {
        std::set<Long> s;
        for (const auto& r : q) s.insert(r.TTVGIDNUMER);
        return s;
    }

    Long numer_ = 0;
};

const Long wrzesien1 = dayNumber(2026, 9, 1);
const Long wrzesien30 = dayNumber(2026, 9, 30);

TEST_F(ImportTrpTest, DueDatePlus90DaysMustFallInThePeriodAndNotAfterTheReferenceDate) {
    const Long data = dayNumber(2026, 5, 1);
    const std::vector<Linia> linia = {{"1000.00", "23"}};
    struct Przypadek {
        Long termin;
        const char* pozostaje;
        bool ujeta;
    };
    const Przypadek przypadki[] = {
        {wrzesien1 - 90, "1230.00", true},       // 90th day on the first day of the period
        {wrzesien30 - 90, "1230.00", true},      // on the last day
        {wrzesien1 - 91, "1230.00", false},      // the month before
        {wrzesien30 - 89, "1230.00", false},     // the month after
        {wrzesien1 - 80, "0.00", false},         // paid
        {wrzesien1 - 80, "0.01", true},          // paid but for a grosz
    };
    std::set<Long> oczekiwane;
    for (const auto& p : przypadki) {
        Long id = dodaj({2033, data, linia, {{p.termin, "1230.00", p.pozostaje}}});
        if (p.ujeta) oczekiwane.insert(id);
    }
    EXPECT_EQ(dokumenty(wiersze("0, 0, 2026, 9, 0, 0, 0, 0")), oczekiwane);

    // The reference date cuts the period short: only 90th days up to 15 September count.
    const Long polowa = dayNumber(2026, 9, 15);
    const Long wczesna = dodaj({2033, data, linia, {{polowa - 90, "1230.00", "1230.00"}}});
    const Long pozna = dodaj({2033, data, linia, {{polowa - 89, "1230.00", "1230.00"}}});
    const auto doDnia = dokumenty(wiersze("0, 0, 2026, 9, 0, " + std::to_string(polowa) + ", 0, 0"));
    EXPECT_TRUE(doDnia.count(wczesna));
    EXPECT_FALSE(doDnia.count(pozna));
    EXPECT_TRUE(dokumenty(wiersze("0, 0, 2026, 9, 0, 0, 0, 0")).count(pozna));
}

TEST_F(ImportTrpTest, InvoicesOlderThanThreeYearsBeforeThePeriodEndAreLeftOut) {
    const std::vector<Linia> linia = {{"1000.00", "23"}};
    const Long termin = wrzesien1 - 80;
    const Long graniczna = dodaj({2033, dayNumber(2023, 9, 30), linia, {{termin, "1230.00", "1230.00"}}});
    const Long starsza = dodaj({2033, dayNumber(2023, 9, 29), linia, {{termin, "1230.00", "1230.00"}}});
    const auto s = dokumenty(wiersze("0, 0, 2026, 9, 0, 0, 0, 0"));
    EXPECT_TRUE(s.count(graniczna));
    EXPECT_FALSE(s.count(starsza));
}

TEST_F(ImportTrpTest, OnlyInvoicesOfTheSideInTheRegister) {
    const Long data = dayNumber(2026, 5, 1);
    const Long termin = wrzesien1 - 80;
    const std::vector<Linia> linia = {{"1000.00", "23"}};
    const Long sprzedaz = dodaj({2033, data, linia, {{termin, "1230.00", "1230.00"}}});
    const Long zakup = dodaj({1521, data, linia, {{termin, "1230.00", "1230.00"}}, 3, "ZAKUP"});
    dodaj({2033, data, linia, {{termin, "1230.00", "1230.00"}}, 1});            // draft
    dodaj({2033, data, linia, {{termin, "1230.00", "1230.00"}}, 3, ""});        // not in a register
    dodaj({2033, data, linia, {{termin, "1230.00", "1230.00"}}, 3, "SPRZ", 1});  // a correction
    EXPECT_EQ(dokumenty(wiersze("0, 0, 2026, 9, 0, 0, 0, 0")), std::set<Long>{sprzedaz});
    const auto zakupy = wiersze("1, 0, 2026, 9, 0, 0, 0, 0");
    EXPECT_EQ(dokumenty(zakupy), std::set<Long>{zakup});
    ASSERT_EQ(zakupy.records(), 1u);
    EXPECT_EQ(zakupy[0].NETTO, Decimal::of("1000.00"));
    EXPECT_EQ(zakupy[0].VAT, Decimal::of("230.00"));
}

TEST_F(ImportTrpTest, QuarterAndSinglePaymentLine) {
    const Long data = dayNumber(2026, 3, 1);
    const std::vector<Linia> linia = {{"100.00", "23"}};
    const Long lipiec = dodaj({2033, data, linia, {{dayNumber(2026, 7, 1) - 90, "123.00", "123.00"},
                                                    {dayNumber(2026, 9, 30) - 90, "123.00", "123.00"},
                                                    {dayNumber(2026, 10, 1) - 90, "123.00", "123.00"}}});
    const auto kwartal = wiersze("0, 1, 2026, 0, 3, 0, 0, 0");
    ASSERT_EQ(kwartal.records(), 2u);
    EXPECT_EQ(kwartal[0].TRPGIDLP, 1);
    EXPECT_EQ(kwartal[1].TRPGIDLP, 2);

    const auto jedna = wiersze("0, 1, 2026, 0, 3, 0, 0, 0, 2033, " + std::to_string(lipiec) + ", 2");
    ASSERT_EQ(jedna.records(), 1u);
    EXPECT_EQ(jedna[0].TRPGIDLP, 2);
    // The given line must meet the rule as well.
    EXPECT_EQ(wiersze("0, 1, 2026, 0, 3, 0, 0, 0, 2033, " + std::to_string(lipiec) + ", 3").records(), 0u);
    // An impossible period has no rows.
    EXPECT_EQ(wiersze("0, 1, 2026, 0, 5, 0, 0, 0").records(), 0u);
}

TEST_F(ImportTrpTest, UnpaidAmountIsSplitByRateWithTheRemainderOnTheLastRate) {
    const Long termin = wrzesien1 - 80;
    const Long data = dayNumber(2026, 5, 1);
    // 4300.00 at 23 % (989.00) and 1200.00 at 8 % (96.00): gross 6585.00, of which 1000.00 unpaid.
    dodaj({2033, data, {{"4300.00", "23"}, {"1200.00", "8"}}, {{termin, "6585.00", "1000.00"}}});
    // Three equal nets at 23, 8 and 5 %: gross 336.00, 100.00 unpaid; rounding each share alone
    // would give 1.49 of VAT at 5 %, the remainder rule gives 1.48 so that all adds up to 100.00.
    dodaj({2033, data, {{"100.00", "23"}, {"100.00", "8"}, {"100.00", "5"}}, {{termin, "336.00", "100.00"}}});
    // An exempt line takes its share of the unpaid amount but has no VAT to correct.
    dodaj({2033, data, {{"1000.00", "23"}, {"500.00", "0", 0}}, {{termin, "1730.00", "1730.00"}}});
    const auto q = wiersze("0, 0, 2026, 9, 0, 0, 0, 0");
    struct Oczekiwany {
        const char *stawka, *netto, *vat;
    };
    const Oczekiwany oczekiwane[] = {
        {"23.00", "653.00", "150.19"}, {"8.00", "182.23", "14.58"},
        {"23.00", "29.76", "6.85"},    {"8.00", "29.76", "2.38"},  {"5.00", "29.77", "1.48"},
        {"23.00", "1000.00", "230.00"},
    };
    ASSERT_EQ(q.records(), std::size(oczekiwane));
    for (std::size_t i = 0; i < q.records(); ++i) {
        EXPECT_EQ(q[i].STAWKAPOD, Decimal::of(oczekiwane[i].stawka)) << i;
        EXPECT_EQ(q[i].NETTO, Decimal::of(oczekiwane[i].netto)) << i;
        EXPECT_EQ(q[i].VAT, Decimal::of(oczekiwane[i].vat)) << i;
        EXPECT_EQ(q[i].BRUTTO, q[i].NETTO + q[i].VAT) << i;
    }
    EXPECT_EQ(q[0].TTVGIDLP, 1);
    EXPECT_EQ(q[1].TTVGIDLP, 2);
}

TEST_F(ImportTrpTest, ResultHasThe65ColumnsAndTheFieldsThePositionsTake) {
    const Long data = dayNumber(2026, 5, 20);
    const Long termin = wrzesien1 - 80;
    const Long id = dodaj({2033, data, {{"1000.00", "23"}}, {{termin, "1230.00", "1230.00"}}});
    std::vector<std::string> kolumny;
    std::vector<std::vector<host::Value>> wiersz;
    ASSERT_EQ(host::db::runSql("exec HYK.KsiVATZD_ImportTRP 0, 0, 2026, 9, 0, 0, 0, 0;",
                               [&](const std::vector<host::Value>& w) { wiersz.push_back(w); }, &kolumny),
              0);
    ASSERT_EQ(kolumny.size(), 65u);
    EXPECT_EQ(kolumny.front(), "VATREJESTR");
    EXPECT_EQ(kolumny[26], "NETTO");
    EXPECT_EQ(kolumny.back(), "BRUTTO");
    ASSERT_EQ(wiersz.size(), 1u);
    EXPECT_EQ(wiersz[0].size(), 65u);

    const auto q = wiersze("0, 0, 2026, 9, 0, 0, 0, 0");
    ASSERT_EQ(q.records(), 1u);
    const POZZD& r = q[0];
    EXPECT_EQ(r.VATREJESTR, "SPRZ");
    EXPECT_EQ(r.NUMERDOK, "FS-1/05/2026");
    EXPECT_EQ(r.DOKUMENTOBCY, "");
    EXPECT_EQ(r.TRNDATA2, data);
    EXPECT_EQ(r.TRPTERMIN, termin);
    EXPECT_EQ(r.KNTNUMER, 3);
    EXPECT_EQ(r.KNAGIDNUMER, 3);
    EXPECT_EQ(r.TTVGIDTYP, 2033);
    EXPECT_EQ(r.TTVGIDNUMER, id);
    EXPECT_EQ(r.TRPGIDTYP, 2033);
    EXPECT_EQ(r.TRPGIDNUMER, id);
    EXPECT_EQ(r.TRPGIDLP, 1);
    EXPECT_EQ(r.FLAGAVAT, 1);
    EXPECT_EQ(r.EXPONORM, 1);
    EXPECT_EQ(r.RODZAJZAKUPU, 1);
    EXPECT_EQ(r.ODLICZENIAVAT, 1);
}

TEST_F(ImportTrpTest, ArgumentsThatAreNoNumbersFail) {
    EXPECT_NE(host::db::runSql("exec HYK.KsiVATZD_ImportTRP 0, 0, 2026, 'wrzesien', 0, 0, 0, 0;"), 0);
    EXPECT_NE(host::db::runSql("exec HYK.KsiVATZD_ImportTRP 0, 0, 2026, 9, 0, 0, 0;"), 0);
    EXPECT_NE(host::db::runSql("exec HYK.KsiVATZD_ImportTRP 2, 0, 2026, 9, 0, 0, 0, 0;"), 0);
}

}  // namespace
