#include "host/erp/posting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"

namespace {

using namespace host;

using Predekretacja = Long(Byte, Gid, Gid);
using Ksiegowanie = Long(Byte, Long, Long);

const Gid DeklaracjaKsiegowana{2768, 1, 5000, 0};
const Gid Schemat{erp::TypSchematu, 1, 1, 0};

class PostingTest : public test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        erp::resetPosting();
        deklaracja(5000, 1, "VAT");
        element(5000, 94, "1234.00");
        element(5000, 98, "0.00");
    }
    static void deklaracja(Long numer, Long status, const char* dziennik) {
        db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, "
                       "PON_Numer, PON_Status, PON_Wersja, PON_Dziennik) VALUES (2768, 1, ?, 1, 2026, 11, 1, ?, 21, ?)",
                       {std::int64_t(numer), std::int64_t(status), std::string(dziennik)});
    }
    static void element(Long numer, Long pozycja, const char* kwota) {
        db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_KwotaL) "
                       "VALUES (2768, 1, ?, ?, ?, ?)",
                       {std::int64_t(numer), std::int64_t(pozycja), std::int64_t(pozycja), Decimal::of(kwota)});
    }
    // The pre-postings of a declaration as "debit|credit|amount|description" in their order.
    static std::vector<std::string> predekrety(Long numer) {
        std::vector<std::string> out;
        db::Statement st("SELECT PDT_KontoDebet, PDT_KontoCredit, PDT_Kwota, PDT_Opis FROM HYK.Predekrety WHERE "
                         "PDT_GIDTyp = 2768 AND PDT_GIDNumer = ? ORDER BY PDT_GIDLp");
        st.bindAll({std::int64_t(numer)});
        while (st.step())
            out.push_back(valueText(st.column(0)) + "|" + valueText(st.column(1)) + "|" +
                          valueDecimal(st.column(2))->toString(2) + "|" + valueText(st.column(3)));
        return out;
    }
    static PodNag& wBuforze(Long numer) {
        auto& p = db::buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = 2768;
        p.GIDNumer = numer;
        EXPECT_EQ(db::GET<PodNag>(), 0);
        return p;
    }
};

// A row's amount counts on the side whose account is given: blanks are no account, any other
// character is one.
TEST_F(PostingTest, TotalsCountEachSideWhoseAccountIsGiven) {
    auto suma = [] { return erp::sumyPredekretow(2768, 5000); };
    ASSERT_TRUE(suma());
    EXPECT_FALSE(suma()->wiersze);
    const struct {
        const char *debet, *credit;
        host::Value kwota;
    } wiersze[] = {
        {"221", "", Decimal::of("10.50")}, {"   ", "222", Decimal::of("2.25")}, {"221 ", " 1", Decimal::of("100.00")},
        {"", "  ", Decimal::of("7.00")},   {"\t", "", Decimal::of("0.01")},  {"221", "222", Decimal::of("0.00")},
    };
    Long lp = 0;
    for (const auto& w : wiersze)
        db::execParams("INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDFirma, PDT_GIDNumer, PDT_GIDLp, PDT_KontoDebet, "
                       "PDT_KontoCredit, PDT_Kwota) VALUES (2768, 1, 5000, ?, ?, ?, ?)",
                       {std::int64_t(++lp), std::string(w.debet), std::string(w.credit), w.kwota});
    const auto s = suma();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->wiersze);
    EXPECT_EQ(s->debet.toString(2), "110.51");
    EXPECT_EQ(s->credit.toString(2), "102.25");
}

// Each amount is added exactly as a row's amount reads (reals at 10^-9, as stored): no double
// arithmetic, whatever the size or the storage class of the amount.
TEST_F(PostingTest, TotalsAddEachAmountExactlyAsItReads) {
    const host::Value kwoty[] = {
        0.1, 0.2, 1e-9, 5e-10, 0.0009765625, -0.3, 35184.372088831, 35184.372088832, 99999999.99, 123456789.123456789,
        1234567.891, -7.000000001, std::int64_t{12}, std::int64_t{-3000000000}, std::string("7.25"), std::string("x"),
        1e-10, 2.5e-9,
    };
    Long lp = 0;
    for (const auto& k : kwoty)
        db::execParams("INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDFirma, PDT_GIDNumer, PDT_GIDLp, PDT_KontoDebet, "
                       "PDT_KontoCredit, PDT_Kwota) VALUES (2768, 1, 5001, ?, '221', ?, ?)",
                       {std::int64_t(++lp), std::string(lp % 2 ? "222" : ""), k});
    // The reference: each stored amount read as a value, added as a decimal.
    Decimal debet, credit;
    db::runSql("SELECT PDT_KontoCredit, PDT_Kwota FROM HYK.Predekrety WHERE PDT_GIDNumer = 5001",
               [&](const std::vector<host::Value>& r) {
                   const Decimal k = valueDecimal(r[1]).value_or(Decimal{});
                   debet = debet + k;
                   if (!host::CLIP(valueText(r[0])).empty()) credit = credit + k;
               });
    const auto s = erp::sumyPredekretow(2768, 5001);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->debet, debet);
    EXPECT_EQ(s->credit, credit);
    EXPECT_EQ(s->debet.toString(9), "-2775238262.000388980");
    EXPECT_EQ(s->debet.toPlainString(), s->debet.normalized().toString());
}

// The totals are kept between showings of a document while its pre-postings stand: every write of
// them, by this thread or another, uncommitted or rolled back, and another database give the rows
// as they now are.
TEST_F(PostingTest, KeptTotalsFollowEveryWriteOfThePrePostings) {
    auto dodaj = [](Long numer, Long lp, const char* debet, const char* kwota) {
        db::execParams("INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDFirma, PDT_GIDNumer, PDT_GIDLp, PDT_KontoDebet, "
                       "PDT_KontoCredit, PDT_Kwota) VALUES (2768, 1, ?, ?, ?, '222', ?)",
                       {std::int64_t(numer), std::int64_t(lp), std::string(debet), Decimal::of(kwota)});
    };
    // The debit total read afresh, row by row.
    auto odczyt = [](Long numer) {
        Decimal d;
        db::runSql("SELECT PDT_KontoDebet, PDT_Kwota FROM HYK.Predekrety WHERE PDT_GIDTyp = 2768 AND PDT_GIDNumer = " +
                       std::to_string(numer),
                   [&](const std::vector<host::Value>& r) {
                       if (!host::CLIP(valueText(r[0])).empty()) d = d + valueDecimal(r[1]).value_or(Decimal{});
                   });
        return d.toString(2);
    };
    auto debet = [](Long numer) {
        const auto s = erp::sumyPredekretow(2768, numer);
        return s ? s->debet.toString(2) : std::string("none");
    };
    auto innyWatek = [](auto zadanie) {
        std::thread([&] { zadanie(); db::closeThreadConnection(); }).join();
    };
    dodaj(5000, 1, "221", "10.00");
    dodaj(5000, 2, "221", "5.00");
    dodaj(5002, 1, "221", "1.00");
    EXPECT_EQ(debet(5000), "15.00");
    EXPECT_EQ(debet(5000), "15.00");
    EXPECT_EQ(debet(5002), "1.00") << "each document its own totals";
    // A fresh database whose rows and counts are those this one has, with another amount.
    (void)db::useFreshDatabase();
    deklaracja(5000, 1, "VAT");
    dodaj(5000, 1, "221", "10.00");
    dodaj(5000, 2, "221", "6.00");
    dodaj(5002, 1, "221", "1.00");
    EXPECT_EQ(debet(5000), "16.00") << "another database";

    struct Przypadek {
        const char* opis;
        std::function<void()> zapis;
    };
    const Przypadek przypadki[] = {
        {"a row added", [&] { dodaj(5000, 3, "221", "2.50"); }},
        {"an amount changed", [] { db::execRaw("UPDATE HYK.Predekrety SET PDT_Kwota = 20 WHERE PDT_GIDNumer = 5000 AND PDT_GIDLp = 1"); }},
        {"an account cleared", [] { db::execRaw("UPDATE HYK.Predekrety SET PDT_KontoDebet = ' ' WHERE PDT_GIDNumer = 5000 AND PDT_GIDLp = 2"); }},
        {"a row deleted", [] { db::execRaw("DELETE FROM HYK.Predekrety WHERE PDT_GIDNumer = 5000 AND PDT_GIDLp = 3"); }},
        {"a row of another connection", [&] { innyWatek([&] { dodaj(5000, 4, "221", "0.01"); }); }},
        {"a row of another document", [&] { dodaj(5002, 2, "221", "3.00"); }},
    };
    for (const auto& p : przypadki) {
        p.zapis();
        EXPECT_EQ(debet(5000), odczyt(5000)) << p.opis;
        EXPECT_EQ(debet(5002), odczyt(5002)) << p.opis;
    }
    const std::string stoi = debet(5000);
    {
        db::Transaction tx("sumy");
        dodaj(5000, 5, "221", "100.00");
        EXPECT_EQ(debet(5000), odczyt(5000)) << "an uncommitted row of the caller";
        EXPECT_NE(debet(5000), stoi);
    }
    EXPECT_EQ(debet(5000), stoi) << "the row rolled back";
    std::string wWatku;
    innyWatek([&] { wWatku = debet(5000); });
    EXPECT_EQ(wWatku, stoi) << "another thread is given the same totals";
}

// The database keeps each document's totals in the transaction of every write of its pre-postings,
// exactly: after each kind of write the kept row is the rows' own total, and a document whose rows
// are gone has none. Totals that are no longer known are read from the rows.
TEST_F(PostingTest, TheDatabaseKeepsEachDocumentsTotalsExactlyThroughEveryWrite) {
    // "debit|credit|rows" as kept, "-" without a totals row.
    auto zachowane = [](Long numer) {
        std::string w = "-";
        db::runSql("SELECT PDS_Debet, PDS_Credit, PDS_Wiersze FROM HYK.PredekretySumy WHERE PDS_GIDTyp = 2768 AND "
                   "PDS_GIDNumer = " + std::to_string(numer),
                   [&](const std::vector<host::Value>& r) {
                       w = valueText(r[0]) + "|" + valueText(r[1]) + "|" + std::to_string(valueInt(r[2]));
                   });
        return w;
    };
    // The same from the rows, each amount as it reads.
    auto wyliczone = [](Long numer) {
        Decimal d, c;
        long long n = 0;
        db::runSql("SELECT PDT_KontoDebet, PDT_KontoCredit, PDT_Kwota FROM HYK.Predekrety WHERE PDT_GIDTyp = 2768 AND "
                   "PDT_GIDNumer = " + std::to_string(numer),
                   [&](const std::vector<host::Value>& r) {
                       const Decimal k = valueDecimal(r[2]).value_or(Decimal{});
                       if (valueText(r[0]).find_first_not_of(' ') != std::string::npos) d = d + k;
                       if (valueText(r[1]).find_first_not_of(' ') != std::string::npos) c = c + k;
                       ++n;
                   });
        return n == 0 ? std::string("-") : d.toPlainString() + "|" + c.toPlainString() + "|" + std::to_string(n);
    };
    auto dodaj = [](Long numer, Long lp, const char* debet, const char* credit, const host::Value& kwota) {
        db::execParams("INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDFirma, PDT_GIDNumer, PDT_GIDLp, PDT_KontoDebet, "
                       "PDT_KontoCredit, PDT_Kwota) VALUES (2768, 1, ?, ?, ?, ?, ?)",
                       {std::int64_t(numer), std::int64_t(lp), std::string(debet), std::string(credit), kwota});
    };
    struct Przypadek {
        const char* opis;
        std::function<void()> zapis;
    };
    const Przypadek przypadki[] = {
        {"rows of both sides, amounts a double cannot hold exactly",
         [&] {
             dodaj(5100, 1, "221", "", 0.1);
             dodaj(5100, 2, "221", "222", 0.2);
             dodaj(5100, 3, "  ", "222", Decimal::of("99999999999999.99"));
             dodaj(5100, 4, "221", "\t", 1e-9);
             dodaj(5100, 5, "221", "222", std::string("7.25"));
             dodaj(5100, 6, "221", "", std::string("x"));
         }},
        {"many rows in one statement",
         [] {
             db::execRaw("WITH RECURSIVE k(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM k WHERE i < 60) INSERT INTO "
                         "HYK.Predekrety (PDT_GIDTyp, PDT_GIDFirma, PDT_GIDNumer, PDT_GIDLp, PDT_KontoDebet, "
                         "PDT_KontoCredit, PDT_Kwota) SELECT 2768, 1, 5100 + i % 2, i, '221', CASE WHEN i % 3 = 0 THEN "
                         "'222' ELSE '' END, i / 100.0 FROM k");
         }},
        {"an amount changed", [] { db::execRaw("UPDATE HYK.Predekrety SET PDT_Kwota = -12.34 WHERE PDT_GIDNumer = 5100 AND PDT_GIDLp = 1"); }},
        {"accounts swapped on many rows",
         [] { db::execRaw("UPDATE HYK.Predekrety SET PDT_KontoDebet = PDT_KontoCredit, PDT_KontoCredit = PDT_KontoDebet WHERE PDT_GIDNumer = 5101"); }},
        {"a row moved to another document", [] { db::execRaw("UPDATE HYK.Predekrety SET PDT_GIDNumer = 5101 WHERE PDT_GIDNumer = 5100 AND PDT_GIDLp = 2"); }},
        {"only the description changed", [] { db::execRaw("UPDATE HYK.Predekrety SET PDT_Opis = 'x' WHERE PDT_GIDNumer = 5100"); }},
        {"a statement that fails half-way",
         [] {
             EXPECT_THROW(db::execRaw("INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDFirma, PDT_GIDNumer, PDT_GIDLp, "
                                      "PDT_KontoDebet, PDT_Kwota) VALUES (2768, 1, 5100, 100, '221', 5), (2768, 1, 5100, 3, '221', 5)"),
                          db::DbError);
         }},
        {"a transaction rolled back",
         [&] {
             db::Transaction tx("sumy");
             dodaj(5100, 200, "221", "", Decimal::of("1000.00"));
             db::execRaw("DELETE FROM HYK.Predekrety WHERE PDT_GIDNumer = 5101");
         }},
        {"rows deleted", [] { db::execRaw("DELETE FROM HYK.Predekrety WHERE PDT_GIDNumer = 5100 AND PDT_GIDLp > 3"); }},
        {"the document's last rows deleted", [] { db::execRaw("DELETE FROM HYK.Predekrety WHERE PDT_GIDNumer = 5101"); }},
    };
    for (const auto& p : przypadki) {
        p.zapis();
        for (Long numer : {5100, 5101}) EXPECT_EQ(zachowane(numer), wyliczone(numer)) << p.opis << ", document " << numer;
    }
    EXPECT_EQ(zachowane(5101), "-");
    const auto s = erp::sumyPredekretow(2768, 5101);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->wiersze);

    // A total that is not known any more, or a lost totals row, is read from the rows, also after
    // later writes of them.
    const auto przed = erp::sumyPredekretow(2768, 5100);
    ASSERT_TRUE(przed);
    for (const char* zepsucie : {"UPDATE HYK.PredekretySumy SET PDS_Debet = '' WHERE PDS_GIDNumer = 5100",
                                 "DELETE FROM HYK.PredekretySumy WHERE PDS_GIDNumer = 5100"}) {
        db::execRaw(zepsucie);
        for (const char* kwota : {"", "1.00"}) {
            if (*kwota) dodaj(5100, 300, "221", "", Decimal::of(kwota));
            const auto z = erp::sumyPredekretow(2768, 5100);
            ASSERT_TRUE(z) << zepsucie;
            EXPECT_TRUE(z->wiersze) << zepsucie;
            EXPECT_EQ(z->debet, przed->debet + Decimal::of(*kwota ? kwota : "0")) << zepsucie;
            EXPECT_EQ(z->credit, przed->credit) << zepsucie;
        }
        db::execRaw("DELETE FROM HYK.Predekrety WHERE PDT_GIDNumer = 5100 AND PDT_GIDLp = 300");
    }
}

TEST_F(PostingTest, TheSchemeListStartsWithNoSchemeAndTheJournalsAreCopied) {
    Queue<erp::QSchemat> q;
    bind<void(Queue<erp::QSchemat>&, Short, Byte)>("WYPELNIJKOLEJKESCHEMATOW")(q, 2768, 0);
    ASSERT_EQ(q.records(), 2u);
    EXPECT_EQ(q[0].NAZWASCHEMATU, erp::BrakSchematu);
    EXPECT_EQ(q[0].GIDNUMER, 0);
    EXPECT_EQ(q[1].NAZWASCHEMATU, "VAT-7 rozliczenie");
    EXPECT_EQ((Gid{q[1].GIDTYP, q[1].GIDFIRMA, q[1].GIDNUMER, q[1].GIDLP}), Schemat);
    EXPECT_EQ(q[1].SCHDZIENNIK, "VAT");
    bind<void(Queue<erp::QSchemat>&, Short, Byte)>("WYPELNIJKOLEJKESCHEMATOW")(q, 7696, 0);
    EXPECT_EQ(q.records(), 1u) << "emptied first; no VAT-7K scheme";

    Queue<erp::QDziennik> d;
    d.add(erp::QDziennik{"OLD", "stary"});
    erp::ODZIENNIKI().QUEUE.GetQCopy(d);
    ASSERT_EQ(d.records(), 3u);
    EXPECT_EQ(d[0].SYMBOL, "VAT");
    EXPECT_EQ(d[2].SYMBOL, "BNK");
}

TEST_F(PostingTest, APrePostingReplacesTheEarlierRowsAndModeOneRemovesThem) {
    db::execRaw("INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDFirma, PDT_GIDNumer, PDT_GIDLp, PDT_Kwota, PDT_KontoDebet) "
                "VALUES (2768, 1, 5000, 7, 1.00, '999')");
    auto predekretacja = bind<Predekretacja>("PREDEKRETACJADOKUMENTU");
    EXPECT_NE(predekretacja(0, DeklaracjaKsiegowana, Schemat), 0);
    EXPECT_EQ(predekrety(5000), std::vector<std::string>{"221-1|222|1234.00|VAT do wpłaty"});
    // A negative item posts with the accounts swapped; a zero item posts nothing.
    db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = -50 WHERE POE_GIDNumer = 5000 AND POE_Pozycja = 94");
    db::execRaw("UPDATE HYK.PodElem SET POE_KwotaL = 300.5 WHERE POE_GIDNumer = 5000 AND POE_Pozycja = 98");
    EXPECT_NE(predekretacja(0, DeklaracjaKsiegowana, Schemat), 0);
    EXPECT_EQ(predekrety(5000), (std::vector<std::string>{"222|221-1|50.00|VAT do wpłaty", "222|221-2|300.50|VAT do zwrotu"}));
    EXPECT_NE(predekretacja(1, DeklaracjaKsiegowana, Gid{}), 0);
    EXPECT_TRUE(predekrety(5000).empty());
    EXPECT_EQ(erp::postingCalls().size(), 3u);
}

TEST_F(PostingTest, RefusedPrePostingsKeepTheRows) {
    auto predekretacja = bind<Predekretacja>("PREDEKRETACJADOKUMENTU");
    ASSERT_NE(predekretacja(0, DeklaracjaKsiegowana, Schemat), 0);
    db::execRaw("INSERT INTO HYK.SchematyNag (SCH_GIDTyp, SCH_GIDFirma, SCH_GIDNumer, SCH_ObiTyp, SCH_Nazwa) "
                "VALUES (432, 1, 2, 7696, 'VAT-7K')");
    struct Przypadek {
        Byte tryb;
        Gid dokument, schemat;
    };
    const Przypadek przypadki[] = {
        {0, DeklaracjaKsiegowana, Gid{erp::TypSchematu, 1, 99, 0}},  // no such scheme
        {0, DeklaracjaKsiegowana, Gid{erp::TypSchematu, 1, 2, 0}},   // a scheme of another object type
        {0, Gid{2768, 1, 77777, 0}, Schemat},              // no such declaration
    };
    for (const auto& p : przypadki) {
        svc::clearShownMessages();
        EXPECT_EQ(predekretacja(p.tryb, p.dokument, p.schemat), 0) << GID2NORM(p.schemat);
        ASSERT_NE(svc::lastShownMessage(), nullptr);
        EXPECT_EQ(svc::lastShownMessage()->number, 2861);
    }
    db::execRaw("UPDATE HYK.PodNag SET PON_Zaksiegowano = 1 WHERE PON_GIDNumer = 5000");
    EXPECT_EQ(predekretacja(0, DeklaracjaKsiegowana, Schemat), 0);
    EXPECT_EQ(predekretacja(1, DeklaracjaKsiegowana, Gid{}), 0);
    EXPECT_EQ(predekrety(5000).size(), 1u);
}

TEST_F(PostingTest, PostingWritesTheJournalEntryItsLinkAndThePostedFlagOrNothing) {
    auto ksieguj = bind<Ksiegowanie>("KSIEGUJDEKL");
    deklaracja(5001, 0, "VAT");   // in the buffer
    deklaracja(5002, 1, "");      // no journal
    deklaracja(5003, 1, "XYZ");   // an unknown journal
    deklaracja(5004, 1, "VAT");   // no pre-postings
    deklaracja(5005, 3, "VAT");   // cancelled
    deklaracja(5006, 1, "VAT");   // not to be posted
    db::execRaw("UPDATE HYK.PodNag SET PON_NieKsiegowac = 1 WHERE PON_GIDNumer = 5006");
    for (Long n : {5001, 5002, 5003, 5005, 5006}) {
        element(n, 94, "10.00");
        ASSERT_NE(bind<Predekretacja>("PREDEKRETACJADOKUMENTU")(0, Gid{2768, 1, n, 0}, Schemat), 0);
    }
    for (Long n : {5001, 5002, 5003, 5004, 5005, 5006}) {
        wBuforze(n);
        svc::clearShownMessages();
        EXPECT_NE(ksieguj(0, 0, 0), 0) << n;
        ASSERT_NE(svc::lastShownMessage(), nullptr) << n;
        EXPECT_EQ(svc::lastShownMessage()->number, 2861);
    }
    EXPECT_EQ(valueInt(db::scalar("SELECT count(*) FROM HYK.Dziennik")), 0);
    EXPECT_EQ(valueInt(db::scalar("SELECT count(*) FROM HYK.PodNag WHERE PON_Zaksiegowano = 1 AND PON_GIDNumer BETWEEN 5000 AND 5999")), 0);

    ASSERT_NE(bind<Predekretacja>("PREDEKRETACJADOKUMENTU")(0, DeklaracjaKsiegowana, Schemat), 0);
    wBuforze(5000);
    EXPECT_EQ(ksieguj(0, 0, 0), 0);
    const std::string rok = std::to_string(calendarDate(TODAY()).year);
    // The form's own statement (T-SQL as it stands) finds the identifier.
    auto identyfikator = [](Long numer) {
        std::string id;
        EXPECT_EQ(db::EXECSQL_STRING("SELECT DZK_Identyfikator FROM hyk.dziennik join hyk.Zrodla  ON DZK_GIDNumer = "
                                     "ZRO_DTNumer AND DZK_GIDtyp = ZRO_DTTyp  WHERE ZRO_TrnNumer=" + std::to_string(numer) +
                                         " AND ZRO_TrnTyp=2768 AND ZRO_TrnLp = 0 AND ZRO_DTLp = 0",
                                     id),
                  0);
        return id;
    };
    EXPECT_EQ(identyfikator(5000), "VAT/" + rok + "/000001");
    wBuforze(5000);
    EXPECT_EQ(db::buf<PodNag>().Zaksiegowano, 1);
    EXPECT_EQ(db::buf<PodNag>().DataKsiegowania, TODAY());
    EXPECT_NE(ksieguj(0, 0, 0), 0) << "posted once only";
    // The next declaration of the journal and year takes the next number.
    db::execRaw("UPDATE HYK.PodNag SET PON_Status = 2 WHERE PON_GIDNumer = 5001");
    wBuforze(5001);
    EXPECT_EQ(ksieguj(0, 0, 0), 0);
    EXPECT_EQ(identyfikator(5001), "VAT/" + rok + "/000002");
    // A deleted entry's number is not given again.
    db::execRaw("DELETE FROM HYK.Dziennik WHERE DZK_Identyfikator LIKE '%/000001'");
    deklaracja(5007, 1, "VAT");
    element(5007, 94, "5.00");
    ASSERT_NE(bind<Predekretacja>("PREDEKRETACJADOKUMENTU")(0, Gid{2768, 1, 5007, 0}, Schemat), 0);
    wBuforze(5007);
    EXPECT_EQ(ksieguj(0, 0, 0), 0);
    EXPECT_EQ(identyfikator(5007), "VAT/" + rok + "/000003");
}

TEST_F(PostingTest, TheEditorWritesOneRowUnderTheRequest) {
    auto& p = db::buf<Predekrety>();
    auto edytuj = [&](Long zadanie) {
        GLOBALREQUEST() = zadanie;
        bind<void()>("PDTEDYCJA")();
        return GLOBALRESPONSE();
    };
    {
        test::UiScript s;
        s.in("Predekret - dodawanie")
            .press("?OK")  // nothing filled in: refused, the window stays
            .type("?PDT:KontoDebet", "221-1")
            .type("?PDT:KontoCredit", "222")
            .type("?PDT:Kwota", "150.25")
            .type("?PDT:Opis", "Ręczny")
            .press("?OK");
        p = Predekrety{};
        p.GIDTyp = 2768;
        p.GIDFirma = 1;
        p.GIDNumer = 5000;
        EXPECT_EQ(edytuj(request::Insert), response::Completed);
    }
    EXPECT_EQ(predekrety(5000), std::vector<std::string>{"221-1|222|150.25|Ręczny"});
    EXPECT_EQ(p.GIDLp, 1);
    {
        test::UiScript s;
        s.in("Predekret - zmiana").type("?PDT:Kwota", "99").press("?OK");
        EXPECT_EQ(edytuj(request::Change), response::Completed);
    }
    EXPECT_EQ(predekrety(5000), std::vector<std::string>{"221-1|222|99.00|Ręczny"});
    {
        test::UiScript s;
        s.in("Predekret - zmiana").type("?PDT:Kwota", "1").press("?Cancel");
        EXPECT_EQ(edytuj(request::Change), response::Cancelled);
        EXPECT_EQ(p.Kwota.toString(2), "99.00") << "the buffer as it was";
    }
    {
        test::UiScript s;
        s.in("Predekret - podgląd").check([](ui::Window& w) {
            EXPECT_FALSE(w.enabled("?OK"));
            EXPECT_TRUE(w.readOnly("?PDT:Kwota"));
        });
        EXPECT_EQ(edytuj(request::View), response::Cancelled);
    }
    {
        test::UiScript s;
        s.in("Predekret - usuwanie").press("?OK");
        EXPECT_EQ(edytuj(request::Delete), response::Completed);
    }
    EXPECT_TRUE(predekrety(5000).empty());
    // A posted declaration's rows are only shown.
    ASSERT_NE(bind<Predekretacja>("PREDEKRETACJADOKUMENTU")(0, DeklaracjaKsiegowana, Schemat), 0);
    db::execRaw("UPDATE HYK.PodNag SET PON_Zaksiegowano = 1 WHERE PON_GIDNumer = 5000");
    {
        test::UiScript s;
        s.in("Predekret - podgląd").close();
        p.GIDLp = 1;
        EXPECT_EQ(edytuj(request::Delete), response::Cancelled);
    }
    EXPECT_EQ(predekrety(5000).size(), 1u);
}

}  // namespace
