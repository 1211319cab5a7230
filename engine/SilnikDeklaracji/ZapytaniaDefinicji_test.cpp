#include "engine/SilnikDeklaracji/ZapytaniaDefinicji.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "host/db/connection.h"
#include "host/db/transaction.h"
#include "host/svc/config.h"
#include "host/test/harness.h"

using namespace host;

namespace {

struct ZapytaniaDefinicjiTest : test::SeededDbTest {
    static void limit(const std::string& ms) { PUTINREGISTRY(HKEY_CURRENT_USER, KluczLimituCzasu, NazwaLimituCzasu, ms); }
    static std::string policz(const std::string& sql) {
        db::ResultSet rs;
        std::string blad;
        if (WykonajZapytanieDefinicji(sql, rs, blad) != 0) return "! " + blad;
        return rs.rows.size() == 1 ? valueText(rs.rows[0][0]) : "rows " + std::to_string(rs.rows.size());
    }
};

bool zawiera(const std::string& tekst, const std::string& czesc) { return tekst.find(czesc) != std::string::npos; }

// A definition reads the module's tables and nothing else: ATTACH (a file anywhere), DETACH HYK
// (the session's database gone), PRAGMA, transaction control, writes and SQLite's own tables are
// refused with what was refused, before anything runs; reading queries, recursive ones among
// them, still compute. A table read without a column (count(*)) is told apart by its name: a
// common table expression of the statement or a table of the module passes, SQLite's own does not.
TEST_F(ZapytaniaDefinicjiTest, OnlyReadsOfTheModulesTablesPass) {
    const auto plik = std::filesystem::temp_directory_path() / ("hyk-attach-" + std::to_string(::getpid()) + ".db");
    struct Przypadek {
        std::string sql, powod;
    };
    const Przypadek odmowy[] = {
        {"ATTACH DATABASE '" + plik.string() + "' AS X", "niedozwolone: ATTACH"},
        {"DETACH HYK", "niedozwolone: DETACH"},
        {"DETACH DATABASE HYK", "niedozwolone: DETACH"},
        {"PRAGMA HYK.table_info(PodNag)", "niedozwolone: PRAGMA table_info"},
        {"SELECT name FROM pragma_table_info('PodNag')", "niedozwolone: odczyt spoza tabel modułu (main.pragma_table_info)"},
        {"PRAGMA HYK.journal_mode", "zapytanie zmienia dane"},
        {"SAVEPOINT a", "niedozwolone: SAVEPOINT"},
        {"SELECT name FROM HYK.sqlite_master", "niedozwolone: odczyt spoza tabel modułu (HYK.sqlite_master)"},
        {"SELECT name FROM sqlite_temp_master", "niedozwolone: odczyt spoza tabel modułu"},
        {"DELETE FROM HYK.PodNag", "zapytanie zmienia dane"},
        {"SELECT 1; DETACH HYK", "zapytanie musi być jedną instrukcją"},
        {"SELECT count(*) FROM sqlite_master", "niedozwolone: odczyt spoza tabel modułu (sqlite_master)"},
        {"WITH c(x) AS (SELECT 1) SELECT count(*) FROM c, sqlite_temp_master",
         "niedozwolone: odczyt spoza tabel modułu (sqlite_temp_master)"},
        {"SELECT count(*) FROM json_each('[1, 2]')", "niedozwolone: odczyt spoza tabel modułu (json_each)"},
    };
    const std::string deklaracje = policz("SELECT count(*) FROM HYK.PodNag");
    ASSERT_NE(deklaracje, "0");
    for (const auto& o : odmowy) {
        SCOPED_TRACE(o.sql);
        EXPECT_TRUE(zawiera(SprawdzZapytanieDefinicji(o.sql), o.powod)) << SprawdzZapytanieDefinicji(o.sql);
        const std::string wynik = policz(o.sql);
        EXPECT_TRUE(zawiera(wynik, "! ") && zawiera(wynik, o.powod)) << wynik;
        EXPECT_EQ(policz("SELECT count(*) FROM HYK.PodNag"), deklaracje);
    }
    EXPECT_FALSE(std::filesystem::exists(plik));

    EXPECT_EQ(SprawdzZapytanieDefinicji("SELECT TOP 1 ISNULL(PON_Rok, 0) FROM HYK.PodNag JOIN HYK.DefPodNag ON "
                                        "DPN_ID = PON_DPNID"),
              "");
    EXPECT_EQ(policz("WITH c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 5) SELECT sum(x) FROM c"), "15");
    EXPECT_EQ(policz("SELECT count(*) FROM (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_Rok > 0) d"), deklaracje);
    EXPECT_EQ(policz("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 5) SELECT count(*) FROM c"),
              "5");
    EXPECT_EQ(policz("WITH c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 5) SELECT count(x) FROM c"), "5");
    EXPECT_EQ(policz("WITH d AS (SELECT PON_GIDNumer FROM HYK.PodNag) SELECT count(*) FROM d"), deklaracje);
    EXPECT_EQ(policz("SELECT count(*) FROM PodNag"), deklaracje);
}

// A statement past the host database's query time-out is cancelled with a message that names the
// limit, well before a window would seem to hang; the connection and the transaction it ran in
// stay as they were.
TEST_F(ZapytaniaDefinicjiTest, AStatementPastTheTimeLimitIsCancelled) {
    limit("200");
    db::Transaction t("ZapytanieBezKonca");
    ASSERT_TRUE(t.begun());
    db::execRaw("UPDATE HYK.PodNag SET PON_Numer = 77 WHERE PON_GIDNumer = (SELECT min(PON_GIDNumer) FROM HYK.PodNag)");
    const auto start = std::chrono::steady_clock::now();
    const std::string wynik = policz("WITH c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT max(x) FROM c");
    const auto trwalo = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(wynik, "! zapytanie przerwano: przekroczyło limit czasu 200 ms (LimitCzasuZapytan)");
    EXPECT_GE(trwalo, std::chrono::milliseconds(190));
    EXPECT_LT(trwalo, std::chrono::seconds(3));
    EXPECT_EQ(policz("SELECT count(*) FROM HYK.PodNag WHERE PON_Numer = 77"), "1");
    EXPECT_TRUE(t.commit());
    EXPECT_EQ(policz("SELECT count(*) FROM HYK.PodNag WHERE PON_Numer = 77"), "1");
    // A limit that is no number of milliseconds is the default; a short query is far within it.
    limit("0");
    EXPECT_EQ(policz("WITH c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 100000) SELECT max(x) FROM c"),
              "100000");
}

}  // namespace
