#include "host/db/connection.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "host/db/change_stamp.h"
#include "host/db/kept_statement.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/errors.h"
#include "host/test/harness.h"

using namespace host::db;
using host::valueInt;

namespace {

// Databases of its own in a folder of its own; the harness's database is left alone.
class OpeningDatabases : public host::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("hyk-open-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        setWritableCheck({});
        DbTest::TearDown();
        std::filesystem::remove_all(dir_);
    }
    std::string file(const std::string& name) const { return (dir_ / name).string(); }
    // Opens `path` afresh (as a new process would) and returns what refused it ("" when it opened).
    static std::string open(const std::string& path, NewDatabase whenNew = NewDatabase::Refuse) {
        closeThreadConnection();
        useDatabase(path, whenNew);
        try {
            connection();
            return "";
        } catch (const DbError& e) {
            return e.what();
        }
    }
    static long long count(const std::string& table) { return valueInt(scalar("SELECT count(*) FROM HYK." + table)); }
    // Changes a database through a connection of this layer and stamps it with `stamp`.
    static void damage(const std::string& path, const std::string& sql, int stamp) {
        ASSERT_EQ(open(path), "");
        execRaw(sql + "; PRAGMA HYK.user_version = " + std::to_string(stamp));
        closeThreadConnection();
    }
    // A sample database made and closed, ready to be opened again.
    std::string sample(const std::string& name) {
        std::string path = file(name);
        EXPECT_EQ(open(path, NewDatabase::Sample), "");
        closeThreadConnection();
        return path;
    }

private:
    std::filesystem::path dir_;
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }


// Only an explicit request makes a database; a user's file must be there. Each kind of new
// database gets its own part of the seed.
TEST_F(OpeningDatabases, OnlyARequestMakesADatabaseAndEachKindGetsItsSeed) {
    const std::string missing = file("typo.db");
    EXPECT_EQ(open(missing), "no database " + missing);
    EXPECT_FALSE(std::filesystem::exists(missing));
    const std::string folder = file("missing_dir") + "/";
    EXPECT_TRUE(contains(open(folder), "no database"));
    EXPECT_FALSE(std::filesystem::exists(file("missing_dir")));
    EXPECT_TRUE(contains(open(file("")), "is a folder, not a database"));
    const std::string empty = file("empty.db");
    std::ofstream(empty).close();
    EXPECT_EQ(open(empty), "no database " + empty);

    struct Case {
        NewDatabase kind;
        long long companies, documents, declarations;
    };
    const Case cases[] = {{NewDatabase::Empty, 0, 0, 0}, {NewDatabase::Company, 1, 0, 0}, {NewDatabase::Sample, 1, 1, 1}};
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(i);
        const std::string path = file("new" + std::to_string(i++) + ".db");
        ASSERT_EQ(open(path, c.kind), "");
        EXPECT_EQ(valueInt(scalar("PRAGMA HYK.user_version")), schemaVersion());
        EXPECT_EQ(count("Firma"), c.companies);
        EXPECT_EQ(count("TraNag") > 0, c.documents > 0);
        EXPECT_EQ(count("PodNag") > 0, c.declarations > 0);
        // Opened again by a command that may not create, it is the same database.
        ASSERT_EQ(open(path), "");
        EXPECT_EQ(count("Firma"), c.companies);
    }
    // An existing database is opened as it is, whatever a new one would have been given.
    const std::string company = file("new1.db");
    ASSERT_EQ(open(company, NewDatabase::Sample), "");
    EXPECT_EQ(count("TraNag"), 0);
}

// A new database, its log and its shared-memory file are readable by their owner only, whatever
// the process's umask lets through: the register and the settings are nobody else's to read.
TEST_F(OpeningDatabases, ANewDatabaseIsItsOwnersAlone) {
    const mode_t was = ::umask(022);
    for (auto kind : {NewDatabase::Company, NewDatabase::Sample}) {
        const std::string path = file(kind == NewDatabase::Company ? "init.db" : "demo.db");
        ASSERT_EQ(open(path, kind), "");
        execRaw("UPDATE HYK.Firma SET FRM_Nazwa = FRM_Nazwa");
        for (const char* suffix : {"", "-wal", "-shm"}) {
            struct stat st {};
            ASSERT_EQ(::stat((path + suffix).c_str(), &st), 0) << path << suffix;
            EXPECT_EQ(st.st_mode & 0777, 0600u) << path << suffix;
        }
    }
    ::umask(was);
}

// A database of the program's own schema is not patched: a lost table is a damaged database. One
// of another schema stamp (an older program, or none at all) gets what it lacks and the stamp.
TEST_F(OpeningDatabases, TheSchemaStampDecidesBetweenUpgradeAndRefusal) {
    const std::string path = sample("stamp.db");
    ASSERT_EQ(open(path), "");
    execRaw("DROP TABLE HYK.PodNag");
    EXPECT_EQ(open(path), "the database " + path + " is damaged: its table PodNag is missing");
    EXPECT_TRUE(contains(open(path), "PodNag is missing"));  // and it stays refused

    for (int older : {0, 12345}) {
        SCOPED_TRACE(older);
        if (older == 0) {
            // Made before databases were stamped.
            sqlite3* raw = nullptr;
            ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
            execRaw(raw, "PRAGMA user_version = 0");
            sqlite3_close(raw);
        } else {
            damage(path, "DROP TABLE HYK.PodNag; ALTER TABLE HYK.TraNag DROP COLUMN TRN_MPP", older);
        }
        ASSERT_EQ(open(path), "");
        EXPECT_EQ(valueInt(scalar("PRAGMA HYK.user_version")), schemaVersion());
        EXPECT_EQ(count("PodNag"), 0);
        EXPECT_EQ(valueInt(scalar("SELECT count(TRN_MPP) FROM HYK.TraNag")), count("TraNag"));
    }
}

// An older database gains the counting of changes and the pre-posting totals' index on its first
// opening, so what is kept from its register is stamped as in a new one.
TEST_F(OpeningDatabases, AnOlderDatabaseGainsTheChangeCountsAndTheTotalsIndex) {
    const std::string path = sample("counts.db");
    damage(path, "DROP INDEX HYK.PDT_KeySumy; DROP TRIGGER HYK.ZMT_Zmiana_TraVat; DROP TABLE HYK.ZmianyTabel; "
                 "DROP TRIGGER HYK.ZMM_Zmiana_TraSVat; DROP TABLE HYK.ZmianyMiesiecy", 12345);
    ASSERT_EQ(open(path), "");
    for (const char* name : {"PDT_KeySumy", "ZMT_Zmiana_TraVat", "ZmianyTabel", "ZMM_Zmiana_TraSVat", "ZmianyMiesiecy"})
        EXPECT_EQ(valueInt(scalar(std::string("SELECT count(*) FROM HYK.sqlite_master WHERE name = '") + name + "'")), 1)
            << name;
    const std::string rejestr = "SELECT count(*) FROM HYK.TraVat";
    const auto przed = changeStamp(rejestr);
    ASSERT_TRUE(przed);
    EXPECT_TRUE(przed->counted);
    execRaw("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDNumer, TRV_GIDLp) VALUES (2033, 900001, 1)");
    const auto po = changeStamp(rejestr);
    ASSERT_TRUE(po);
    EXPECT_TRUE(po->counted);
    EXPECT_NE(*po, *przed);
}

// An older database's insert counters, made before a writer could count its own inserts, are made
// again on its first opening: a writer that counts its rows itself counts each once, and every
// other insert is counted by its trigger as before.
TEST_F(OpeningDatabases, AnOlderDatabasesInsertCountersLeaveTheWritersRowsToIt) {
    const std::string path = sample("inserts.db");
    damage(path,
           "DROP TRIGGER HYK.ZMT_Dodanie_TraVat; CREATE TRIGGER HYK.ZMT_Dodanie_TraVat AFTER INSERT ON TraVat BEGIN "
           "INSERT INTO ZmianyTabel (ZMT_Tabela, ZMT_Licznik) VALUES ('TraVat', 1) ON CONFLICT (ZMT_Tabela) DO UPDATE "
           "SET ZMT_Licznik = ZMT_Licznik + 1; END",
           12345);
    ASSERT_EQ(open(path), "");
    auto licznik = [] {
        return valueInt(scalar("SELECT coalesce(max(ZMT_Licznik), 0) FROM HYK.ZmianyTabel WHERE ZMT_Tabela = 'TraVat'"));
    };
    const long long przed = licznik();
    const long long ostatni = valueInt(scalar("SELECT coalesce(max(rowid), 0) FROM HYK.TraVat"));
    {
        InsertsCountedByWriter sam;
        execRaw("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDNumer, TRV_GIDLp) VALUES (2033, 900001, 1), (2033, 900001, 2)");
        EXPECT_EQ(licznik(), przed);
        countInsertedRows("TraVat", ostatni);
        EXPECT_EQ(licznik(), przed + 2);
    }
    execRaw("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDNumer, TRV_GIDLp) VALUES (2033, 900001, 3)");
    EXPECT_EQ(licznik(), przed + 3);
}

// An older database, whose pre-postings were written before their totals were kept, gains the
// totals of every document on its first opening, and keeps them from then on.
TEST_F(OpeningDatabases, AnOlderDatabaseGainsThePrePostingTotals) {
    const std::string path = sample("totals.db");
    damage(path,
           "DROP TRIGGER HYK.PDS_Dodaj; DROP TRIGGER HYK.PDS_Usun; DROP TRIGGER HYK.PDS_Zmien; DROP TABLE HYK.PredekretySumy; "
           "INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp, PDT_KontoDebet, PDT_KontoCredit, PDT_Kwota) "
           "VALUES (2768, 7001, 1, '221', '', 10.1), (2768, 7001, 2, '', '222', 0.2), (2768, 7001, 3, '221', '222', 0.3), "
           "(2768, 7002, 1, ' ', '222', 5)",
           12345);
    ASSERT_EQ(open(path), "");
    auto sumy = [] {
        std::string w;
        runSql("SELECT PDS_GIDNumer, PDS_Debet, PDS_Credit, PDS_Wiersze FROM HYK.PredekretySumy WHERE PDS_GIDNumer IN "
               "(7001, 7002) ORDER BY PDS_GIDNumer",
               [&](const std::vector<host::Value>& r) {
                   using host::valueText;
                   w += valueText(r[0]) + ":" + valueText(r[1]) + "|" + valueText(r[2]) + "|" + valueText(r[3]) + " ";
               });
        return w;
    };
    EXPECT_EQ(sumy(), "7001:10.4|0.5|3 7002:0|5|1 ");
    execRaw("DELETE FROM HYK.Predekrety WHERE PDT_GIDNumer = 7001 AND PDT_GIDLp = 3");
    EXPECT_EQ(sumy(), "7001:10.1|0.2|2 7002:0|5|1 ");
}

// An older database, whose register sort keys were kept before they told whether a document has
// a line with its settlement split, gains that flag for the keys it has (and the order indexes
// that carry it, in place of the old ones), and its triggers keep it from then on.
TEST_F(OpeningDatabases, AnOlderDatabaseGainsTheRegisterKeysLineFlag) {
    const std::string path = sample("keys.db");
    const std::string stare =
        "KRV_GIDTyp, KRV_GIDNumer, KRV_Lp, KRV_Tabela, KRV_VatTyp, KRV_NumerDokumentu, KRV_DataPO, KRV_DataVat, KRV_Akronim,"
        " KRV_Nazwa, KRV_Miasto, KRV_KnANumer, KRV_UrzTyp, KRV_UrzNumer";
    damage(path,
           "INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDNumer, TRN_VatTyp) VALUES (1521, 7001, 1), (1521, 7002, 1); "
           "INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDNumer, TRV_GIDLp) VALUES (1521, 7001, 1), (1521, 7002, 1); "
           "INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDNumer, TSV_GIDLp, TSV_Lp) VALUES (1521, 7001, 1, 1); "
           "CREATE TABLE HYK.Stare AS SELECT " + stare + " FROM HYK.KluczeRejestruVat; DROP TABLE HYK.KluczeRejestruVat; "
           "CREATE TABLE HYK.KluczeRejestruVat (KRV_GIDTyp INTEGER NOT NULL, KRV_GIDNumer INTEGER NOT NULL, KRV_Lp INTEGER NOT"
           " NULL, KRV_Tabela INTEGER NOT NULL, KRV_VatTyp INTEGER NOT NULL, KRV_NumerDokumentu TEXT, KRV_DataPO INTEGER,"
           " KRV_DataVat INTEGER, KRV_Akronim TEXT, KRV_Nazwa TEXT, KRV_Miasto TEXT, KRV_KnANumer INTEGER NOT NULL, KRV_UrzTyp"
           " INTEGER NOT NULL, KRV_UrzNumer INTEGER NOT NULL, PRIMARY KEY (KRV_GIDTyp, KRV_GIDNumer, KRV_Lp)) WITHOUT ROWID; "
           "INSERT INTO HYK.KluczeRejestruVat SELECT * FROM HYK.Stare; DROP TABLE HYK.Stare; "
           "CREATE INDEX HYK.KRV_KeyMiasto ON KluczeRejestruVat (KRV_Tabela, KRV_VatTyp, KRV_Miasto, KRV_GIDTyp, KRV_GIDNumer)",
           12345);
    ASSERT_EQ(open(path), "");
    auto flagi = [] {
        return host::valueText(scalar("SELECT group_concat(KRV_GIDNumer || ':' || ifnull(KRV_Linie, '-'), ' ') FROM (SELECT *"
                                      " FROM HYK.KluczeRejestruVat WHERE KRV_GIDNumer IN (7001, 7002) ORDER BY KRV_GIDNumer)"));
    };
    EXPECT_EQ(flagi(), "7001:1 7002:0");
    auto indeks = [](const char* name) {
        return valueInt(scalar(std::string("SELECT count(*) FROM HYK.sqlite_master WHERE name = '") + name + "'"));
    };
    EXPECT_EQ(indeks("KRV_KeyMiasto"), 0);
    EXPECT_EQ(indeks("KRV_WgMiasta"), 1);
    execRaw("DELETE FROM HYK.TraSVat WHERE TSV_GIDNumer = 7001");
    execRaw("INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDNumer, TSV_GIDLp, TSV_Lp) VALUES (1521, 7002, 1, 1)");
    EXPECT_EQ(flagi(), "7001:0 7002:1");
}

// A unique index lost from a database of the program's own schema is made again when the database
// is opened; when rows the key forbids came in meanwhile, the database is refused as damaged,
// naming the index and the columns whose values repeat.
TEST_F(OpeningDatabases, ALostUniqueIndexThatRowsNowRepeatIsNamedAndTheDatabaseRefused) {
    const std::string path = sample("index.db");
    ASSERT_EQ(open(path), "");
    const long long id = valueInt(scalar("SELECT min(PON_GIDNumer) FROM HYK.PodNag"));
    execRaw("DROP INDEX HYK.PON_Primary; DROP INDEX HYK.PON_PrimaryNoType");
    execRaw("INSERT INTO HYK.PodNag SELECT * FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id));
    const std::string refused = open(path);
    EXPECT_TRUE(contains(refused, "the database " + path + " is damaged: its unique index PON_Primary is missing and "
                                  "cannot be made again, because rows of its table repeat the index's key"))
        << refused;
    EXPECT_TRUE(contains(refused, "PodNag.PON_GIDNumer")) << refused;
    EXPECT_TRUE(contains(open(path), "PON_Primary")) << "and it stays refused";
}

// A file this process cannot write opens read-only: reads work, a write says why it is refused.
// The decision is the access check, replaced here so that it holds for root as for a user.
TEST_F(OpeningDatabases, AFileThatIsNotWritableOpensReadOnly) {
    const std::string path = sample("readonly.db");
    std::string asked;
    setWritableCheck([&](const std::string& p) {
        asked = p;
        return false;
    });
    ASSERT_EQ(open(path), "");
    EXPECT_EQ(asked, path);
    EXPECT_TRUE(databaseReadOnly());
    const long long declarations = count("PodNag");
    EXPECT_GT(declarations, 0);
    Long n = 0;
    EXPECT_EQ(EXECSQL_LONG("SELECT TOP 1 count(*) FROM HYK.PodNag", n), 0);
    EXPECT_EQ(n, declarations);

    const std::string refusal = "the database " + path +
                                " is open read-only (its file is not writable for this user): changes cannot be saved";
    try {
        execParams("DELETE FROM HYK.PodNag");
        ADD_FAILURE() << "a write went through";
    } catch (const DbError& e) {
        EXPECT_TRUE(contains(e.what(), refusal)) << e.what();
    }
    EXPECT_NE(EXECSQL("DELETE FROM HYK.PodNag"), 0);
    EXPECT_TRUE(contains(host::FERROR(), refusal)) << host::FERROR();
    {
        Transaction tx("zapis");
        EXPECT_NE(EXECSQL("UPDATE HYK.PodNag SET PON_Status = 9"), 0);
        tx.commit();
    }
    EXPECT_EQ(count("PodNag WHERE PON_Status <> 9"), declarations);
    EXPECT_EQ(OTRANS().depth(), 0);

    // Writable again: opened for writing.
    setWritableCheck([](const std::string&) { return true; });
    ASSERT_EQ(open(path), "");
    EXPECT_FALSE(databaseReadOnly());
    EXPECT_EQ(execParams("UPDATE HYK.PodNag SET PON_Status = PON_Status"), declarations);
}

// Read-only, a database of another schema cannot be upgraded: it opens when it has everything
// the program reads and is refused, naming what it lacks, when it does not.
TEST_F(OpeningDatabases, AReadOnlyDatabaseOfAnotherSchemaOpensOnlyWhenNothingIsMissing) {
    const std::string path = sample("readonly-old.db");
    damage(path, "SELECT 1", 7);
    setWritableCheck([](const std::string&) { return false; });
    ASSERT_EQ(open(path), "");
    EXPECT_GT(count("PodNag"), 0);
    EXPECT_EQ(valueInt(scalar("PRAGMA HYK.user_version")), 7);  // nothing written

    setWritableCheck({});
    damage(path, "ALTER TABLE HYK.TraNag DROP COLUMN TRN_MPP", 7);
    setWritableCheck([](const std::string&) { return false; });
    const std::string refused = open(path);
    EXPECT_TRUE(contains(refused, "is open read-only")) << refused;
    EXPECT_TRUE(contains(refused, "TraNag.TRN_MPP")) << refused;
}

// A double-quoted name is a name on every connection: one that names no column is an error, on the
// plain path and through the T-SQL adapter, in a query and in the schema; a quoted column that
// exists still reads, and a text in single quotes is a text.
class QuotedNames : public host::test::DbTest {};

TEST_F(QuotedNames, AMisspelledQuotedColumnIsAnErrorNotAText) {
    execRaw("CREATE TABLE HYK.Proba (Nazwa TEXT); INSERT INTO HYK.Proba VALUES ('a')");
    EXPECT_THROW(scalar("SELECT \"Nazwaa\" FROM HYK.Proba"), DbError);
    EXPECT_THROW(scalar("SELECT count(*) FROM HYK.Proba WHERE Nazwa = \"a\""), DbError);
    EXPECT_NE(runSql("SELECT \"Nazwaa\" FROM HYK.Proba"), 0);
    EXPECT_THROW(execRaw("CREATE TABLE HYK.Proba2 (Nazwa TEXT CHECK (Nazwa <> \"x\"))"), DbError);
    EXPECT_EQ(host::valueText(scalar("SELECT \"Nazwa\" FROM HYK.Proba")), "a");
    EXPECT_EQ(valueInt(scalar("SELECT count(*) FROM HYK.Proba WHERE Nazwa = 'a'")), 1);
}

// A stamp stays while nothing is written and moves with every write that a later read could see,
// whoever makes it; under uncommitted writes there is none.
class ChangeStamps : public host::test::DbTest {};

TEST_F(ChangeStamps, MoveWithEveryWriteAReadCouldSee) {
    execRaw("CREATE TABLE HYK.Proba (a INTEGER)");
    const auto poczatek = changeStamp();
    ASSERT_TRUE(poczatek);
    (void)scalar("SELECT count(*) FROM HYK.Proba");
    EXPECT_EQ(changeStamp(), poczatek) << "a read changes nothing";

    struct Przypadek {
        const char* opis;
        std::function<void()> zapis;
    };
    const Przypadek przypadki[] = {
        {"a row of this connection", [] { execRaw("INSERT INTO HYK.Proba VALUES (1)"); }},
        {"a commit of another connection",
         [] { std::thread([] { execRaw("INSERT INTO HYK.Proba VALUES (2)"); closeThreadConnection(); }).join(); }},
        {"a table dropped", [] { execRaw("CREATE TABLE HYK.Inna (a); DROP TABLE HYK.Inna"); }},
        {"writes rolled back", [] { execRaw("BEGIN; DELETE FROM HYK.Proba; ROLLBACK"); }},
        {"another database", [] { (void)useFreshDatabase(false); }},
    };
    for (const auto& p : przypadki) {
        const auto przed = changeStamp();
        ASSERT_TRUE(przed) << p.opis;
        p.zapis();
        EXPECT_NE(changeStamp(), przed) << p.opis;
    }

    execRaw("CREATE TABLE HYK.Proba (a INTEGER)");
    execRaw("BEGIN");
    EXPECT_TRUE(changeStamp()) << "a transaction that has only read";
    execRaw("INSERT INTO HYK.Proba VALUES (3)");
    EXPECT_FALSE(changeStamp()) << "uncommitted writes";
    execRaw("COMMIT");
    EXPECT_TRUE(changeStamp());
}

// The stamp of a query over counted tables moves with every write to those tables that a later
// read could see, whoever makes it, and stays with writes anywhere else; a query over any other
// table has the whole database's stamp.
TEST_F(ChangeStamps, OfAQueryMoveOnlyWithWritesToTheTablesItReads) {
    const std::string rejestr =
        "SELECT count(*), sum(TRV_NettoR) FROM HYK.TraVat JOIN HYK.TraNag ON TRN_GIDNumer = TRV_GIDNumer";
    execRaw("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDNumer, TRN_VatTyp) VALUES (2033, 900001, 2)");
    execRaw("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDNumer, TRV_GIDLp, TRV_NettoR) VALUES (2033, 900001, 1, 10)");
    ASSERT_TRUE(changeStamp(rejestr));
    EXPECT_TRUE(changeStamp(rejestr)->counted);
    auto innyWatek = [](const char* sql) {
        std::thread([sql] { execRaw(sql); closeThreadConnection(); }).join();
    };
    struct Przypadek {
        const char* opis;
        std::function<void()> zapis;
        bool rusza;
    };
    const Przypadek przypadki[] = {
        {"a line added", [] { execRaw("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDNumer, TRV_GIDLp) VALUES (2033, 900001, 2)"); }, true},
        {"a line changed", [] { execRaw("UPDATE HYK.TraVat SET TRV_NettoR = 11 WHERE TRV_GIDNumer = 900001 AND TRV_GIDLp = 1"); }, true},
        {"a header changed", [] { execRaw("UPDATE HYK.TraNag SET TRN_VatTyp = 1 WHERE TRN_GIDNumer = 900001"); }, true},
        {"a line deleted", [] { execRaw("DELETE FROM HYK.TraVat WHERE TRV_GIDNumer = 900001 AND TRV_GIDLp = 2"); }, true},
        {"a line of another connection",
         [&] { innyWatek("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDNumer, TRV_GIDLp) VALUES (2033, 900001, 3)"); }, true},
        {"a table made and dropped", [] { execRaw("CREATE TABLE HYK.Inna (a); DROP TABLE HYK.Inna"); }, true},
        {"an update of no row", [] { execRaw("UPDATE HYK.TraVat SET TRV_NettoR = 1 WHERE TRV_GIDNumer = -1"); }, false},
        {"register writes rolled back", [] { execRaw("BEGIN; DELETE FROM HYK.TraVat; UPDATE HYK.TraNag SET TRN_Stan = 9; ROLLBACK"); }, false},
        {"another table written", [] { execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDNumer) VALUES (2768, 900001)"); }, false},
        {"another table written by another connection",
         [&] { innyWatek("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = 900001"); }, false},
    };
    for (const auto& p : przypadki) {
        const auto przed = changeStamp(rejestr);
        ASSERT_TRUE(przed) << p.opis;
        p.zapis();
        const auto po = changeStamp(rejestr);
        ASSERT_TRUE(po) << p.opis;
        EXPECT_EQ(*po != *przed, p.rusza) << p.opis;
    }

    execRaw("BEGIN");
    execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDNumer) VALUES (2768, 900002)");
    EXPECT_FALSE(changeStamp(rejestr)) << "uncommitted writes, even elsewhere";
    execRaw("ROLLBACK");

    // A query reading a table that keeps no count, or doing more than read, has the whole stamp.
    execRaw("CREATE TABLE HYK.Proba (a INTEGER)");
    for (const char* inne : {"SELECT count(*) FROM HYK.PodNag", "SELECT count(*) FROM HYK.TraVat, HYK.PodNag",
                             "UPDATE HYK.TraVat SET TRV_NettoR = TRV_NettoR WHERE 0"}) {
        const auto przed = changeStamp(inne);
        ASSERT_TRUE(przed) << inne;
        EXPECT_FALSE(przed->counted) << inne;
        execRaw("INSERT INTO HYK.Proba VALUES (1)");
        EXPECT_NE(changeStamp(inne), przed) << inne;
    }
    // A table whose counting is incomplete (a database of an older schema) counts for nothing.
    execRaw("DROP TRIGGER HYK.ZMT_Usuniecie_TraVat");
    ASSERT_TRUE(changeStamp(rejestr));
    EXPECT_FALSE(changeStamp(rejestr)->counted);
}

// The stamp of some months of the VAT register moves with every write that may change what a read
// of those months' lines sees (a line, its split or its header; a line's period moved in or out;
// a row replaced), whoever makes it, and stays with writes to documents of other months only.
TEST_F(ChangeStamps, OfRegisterMonthsMoveOnlyWithWritesThatMayChangeTheirLines) {
    const std::string rejestr =
        "SELECT count(*), sum(TSV_NettoR), sum(TRV_StawkaPod), max(TRN_Stan), max(SAN_Stan) FROM HYK.TraSVat JOIN "
        "HYK.TraVat ON TRV_GIDTyp = TSV_GIDTyp AND TRV_GIDNumer = TSV_GIDNumer AND TRV_GIDLp = TSV_GIDLp LEFT JOIN "
        "HYK.TraNag ON TRN_GIDTyp = TRV_GIDTyp AND TRN_GIDNumer = TRV_GIDNumer LEFT JOIN HYK.SadNag ON SAN_GIDTyp = "
        "TRV_GIDTyp AND SAN_GIDNumer = TRV_GIDNumer WHERE TSV_DeklRok = 2020 AND TSV_DeklMiesiac BETWEEN 4 AND 6";
    const MonthRange kwartal{2020, 4, 2020, 6};
    // A line (type, number, lp) of the line's month and of its split's month.
    auto linia = [](int typ, int numer, int lp, int rokLinii, int miesiacLinii, int rokRozbicia, int miesiacRozbicia) {
        execParams("INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDNumer, TRV_GIDLp, TRV_DeklRok, TRV_DeklMiesiac) VALUES "
                   "(?, ?, ?, ?, ?)",
                   {std::int64_t{typ}, std::int64_t{numer}, std::int64_t{lp}, std::int64_t{rokLinii}, std::int64_t{miesiacLinii}});
        execParams("INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_DeklRok, TSV_DeklMiesiac, "
                   "TSV_NettoR) VALUES (?, ?, ?, 1, ?, ?, 10)",
                   {std::int64_t{typ}, std::int64_t{numer}, std::int64_t{lp}, std::int64_t{rokRozbicia},
                    std::int64_t{miesiacRozbicia}});
    };
    execRaw("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDNumer) VALUES (2033, 900001), (2033, 900002), (2033, 900004)");
    execRaw("INSERT INTO HYK.SadNag (SAN_GIDTyp, SAN_GIDNumer) VALUES (3376, 900003)");
    linia(2033, 900001, 1, 2020, 5, 2020, 5);
    linia(2033, 900002, 1, 2020, 8, 2020, 8);
    linia(3376, 900003, 1, 2020, 6, 2020, 6);
    linia(2033, 900004, 1, 2020, 9, 2020, 5);  // a split of the quarter, its line of September
    ASSERT_TRUE(changeStamp(rejestr, kwartal));
    EXPECT_TRUE(changeStamp(rejestr, kwartal)->counted);
    auto innyWatek = [](std::function<void()> zapis) {
        std::thread([&] { zapis(); closeThreadConnection(); }).join();
    };
    struct Przypadek {
        const char* opis;
        std::function<void()> zapis;
        bool rusza;
    };
    const Przypadek przypadki[] = {
        {"a header of a document of other months", [] { execRaw("UPDATE HYK.TraNag SET TRN_Stan = 2 WHERE TRN_GIDNumer = 900002"); }, false},
        {"a line of another month added", [&] { linia(2033, 900002, 2, 2020, 8, 2020, 8); }, false},
        {"a line of the same months of another year", [&] { linia(2033, 900002, 3, 2019, 5, 2019, 5); }, false},
        {"a header of a document with a line of the months", [] { execRaw("UPDATE HYK.TraNag SET TRN_Stan = 2 WHERE TRN_GIDNumer = 900001"); }, true},
        {"a customs header of such a document", [] { execRaw("UPDATE HYK.SadNag SET SAN_Stan = 2 WHERE SAN_GIDNumer = 900003"); }, true},
        {"a line of another month whose split is of the months",
         [] { execRaw("UPDATE HYK.TraVat SET TRV_StawkaPod = 8 WHERE TRV_GIDNumer = 900004"); }, true},
        {"a split of the months changed", [] { execRaw("UPDATE HYK.TraSVat SET TSV_NettoR = 5 WHERE TSV_GIDNumer = 900001"); }, true},
        {"a split moved out of the months", [] { execRaw("UPDATE HYK.TraSVat SET TSV_DeklMiesiac = 8 WHERE TSV_GIDNumer = 900001"); }, true},
        {"a split moved into the months",
         [] { execRaw("UPDATE HYK.TraSVat SET TSV_DeklMiesiac = 4 WHERE TSV_GIDNumer = 900002 AND TSV_GIDLp = 1"); }, true},
        {"a split of the months replaced by one of another month",
         [] {
             execRaw("INSERT OR REPLACE INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_DeklRok, "
                     "TSV_DeklMiesiac) VALUES (2033, 900002, 1, 1, 2020, 7)");
         }, true},
        {"a line of a split of the months deleted", [] { execRaw("DELETE FROM HYK.TraVat WHERE TRV_GIDNumer = 900004"); }, true},
        {"a line of the months by another connection", [&] { innyWatek([&] { linia(2033, 900001, 2, 2020, 6, 2020, 6); }); }, true},
        {"a line of another month by another connection", [&] { innyWatek([&] { linia(2033, 900002, 4, 2020, 3, 2020, 3); }); }, false},
        {"writes of the months rolled back",
         [] { execRaw("BEGIN; DELETE FROM HYK.TraSVat; UPDATE HYK.TraNag SET TRN_Stan = 9; ROLLBACK"); }, false},
        {"another table written", [] { execRaw("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDNumer) VALUES (2768, 900001)"); }, false},
    };
    for (const auto& p : przypadki) {
        const auto przed = changeStamp(rejestr, kwartal);
        ASSERT_TRUE(przed) << p.opis;
        p.zapis();
        const auto po = changeStamp(rejestr, kwartal);
        ASSERT_TRUE(po) << p.opis;
        EXPECT_EQ(*po != *przed, p.rusza) << p.opis;
    }
    execRaw("BEGIN");
    linia(2033, 900002, 5, 2020, 8, 2020, 8);
    EXPECT_FALSE(changeStamp(rejestr, kwartal)) << "uncommitted writes, even of other months";
    execRaw("ROLLBACK");

    // A year holds every line of it, a month of any number included.
    const std::string rok = "SELECT sum(TRV_NettoR) FROM HYK.TraVat WHERE TRV_DeklRok = 2019";
    const auto przed = changeStamp(rok, MonthRange::year(2019));
    ASSERT_TRUE(przed);
    linia(2033, 900002, 6, 2020, 1, 2020, 1);
    EXPECT_EQ(changeStamp(rok, MonthRange::year(2019)), przed) << "a line of the next year";
    linia(2033, 900002, 7, 2019, 0, 2019, 0);
    EXPECT_NE(changeStamp(rok, MonthRange::year(2019)), przed) << "a line of month 0";

    // A query that reads a table not counted by month has the stamp of the tables it reads.
    for (const char* inny : {"SELECT count(*) FROM HYK.TraVat, HYK.PodNag", "SELECT count(*) FROM HYK.ZmianyTabel"}) {
        ASSERT_TRUE(changeStamp(inny, kwartal)) << inny;
        EXPECT_EQ(changeStamp(inny, kwartal), changeStamp(inny)) << inny;
    }
    // So does one over a table whose counting by month is incomplete (a database of an older schema).
    execRaw("DROP TRIGGER HYK.ZMM_Zmiana_TraNag");
    const auto niepelny = changeStamp(rejestr, kwartal);
    ASSERT_TRUE(niepelny);
    EXPECT_EQ(niepelny, changeStamp(rejestr));
    linia(2033, 900002, 8, 2020, 8, 2020, 8);
    EXPECT_NE(changeStamp(rejestr, kwartal), niepelny) << "any write to the tables it reads";
}

// A kept statement is lent reset, so that no read stays open between uses; a nested use of the
// same text gets a statement of its own; a new connection prepares its own.
// A statement inside a transaction that may stop half-way (a foreign key, a trigger per row) keeps
// the pages it changes in a sub-journal; one of many megabytes used to fail as "disk is full".
class LargeStatements : public host::test::DbTest {};

TEST_F(LargeStatements, ADeleteOfManyMegabytesInsideATransactionSucceeds) {
    execRaw("CREATE TABLE HYK.Duze (Id INTEGER PRIMARY KEY, Tekst TEXT); "
            "CREATE INDEX HYK.DuzeTekst ON Duze (Tekst); "
            "CREATE TABLE HYK.DuzeLicznik (Tabela TEXT PRIMARY KEY, Ile INTEGER); "
            "CREATE TRIGGER HYK.DuzeUsuniecie AFTER DELETE ON Duze BEGIN INSERT INTO DuzeLicznik VALUES ('Duze', 1) "
            "ON CONFLICT (Tabela) DO UPDATE SET Ile = Ile + 1; END; "
            "CREATE TABLE HYK.DuzeZalezne (Rodzic INTEGER REFERENCES Duze (Id))");
    execRaw("BEGIN; WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 60000) "
            "INSERT INTO HYK.Duze (Tekst) SELECT printf('%0200d', x) FROM n; COMMIT");
    execRaw("BEGIN");
    EXPECT_NO_THROW(execRaw("DELETE FROM HYK.Duze WHERE Id > 10"));
    execRaw("COMMIT");
    EXPECT_EQ(valueInt(scalar("SELECT count(*) FROM HYK.Duze")), 10);
    EXPECT_EQ(valueInt(scalar("SELECT Ile FROM HYK.DuzeLicznik")), 59990);
}

TEST_F(ChangeStamps, KeptStatementsLeaveNoReadOpen) {
    execRaw("CREATE TABLE HYK.Proba (a INTEGER)");
    const std::string liczba = "SELECT count(*) FROM HYK.Proba WHERE a > ?";
    auto policz = [&] {
        KeptStatement st(liczba);
        st->bind(1, std::int64_t{0});
        EXPECT_TRUE(st->step());
        return valueInt(st->column(0));
    };
    EXPECT_EQ(policz(), 0);
    std::thread([] { execRaw("INSERT INTO HYK.Proba VALUES (1)"); closeThreadConnection(); }).join();
    EXPECT_EQ(policz(), 1) << "the commit of another connection is seen";
    {
        KeptStatement zewnetrzny(liczba);
        zewnetrzny->bind(1, std::int64_t{5});
        ASSERT_TRUE(zewnetrzny->step());
        EXPECT_EQ(policz(), 1) << "a nested use";
        EXPECT_EQ(valueInt(zewnetrzny->column(0)), 0);
    }
    (void)useFreshDatabase(false);
    EXPECT_THROW(KeptStatement{liczba}, DbError) << "the new database has no such table";
}

}  // namespace
