#include "engine/vatcalc/ObliczVatUE.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "host/db/connection.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/procedure_manager.h"
#include "host/test/harness.h"

using host::Queue;
using host::db::execRaw;

namespace {

using Sig1 = Short(Short, Short, Queue<QTTRANSAKCJE>&, Queue<QTTRANSAKCJE>&, Queue<QTTRANSAKCJE>&, Byte, Byte);
using Sig2 = Short(Short, Short, Queue<QTTRANSAKCJE2>&, Queue<QTTRANSAKCJE2>&, Queue<QTTRANSAKCJE2>&, Byte, Byte);
using Sig3 = Short(Short, Short, Queue<QTTRANSAKCJE3B>&, Queue<QTTRANSAKCJE3B>&, Queue<QTTRANSAKCJE3B>&, Byte, Byte);

const auto obliczVatUE = host::bind<Sig1>("OBLICZ_VATUE");
const auto obliczUE201520 = host::bind<Sig2>("OBLICZ_VATUE_201520");
const auto obliczUE201601 = host::bind<Sig3>("OBLICZ_VATUE_201601");

// One VAT line of a trade document, with the document and its header address made on first use.
struct LineUE {
    Long doc = 1;
    Long address = 1;     // KntAdresy number of the document header
    Byte expo = 6;        // TRV_ExpoNorm
    const char* net = "0";
    Byte kind = 1;        // TRV_RodzajZakupu
    Short year = 2024;
    Short month = 5;
    Short docType = 2033;
    Short trnTyp = 1;
    Short stan = 3;
    Byte posted = 1;
    Byte settle = 1;      // TRV_RozliczacP
};

class VatUeTest : public host::test::DbTest {
protected:
    int lines_ = 0;

    void address(Long numer, const char* prefix, const char* nip, Long card) {
        execRaw(fmt::format("INSERT INTO HYK.KntAdresy (KNA_GIDTyp, KNA_GIDNumer, KNA_KntTyp, KNA_KntNumer, "
                            "KNA_KnAPierwotny, KNA_NipPrefiks, KNA_NipE) VALUES (864, {}, 32, {}, {}, '{}', '{}')",
                            numer, card, numer, prefix, nip));
    }
    void line(const LineUE& l) {
        execRaw(fmt::format("INSERT OR IGNORE INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDNumer, TRN_TrNTyp, TRN_Stan, "
                            "TRN_KnATyp, TRN_KnANumer, TRN_Zaksiegowano) VALUES ({}, {}, {}, {}, 864, {}, {})",
                            l.docType, l.doc, l.trnTyp, l.stan, l.address, l.posted));
        vatLine(l);
    }
    void customsLine(const LineUE& l) {
        execRaw(fmt::format("INSERT OR IGNORE INTO HYK.SadNag (SAN_GIDTyp, SAN_GIDNumer, SAN_Stan, SAN_KNATyp, "
                            "SAN_KNANumer, SAN_Zaksiegowano) VALUES ({}, {}, {}, 864, {}, {})",
                            l.docType, l.doc, l.stan, l.address, l.posted));
        vatLine(l);
    }
    void vatLine(const LineUE& l) {
        execRaw(fmt::format("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDNumer, TRV_GIDLp, TRV_ExpoNorm, TRV_NettoR, "
                            "TRV_RodzajZakupu, TRV_DeklRok, TRV_DeklMiesiac, TRV_RozliczacP) VALUES ({}, {}, {}, {}, "
                            "{}, {}, {}, {}, {})",
                            l.docType, l.doc, ++lines_, l.expo, l.net, l.kind, l.year, l.month, l.settle));
    }
    static void truncation(bool on) {
        execRaw(fmt::format("INSERT OR REPLACE INTO HYK.UstawieniaUzytkownika (USU_ID, USU_OpeNumer, USU_Klucz, "
                            "USU_Nazwa, USU_Wartosc) VALUES (1, 0, 'Grupa_konfiguracji', 'ObcinanieKwotVATUE', '{}')",
                            on ? 1 : 0));
    }
};

template <class Row>
std::vector<std::tuple<std::string, std::string, std::string, Long>> rowsOfUE(const Queue<Row>& q) {
    std::vector<std::tuple<std::string, std::string, std::string, Long>> v;
    for (const auto& r : q) v.emplace_back(r.Kraj, r.Nip, r.Wartosc.toString(), r.Trojstronne);
    std::sort(v.begin(), v.end());
    return v;
}
using RowsUE = std::vector<std::tuple<std::string, std::string, std::string, Long>>;

TEST_F(VatUeTest, TriangularAndOtherSuppliesOfOneContractorAreTwoRows) {
    address(1, "DE", "123456789", 10);
    line({.doc = 1, .expo = 6, .net = "200.00"});
    line({.doc = 1, .expo = 8, .net = "100.00"});
    line({.doc = 2, .expo = 18, .net = "50.00"});
    Queue<QTTRANSAKCJE> d, n, u;
    ASSERT_EQ(obliczVatUE(2024, 5, d, n, u, 0, 2), 1);
    EXPECT_EQ(rowsOfUE(d), (RowsUE{{"DE", "123456789", "150.00", 1}, {"DE", "123456789", "200.00", 0}}));
    EXPECT_EQ(d[0].Jest, 0);
    EXPECT_TRUE(n.empty());
    EXPECT_TRUE(u.empty());
}

TEST_F(VatUeTest, TruncationSwitchChoosesTruncationOrRounding) {
    struct Case {
        bool on;
        const char* net;
        const char* expected;
    };
    const Case cases[] = {{true, "12.99", "12.00"},   {false, "12.50", "13.00"}, {false, "12.49", "12.00"},
                          {true, "-12.99", "-12.00"}, {false, "-12.50", "-13.00"}};
    address(1, "DE", "1", 10);
    for (const auto& c : cases) {
        execRaw("DELETE FROM HYK.TraVat");
        line({.net = c.net});
        truncation(c.on);
        Queue<QTTRANSAKCJE> d, n, u;
        ASSERT_EQ(obliczVatUE(2024, 5, d, n, u, 0, 2), 1);
        ASSERT_EQ(d.records(), 1u) << c.net;
        EXPECT_EQ(d[0].Wartosc.toString(), c.expected) << c.net << (c.on ? " truncated" : " rounded");
    }
}

TEST_F(VatUeTest, WholeUnitsAreSixtyFourBitAndExact) {
    // Beyond 2^31 whole units, and cents that cancel exactly.
    address(1, "DE", "1", 10);
    line({.net = "3000000000.99"});
    line({.net = "0.10"});
    line({.net = "0.20"});
    line({.net = "-0.30"});
    for (bool on : {true, false}) {
        truncation(on);
        Queue<QTTRANSAKCJE> d, n, u;
        ASSERT_EQ(obliczVatUE(2024, 5, d, n, u, 0, 2), 1);
        ASSERT_EQ(d.records(), 1u);
        EXPECT_EQ(d[0].Wartosc.toString(), on ? "3000000000.00" : "3000000001.00");
    }
}

TEST_F(VatUeTest, QuarterTwoOf2004StartsInMay) {
    address(1, "DE", "1", 10);
    for (Short year : {2004, 2005}) {
        line({.net = "1", .year = year, .month = 4});
        line({.net = "10", .year = year, .month = 5});
        line({.net = "100", .year = year, .month = 6});
        line({.net = "1000", .year = year, .month = 7});
    }
    struct Case {
        Short year;
        Byte quarterly;
        Short period;
        const char* expected;
    };
    for (const Case& c : {Case{2004, 1, 2, "110.00"}, Case{2005, 1, 2, "111.00"}, Case{2004, 0, 4, "1.00"},
                          Case{2005, 1, 3, "1000.00"}}) {
        Queue<QTTRANSAKCJE> d, n, u;
        ASSERT_EQ(obliczVatUE(c.year, c.period, d, n, u, c.quarterly, 2), 1);
        ASSERT_EQ(d.records(), 1u);
        EXPECT_EQ(d[0].Wartosc.toString(), c.expected) << c.year << "/" << c.period;
    }
}

TEST_F(VatUeTest, VersionOneQuarterHasNoServicesAndEveryPurchaseKind) {
    address(1, "DE", "1", 10);
    line({.net = "1", .kind = 1});
    line({.net = "10", .kind = 2});
    line({.net = "100", .kind = 8});
    line({.net = "1000", .kind = 5});
    struct Case {
        Byte quarterly;
        Byte version;
        const char* supplies;
        const char* services;  // "" for none
    };
    for (const Case& c : {Case{1, 1, "1111.00", ""}, Case{1, 0, "1111.00", ""}, Case{1, 2, "1001.00", "100.00"},
                          Case{0, 1, "1001.00", ""}, Case{0, 2, "1001.00", "100.00"}}) {
        Queue<QTTRANSAKCJE> d, n, u;
        ASSERT_EQ(obliczVatUE(2024, c.quarterly ? 2 : 5, d, n, u, c.quarterly, c.version), 1);
        ASSERT_EQ(d.records(), 1u);
        EXPECT_EQ(d[0].Wartosc.toString(), c.supplies) << int(c.quarterly) << " v" << int(c.version);
        if (*c.services) {
            ASSERT_EQ(u.records(), 1u);
            EXPECT_EQ(u[0].Wartosc.toString(), c.services);
        } else {
            EXPECT_TRUE(u.empty()) << int(c.quarterly) << " v" << int(c.version);
        }
    }
}

TEST_F(VatUeTest, AcquisitionsHaveTheirOwnKindsAndTriangularList) {
    address(1, "FR", "9", 10);
    line({.doc = 1, .expo = 10, .net = "40"});
    line({.doc = 1, .expo = 12, .net = "2"});
    line({.doc = 1, .expo = 8, .net = "300"});  // a triangular supply
    // Transaction type 2 is left out of supplies only.
    line({.doc = 2, .expo = 11, .net = "5", .trnTyp = 2});
    line({.doc = 2, .expo = 6, .net = "7000", .trnTyp = 2});
    // No purchase-kind filter on acquisitions: a kind that is neither a supply nor a service counts.
    line({.doc = 3, .expo = 11, .net = "600", .kind = 2});
    Queue<QTTRANSAKCJE> d, n, u;
    ASSERT_EQ(obliczVatUE(2024, 5, d, n, u, 0, 2), 1);
    EXPECT_EQ(rowsOfUE(n), (RowsUE{{"FR", "9", "2.00", 1}, {"FR", "9", "645.00", 0}}));
    EXPECT_EQ(rowsOfUE(d), (RowsUE{{"FR", "9", "300.00", 1}}));
}

TEST_F(VatUeTest, LinesThatDoNotCount) {
    address(1, "DE", "1", 10);
    address(2, "AT", "2", 20);
    line({.doc = 1, .net = "1"});                               // counts
    line({.doc = 2, .net = "10", .stan = 2});                   // document not yet approved
    line({.doc = 3, .net = "100", .docType = 2001});            // excluded document type
    line({.doc = 4, .net = "1000", .settle = 0});               // not settled on the purchase side
    line({.doc = 5, .net = "10000", .month = 6});               // another month
    line({.doc = 6, .expo = 1, .net = "100000"});               // a domestic line
    line({.doc = 7, .address = 2, .net = "5"});                 // nets to zero: no row
    line({.doc = 7, .address = 2, .net = "-5"});
    customsLine({.doc = 8, .net = "20000", .docType = 3379});   // customs documents count
    customsLine({.doc = 9, .net = "40000", .docType = 3376});   // excluded customs type
    customsLine({.doc = 10, .net = "400000", .docType = 3379, .stan = 2});  // customs document not approved
    line({.doc = 11, .net = "4000000", .trnTyp = 21});                       // excluded transaction type
    Queue<QTTRANSAKCJE> d, n, u;
    ASSERT_EQ(obliczVatUE(2024, 5, d, n, u, 0, 2), 1);
    EXPECT_EQ(rowsOfUE(d), (RowsUE{{"DE", "1", "20001.00", 0}}));
}

TEST_F(VatUeTest, CompanyIdentifier110339ReadsPostedDocumentsOnly) {
    address(1, "DE", "1", 10);
    line({.doc = 1, .net = "1", .posted = 1});
    line({.doc = 2, .net = "10", .posted = 0});
    customsLine({.doc = 3, .net = "100", .docType = 3379, .posted = 1});
    customsLine({.doc = 4, .net = "1000", .docType = 3379, .posted = 0});
    for (Long company : {1L, 110339L}) {
        host::Grupa_konfiguracji().IdentyfikatorFirmy = company;
        Queue<QTTRANSAKCJE> d, n, u;
        ASSERT_EQ(obliczVatUE(2024, 5, d, n, u, 0, 2), 1);
        ASSERT_EQ(d.records(), 1u);
        EXPECT_EQ(d[0].Wartosc.toString(), company == FirmaTylkoZaksiegowane ? "101.00" : "1111.00");
    }
}

// One statement for every kind: the period's lines are read once, through their period index
// (no unary plus keeps it off) and, for the corrections that name a document, through the
// corrected documents' register month, bound as integers.
TEST_F(VatUeTest, OneStatementReadsThePeriodsLinesOnce) {
    for (bool perAddress : {false, true}) {
        SCOPED_TRACE(perAddress ? "per address" : "per VAT number");
        vatcalc::VatUeQuery q;
        q.rok = 2024;
        q.months = vatcalc::monthsOf(2024, 2, 1, true);
        q.perAddress = perAddress;
        q.truncate = true;
        q.postedOnly = true;
        const std::string text = vatcalc::vatUeQueryText(q);
        auto count = [&](const std::string& what) {
            std::size_t n = 0;
            for (auto i = text.find(what); i != std::string::npos; i = text.find(what, i + 1)) ++n;
            return n;
        };
        EXPECT_EQ(count("HYK.TraVat"), 1u) << text;
        EXPECT_EQ(count("HYK.TraNag"), 7u) << text;
        EXPECT_EQ(count("HYK.SadNag"), 1u) << text;
        EXPECT_EQ(count("WHERE " + vatcalc::rules::summaryLinesOfPeriod() + " "), 1u) << text;
        EXPECT_EQ(count("TRV_DeklRok = ?1 AND TRV_DeklMiesiac BETWEEN ?2 AND ?3 "), 1u) << text;
        EXPECT_EQ(count("TRN_Zaksiegowano=1"), 1u) << text;
        EXPECT_EQ(vatcalc::vatUeQueryParams(q),
                  (std::vector<host::Value>{std::int64_t{2024}, std::int64_t{4}, std::int64_t{6}}));
    }
}

TEST_F(VatUeTest, FailedQueryIsAFailureNotAnEmptyResult) {
    address(1, "DE", "1", 10);
    line({.net = "1"});
    execRaw("DROP TABLE HYK.TraVat");
    Queue<QTTRANSAKCJE> d, n, u;
    EXPECT_EQ(obliczVatUE(2024, 5, d, n, u, 0, 2), 0);
    EXPECT_TRUE(d.empty());
    Queue<QTTRANSAKCJE2> d2, n2, u2;
    EXPECT_EQ(obliczUE201520(2024, 5, d2, n2, u2, 0, 3), 0);
    EXPECT_EQ(host::ERRORCODE(), host::ErrFileSystem);
}

TEST_F(VatUeTest, RefusedProcedureLeavesTheQueuesAsGiven) {
    host::svc::denyProcedure("Oblicz_VATUE");
    Queue<QTTRANSAKCJE> d, n, u;
    d.buf.Kraj = "XX";
    d.add();
    host::svc::clearProcedureEvents();
    EXPECT_EQ(obliczVatUE(2024, 5, d, n, u, 0, 2), 0);
    EXPECT_EQ(d.records(), 1u);
    // The call still ends through the one exit routine.
    const auto& events = host::svc::procedureEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, host::svc::ProcedureEvent::Kind::Refused);
    EXPECT_EQ(events[1].kind, host::svc::ProcedureEvent::Kind::Ended);
    EXPECT_EQ(events[1].name, "Oblicz_VATUE");
    host::svc::allowProcedure("Oblicz_VATUE");
}

// Stands a double in place of a database procedure for the guard's lifetime.
class ProcedureDouble {
public:
    ProcedureDouble(std::string name, host::db::Procedure fake, host::db::Procedure real)
        : name_(std::move(name)), real_(std::move(real)) {
        host::db::registerProcedure(name_, std::move(fake));
    }
    ~ProcedureDouble() { host::db::registerProcedure(name_, real_); }

private:
    std::string name_;
    host::db::Procedure real_;
};

std::vector<std::string> texts(const std::vector<host::db::ProcArg>& args) {
    std::vector<std::string> v;
    for (auto& a : args) v.push_back(a.text);
    return v;
}

TEST_F(VatUeTest, Version3ComputesBySqlAndVersion4ByTheProcedure) {
    address(1, "DE", "1", 10);
    line({.net = "12.50"});
    std::vector<std::vector<std::string>> calls;
    ProcedureDouble fake(
        "KsiObliczVatUE",
        [&](const std::vector<host::db::ProcArg>& args) {
            calls.push_back(texts(args));
            host::db::ResultSet rs;
            rs.rows = {{std::string("AT"), std::string("0"), std::int64_t{1}, std::int64_t{0}, std::int64_t{70}, std::int64_t{0}},
                       {std::string("AT"), std::string("1"), std::int64_t{10}, std::int64_t{1}, std::int64_t{71}, std::int64_t{1}},
                       {std::string("AT"), std::string("2"), std::int64_t{100}, std::int64_t{0}, std::int64_t{72}, std::int64_t{2}},
                       {std::string("AT"), std::string("3"), std::int64_t{1000}, std::int64_t{1}, std::int64_t{73}, std::int64_t{3}},
                       {std::string("AT"), std::string("9"), std::int64_t{4000000000}, std::int64_t{0}, std::int64_t{79}, std::int64_t{9}}};
            return rs;
        },
        &vatcalc::KsiObliczVatUE);

    Queue<QTTRANSAKCJE2> d, n, u;
    ASSERT_EQ(obliczUE201520(2024, 5, d, n, u, 0, 3), 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(rowsOfUE(d), (RowsUE{{"DE", "1", "13.00", 0}}));
    EXPECT_EQ(d[0].KntNumer, 0);

    truncation(true);
    host::Grupa_konfiguracji().IdentyfikatorFirmy = FirmaTylkoZaksiegowane;
    ASSERT_EQ(obliczUE201520(2024, 2, d, n, u, 1, 4), 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::vector<std::string>{"2024", "2", "4", "1", "0", "1", "1"}));
    // Kinds 2 and 3 are acquisitions and services; every other kind is a supply.
    EXPECT_EQ(rowsOfUE(d), (RowsUE{{"AT", "0", "1.00", 0}, {"AT", "1", "10.00", 1}, {"AT", "9", "4000000000.00", 0}}));
    EXPECT_EQ(rowsOfUE(n), (RowsUE{{"AT", "2", "100.00", 0}}));
    EXPECT_EQ(rowsOfUE(u), (RowsUE{{"AT", "3", "1000.00", 1}}));
    EXPECT_EQ(d[0].KntNumer, 70);
    EXPECT_EQ(u[0].KntNumer, 73);
    EXPECT_EQ(d[0].Jest, 0);
    EXPECT_EQ(d[0].CzyscKnt, 0);
}

TEST_F(VatUeTest, Procedure201601RowsAppearOnceEach) {
    std::vector<std::vector<std::string>> calls;
    auto row = [](const char* nip, const char* net, int kind) {
        return std::vector<host::Value>{std::string("DE"), std::string(nip), Decimal::of(net), std::int64_t{1},
                                        std::int64_t{7},   std::int64_t{kind}, std::int64_t{70}, std::int64_t{71},
                                        std::string("KONTRAHENT")};
    };
    ProcedureDouble fake(
        "KsiObliczVatUE_2",
        [&](const std::vector<host::db::ProcArg>& args) {
            calls.push_back(texts(args));
            host::db::ResultSet rs;
            rs.rows = {row("1", "10.25", 1), row("2", "20.50", 2), row("3", "30.75", 3), row("4", "1.01", 0)};
            return rs;
        },
        &vatcalc::KsiObliczVatUE_2);
    Queue<QTTRANSAKCJE3B> d, n, u;
    ASSERT_EQ(obliczUE201601(2024, 5, d, n, u, 0, 7), 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::vector<std::string>{"2024", "5", "7", "0", "0", "0", "0"}));
    EXPECT_EQ(d.records() + n.records() + u.records(), 4u);
    EXPECT_EQ(rowsOfUE(d), (RowsUE{{"DE", "1", "10.25", 1}, {"DE", "4", "1.01", 1}}));
    EXPECT_EQ(rowsOfUE(n), (RowsUE{{"DE", "2", "20.50", 1}}));
    ASSERT_EQ(u.records(), 1u);
    EXPECT_EQ(u[0].Wartosc.toString(), "30.75");
    EXPECT_EQ(u[0].KntNumer, 7);
    EXPECT_EQ(u[0].KnaPierwotny, 70);
    EXPECT_EQ(u[0].KnaNumer, 71);
    EXPECT_EQ(u[0].Akronim, "KONTRAHENT");
    EXPECT_EQ(u[0].Jest, 0);
    EXPECT_EQ(u[0].CzyscKnt, 0);
    EXPECT_EQ(u[0].IdGrupa1, 0);
    EXPECT_EQ(u[0].IdGrupa2, 0);
}

TEST_F(VatUeTest, FailedProcedureGivesResultZero) {
    auto failing = [](const std::vector<host::db::ProcArg>&) -> host::db::ResultSet {
        throw host::db::DbError(1, "the procedure failed");
    };
    ProcedureDouble f1("KsiObliczVatUE", failing, &vatcalc::KsiObliczVatUE);
    ProcedureDouble f2("KsiObliczVatUE_2", failing, &vatcalc::KsiObliczVatUE_2);
    Queue<QTTRANSAKCJE2> d2, n2, u2;
    u2.add();
    EXPECT_EQ(obliczUE201520(2024, 5, d2, n2, u2, 0, 4), 0);
    EXPECT_TRUE(u2.empty());
    Queue<QTTRANSAKCJE3B> d3, n3, u3;
    EXPECT_EQ(obliczUE201601(2024, 5, d3, n3, u3, 0, 6), 0);
    EXPECT_EQ(host::ERRORCODE(), host::ErrFileSystem);
}

}  // namespace
